/*
 * Takes and reads a record lock with two statements that share one WHERE clause and one routine,
 * Run. Take sends the conditional UPDATE and judges by the row count; ReadHolder sends a SELECT
 * and returns the stored text without trailing blanks. Run binds the lock text, if given, and then
 * the set's current key values, in the order of the markers. Each attempt allocates its own
 * statement handle, and a failed bind or execution throws inside RunWithRetry.
 */
#include "core/RecordLock.h"

#include "core/EDIDatabase.h"
#include "core/EDIObSet.h"
#include "core/EDIObSetBindTypes.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/DBException.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "Ediobj";
constexpr SQLULEN kLockLength = 17;
constexpr SQLLEN kHolderRoom = 64;

// Frees the statement handle however the run ends.
class StatementHandle {
public:
    explicit StatementHandle(CEDIDatabase& link) : m_link(link) {
        BOOL lost = FALSE;
        // A failed allocation leaves the null handle, which Run tests and the destructor skips.
        if (!link.AllocStatement(TRUE, m_handle, lost))
            m_handle = SQL_NULL_HSTMT;
    }
    ~StatementHandle() {
        if (m_handle != SQL_NULL_HSTMT) {
            BOOL lost = FALSE;
            m_link.AllocStatement(FALSE, m_handle, lost);
        }
    }
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    HSTMT Get() const { return m_handle; }

private:
    CEDIDatabase& m_link;
    HSTMT m_handle = SQL_NULL_HSTMT;
};

// SQL_NO_DATA passes because an UPDATE that matches no record is a normal outcome here: the race
// was lost.
void Check(SQLRETURN rc, CEDIDatabase& link, HSTMT statement) {
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        AfxThrowDBException(rc, &link, statement);
}
} // namespace

CRecordLock::CRecordLock(CEDIObSet& set) : m_set(set) {}

// Each key column gets one marker, and Run binds the key values by position, so GetKeyColumnNames
// and GetKeyColumns must list the columns in the same order. With keys A and B the text starts
// "A=? AND B=?"; the fixed columns follow as constants and need no binding.
std::string CRecordLock::WhereText() const {
    std::vector<std::string> names;
    m_set.GetKeyColumnNames(names);
    std::string where;
    for (const std::string& name : names)
        where += (where.empty() ? "" : " AND ") + name + "=?";
    // The discriminator columns keep the record of this object type apart from its table neighbours.
    const TableDesc& desc = *m_set.GetTableDesc();
    if (desc.condition)
        where += std::string(" AND (") + desc.condition + ")";
    for (const FixedColumnDesc& fixed : desc.fixedColumns)
        where += std::string(" AND ") + fixed.name + "=" +
                 FormatTypedValue(fixed.constantType, fixed.constant, TRUE);
    return where;
}

std::string CRecordLock::TakeSQL() const {
    return "UPDATE " + m_set.GetTableName(TRUE) + " SET LOGLOCK=? WHERE " + WhereText() +
           " AND (LOGLOCK IS NULL OR LOGLOCK='')";
}

std::string CRecordLock::HolderSQL() const {
    return "SELECT LOGLOCK FROM " + m_set.GetTableName(TRUE) + " WHERE " + WhereText();
}

BOOL CRecordLock::Run(const std::string& sql, const std::string* lockText, long& affected,
                      std::string* read) {
    CEDIDatabase& link = *m_set.GetLink();
    std::vector<int> keys;
    if (!m_set.GetKeyColumns(keys))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        StatementHandle statement(link);
        if (statement.Get() == SQL_NULL_HSTMT)
            return FALSE;
        const HSTMT handle = statement.Get();
        // Slot 0 belongs to the lock text and slot k + 1 to key k. ODBC reads the slots when the
        // statement runs, so the vector must live and keep its size until then.
        std::vector<SQLLEN> indicators(keys.size() + 1, SQL_NTS);
        SQLUSMALLINT number = 1;
        if (lockText) {
            Check(SQLBindParameter(handle, number++, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, kLockLength, 0,
                                   const_cast<char*>(lockText->c_str()), 0, &indicators[0]),
                  link, handle);
        }
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int type = m_set.GetColumnType(keys[k]);
            void* value = m_set.GetColumnValue(keys[k]);
            const ParameterBinding* binding = FindParameterBinding(type);
            if (!binding || binding->data == ParameterBinding::NotBound ||
                binding->data == ParameterBinding::ByteBuffer)
                AfxThrowDBException(SQL_ERROR, &link, SQL_NULL_HSTMT);
            SQLPOINTER data = value;
            SQLULEN size = 0;
            if (binding->data == ParameterBinding::StringChars) {
                data = tv::Text(value).data();
                // The size counts the terminator, so "AB" gives 3, and the indicator stays
                // SQL_NTS.
                size = SQLULEN(tv::Text(value).size() + 1);
            } else if (binding->data == ParameterBinding::FixedText) {
                size = SQLULEN(std::char_traits<char>::length(static_cast<const char*>(value)) + 1);
            } else {
                indicators[k + 1] = 0;
            }
            Check(SQLBindParameter(handle, number++, SQL_PARAM_INPUT, binding->cType, binding->sqlType, size,
                                   0, data, SQLLEN(size), &indicators[k + 1]),
                  link, handle);
        }
        const SQLRETURN rc =
            SQLExecDirect(handle, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS);
        // Comes before Check so that a failed statement is noted as well.
        link.NoteStatement(sql);
        Check(rc, link, handle);
        affected = 0;
        if (read) {
            read->clear();
            char holder[kHolderRoom] = {};
            SQLLEN length = 0;
            const SQLRETURN fetched = SQLFetch(handle);
            Check(fetched, link, handle);
            // No row or a NULL LOGLOCK leaves read empty and still counts as success.
            if (fetched != SQL_NO_DATA &&
                SQL_SUCCEEDED(SQLGetData(handle, 1, SQL_C_CHAR, holder, kHolderRoom, &length)) &&
                length != SQL_NULL_DATA)
                *read = holder;
            return TRUE;
        }
        SQLLEN count = 0;
        if (rc != SQL_NO_DATA)
            Check(SQLRowCount(handle, &count), link, handle);
        affected = long(count);
        if (affected > 0)
            link.MarkWritten();
        return TRUE;
    });
}

BOOL CRecordLock::Take(const std::string& lockText, BOOL& won) {
    won = FALSE;
    long affected = 0;
    if (!Run(TakeSQL(), &lockText, affected, nullptr))
        return FALSE;
    // TRUE with won FALSE means that the record was already locked or that no record matched the
    // keys.
    won = affected > 0;
    return TRUE;
}

// This is a separate statement, so the lock may have been released since Take lost it, and holder
// can come back empty.
BOOL CRecordLock::ReadHolder(std::string& holder) {
    long affected = 0;
    if (!Run(HolderSQL(), nullptr, affected, &holder))
        return FALSE;
    // For a text of blanks only, find_last_not_of returns npos, and npos + 1 is 0, so everything
    // is erased.
    holder.erase(holder.find_last_not_of(' ') + 1);
    return TRUE;
}
