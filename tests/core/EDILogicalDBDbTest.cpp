// A system on a real database: its definition, the connect dialog's texts, the pool, transactions with
// their outcome texts, and its registration in the application state.
#include "core/EDIObSet.h"
#include "core/LoadingLists.h"
#include "objmgr/ActionQuery.h"
#include "platform/base/StrUtil.h"
#include "services/ObjectStateRegistry.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Takes a whole system through its life on a real database: defining it, logging on, handing out
// sets, running transactions and leaving the application state again. Changes go through the
// system, while row counts are read over the fixture's direct connection, so they show what was
// really stored. Dialogs, messages and registry calls are caught by recorders, which must exist
// before the system acts and are compared afterwards. A small listener stands in for a foreign
// server to show that a refused data source name reaches no one.
class EDILogicalDBDb : public DefinedSystemTest {
protected:
    size_t CountRows(const std::string& table) {
        return QueryRows(m_db->Direct(), "SELECT * FROM " + Qualified(table)).size();
    }
    // Stops at the first step that fails and returns FALSE, so a refused open never leads to an
    // execute.
    BOOL Execute(const std::string& sql) {
        CActionQuery query(450);
        return query.Open(m_system.get()) && query.SetSQL(sql) && query.Execute();
    }
};

// Installs itself as the application's registry while it lives and leaves none behind. Declare it
// before the systems it is to watch, so that they are destroyed while it can still take their
// calls.
class RecordingRegistry : public IObjectStateRegistry {
public:
    RecordingRegistry() { SetObjectStateRegistry(this); }
    ~RecordingRegistry() override { SetObjectStateRegistry(nullptr); }
    // The call is recorded even when accept makes it fail, so a refused registration shows up in
    // the list too.
    BOOL RegisterObject(CObject*, int kind, const std::string& name) override {
        calls.push_back("register " + std::to_string(kind) + " " + name);
        return accept;
    }
    void UnregisterObject(CObject*) override { calls.push_back("unregister"); }
    void SaveObjectState(CObject*) override { calls.push_back("save"); }
    void RestoreObjectState(CObject*) override { calls.push_back("restore"); }

    std::vector<std::string> calls;
    BOOL accept = TRUE;
};

TEST_P(EDILogicalDBDb, DefinitionStoresPlatformAndUpperCaseQualifier) {
    const struct {
        std::optional<std::string> platform;
        // No platform, an empty one and the short HPX all end as HPX-KR/770; another name such as
        // OVX is stored as given.
        std::string stored;
    } cases[] = {{std::nullopt, "HPX-KR/770"}, {"HPX", "HPX-KR/770"}, {"", "HPX-KR/770"}, {"OVX", "OVX"}};
    for (const auto& c : cases) {
        CEDILogicalDB system;
        ASSERT_TRUE(
            system.SetDefinition("SYSB", m_db->DataSource(), str::Lower(m_db->Qualifier()), c.platform));
        EXPECT_EQ(system.GetPlatform(), c.stored);
        // The qualifier went in as lower case, so this match shows the conversion. Types 301 and
        // 200 can both be asked because a single link serves them.
        EXPECT_EQ(system.GetQualifier(301), m_db->Qualifier());
        EXPECT_EQ(system.GetDSN(200), m_db->DataSource());
        EXPECT_TRUE(system.IsDefined());
        EXPECT_TRUE(system.IsSingleLink());
        // Disconnecting drops the definition along with the link, down to the system's name.
        system.Disconnect();
        EXPECT_FALSE(system.IsDefined());
        EXPECT_EQ(system.GetSystemName(), "");
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDILogicalDBDb, QualifierThatIsNoIdentifierOrUnknownSourceIsRefused) {
    CEDILogicalDB injected;
    // The qualifier becomes part of the statement text, so anything but a plain identifier is
    // refused, and no link is left open.
    EXPECT_FALSE(injected.SetDefinition("SYSC", m_db->DataSource(), "q; DROP TABLE EDIPSVL"));
    EXPECT_FALSE(injected.IsDefined());
    EXPECT_FALSE(injected.IsLinkOpen(TABLE_KIND_DEFINITIONS));

    CEDILogicalDB unknown;
    EXPECT_FALSE(unknown.SetDefinition("SYSD", "NOSUCHSOURCE"));
    EXPECT_FALSE(unknown.IsDefined());
    // One message for each refusal: a bad qualifier and an unknown data source share the same
    // number.
    EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11207, 11207}));
}

