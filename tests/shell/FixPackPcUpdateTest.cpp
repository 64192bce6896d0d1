// The fix-pack update of a system's PC database on a real SQLite file: a store of the base release (no
// document id, the old primary keys, an old transaction-store view) reaches the fix-pack level with its rows
// kept; the failures each report their message and leave what they have not reached.
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/FixPackUpdate.h"
#include "shell/PcDatabase.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"
#include "tools/schema/OdbcIniRegistry.h"
#include "tools/schema/SchemaDdl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Gives each test a data source name and a SQLite file of its own. The test works on the file
// through m_db, which names the driver and path directly, while CDBUpdate gets only the data
// source name. A test must therefore register the name before an update can find the file.
class FixPackPcUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counts on through all tests of the process, giving PC1, PC2 and so on, so no two tests
        // share a name or a file.
        static int serial = 0;
        // XDG_DATA_HOME must be set before the tests run, since a std::string cannot be made from
        // a null pointer.
        const std::string folder = std::string(std::getenv("XDG_DATA_HOME")) + "/pc";
        std::filesystem::create_directories(folder);
        m_dsn = "PC" + std::to_string(++serial);
        m_path = folder + "/" + m_dsn + ".db";
        m_db.OpenEx("Driver=SQLite3;Database=" + m_path + ";");
        m_messages = std::make_unique<RecordedMessages>();
    }
    void TearDown() override {
        m_messages.reset();
        m_db.Close();
    }

    // Takes the keys as given, so that the test of failing lookups can also register incomplete or
    // unusable ones; RegisterFile below is the form that points to the real file.
    void Register(const OdbcIniKeys& keys) { RegisterDataSource(m_dsn, keys); }
    void RegisterFile() { Register({{"Driver", "SQLite3"}, {"Database", m_path}}); }

    // The definitions database as the schema tool makes it, or as the base release had it: the three
    // store tables without the document id and under the old key names, an older transaction-store view,
    // no map-report view.
    void CreateDefinitions(bool baseRelease) {
        for (std::string statement : SchemaDdl(SqlDialect::SQLite, "").Statements(SchemaPart::Definitions)) {
            if (baseRelease) {
                if (str::StartsWith(statement, "CREATE VIEW IF NOT EXISTS EDIMAPRPT"))
                    continue;
                // Replaced by a view with a single column, so a later query for any other column
                // shows whether the update put the new view in its place.
                if (str::StartsWith(statement, "CREATE VIEW IF NOT EXISTS EDIVTSIS"))
                    statement = "CREATE VIEW EDIVTSIS AS SELECT TPNICKNM FROM EDITSTU";
                // The base release is made by editing the text of the current statements. This
                // line removes the column and the next one the end of the key, turning "RECVERID,
                // DOCID)" into "RECVERID)". The searched text must match the schema tool's
                // spelling exactly, because a replacement that finds nothing changes nothing and
                // reports nothing.
                statement = str::ReplaceAll(statement, "DOCID VARCHAR(8) NOT NULL, ", "");
                statement = str::ReplaceAll(statement, ", DOCID)", ")");
                for (const char* table : {"EDITSTU", "EDITSGP", "EDITSEV"})
                    statement = str::ReplaceAll(statement, std::string("CONSTRAINT ") + table + "X",
                                                std::string("CONSTRAINT PK") + table);
            }
            m_db.ExecuteSQL(statement);
        }
    }

    Rows Query(const std::string& sql) { return QueryRows(m_db, sql); }
    std::string KeyName(const std::string& table) {
        return PrimaryKeyConstraintName(
            Query("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'")
                .at(0)
                .at(0));
    }
    std::vector<std::string> KeyFields(const std::string& table) {
        std::vector<std::string> fields;
        for (const auto& row :
             Query("SELECT name FROM pragma_table_info('" + table + "') WHERE pk > 0 ORDER BY pk"))
            fields.push_back(row.at(0));
        return fields;
    }
    // A view that does not exist gives an empty text, and a test relies on that to see that a view
    // is gone.
    std::string ViewText(const std::string& view) {
        const Rows rows =
            Query("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = '" + view + "'");
        return rows.empty() ? "" : rows.front().front();
    }

    std::string m_dsn;
    std::string m_path;
    CDatabase m_db;
    std::unique_ptr<RecordedMessages> m_messages;
};

