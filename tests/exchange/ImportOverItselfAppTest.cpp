// The XML dictionary XMLSAMPLE and the map PARTMAP over its DTD PARTS, exported from the running program's
// lists and imported through the file's tree into a second system, the map twice: the status window names
// each kind as it starts, and the second import of the map calls the DTD it writes over updated, keeping the
// dictionary and its other DTD as they were.
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;
using TextRows = std::vector<Texts>;
constexpr int kMapKind = 500;
constexpr int kXmlDictionaryKind = 462;
constexpr const char* kSecond = "SYS2";

bool Has(const Texts& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The first system holds XMLSAMPLE with the DTDs PARTS and PARTS2 and the map PARTMAP over PARTS; the
// second system is new.
class ImportOverItselfApp : public dfapp::SampleSystemAppTest {
protected:
    void SetUp() override {
        SampleSystemAppTest::SetUp();
        CreateSqliteSystem(kSecond);
        m_folder = testenv::MakeTempDir("importoveritselfapp");
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteDtdSample();
        maps.Dtd(MapFixture::kXmlDictionary, "PARTS2", "part", {"<!ELEMENT part (#PCDATA)>"});
    }

    // The object chosen in the list's tab of the kind and exported into a new tagged file; its path.
    std::string Export(CEDIApp& app, const char* list, int kind, const char* name, const char* file,
                       const std::function<void(ScriptedDialogs&)>& options) {
        const std::string path = m_folder + "/" + file;
        int tab = -1;
        CEDIListTabView* view = dfapp::OpenListOnTab(app, list, kind, tab);
        EXPECT_NE(view, nullptr);
        if (view == nullptr)
            return path;
        EXPECT_TRUE(dfapp::SelectRows(*view, tab, {name}));
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, path);
        scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CSelectFileFormatDlg::kTagged)->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        options(scripts);
        view->RunAction(CEDIObManager::actionExport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_EQ(appsteps::StatusLines(*m_status).back(), "Export completed");
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        return path;
    }

    // Every object of the file's tree chosen and imported into the second system, any question answered
    // OK; the lines the import wrote.
    Texts Import(CEDIApp& app, const std::string& path, const std::string& picture) {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, path);
        if (view == nullptr)
            return {};
        appsteps::SelectEveryObject(*view);
        appsteps::ChooseSystem(scripts, kSecond);
        appsteps::LetLoginConnect(scripts);
        const std::size_t before = appsteps::StatusLines(*m_status).size();
        view->GetParentFrame()->SendMessage(WM_COMMAND, appsteps::kImport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        guitest::Screenshot(*m_status, "import_over_itself_" + picture);
        const Texts lines = appsteps::StatusLinesSince(m_status, before);
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        return lines;
    }

    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
    std::string m_folder;
};

TEST_F(ImportOverItselfApp, TheXmlDictionaryAndTheMapOverItsDtdImportAndTellWhatTheyWrote) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        const std::string dictionary = Export(app, "XML", kXmlDictionaryKind, MapFixture::kXmlDictionary,
                                              "xml.eif", [](ScriptedDialogs&) {});
        const std::string map =
            Export(app, "Mapping", kMapKind, MapFixture::kDtdMap, "map.eif", [](ScriptedDialogs& scripts) {
                scripts.On(CExportMapDlg::kTemplateId, [](CWnd& open) {
                    open.GetDlgItem(CExportMapDlg::kDocumentDefinitions)->SendMessage(BM_CLICK);
                    open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                });
            });

        const Texts lines = Import(app, dictionary, "dictionary");
        ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(lines.back(), "Import completed.") << ::testing::PrintToString(lines);
        for (const char* kind : {"XML Dictionary", "DTD", "DTD Details"})
            EXPECT_TRUE(Has(lines, kind)) << kind << "\n" << ::testing::PrintToString(lines);
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT DICT, NAME FROM EDIDTDHDR ORDER BY NAME"),
                  (TextRows{{"XMLSAMPLE", "PARTS"}, {"XMLSAMPLE", "PARTS2"}}));
        const TextRows dtdRows =
            dfapp::SystemRows(kSecond, "SELECT NAME, SEQNO, DATA FROM EDIDTD ORDER BY NAME, SEQNO");

        for (const char* round : {"map", "map_again"}) {
            const Texts mapLines = Import(app, map, round);
            ASSERT_FALSE(mapLines.empty()) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(mapLines.back(), "Import completed.") << ::testing::PrintToString(mapLines);
            EXPECT_TRUE(
                Has(mapLines, "Existing object updated.  Object name: XMLSAMPLE  PARTS.  Object type: DTD."))
                << ::testing::PrintToString(mapLines);
            for (const std::string& line : mapLines)
                EXPECT_NE(line, "New object imported.  Object name: XMLSAMPLE  PARTS.  Object type: DTD.");
        }
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT DICT, NAME FROM EDIDTDHDR ORDER BY NAME"),
                  (TextRows{{"XMLSAMPLE", "PARTS"}, {"XMLSAMPLE", "PARTS2"}}));
        EXPECT_EQ(dfapp::SystemRows(kSecond, "SELECT NAME, SEQNO, DATA FROM EDIDTD ORDER BY NAME, SEQNO"),
                  dtdRows);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
