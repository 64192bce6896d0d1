// A data format's tree shown in a tree window: the sample format with its loops, records, structures and
// fields in member order, each with its kind's picture, its path as the node's name and its overview row as
// the node's data.
#include "core/EDIObRow.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFTree.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/Tree.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the nodes back through the window's own functions instead of from the model, so the test
// sees what Show really put into the window.
class ADFTreeWindowTest : public DataFormatDbTest {
protected:
    // Every node below `node`, depth first, as "image text [name]", indented by depth.
    static void Dump(CTree& tree, CTreeNodeInfo* node, int depth, std::vector<std::string>& out) {
        // Walks the siblings in a loop and recurses into the children of each. A null node ends
        // both, so a node without children needs no test of its own. The picture is read with
        // at(0), which throws if a node was given none.
        for (; node != nullptr; node = tree.GetNextSiblingNode(node)) {
            out.push_back(std::string(std::size_t(depth) * 2, ' ') + std::to_string(node->m_images.at(0)) +
                          " " + node->m_strText + " [" + node->m_strName + "]");
            Dump(tree, tree.GetFirstChildNode(node), depth + 1, out);
        }
    }
};

TEST_P(ADFTreeWindowTest, TheSampleFormatIsShownInMemberOrderWithItsPictures) {
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(adf::kFormatKind, {DataFormatFixture::kSampleDictionary, "ORDERS"}, row);
    ASSERT_NE(manager, nullptr);
    // The overview is declared before the model, and the model before the window, so they are
    // destroyed in the opposite order. The nodes of both model and window point to overview rows
    // and must not outlive them.
    CADFHeaderOvrRow overview;
    ASSERT_TRUE(overview.Load(row));
    CADFTree model;
    ASSERT_TRUE(model.Build(&overview, CADFTree::modeOverview));

    CWnd page;
    // A visible popup needs no parent window, so the page can stand alone, and the tree below is
    // given the whole of its area.
    ASSERT_TRUE(page.CreateEx(0, "Overview", WS_POPUP | WS_VISIBLE, CRect{0, 0, 360, 420}, nullptr));
    CTree window;
    ASSERT_TRUE(window.Create(&page, 287, CTree::kDefaultStyle, 8));
    window.MoveWindow(0, 0, 360, 420);
    ASSERT_TRUE(model.Show(window));
    // Opens all levels for the picture. The later comparison does not need it, because Dump
    // follows the links between the nodes whether they are open or not.
    window.ExpandAll(window.GetRootNode(0));
    // Lets the pending paint work run before the picture is taken.
    ui::ProcessPendingEvents();
    guitest::Screenshot(page, "dataformat_tree_window");

    std::vector<std::string> shown;
    Dump(window, window.GetRootNode(0), 0, shown);
    // The root has an empty name because paths start below the format. RECTYPE occurs in four
    // records, and the path is what tells the four nodes apart. The pictures follow the kind: 7
    // format, 2 loop, 8 record, 9 structure and 10 field.
    EXPECT_EQ(shown, (std::vector<std::string>{"7 ORDERS []",
                                               "  2 ORDER [ORDER]",
                                               "    8 ORDHDR [ORDER\\ORDHDR]",
                                               "      10 RECTYPE [ORDER\\ORDHDR\\RECTYPE]",
                                               "      10 ORDNO [ORDER\\ORDHDR\\ORDNO]",
                                               "      10 ORDDATE [ORDER\\ORDHDR\\ORDDATE]",
                                               "      9 PARTY [ORDER\\ORDHDR\\PARTY]",
                                               "        10 CUSTNAME [ORDER\\ORDHDR\\PARTY\\CUSTNAME]",
                                               "        9 ADDRESS [ORDER\\ORDHDR\\PARTY\\ADDRESS]",
                                               "          10 STREET [ORDER\\ORDHDR\\PARTY\\ADDRESS\\STREET]",
                                               "          10 CITY [ORDER\\ORDHDR\\PARTY\\ADDRESS\\CITY]",
                                               "    2 LINES [ORDER\\LINES]",
                                               "      8 ORDLINE [ORDER\\LINES\\ORDLINE]",
                                               "        10 RECTYPE [ORDER\\LINES\\ORDLINE\\RECTYPE]",
                                               "        10 ITEMNO [ORDER\\LINES\\ORDLINE\\ITEMNO]",
                                               "        10 QTY [ORDER\\LINES\\ORDLINE\\QTY]",
                                               "        10 PRICE [ORDER\\LINES\\ORDLINE\\PRICE]",
                                               "      8 LINENOTE [ORDER\\LINES\\LINENOTE]",
                                               "        10 RECTYPE [ORDER\\LINES\\LINENOTE\\RECTYPE]",
                                               "        10 NOTE [ORDER\\LINES\\LINENOTE\\NOTE]",
                                               "  8 ORDTRL [ORDTRL]",
                                               "    10 RECTYPE [ORDTRL\\RECTYPE]",
                                               "    10 QTY [ORDTRL\\QTY]"}));
    // Each node leads back to the overview row it was built from.
    CTreeNodeInfo* trailer = window.GetNextSiblingNode(window.GetFirstChildNode(window.GetRootNode(0)));
    // The root's first child is the loop ORDER and the sibling after it is the record ORDTRL. The
    // pointer is tested before its data is read.
    ASSERT_NE(trailer, nullptr);
    // The node keeps the row's address as a number. The comparison is by address, so an equal copy
    // of the row would not pass.
    EXPECT_EQ(reinterpret_cast<CADFOverviewRow*>(trailer->m_dwData), model.FindPath("ORDTRL")->overview);
    // The page is destroyed and the remaining events are handled while the model and the overview
    // still exist, since window nodes hold addresses of overview rows until then.
    page.DestroyWindow();
    ui::ProcessPendingEvents();
}

// One parameter value, so the test runs once; the other tree tests are instantiated through the
// shared database macro instead.
INSTANTIATE_TEST_SUITE_P(Sqlite, ADFTreeWindowTest, ::testing::Values(""));

} // namespace
