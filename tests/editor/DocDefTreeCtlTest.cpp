// The document-definition tree on the offscreen platform: the root's label, the items' texts and images,
// elements that contain themselves (refused with a note and one message, expanded on demand, or, where the
// definition does not look for them, never built below themselves), item paths, which items may be dragged,
// and a tree closed in the middle of a drag.
#include "core/Element.h"
#include "editor/AppDragState.h"
#include "editor/CtlTitleTip.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefPane.h"
#include "editor/DragEventInfo.h"
#include "platform/base/Seams.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "tests/editor/DocDefTestSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {
using docdeftest::TestDefinition;
using docdeftest::TestTree;

// Holds one definition, ORDERS in dictionary DICT, that each test fills with elements before
// calling Show. Show builds the tree from the definition as it is at that moment, so elements,
// flags and uses have to be set up first.
class DocDefTreeCtlTest : public ::testing::Test {
protected:
    void SetUp() override {
        docdeftest::InstallTestIcons();
        ASSERT_TRUE(parent.CreateEx(0, "editor", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 400}, nullptr));
        pane = new CDocDefPane;
        ASSERT_TRUE(pane->Create(nullptr, &parent, nullptr, 100));
        // Has to happen before a test asks for the root, which takes its name, ORDERS, from these
        // labels.
        definition.InitLabels(nullptr, "DICT", "ORDERS", 1);
    }
    void TearDown() override {
        // Closes the pane and its trees while the definition they were loaded from still exists;
        // the events that are left run before the members are destroyed.
        parent.DestroyWindow();
        ui::ProcessPendingEvents();
    }

    // Loads the definition into a tree of the pane.
    TestTree* Show(const std::string& prefix = "Source: ") {
        // The tree is created and loaded before the pane takes it over. The message boxes shown so
        // far are added to a failed load, since they say why the tree refused. The pointer
        // returned belongs to the pane.
        auto tree = std::make_unique<TestTree>();
        EXPECT_TRUE(tree->Create(pane, nullptr, "DICT", "ORDERS"));
        EXPECT_TRUE(tree->Load(prefix, &definition)) << Boxes();
        TestTree* shown = tree.get();
        EXPECT_TRUE(pane->InsertTree(-1, 1, "F", "DICT", "ORDERS", std::move(tree)));
        return shown;
    }
    // Every item below `item`, depth first, as "text|image".
    std::vector<std::string> Items(CTreeCtrl& tree, HTREEITEM item = nullptr) const {
        std::vector<std::string> items;
        // Without an item the walk starts at the root itself; with one it lists only what lies
        // below that item.
        for (HTREEITEM child = item ? tree.GetChildItem(item) : tree.GetRootItem(); child;
             child = tree.GetNextSiblingItem(child)) {
            // -1 is no valid picture index, so an image that was not delivered shows up as "|-1"
            // in the comparison.
            int image = -1;
            int selected = -1;
            tree.GetItemImage(child, image, selected);
            items.push_back(tree.GetItemText(child) + "|" + std::to_string(image));
            // Each level of the recursion puts two more blanks in front, so the depth of an item
            // can be read from its text: a field in a record below the root has four.
            for (const std::string& below : Items(tree, child))
                items.push_back("  " + below);
        }
        return items;
    }
    std::string Boxes() const {
        std::string all;
        for (const auto& box : boxes.shown)
            all += box.text + "\n";
        return all;
    }

    ScriptedMessageBoxes boxes;
    CWnd parent;
    CDocDefPane* pane = nullptr; // deletes itself with its window
    TestDefinition definition;
};

