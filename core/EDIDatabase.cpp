#include "core/EDIDatabase.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/ServerErrorSecrets.h"
#include "core/TableRegistry.h"
#include "core/TypedValueRep.h"
#include "core/WaitCursor.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/DataSources.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

namespace {
constexpr const char* kModule = "Edidb";
constexpr int kVersionType = 801;
constexpr int kSysDataColumn = 1;

constexpr UINT kVersionTableMissing = 11231;
constexpr UINT kVersionRowMissing = 11232;
constexpr UINT kProbeFailed = 11233;
constexpr UINT kProbeUnknown = 11234;
constexpr UINT kAllocFailed = 11235;
constexpr UINT kAllocUnknown = 11236;
constexpr UINT kInsertFailed = 11052;
// Rows a batch holds before it is sent: one round trip each, few enough to keep the memory small.
constexpr int kBatchRows = 500;
// The savepoint each batch is sent under.
constexpr const char* kBatchSavepoint = "VL_INSERT_BATCH";
// The savepoint a write statement is sent under where a failure would end the transaction.
constexpr const char* kWriteSavepoint = "VL_WRITE";

constexpr const char* kDefaultRelease = "020100";
constexpr const char* kDefaultVersion = "2.1";
constexpr std::size_t kReleaseEnd = 6;
constexpr std::size_t kVersionEnd = 12;
constexpr std::size_t kFlag1At = 12;
constexpr std::size_t kFlag2At = 13;
constexpr std::size_t kUpdateMarkAt = 14;
constexpr std::size_t kRestAt = 15;

// The value of key ("UID=") in a connection string, up to the next ';'.
std::string ConnectValue(const std::string& connect, const std::string& key) {
    const std::size_t at = str::Upper(connect).find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + key.size();
    const std::size_t end = connect.find(';', start);
    return connect.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The first diagnostic record of a handle: its state, or false when there is none to read.
bool FirstDiagState(SQLSMALLINT handleType, SQLHANDLE handle, std::string& state) {
    SQLCHAR code[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR text[16];
    SQLSMALLINT length = 0;
    const SQLRETURN rc = SQLGetDiagRec(handleType, handle, 1, code, &native, text, sizeof text, &length);
    if (!SQL_SUCCEEDED(rc))
        return false;
    state = reinterpret_cast<const char*>(code);
    return true;
}

// Why a batch was not sent: the return code, the refused row (-1 when unknown) and the diagnostics.
struct BatchFailure {
    SQLRETURN rc = SQL_SUCCESS;
    int row = -1;
    std::string error;
    std::string state;
};

BatchFailure DescribeFailure(CEDIDatabase& link, SQLRETURN rc, HSTMT statement, int row) {
    const CDBException e = MakeDBException(rc, &link, statement);
    return {rc, row, e.m_strError, e.m_strStateNativeOrigin};
}

// Executes `count` rows of the batch from `first` on, on a statement of its own.
bool ExecuteBatchRows(CEDIDatabase& link, CInsertBatch& batch, int first, int count, BatchFailure& failure) {
    HSTMT statement = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, link.m_hdbc, &statement);
    int failedRow = -1;
    if (SQL_SUCCEEDED(rc))
        rc = batch.Execute(statement, first, count, link.IsSqlite() != FALSE, failedRow);
    link.NoteStatement(batch.GetSQL());
    const bool sent = SQL_SUCCEEDED(rc);
    if (!sent)
        failure = DescribeFailure(link, rc, statement, failedRow);
    if (statement != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return sent;
}

// SAVEPOINT, ROLLBACK TO SAVEPOINT or RELEASE SAVEPOINT (the verb) of the batches' savepoint.
bool RunSavepointStatement(CEDIDatabase& link, const char* verb, BatchFailure& failure) {
    std::string sql = std::string(verb) + kBatchSavepoint;
    HSTMT statement = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, link.m_hdbc, &statement);
    if (SQL_SUCCEEDED(rc))
        rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
    link.NoteStatement(sql);
    const bool done = SQL_SUCCEEDED(rc);
    if (!done)
        failure = DescribeFailure(link, rc, statement, -1);
    if (statement != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return done;
}

// The batch runs under a savepoint of its own: a refused row leaves none of the batch's rows in the
// transaction, whose earlier work stays, and a server that aborts a transaction at its first error has it
// usable again. Drivers differ in the rows they mark as refused, so the rows are sent again one at a time
// up to the refused one; when none is refused so, the rows are in.
bool TrySendBatch(CEDIDatabase& link, CInsertBatch& batch, BatchFailure& failure) {
    if (!RunSavepointStatement(link, "SAVEPOINT ", failure))
        return false;
    bool sent = ExecuteBatchRows(link, batch, 0, batch.GetRowCount(), failure);
    BatchFailure cleanup;
    if (!sent && RunSavepointStatement(link, "ROLLBACK TO SAVEPOINT ", cleanup)) {
        sent = true;
        for (int row = 0; sent && row < batch.GetRowCount(); ++row) {
            BatchFailure single;
            sent = ExecuteBatchRows(link, batch, row, 1, single);
            if (!sent) {
                failure = single;
                failure.row = row;
            }
        }
    }
    if (!sent)
        RunSavepointStatement(link, "ROLLBACK TO SAVEPOINT ", cleanup);
    return RunSavepointStatement(link, "RELEASE SAVEPOINT ", sent ? failure : cleanup) && sent;
}

// The batches of one flush (a commit sends those of every table) share one savepoint: two statements
// around them all instead of around each. Should one refuse a row, none of them stays in and they go
// again each under its own savepoint, so that the refused row is found and the batches before it are in
// as if sent alone; `sent` then counts those.
bool TrySendBatches(CEDIDatabase& link, const std::vector<CInsertBatch*>& group, BatchFailure& failure,
                    std::size_t& sent) {
    sent = 0;
    if (group.size() == 1)
        return TrySendBatch(link, *group.front(), failure);
    if (!RunSavepointStatement(link, "SAVEPOINT ", failure))
        return false;
    bool all = true;
    for (std::size_t i = 0; all && i < group.size(); ++i)
        all = ExecuteBatchRows(link, *group[i], 0, group[i]->GetRowCount(), failure);
    if (all)
        return RunSavepointStatement(link, "RELEASE SAVEPOINT ", failure);
    if (!RunSavepointStatement(link, "ROLLBACK TO SAVEPOINT ", failure) ||
        !RunSavepointStatement(link, "RELEASE SAVEPOINT ", failure))
        return false;
    for (; sent < group.size(); ++sent)
        if (!TrySendBatch(link, *group[sent], failure))
            return false;
    return true;
}

// A version-table set that the link deletes however the reading ends.
std::unique_ptr<CEDIObSet> NewVersionSet(CEDIDatabase* link) {
    auto set = std::make_unique<CEDIObSet>(FindTableDesc(kVersionType), link, kVersionType);
    set->SetSelectColumns({kSysDataColumn});
    return set;
}
// Data sources never hold a password; the PostgreSQL driver's library reads it from the password file.
// When the server asks for one that was not there, or refuses the one it found, the driver's own words do
// not say where it was looked for, so the refusal names the file and the line it needs.
void AddPasswordFileHint(CDBException& e) {
    const bool missing = e.m_strError.find("no password supplied") != std::string::npos;
    const bool refused = e.m_strError.find("password authentication failed") != std::string::npos;
    if (!missing && !refused)
        return;
    std::string file;
    if (const char* named = std::getenv("PGPASSFILE"); named && *named)
        file = named;
    else if (const char* home = std::getenv("HOME"); home && *home)
        file = std::string(home) + "/.pgpass";
    else
        file = "~/.pgpass";
    e.m_strError += "\nThe server wants a password. It is read from the password file " + file +
                    " (PGPASSFILE, else .pgpass in the home folder), which only its owner may read (chmod "
                    "600), from the line host:port:database:user:password of this server, database and user.";
    // The driver's library passes over a file that others may read as if it were not there, and the server
    // then says no more than for a missing password.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::perms permissions = fs::status(file, error).permissions();
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    if (!error && fs::exists(file, error) && (permissions & others) != fs::perms::none)
        e.m_strError += "\nThe file " + file +
                        " was skipped because others than its owner may read or change it: chmod 600 " +
                        file + ".";
}
} // namespace

CEDIDatabase::CEDIDatabase(CEDILogicalDB* system) : m_pSystem(system) {}

CEDIDatabase::~CEDIDatabase() = default;

void CEDIDatabase::ThrowDBException(RETCODE nRetCode, HSTMT hstmt) {
    AfxThrowDBException(nRetCode, this, hstmt);
}

void CEDIDatabase::NoteStatement(const std::string& sql) const {
    if (m_statementObserver)
        m_statementObserver(sql);
}

void CEDIDatabase::MarkWritten() {
    if (m_pSystem)
        m_pSystem->MarkLinkWritten(this);
}

// ---- connecting ----

BOOL CEDIDatabase::Connect(const std::string& dataSource, BOOL exclusive, BOOL readOnly,
                           const std::string& connect) {
    m_bExclusive = exclusive;
    m_bReadOnly = readOnly;
    const std::string connectText = str::StartsWith(connect, "ODBC;") ? connect : "ODBC;" + connect;
    if (!IsOpen() && !OpenDataSource(dataSource, readOnly, connectText))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        LearnTransactions();
        m_bSqlite = str::EqualsNoCase(GetInfoString(SQL_DBMS_NAME), "SQLite");
        LearnConnectionTexts(dataSource);
        AttachQualifierDatabase(dataSource);
        return TRUE;
    });
}

