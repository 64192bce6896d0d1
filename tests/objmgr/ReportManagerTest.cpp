// The report manager over a recording engine on a defined system (SQLite, and the PostgreSQL test server,
// with and without a qualifier): the engine's operations of a run, a layout shown as it stands, a failed
// run, the tables moved to the system's qualifier, the log-on values that fit their fields, and an engine
// that did not open.
#include "objmgr/ReportManager.h"

#include "objmgr/PrinterSettings.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/DataSources.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/objmgr/RecordingReportEngine.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Calls = std::vector<std::string>;
constexpr int kMap = 500;

class ReportManagerTest : public DefinedSystemTest {
protected:
    // A skip or fatal failure in the base SetUp returns only from that function, so the state is
    // checked here before the manager is touched. The ASSERT on opening the engine is fatal too,
    // and a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        DefinedSystemTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_manager.OpenEngineFor("/APP/PROG"));
        // Whatever opening the engine recorded is dropped, so each test's expected list starts
        // with the first operation of its own run, such as OpenJob.
        m_engine.calls.clear();
    }

    // The qualifier the system puts before its tables, with its dot.
    std::string QualifierDot() const {
        // An empty qualifier gives an empty prefix without a dot, so the same expected text works
        // for both instances: "EDIMAP" alone, or the qualifier, a dot and "EDIMAP".
        const std::string qualifier = m_system->GetQualifier(kMap);
        return qualifier.empty() ? "" : qualifier + ".";
    }

    // Runs the map layout to a PDF printer with a file as its port, which the engine records as
    // "SelectPrinter 1 PDF /tmp/out.pdf". A null system stands for the fixture's own, so this
    // helper cannot be used to test a missing system; those tests call RunReport directly.
    BOOL Print(const std::string& selection, CEDILogicalDB* system = nullptr) {
        PrinterSettings printer{"PDF", "PDF", "/tmp/out.pdf", {}};
        return m_manager.RunReport("MAPO.RPT", selection, kMap, system ? system : m_system.get(), "Maps",
                                   &printer, TRUE);
    }

    // The engine is declared before the manager that is built on it: members are constructed in
    // declaration order and destroyed in reverse, so the engine exists first and goes last.
    RecordingReportEngine m_engine;
    CReportManager m_manager{m_engine};
};

