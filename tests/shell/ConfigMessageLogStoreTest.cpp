// The message service writing its log into the real TMsgLog of the configuration database.
#include "shell/ConfigMessageLogStore.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "tests/core/SchemaProbe.h"
#include "tests/shell/ConfigDbFixture.h"

#include <array>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kLoggedOnly = 990101;
// The text behind the fourth comma is the format: "it's here" is logged as "Logged: it's here".
constexpr std::array kTestStrings = {StringEntry{kLoggedOnly, "0,3,1,0,Logged: %s"}};

// Puts a message log with a real store on top of a started agent and makes it the log of the whole
// program while a test runs.
class ConfigMessageLogStoreTest : public ConfigDbTest {
protected:
    static void SetUpTestSuite() { StringTable::Install(kTestStrings); }

    void SetUp() override {
        ConfigDbTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the agent would start with no database or profile behind it.
        if (IsSkipped() || HasFatalFailure())
            return;
        StartAgent();
        ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
        m_store = std::make_unique<CConfigMessageLogStore>(*m_agent, *m_appState);
        // The log needs its store before Open.
        m_log.SetStore(m_store.get());
        SetMessageLog(&m_log);
        ASSERT_TRUE(m_log.Open());
    }
    void TearDown() override {
        // The program's pointer to the log is cleared first, so no message can reach m_log while
        // its store is being taken down.
        SetMessageLog(nullptr);
        m_log.Close();
        // The store hands its set back to the agent when it goes: it must go before the agent does.
        m_store.reset();
        m_appState.reset();
        ConfigDbTest::TearDown();
    }

    // The server ends the configuration's connection, as a restart does.
    void DropConfigurationConnection() {
        CEDIDatabase& link = *m_agent->GetConfigDB()->GetDatabaseFor(CConfigAgent::typeMessageLog);
        // The process id has to be asked for on the agent's own connection, as it names the server
        // process behind that one. The order to end it then goes over the direct connection, which
        // stays alive.
        const std::string pid = QueryRows(link, "SELECT pg_backend_pid()").at(0).at(0);
        Rows("pg_terminate_backend(" + pid + ")");
    }

    std::unique_ptr<CConfigMessageLogStore> m_store;
    CMessageLog m_log;
};

TEST_F(ConfigMessageLogStoreTest, RoutedMessagesLandInTheTable) {
    EXPECT_TRUE(m_log.IsLogEnabled());
    EXPECT_EQ(m_appState->FindObjectByName(CMessageLog::kStateKind, CMessageLog::kStateName), &m_log);
    // The row's time is in seconds and not known beforehand, so it is checked to lie between this
    // moment and the end of the test.
    const long before = long(std::time(nullptr));
    // The module name is longer than the Context column's 20 characters and has to arrive cut to
    // "a-module-name-longer". The apostrophe in the text has to reach the table unchanged.
    m_log.ReportMessage("a-module-name-longer-than-twenty", 42, kLoggedOnly, "it's here");
    const auto rows = Rows("MsgID, Context, Location, Msg, LASTUID, LASTUDT FROM TMsgLog");
    ASSERT_EQ(rows.size(), 1u) << m_messages->AllTexts();
    EXPECT_EQ(rows[0][0], "990101");
    EXPECT_EQ(rows[0][1], "a-module-name-longer");
    EXPECT_EQ(rows[0][2], "42");
    EXPECT_EQ(rows[0][3], "990101 - Logged: it's here");
    EXPECT_EQ(rows[0][4], m_agent->GetUserId());
    EXPECT_GE(std::stol(rows[0][5]), before);
    EXPECT_LE(std::stol(rows[0][5]), long(std::time(nullptr)));
}

TEST_F(ConfigMessageLogStoreTest, AFailedWriteSwitchesLoggingOffUntilSwitchedOn) {
    m_direct->ExecuteSQL("DROP TABLE TMsgLog");
    m_log.ReportMessage("test", 1, kLoggedOnly, "lost");
    EXPECT_FALSE(m_log.IsLogEnabled());
    const std::vector<UINT> ids = m_messages->Ids();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), 12171u) << m_messages->AllTexts();

    // The table is back, but the failed write has switched the log off, so message 2 must still
    // not be written.
    m_direct->ExecuteSQL(
        "CREATE TABLE TMsgLog (LASTUDT INTEGER NOT NULL, LASTUID VARCHAR(17), MsgID INTEGER, "
        "Context VARCHAR(20), Location INTEGER, Msg VARCHAR(2000))");
    m_log.ReportMessage("test", 2, kLoggedOnly, "still off");
    EXPECT_EQ(Value("COUNT(*) FROM TMsgLog"), "0");

    m_log.SetLogEnabled(TRUE);
    m_log.ReportMessage("test", 3, kLoggedOnly, "back on");
    // Only message 3 is there: what was reported while the log was off is not kept for later.
    EXPECT_EQ(Rows("Location FROM TMsgLog"), (std::vector<std::vector<std::string>>{{"3"}}));
}

