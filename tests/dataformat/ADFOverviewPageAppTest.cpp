// The Overview page of a data format's editor in the running program: the format's tree below its names,
// Edit... with nothing selected doing nothing, Refresh showing a member stored meanwhile, and Edit... on a
// field opening the field's editor.
#include "dataformat/ADFHeaderTabPageOverview.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;

// The node texts below `node`, depth first, indented by depth.
void Texts(CTree& tree, CTreeNodeInfo* node, int depth, std::vector<std::string>& out) {
    for (; node != nullptr; node = tree.GetNextSiblingNode(node)) {
        out.push_back(std::string(std::size_t(depth) * 2, ' ') + node->m_strText);
        Texts(tree, tree.GetFirstChildNode(node), depth + 1, out);
    }
}

std::vector<std::string> Texts(CTree& tree) {
    std::vector<std::string> out;
    Texts(tree, tree.GetRootNode(0), 0, out);
    return out;
}

// The Overview page of the editor, shown; nullptr when the editor has none.
CADFHeaderTabPageOverview* ShowOverview(CEDIEditTabView& editor) {
    for (int i = 0; i < editor.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CADFHeaderTabPageOverview*>(editor.GetPage(i))) {
            editor.SelectPage(i);
            ui::ProcessPendingEvents();
            return page;
        }
    return nullptr;
}

using ADFOverviewPageAppTest = SampleSystemAppTest;

TEST_F(ADFOverviewPageAppTest, TheFormatsTreeIsShownRefreshedAndOpensAMembersEditor) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        int formats = 0;
        CEDIListTabView* list = OpenListOnTab(app, "Data Formats", 402, formats);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(SelectRows(*list, formats, {DataFormatFixture::kSampleFormat}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(editor, nullptr);
        CADFHeaderTabPageOverview* page = ShowOverview(*editor);
        ASSERT_NE(page, nullptr);
        CTree& tree = page->GetTreeWindow();
        tree.ExpandAll(tree.GetRootNode(0));
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "dataformat_overview_page");
        EXPECT_EQ(page->GetDlgItem(CADFHeaderTabPageOverview::kDictionaryEdit)->GetWindowText(),
                  DataFormatFixture::kSampleDictionary);
        EXPECT_EQ(page->GetDlgItem(CADFHeaderTabPageOverview::kNameEdit)->GetWindowText(), "ORDERS");
        const std::vector<std::string> shown = Texts(tree);
        ASSERT_EQ(shown.size(), 23u) << ::testing::PrintToString(shown);
        EXPECT_EQ(shown.front(), "ORDERS");
        EXPECT_EQ(shown.back(), "    QTY");

        // Nothing selected: Edit... opens nothing.
        page->OnEdit();
        ui::ProcessPendingEvents();
        EXPECT_EQ(ActiveView(app), editor);

        // A member stored since the load shows after Refresh, with one format at the top.
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        DataFormatFixture(db, "").Member(5203, DataFormatFixture::kSampleDictionary, "ORDTRL", 3, "NOTE",
                                         "FIELD");
        db.Close();
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFHeaderTabPageOverview::kRefreshButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        const std::vector<std::string> refreshed = Texts(tree);
        ASSERT_EQ(refreshed.size(), 24u) << ::testing::PrintToString(refreshed);
        EXPECT_EQ(refreshed.back(), "    NOTE");
        EXPECT_EQ(tree.GetNextSiblingNode(tree.GetRootNode(0)), nullptr);

        // Edit... on a field opens the field's editor.
        CTreeNodeInfo* trailer = tree.GetNextSiblingNode(tree.GetFirstChildNode(tree.GetRootNode(0)));
        ASSERT_NE(trailer, nullptr);
        CTreeNodeInfo* field = tree.GetFirstChildNode(trailer);
        ASSERT_NE(field, nullptr);
        tree.SelectNode(field);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CADFHeaderTabPageOverview::kEditButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        auto* fieldEditor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
        ASSERT_NE(fieldEditor, nullptr);
        ASSERT_NE(fieldEditor, editor);
        EXPECT_EQ(fieldEditor->GetDocument()->GetObjectType(), 406);
    };
    EXPECT_EQ(RunProgram(), 0);
    // The editors of a format and of a field have all their pages: nothing is said.
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
