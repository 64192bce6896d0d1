// Document-definition panes in the running program, as a map editor has them: a source pane with three
// trees (a data format, one that contains itself where that is not allowed, and a DTD where it is) and a
// target pane with the segments of a standard, side by side in an MDI child whose document is a map's object
// manager. The program's own drag state, clipboard format, message service and icons serve them: the user
// opens items, drags a segment from the source onto the target and drops it where the target repeats.
#include "core/Element.h"
#include "editor/CtlTitleTip.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefPane.h"
#include "editor/DocumentItem.h"
#include "editor/TabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/View.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/editor/DocDefTestSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/MailboxSystem.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
using docdeftest::TestDefinition;
using docdeftest::TestTree;

constexpr UINT kTreeFrameResource = 7;

// A pane of a map editor: its kind, and the definitions of its trees (the source pane's or the target's).
class MapPane : public CDocDefPane {
public:
    // The definitions are kept as plain pointers and not owned, so they must outlive the pane.
    // Their order becomes the order of the trees, which is how the test finds a definition again
    // by index.
    MapPane(int kind, const std::string& prefix, std::vector<TestDefinition*> definitions)
        : m_kind(kind), m_prefix(prefix), m_definitions(std::move(definitions)) {
        // The drop record arrives as a pointer in lParam. It is turned into text at once, so
        // nothing of the record or its items is held after the handler returns.
        MapMessage(WM_DOCDEF_DROPPED, [this](WPARAM wParam, LPARAM lParam) {
            const auto& record = *reinterpret_cast<const DocDefDropRecord*>(lParam);
            drops.push_back(std::to_string(wParam) + " " + Describe(*record.dragged) + " onto " +
                            Describe(*record.target));
            return LRESULT(TRUE);
        });
    }
    int GetKind() override { return m_kind; }
    // Builds a tree for each definition in three steps: create the window as a child of this pane,
    // load the items, then hand the tree to the pane. The first failure ends the load with FALSE,
    // and the trees inserted before it stay where they are. The detail argument is ignored, which
    // is why the test can call Load with nullptr.
    BOOL LoadTrees(CDocumentDetail*) override {
        for (TestDefinition* definition : m_definitions) {
            // Until InsertTree takes it over, the tree belongs to this pointer, so a failed Create
            // or Load destroys it on the way out.
            auto tree = std::make_unique<TestTree>();
            if (!tree->Create(this, GetOwnerView(), definition->GetDictionaryName(),
                              definition->GetDefinitionName()) ||
                !tree->Load(m_prefix, definition))
                return FALSE;
            if (!InsertTree(-1, definition->GetDocumentValue(), definition->GetTypeName(),
                            definition->GetDictionaryName(), definition->GetDefinitionName(),
                            std::move(tree)))
                return FALSE;
        }
        return TRUE;
    }
    // The static cast holds because LoadTrees inserts nothing but TestTree objects. Callers
    // dereference the result unchecked, so the index has to be below GetTreeCount().
    TestTree* Tree(int index) const {
        std::string type, dictionary, name;
        CDocDefTreeCtl* tree = nullptr;
        GetTreeInfo(index, type, dictionary, name, tree);
        return static_cast<TestTree*>(tree);
    }

    std::vector<std::string> drops;

private:
    // Gives kind, element name and name path, as in "4:HDR \HDR\\" for the order header dragged
    // from the source.
    static std::string Describe(const CDocumentItem& item) {
        return std::to_string(item.GetKind()) + ":" + item.GetElementName() + " " + item.GetNamePath();
    }

    int m_kind;
    std::string m_prefix;
    std::vector<TestDefinition*> m_definitions;
};

