// A data format's document definition in its tree control: the sample format with the kinds' pictures, a
// structure that contains itself through another shown without endless items, and the format root kept
// from dragging in a map editor only.
#include "dataformat/ADFHdrDocDetCtl.h"
#include "core/EDIObRow.h"
#include "dataformat/ADFHeaderDetails.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/DocDefPane.h"
#include "editor/TabView.h"
#include "platform/base/Seams.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowStyles.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kDict = DataFormatFixture::kSampleDictionary;
constexpr const char* kFormat = DataFormatFixture::kSampleFormat;

// The view a tree belongs to; its document tells whether the tree sits in a map editor.
class OwnerView : public CView {
public:
    // Hands out control numbers on request. The counter is raised before it is returned, so the
    // first reply is 701, the next 702, and no number repeats within one view.
    OwnerView() {
        MapMessage(CTabView::kNextControlIdMessage, [this](WPARAM, LPARAM) { return LRESULT(++m_nextId); });
    }

private:
    int m_nextId = 700;
};

// Puts one document definition pane into a visible popup window. Show fills it from the stored
// sample format, and the details and manager behind the tree stay in members because they are
// needed beyond that call.
class ADFHdrDocDetCtlTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // A skip or a fatal failure in the base class only returns from the base's own SetUp, so
        // it has to be checked here before any window is made.
        if (IsSkipped() || HasFailure())
            return;
        ASSERT_TRUE(m_parent.CreateEx(0, "map", WS_POPUP | WS_VISIBLE, CRect{0, 0, 420, 520}, nullptr));
        m_pane = new CDocDefPane;
        ASSERT_TRUE(m_pane->Create(nullptr, &m_parent, nullptr, 100));
        m_pane->MoveWindow(0, 0, 420, 520);
    }
    // GoogleTest also runs this after SetUp has returned early, so m_manager may still be null.
    // The window goes first, and its pending events are handled, because a tree in the pane was
    // given a pointer to m_details.
    void TearDown() override {
        m_parent.DestroyWindow();
        ui::ProcessPendingEvents();
        m_details.Reset();
        m_manager.reset();
        DataFormatDbTest::TearDown();
    }

    // The sample format read as a definition and shown in a tree of the pane, owned by `owner`.
    CADFHdrDocDetCtl* Show(CView* owner) {
        CEDIObRow* row = nullptr;
        m_manager = OpenForEdit(adf::kFormatKind, {kDict, kFormat}, row);
        EXPECT_NE(m_manager, nullptr);
        m_details.Reset();
        EXPECT_TRUE(m_details.InitLabels(nullptr, kDict, kFormat, -1));
        EXPECT_TRUE(m_details.Load(row));
        auto tree = std::make_unique<CADFHdrDocDetCtl>();
        EXPECT_TRUE(tree->Create(m_pane, owner, kDict, kFormat));
        EXPECT_TRUE(tree->Load("Source: ", &m_details));
        // Taken before the move below, which leaves `tree` empty.
        CADFHdrDocDetCtl* shown = tree.get();
        EXPECT_TRUE(m_pane->InsertTree(-1, 1, "F", kDict, kFormat, std::move(tree)));
        return shown;
    }

    // Every item, depth first, as "text|image", indented by depth; expanded as far as the tree lets.
    static std::vector<std::string> Items(CTreeCtrl& tree, HTREEITEM item, int depth = 0) {
        std::vector<std::string> items;
        for (HTREEITEM child = item ? tree.GetChildItem(item) : tree.GetRootItem(); child;
             child = tree.GetNextSiblingItem(child)) {
            // Expanded before the picture and the children are read, so the list shows the state
            // after expansion, with any items inserted by it.
            tree.Expand(child, TVE_EXPAND);
            int image = -1;
            int selected = -1;
            tree.GetItemImage(child, image, selected);
            items.push_back(std::string(std::size_t(depth) * 2, ' ') + tree.GetItemText(child) + "|" +
                            std::to_string(image));
            // The deeper call has already indented these lines, so they are copied as they are,
            // directly after their parent.
            for (const std::string& below : Items(tree, child, depth + 1))
                items.push_back(below);
        }
        return items;
    }

    CWnd m_parent;
    CDocDefPane* m_pane = nullptr; // deletes itself with its window
    std::unique_ptr<CEDIObManager> m_manager;
    CADFHeaderDetails m_details;
};

