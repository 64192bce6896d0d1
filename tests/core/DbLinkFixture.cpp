/*
 * Sets up and tears down what a database-link test runs on. Create makes a database for the driver
 * under test, gives it a qualifier, installs the definitions tables and registers a DSN; SetUp
 * then defines a system on that DSN and starts recording its statements. RecordedMessages stands
 * in for the message box sink and the log store meanwhile, so boxes and log rows land in one
 * ordered list that the tests query.
 */
#include "tests/core/DbLinkFixture.h"

#include "core/EDIDatabase.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <filesystem>
#include <unistd.h>

namespace {
int g_serial = 0;

// Reads the digits before the first " - ": "450 - Text" gives 450, while "Text", " - Text" and
// "45a - Text" give 0, which stands for a text without an id.
UINT LeadingId(const std::string& text) {
    const std::size_t dash = text.find(" - ");
    if (dash == std::string::npos || dash == 0)
        return 0;
    for (std::size_t i = 0; i < dash; ++i)
        if (text[i] < '0' || text[i] > '9')
            return 0;
    return UINT(std::stoul(text.substr(0, dash)));
}

// Splits each part at its first equals sign only, so a value may hold more of them. Keys match in
// any case, the first match wins and a missing key gives an empty string.
std::string ConnectValue(const std::string& connect, const std::string& key) {
    for (const std::string& part : str::Split(connect, ';')) {
        const std::size_t equals = part.find('=');
        if (equals != std::string::npos && str::EqualsNoCase(str::Trim(part.substr(0, equals)), key))
            return str::Trim(part.substr(equals + 1));
    }
    return {};
}
} // namespace

RecordedMessages::RecordedMessages() : m_previousSink(GetMessageBoxSink()) {
    SetMessageBoxSink(this);
    m_log.SetStore(this);
    m_log.SetLogEnabled(TRUE);
    SetMessageLog(&m_log);
}

RecordedMessages::~RecordedMessages() {
    // m_log is destroyed right after this body, so it must no longer be installed as the message
    // log by then.
    SetMessageLog(nullptr);
    SetMessageBoxSink(m_previousSink);
}

int RecordedMessages::ShowMessageBox(const std::string& text, const std::string&, UINT style, UINT) {
    m_entries.push_back({LeadingId(text), text, false});
    if (!m_answers.empty()) {
        // Taken off the queue before meanwhile runs, so a box raised from inside it gets the next
        // answer, not this one again.
        const Reply reply = std::move(m_answers.front());
        m_answers.pop_front();
        if (reply.meanwhile)
            reply.meanwhile();
        return reply.answer;
    }
    const UINT buttons = style & MB_TYPEMASK;
    if (buttons == MB_RETRYCANCEL)
        return IDCANCEL;
    if (buttons == MB_ABORTRETRYIGNORE)
        return IDABORT;
    return DefaultAnswer(style);
}

bool RecordedMessages::AppendLogRow(const MessageLogRow& row) {
    m_entries.push_back({UINT(row.msgId), row.msg, true});
    return true;
}

// A row is folded only into a box directly before it: box 7, row 7 gives one 7, but box 7, row 7,
// row 7 gives two, because the second row follows a row.
std::vector<UINT> RecordedMessages::Ids() const {
    std::vector<UINT> ids;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        // A box whose answer is logged leaves a box and a row: one report.
        if (m_entries[i].logged && i > 0 && !m_entries[i - 1].logged &&
            m_entries[i - 1].id == m_entries[i].id)
            continue;
        ids.push_back(m_entries[i].id);
    }
    return ids;
}

std::string RecordedMessages::TextOf(UINT id) const {
    for (const Entry& entry : m_entries)
        if (entry.id == id)
            return entry.text;
    return {};
}

std::vector<std::string> RecordedMessages::BoxTexts() const {
    std::vector<std::string> texts;
    for (const Entry& entry : m_entries)
        if (!entry.logged)
            texts.push_back(entry.text);
    return texts;
}

std::string RecordedMessages::AllTexts() const {
    std::string texts;
    for (const Entry& entry : m_entries)
        texts += entry.text + "\n";
    return texts;
}

