// A data transformation map compiled from the Mapping list window in the running program: the map's own
// control string, its header row and the control strings of its data format and standard transaction are
// stored and the map is marked compiled, the Execution Status Window telling each step; Stop pressed while
// the map is compiled stores nothing and leaves the strings stored before. A send map saved in the program
// compiles from the same window into its map string, its data format's part and its header row.
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"
#include "tests/support/StandardsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dfapp;
constexpr int kMapKind = 500;
constexpr const char* kMap = "ORD2X12";

// The Execution Status Window, whose user presses Stop when the line that starts with `stopAt` shows.
class StoppingStatusDlg : public CExecStatusDlg {
public:
    StoppingStatusDlg() : CExecStatusDlg(nullptr) {}

    void AddLine(const std::string& text) override {
        CExecStatusDlg::AddLine(text);
        lines.push_back(text);
        if (!stopAt.empty() && text.starts_with(stopAt)) {
            stopAt.clear();
            SendMessage(WM_COMMAND, MAKEWPARAM(kCancelButton, BN_CLICKED), 0);
        }
    }

    // Called before every question asked while the window shows: what the user has read by then.
    void ShowWholeLines() override {
        CExecStatusDlg::ShowWholeLines();
        linesAtQuestions.push_back(lines);
        guitest::Screenshot(*this, "map-compile-status-at-question");
    }

    std::string stopAt;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> linesAtQuestions;
};

// Compile on the map selected in the Mapping list window.
void CompileFromList(RunningApp<CEDIApp>& app, const std::string& map) {
    int tab = -1;
    CEDIListTabView* list = OpenListOnTab(app, "Mapping", kMapKind, tab);
    ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
    ASSERT_TRUE(SelectRows(*list, tab, {map}));
    list->RunAction(CEDIObManager::actionCompile);
    ui::ProcessPendingEvents();
}

class MapCompileAppTest : public SampleSystemAppTest {
protected:
    // The map from the sample format ORDERS to the small standard's transaction X1/T001: the format's loop
    // with a command below it, and the control string the map had before.
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        StandardsFixture(db, "").WriteDictionary("X1", StandardsFixture::kSmall);
        MapFixture maps(db, "");
        maps.Header(kMap, false, "SAMPLE", "ORDERS");
        maps.Document(kMap, 0, "S", 1, "F", "SAMPLE", "ORDERS");
        maps.Document(kMap, 1, "T", 2, "E", "X1", "T001");
        maps.LocalVariable(kMap, "COUNT", "N");
        maps.References(kMap,
                        {{1, "P", 0, "\\L ORDER\\\\", "F", "SAMPLE", "ORDERS"}, {20, "L", -1, "COUNT"}});
        maps.Nodes(kMap, {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "L", -1, 1}, {2, 1, 10, "C", "A"}});
        maps.Commands(kMap, {{1, 2, 10, "\\20\\\\ = 1"}});
        db.ExecuteSQL(std::string("INSERT INTO EDIMAPCSTHDR (MAPID, GENDATE, GENTIME) VALUES ('") + kMap +
                      "', '20200101', '1200')");
        db.ExecuteSQL(
            std::string("INSERT INTO EDIMAPCSTDET (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, "
                        "CSTYPE) VALUES ('") +
            kMap + "', '20200101', '1200', 44, 1, '0', 'MP')");
        db.ExecuteSQL(std::string("UPDATE EDIMAPHEAD SET COMPREQD = 'Y' WHERE MAPID = '") + kMap + "'");
    }

    void Compile(RunningApp<CEDIApp>& app, const std::string& stopAt) {
        app.GetMessageLog().SetStatusWindowFactory([this, stopAt]() -> std::unique_ptr<IExecStatusWindow> {
            auto window = std::make_unique<StoppingStatusDlg>();
            if (!window->IsWindow())
                return nullptr;
            m_status = window.get();
            m_status->stopAt = stopAt;
            return window;
        });
    }

    void RunCompile(RunningApp<CEDIApp>& app) { CompileFromList(app, kMap); }

    // The image's first word is its platform code.
    static TextRows MapStrings() {
        return StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSTYPE, GENDATE, hex(substr(STRINGS, 1, 4)) FROM "
                          "EDIMAPCSTDET ORDER BY CSLINUM");
    }

    StoppingStatusDlg* m_status = nullptr;
};

