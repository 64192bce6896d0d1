// The fix-pack update of a system's PC database: the transaction-store tables gain the document id in
// their fields and primary keys, and the two stored queries are created anew. Each step reports its own
// failure with the names involved and the database's error code and text.
#include "shell/FixPackUpdate.h"

#include "platform/base/IniFile.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/DataSources.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "shell/FixPackViews.h"
#include "shell/PcDatabase.h"
#include "shell/TransactionStoreKeys.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kModule = "dbupdate";
// The key of a data source's section that names its database file.
constexpr const char* kDatabaseKey = "Database";
// Detail text is cut to this many bytes from its front, so a long path at its end may be lost from
// the message.
constexpr std::size_t kMaxSystemTextLength = 300;

constexpr UINT kPathEmpty = 11251;
constexpr UINT kPathMissing = 11252;
constexpr UINT kDataSourceMissing = 11253;
constexpr UINT kOpenFailed = 11254;
constexpr UINT kCreateIndexFailed = 11257;
constexpr UINT kAddFieldFailed = 11258;
constexpr UINT kOpenTableFailed = 11259;
constexpr UINT kFieldLookupFailed = 11262;
constexpr UINT kIndexLookupFailed = 11264;
constexpr UINT kDeleteIndexFailed = 11265;
constexpr UINT kOpenFailedNoDetail = 11267;
constexpr UINT kDriverNotLoaded = 11268;
constexpr UINT kQueryLookupFailed = 11269;
constexpr UINT kDeleteQueryFailed = 11270;
constexpr UINT kCreateQueryFailed = 11271;

void Report(int line, UINT id, std::vector<MessageArg> args) {
    GetMessageLog().ReportMessageArgs(kModule, line, id, args);
}

// Runs one step: a database failure reports the message with the names followed by the database's error
// code and text and ends the step with FALSE; a memory failure is reported and Retry repeats the step.
template <class Work> BOOL Attempt(int line, UINT id, std::initializer_list<std::string> names, Work&& work) {
    return RunWithRetry(kModule, line, [&]() -> BOOL {
        try {
            work();
            return TRUE;
        } catch (const CDBException& e) {
            // The caller's names keep their order and the database's details follow. A failed
            // field lookup thus passes five arguments: field, table, data source, native code,
            // text.
            std::vector<MessageArg> args(names.begin(), names.end());
            args.emplace_back(e.m_lNativeError);
            args.emplace_back(e.m_strError);
            Report(line, id, std::move(args));
            return FALSE;
        }
    });
}

// Both sides are compared in upper case, so a name the database returns as "docid" matches
// "DocId". An empty list gives false.
bool Contains(const std::vector<std::string>& names, const std::string& wanted) {
    const std::string upper = str::Upper(wanted);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return str::Upper(name) == upper; });
}

// The driver manager's states for a driver that cannot be found or loaded.
bool IsDriverNotLoaded(const CDBException& e) {
    const std::string state = e.SqlState();
    return state == "IM002" || state == "IM003";
}

} // namespace

// Writes path only at the very end, so after FALSE the caller's string is unchanged. Each way of
// failing has reported its own message by then.
BOOL CDBUpdate::GetDatabasePath(const std::string& dataSource, std::string& path) {
    // Only the current user's data sources are looked up.
    const std::string iniPath = UserDataSourceFile();
    // Filled inside the retried lambda, and holds a value whenever RunWithRetry has returned TRUE;
    // the accesses below rely on that.
    std::optional<IniFile> ini;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            try {
                ini = IniFile::Load(iniPath);
            } catch (const CFileException& e) {
                Report(__LINE__, kDataSourceMissing,
                       {dataSource, e.GetErrorMessage().substr(0, kMaxSystemTextLength)});
                return FALSE;
            }
            return TRUE;
        }))
        return FALSE;
    // A section without keys counts as a missing data source. It shares the message id with a file
    // that cannot be loaded, and the detail text tells the two apart.
    if (ini->Keys(dataSource).empty()) {
        const std::string detail = "No data source of that name in " + iniPath;
        Report(__LINE__, kDataSourceMissing, {dataSource, detail.substr(0, kMaxSystemTextLength)});
        return FALSE;
    }
    const std::optional<std::string> value = ini->Find(dataSource, kDatabaseKey);
    if (!value) {
        const std::string detail = std::string("No value \"") + kDatabaseKey + "\" in " + iniPath;
        Report(__LINE__, kPathMissing, {dataSource, detail.substr(0, kMaxSystemTextLength)});
        return FALSE;
    }
    // An entry that exists but is blank gets a different message from an absent one: "Database="
    // followed by spaces ends here, while no Database line at all ended above.
    if (str::Trim(*value).empty()) {
        Report(__LINE__, kPathEmpty, {dataSource});
        return FALSE;
    }
    path = str::Trim(*value);
    return TRUE;
}