ScratchDatabase::Driver TestDriver() {
    return DriverUnderTest();
}

std::unique_ptr<TestSystemDatabase> TestSystemDatabase::Create(const std::string& qualifier,
                                                               std::string& whyNot) {
    std::unique_ptr<TestSystemDatabase> db(new TestSystemDatabase);
    const ScratchDatabase::Driver driver = TestDriver();
    db->m_scratch = ScratchDatabase::Create(driver, whyNot);
    if (!db->m_scratch)
        return nullptr;
    const int serial = ++g_serial;
    const bool postgres = driver == ScratchDatabase::Driver::PostgreSQL;
    const std::string connect = db->m_scratch->ConnectString();
    db->m_qualifier = qualifier;
    // Tests share the PostgreSQL server: each gets a schema of its own.
    if (postgres && !qualifier.empty())
        db->m_qualifier = qualifier + "_" + std::to_string(getpid()) + "_" + std::to_string(serial);
    // On PostgreSQL edi becomes, for example, EDI_4711_3 in process 4711 at serial 3; on SQLite it
    // becomes just EDI.
    db->m_qualifier = str::Upper(db->m_qualifier);

    db->m_direct = std::make_unique<CDatabase>();
    db->m_direct->OpenEx(connect);
    // Attaching a second file under the qualifier makes QUALIFIER.TABLE resolve on SQLite too. The
    // attachment holds for this connection only.
    if (!postgres && !db->m_qualifier.empty()) {
        const auto folder = std::filesystem::path(ConnectValue(connect, "Database")).parent_path();
        db->m_direct->ExecuteSQL("ATTACH DATABASE '" + (folder / (db->m_qualifier + ".db")).string() +
                                 "' AS " + db->m_qualifier);
    }
    // Set before Install, so that if Install throws, the destructor already knows there may be a
    // schema to drop.
    if (postgres && !db->m_qualifier.empty())
        db->m_serverConnect = connect;
    const SchemaDdl ddl(postgres ? SqlDialect::PostgreSQL : SqlDialect::SQLite, db->m_qualifier);
    DatabaseSetup::Install(*db->m_direct, ddl, SchemaPart::Definitions);

    OdbcIniKeys keys = TestDataSourceKeys(connect, postgres);
    if (ConnectValue(connect, "UID").empty())
        keys.emplace_back("UID", "tester");
    db->m_dsn = "DBLINK" + std::to_string(serial);
    RegisterDataSource(db->m_dsn, keys);
    return db;
}

TestSystemDatabase::~TestSystemDatabase() {
    if (!m_serverConnect.empty()) {
        try {
            m_direct->ExecuteSQL("DROP SCHEMA IF EXISTS " + m_qualifier + " CASCADE");
        } catch (...) {
            // The server is thrown away after the run.
        }
    }
}

std::string TestSystemDatabase::Qualified(const std::string& table) const {
    return m_qualifier.empty() ? table : m_qualifier + "." + table;
}

void DefinedSystemTest::SetUp() {
    std::string whyNot;
    m_db = TestSystemDatabase::Create(GetParam(), whyNot);
    if (!m_db) {
        if (MissingServerFails())
            FAIL() << whyNot;
        GTEST_SKIP() << whyNot;
    }
    m_messages = std::make_unique<RecordedMessages>();
    m_system = std::make_unique<CEDILogicalDB>();
    ASSERT_TRUE(m_system->SetDefinition("SYSA", m_db->DataSource(), str::Lower(m_db->Qualifier())))
        << m_messages->AllTexts();
    // Attached after SetDefinition, so m_statements doesn't hold whatever that call sent.
    Link().SetStatementObserver([this](const std::string& sql) { m_statements.push_back(sql); });
    ASSERT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

// The system goes while the recorder is still installed, so anything it reports on closing is
// recorded. m_db stays until the fixture is destroyed and so outlives the system. This also runs
// after a skipped SetUp, where resetting empty pointers does nothing.
void DefinedSystemTest::TearDown() {
    m_system.reset();
    m_messages.reset();
}