TEST_F(MapCompileAppTest, TheMapsListCompilesTheMapWithItsFormatAndStandard) {
    RunningApp<CEDIApp> app;
    Compile(app, "");
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        RunCompile(app);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(m_status->lines,
                  (std::vector<std::string>{"Compiling control string(s)...", std::string("    ") + kMap,
                                            "Reading map database tables",
                                            std::string("Compiling Map control string for ") + kMap,
                                            "Compiling ADF control string for SAMPLE/ORDERS",
                                            "Compiling EDI standard control string for X1/T001",
                                            "Control string compilation completed successfully."}));
        guitest::Screenshot(*m_status, "map-compile-status");
    };
    EXPECT_EQ(RunProgram(), 0);
    const TextRows strings = MapStrings();
    ASSERT_EQ(strings.size(), 1u);
    EXPECT_EQ(strings[0][3], "MP");
    EXPECT_NE(strings[0][4], "20200101");
    // The system names no server platform: the default host's code 1, big-endian.
    EXPECT_EQ(strings[0][5], "00000001") << ::testing::PrintToString(strings);
    EXPECT_EQ(StoredRows("SELECT H.MAPID FROM EDIMAPCSTHDR H, EDIMAPCSTDET D WHERE H.MAPID = D.MAPID AND "
                         "H.GENDATE = D.GENDATE AND H.GENTIME = D.GENTIME"),
              (TextRows{{kMap}}));
    EXPECT_EQ(StoredRows("SELECT DISTINCT MAPID, CSTYPE FROM EDICSTX ORDER BY MAPID"),
              (TextRows{{"ORDERS", "DF"}, {"X1T001", "STD"}}));
    EXPECT_EQ(
        StoredRows(std::string("SELECT COMPREQD, LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '") + kMap + "'"),
        (TextRows{{"N", ""}}));
}

TEST_F(MapCompileAppTest, StopWhileTheMapCompilesStoresNothing) {
    RunningApp<CEDIApp> app;
    Compile(app, "Compiling Map control string");
    const TextRows before = MapStrings();
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        // The failed compile is offered again; the user gives up.
        app.boxes->Answer(IDCANCEL);
        RunCompile(app);
        EXPECT_EQ(app.BoxTexts().size(), 1u) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(m_status->lines.back(), "Control string compilation canceled.")
            << ::testing::PrintToString(m_status->lines);
        guitest::Screenshot(*m_status, "map-compile-stopped");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(MapStrings(), before);
    EXPECT_EQ(StoredRows("SELECT MAPID, GENDATE FROM EDIMAPCSTHDR"), (TextRows{{kMap, "20200101"}}));
    EXPECT_EQ(StoredRows("SELECT COUNT(*) FROM EDICSTX"), (TextRows{{"0"}}));
    EXPECT_EQ(
        StoredRows(std::string("SELECT COMPREQD, LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '") + kMap + "'"),
        (TextRows{{"Y", ""}}));
}

class SendMapCompileAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override { maploader::WriteStandards(db, ""); }

    // The Execution Status Window the program makes when it starts (so this comes before it runs); Stop is
    // pressed when a line starts with `stopAt`.
    void WatchStatus(RunningApp<CEDIApp>& app, const std::string& stopAt = "") {
        app.GetMessageLog().SetStatusWindowFactory([this, stopAt]() -> std::unique_ptr<IExecStatusWindow> {
            auto window = std::make_unique<StoppingStatusDlg>();
            if (!window->IsWindow())
                return nullptr;
            m_status = window.get();
            m_status->stopAt = stopAt;
            return window;
        });
    }

    // Send maps of EL4's E1 from QTY saved as the program saves them, their holds let go.
    static void SaveSendMaps(RunningApp<CEDIApp>& app, const std::vector<std::string>& names) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        for (const std::string& name : names)
            ASSERT_TRUE(
                maploader::SaveMap(*system, {.name = name,
                                             .segments = {{.table = 1, .position = 30, .occurrence = 1}},
                                             .elements = {{.table = 1,
                                                           .position = 30,
                                                           .occurrence = 1,
                                                           .elementPosition = 1,
                                                           .path = "ORDTRL",
                                                           .field = "QTY"}}}));
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("UPDATE EDIMAPHEAD SET LOGLOCK = ''");
        db.Close();
    }

    // What a compile stored for the map, without its generation date and time.
    static TextRows StoredStrings(const std::string& map) {
        return StoredRows(
            "SELECT D.CSTYPE, D.CSLINUM, D.CSCONT, D.CSBYTES, hex(D.STRINGS) FROM EDIMAPCSTDET D, "
            "EDIMAPCSTHDR H WHERE D.MAPID = '" +
            map +
            "' AND H.MAPID = D.MAPID AND H.GENDATE = D.GENDATE AND H.GENTIME = D.GENTIME "
            "UNION ALL SELECT CSTYPE, CSLINUM, CSCONT, CSBYTES, hex(STRINGS) FROM EDIADFCSTDET "
            "ORDER BY 1, 2");
    }

    StoppingStatusDlg* m_status = nullptr;
};