// Covers the marks an item can carry: a description goes in square brackets, an undefined element
// gets "(Not found)" and a usage character such as X is shown in round ones. The last two also
// switch the item to the error picture, 3. LINE shows the repeating picture, 2, because of its
// maximum of 99.
TEST_F(DocDefTreeCtlTest, ItemsShowNameDescriptionMarksAndTheirUsesImage) {
    CElement* root = definition.Root();
    CElement* header = definition.AddElement("HDR", etRecord, "Order header");
    definition.AddUse(root, header);
    definition.AddUse(header, definition.AddElement("ORDNO", etField));
    CElement* missing = definition.AddElement("NOTE", etRecord);
    missing->SetUndefined();
    definition.AddUse(root, missing);
    definition.AddUse(root, definition.AddElement("LINE", etRecord), 99);
    definition.AddUse(root, definition.AddElement("FLAG", etField))->SetUsageChar('X');
    TestTree* tree = Show();
    // HDR is the first child of the root; the key opens the selected item.
    tree->SelectItem(tree->GetChildItem(tree->GetRootItem()));
    ui::PressKey(*tree, '+');
    EXPECT_EQ(Items(*tree),
              (std::vector<std::string>{"Source: Data Format\\DICT\\ORDERS|0", "  HDR [Order header]|1",
                                        "    ORDNO|1", "  NOTE (Not found)|3", "  LINE|2", "  FLAG (X)|3"}));
    EXPECT_TRUE(boxes.shown.empty()) << Boxes();
    guitest::Screenshot(parent, "docdef_tree_items");
}

TEST_F(DocDefTreeCtlTest, AnUndefinedRootIsMarkedNotFoundInTheRootLabel) {
    // The root has no use that could hold a picture, so its error picture comes from the
    // definition's own settings. The root label puts two blanks before the mark, where other items
    // have one.
    definition.Root()->SetUndefined();
    TestTree* tree = Show("Target: ");
    EXPECT_EQ(Items(*tree), (std::vector<std::string>{"Target: Data Format\\DICT\\ORDERS  (Not found)|3"}));
}

TEST_F(DocDefTreeCtlTest, ARefusedRecursionIsNotedMarkedUpToTheRootAndReportedOnce) {
    CElement* loop = definition.AddElement("LOOP1", etLoop);
    definition.AddUse(definition.Root(), loop);
    // The loop is used below itself, the shortest possible recursion. QTY next to it shows that
    // the error picture climbs only through the ancestors: the inner LOOP1, the outer one and the
    // root get 3, QTY keeps 1.
    definition.AddUse(loop, loop);
    definition.AddUse(loop, definition.AddElement("QTY", etField));
    TestTree* tree = Show();
    EXPECT_EQ(Items(*tree), (std::vector<std::string>{"Source: Data Format\\DICT\\ORDERS|3", "  LOOP1|3",
                                                      "    LOOP1 (Recursive - not allowed)|3", "    QTY|1"}));
    // Three items carry the error picture, yet only one message may come up. Its text has to name
    // definition, dictionary and element, so that the user can find the place.
    ASSERT_EQ(boxes.shown.size(), 1u) << Boxes();
    EXPECT_NE(boxes.shown[0].text.find("16977"), std::string::npos);
    EXPECT_NE(boxes.shown[0].text.find("\"ORDERS\" in dictionary \"DICT\".  The element name is \"LOOP1\""),
              std::string::npos)
        << boxes.shown[0].text;
}

TEST_F(DocDefTreeCtlTest, AnAllowedRecursionExpandsOneLevelAtATime) {
    // Recursion is still looked for, but no longer refused. The tree cannot be built to its end
    // then, so it grows by one level each time an item is opened.
    definition.allowsRecursion = TRUE;
    CElement* group = definition.AddElement("para", etDtdCompound);
    definition.AddUse(definition.Root(), group);
    definition.AddUse(group, group);
    definition.AddUse(group, definition.AddElement("b", etDtdSimple));
    TestTree* tree = Show();
    const HTREEITEM outer = tree->GetChildItem(tree->GetRootItem());
    tree->SelectItem(outer);
    ui::PressKey(*tree, '+');
    // The inner para is the first child because it was added to the group before b.
    const HTREEITEM inner = tree->GetChildItem(outer);
    // The dummy node gives the inner para a child, so that it can be opened at all; the real
    // children do not exist yet.
    EXPECT_EQ(Items(*tree, outer), (std::vector<std::string>{"para|1", "  Recursive dummy node|1", "b|1"}));
    // The user opens the inner item: its placeholder gives way to one more level.
    tree->SelectItem(inner);
    ui::PressKey(*tree, '+');
    // The dummy is gone and in its place stand para, with a dummy of its own, and b. Opening that
    // para would repeat the same step one level down.
    EXPECT_EQ(Items(*tree, inner), (std::vector<std::string>{"para|1", "  Recursive dummy node|1", "b|1"}));
    EXPECT_TRUE(boxes.shown.empty()) << Boxes();
}