// The definitions a map editor shows.
struct MapDefinitions {
    MapDefinitions() {
        orders.InitLabels(nullptr, "RETAIL", "ORDERS", 1);
        CElement* header = orders.AddElement("HDR", etRecord, "Order header");
        orders.AddUse(orders.Root(), header);
        for (const char* field : {"ORDNO", "ORDDATE", "BUYER"})
            orders.AddUse(header, orders.AddElement(field, etField));
        CElement* line = orders.AddElement("LIN", etLoop, "Order lines");
        orders.AddUse(orders.Root(), line, 999);
        for (const char* field : {"ITEM", "QTY", "PRICE", "UOM"})
            orders.AddUse(line, orders.AddElement(field, etField));

        // GRP is added as a use of itself, and recursion is not switched on for this definition.
        // Loading it therefore yields the one message box and the "Recursive - not allowed" item
        // the test looks for.
        invoice.InitLabels(nullptr, "RETAIL", "INVOICE", 2);
        CElement* group = invoice.AddElement("GRP", etStructure);
        invoice.AddUse(invoice.Root(), group);
        invoice.AddUse(group, group);
        invoice.AddUse(group, invoice.AddElement("AMOUNT", etField));

        // The same kind of cycle as GRP, but with recursion allowed: part inside part must load
        // without a message and open step by step.
        catalog.allowsRecursion = TRUE;
        catalog.InitLabels(nullptr, "XMLDICT", "catalog.dtd", 3);
        CElement* part = catalog.AddElement("part", etDtdCompound);
        catalog.AddUse(catalog.Root(), part);
        catalog.AddUse(part, part);
        catalog.AddUse(part, catalog.AddElement("name", etDtdSimple));

        // The last argument of AddUse decides the drag test: N1 is added without one and must
        // refuse the header segment, while N2 with 2 must take it.
        standard.InitLabels(nullptr, "X12-4010", "850", 4);
        standard.AddUse(standard.Root(), standard.AddElement("N1", etRecord));
        standard.AddUse(standard.Root(), standard.AddElement("N2", etRecord), 2);
        standard.AddUse(standard.Root(), standard.AddElement("REF", etRecord), 12);
    }
    TestDefinition orders;
    TestDefinition invoice;
    TestDefinition catalog{"DTD", "X"};
    TestDefinition standard{"EDI Standard Transaction", "E"};
};

// The Details page of a map: the source pane left, the target pane right.
class MapDetailsView : public CView {
    // The frame creates the view through its runtime class, so the constructor can take no
    // arguments. That is why the definitions reach it through a static member.
    DECLARE_DYNCREATE(MapDetailsView)

public:
    MapDetailsView() {
        // Answers with a new number at each request, beginning with 701, so the numbers given out
        // never meet the ids 1 and 2 of the panes.
        MapMessage(CTabView::kNextControlIdMessage, [this](WPARAM, LPARAM) { return LRESULT(++m_nextId); });
    }
    // The base class call comes first because the panes need this view's window as their parent.
    // The document is the map's object manager that the test put into the create context. A FALSE
    // from here means the view was not created.
    BOOL Create(CFrameWnd* frame, UINT id, CCreateContext* context) override {
        if (!CView::Create(frame, id, context))
            return FALSE;
        auto* manager = dynamic_cast<CEDIObManager*>(GetDocument());
        source = new MapPane(
            dkMapSource, "Source: ", {&definitions->orders, &definitions->invoice, &definitions->catalog});
        target = new MapPane(dkMapTarget, "Target: ", {&definitions->standard});
        if (!source->Create(manager, this, this, 1) || !target->Create(manager, this, this, 2))
            return FALSE;
        // The source covers x from 0 to 330 and the target begins at 340. The strip of 10 between
        // them belongs to the view alone, and the drag script uses it to be over neither pane.
        source->MoveWindow(0, 0, 330, 290);
        target->MoveWindow(340, 0, 300, 290);
        return source->Load(nullptr) && target->Load(nullptr);
    }

    // Must be set before the frame is loaded, since Create dereferences it, and must stay valid
    // until the frame is destroyed.
    static inline MapDefinitions* definitions = nullptr;
    MapPane* source = nullptr; // each deletes itself with its window
    MapPane* target = nullptr;

private:
    int m_nextId = 700;
};
IMPLEMENT_DYNCREATE(MapDetailsView, CView)

CPoint Center(CTreeCtrl& tree, HTREEITEM item) {
    // TRUE asks for the rectangle of the item's text and not of the whole row, so the point lies
    // on the label. It is in the tree's client coordinates, and an item that is not visible fails
    // the expectation.
    CRect text;
    EXPECT_TRUE(tree.GetItemRect(item, &text, TRUE));
    return text.CenterPoint();
}

// The index counts from 0. When the parent has too few children the walk stops at the null sibling
// and returns null.
HTREEITEM Child(CTreeCtrl& tree, HTREEITEM parent, int index) {
    HTREEITEM item = tree.GetChildItem(parent);
    for (int i = 0; item && i < index; ++i)
        item = tree.GetNextSiblingItem(item);
    return item;
}

// Returns two values per tree, in the pane's client coordinates: entry 2*i is the top of tree i
// and 2*i+1 its bottom. With three trees, entry 4 is the top of the last one.
std::vector<LONG> Tops(MapPane& pane) {
    std::vector<LONG> tops;
    for (int i = 0; i < pane.GetTreeCount(); ++i) {
        CRect place;
        pane.Tree(i)->GetWindowRect(&place);
        pane.ScreenToClient(&place);
        tops.push_back(place.top);
        tops.push_back(place.bottom);
    }
    return tops;
}
} // namespace