TEST_F(SendMapCompileAppTest, ASendMapMadeInTheProgramCompilesFromTheMapsList) {
    RunningApp<CEDIApp> app;
    StoppingStatusDlg* status = nullptr;
    app.GetMessageLog().SetStatusWindowFactory([&status]() -> std::unique_ptr<IExecStatusWindow> {
        auto window = std::make_unique<StoppingStatusDlg>();
        if (!window->IsWindow())
            return nullptr;
        status = window.get();
        return window;
    });
    app.whileRunning = [&status](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(maploader::SaveMap(*system, {.name = "SENDMAP",
                                                 .segments = {{.table = 1, .position = 30, .occurrence = 1}},
                                                 .elements = {{.table = 1,
                                                               .position = 30,
                                                               .occurrence = 1,
                                                               .elementPosition = 1,
                                                               .path = "ORDTRL",
                                                               .field = "QTY"}}}));
        // The map's editor is closed: the save's hold on the map is let go.
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("UPDATE EDIMAPHEAD SET LOGLOCK = '' WHERE MAPID = 'SENDMAP'");
        db.Close();
        CompileFromList(app, "SENDMAP");
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->lines,
                  (std::vector<std::string>{"Compiling control string(s)...", "    SENDMAP",
                                            "Control string compilation completed successfully."}));
        guitest::Screenshot(*status, "send-map-compile-status");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSTYPE FROM EDIMAPCSTDET"),
              (TextRows{{"SENDMAP", "1", "0", "MP"}}));
    EXPECT_EQ(StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSTYPE FROM EDIADFCSTDET"),
              (TextRows{{"ORDERS", "1", "0", "AD"}}));
    EXPECT_EQ(StoredRows("SELECT H.MAPID FROM EDIMAPCSTHDR H, EDIMAPCSTDET D WHERE H.MAPID = D.MAPID AND "
                         "H.GENDATE = D.GENDATE AND H.GENTIME = D.GENTIME"),
              (TextRows{{"SENDMAP"}}));
    EXPECT_EQ(StoredRows("SELECT COMPREQD, LOGLOCK FROM EDIMAPHEAD WHERE MAPID = 'SENDMAP'"),
              (TextRows{{"N", ""}}));
}