TEST_P(ReportManagerTest, APrintedRunLogsOnMovesEveryTableSplicesTheSelectionAndClosesItsJob) {
    // One location carries a foreign qualifier and the other none. Both must end under the
    // system's qualifier: "OLDQUAL." is cut off before the new prefix goes on, and with an empty
    // qualifier the first table becomes plain "EDIMAP".
    m_engine.locations = {"OLDQUAL.EDIMAP", "EDIMAPDETAIL"};
    ASSERT_TRUE(Print("EDIMAP.MAPID = 'M1'")) << m_messages->AllTexts();
    const std::string q = QualifierDot();
    // The whole sequence is compared, so an added, missing or reordered operation fails. The
    // template's log-on is read once, from the first table, and then set on each table. Job 2 is
    // the subreport, which is moved and closed before the main job's statement is read. The
    // selection goes in parentheses as a WHERE clause ahead of the existing ORDER BY.
    EXPECT_EQ(m_engine.calls,
              (Calls{"OpenJob /APP/CRW/MAPO.RPT",
                     "LogOnConnection PDSODBC.DLL " + m_db->DataSource(),
                     "GetTableLogOn 1 0",
                     "SetTableLogOn 1 0",
                     "GetTableLocation 1 0",
                     "SetTableLocation 1 0 " + q + "EDIMAP",
                     "SetTableLogOn 1 1",
                     "GetTableLocation 1 1",
                     "SetTableLocation 1 1 " + q + "EDIMAPDETAIL",
                     "GetSubreportInfo 1 Sub0",
                     "OpenSubreport 1 Sub0",
                     "SetTableLogOn 2 0",
                     "GetTableLocation 2 0",
                     "SetTableLocation 2 0 " + q + "EDIMAPAPPLCNTL",
                     "CloseJob 2",
                     "GetStatement 1",
                     "SetStatement 1 SELECT EDIMAP.MAPID FROM EDIMAP WHERE (EDIMAP.MAPID = 'M1')\r\nORDER "
                     "BY\r\nEDIMAP.MAPID",
                     "SetTitle 1 Maps",
                     "SelectPrinter 1 PDF /tmp/out.pdf",
                     "OutputToPrinter 1",
                     "StartJob 1",
                     "CloseJob 1"}));
    // Every table reads as the system's link: its data source and user; the template's other values go.
    ASSERT_EQ(m_engine.logOns.size(), 3u);
    // Three log-ons were recorded: two for the main job's tables and one for the subreport's
    // table.
    for (const ReportLogOn& logOn : m_engine.logOns) {
        EXPECT_EQ(logOn.server, m_db->DataSource());
        EXPECT_EQ(logOn.user, m_system->GetUserIDFor(kMap));
        EXPECT_EQ(logOn.database, m_system->GetDatabaseName(kMap));
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(ReportManagerTest, ALayoutShownAsItStandsIsNeitherLoggedOnNorMoved) {
    // The null printer leaves out SelectPrinter as well, so the job goes from its title straight
    // to output. No system is passed, and no connection, table or statement operation appears in
    // the list.
    ASSERT_TRUE(m_manager.ShowLayout("DATAFMT.RPT", "Data Format", nullptr, TRUE));
    EXPECT_EQ(m_engine.calls, (Calls{"OpenJob /APP/CRW/DATAFMT.RPT", "SetTitle 1 Data Format",
                                     "OutputToPrinter 1", "StartJob 1", "CloseJob 1"}));
}

TEST_P(ReportManagerTest, ALayoutShownOverAPreparedDataFileIsToldWhereTheFileIs) {
    ASSERT_TRUE(m_manager.ShowLayout("ADFHDRO.RPT", "/tmp/run/ADFTEMP.TXT", "Data Format", nullptr, TRUE));
    EXPECT_EQ(m_engine.calls,
              (Calls{"OpenJob /APP/CRW/ADFHDRO.RPT", "SetDataFile 1 /tmp/run/ADFTEMP.TXT",
                     "SetTitle 1 Data Format", "OutputToPrinter 1", "StartJob 1", "CloseJob 1"}));
    // Without this clear, the last call would still be the first run's "CloseJob 1", and the check
    // below would pass even if the second run did nothing.
    m_engine.calls.clear();
    m_engine.failing = "SetDataFile";
    EXPECT_FALSE(m_manager.ShowLayout("MAPO.RPT", "/tmp/run/ADFTEMP.TXT", "", nullptr, TRUE));
    EXPECT_EQ(m_engine.calls.back(), "CloseJob 1");
}

TEST_P(ReportManagerTest, AFailedStepReportsTheEnginesReasonAndClosesTheJob) {
    m_engine.failing = "SetTableLocation";
    // The engine's sentence may end in its own full stop; the message ends it once.
    m_engine.errorText = "Table EDIMAP not found.";
    // The failing operation is itself recorded, and the error is fetched while job 1 is still
    // open. The second table and the subreport are never reached.
    EXPECT_FALSE(Print(""));
    EXPECT_EQ(m_engine.calls,
              (Calls{"OpenJob /APP/CRW/MAPO.RPT", "LogOnConnection PDSODBC.DLL " + m_db->DataSource(),
                     "GetTableLogOn 1 0", "SetTableLogOn 1 0", "GetTableLocation 1 0",
                     "SetTableLocation 1 0 " + QualifierDot() + "EDIMAP", "GetErrorCode 1", "GetErrorText 1",
                     "CloseJob 1"}));
    EXPECT_EQ(m_messages->TextOf(13002),
              "13002 - The report engine encountered the following difficulty: Table EDIMAP not found.");
}

TEST_P(ReportManagerTest, AJobThatDoesNotOpenOrAMissingSystemEndsSilently) {
    m_engine.failing = "OpenJob";
    // Only this run gets as far as the engine. The next two, with no system and with an empty
    // layout name, end before OpenJob, which is why a single call is recorded for all three. A job
    // that did not open has no error fetched and is not closed.
    EXPECT_FALSE(Print("X = 1"));
    EXPECT_FALSE(m_manager.RunReport("MAPO.RPT", "", kMap, nullptr, "", nullptr, TRUE));
    EXPECT_FALSE(m_manager.RunReport("", "", kMap, m_system.get(), "", nullptr, TRUE));
    EXPECT_EQ(m_engine.calls, Calls{"OpenJob /APP/CRW/MAPO.RPT"});
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(ReportManagerTest, ALayoutNameThatLeavesTheFolderIsRefusedBeforeAnyJob) {
    // A path separator or a bare ".." is enough for refusal. Each name costs one message 13002, so
    // three names give three ids and no engine call.
    for (const char* name : {"../MAPO.RPT", "sub/MAPO.RPT", ".."})
        EXPECT_FALSE(m_manager.RunReport(name, "", kMap, m_system.get(), "", nullptr, TRUE)) << name;
    EXPECT_TRUE(m_engine.calls.empty());
    EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{13002, 13002, 13002}));
}

TEST_P(ReportManagerTest, ALogOnValueOf128CharactersFailsBeforeAnyTableAnd127Fit) {
    if (TestDriver() != ScratchDatabase::Driver::SQLite)
        GTEST_SKIP() << "the link takes its password from the data source's entry on SQLite only";
    // These are the two sides of the limit: 127 characters go through whole, 128 fail the run.
    for (const std::size_t length : {std::size_t(127), std::size_t(128)}) {
        // A data source of its own for each password: the driver manager keeps what it read of the file.
        const std::string dataSource = m_db->DataSource() + "PWD" + std::to_string(length);
        RegisterDataSource(dataSource, {{"Driver", GetOdbcIniString(m_db->DataSource(), "Driver")},
                                        {"Database", GetOdbcIniString(m_db->DataSource(), "Database")},
                                        {"UID", "tester"},
                                        {"PWD", std::string(length, 'p')}});
        CEDILogicalDB system;
        ASSERT_TRUE(system.SetDefinition("SYSB", dataSource, str::Lower(m_db->Qualifier())));
        // Makes sure the link really delivers the full password; otherwise a shortened value could
        // pass the limit and the 128 case would test nothing.
        ASSERT_EQ(system.GetPassword(kMap).size(), length);
        m_engine.calls.clear();
        m_engine.logOns.clear();
        EXPECT_EQ(Print("", &system), length == 127 ? TRUE : FALSE) << length;
        if (length == 127) {
            ASSERT_FALSE(m_engine.logOns.empty());
            EXPECT_EQ(m_engine.logOns.front().password.size(), 127u);
        } else {
            // The run stops after the template's log-on is read and before one is set, so no table
            // receives a shortened password. It then ends like other failed steps, with the error
            // fetched and the job closed.
            EXPECT_EQ(m_engine.calls,
                      (Calls{"OpenJob /APP/CRW/MAPO.RPT", "LogOnConnection PDSODBC.DLL " + dataSource,
                             "GetTableLogOn 1 0", "GetErrorCode 1", "GetErrorText 1", "CloseJob 1"}));
        }
    }
}

TEST_P(ReportManagerTest, AnEngineThatDidNotOpenStaysOffWhenTheUserGoesOn) {
    // A separate engine and manager are used because the fixture's own pair is already open.
    RecordingReportEngine engine;
    engine.opens = FALSE;
    CReportManager manager(engine);
    // The answer to the message decides the result: No makes OpenEngineFor return FALSE, Yes makes
    // it return TRUE although the engine is still not loaded.
    m_messages->Answer(IDNO);
    EXPECT_FALSE(manager.OpenEngineFor("/APP/PROG"));
    m_messages->Answer(IDYES);
    ASSERT_TRUE(manager.OpenEngineFor("/APP/PROG"));
    // The layout folder is set even without an engine. It is the program folder's sibling:
    // "/APP/PROG" gives "/APP/CRW/".
    EXPECT_EQ(manager.GetLayoutFolder(), "/APP/CRW/");
    engine.calls.clear();
    EXPECT_FALSE(manager.RunReport("MAPO.RPT", "", kMap, m_system.get(), "", nullptr, TRUE));
    EXPECT_FALSE(manager.ShowLayout("MAPO.RPT", "", nullptr, TRUE));
    EXPECT_TRUE(engine.calls.empty());
    const std::vector<std::string> boxes = m_messages->BoxTexts();
    // Two boxes come from the two attempts to open and two from the refused run and layout, in
    // that order.
    ASSERT_EQ(boxes.size(), 4u);
    for (int i : {0, 1})
        EXPECT_NE(boxes[i].find("Failed to load the report engine."), std::string::npos) << boxes[i];
    for (int i : {2, 3})
        EXPECT_NE(boxes[i].find("The report engine is not loaded."), std::string::npos) << boxes[i];
    // Closing an engine that never opened succeeds without calling it.
    EXPECT_TRUE(manager.CloseEngine());
    EXPECT_TRUE(engine.calls.empty());
}

// GoogleTest does not accept an empty parameter name, so the run without a qualifier is named
// "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, ReportManagerTest, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
} // namespace