TEST_F(FixPackPcUpdateTest, BaseReleaseStoreReachesTheFixPackWithItsRowsAndASecondRunFindsItDone) {
    CreateDefinitions(true);
    // The rows of the first three tables share partner, direction, control number and receiver,
    // and H1 ties the transaction to its EDITSTH row, so the new view can join all four into one
    // line.
    m_db.ExecuteSQL("INSERT INTO EDITSTU (TPNICKNM, DIREC, INTCTLNO, RECVERID, GRPCTLNO, TRNCTLNO, THANDLE) "
                    "VALUES ('TP1', 'S', '7', 'RCV', '8', '9', 'H1')");
    m_db.ExecuteSQL("INSERT INTO EDITSGP (TPNICKNM, DIREC, INTCTLNO, RECVERID, GRPCTLNO, GRPSENDR) "
                    "VALUES ('TP1', 'S', '7', 'RCV', '8', 'SND')");
    m_db.ExecuteSQL("INSERT INTO EDITSEV (TPNICKNM, DIREC, INTCTLNO, RECVERID, NETSTAT) "
                    "VALUES ('TP1', 'S', '7', 'RCV', 'OK')");
    m_db.ExecuteSQL("INSERT INTO EDITSTH (THANDLE, ATFID) VALUES ('H1', 'MAP1')");
    // An index that has nothing to do with the primary key; rebuilding the table would lose it if
    // the update did not create it again.
    m_db.ExecuteSQL("CREATE INDEX EDITSTUH ON EDITSTU (THANDLE)");
    RegisterFile();

    CDBUpdate update;
    ASSERT_TRUE(update.UpdateTransactionStore(m_dsn)) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});

    const std::vector<std::string> envelope = {"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID"};
    // Takes its list by value, so envelope itself stays unchanged. The document id is expected as
    // the last field of each key.
    auto withDocument = [&](std::vector<std::string> fields) {
        fields.push_back("DOCID");
        return fields;
    };
    EXPECT_EQ(KeyName("EDITSTU"), "EDITSTUX");
    EXPECT_EQ(KeyFields("EDITSTU"),
              withDocument({"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID", "GRPCTLNO", "TRNCTLNO"}));
    EXPECT_EQ(KeyName("EDITSGP"), "EDITSGPX");
    EXPECT_EQ(KeyFields("EDITSGP"), withDocument({"TPNICKNM", "DIREC", "INTCTLNO", "RECVERID", "GRPCTLNO"}));
    EXPECT_EQ(KeyName("EDITSEV"), "EDITSEVX");
    EXPECT_EQ(KeyFields("EDITSEV"), withDocument(envelope));
    // Rows, other columns and other indexes survive the rebuilds; old rows have no document id.
    EXPECT_EQ(Query("SELECT TPNICKNM, DOCID, THANDLE FROM EDITSTU"), (Rows{{"TP1", "", "H1"}}));
    EXPECT_EQ(Query("SELECT name FROM sqlite_master WHERE type = 'index' AND name = 'EDITSTUH'").size(), 1u);
    // Each of the last three values comes from another table: SND from EDITSGP, OK from EDITSEV
    // and MAP1 from EDITSTH. The old view had TPNICKNM only, so this query also proves that it was
    // replaced.
    EXPECT_EQ(Query("SELECT TPNICKNM, DOCID, THANDLE, GRPSENDR, NETSTAT, ATFID FROM EDIVTSIS"),
              (Rows{{"TP1", "", "H1", "SND", "OK", "MAP1"}}));

    // The table definitions after the first run. The second run must leave them word for word the
    // same, and the count at the end shows that it neither lost nor doubled the row.
    const Rows schema = Query("SELECT type, name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    ASSERT_TRUE(update.UpdateTransactionStore(m_dsn)) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    EXPECT_EQ(Query("SELECT type, name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"), schema);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM EDIVTSIS"), (Rows{{"1"}}));
}

