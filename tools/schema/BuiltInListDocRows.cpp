/*
 * Turns the kBuiltInListTabs table into rows of a new configuration database: a TListDoc row for
 * each tab, and a stored query for a tab whose type and name no built-in query has.
 * ConfigurationQueryRows takes the BuiltInQueryRows first and appends the tab queries after them,
 * so a built-in query wins over the plain row its tab would get.
 */
#include "tools/schema/BuiltInListDocRows.h"

#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "tools/schema/BuiltInListDocTable.h"
#include "tools/schema/BuiltInQueryTable.h"
#include "tools/schema/SchemaDdl.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

void AppendTabQueryRows(std::vector<StoredQueryRow>& rows) {
    std::set<std::pair<int, std::string>> present;
    for (const StoredQueryRow& row : rows)
        present.emplace(row.type, row.name);
    for (const BuiltInListTab& tab : kBuiltInListTabs) {
        // The emplace both tests and records the pair, so two tabs that share a type and name add
        // one row between them.
        if (!present.emplace(tab.queryType, tab.queryName).second)
            continue;
        StoredQueryRow row;
        row.type = tab.queryType;
        row.name = tab.queryName;
        row.description = tab.caption;
        if (tab.queryType == kMessageLogQuery.type && row.name == kMessageLogQuery.name) {
            row.description = kMessageLogQuery.description;
            row.selectColumns = kMessageLogQuery.selectColumns;
            row.sortColumns = kMessageLogQuery.sortColumns;
            row.sortDirections = kMessageLogQuery.sortDirections;
        }
        row.flags = kBuiltInQueryFlags;
        rows.push_back(std::move(row));
    }
}

void InsertBuiltInListDocs(CDatabase& db, const SchemaDdl& ddl) {
    const std::string table = ddl.QualifiedName("TListDoc");
    OdbcStatement insert(db,
                         "INSERT INTO " + table +
                             " (DocName, TabID, TabCaption, QryType, QryName) SELECT CAST(? AS VARCHAR(40)), "
                             "CAST(? AS INTEGER), CAST(? AS VARCHAR(40)), CAST(? AS INTEGER), "
                             "CAST(? AS VARCHAR(40)) WHERE NOT EXISTS (SELECT 1 FROM " +
                             table + " WHERE DocName = ? AND TabID = CAST(? AS INTEGER))");
    // The document name and tab id are bound twice, as values and again for the NOT EXISTS test,
    // so the seven texts must keep the order of the markers.
    for (const BuiltInListTab& tab : kBuiltInListTabs)
        insert.Execute({tab.documentName, std::to_string(tab.tabId), tab.caption,
                        std::to_string(tab.queryType), tab.queryName, tab.documentName,
                        std::to_string(tab.tabId)});
}

std::vector<StoredQueryRow> ConfigurationQueryRows() {
    std::vector<StoredQueryRow> rows = BuiltInQueryRows();
    AppendTabQueryRows(rows);
    return rows;
}