TEST_F(ConfigMessageLogStoreTest, PurgeDeletesOnlyTheUsersOldRows) {
    const std::string user = m_agent->GetUserId();
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (100, '" + user + "', 1)");
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (100, 'someone', 2)");
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (2000000000, '" + user +
                         "', 3)");
    // With the limit 1000 the user's row from time 100 goes. Row 2 has the same time but another
    // user, and row 3 has the right user but a later time, so both stay.
    m_store->ExecutePurge("DELETE FROM TMsgLog WHERE LASTUID=? AND LASTUDT<?", user, 1000);
    EXPECT_EQ(Rows("MsgID FROM TMsgLog ORDER BY MsgID"),
              (std::vector<std::vector<std::string>>{{"2"}, {"3"}}));
}

// The server dropped the configuration's connection, as a restart does. Whichever use comes first (a log row,
// the per-user state written or read, a configuration list) asks once to reconnect, and then it and every
// other use run on the new connection.
TEST_F(ConfigMessageLogStoreTest, ALostConnectionIsReconnectedByWhicheverUseComesFirst) {
    if (DriverUnderTest() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "an embedded SQLite database cannot lose its connection";
    // Counts across all rounds, since rows are never deleted here. A row lost in the reconnect, or
    // written twice, would make the table's count differ.
    int logged = 0;
    const struct {
        const char* name;
        std::function<bool()> use;
    } uses[] = {
        {"log row",
         [&] {
             m_log.ReportMessage("test", ++logged, kLoggedOnly, "after the loss");
             return Value("COUNT(*) FROM TMsgLog") == std::to_string(logged);
         }},
        {"state written",
         [&] {
             // The options change each time, so every save has a new value that the read below can
             // be checked against.
             m_log.SetLogOptions(m_log.GetLogOptions() + 1);
             m_agent->SaveObjectState(&m_log);
             return Value("COUNT(*) FROM TAppState WHERE ObName = 'MessageLog'") == "1";
         }},
        {"state read",
         [&] {
             // Relies on an earlier save of the current options. The list order sees to that: by
             // the time this use comes first, the rounds before have written the state. Setting 0
             // in between shows that the value really comes from the table.
             const DWORD stored = m_log.GetLogOptions();
             m_log.SetLogOptions(0);
             m_agent->RestoreObjectState(&m_log);
             return m_log.GetLogOptions() == stored;
         }},
        {"system list",
         [&] {
             CEDIObSet* set = m_agent->OpenSystemSet(nullptr);
             m_agent->CloseRecordset(set);
             return set != nullptr;
         }},
    };
    // Each use takes a turn at being the first to meet the dropped connection, and then all four
    // run. The ids are compared twice, so a second reconnect question from any later use would
    // show.
    for (const auto& first : uses) {
        DropConfigurationConnection();
        m_messages->Clear();
        // The answer is set before the use, because the reconnect question comes up inside it.
        m_messages->Answer(IDOK);
        EXPECT_TRUE(first.use()) << first.name << ": " << m_messages->AllTexts();
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11208})
            << first.name << ": " << m_messages->AllTexts();
        for (const auto& then : uses)
            EXPECT_TRUE(then.use()) << first.name << ", then " << then.name << ": " << m_messages->AllTexts();
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11208})
            << first.name << ": " << m_messages->AllTexts();
        EXPECT_TRUE(m_log.IsLogEnabled()) << first.name;
    }
}

// The user declines to reconnect, as while the server is still down. Whichever use asked, the question comes
// once (its answer, logged, finds the link lost without asking again), the log costs one 12171 and stays off
// until it is switched on again, and then its row goes on the reconnected connection.
TEST_F(ConfigMessageLogStoreTest, ADeclinedReconnectIsAskedOnceAndLeavesLoggingOffUntilSwitchedOn) {
    if (DriverUnderTest() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "an embedded SQLite database cannot lose its connection";
    const struct {
        const char* name;
        std::function<void()> use;
    } firstUses[] = {
        {"log row", [&] { m_log.ReportMessage("test", 1, kLoggedOnly, "lost"); }},
        {"state written", [&] { m_agent->SaveObjectState(&m_log); }},
    };
    // Each round starts with logging on and TMsgLog empty, which the end of the round before
    // restores.
    for (const auto& first : firstUses) {
        DropConfigurationConnection();
        m_messages->Clear();
        m_messages->Answer(IDCANCEL);
        first.use();
        // Adds no id of its own: the log is already off, so it neither asks again nor reports a
        // second 12171.
        m_log.ReportMessage("test", 2, kLoggedOnly, "still off");
        EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11208, 12171}))
            << first.name << ": " << m_messages->AllTexts();
        EXPECT_FALSE(m_log.IsLogEnabled()) << first.name;
        EXPECT_EQ(Value("COUNT(*) FROM TMsgLog"), "0") << first.name;
        // The declined save is dropped, not put off: no state row turns up in either round.
        EXPECT_EQ(Value("COUNT(*) FROM TAppState"), "0") << first.name;

        // The connection is still lost at this point, so the first row after switching on asks
        // once more. That is the third id, and this time the answer is yes.
        m_log.SetLogEnabled(TRUE);
        m_messages->Answer(IDOK);
        m_log.ReportMessage("test", 3, kLoggedOnly, "back on");
        EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11208, 12171, 11208}))
            << first.name << ": " << m_messages->AllTexts();
        EXPECT_EQ(Rows("Location FROM TMsgLog"), (std::vector<std::vector<std::string>>{{"3"}}))
            << first.name;
        // The next round expects to count 0 rows.
        m_direct->ExecuteSQL("DELETE FROM TMsgLog");
    }
}

} // namespace
