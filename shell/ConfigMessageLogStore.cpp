/*
 * Keeps the message log in the configuration database by two routes. Rows go through a recordset
 * borrowed from the configuration agent, which OpenLogSet fetches, AppendLogRow fills and
 * CloseLogSet hands back. The purge goes past that recordset, as a prepared ODBC statement on the
 * link of the log table. Rows are refused until OpenLogSet has succeeded, and the agent must
 * outlive this object because the destructor still hands the recordset back to it.
 */
#include "shell/ConfigMessageLogStore.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "shell/AppState.h"
#include "shell/ConfigAgent.h"

#include <ctime>

namespace {
// TMsgLog columns.
constexpr int kLastUdt = 0;
constexpr int kLastUid = 1;
constexpr int kMsgId = 2;
constexpr int kContext = 3;
constexpr int kLocation = 4;
constexpr int kMsg = 5;

// Frees a statement handle however the scope is left.
struct Statement {
    explicit Statement(CDatabase& db) : db(db) {
        const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &handle);
        if (!SQL_SUCCEEDED(rc))
            db.ThrowDBException(rc);
    }
    ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // SQL_NO_DATA passes because ODBC 3 answers it for a searched delete that matches no row, and
    // a purge with nothing to remove is no error.
    void Check(SQLRETURN rc) const {
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
            db.ThrowDBException(rc, handle);
    }
    CDatabase& db;
    SQLHSTMT handle = SQL_NULL_HSTMT;
};
} // namespace

CConfigMessageLogStore::~CConfigMessageLogStore() {
    CloseLogSet();
}

bool CConfigMessageLogStore::OpenLogSet() {
    // The earlier set goes back first, so the pointer is not overwritten while it still holds one.
    // If the agent then answers nullptr, AppendLogRow refuses rows until a later call succeeds.
    CloseLogSet();
    m_pLogSet = m_agent.OpenMessageLogSet("");
    return m_pLogSet != nullptr;
}

void CConfigMessageLogStore::CloseLogSet() {
    m_agent.CloseRecordset(m_pLogSet);
    m_pLogSet = nullptr;
}

bool CConfigMessageLogStore::AppendLogRow(const MessageLogRow& row) {
    if (m_pLogSet == nullptr)
        return false;
    // The set stays open for the whole run. A lost connection is reconnected before the row goes (a write
    // on it could never succeed, however often it were tried), and a reconnect closes the sets of the link,
    // so the log's set is opened again on the new connection.
    CEDILogicalDB* config = m_agent.GetConfigDB();
    if (config == nullptr || !config->CheckConnection())
        return false;
    if (!m_pLogSet->IsOpen() && !OpenLogSet())
        return false;
    CEDIObSet& set = *m_pLogSet;
    try {
        set.AddNew();
        *static_cast<LONG*>(set.GetColumnValue(kLastUdt)) = static_cast<LONG>(std::time(nullptr));
        *static_cast<std::string*>(set.GetColumnValue(kLastUid)) = m_agent.GetUserId();
        *static_cast<LONG*>(set.GetColumnValue(kMsgId)) = row.msgId;
        *static_cast<std::string*>(set.GetColumnValue(kContext)) = row.context;
        *static_cast<LONG*>(set.GetColumnValue(kLocation)) = row.location;
        *static_cast<std::string*>(set.GetColumnValue(kMsg)) = row.msg;
        return set.Update() != FALSE;
    } catch (...) {
        // The same set serves the next row, so the record begun by AddNew is dropped before the
        // exception goes on to the caller.
        set.CancelUpdate();
        throw;
    }
}

void CConfigMessageLogStore::ExecutePurge(std::string_view sql, const std::string& userId, LONG cutoff) {
    CEDILogicalDB* config = m_agent.GetConfigDB();
    CEDIDatabase* link = config ? config->GetDatabaseFor(CConfigAgent::typeMessageLog) : nullptr;
    if (link == nullptr || !link->IsOpen())
        return;
    // The statement names the table bare; a configuration qualifier goes in front of it.
    std::string text(sql);
    // Each TMsgLog in the text is replaced: with the qualifier CFG the table reads CFG.TMsgLog.
    if (const std::string qualifier = link->GetQualifier(); !qualifier.empty())
        text = str::ReplaceAll(text, "TMsgLog", qualifier + ".TMsgLog");
    Statement statement(*link);
    // SQLBindParameter keeps only addresses, and the driver reads the values in SQLExecute, so
    // these locals and userId must stay alive and unchanged until then. The text needs two
    // parameter markers, the user ID first and the cutoff second.
    SQLLEN userLength = SQLLEN(userId.size());
    SQLLEN cutoffLength = 0;
    SQLINTEGER cutoffValue = cutoff;
    statement.Check(SQLPrepare(statement.handle, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
    // The column size is at least 1 because a driver may refuse 0 for a VARCHAR; userLength still
    // carries the true length of an empty ID.
    statement.Check(SQLBindParameter(statement.handle, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                     std::max<SQLULEN>(userId.size(), 1), 0, const_cast<char*>(userId.data()),
                                     userLength, &userLength));
    statement.Check(SQLBindParameter(statement.handle, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0,
                                     &cutoffValue, 0, &cutoffLength));
    link->NoteStatement(text);
    statement.Check(SQLExecute(statement.handle));
}

std::string CConfigMessageLogStore::GetUserId() const {
    return m_agent.GetUserId();
}

bool CConfigMessageLogStore::HasConfigSystem() const {
    return m_agent.GetConfigDB() != nullptr;
}

bool CConfigMessageLogStore::IsConfigSystemDefined() const {
    return HasConfigSystem() && m_agent.GetConfigDB()->IsDefined();
}

bool CConfigMessageLogStore::RegisterService(CMessageLog& log) {
    // Registration comes first because the agent finds an object's stored state by its registry
    // entry.
    if (!m_appState.RegisterObject(&log, CMessageLog::kStateKind, CMessageLog::kStateName))
        return false;
    m_agent.RestoreObjectState(&log);
    return true;
}
