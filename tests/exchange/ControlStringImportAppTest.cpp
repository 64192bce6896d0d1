// A map's control string exported from the Mapping list window of the running program, with its map or by
// itself, and imported through the file's tree into an empty second system: the control string stands in
// that system's Control Strings list, with the date and time it was compiled, and the import's log says
// it came.
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TreeItemClicks.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;
using TextRows = std::vector<Texts>;
constexpr int kMapKind = 500;
constexpr int kMapControlString = 701;
constexpr const char* kSecond = "SYS2";

// What is exported: the kind chosen in the list, its export dialog and the boxes ticked there, and the kind
// the file's tree shows.
struct ExportedKind {
    const char* label;
    int listKind;
    UINT dialog;
    std::vector<int> options;
    const char* shownKind;
};

void PrintTo(const ExportedKind& kind, std::ostream* os) {
    *os << kind.label;
}

// A compiled send map in the first system: its header and two rows of its control string; the second
// system is new.
class ControlStringImportApp : public dfapp::SampleSystemAppTest,
                               public ::testing::WithParamInterface<ExportedKind> {
protected:
    void SetUp() override {
        SampleSystemAppTest::SetUp();
        CreateSqliteSystem(kSecond);
        m_export = testenv::MakeTempDir("csimport") + "/maps.eif";
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    void AddRows(DataFormatFixture&, CDatabase& db) override {
        db.ExecuteSQL(
            "INSERT INTO EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, "
            "MAPTYPE, MAPBASE, COMPREQD) VALUES ('SM1', '', 'Orders out', 'X12V4010', '850', "
            "'SAMPLE', 'ORDERS', 'S', 'T', 'N')");
        db.ExecuteSQL("INSERT INTO EDIMAPSEG (MAPID, TABLENO, POSNO, OCCURNO, PATH) VALUES ('SM1', 1, 1, 1, "
                      "'BEG')");
        db.ExecuteSQL(
            "INSERT INTO EDIMAPCSTHDR (MAPID, GENDATE, GENTIME) VALUES ('SM1', '20260101', '1200')");
        for (const char* row : {"1, '1'", "2, '0'"})
            db.ExecuteSQL(std::string("INSERT INTO EDIMAPCSTDET (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, "
                                      "CSCONT, CSTYPE) VALUES ('SM1', '20260101', '1200', 44, ") +
                          row + ", 'MP')");
    }

    // The map or its control string chosen in the Mapping list and exported to a new tagged file.
    void Export(CEDIApp& app) {
        const ExportedKind& kind = GetParam();
        int tab = -1;
        CEDIListTabView* list = dfapp::OpenListOnTab(app, "Mapping", kind.listKind, tab);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(dfapp::SelectRows(*list, tab, {"SM1"}));
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, m_export);
        scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CSelectFileFormatDlg::kTagged)->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        scripts.On(kind.dialog, [&kind](CWnd& open) {
            for (const int option : kind.options)
                open.GetDlgItem(option)->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        list->RunAction(CEDIObManager::actionExport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_EQ(appsteps::StatusLines(*m_status).back(), "Export completed");
        list->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }

    // The file's one object ticked in its tree with a click on its mark and imported into the second
    // system; the lines the import wrote. The screenshots are named after the import.
    Texts Import(CEDIApp& app, const std::string& which = "") {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_export);
        if (view == nullptr)
            return {};
        CTree& tree = view->GetTree();
        CTreeNodeInfo* root = tree.GetRootNode(0);
        const std::vector<CTreeNodeInfo*> kinds = appsteps::Children(tree, root);
        if (kinds.size() != 1u)
            return {};
        EXPECT_EQ(kinds[0]->m_strText, GetParam().shownKind);
        tree.ExpandItem(root->GetItem(), TRUE);
        tree.ExpandItem(kinds[0]->GetItem(), TRUE);
        ui::ProcessPendingEvents();
        const std::vector<CTreeNodeInfo*> objects = appsteps::Children(tree, kinds[0]);
        if (objects.size() != 1u)
            return {};
        EXPECT_TRUE(ui::ClickTreeItem(tree, root->GetItem(), ui::TreeClick::Left));
        ui::ProcessPendingEvents();
        CRect text;
        EXPECT_TRUE(tree.GetItemRect(objects[0]->GetItem(), &text, TRUE));
        // The mark is the picture just before the text.
        ui::ClickMouse(tree, CPoint{text.left - 12, text.CenterPoint().y});
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(),
                            std::string("control_string_import_view_") + GetParam().label + which);
        appsteps::ChooseSystem(scripts, kSecond);
        appsteps::LetLoginConnect(scripts);
        const std::size_t before = appsteps::StatusLines(*m_status).size();
        view->GetParentFrame()->SendMessage(WM_COMMAND, appsteps::kImport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        guitest::Screenshot(*m_status, std::string("control_string_import_log_") + GetParam().label + which);
        const Texts lines = appsteps::StatusLines(*m_status);
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        return Texts(lines.begin() + std::ptrdiff_t(std::min(before, lines.size())), lines.end());
    }

    // The rows of the second system's Control Strings list, as the list window shows them.
    TextRows ListedControlStrings(CEDIApp& app) {
        if (!app.OpenListWindowForObject(kSecond, "Mapping"))
            return {};
        ui::ProcessPendingEvents();
        auto* view = dynamic_cast<CEDIListTabView*>(dfapp::ActiveView(app));
        for (int tab = 0; view != nullptr && tab < view->GetPageCount(); ++tab) {
            view->SelectPage(tab);
            ui::ProcessPendingEvents();
            CQuery& query = *view->GetDocument()->GetSection()->GetQuery();
            if (query.GetObjectType() != kMapControlString)
                continue;
            guitest::Screenshot(*app.GetMainFrame(),
                                std::string("control_string_import_list_") + GetParam().label);
            TextRows rows;
            for (int row = 0; row < query.GetRowCount(); ++row)
                rows.push_back(
                    {query.GetCellText(row, 0), query.GetCellText(row, 1), query.GetCellText(row, 2)});
            return rows;
        }
        return {};
    }

    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
    std::string m_export;
};

TEST_P(ControlStringImportApp, TheControlStringIsListedInTheEmptySystemItWasImportedInto) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        Export(app);
        const Texts lines = Import(app);
        ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(lines.back(), "Import completed.") << ::testing::PrintToString(lines);
        for (const char* told : {"Mapping Control String Detail", "Control String",
                                 "New object imported.  Object name: SM1.  Object type: Control String."})
            EXPECT_NE(std::find(lines.begin(), lines.end(), told), lines.end())
                << told << "\n"
                << ::testing::PrintToString(lines);
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT MAPID, GENDATE, GENTIME FROM EDIMAPCSTHDR"),
                  (TextRows{{"SM1", "20260101", "1200"}}));
        EXPECT_EQ(
            dfapp::SystemRows(kSecond, "SELECT MAPID, CSLINUM, CSCONT FROM EDIMAPCSTDET ORDER BY CSLINUM"),
            (TextRows{{"SM1", "1", "1"}, {"SM1", "2", "0"}}));
        const TextRows listed = ListedControlStrings(app);
        ASSERT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
        EXPECT_EQ(listed[0][0], "SM1");
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The same file imported again into that system, the replace question answered OK: the second import
// replaces what the first brought and says so once it is stored, calling nothing new (with the map, its data
// format's members too, which storing the format, loops and records over clears first).
TEST_P(ControlStringImportApp, ASecondImportReplacesWhatTheFirstBrought) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        Export(app);
        const Texts first = Import(app);
        ASSERT_FALSE(first.empty()) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(first.back(), "Import completed.") << ::testing::PrintToString(first);
        const Texts lines = Import(app, "_again");
        ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(lines.back(), "Import completed.") << ::testing::PrintToString(lines);
        const std::string replaced =
            GetParam().listKind == kMapKind
                ? "Existing object replaced.  Object name: SM1.  Object type: Map."
                : "Existing object updated.  Object name: SM1.  Object type: Control String.";
        EXPECT_NE(std::find(lines.begin(), lines.end(), replaced), lines.end())
            << ::testing::PrintToString(lines);
        for (const std::string& line : lines)
            EXPECT_EQ(line.rfind("New object imported.", 0), std::string::npos) << line;
        EXPECT_EQ(
            dfapp::SystemRows(kSecond, "SELECT MAPID, CSLINUM, CSCONT FROM EDIMAPCSTDET ORDER BY CSLINUM"),
            (TextRows{{"SM1", "1", "1"}, {"SM1", "2", "0"}}));
        const Texts boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(boxes[0].rfind("Following object already exists.", 0), 0u) << boxes[0];
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The exported file edited so that the control string's last row names another map: the import refuses the
// root whole, names the row's column, and the second system keeps nothing of it.
TEST_P(ControlStringImportApp, ARowOfAnotherMapInTheFileIsRefusedAndNothingStored) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        Export(app);
        std::string bytes;
        {
            std::ifstream in(m_export, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The last control-string row record, whatever family letter the export gave it.
        const std::string lastRow = "C2  CSTYPE(MP)  TPTID(SM1)  CSBYTES(44)  CSLINUM(2)";
        const std::size_t row = bytes.rfind(lastRow);
        ASSERT_NE(row, std::string::npos) << bytes;
        bytes.replace(row, lastRow.size(), str::ReplaceAll(lastRow, "TPTID(SM1)", "TPTID(SM9)"));
        std::ofstream(m_export, std::ios::binary | std::ios::trunc) << bytes;

        const Texts lines = Import(app, "_refused");
        Texts told = lines;
        for (const std::string& box : app.BoxTexts())
            told.push_back(box);
        EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::string& text) {
            return text.find("14354") != std::string::npos &&
                   text.find("its MAPID (TPTID) is SM9, not SM1") != std::string::npos;
        })) << ::testing::PrintToString(told);
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT COUNT(*) FROM EDIMAPCSTHDR"), (TextRows{{"0"}}));
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT COUNT(*) FROM EDIMAPCSTDET"), (TextRows{{"0"}}));
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT COUNT(*) FROM EDIMAPHEAD"), (TextRows{{"0"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ControlStringImportApp,
    ::testing::Values(
        ExportedKind{
            "with_its_map",
            kMapKind,
            CExportMapDlg::kTemplateId,
            {CExportMapDlg::kControlString, CExportMapDlg::kDocumentDefinitions, CExportMapDlg::kCodeLists},
            "Map"},
        ExportedKind{
            "by_itself", kMapControlString, CExportControlStringDlg::kTemplateId, {}, "Control String"}),
    [](const ::testing::TestParamInfo<ExportedKind>& info) { return std::string(info.param.label); });

} // namespace