// With the search switched off no note and no message may appear, but the building still has to
// stop: an element that is already among its own ancestors becomes an item without children.
// Otherwise loading this definition would never end.
TEST_F(DocDefTreeCtlTest, ADefinitionThatDoesNotLookForRecursionIsNeverBuiltBelowItself) {
    definition.checksRecursion = FALSE;
    CElement* loop = definition.AddElement("LOOP1", etLoop);
    definition.AddUse(definition.Root(), loop);
    definition.AddUse(loop, loop);
    // A second, longer cycle, root to LOOP1 to root, so that the check has to cover all ancestors
    // and not just the direct parent.
    definition.AddUse(loop, definition.Root());
    TestTree* tree = Show();
    EXPECT_EQ(Items(*tree), (std::vector<std::string>{"Source: Data Format\\DICT\\ORDERS|0", "  LOOP1|1",
                                                      "    LOOP1|1", "    ORDERS|1"}));
    EXPECT_TRUE(boxes.shown.empty()) << Boxes();
}

TEST_F(DocDefTreeCtlTest, ItemPathsAreMadeOfLabelsAndOfNames) {
    // Must come before the elements are added, since each element gets or lacks its prefix when it
    // is made.
    definition.PrefixLabels(TRUE);
    CElement* header = definition.AddElement("HDR", etRecord);
    definition.AddUse(definition.Root(), header);
    definition.AddUse(header, definition.AddElement("ORDNO", etField));
    TestTree* tree = Show();
    const HTREEITEM root = tree->GetRootItem();
    const HTREEITEM field = tree->GetChildItem(tree->GetChildItem(root));
    std::string labels;
    std::string names;
    ASSERT_TRUE(tree->GetItemPath(field, labels, names));
    // Unescaped this is \R HDR\R ORDNO followed by two backslashes: one backslash before each
    // level and two as the end mark. The root adds no level of its own, so its path is the end
    // mark alone.
    EXPECT_EQ(labels, "\\R HDR\\R ORDNO\\\\");
    EXPECT_EQ(names, "\\HDR\\ORDNO\\\\");
    ASSERT_TRUE(tree->GetItemPath(root, labels, names));
    EXPECT_EQ(labels, "\\\\");
    std::string error;
    // Leads the label path back to names through the definition alone, without the tree. names was
    // last handed to the call for the root, so the field's path found in it afterwards is the work
    // of ResolvePath.
    ASSERT_TRUE(definition.ResolvePath("", "\\R HDR\\R ORDNO\\\\", names, error));
    EXPECT_EQ(names, "\\HDR\\ORDNO\\\\");
}

