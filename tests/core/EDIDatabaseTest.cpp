// The database link: the version record with its fallbacks, writing the update mark, the connection probe
// and the texts learnt at connect.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TableRegistry.h"
#include "platform/base/StrUtil.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

namespace {

// Runs a defined system's link against a real database and compares what the link reports with
// what is stored. The version record tests plant or damage the record over the fixture's direct
// connection, then read or write it through the link. The recorded message numbers tell a reported
// failure from a silent one. Tests that kill the link's server process or hold a lock from a
// second system need PostgreSQL and are skipped on SQLite. The whole suite runs once for each
// qualifier listed at the end.
class EDIDatabaseDb : public DefinedSystemTest {
protected:
    // Changes the row keyed V but never creates it, so that row must exist. The text goes into the
    // statement unescaped and must hold no single quote.
    void SetVersionText(const std::string& text) {
        m_db->Direct().ExecuteSQL("UPDATE " + Qualified("EDIPSVL") + " SET SYSDATA = '" + text +
                                  "' WHERE SYSKEY = 'V'");
    }
    // at(0) throws when the row is gone, so a missing record fails the test instead of reading as
    // blank.
    std::string VersionText() {
        return QueryRows(m_db->Direct(),
                         "SELECT SYSDATA FROM " + Qualified("EDIPSVL") + " WHERE SYSKEY = 'V'")
            .at(0)
            .at(0);
    }
};

TEST_P(EDIDatabaseDb, VersionRecordSplitsWithFallbacks) {
    // Release is characters 0 to 5, version 6 to 11, flag 1 at 12, flag 2 at 13, the mark at 14
    // and the rest from 15. "0401004.1   NNAREST" thus gives 040100, 4.1 padded to six, N, N, A
    // and REST. A record of just 12 characters gets N for flag 1, while the short "0401" falls
    // back to 020100, 2.1 and Y.
    const struct {
        std::string text; // "-" deletes the row
        std::string release, version, flag1, flag2, mark, rest;
    } cases[] = {
        {"0401004.1   NN", "040100", "4.1   ", "N", "N", "", ""},
        // Without a row only the mark and the rest are cleared: flag 2 stays as last read.
        {"-", "020100", "2.1", "Y", "N", "", ""},
        {"0301003.0   Y", "030100", "3.0   ", "Y", "", "", ""},
        {"0401004.1   NNAREST", "040100", "4.1   ", "N", "N", "A", "REST"},
        {"0401", "020100", "2.1", "Y", "", "", ""},
        {"0301003.0   ", "030100", "3.0   ", "N", "", "", ""},
    };
    for (const auto& c : cases) {
        if (c.text == "-")
            m_db->Direct().ExecuteSQL("DELETE FROM " + Qualified("EDIPSVL"));
        else
            SetVersionText(c.text);
        ASSERT_TRUE(Link().ReadVersion()) << c.text;
        EXPECT_EQ(Link().GetRelease(), c.release) << c.text;
        EXPECT_EQ(Link().GetVersion(), c.version) << c.text;
        EXPECT_EQ(Link().GetFlag1(), c.flag1) << c.text;
        EXPECT_EQ(Link().GetFlag2(), c.flag2) << c.text;
        EXPECT_EQ(Link().GetFlag3(), c.mark) << c.text;
        EXPECT_EQ(Link().GetVersionRest(), c.rest) << c.text;
        // SetVersionText only updates, so the row has to be back before the next case.
        if (c.text == "-")
            m_db->Direct().ExecuteSQL("INSERT INTO " + Qualified("EDIPSVL") +
                                      " (SYSKEY, SYSDATA) VALUES ('V', '')");
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDIDatabaseDb, UpdateMarkLandsAtPositionFourteen) {
    SetVersionText("0401004.1   ");
    // The record ends after 12 characters, so positions 12 and 13 are filled with blanks to bring
    // the mark to 14.
    ASSERT_TRUE(m_system->WriteVersion(TABLE_KIND_DEFINITIONS, std::nullopt, "A", std::nullopt));
    EXPECT_EQ(VersionText(), "0401004.1     A");
    ASSERT_TRUE(Link().ReadVersion());
    EXPECT_EQ(Link().GetFlag3(), "A");
    EXPECT_EQ(m_system->GetFlag3(TABLE_KIND_DEFINITIONS), "A");

    // Flag 1 at 12, and a rest that replaces everything from 15.
    SetVersionText("0401004.1   NNBOLD REST");
    // A nullopt keeps what is stored: the mark stays B, and flag 2, which has no argument here,
    // stays N.
    ASSERT_TRUE(Link().WriteVersion(0, "Y", std::nullopt, "NEW"));
    EXPECT_EQ(VersionText(), "0401004.1   YNBNEW");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDIDatabaseDb, MissingVersionRowOrTableIsReported) {
    m_db->Direct().ExecuteSQL("DELETE FROM " + Qualified("EDIPSVL"));
    // Reading falls back to defaults when the row is missing, but writing needs a row to change
    // and fails.
    EXPECT_FALSE(Link().WriteVersion(0, std::nullopt, "B", std::nullopt));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11232});
    EXPECT_NE(m_messages->TextOf(11232).find("\"SYSA\""), std::string::npos);

    m_db->Direct().ExecuteSQL("DROP TABLE " + Qualified("EDIPSVL"));
    // Without the table even reading fails. The recorded ids add up, so 11232 still stems from the
    // write above.
    EXPECT_FALSE(Link().ReadVersion());
    EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11232, 11041, 11231}));
}