// Somebody else's server: a listener on a free loopback port that counts the clients that come and hangs
// up on each, so a driver sent there fails at once instead of waiting for an answer.
class ForeignServer {
public:
    // Sets up the listener and a stop pipe, then starts the thread that serves until the
    // destructor writes to the pipe. If a step fails, the port stays 0 and no thread runs; the
    // destructor closes whatever was opened.
    ForeignServer() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at zero, which lets the system choose a free one; getsockname then
        // fetches the number chosen.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_listener, 4) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            pipe(m_stop) != 0) {
            ADD_FAILURE() << "no listener";
            return;
        }
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            pollfd waits[2] = {{m_listener, POLLIN, 0}, {m_stop[0], POLLIN, 0}};
            // poll waits without a time limit, so the pipe is the way to wake it for the end. A
            // stop is looked at before a client, so a byte in the pipe ends the loop even while
            // someone is connecting.
            while (poll(waits, 2, -1) > 0 && (waits[1].revents & POLLIN) == 0) {
                const int client = accept(m_listener, nullptr, nullptr);
                if (client >= 0) {
                    // Counted before the hang-up, so a driver that has noticed the closed
                    // connection is already in the count.
                    ++m_clients;
                    close(client);
                }
            }
        });
    }
    ~ForeignServer() {
        // The thread is not joinable when the constructor gave up early, and then there is nobody
        // to wake.
        if (m_thread.joinable()) {
            (void)write(m_stop[1], "x", 1);
            m_thread.join();
        }
        // Closed only after the join, since the thread polls these descriptors until then. Those
        // never opened are still -1 and are skipped.
        for (int fd : {m_listener, m_stop[0], m_stop[1]})
            if (fd >= 0)
                close(fd);
    }
    int Port() const { return m_port; }
    int Clients() const { return m_clients; }

private:
    int m_listener = -1;
    int m_stop[2] = {-1, -1};
    int m_port = 0;
    // Atomic because the listener thread raises it while the test's thread reads it.
    std::atomic<int> m_clients = 0;
    std::thread m_thread;
};

TEST_P(EDILogicalDBDb, DataSourceNameThatWouldExtendTheConnectionIsRefused) {
    // What each driver falls for: SQLite opens (and creates) the file named after the data source's own,
    // PostgreSQL sends the user's login to the server named after it.
    const std::string elsewhere = testenv::MakeTempDir("elsewhere") + "/elsewhere.db";
    ForeignServer server;
    const std::string attack = TestDriver() == ScratchDatabase::Driver::SQLite
                                   ? ";Database=" + elsewhere
                                   : ";Servername=127.0.0.1;Port=" + std::to_string(server.Port());
    const std::string source = m_db->DataSource();
    // Semicolon, equals sign, braces and line breaks are tried one by one, as a connection string
    // gives meaning to such characters or may be cut by them.
    for (const std::string& name : {source + attack, source + ";", source + "{x}", "{" + source + "}",
                                    source + "=", source + "\nPort=1", source + "\r"}) {
        SCOPED_TRACE(name);
        CEDILogicalDB system;
        EXPECT_FALSE(system.SetDefinition("SYSB", name, m_db->Qualifier()));
        EXPECT_FALSE(system.IsDefined());
        EXPECT_FALSE(system.IsLinkOpen(TABLE_KIND_DEFINITIONS));
    }
    // Seven names, seven messages: each name is refused once and for the same reason.
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>(7, 11209)) << m_messages->AllTexts();
    EXPECT_NE(m_messages->TextOf(11209).find("\"" + source + attack + "\" cannot be used"), std::string::npos)
        << m_messages->TextOf(11209);
    // A message alone would not prove that the refusal came in time. No file created and no client
    // counted show that no driver acted on the name.
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    EXPECT_EQ(server.Clients(), 0);
}

