/*
 * Decides which shown columns of a query hold secrets and what text a list shows for them. The
 * run's column order is rebuilt first, because a SELECT text of the query's own is judged by
 * result position, while the table description is judged by column number. A cell counts as secret
 * when either of the two says so.
 */
#include "objmgr/QuerySecretCells.h"

#include "core/TableRegistry.h"
#include "objmgr/Query.h"
#include "objmgr/QueryRunRules.h"
#include "objmgr/SelectListSecrets.h"

#include <algorithm>

namespace {
constexpr const char* kSecretShown = "********";
} // namespace

std::vector<int> QueryRunColumns(const CQuery& query) {
    const std::vector<int>& keys = query.GetKeyColumns();
    std::vector<int> columns = keys;
    // Only the keys are searched here: keys {0, 1} with shown {1, 4} give {0, 1, 4}.
    for (int column : query.GetSelectedColumns())
        if (std::find(keys.begin(), keys.end(), column) == keys.end())
            columns.push_back(column);
    if (query_rules::HasFlagsColumn(query.GetObjectType()) &&
        std::find(columns.begin(), columns.end(), query_rules::kFlagsColumn) == columns.end())
        columns.push_back(query_rules::kFlagsColumn);
    return columns;
}

std::vector<bool> QuerySecretCells(const CQuery& query) {
    const TableDesc* desc = FindTableDesc(query.GetObjectType());
    const std::vector<int> columns = QueryRunColumns(query);
    const std::string& selectText = query.GetSelectText();
    const std::vector<bool> byPosition =
        selectText.empty() ? std::vector<bool>() : SecretSelectPositions(selectText, columns.size());
    std::vector<bool> cells;
    cells.reserve(query.GetSelectedColumns().size());
    for (int column : query.GetSelectedColumns()) {
        bool secret = desc != nullptr && column >= 0 && std::size_t(column) < desc->columns.size() &&
                      (desc->columns[std::size_t(column)].flags & COLUMN_SECRET) != 0;
        const auto at = std::find(columns.begin(), columns.end(), column);
        // With run columns {0, 1, 4}, shown column 4 has position 2, so byPosition[2] is asked. A
        // position past that list leaves the table's answer standing.
        const auto position = std::size_t(at - columns.begin());
        if (at != columns.end() && position < byPosition.size())
            secret = secret || byPosition[position];
        cells.push_back(secret);
    }
    return cells;
}

std::string_view ShownSecretText(bool secret, std::string_view text) {
    return secret && !text.empty() ? std::string_view(kSecretShown) : text;
}