BOOL CDBUpdate::OpenDatabase(PcDatabase& db, const std::string& dataSource, const std::string& path) {
    return RunWithRetry(kModule, __LINE__, [&]() -> BOOL {
        try {
            db.Open(path);
            return TRUE;
        } catch (const CDBException& e) {
            // The driver states must be tested first: they are not empty, so they would otherwise
            // be reported as an ordinary open failure. An empty state selects the message without
            // the database's text.
            if (IsDriverNotLoaded(e))
                Report(__LINE__, kDriverNotLoaded, {dataSource, path, e.m_lNativeError});
            else if (e.SqlState().empty())
                Report(__LINE__, kOpenFailedNoDetail, {dataSource, path, e.m_lNativeError});
            else
                Report(__LINE__, kOpenFailed, {dataSource, path, e.m_lNativeError, e.m_strError});
            return FALSE;
        }
    });
}

// Only checks that the table is there; nothing is kept open for the later steps. Absence is turned
// into an exception so that Attempt reports it like a database failure, with native code 0 and
// ODBC's state for an unknown table.
BOOL CDBUpdate::OpenTableDef(PcDatabase& db, const std::string& table, const std::string& dataSource) {
    return Attempt(__LINE__, kOpenTableFailed, {table, dataSource}, [&] {
        if (!db.TableExists(table))
            throw CDBException(SQL_ERROR, "42S02", 0, "no such table: " + table);
    });
}

// The return value says whether the lookup worked, and found carries its answer. When the lookup
// fails found is not assigned, so callers must test the return value first.
BOOL CDBUpdate::FieldExists(PcDatabase& db, const std::string& field, const std::string& table,
                            const std::string& dataSource, BOOL& found) {
    return Attempt(__LINE__, kFieldLookupFailed, {field, table, dataSource},
                   [&] { found = Contains(db.FieldNames(table), field); });
}

BOOL CDBUpdate::AddMissingFields(PcDatabase& db, const std::string& table, const std::string& dataSource) {
    BOOL found = FALSE;
    if (!FieldExists(db, kDocumentIdField, table, dataSource, found))
        return FALSE;
    // A field that is already there counts as success and the table is not altered, which lets the
    // update run again on a converted database.
    return found || Attempt(__LINE__, kAddFieldFailed, {kDocumentIdField, table, dataSource},
                            [&] { db.AddTextField(table, kDocumentIdField, kDocumentIdLength); });
}

BOOL CDBUpdate::IndexExists(PcDatabase& db, const std::string& index, const std::string& table,
                            const std::string& dataSource, BOOL& found) {
    return Attempt(__LINE__, kIndexLookupFailed, {index, table, dataSource},
                   [&] { found = Contains(db.IndexNames(table), index); });
}

BOOL CDBUpdate::DeleteIndexIfPresent(PcDatabase& db, const std::string& index, const std::string& table,
                                     const std::string& dataSource) {
    BOOL found = FALSE;
    if (!IndexExists(db, index, table, dataSource, found))
        return FALSE;
    // The reverse of adding: an absent index is already the wanted state, so TRUE is returned
    // without touching the table.
    return !found || Attempt(__LINE__, kDeleteIndexFailed, {index, table, dataSource},
                             [&] { db.DropIndex(table, index); });
}