// The map open in its editor compiles through the editor's Compile command into the same rows as from the
// list window, and is marked compiled while the editor keeps it.
TEST_F(SendMapCompileAppTest, TheEditorCompilesTheOpenMapAsTheListDoes) {
    RunningApp<CEDIApp> app;
    TextRows fromList;
    TextRows fromEditor;
    WatchStatus(app);
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        SaveSendMaps(app, {"SENDMAP"});
        CompileFromList(app, "SENDMAP");
        ASSERT_NE(m_status, nullptr);
        fromList = StoredStrings("SENDMAP");
        int tab = -1;
        CEDIListTabView* list = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(SelectRows(*list, tab, {"SENDMAP"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        CView* editor = ActiveView(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        m_status->lines.clear();
        constexpr UINT kCompileCommand = 32809;
        editor->SendMessage(WM_COMMAND, MAKEWPARAM(kCompileCommand, 0), 0);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(m_status->lines,
                  (std::vector<std::string>{"Compiling control string(s)...", "    SENDMAP",
                                            "Control string compilation completed successfully."}));
        guitest::Screenshot(*m_status, "send-map-editor-compile-status");
        guitest::Screenshot(*editor->GetParentFrame(), "send-map-editor-compiled");
        fromEditor = StoredStrings("SENDMAP");
        EXPECT_EQ(StoredRows("SELECT COMPREQD FROM EDIMAPHEAD WHERE MAPID = 'SENDMAP'"), (TextRows{{"N"}}));
    };
    EXPECT_EQ(RunProgram(), 0);
    ASSERT_EQ(fromList.size(), 2u) << ::testing::PrintToString(fromList);
    EXPECT_EQ(fromEditor, fromList);
}

// A map without mapping commands cannot compile: the reason is in the Execution Status Window when the
// question whether to retry is asked, and Retry asks again after the reason is told once more.
TEST_F(SendMapCompileAppTest, TheReasonAFailedCompileGivesShowsBeforeTheRetryQuestion) {
    RunningApp<CEDIApp> app;
    WatchStatus(app);
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(maploader::SaveMap(*system, {.name = "EMPTYMAP", .segments = {}}));
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("UPDATE EDIMAPHEAD SET LOGLOCK = ''");
        db.Close();
        app.boxes->Answer(IDRETRY);
        app.boxes->Answer(IDCANCEL);
        CompileFromList(app, "EMPTYMAP");
        EXPECT_EQ(app.BoxTexts().size(), 2u) << ::testing::PrintToString(app.BoxTexts());
        const std::string reason = "15803 - There are no mapping commands present.  It can not be compiled.";
        ASSERT_NE(m_status, nullptr);
        const auto& shownAtQuestion = m_status->linesAtQuestions;
        ASSERT_EQ(shownAtQuestion.size(), 2u);
        EXPECT_EQ(shownAtQuestion[0],
                  (std::vector<std::string>{"Compiling control string(s)...", "    EMPTYMAP", reason}));
        EXPECT_EQ(shownAtQuestion[1], (std::vector<std::string>{"Compiling control string(s)...",
                                                                "    EMPTYMAP", reason, reason}));

        // The same from the map's editor.
        int tab = -1;
        CEDIListTabView* list = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(SelectRows(*list, tab, {"EMPTYMAP"}));
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        CView* editor = ActiveView(app);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        m_status->lines.clear();
        m_status->linesAtQuestions.clear();
        app.boxes->Answer(IDCANCEL);
        constexpr UINT kCompileCommand = 32809;
        editor->SendMessage(WM_COMMAND, MAKEWPARAM(kCompileCommand, 0), 0);
        ui::ProcessPendingEvents();
        EXPECT_EQ(m_status->linesAtQuestions,
                  (std::vector<std::vector<std::string>>{
                      {"Compiling control string(s)...", "    EMPTYMAP", reason}}));
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Two maps selected, Stop pressed once the first is compiled (as the second's line shows): the first is
// stored and marked compiled; the second's compile stops, the user gives up, and it stores nothing.
TEST_F(SendMapCompileAppTest, StopAfterTheFirstOfTwoMapsStoresNothingForTheSecond) {
    RunningApp<CEDIApp> app;
    WatchStatus(app, "    SENDMAP2");
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        SaveSendMaps(app, {"SENDMAP1", "SENDMAP2"});
        int tab = -1;
        CEDIListTabView* list = OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(SelectRows(*list, tab, {"SENDMAP1", "SENDMAP2"}));
        app.boxes->Answer(IDCANCEL);
        list->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_NE(boxes[0].find("Object name: SENDMAP2."), std::string::npos) << boxes[0];
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(m_status->lines,
                  (std::vector<std::string>{"Compiling control string(s)...", "    SENDMAP1", "    SENDMAP2",
                                            "Control string compilation canceled."}));
        guitest::Screenshot(*m_status, "send-map-compile-stopped");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(StoredRows("SELECT MAPID, CSTYPE FROM EDIMAPCSTDET"), (TextRows{{"SENDMAP1", "MP"}}));
    EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIMAPCSTHDR"), (TextRows{{"SENDMAP1"}}));
    EXPECT_EQ(StoredRows("SELECT MAPID, COMPREQD FROM EDIMAPHEAD WHERE MAPID LIKE 'SENDMAP%' ORDER BY MAPID"),
              (TextRows{{"SENDMAP1", "N"}, {"SENDMAP2", "Y"}}));
}

} // namespace