TEST_P(EDILogicalDBDb, ConnectDialogTextsAndStatusLines) {
    RecordingLogin login;
    CEDILogicalDB system;
    ASSERT_TRUE(system.SetDefinition("SYSB", m_db->DataSource(), m_db->Qualifier()));
    // The qualifier follows the source after a dot, as in DS.QUAL1; without a qualifier the dot
    // goes too.
    const std::string source = "Data Source Name: " + m_db->DataSource() +
                               (m_db->Qualifier().empty() ? "" : "." + m_db->Qualifier());
    EXPECT_EQ(login.texts, (std::vector<std::string>{"VL Client Login (SYSB System)", source, ""}));
    EXPECT_EQ(login.status, (std::vector<std::string>{"1:Connecting...", "1:Connected"}));

    // A system with the configuration's own name gets the plain title, without its name in
    // brackets.
    login.configName = "SYSE";
    CEDILogicalDB config;
    ASSERT_TRUE(config.SetDefinition("SYSE", m_db->DataSource(), m_db->Qualifier()));
    EXPECT_EQ(login.texts.at(0), "VL Client Login");
}

TEST_P(EDILogicalDBDb, TheLogonCountGrowsWithEveryLoginDialogShown) {
    RecordingLogin login;
    CEDILogicalDB system;
    EXPECT_EQ(system.GetLogonCount(), 0);
    ASSERT_TRUE(system.SetDefinition("SYSB", m_db->DataSource(), m_db->Qualifier()));
    EXPECT_EQ(system.GetLogonCount(), 1);
    // A call that needs no log-on leaves it as it is.
    EXPECT_TRUE(system.CheckConnection());
    EXPECT_EQ(system.GetLogonCount(), 1);
    // Asking for the dialog outright counts as well, even though the link is already open.
    EXPECT_TRUE(system.LoginDialog());
    EXPECT_EQ(system.GetLogonCount(), 2);
}

TEST_P(EDILogicalDBDb, EverySetComesFromLinkOne) {
    for (int objectType : {301, 200, 450}) {
        CEDIObSet* set = m_system->GetSet(objectType);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetLink(), &Link());
        m_system->ReleaseSet(set);
    }
}

TEST_P(EDILogicalDBDb, NoChecksAndNoTransactionsWhereNoneApply) {
    ASSERT_TRUE(m_system->BeginTrans());
    ASSERT_TRUE(m_system->BeginTrans());
    // Cleared after the begins, so the empty list below speaks for CheckConnection alone: inside a
    // transaction it sends no probe.
    m_statements.clear();
    EXPECT_TRUE(m_system->CheckConnection());
    EXPECT_EQ(m_statements, std::vector<std::string>{});
    EXPECT_TRUE(m_system->Rollback());
    EXPECT_TRUE(m_system->Rollback());
    // Nothing is open any more after two rollbacks for two begins, and a commit then succeeds
    // without doing anything.
    EXPECT_TRUE(m_system->CommitTrans());

    // With transactions switched off, BeginTrans still reports success but opens none, so callers
    // need no special case.
    m_system->SetUseTransactions(FALSE);
    EXPECT_TRUE(m_system->BeginTrans());
    EXPECT_FALSE(m_system->IsInTransaction());
    EXPECT_TRUE(m_system->CommitTrans());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDILogicalDBDb, CommitKeepsRollbackUndoesAndSetsStartAfresh) {
    // &HLQ. is replaced by the system's qualifier, so the same text serves both runs of the suite.
    const std::string insert = "INSERT INTO &HLQ.EDIPSTD (TBLID, TBLTYPE) VALUES ('T1', 'V')";
    CEDIObSet* set = m_system->GetSet(450);
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    ASSERT_TRUE(m_system->BeginTrans());
    ASSERT_TRUE(Execute(insert));
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_TRUE(set->BuildSQLDelete());
    EXPECT_TRUE(m_system->Rollback());
    EXPECT_EQ(CountRows("EDIPSTD"), 0u);
    // The rollback closes the set opened inside the transaction and drops its prepared delete
    // text, so both must be made anew before further use.
    EXPECT_FALSE(set->IsOpen());
    EXPECT_EQ(set->GetDeleteSQL(), "");

    ASSERT_TRUE(m_system->BeginTrans());
    ASSERT_TRUE(Execute(insert));
    EXPECT_TRUE(m_system->CommitTrans());
    EXPECT_FALSE(m_system->IsInTransaction());
    EXPECT_EQ(CountRows("EDIPSTD"), 1u);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDILogicalDBDb, RollbackAfterWritesWithoutTransactionFails) {
    Link().m_bTransactions = FALSE; // a driver that cannot run transactions
    ASSERT_TRUE(m_system->BeginTrans());
    // With no transaction behind it this write is final, so the rollback below cannot undo it and
    // must say so. The system still leaves its transaction state.
    ASSERT_TRUE(Link().WriteVersion(0, std::nullopt, "A", std::nullopt));
    EXPECT_FALSE(m_system->Rollback());
    EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11204, 11205}));
    EXPECT_NE(m_messages->TextOf(11205).find("Database status: Transaction not supported by database."),
              std::string::npos)
        << m_messages->AllTexts();
    EXPECT_FALSE(m_system->IsInTransaction());
}