BOOL CEDIDatabase::OpenDataSource(const std::string& dataSource, BOOL readOnly,
                                  const std::string& connectText) {
    return RunWithRetry(kModule, __LINE__, [&] {
        CCaptureWaitCursor wait;
        try {
            // There is no exclusive access through ODBC; the option is kept for Reconnect only.
            return Open(dataSource, FALSE, readOnly, connectText, TRUE);
        } catch (CDBException& e) {
            AddPasswordFileHint(e);
            throw;
        }
    });
}

void CEDIDatabase::LearnTransactions() {
    if (GetCursorCommitBehavior() != 0 && GetCursorRollbackBehavior() != 0)
        m_bTransactions = TRUE;
}

void CEDIDatabase::LearnConnectionTexts(const std::string& dataSource) {
    const std::string& complete = GetConnect();
    m_strUserID = GetInfoString(SQL_USER_NAME);
    if (m_strUserID.empty())
        m_strUserID = ConnectValue(complete, "UID=");
    if (m_strUserID.empty())
        m_strUserID = GetOdbcIniString(dataSource, "UID");
    m_strPassword = ConnectValue(complete, "PWD=");
    if (m_strPassword.empty())
        m_strPassword = GetOdbcIniString(dataSource, "PWD");
    m_strDatabaseName = ConnectValue(complete, "DNAM=");
    if (m_strDatabaseName.empty())
        m_strDatabaseName = CDatabase::GetDatabaseName();
}

