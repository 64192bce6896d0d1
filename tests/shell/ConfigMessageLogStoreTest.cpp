// The message service writing its log into the real TMsgLog of the configuration database.
#include "shell/ConfigMessageLogStore.h"

#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "tests/shell/ConfigDbFixture.h"

#include <array>
#include <ctime>

namespace {

constexpr UINT kLoggedOnly = 990101;
constexpr std::array kTestStrings = {StringEntry{kLoggedOnly, "0,3,1,0,Logged: %s"}};

class ConfigMessageLogStoreTest : public ConfigDbTest {
protected:
    static void SetUpTestSuite() { StringTable::Install(kTestStrings); }

    void SetUp() override {
        ConfigDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        StartAgent();
        ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
        m_store = std::make_unique<CConfigMessageLogStore>(*m_agent, *m_appState);
        m_log.SetStore(m_store.get());
        SetMessageLog(&m_log);
        ASSERT_TRUE(m_log.Open());
    }
    void TearDown() override {
        SetMessageLog(nullptr);
        m_log.Close();
        // The store hands its set back to the agent when it goes: it must go before the agent does.
        m_store.reset();
        m_appState.reset();
        ConfigDbTest::TearDown();
    }

    std::unique_ptr<CConfigMessageLogStore> m_store;
    CMessageLog m_log;
};

TEST_F(ConfigMessageLogStoreTest, RoutedMessagesLandInTheTable) {
    EXPECT_TRUE(m_log.IsLogEnabled());
    EXPECT_EQ(m_appState->FindObjectByName(CMessageLog::kStateKind, CMessageLog::kStateName), &m_log);
    const long before = long(std::time(nullptr));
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

    m_direct->ExecuteSQL(
        "CREATE TABLE TMsgLog (LASTUDT INTEGER NOT NULL, LASTUID VARCHAR(17), MsgID INTEGER, "
        "Context VARCHAR(20), Location INTEGER, Msg VARCHAR(2000))");
    m_log.ReportMessage("test", 2, kLoggedOnly, "still off");
    EXPECT_EQ(Value("COUNT(*) FROM TMsgLog"), "0");

    m_log.SetLogEnabled(TRUE);
    m_log.ReportMessage("test", 3, kLoggedOnly, "back on");
    EXPECT_EQ(Rows("Location FROM TMsgLog"), (std::vector<std::vector<std::string>>{{"3"}}));
}

TEST_F(ConfigMessageLogStoreTest, PurgeDeletesOnlyTheUsersOldRows) {
    const std::string user = m_agent->GetUserId();
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (100, '" + user + "', 1)");
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (100, 'someone', 2)");
    m_direct->ExecuteSQL("INSERT INTO TMsgLog (LASTUDT, LASTUID, MsgID) VALUES (2000000000, '" + user +
                         "', 3)");
    m_store->ExecutePurge("DELETE FROM TMsgLog WHERE LASTUID=? AND LASTUDT<?", user, 1000);
    EXPECT_EQ(Rows("MsgID FROM TMsgLog ORDER BY MsgID"),
              (std::vector<std::vector<std::string>>{{"2"}, {"3"}}));
}

} // namespace