// With the element flag in use the mode plays no part: the root can be dragged even in mode 0.
// Without it mode 1 allows dragging and mode 0 forbids it. An undefined element or an item with
// the recursion note is refused in each of its rows.
TEST_F(DocDefTreeCtlTest, DraggingFollowsTheElementsFlagOrTheModeAndNeverTakesMarkedItems) {
    CElement* missing = definition.AddElement("GONE", etRecord);
    missing->SetUndefined();
    CElementChild* gone = definition.AddUse(definition.Root(), missing);
    CElementChild* plain = definition.AddUse(definition.Root(), definition.AddElement("HDR", etRecord));
    TestTree* tree = Show();
    // The nodes are made by hand and belong to no item, so each case can choose its own pair of
    // node and element.
    CElementNode goneNode(gone);
    CElementNode plainNode(plain);
    // Made from the same use as plainNode, so in mode 1 only the note can explain the different
    // answer.
    CElementNode notedNode(plain);
    notedNode.SetNote(TestTree::kRecursionNote);
    CElement* root = definition.Root();
    const struct {
        const char* what;
        BOOL useElementFlag;
        int mode;
        // Null for the root, which is an element without a use and so has no node.
        CElementNode* node;
        CElement* element;
        BOOL draggable;
    } cases[] = {
        {"root, element flag", TRUE, 0, nullptr, root, TRUE},
        {"root, mode 0", FALSE, 0, nullptr, root, FALSE},
        {"root, mode 1", FALSE, 1, nullptr, root, TRUE},
        {"undefined element", TRUE, 1, &goneNode, missing, FALSE},
        {"plain, element flag", TRUE, 0, &plainNode, plain->GetElement(), TRUE},
        {"plain, mode 1", FALSE, 1, &plainNode, plain->GetElement(), TRUE},
        {"plain, mode 0", FALSE, 0, &plainNode, plain->GetElement(), FALSE},
        {"noted, mode 1", FALSE, 1, &notedNode, plain->GetElement(), FALSE},
    };
    for (const auto& c : cases) {
        // Both settings are written for each row, so no row depends on the one before it. The mode
        // is set on the pane, not on the tree, and has to reach CanDrag from there.
        tree->SetUseElementDragFlag(c.useElementFlag);
        pane->SetMode(c.mode);
        EXPECT_EQ(tree->CanDrag(c.node, c.element), c.draggable) << c.what;
    }
}

// The application's drag state and clipboard format.
class DragState : public IAppDragState {
public:
    // Registers itself for as long as it lives, so a test needs just a local variable. As a local
    // it is gone before TearDown closes the windows, and the destructor clears the pointer so that
    // nobody reaches a dead object then.
    DragState() { SetAppDragState(this); }
    ~DragState() override { SetAppDragState(nullptr); }
    CImageList* GetDragImageList() const override { return images; }
    void SetDragImageList(CImageList* list) override { images = list; }
    BOOL IsDragImageHidden() const override { return hidden; }
    void SetDragImageHidden(BOOL hide) override { hidden = hide; }
    CWnd* GetDragTarget() const override { return target; }
    void SetDragTarget(CWnd* wnd) override { target = wnd; }
    // Registering the same name again yields the same format number, so repeated calls agree.
    UINT GetClipboardFormat() override { return RegisterClipboardFormat("VLClient Data"); }
    CWnd* target = nullptr;
    CImageList* images = nullptr;
    BOOL hidden = FALSE;
};

// Lets the window events of a while run, as they do while the user holds a drag still.
void Wait(int milliseconds) {
    // Sleeping through the whole time would hold back the timers that the tests wait for. The loop
    // handles events and rests 5 milliseconds in turn, and the steady clock keeps the length right
    // if the system time changes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        ui::ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(DocDefTreeCtlTest, ATreeClosedDuringADragIsNoLongerItsTarget) {
    definition.AddUse(definition.Root(), definition.AddElement("HDR", etRecord));
    TestTree* tree = Show();
    DragState state;
    // Puts the application in the state of a running drag over this tree, without a mouse.
    state.target = tree;
    DragEventInfo info;
    // SendMessage returns only when the message has been handled, so the address of a local
    // variable may travel in it.
    tree->SendMessage(WM_DRAG_ENTER, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.dropEffect, DROPEFFECT_NONE);
    ASSERT_TRUE(pane->RemoveTree("F", "DICT", "ORDERS"));
    // A target left behind would point at a closed window, and the next step of the drag would use
    // it. The events still waiting run afterwards, while the drag state is registered.
    EXPECT_EQ(state.target, nullptr);
    ui::ProcessPendingEvents();
}