// SQLite has no schemas: a system with a qualifier keeps its definitions in the file <qualifier>.db beside
// the database the data source names, attached under the qualifier's name.
void CEDIDatabase::AttachQualifierDatabase(const std::string& dataSource) {
    if (m_strQualifier.empty() || !m_bSqlite)
        return;
    std::string file = ConnectValue(GetConnect(), "DATABASE=");
    if (file.empty())
        file = GetOdbcIniString(dataSource, "Database");
    const std::string path = (std::filesystem::path(file).parent_path() / (m_strQualifier + ".db")).string();
    const std::string sql = "ATTACH DATABASE ? AS " + m_strQualifier;

    HSTMT statement = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_hdbc, &statement);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    std::unique_ptr<void, void (*)(void*)> guard(statement,
                                                 [](void* h) { SQLFreeHandle(SQL_HANDLE_STMT, h); });
    SQLLEN length = SQLLEN(path.size());
    rc = SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                          std::max<SQLULEN>(path.size(), 1), 0, const_cast<char*>(path.c_str()), length,
                          &length);
    if (SQL_SUCCEEDED(rc))
        rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc, statement);
    NoteStatement(sql);
}

BOOL CEDIDatabase::Reconnect() {
    const std::string connect = GetConnect();
    Close();
    return Connect({}, m_bExclusive, m_bReadOnly, connect);
}

// ---- version record ----

void CEDIDatabase::SplitVersionRecord(const std::string& data) {
    m_strRelease = data.substr(0, kReleaseEnd);
    m_strVersion = data.size() > kReleaseEnd ? data.substr(kReleaseEnd, kVersionEnd - kReleaseEnd) : "";
    m_strFlag1 = data.size() > kFlag1At ? data.substr(kFlag1At, 1) : "";
    m_strFlag2 = data.size() > kFlag2At ? data.substr(kFlag2At, 1) : "";
    m_strUpdateMark = data.size() > kUpdateMarkAt ? data.substr(kUpdateMarkAt, 1) : "";
    m_strRest = data.size() > kRestAt ? data.substr(kRestAt) : "";
}

