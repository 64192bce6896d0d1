/*
 * Prepares a statement's text for one system and runs it over that system's ODBC link. Open
 * fetches the qualifier and turns it into a prefix, SetSQL writes that prefix into the text, and
 * Execute binds the values and sends the result. Open must come before SetSQL, because the prefix
 * is substituted when the text is set and not when it runs. Exceptions inside Open, SetSQL and
 * Execute are reported and come back as FALSE.
 */
#include "objmgr/ActionQuery.h"

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "platform/odbc/DBException.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <memory>

namespace {
constexpr const char* kModule = "actqry";
constexpr std::string_view kPlaceholder = "&HLQ.";

// Every placeholder replaced from the left; what was put in is not scanned again.
std::string ReplacePlaceholders(const std::string& text, const std::string& prefix) {
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, from)) {
        result.append(text, from, at - from);
        result += prefix;
        // Searching resumes behind the placeholder in the source text, so a prefix that itself
        // contained the placeholder could not cause an endless loop.
        from = at + kPlaceholder.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}
} // namespace

CActionQuery::CActionQuery(int objectType) : CQuery(objectType) {}

CActionQuery::~CActionQuery() = default;

BOOL CActionQuery::Open(CEDILogicalDB* system) {
    try {
        m_pSystem = system;
        const std::string qualifier = system->GetQualifier(m_nObjectType);
        // The dot belongs to the prefix: qualifier ABC turns &HLQ.T into ABC.T, and an empty
        // qualifier leaves plain T.
        m_strPrefix = qualifier.empty() ? std::string() : qualifier + ".";
        return LoadColumns();
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CActionQuery::SetSQL(const std::optional<std::string>& text) {
    try {
        m_strSelect = text ? ReplacePlaceholders(*text, m_strPrefix) : std::string();
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

void CActionQuery::SetResultColumns(const std::vector<int>& columns) {
    // The display order holds positions in this list, not column numbers: columns 7 and 2 give the
    // order 0, 1.
    m_selectedColumns = columns;
    m_displayOrder.clear();
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_displayOrder.push_back(int(i));
}

BOOL CActionQuery::Execute() {
    return Execute(std::vector<std::string>());
}

BOOL CActionQuery::Execute(const std::vector<std::string>& values) {
    if (m_pSystem == nullptr)
        return FALSE;
    try {
        CEDIDatabase* link = m_pSystem->GetDatabaseFor(m_nObjectType);
        if (link == nullptr)
            return FALSE;
        HSTMT statement = SQL_NULL_HSTMT;
        SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, link->m_hdbc, &statement);
        if (!SQL_SUCCEEDED(rc))
            link->ThrowDBException(rc);
        // Frees the statement on each way out from here. When an exception is thrown below, it is
        // built first, while the handle can still be read for diagnostics.
        const std::unique_ptr<void, void (*)(void*)> guard(
            statement, [](void* h) { SQLFreeHandle(SQL_HANDLE_STMT, h); });
        // Sized once before binding: the driver keeps the address of each length until execution,
        // so the vector must not grow in between.
        std::vector<SQLLEN> lengths(values.size());
        for (std::size_t i = 0; i < values.size() && SQL_SUCCEEDED(rc); ++i) {
            lengths[i] = SQLLEN(values[i].size());
            // The column size is at least 1 because drivers may refuse a VARCHAR of size 0; an
            // empty text still passes its true length 0. A failed bind ends the loop and skips
            // execution.
            rc = SQLBindParameter(statement, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                  std::max<SQLULEN>(values[i].size(), 1), 0,
                                  const_cast<char*>(values[i].data()), lengths[i], &lengths[i]);
        }
        if (SQL_SUCCEEDED(rc))
            rc = SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(m_strSelect.data()),
                               SQLINTEGER(m_strSelect.size()));
        // Noted before the result is checked, so a failing statement is noted too.
        link->NoteStatement(m_strSelect);
        // A statement that matched no row has run all the same.
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
            throw MakeDBException(rc, link, statement);
        return TRUE;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}