TEST_F(DocDefTreeCtlTest, AHeldDragOpensTheItemUnderItAndScrollsThePaneNearItsEdge) {
    CElement* lines = definition.AddElement("LIN", etLoop);
    // The 30 fields give the loop something to open, and together with the 20 records they make
    // the tree much taller than the pane, which is cut down to 200 pixels below.
    definition.AddUse(definition.Root(), lines, 99);
    for (int i = 0; i < 30; ++i)
        definition.AddUse(lines, definition.AddElement("FIELD" + std::to_string(i), etField));
    for (int i = 0; i < 20; ++i)
        definition.AddUse(definition.Root(), definition.AddElement("REC" + std::to_string(i), etRecord));
    TestTree* tree = Show();
    pane->MoveWindow(0, 0, 300, 200);
    const HTREEITEM loop = tree->GetChildItem(tree->GetRootItem());
    ASSERT_FALSE(tree->IsExpanded(loop));
    DragState state;
    CRect text;
    // TRUE asks for the rectangle of the text alone, so its centre lies on the label and not in
    // the empty part of the row.
    ASSERT_TRUE(tree->GetItemRect(loop, &text, TRUE));
    const CPoint onLoop = text.CenterPoint();
    // The script only runs during DragMouse below, once the drag has begun. It captures the locals
    // by reference and is therefore taken out again before they go out of scope.
    ui::SetDragScript([&](ui::DragSession& drag) {
        drag.Enter(*tree, onLoop, MK_LBUTTON);
        drag.Over(onLoop, MK_LBUTTON);
        // The opening hangs on a timer; the extra 250 milliseconds leave room for a late tick.
        Wait(TestTree::kExpandDelay + 250);
        EXPECT_TRUE(tree->IsExpanded(loop)) << "held over a closed item, the item opens";
        // An ASSERT inside the lambda leaves only the script; the checks after DragMouse still
        // run. Without a scroll range the position could not change, and the check further down
        // would fail for the wrong reason.
        ASSERT_GT(pane->GetScrollLimit(SB_VERT), 0);
        // 5 pixels above the pane's bottom edge the pane scrolls down every other tick or so.
        CRect area;
        pane->GetClientRect(&area);
        // The edge that counts is the pane's, but the drag session takes points of the tree. The
        // point therefore goes from the pane to the screen and on to the tree, whose origin moves
        // when the pane scrolls.
        CPoint nearBottom{60, area.bottom - 5};
        pane->ClientToScreen(&nearBottom);
        tree->ScreenToClient(&nearBottom);
        drag.Over(nearBottom, MK_LBUTTON);
        Wait(600);
        EXPECT_GT(pane->GetScrollPos(SB_VERT), 0);
        drag.LeaveTo({-100, -100});
    });
    const CPoint from = onLoop;
    // Pulls the mouse 30 pixels to the right from the loop's label to start a real drag; the item
    // has to be draggable for the script to run.
    ui::DragMouse(*tree, from, {from.x + 30, from.y});
    ui::ProcessPendingEvents();
    ui::SetDragScript(nullptr);
    EXPECT_EQ(state.target, nullptr);
    EXPECT_EQ(state.images, nullptr);
    // Taken after the drag has ended and compared after another 300 milliseconds: a scroll timer
    // still running would have moved the pane by then.
    const int scrolled = pane->GetScrollPos(SB_VERT);
    Wait(300);
    EXPECT_EQ(pane->GetScrollPos(SB_VERT), scrolled) << "the timers stop with the drag";
}