TEST_P(EDIDatabaseDb, ProbeFindsTheLinkAlive) {
    BOOL alive = FALSE;
    ASSERT_TRUE(Link().Ping(alive));
    EXPECT_TRUE(alive);
    // Compared before CheckConnection runs, so the list holds the probe's statement alone.
    EXPECT_EQ(m_statements,
              std::vector<std::string>{"SELECT * FROM " + Qualified("EDIPSVL") + " WHERE SYSKEY='9'"});
    EXPECT_TRUE(m_system->CheckConnection());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDIDatabaseDb, ConnectLearnsUserAndDatabase) {
    const std::string expectedUser = TestDriver() == ScratchDatabase::Driver::SQLite ? "tester" : "vltest";
    EXPECT_EQ(Link().GetUserID(), expectedUser);
    EXPECT_EQ(m_system->GetUserIDFor(450), expectedUser);
    EXPECT_FALSE(Link().GetDatabaseName().empty());
    EXPECT_EQ(Link().GetQualifier(), m_db->Qualifier());
}

// A server that drops the link: the probe says so without a message, the check asks to reconnect, and the
// reconnected link reads again.
TEST_P(EDIDatabaseDb, LostConnectionIsDetectedAndReconnected) {
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "an embedded SQLite database cannot lose its connection";
    // The process id must be asked through the link, since it names the server process of the
    // asking connection. The kill then goes over the direct connection, which survives it.
    const std::string pid = QueryRows(Link(), "SELECT pg_backend_pid()").at(0).at(0);
    QueryRows(m_db->Direct(), "SELECT pg_terminate_backend(" + pid + ")");

    // Starts TRUE so that only the probe can turn it FALSE. Ping itself still succeeds: a dead
    // link is an answer, not an error.
    BOOL alive = TRUE;
    ASSERT_TRUE(Link().Ping(alive));
    EXPECT_FALSE(alive);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});

    // Taken before the reconnect and opened after it, which shows that a set handed out earlier
    // works on the renewed link.
    CEDIObSet* set = m_system->GetSet(450);
    RecordingLogin login;
    m_messages->Answer(IDOK);
    EXPECT_TRUE(m_system->CheckConnection());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11208});
    EXPECT_EQ(login.status,
              (std::vector<std::string>{"1:Not Connected", "1:Reconnecting...", "1:Reconnected"}));
    EXPECT_NE(m_messages->TextOf(11208).find("\"\"SYSA\"\""), std::string::npos);
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    // alive is still FALSE from the first probe, so TRUE can only come from this one.
    EXPECT_TRUE(Link().Ping(alive));
    EXPECT_TRUE(alive);
    m_system->ReleaseSet(set);
}

TEST_P(EDIDatabaseDb, LostConnectionLeftAloneWhenTheUserCancels) {
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "an embedded SQLite database cannot lose its connection";
    const std::string pid = QueryRows(Link(), "SELECT pg_backend_pid()").at(0).at(0);
    QueryRows(m_db->Direct(), "SELECT pg_terminate_backend(" + pid + ")");
    m_messages->Answer(IDCANCEL);
    EXPECT_FALSE(m_system->CheckConnection());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11208});
}

// A writer turn another transaction holds past the server's lock timeout: the refusal is reported, and Retry,
// once the other has ended, takes the turn in the same transaction, which then writes and commits.
TEST_P(EDIDatabaseDb, ATurnRefusedOnceIsTakenOnRetryInTheSameTransaction) {
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one transaction write at a time: there are no turns";
    CEDILogicalDB other;
    ASSERT_TRUE(other.SetDefinition("SYSB", m_db->DataSource(), str::Lower(m_db->Qualifier())));
    ASSERT_TRUE(other.BeginTrans());
    ASSERT_TRUE(other.GetDatabaseFor(450)->TakeWriterTurn("EDICSTX\tF1\tDF"));

    // A database failure goes to a box with Retry as where a configuration is defined.
    struct ConfiguredMessages : RecordedMessages {
        bool HasConfigSystem() const override { return true; }
        bool IsConfigSystemDefined() const override { return true; }
    } messages;
    // The other system commits only inside the Retry answer below, so a wait without a limit would
    // never end.
    Link().ExecuteSQL("SET lock_timeout = '200ms'");
    ASSERT_TRUE(m_system->BeginTrans());
    messages.Answer(IDRETRY, [&] { EXPECT_TRUE(other.CommitTrans()); });
    // The trailing blanks do not make a different key: the single box counted below shows that
    // this call met the turn taken without them.
    EXPECT_TRUE(Link().TakeWriterTurn("EDICSTX\tF1\tDF  ")) << messages.AllTexts();
    EXPECT_EQ(messages.BoxTexts().size(), 1u) << messages.AllTexts();
    // After an error PostgreSQL rejects statements until a rollback, whole or to a savepoint, so
    // this write shows that the refusal left the transaction usable.
    Link().ExecuteSQL("UPDATE " + Qualified("EDIPSVL") + " SET SYSDATA = SYSDATA WHERE SYSKEY = 'V'");
    EXPECT_TRUE(m_system->CommitTrans());
}

// googletest needs a non-empty name for each parameter, hence "none" for the empty qualifier.
INSTANTIATE_TEST_SUITE_P(Qualifier, EDIDatabaseDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