TEST_P(ADFHdrDocDetCtlTest, TheSampleShowsEachKindWithItsPictureAndASelfContainingStructureEnds) {
    // PARTY holds ADDRESS, which now holds PARTY again.
    Writer().Member(5204, kDict, "ADDRESS", 3, "PARTY", "STRUCT");
    // In place before the tree is loaded and expanded, so a box raised in either step is counted
    // below.
    ScriptedMessageBoxes boxes;
    CADFHdrDocDetCtl* tree = Show(nullptr);
    // Listing also expands the tree, so it comes before the fitting and the screenshot. In the
    // expected pictures ORDER, which lies above the refused PARTY, has 17, while LINES, a loop
    // without it, has 15.
    const std::vector<std::string> items = Items(*tree, nullptr);
    tree->FitToItems();
    ui::ProcessPendingEvents();
    guitest::Screenshot(m_parent, "dataformat_docdef_tree");
    // The inner PARTY is refused with a note and its error marks every item above it.
    EXPECT_EQ(items, (std::vector<std::string>{"Source: Data Format\\SAMPLE\\ORDERS|20",
                                               "  ORDER [Loop]|17",
                                               "    ORDHDR [Record]|12",
                                               "      RECTYPE [Field]|0",
                                               "      ORDNO [Field]|0",
                                               "      ORDDATE [Field]|0",
                                               "      PARTY [Structure]|7",
                                               "        CUSTNAME [Field]|0",
                                               "        ADDRESS [Structure]|7",
                                               "          STREET [Field]|0",
                                               "          CITY [Field]|0",
                                               "          PARTY [Structure] (Recursive - not allowed)|7",
                                               "    LINES [Loop]|15",
                                               "      ORDLINE [Record]|8",
                                               "        RECTYPE [Field]|0",
                                               "        ITEMNO [Field]|0",
                                               "        QTY [Field]|0",
                                               "        PRICE [Field]|0",
                                               "      LINENOTE [Record]|10",
                                               "        RECTYPE [Field]|0",
                                               "        NOTE [Field]|0",
                                               "  ORDTRL [Record]|8",
                                               "    RECTYPE [Field]|0",
                                               "    QTY [Field]|0"}));
    // One refused structure gives one box over loading, expanding and fitting together.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_P(ADFHdrDocDetCtlTest, InAMapEditorTheFormatRootStaysWhileItsRecordsMayBeDragged) {
    CEDIObManager map;
    // The managers are local objects, so they must not delete themselves when their last view is
    // removed at the end of a pass.
    map.m_bAutoDelete = FALSE;
    ASSERT_TRUE(map.Init(m_system.get(), CDocDefTreeCtl::kMapObjectType, nullptr));
    CEDIObManager other;
    other.m_bAutoDelete = FALSE;
    ASSERT_TRUE(other.Init(m_system.get(), adf::kFormatKind, nullptr));
    CElement* root = nullptr;
    // Both passes show the same stored format; only the object type of the owner's document
    // differs, so a different answer for the root comes from that.
    for (CEDIObManager* document : {&map, &other}) {
        SCOPED_TRACE(document == &map ? "map editor" : "data format editor");
        auto view = std::make_unique<OwnerView>();
        ASSERT_TRUE(view->CreateEx(0, "view", WS_CHILD, CRect{0, 0, 10, 10}, &m_parent));
        // Attached before Show, so the view already has its document when the tree is created with
        // it as owner.
        document->AddView(view.get());
        CADFHdrDocDetCtl* tree = Show(view.get());
        m_pane->SetMode(1);
        root = m_details.GetRootElement();
        ASSERT_NE(root, nullptr);
        // Counting from 0, child 1 of the root is the record ORDTRL, after the loop ORDER.
        CElementNode recordNode(root->GetChild(1));
        // The root is not used by a parent element, so there is no node to pass for it.
        EXPECT_EQ(tree->CanDrag(nullptr, root), document == &map ? FALSE : TRUE);
        EXPECT_TRUE(tree->CanDrag(&recordNode, recordNode.GetChild()->GetElement()));
        document->RemoveView(view.get());
        // The trees go before their owner view is destroyed and before the next pass reloads the
        // m_details they were given.
        m_pane->RemoveTrees();
        view->DestroyWindow();
    }
}

// TEST_P bodies run only through an instantiation; the single value here runs each of them once.
INSTANTIATE_TEST_SUITE_P(Sqlite, ADFHdrDocDetCtlTest, ::testing::Values(""));

} // namespace
