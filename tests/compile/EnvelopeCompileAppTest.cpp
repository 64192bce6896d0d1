// The envelope compile in the running program: envelope standards selected in the envelope standards' list
// and compiled through the list's Compile action store their strings and header rows, which the program's
// own objects wrote through the compile driver the program composes; the Execution Status Window tells
// each object, its Stop is heard between objects, and the Envelope Control Strings list shows the result.
#include "objmgr/EDIObManager.h"
#include "shell/ExecStatusDlg.h"
#include "tests/compile/StandardControlStringFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/standards/StandardsAppSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace stdapp;
constexpr int kEnvelopeStandardsTab = 5;
constexpr int kEnvelopeControlStringsTab = 3;

// The Execution Status Window, whose user presses Stop as soon as the first object's line shows: while
// that object is being compiled.
class StoppingStatusDlg : public CExecStatusDlg {
public:
    StoppingStatusDlg() : CExecStatusDlg(nullptr) {}

    void AddLine(const std::string& text) override {
        CExecStatusDlg::AddLine(text);
        lines.push_back(text);
        if (stopAtFirstObject && text.starts_with("    ")) {
            stopAtFirstObject = false;
            SendMessage(WM_COMMAND, MAKEWPARAM(kCancelButton, BN_CLICKED), 0);
        }
    }

    // Called before every question asked while the window shows: what the user has read by then.
    void ShowWholeLines() override {
        CExecStatusDlg::ShowWholeLines();
        linesAtQuestions.push_back(lines);
    }

    bool stopAtFirstObject = false;
    std::vector<std::string> lines;
    std::vector<std::vector<std::string>> linesAtQuestions;
};

class EnvelopeCompileAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        stdcs::WriteStandards(*system, "", false);
        system->ExecuteSQL("UPDATE EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID IN ('X', 'R')");
        // An envelope without segments is refused before its compile; R has one, though no envelope values.
        system->ExecuteSQL(
            "INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('R', 'UIB', 'Interchange', '')");
        system->Close();
        m_app.GetMessageLog().SetStatusWindowFactory([this]() -> std::unique_ptr<IExecStatusWindow> {
            auto window = std::make_unique<StoppingStatusDlg>();
            if (!window->IsWindow())
                return nullptr;
            m_status = window.get();
            m_status->stopAtFirstObject = m_stopAtFirstObject;
            return window;
        });
    }

    // Compile on exactly the rows of the envelope standards' list whose names are given.
    static void CompileRows(RunningApp<CEDIApp>& app, const std::vector<std::string>& names) {
        CEDIListTabView* list = OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CQuery& query = *list->GetDocument()->GetSection()->GetQuery();
        auto& grid = list->GetListPage(kEnvelopeStandardsTab)->GetGrid();
        grid.SelectRows(1, grid.GetRowCount(), FALSE);
        int selected = 0;
        for (int row = 0; row < query.GetRowCount(); ++row)
            if (std::find(names.begin(), names.end(), query.GetCellText(row, 0)) != names.end()) {
                grid.SelectRows(row + 1, row + 1, TRUE);
                ++selected;
            }
        ASSERT_EQ(selected, int(names.size()));
        list->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
    }

    RunningApp<CEDIApp> m_app;
    StoppingStatusDlg* m_status = nullptr;
    bool m_stopAtFirstObject = false;
};

TEST_F(EnvelopeCompileAppTest, TheListsCompileActionStoresTheEnvelopeStringThatTheListShows) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        CompileRows(app, {"X"});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(m_status->lines,
                  (std::vector<std::string>{"Compiling control string(s)...", "    X",
                                            "Control string compilation completed successfully."}));
        guitest::Screenshot(*m_status, "envelope-compile-status");

        CEDIListTabView* strings = OpenList(app, "Mapping", kEnvelopeControlStringsTab);
        ASSERT_NE(strings, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CQuery& query = *strings->GetDocument()->GetSection()->GetQuery();
        ASSERT_EQ(query.GetRowCount(), 1);
        EXPECT_EQ(query.GetCellText(0, 0), "X");
        guitest::Screenshot(*app.GetMainFrame(), "envelope-control-strings");
    };
    EXPECT_EQ(RunProgram(), 0);
    // The system lists no server platform, so it stands for the default host: texts in EBCDIC ("S" at 3),
    // integers reversed; 858 bytes and the 44 of the record's own header.
    EXPECT_EQ(StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSTYPE, CSBYTES, hex(substr(STRINGS, 1, 4)) FROM "
                         "EDIENVCSTDET ORDER BY CSLINUM"),
              (TextRows{{"X", "1", "0", "EV", "902", "040100E2"}}));
    EXPECT_EQ(StoredRows("SELECT H.MAPID FROM EDIENVCSTHDR H, EDIENVCSTDET D WHERE H.MAPID = D.MAPID AND "
                         "H.GENDATE = D.GENDATE AND H.GENTIME = D.GENTIME"),
              (TextRows{{"X"}}));
}

// The list shows R before X, so R is compiled first; Stop pressed meanwhile is heard once R is done.
TEST_F(EnvelopeCompileAppTest, StopWhileTheFirstCompilesLeavesTheSecondUntouched) {
    m_stopAtFirstObject = true;
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        CompileRows(app, {"R", "X"});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(m_status->lines, (std::vector<std::string>{"Compiling control string(s)...", "    R",
                                                             "Control string compilation canceled."}));
        guitest::Screenshot(*m_status, "envelope-compile-stopped");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(StoredRows("SELECT MAPID, CSBYTES FROM EDIENVCSTDET"), (TextRows{{"R", "454"}}))
        << "R's 284 + 126 bytes and the record header's 44";
    EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIENVCSTHDR"), (TextRows{{"R"}}));
}

// A standard that is no envelope (one made from a DTD) cannot be compiled as one: the reason is in the
// Execution Status Window before the question whether to retry or cancel is asked.
TEST_F(EnvelopeCompileAppTest, TheReasonAFailedCompileGivesShowsBeforeTheRetryQuestion) {
    // As a DTD's standard comes from its export file: its own segments, no envelope attributes.
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    db.ExecuteSQL(
        "INSERT INTO EDISTDSTH (STDID, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('PO', '01', "
        "'01', 'L', 'Orders', '')");
    db.ExecuteSQL(
        "INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('PO', 'ORDER', 'Order', '')");
    db.Close();
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        app.boxes->Answer(IDCANCEL);
        CompileRows(app, {"PO"});
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
        EXPECT_TRUE(boxes[0].starts_with("11551 - ")) << boxes[0];
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(
            m_status->linesAtQuestions,
            (std::vector<std::vector<std::string>>{
                {"Compiling control string(s)...", "    PO",
                 "16890 - The envelope standard PO cannot be compiled: it or one of its envelope segments "
                 "could not be read, or a segment holds more elements than a control string takes."}}));
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(StoredRows("SELECT MAPID FROM EDIENVCSTHDR"), TextRows{});
}

} // namespace