// Goes by the index name alone. An index already bearing that name is kept whatever fields it
// covers, so a changed field list takes effect only after the old index has been dropped.
BOOL CDBUpdate::CreateIndexIfMissing(PcDatabase& db, const std::string& index, const std::string& table,
                                     std::initializer_list<const char*> fields,
                                     const std::string& dataSource) {
    BOOL found = FALSE;
    if (!IndexExists(db, index, table, dataSource, found))
        return FALSE;
    return found || Attempt(__LINE__, kCreateIndexFailed, {table, dataSource, index},
                            [&] { db.CreatePrimaryIndex(table, index, fields); });
}

BOOL CDBUpdate::QueryDefExists(PcDatabase& db, const std::string& query, const std::string& dataSource,
                               BOOL& found) {
    return Attempt(__LINE__, kQueryLookupFailed, {query, dataSource},
                   [&] { found = Contains(db.ViewNames(), query); });
}

BOOL CDBUpdate::DeleteQueryDefIfPresent(PcDatabase& db, const std::string& query,
                                        const std::string& dataSource) {
    BOOL found = FALSE;
    if (!QueryDefExists(db, query, dataSource, found))
        return FALSE;
    return !found || Attempt(__LINE__, kDeleteQueryFailed, {query, dataSource}, [&] { db.DropView(query); });
}

BOOL CDBUpdate::CreateQueryDefIfMissing(PcDatabase& db, const std::string& query, const char* select,
                                        const std::string& dataSource) {
    BOOL found = FALSE;
    if (!QueryDefExists(db, query, dataSource, found))
        return FALSE;
    // A PC database has no qualifier.
    return found || Attempt(__LINE__, kCreateQueryFailed, {query, dataSource},
                            [&] { db.CreateView(query, str::ReplaceAll(select, "&HLQ.", "")); });
}

// The deletion must come first, since CreateQueryDefIfMissing would keep an existing query with
// its old text. If the deletion fails, nothing is created.
BOOL CDBUpdate::RecreateQueryDef(PcDatabase& db, const std::string& query, const char* select,
                                 const std::string& dataSource) {
    return DeleteQueryDefIfPresent(db, query, dataSource) &&
           CreateQueryDefIfMissing(db, query, select, dataSource);
}

BOOL CDBUpdate::UpdateTransactionStore(const std::string& dataSource) {
    std::string path;
    PcDatabase db;
    if (!GetDatabasePath(dataSource, path) || !OpenDatabase(db, dataSource, path))
        return FALSE;
    BOOL result = TRUE;
    for (const TransactionStoreKey& key : kTransactionStoreKeys) {
        // The order matters: the field is added before an index can name it, and the old index
        // goes before the new primary one is created, because a table can have only one primary
        // key. The && chain skips the remaining steps once one fails.
        result = OpenTableDef(db, key.table, dataSource) && AddMissingFields(db, key.table, dataSource) &&
                 DeleteIndexIfPresent(db, key.oldIndex, key.table, dataSource) &&
                 CreateIndexIfMissing(db, key.newIndex, key.table, key.fields, dataSource);
        // The first table that fails ends the loop, so the tables after it are not touched.
        if (!result)
            break;
    }
    // The query is replaced only when every table went through; otherwise the stored one stays as
    // it was.
    result = result && RecreateQueryDef(db, kTransactionStoreViewName, kTransactionStoreViewSql, dataSource);
    db.Close();
    return result;
}

// Replaces the map report query alone and changes no table, so it does not depend on
// UpdateTransactionStore having run in the same session.
BOOL CDBUpdate::CreateMapReportView(const std::string& dataSource) {
    std::string path;
    PcDatabase db;
    if (!GetDatabasePath(dataSource, path) || !OpenDatabase(db, dataSource, path))
        return FALSE;
    const BOOL result = RecreateQueryDef(db, kMapReportViewName, kMapReportViewSql, dataSource);
    // Reached after success and failure alike, as the result is held back until the database is
    // closed.
    db.Close();
    return result;
}
