// Editors opened through the object manager on a stored system: a displayed field label shows its one
// "General" page with the bound label and saves it, a code list's Comments page stores its comment under
// the list's key, and an object locked by another client opens read-only and names the holder.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlTabCtrl.h"
#include "editor/CustomTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabPageComments.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "shell/EDIEditFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/TestMainFrame.h"
#include "tools/schema/SchemaDdl.h"

#include <string>
#include <vector>

namespace {
constexpr int kDisplayedLabel = 7;

// The application's side of the editors: their document template in a main frame.
class EditorHost : public IObManagerHost {
public:
    EditorHost() {
        m_main = CreateTestMainFrame(m_app);
        m_template = new CMultiDocTemplate(6, RUNTIME_CLASS(CEDIObManager), RUNTIME_CLASS(CEDIEditFrame),
                                           RUNTIME_CLASS(CEDIEditTabView));
        m_app.AddDocTemplate(m_template);
        SetObManagerHost(this);
    }
    ~EditorHost() override {
        SetObManagerHost(nullptr);
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }
    CDocTemplate* GetEditorTemplate() override { return m_template; }
    BOOL OpenListWindow(CEDILogicalDB*, std::vector<std::unique_ptr<CQuery>>, int,
                        const std::string&) override {
        return FALSE;
    }
    int RunPrinterSetup(PrinterSettings&) override { return IDCANCEL; }

private:
    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CMultiDocTemplate* m_template = nullptr;
};

class EditorPages : public ObManagerTest {
protected:
    void SetUp() override {
        ObManagerTest::SetUp();
        m_host = std::make_unique<EditorHost>();
    }
    void TearDown() override {
        m_manager.reset();
        m_host.reset();
        ObManagerTest::TearDown();
    }

    // Opens the stored object of the kind with the key in its editor.
    CEDIEditTabView* OpenEditor(int kind, const std::string& key) {
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr)) << m_messages->AllTexts();
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(m_manager->AddSelection({&key}));
        EXPECT_TRUE(m_manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        auto* view = dynamic_cast<CEDIEditTabView*>(m_manager->GetEditorPages());
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Displayed labels live with the configuration tables, which a system's database lacks: the test
    // system gets that one table.
    void StoreLabel(const std::string& tag, const std::string& label, const std::string& lock) {
        const SchemaDdl ddl(SqlDialect::SQLite, m_db->Qualifier());
        for (const std::string& statement : ddl.Statements(SchemaPart::Configuration))
            if (statement.find("EDISCRN") != std::string::npos)
                Execute(statement);
        Execute("INSERT INTO " + Qualified("EDISCRN") + " (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES ('" + tag +
                "', '" + label + "', 'Partner', '" + lock + "')");
    }
    std::vector<std::vector<std::string>> Select(const std::string& columns, const std::string& table) {
        return QueryRows(m_db->Direct(), "SELECT " + columns + " FROM " + Qualified(table));
    }

    std::unique_ptr<EditorHost> m_host;
    std::unique_ptr<CEDIObManager> m_manager;
};

using Table = std::vector<std::vector<std::string>>;

TEST_P(EditorPages, DisplayedLabelShowsOneGeneralPageAndSavesTheLabel) {
    StoreLabel("PARTNERNAME", "Partner", "");
    CEDIEditTabView* view = OpenEditor(kDisplayedLabel, "PARTNERNAME");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_EQ(view->GetTabCtrl()->GetItemText(0), "General");
    auto* page = dynamic_cast<CCustomTabPageGeneral*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(CCustomTabPageGeneral::kTagId), "PARTNERNAME");
    CCtlBoundEdit& label = page->GetLabelEdit();
    EXPECT_EQ(label.GetWindowText(), "Partner");
    EXPECT_TRUE(label.IsWindowEnabled());
    EXPECT_EQ(label.GetLimitText(), 20u);
    EXPECT_EQ(m_manager->GetTitle(), "SYSA - Customize - PARTNERNAME");

    label.SetWindowText("Trading Partner Name");
    guitest::Screenshot(*view->GetParentFrame(), "editor-displayed-label");
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Select("KEYNAME, DATA, SCREEN", "EDISCRN"),
              (Table{{"PARTNERNAME", "Trading Partner Name", "Partner"}}));
}

TEST_P(EditorPages, LockedObjectOpensReadOnlyAndNamesTheHolder) {
    StoreLabel("PARTNERNAME", "Partner", "SOMEONE ELSE");
    CEDIEditTabView* view = OpenEditor(kDisplayedLabel, "PARTNERNAME");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(m_manager->IsEditable());
    EXPECT_EQ(CountMessages("currently locked by \"SOMEONE ELSE\""), 1) << m_messages->AllTexts();
    auto* page = dynamic_cast<CCustomTabPageGeneral*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetLabelEdit().IsReadOnly());
    EXPECT_FALSE(page->GetLabelEdit().IsWindowEnabled());
    guitest::Screenshot(*view->GetParentFrame(), "editor-locked-label");
}

TEST_P(EditorPages, CommentsPageStoresTheCommentUnderTheObjectsKey) {
    StoreCodeList("CL1");
    CEDIEditTabView* view = OpenEditor(kCodeList, "CL1");
    ASSERT_NE(view, nullptr);
    // The code list's General page comes with the standards editor: only Comments is shown, and said.
    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_EQ(CountMessages("1 of its 2 pages are shown"), 1) << m_messages->AllTexts();
    auto* page = dynamic_cast<CTabPageComments*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetCommentRow(), nullptr);

    page->GetTextEdit().SetWindowText("Prices in EUR   ");
    guitest::Screenshot(*view->GetParentFrame(), "editor-comments");
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    const Table comments = Select("CMTKEY, CMTTEXT", "EDITPCM");
    ASSERT_EQ(comments.size(), 1u) << m_messages->AllTexts();
    EXPECT_NE(comments[0][0].find("CL1"), std::string::npos);
    EXPECT_EQ(comments[0][1], "Prices in EUR");

    // Emptied and saved again, the comment record goes.
    page->GetTextEdit().SetWindowText("");
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_TRUE(Select("CMTKEY", "EDITPCM").empty());
}

INSTANTIATE_TEST_SUITE_P(Qualifier, EditorPages, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
} // namespace
