// Stored reports on a started configuration (SQLite db, PostgreSQL pg): a report saved with a pre-defined
// layout takes the layout file of the type's first row with that name, loads back as saved, and is deleted
// only when the user says so and the report is not read-only. A report that cannot be saved whole writes
// nothing; a name with no row does not load.
#include "objmgr/Report.h"

#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ImportDecider.h"
#include "objmgr/ReportHost.h"
#include "tests/shell/QueryDialogFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
using Table = std::vector<std::vector<std::string>>;

// The configuration agent's report sets, as the program's host hands them out.
class AgentReportHost : public IReportHost {
public:
    // Registers itself as the report host for as long as it lives. The destructor sets the host to
    // null instead of restoring an earlier one, so two of these must not overlap. The agent is
    // held by reference and has to outlive the host.
    explicit AgentReportHost(CConfigAgent& agent) : m_agent(agent) { SetReportHost(this); }
    ~AgentReportHost() override { SetReportHost(nullptr); }
    CReportManager* GetReportManager() override { return nullptr; }
    CEDIObSet* OpenReportSet(int type, const std::string& name) override {
        return m_agent.OpenReportSet(type, name);
    }
    CEDIObSet* OpenListDocSet(const std::string& name) override { return m_agent.OpenListDocSet(name); }
    void CloseRecordset(CEDIObSet* set) override { m_agent.CloseRecordset(set); }
    CEDILogicalDB* GetConfigDB() override { return m_agent.GetConfigDB(); }
    CEDILogicalDB* OpenSelectedSystem() override { return nullptr; }

private:
    CConfigAgent& m_agent;
};

// Puts two reports into the configuration that share the layout name "Shared" but name different
// files, so a test can tell which row a saved report took its file from.
class StoredReports : public QueryDialogTest {
protected:
    void SetUp() override {
        QueryDialogTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this one by itself, so it is
        // checked before m_agent and m_direct are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_host = std::make_unique<AgentReportHost>(*m_agent);
        // The order of the two inserts matters: the tests expect FIRST.RPT, the file of the row
        // stored first. Flag 1 makes that row read-only, which the delete test relies on; the
        // second row has flags 0 and can be deleted.
        StoreReport("Shared first", "Shared", "FIRST.RPT", 1);
        StoreReport("Shared second", "Shared", "SECOND.RPT", 0);
    }
    void TearDown() override {
        // The host refers to the base fixture's agent, so it is unregistered and destroyed before
        // the base tears down.
        m_host.reset();
        QueryDialogTest::TearDown();
    }

    // Writes the row with plain SQL, so the starting data does not depend on CReport::Save. The
    // values are joined into the statement unescaped, so they must not contain an apostrophe.
    void StoreReport(const std::string& name, const std::string& layoutName, const std::string& layoutFile,
                     int flags) {
        m_direct->ExecuteSQL(
            "INSERT INTO TReport (RptType, RptName, LayoutName, LayoutFile, QryName, WinTitle, "
            "RptFlags) VALUES (" +
            std::to_string(kQueryType) + ", '" + name + "', '" + layoutName + "', '" + layoutFile +
            "', '', '', " + std::to_string(flags) + ")");
    }
    // Reads the report's row past CReport, as text in the column order given here. The result is
    // an empty table when no row has the name, which is how the tests check that nothing was
    // written.
    Table Stored(const std::string& name) {
        return Rows("LayoutName, LayoutFile, QryName, WinTitle, RptFlags FROM TReport WHERE RptType = " +
                    std::to_string(kQueryType) + " AND RptName = '" + name + "'");
    }

    std::unique_ptr<AgentReportHost> m_host;
};

TEST_F(StoredReports, APreDefinedLayoutTakesTheFileOfTheTypesFirstRowAndLoadsBackAsSaved) {
    // The second pass runs when "Mine" is already stored with the layout name "Shared" too, and
    // must still get FIRST.RPT.
    for (const char* name : {"Mine", "Also mine"}) {
        CReport report(name, kQueryType);
        report.SetLayoutName("Shared");
        // A file that no stored row has: if Save kept the caller's file for a pre-defined layout,
        // the checks below would see IGNORED.RPT.
        report.SetLayoutFile("IGNORED.RPT");
        report.SetQueryName("Find");
        ASSERT_TRUE(report.Save()) << m_messages->AllTexts();
        EXPECT_EQ(report.GetLayoutFile(), "FIRST.RPT");
        EXPECT_EQ(Stored(name), (Table{{"Shared", "FIRST.RPT", "Find", "", "0"}})) << name;
    }

    // A fresh object, so what it returns after Load comes from the row and not from the setters
    // above.
    CReport loaded("Mine", kQueryType);
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.GetLayoutName(), "Shared");
    EXPECT_EQ(loaded.GetLayoutFile(), "FIRST.RPT");
    EXPECT_EQ(loaded.GetQueryName(), "Find");
    // No title of its own: the report's name captions its preview.
    EXPECT_EQ(loaded.GetWindowTitle(), "Mine");
    EXPECT_FALSE(loaded.IsCustomLayout());
    EXPECT_FALSE(loaded.IsQueryAtRunTime());
    EXPECT_FALSE(loaded.GetTypeName().empty());

    CReport custom("Custom", kQueryType);
    custom.SetCustomLayout(TRUE);
    // With a custom layout no other row is consulted: the file set here is the one stored and
    // loaded back.
    custom.SetLayoutFile("MINE.RPT");
    custom.SetWindowTitle("My title");
    ASSERT_TRUE(custom.Save());
    CReport customLoaded("Custom", kQueryType);
    ASSERT_TRUE(customLoaded.Load());
    EXPECT_TRUE(customLoaded.IsCustomLayout());
    // "Custom" was given no query name and so counts as asking for its query at run time, unlike
    // "Mine", which names "Find".
    EXPECT_TRUE(customLoaded.IsQueryAtRunTime());
    EXPECT_EQ(customLoaded.GetLayoutFile(), "MINE.RPT");
    EXPECT_EQ(customLoaded.GetWindowTitle(), "My title");
}