TEST_P(EDILogicalDBDb, FailedCommitReportsTheOutcomeOfEachLink) {
    const bool sqlite = TestDriver() == ScratchDatabase::Driver::SQLite;
    // SQLite checks foreign keys only where the connection asks for it, and ignores the switch
    // inside a transaction, so it is set on the link before BeginTrans.
    if (sqlite)
        Link().ExecuteSQL("PRAGMA foreign_keys = ON");
    Link().ExecuteSQL("CREATE TABLE " + Qualified("PARENTS") + " (ID INTEGER PRIMARY KEY)");
    // The deferred check lets the insert through and fails at the commit. SQLite looks for the
    // parent in the child's own schema and takes no qualifier there.
    Link().ExecuteSQL("CREATE TABLE " + Qualified("CHILDREN") + " (PID INTEGER REFERENCES " +
                      (sqlite ? std::string("PARENTS") : Qualified("PARENTS")) +
                      "(ID) DEFERRABLE INITIALLY DEFERRED)");
    ASSERT_TRUE(m_system->BeginTrans());
    // PARENTS is empty, so 5 refers to nothing.
    ASSERT_TRUE(Execute("INSERT INTO &HLQ.CHILDREN (PID) VALUES (5)"));
    EXPECT_FALSE(m_system->CommitTrans());
    EXPECT_EQ(m_messages->Ids(), (std::vector<UINT>{11202, 11203}));
    EXPECT_NE(m_messages->TextOf(11203).find("Database status: Rollback succeeded."), std::string::npos)
        << m_messages->AllTexts();
    EXPECT_EQ(CountRows("CHILDREN"), 0u);
}

TEST_P(EDILogicalDBDb, NoUpdateWhileAListWindowLoads) {
    // Only the address matters: it identifies the window that is loading.
    const int window = 0;
    SetListLoading(&window, true);
    SetListLoading(&window, true);
    EXPECT_FALSE(m_system->BeginTrans());
    EXPECT_FALSE(m_system->IsInTransaction());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11206});
    // Done once is done: the window said so twice but is one window.
    SetListLoading(&window, false);
    EXPECT_TRUE(m_system->BeginTrans());
    m_system->Rollback();
}

TEST_P(EDILogicalDBDb, RegisteredSystemKeepsItsColourState) {
    RecordingRegistry registry;
    {
        // Its own block ends the system before the calls are compared, so the list runs from
        // registering to unregistering.
        CEDILogicalDB system;
        ASSERT_TRUE(system.SetDefinition("SYSB", m_db->DataSource(), m_db->Qualifier()));
        system.SetColor(RGB(10, 20, 30));
    }
    EXPECT_EQ(registry.calls, (std::vector<std::string>{"register 0 SYSB", "restore", "save", "unregister"}));

    registry.calls.clear();
    registry.accept = FALSE;
    CEDILogicalDB refused;
    EXPECT_FALSE(refused.SetDefinition("SYSB", m_db->DataSource(), m_db->Qualifier()));
    // A refused registration undoes the definition: no link stays open, and nothing is restored,
    // saved or unregistered.
    EXPECT_FALSE(refused.IsLinkOpen(TABLE_KIND_DEFINITIONS));
    EXPECT_EQ(registry.calls, std::vector<std::string>{"register 0 SYSB"});
}

INSTANTIATE_TEST_SUITE_P(Qualifier, EDILogicalDBDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
