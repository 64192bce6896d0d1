// CQuery's definition as the query editor and code that fills in conditions change it: shown columns, sort
// order, conditions and their values, and restriction parameters given as lists.
#include "objmgr/Query.h"

#include "platform/base/Time.h"

#include <string>

// A number that IsColumnNumber rejects gives 0 and never indexes m_columnTypes.
int CQuery::GetColumnType(int column) const {
    return IsColumnNumber(column) ? m_columnTypes[column] : 0;
}

// The display order starts again as the identity, so three columns give 0, 1, 2 and any earlier
// arrangement is lost.
void CQuery::SetSelectedColumns(std::vector<int> columns) {
    m_selectedColumns = std::move(columns);
    m_displayOrder.resize(m_selectedColumns.size());
    for (std::size_t i = 0; i < m_displayOrder.size(); ++i)
        m_displayOrder[i] = int(i);
}

// Direction i belongs to column i, so lists of unequal length are refused and the old order stays
// whole.
BOOL CQuery::SetSortOrder(std::vector<int> columns, std::vector<int> directions) {
    if (columns.size() != directions.size())
        return FALSE;
    m_sortColumns = std::move(columns);
    m_sortDirections = std::move(directions);
    return TRUE;
}

QueryCondition CQuery::GetCondition(int index) const {
    if (index < 0 || index >= GetFilterCount())
        return {};
    return {m_filterColumns[index], m_filterValues[index], m_filterPrompts[index], m_filterOperators[index]};
}

// A condition is one index across four parallel lists, so all four must grow, shrink and change
// together. Setting m_bOutsideTexts makes PrepareSet open the run read-only.
void CQuery::AddCondition(QueryCondition condition) {
    m_bOutsideTexts = TRUE;
    m_filterColumns.push_back(condition.column);
    m_filterValues.push_back(std::move(condition.value));
    m_filterPrompts.push_back(std::move(condition.prompt));
    m_filterOperators.push_back(std::move(condition.sqlOperator));
}

BOOL CQuery::SetCondition(int index, QueryCondition condition) {
    if (index < 0 || index >= GetFilterCount())
        return FALSE;
    m_bOutsideTexts = TRUE;
    m_filterColumns[index] = condition.column;
    m_filterValues[index] = std::move(condition.value);
    m_filterPrompts[index] = std::move(condition.prompt);
    m_filterOperators[index] = std::move(condition.sqlOperator);
    // The bound value is keyed by position and belonged to the replaced condition; left in place,
    // it would attach to the new one.
    m_boundFilterValues.erase(index);
    return TRUE;
}

BOOL CQuery::RemoveCondition(int index) {
    if (index < 0 || index >= GetFilterCount())
        return FALSE;
    m_filterColumns.erase(m_filterColumns.begin() + index);
    m_filterValues.erase(m_filterValues.begin() + index);
    m_filterPrompts.erase(m_filterPrompts.begin() + index);
    m_filterOperators.erase(m_filterOperators.begin() + index);
    // Bound values are keyed by condition index, so those behind the removed one move down by one:
    // removing 1 from keys 0, 1, 3 leaves 0 and 2. Map keys can't be changed in place, hence the
    // new map.
    std::map<int, std::string> bound;
    for (auto& [at, text] : m_boundFilterValues)
        if (at != index)
            bound.emplace(at > index ? at - 1 : at, std::move(text));
    m_boundFilterValues = std::move(bound);
    return TRUE;
}

void CQuery::ClearFilters() {
    m_filterColumns.clear();
    m_filterValues.clear();
    m_filterPrompts.clear();
    m_filterOperators.clear();
    m_boundFilterValues.clear();
}

BOOL CQuery::SetFilterValueNumber(int index, long number) {
    if (index < 0 || index >= int(m_filterValues.size()))
        return FALSE;
    // Values are kept as text whatever the column's type, so 42 is stored as "42".
    m_filterValues[index] = std::to_string(number);
    return TRUE;
}

BOOL CQuery::SetFilterValueTime(int index, const CTime& time) {
    if (index < 0 || index >= int(m_filterValues.size()))
        return FALSE;
    m_filterValues[index] = std::to_string(time.GetTime());
    return TRUE;
}

const char* CQuery::GetFilterValueText(int index) const {
    if (index < 0 || index >= int(m_filterValues.size()))
        return nullptr;
    // The pointer refers to the stored string itself and is good only until that value or the list
    // changes. An empty value gives "", an index out of range nullptr.
    return m_filterValues[index].c_str();
}

BOOL CQuery::AddParameters(const std::vector<const void*>& values, const std::vector<int>& columns,
                           const std::vector<int>& types) {
    if (columns.size() != values.size() || types.size() != values.size())
        return FALSE;
    // Stops at the first refused value; the ones before it have already gone through AddParameter.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!AddParameter(values[i], columns[i], types[i]))
            return FALSE;
    return TRUE;
}