BOOL CEDIDatabase::ReadVersion() {
    return RunWithRetry(kModule, __LINE__, [&] {
        std::unique_ptr<CEDIObSet> set = NewVersionSet(this);
        if (!set->Open(CRecordset::dynamic, CRecordset::readOnly)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kVersionTableMissing);
            return FALSE;
        }
        m_strUpdateMark.clear();
        m_strRest.clear();
        if (set->IsEOF()) {
            m_strRelease = kDefaultRelease;
            m_strVersion = kDefaultVersion;
            m_strFlag1 = "Y";
            return TRUE;
        }
        SplitVersionRecord(*set->GetColumnString(kSysDataColumn, TRUE, FALSE));
        if (m_strRelease.size() < kReleaseEnd) {
            m_strRelease = kDefaultRelease;
            m_strVersion = kDefaultVersion;
        }
        if (m_strFlag1.empty())
            m_strFlag1 = m_strRelease == kDefaultRelease ? "Y" : "N";
        return TRUE;
    });
}

BOOL CEDIDatabase::WriteVersion(int /*kind*/, std::optional<std::string> flag1,
                                std::optional<std::string> flag3, std::optional<std::string> rest) {
    return RunWithRetry(kModule, __LINE__, [&] {
        std::unique_ptr<CEDIObSet> set = NewVersionSet(this);
        if (!set->Open(CRecordset::snapshot, CRecordset::none)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kVersionTableMissing);
            return FALSE;
        }
        if (set->IsEOF()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kVersionRowMissing,
                                          m_pSystem ? m_pSystem->GetSystemName() : std::string());
            return FALSE;
        }
        std::string data = *set->GetColumnString(kSysDataColumn, TRUE, FALSE);
        if (data.size() < kRestAt)
            data.resize(kRestAt, ' ');
        if (flag1 && !flag1->empty())
            data[kFlag1At] = (*flag1)[0];
        if (flag3 && !flag3->empty())
            data[kUpdateMarkAt] = (*flag3)[0];
        if (rest) {
            data.resize(kRestAt);
            data += *rest;
        }
        // The configuration tables' edit-buffer path: the base writes the changed column by the row's key.
        set->CRecordset::Edit();
        const int type = set->GetColumnType(kSysDataColumn);
        ConvertTypedValue(type, set->GetColumnValue(kSysDataColumn), tcText, &data);
        set->CRecordset::Update();
        MarkWritten();
        return TRUE;
    });
}

// ---- connection check ----

BOOL CEDIDatabase::Ping(BOOL& alive) {
    alive = FALSE;
    if (m_strProbe.empty())
        m_strProbe = "SELECT * FROM " + (m_strQualifier.empty() ? std::string() : m_strQualifier + ".") +
                     "EDIPSVL" + " WHERE SYSKEY='9'";
    HSTMT statement = SQL_NULL_HSTMT;
    BOOL lost = FALSE;
    if (!AllocStatement(TRUE, statement, lost)) {
        if (!lost)
            return FALSE;
        alive = FALSE;
        return TRUE;
    }
    const BOOL ran = RunProbe(statement, alive);
    AllocStatement(FALSE, statement, lost);
    return ran;
}

BOOL CEDIDatabase::RunProbe(HSTMT statement, BOOL& alive) {
    for (;;) {
        const SQLRETURN rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(m_strProbe.data()),
                                           SQLINTEGER(m_strProbe.size()));
        NoteStatement(m_strProbe);
        if (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
            alive = TRUE;
            return TRUE;
        }
        std::string state;
        int answer = 0;
        if (!FirstDiagState(SQL_HANDLE_STMT, statement, state)) {
            answer = GetMessageLog().ReportMessage(kModule, __LINE__, kProbeUnknown, m_strDatabaseName,
                                                   m_strQualifier);
        } else if (IsConnectionLostState(state)) {
            alive = FALSE;
            return TRUE;
        } else {
            const CDBException e = MakeDBException(rc, this, statement);
            answer = GetMessageLog().ReportMessage(kModule, __LINE__, kProbeFailed, int(rc), e.m_strError,
                                                   e.m_strStateNativeOrigin);
        }
        if (answer != IDRETRY)
            return FALSE;
        SQLFreeStmt(statement, SQL_CLOSE);
    }
}

BOOL CEDIDatabase::AllocStatement(BOOL allocate, HSTMT& handle, BOOL& lost) {
    lost = FALSE;
    if (!allocate) {
        if (handle != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle);
        handle = SQL_NULL_HSTMT;
        return TRUE;
    }
    for (;;) {
        // A link that is not connected is a connection that does not exist.
        if (m_hdbc == SQL_NULL_HDBC) {
            lost = TRUE;
            return FALSE;
        }
        const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_hdbc, &handle);
        if (SQL_SUCCEEDED(rc))
            return TRUE;
        handle = SQL_NULL_HSTMT;
        std::string state;
        int answer = 0;
        if (!FirstDiagState(SQL_HANDLE_DBC, m_hdbc, state)) {
            answer = GetMessageLog().ReportMessage(kModule, __LINE__, kAllocUnknown, m_strDatabaseName,
                                                   m_strQualifier);
            if (answer != IDRETRY) {
                lost = TRUE;
                return FALSE;
            }
            continue;
        }
        if (IsConnectionLostState(state)) {
            lost = TRUE;
            return FALSE;
        }
        const CDBException e = MakeDBException(rc, this, SQL_NULL_HSTMT);
        answer = GetMessageLog().ReportMessage(kModule, __LINE__, kAllocFailed, int(rc), e.m_strError,
                                               e.m_strStateNativeOrigin);
        if (answer != IDRETRY)
            return FALSE;
    }
}