TEST(DocDefPaneAppTest, AMapEditorsPanesShowTheirDefinitionsAndTradeSegmentsByDrag) {
    CreateSystemWithMailboxes("SYS1", {"BOXA"});
    docdeftest::InstallTestIcons();
    RunningApp<CEDIApp> app;
    // The body is only stored here and runs inside RunProgram at the end of the test. A failing
    // ASSERT leaves this lambda, not the test function.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        MapDefinitions definitions;
        MapDetailsView::definitions = &definitions;
        CEDIObManager map;
        // The document lives on the stack, so it must not delete itself when its last view closes.
        map.m_bAutoDelete = FALSE;
        map.Init(nullptr, CDocDefTreeCtl::kMapObjectType, nullptr);
        ASSERT_EQ(map.GetObjectType(), CDocDefTreeCtl::kMapObjectType);

        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(MapDetailsView);
        context.m_pCurrentDoc = &map;
        auto* frame = new CMDIChildWnd;
        ASSERT_TRUE(frame->LoadFrame(kTreeFrameResource, WS_OVERLAPPEDWINDOW, app.GetMainFrame(), &context));
        frame->InitialUpdateFrame(nullptr, TRUE);
        // Leaves room for both panes, which reach to x = 640 and y = 290.
        frame->MoveWindow(0, 0, 680, 340);
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<MapDetailsView*>(frame->GetActiveView());
        ASSERT_NE(view, nullptr);
        MapPane& source = *view->source;
        MapPane& target = *view->target;
        ASSERT_EQ(source.GetTreeCount(), 3);
        TestTree& orders = *source.Tree(0);
        TestTree& invoice = *source.Tree(1);
        TestTree& catalog = *source.Tree(2);
        TestTree& standard = *target.Tree(0);
        EXPECT_TRUE(orders.IsMapEditor());
        EXPECT_EQ(orders.GetItemText(orders.GetRootItem()), "Source: Data Format\\RETAIL\\ORDERS");
        EXPECT_EQ(standard.GetItemText(standard.GetRootItem()),
                  "Target: EDI Standard Transaction\\X12-4010\\850");

        // The structure that contains itself is refused once, marked up to the root.
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("16977"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find("\"INVOICE\" in dictionary \"RETAIL\".  The element name is \"GRP\""),
                  std::string::npos);
        const HTREEITEM group = invoice.GetChildItem(invoice.GetRootItem());
        EXPECT_EQ(invoice.GetItemText(invoice.GetChildItem(group)), "GRP (Recursive - not allowed)");
        for (HTREEITEM item : {invoice.GetChildItem(group), group, invoice.GetRootItem()}) {
            int image = -1;
            int selected = -1;
            invoice.GetItemImage(item, image, selected);
            EXPECT_EQ(image, docdeftest::kErrorImage) << invoice.GetItemText(item);
        }

        // The splash window takes the program's first key or mouse press: the user clicks beside the trees.
        ui::ClickMouse(source, {320, 280});

        // The DTD's element that contains itself opens one level at a time.
        const HTREEITEM part = catalog.GetChildItem(catalog.GetRootItem());
        catalog.SelectItem(part);
        ui::PressKey(catalog, '+');
        const HTREEITEM inner = catalog.GetChildItem(part);
        // An unopened level holds a placeholder instead of its real children, which keeps the
        // endless structure finite. Opening the level puts "part" in its place, and that item has
        // a placeholder of its own.
        EXPECT_EQ(catalog.GetItemText(catalog.GetChildItem(inner)), TestTree::kRecursionPlaceholder);
        catalog.SelectItem(inner);
        ui::PressKey(catalog, '+');
        EXPECT_EQ(catalog.GetItemText(catalog.GetChildItem(inner)), "part");
        EXPECT_EQ(catalog.GetItemText(catalog.GetChildItem(catalog.GetChildItem(inner))),
                  TestTree::kRecursionPlaceholder);

        // Opening the records of the first tree moves the other two down and brings the vertical bar.
        CRect client;
        source.GetClientRect(&client);
        // Width and positions are taken before the records open, because the scroll bar then
        // narrows the client area.
        const LONG fullWidth = client.Width();
        const std::vector<LONG> before = Tops(source);
        for (int record : {0, 1}) {
            orders.SelectItem(Child(orders, orders.GetRootItem(), record));
            ui::PressKey(orders, '+');
        }
        const std::vector<LONG> after = Tops(source);
        EXPECT_EQ(after[0], before[0]);
        EXPECT_GT(after[1], before[1]);
        EXPECT_EQ(after[2], after[1] + 2);
        EXPECT_EQ(after[4], after[3] + 2);
        source.GetClientRect(&client);
        EXPECT_EQ(client.Width(), fullWidth - GetSystemMetrics(SM_CXVSCROLL));
        orders.SelectItem(nullptr);
        catalog.SelectItem(nullptr);
        guitest::Screenshot(*frame, "vlclient_docdef_panes");

        // The target's root label is wider than its pane: over it the mouse shows the whole text in a tip
        // reaching beyond the pane, which a key takes away.
        ui::MoveMouse(standard, Center(standard, standard.GetRootItem()));
        // The tip holds the mouse capture while it shows, so the capture window is the way to
        // reach it. The cast gives null when there is no capture or another window has it.
        auto* tip = dynamic_cast<CCtlTitleTip*>(CWnd::GetCapture());
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->IsWindowVisible());
        CRect tipPlace;
        tip->GetWindowRect(&tipPlace);
        CRect paneArea;
        target.GetWindowRect(&paneArea);
        EXPECT_GT(tipPlace.right, paneArea.right);
        EXPECT_FALSE(guitest::Screenshot(*tip, "vlclient_docdef_titletip").empty());
        ui::PressKey(standard, 'Z');
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        EXPECT_FALSE(tip->IsWindowVisible());

        // The user drags the header segment from the source onto the target's segments.
        const HTREEITEM header = Child(orders, orders.GetRootItem(), 0);
        const HTREEITEM lines = Child(orders, orders.GetRootItem(), 1);
        const HTREEITEM once = Child(standard, standard.GetRootItem(), 0);
        const HTREEITEM twice = Child(standard, standard.GetRootItem(), 1);
        std::vector<DROPEFFECT> effects;
        // The script runs later, when the mouse gesture below starts the drag. It captures locals
        // by reference, so it is removed again before they go out of scope.
        ui::SetDragScript([&](ui::DragSession& drag) {
            drag.Enter(standard, Center(standard, once), MK_LBUTTON);
            effects.push_back(drag.Over(Center(standard, once), MK_LBUTTON));
            // Shift is held here and released for the later move over the same item. Both must
            // give a copy.
            effects.push_back(drag.Over(Center(standard, twice), MK_LBUTTON | MK_SHIFT));
            CPoint between{335, 100};
            view->ClientToScreen(&between);
            drag.LeaveTo(between);
            // The source tree is a drop target as well, but it must refuse its own segment.
            drag.Enter(orders, Center(orders, lines), MK_LBUTTON);
            effects.push_back(drag.Over(Center(orders, lines), MK_LBUTTON));
            drag.Enter(standard, Center(standard, twice), MK_LBUTTON);
            effects.push_back(drag.Over(Center(standard, twice), MK_LBUTTON));
            EXPECT_EQ(standard.GetDropHilightItem(), twice);
            guitest::Screenshot(*frame, "vlclient_docdef_drag");
            effects.push_back(drag.Drop());
        });
        const CPoint from = Center(orders, header);
        ui::DragMouse(orders, from, {from.x + 30, from.y});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        // One entry per recorded step: N1 refuses, N2 accepts with Shift, the source's own LIN
        // refuses, N2 accepts again, and the drop itself reports a copy.
        EXPECT_EQ(effects, (std::vector<DROPEFFECT>{DROPEFFECT_NONE, DROPEFFECT_COPY, DROPEFFECT_NONE,
                                                    DROPEFFECT_COPY, DROPEFFECT_COPY}));
        // The leading 1 is the message's wParam. HDR and N2 were both added as etRecord, yet their
        // items differ in kind: 4 in the source tree, 5 in the target tree.
        EXPECT_EQ(target.drops, (std::vector<std::string>{"1 4:HDR \\HDR\\\\ onto 5:N2 \\N2\\\\"}));
        EXPECT_TRUE(source.drops.empty());
        // The drag state is shared by the whole application, so target, image list and highlight
        // all have to be cleared once the drop is done.
        EXPECT_EQ(app.GetDragTarget(), nullptr);
        EXPECT_EQ(app.GetDragImageList(), nullptr);
        EXPECT_EQ(standard.GetDropHilightItem(), nullptr);
        // Still the single message about INVOICE, so neither the refused moves nor the drop raised
        // another.
        EXPECT_EQ(app.BoxTexts().size(), 1u);

        // The frame goes first, because its panes still refer to the map and the definitions,
        // which are locals of this lambda.
        frame->DestroyWindow();
        ui::ProcessPendingEvents();
        MapDetailsView::definitions = nullptr;
    };
    EXPECT_EQ(RunProgram(), 0);
}