TEST_F(StoredReports, AReportThatCannotBeSavedWholeWritesNothing) {
    CReport unknownLayout("Unknown layout", kQueryType);
    // No stored report has this layout name, so there is no row to take a layout file from.
    unknownLayout.SetLayoutName("Nobody's");
    EXPECT_FALSE(unknownLayout.Save());
    EXPECT_TRUE(Stored("Unknown layout").empty());

    CReport longTitle("Long title", kQueryType);
    longTitle.SetLayoutName("Shared");
    // The layout name is valid here, so the title of 51 characters is the only reason left to
    // refuse the report.
    longTitle.SetWindowTitle(std::string(51, 't'));
    EXPECT_FALSE(longTitle.Save());
    EXPECT_TRUE(Stored("Long title").empty());

    // A read-only report is not written and that is no failure.
    CReport readOnly("Read only", kQueryType);
    // The layout is one that can be resolved, so the flag alone keeps the row from being written.
    // TRUE from Save is therefore no proof that a row exists.
    readOnly.SetLayoutName("Shared");
    readOnly.SetFlags(1);
    EXPECT_TRUE(readOnly.Save());
    EXPECT_TRUE(Stored("Read only").empty());
}

TEST_F(StoredReports, ANameWithoutARowDoesNotLoad) {
    CReport missing("Missing", kQueryType);
    EXPECT_FALSE(missing.Load());
    EXPECT_TRUE(missing.GetLayoutFile().empty());
}

TEST_F(StoredReports, DeleteAsksAndKeepsReadOnlyReports) {
    CReport editable("Shared second", kQueryType);
    // The answer is set before the call because Delete asks while it runs. No makes it return
    // FALSE and leave the row.
    m_messages->Answer(IDNO);
    EXPECT_FALSE(editable.Delete());
    EXPECT_EQ(Stored("Shared second").size(), 1u);

    CReport readOnly("Shared first", kQueryType);
    // Even a Yes does not delete this one: the question comes first and the read-only refusal
    // after it, as the box texts at the end show.
    m_messages->Answer(IDYES);
    EXPECT_FALSE(readOnly.Delete());
    EXPECT_EQ(Stored("Shared first").size(), 1u);

    m_messages->Answer(IDYES);
    EXPECT_TRUE(editable.Delete());
    EXPECT_TRUE(Stored("Shared second").empty());
    // Three calls to Delete give four boxes: one for the No, two for the read-only report, one for
    // the deletion that succeeds.
    EXPECT_EQ(m_messages->BoxTexts(),
              (std::vector<std::string>{"Are you sure you want to delete this Report?",
                                        "Are you sure you want to delete this Report?",
                                        "13152 - This report is Read-only.",
                                        "Are you sure you want to delete this Report?"}));
}
// The built-in report of the message log keeps its row when an export file brings one of the same type and
// name; a name that differs by one blank is another report and is written.
TEST_F(StoredReports, ImportingTheBuiltInMessageLogReportWritesNothing) {
    // Agrees to every replacement, so a row that stays unchanged was not kept because the user
    // refused.
    struct ReplacingImporter : IImportDecider {
        BOOL GetCheckExisting() override { return TRUE; }
        BOOL AskReplace(CEDIObRow*) override { return TRUE; }
    } importer;
    const std::string query = "LayoutFile FROM TReport WHERE RptType = 3 AND RptName = ";
    // The first name, with two blanks, is the built-in report and keeps MSGLOGD.RPT. The second
    // has one blank, so its record is written and CHANGED.RPT is stored.
    for (const std::string name : {"Message  Log Detail Report", "Message Log Detail Report"}) {
        const std::string record =
            "9X2  TYPE(3)  RPTNAME(" + name +
            ")  LAYOUTNAME(Mine)  LAYOUTFILE(CHANGED.RPT)  NAME()  WINTITLE()  FLAGS(0)\r\n";
        const std::string path = testenv::MakeTempDir("reports") + "/report.eif";
        // The stream is a temporary that is destroyed at the end of this statement, so the file is
        // flushed and closed before OpenImport reads it. Binary mode keeps the CR LF line ends as
        // written.
        std::ofstream(path, std::ios::binary) << "0C1ADMIN   240131101500ENU010401000000\r\n"
                                              << record << "000\r\n";
        CEIFile file;
        ASSERT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        CEDILogicalDB* config = m_agent->GetConfigDB();
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        ASSERT_TRUE(manager.Init(config, 6, nullptr));
        ASSERT_TRUE(manager.GetObject()->Reset());
        ASSERT_TRUE(config->BeginTrans());
        const BOOL imported = manager.ImportRecord(record, &file, &importer, FALSE);
        // The transaction is ended either way before the row is read and the next pass begins its
        // own. The return value of ImportRecord is not judged, only what ends up stored.
        EXPECT_TRUE(imported ? config->CommitTrans() : config->Rollback());
        EXPECT_EQ(Rows(query + "'" + name + "'"),
                  (Table{{name == "Message Log Detail Report" ? "CHANGED.RPT" : "MSGLOGD.RPT"}}))
            << name << "\n"
            << m_messages->AllTexts();
    }
}
} // namespace