TEST_F(FixPackPcUpdateTest, ALookupThatFailsReportsItsMessageAndChangesNothing) {
    struct Case {
        const char* what;
        OdbcIniKeys keys; // empty: no data source of that name
        UINT message;
    };
    const Case cases[] = {
        {"no such data source", {}, 11253},
        {"no database value", {{"Driver", "SQLite3"}}, 11252},
        {"an empty database value", {{"Driver", "SQLite3"}, {"Database", " "}}, 11251},
        {"a file that cannot be opened",
         {{"Driver", "SQLite3"}, {"Database", "/nonexistent/folder/pc.db"}},
         11254},
        // A path that would add settings to the connection is refused before any connection is made.
        {"a path that ends its entry", {{"Driver", "SQLite3"}, {"Database", "x.db;Driver=Other"}}, 11254},
    };
    CreateDefinitions(true);
    // Both entry points are called for each case and must fail with the same message, which is why
    // the expected id stands twice in the list. The text must also name the data source.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_dsn += "x"; // the driver manager keeps what it has read of a data source
        if (!c.keys.empty())
            Register(c.keys);
        // The old recorder is destroyed before the new one is made. A direct assignment would
        // construct the new one first, and two recorders would exist for a moment.
        m_messages = nullptr;
        m_messages = std::make_unique<RecordedMessages>();
        CDBUpdate update;
        EXPECT_FALSE(update.UpdateTransactionStore(m_dsn));
        EXPECT_FALSE(update.CreateMapReportView(m_dsn));
        EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{c.message, c.message}));
        EXPECT_NE(m_messages->TextOf(c.message).find("\"" + m_dsn + "\""), std::string::npos);
    }
    // None of the cases points to the real file, so its store must still have the key name of the
    // base release.
    EXPECT_EQ(KeyName("EDITSTU"), "PKEDITSTU");
}

// Shows the order of the work: EDITSTU comes before the missing EDITSGP and already has its new
// key, while EDITSEV and the view come after it and are as before. Nothing done up to the failure
// is taken back.
TEST_F(FixPackPcUpdateTest, AMissingTableStopsTheUpdateThereKeepingWhatWasDone) {
    CreateDefinitions(true);
    m_db.ExecuteSQL("DROP TABLE EDITSGP");
    const std::string oldView = ViewText("EDIVTSIS");
    RegisterFile();

    CDBUpdate update;
    EXPECT_FALSE(update.UpdateTransactionStore(m_dsn));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11259});
    EXPECT_NE(m_messages->TextOf(11259).find("\"EDITSGP\""), std::string::npos);
    EXPECT_EQ(KeyName("EDITSTU"), "EDITSTUX");
    EXPECT_EQ(KeyName("EDITSEV"), "PKEDITSEV");
    EXPECT_EQ(ViewText("EDIVTSIS"), oldView);
}

TEST_F(FixPackPcUpdateTest, AKeyThatCannotBeBuiltKeepsTheTableWithItsRows) {
    CreateDefinitions(true);
    // A base-release interchange whose receiver was never filled in cannot join a required key.
    m_db.ExecuteSQL("DROP TABLE EDITSEV");
    // RECVERID may be null here and is not part of the key. The insert below leaves it null, so
    // the new key, which includes the receiver, cannot be built for this row.
    m_db.ExecuteSQL("CREATE TABLE EDITSEV (TPNICKNM VARCHAR(16) NOT NULL, DIREC VARCHAR(1) NOT NULL, "
                    "INTCTLNO VARCHAR(14) NOT NULL, RECVERID VARCHAR(35), CONSTRAINT PKEDITSEV "
                    "PRIMARY KEY (TPNICKNM, DIREC, INTCTLNO))");
    m_db.ExecuteSQL("INSERT INTO EDITSEV (TPNICKNM, DIREC, INTCTLNO) VALUES ('TP1', 'S', '7')");
    RegisterFile();

    CDBUpdate update;
    EXPECT_FALSE(update.UpdateTransactionStore(m_dsn));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11257});
    // The row is still there and the new column has been added; the receiver that was never filled
    // in reads as an empty text.
    EXPECT_EQ(Query("SELECT TPNICKNM, RECVERID, DOCID FROM EDITSEV"), (Rows{{"TP1", "", ""}}));
    // The update had got as far as dropping the old key, so the table is left without a named one.
    // EDITSGP, which comes earlier, keeps its new key.
    EXPECT_EQ(KeyName("EDITSEV"), "");
    EXPECT_EQ(KeyName("EDITSGP"), "EDITSGPX");
}