TEST_F(DocDefTreeCtlTest, TheTitleTipShowsACutOffLabelAndNotOneThatFits) {
    definition.AddUse(definition.Root(), definition.AddElement("SHORT", etRecord));
    // 124 characters are far wider than the 300 pixels the pane gets, whatever the font of the
    // platform.
    definition.AddUse(definition.Root(), definition.AddElement("LONG" + std::string(120, 'X'), etRecord));
    TestTree* tree = Show();
    pane->MoveWindow(0, 0, 300, 200);
    tree->SetFocus();
    ui::ProcessPendingEvents();
    CRect client;
    pane->GetClientRect(&client);
    const HTREEITEM fits = tree->GetChildItem(tree->GetRootItem());
    const HTREEITEM cut = tree->GetNextSiblingItem(fits);

    CRect label;
    ASSERT_TRUE(tree->GetItemRect(fits, &label, TRUE));
    // Makes sure of the premise first: with a very wide font even the short label could be cut
    // off.
    ASSERT_LT(label.right, client.right);
    ui::MoveMouse(*tree, label.CenterPoint());
    // The tip captures the mouse while it shows, so the capture tells whether there is one,
    // without access to the tree's members.
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << "a label that fits gets no tip";

    ASSERT_TRUE(tree->GetItemRect(cut, &label, TRUE));
    ASSERT_GT(label.right, client.right);
    // The centre of this label lies outside the visible pane, so the mouse goes to a point 10
    // pixels from its left end.
    ui::MoveMouse(*tree, {label.left + 10, label.CenterPoint().y});
    // dynamic_cast gives null both for no capture and for another window holding it, so one check
    // covers both.
    auto* tip = dynamic_cast<CCtlTitleTip*>(CWnd::GetCapture());
    ASSERT_NE(tip, nullptr) << "a cut-off label shows its tip";
    EXPECT_TRUE(tip->IsWindowVisible());
    // Sent to the tip, which has the capture: a key press must put it away. The tip is hidden, not
    // necessarily destroyed, so the pointer is asked only for its visibility.
    ui::PressKey(*tip, 'Z');
    EXPECT_FALSE(tip->IsWindowVisible());
}

// A tree whose second picture the program does not have.
class TreeWithMissingIcon : public TestTree {
public:
    // The first icon loads, so the failure comes from the second one, and the message has to name
    // 4711 and not the one that worked.
    BOOL LoadImages() override { return AddIcon(docdeftest::kFirstTestIcon) && AddIcon(4711); }
};

TEST_F(DocDefTreeCtlTest, ATreeWhosePictureIsMissingIsNotMadeAndSaysWhich) {
    TreeWithMissingIcon tree;
    // Create loads the pictures, so a missing one already fails here, before there is anything to
    // load or insert. The tree can be a local because no pane takes it over.
    EXPECT_FALSE(tree.Create(pane, nullptr, "DICT", "ORDERS"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("16973"), std::string::npos);
    EXPECT_NE(boxes.shown[0].text.find("icon 4711"), std::string::npos) << boxes.shown[0].text;
    EXPECT_NE(boxes.shown[0].text.find("\"ORDERS\" in dictionary \"DICT\""), std::string::npos);
}
TEST_F(DocDefTreeCtlTest, ATreeTheScreenRefusesSaysWhichDefinitionItCouldNotShow) {
    const std::string names = "\"ORDERS\" in dictionary \"DICT\"";
    // May live on the stack: a pane deletes itself along with its window, and this one never has a
    // window.
    CDocDefPane unmade; // a pane that never got its window takes no tree
    TestTree tree;
    EXPECT_FALSE(tree.Create(&unmade, nullptr, "DICT", "ORDERS"));
    // and a tree without its window takes no item
    EXPECT_FALSE(tree.Load("Source: ", &definition));
    // One message for each failed call. They are compared by position, 16972 from Create and 16976
    // from Load, and both have to name the definition and its dictionary. The tree must therefore
    // know these names although its creation failed.
    ASSERT_EQ(boxes.shown.size(), 2u) << Boxes();
    const char* const messages[] = {"16972", "16976"};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(boxes.shown[i].text.find(messages[i]), std::string::npos) << boxes.shown[i].text;
        EXPECT_NE(boxes.shown[i].text.find(names), std::string::npos) << boxes.shown[i].text;
    }
}
} // namespace
