/*
 * Builds, binds and runs one query, then copies a single column of its rows. The caller's values
 * are touched only after the query has run, so a failure leaves them unchanged.
 */
#include "standards/StdColumnQuery.h"

#include "objmgr/Query.h"

#include <algorithm>

BOOL ReadQueryColumn(CEDILogicalDB* system, int kind, int column, const std::vector<ColumnCondition>& conditions,
                     std::vector<std::string>& values) {
    CQuery query(kind);
    if (system == nullptr || !query.LoadColumns())
        return FALSE;
    std::vector<int> selected;
    for (const ColumnCondition& condition : conditions)
        selected.push_back(condition.column);
    // The conditions' columns are selected too. Conditions on 0 and 3 with column 3 wanted give
    // {0, 3} once sorted and freed of duplicates.
    selected.push_back(column);
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    query.SetSelectedColumns(selected);
    // Filter i takes value i, so each filter is added just before its value is bound.
    for (std::size_t i = 0; i < conditions.size(); ++i)
        if (!query.AddFilter(conditions[i].column, "", conditions[i].sqlOperator, FALSE) ||
            !query.BindFilterValue(int(i), conditions[i].value))
            return FALSE;
    if (!query.Execute(system, nullptr, FALSE))
        return FALSE;
    // Cells count by place in the selection, not by column number: column 3 in {0, 3} is cell 1.
    const int cell = int(std::find(selected.begin(), selected.end(), column) - selected.begin());
    values.reserve(values.size() + std::size_t(query.GetRowCount()));
    for (int row = 0; row < query.GetRowCount(); ++row)
        values.push_back(query.GetCellText(row, cell));
    return TRUE;
}