// ---- batched inserts ----

BOOL CEDIDatabase::AddBatchedInsert(const std::string& table, const std::string& sql,
                                    const std::vector<CInsertBatch::Parameter>& parameters,
                                    const std::vector<const void*>& data,
                                    const std::vector<SQLLEN>& indicators, const std::string& rowName) {
    auto found =
        std::find_if(m_insertBatches.begin(), m_insertBatches.end(),
                     [&](const std::unique_ptr<CInsertBatch>& batch) { return batch->GetSQL() == sql; });
    if (found == m_insertBatches.end()) {
        m_insertBatches.push_back(std::make_unique<CInsertBatch>(table, sql, parameters));
        found = m_insertBatches.end() - 1;
    }
    CInsertBatch& batch = **found;
    batch.AddRow(data, indicators, rowName);
    return batch.GetRowCount() < kBatchRows || SendBatches({&batch});
}

SQLRETURN CEDIDatabase::RunWriteStatement(const std::function<SQLRETURN()>& execute) {
    const bool guarded =
        !m_bSqlite && IsInTransaction() && !(m_pSystem != nullptr && m_pSystem->WritesInBulk());
    if (!guarded)
        return execute();
    const std::string savepoint = kWriteSavepoint;
    RunLinkStatement("SAVEPOINT " + savepoint);
    SQLRETURN rc = SQL_ERROR;
    try {
        rc = execute();
    } catch (...) {
        RunLinkStatement("ROLLBACK TO SAVEPOINT " + savepoint);
        RunLinkStatement("RELEASE SAVEPOINT " + savepoint);
        throw;
    }
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        RunLinkStatement("ROLLBACK TO SAVEPOINT " + savepoint);
    RunLinkStatement("RELEASE SAVEPOINT " + savepoint);
    return rc;
}

BOOL CEDIDatabase::FlushInserts(const std::string& table,
                                const std::vector<CInsertBatch::Equality>& conditions) {
    std::vector<CInsertBatch*> group;
    for (const std::unique_ptr<CInsertBatch>& batch : m_insertBatches)
        if ((table.empty() || batch->GetTable() == table) && batch->GetRowCount() > 0 &&
            (conditions.empty() || batch->MayMeet(conditions)))
            group.push_back(batch.get());
    return group.empty() || SendBatches(std::move(group));
}

// A refused batch is reported with its refused row (by name, with the database's reason) and goes again on
// Retry; otherwise its rows are given up, and the caller rolls the transaction back. The batches of the
// group after it are not sent.
BOOL CEDIDatabase::SendBatches(std::vector<CInsertBatch*> group) {
    for (;;) {
        BatchFailure failure;
        std::size_t sent = 0;
        const bool done = TrySendBatches(*this, group, failure, sent);
        for (std::size_t i = 0; i < (done ? group.size() : sent); ++i)
            group[i]->Clear();
        if (done || sent > 0)
            MarkWritten();
        if (done)
            return TRUE;
        group.erase(group.begin(), group.begin() + std::ptrdiff_t(sent));
        CInsertBatch& batch = *group.front();
        const std::string name = failure.row >= 0 ? batch.GetRowName(failure.row) : std::string();
        const std::string table =
            m_strQualifier.empty() ? batch.GetTable() : m_strQualifier + "." + batch.GetTable();
        const std::string error = MaskServerErrorSecrets(batch.GetTable(), failure.error);
        const std::string description = name.empty() ? error : name + ": " + error;
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kInsertFailed, table, int(failure.rc),
                                          description, failure.state) == IDRETRY)
            continue;
        m_strFailedInsert = name;
        batch.Clear();
        return FALSE;
    }
}

void CEDIDatabase::DiscardInserts() {
    m_insertBatches.clear();
}

std::string CEDIDatabase::TakeFailedInsertName() {
    return std::exchange(m_strFailedInsert, std::string());
}