TEST_F(FixPackPcUpdateTest, TheMapReportViewIsCreatedAndCreatedAnewOnEveryRun) {
    CreateDefinitions(true);
    RegisterFile();
    CDBUpdate update;
    ASSERT_TRUE(update.CreateMapReportView(m_dsn)) << m_messages->AllTexts();
    const std::string created = ViewText("EDIMAPRPT");
    EXPECT_NE(created.find("SUBSTR(LTRIM(B.PATH), 1, 100) AS QP1"), std::string::npos);
    // Runs the view once, since SQLite does not check the columns a view names when it is created.
    // There are no maps, so the count is 0.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM EDIMAPRPT"), (Rows{{"0"}}));

    m_db.ExecuteSQL("DROP VIEW EDIMAPRPT");
    // A different view under the same name: the next run must replace it and not take it for done
    // because the name exists.
    m_db.ExecuteSQL("CREATE VIEW EDIMAPRPT AS SELECT MAPID FROM EDIMAPHEAD");
    ASSERT_TRUE(update.CreateMapReportView(m_dsn)) << m_messages->AllTexts();
    EXPECT_EQ(ViewText("EDIMAPRPT"), created);

    // A view that cannot run against the tables is not left behind.
    m_db.ExecuteSQL("DROP TABLE EDIMAPELE");
    // The view from the run before existed until now, yet it must be gone after the failure. The
    // single id below also shows that the two successful runs reported nothing.
    EXPECT_FALSE(update.CreateMapReportView(m_dsn));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11271});
    EXPECT_EQ(ViewText("EDIMAPRPT"), "");
}

TEST_F(FixPackPcUpdateTest, ATransactionShowsOnlyUnderTheInterchangeOfItsOwnDocument) {
    // Uses the current definitions, so the view under test is the schema tool's own and no update
    // runs.
    CreateDefinitions(false);
    // The two documents agree in partner, direction, all control numbers and receiver, and differ
    // in the document id alone. If the view matched interchanges without DOCID, each transaction
    // would appear with both message names, giving four rows instead of two.
    for (const char* document : {"D1", "D2"}) {
        const std::string d = document;
        m_db.ExecuteSQL(
            "INSERT INTO EDITSTU (TPNICKNM, DIREC, INTCTLNO, RECVERID, GRPCTLNO, TRNCTLNO, DOCID, "
            "THANDLE) VALUES ('TP1', 'S', '7', 'RCV', '8', '9', '" +
            d + "', 'H" + d + "')");
        m_db.ExecuteSQL("INSERT INTO EDITSGP (TPNICKNM, DIREC, INTCTLNO, RECVERID, GRPCTLNO, DOCID) "
                        "VALUES ('TP1', 'S', '7', 'RCV', '8', '" +
                        d + "')");
        m_db.ExecuteSQL("INSERT INTO EDITSEV (TPNICKNM, DIREC, INTCTLNO, RECVERID, DOCID, MSGNAME) "
                        "VALUES ('TP1', 'S', '7', 'RCV', '" +
                        d + "', 'M" + d + "')");
        m_db.ExecuteSQL("INSERT INTO EDITSTH (THANDLE) VALUES ('H" + d + "')");
    }
    EXPECT_EQ(Query("SELECT THANDLE, DOCID, MSGNAME FROM EDIVTSIS ORDER BY THANDLE"),
              (Rows{{"HD1", "D1", "MD1"}, {"HD2", "D2", "MD2"}}));
}

} // namespace
