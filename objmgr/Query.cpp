// CQuery's definition: the column catalogue, reading, writing and deleting the stored row, conditions and
// restriction parameters.
#include "objmgr/Query.h"

#include "core/EDIObSet.h"
#include "core/ObjectRegistry.h"
#include "core/QuotedList.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "objmgr/QueryMessages.h"
#include "objmgr/QueryServices.h"
#include "objmgr/StoredQuerySet.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
constexpr const char* kModule = "query";
// A fresh list's column is as wide as its label or its values, whichever is wider, so that short labels
// over longer names ("Name" over "EDIFACT1") do not cut every value; long texts stop at this many
// characters, where the user widens the column as needed.
constexpr int kFreshValueWidthLimit = 20;

// A label "Name" over a column of length 8 gives 8, over one of length 80 it gives 20. A length of
// zero or less counts as 20, a label longer than 20 keeps its full width, and a column outside the
// table description gets the label's width.
int FreshColumnWidth(const std::string& label, const TableDesc& table, int column) {
    const int labelWidth = int(label.size());
    if (column < 0 || std::size_t(column) >= table.columns.size())
        return labelWidth;
    const int length = table.columns[std::size_t(column)].length;
    const int valueWidth = length <= 0 ? kFreshValueWidthLimit : std::min(length, kFreshValueWidthLimit);
    return std::max(labelWidth, valueWidth);
}
} // namespace

CQuery::CQuery(const std::string& name, int queryType) : m_strName(name), m_nObjectType(queryType) {}

CQuery::CQuery(int queryType) : m_nObjectType(queryType) {}

CQuery::~CQuery() {
    Reset();
}

// Name, object type, type name and flags stay, so LoadColumns and Load can build the query again
// afterwards.
void CQuery::Reset() {
    m_rows.clear();
    ClearParameters();
    m_strTables.clear();
    m_strSelect.clear();
    m_strWhere.clear();
    m_strOrder.clear();
    for (auto* list : {&m_columnTypes, &m_columnWidths, &m_selectedColumns, &m_sortColumns, &m_sortDirections,
                       &m_filterColumns, &m_keyColumns, &m_keyTypes, &m_displayOrder})
        list->clear();
    for (auto* list : {&m_columnNames, &m_columnLabels, &m_filterValues, &m_filterPrompts, &m_filterOperators,
                       &m_statementValues})
        list->clear();
    m_boundFilterValues.clear();
    m_whereValues.clear();
    m_bLoaded = FALSE;
    m_bExecuted = FALSE;
}

// Starts with Reset, so rows, parameters and any definition held so far are lost even when the
// table turns out to be unknown.
BOOL CQuery::LoadColumns() {
    Reset();
    try {
        const TableDesc* table = FindTableDesc(m_nObjectType);
        if (table == nullptr)
            return FALSE;
        const CEDIObSet catalogue(m_nObjectType);
        // Labels are later indexed by the same column numbers as the names, hence the demand for
        // equal counts.
        if (!catalogue.GetColumnNames(m_columnNames) || !catalogue.GetColumnTypes(m_columnTypes) ||
            !catalogue.GetColumnLabels(m_columnLabels) || !catalogue.GetKeyColumns(m_keyColumns) ||
            !catalogue.GetKeyColumnTypes(m_keyTypes) || m_columnNames.empty() ||
            m_columnLabels.size() != m_columnNames.size())
            return FALSE;
        m_strTypeName = GetObjectDisplayName(m_nObjectType);
        if (m_strTypeName.empty())
            m_strTypeName = m_strName;
        for (int column = 0; column < GetColumnCount(); ++column) {
            m_columnWidths.push_back(FreshColumnWidth(m_columnLabels[column], *table, column));
            if (IsCharacterType(m_columnTypes[column])) {
                // The display order holds positions within m_selectedColumns, not column numbers:
                // with character columns 0, 2 and 3 the selection is {0, 2, 3} and the display
                // order {0, 1, 2}.
                m_displayOrder.push_back(int(m_selectedColumns.size()));
                m_selectedColumns.push_back(column);
            }
        }
        m_sortColumns = m_keyColumns;
        // One direction for each sort column, with 1 meaning ascending.
        m_sortDirections.assign(m_keyColumns.size(), 1);
        return TRUE;
    } catch (...) {
        CMessageLog::ReportOutOfMemory();
        return FALSE;
    }
}

// A query already loaded or run is emptied and read afresh, while a catalogue filled by an earlier
// LoadColumns is used as it is. The stored definition is then laid over the default selection and
// sort.
BOOL CQuery::Load() {
    if (m_bLoaded || m_bExecuted)
        Reset();
    // A query of the query table: its texts are, or become in the editor, a user's free SQL.
    m_bOutsideTexts = TRUE;
    if (m_columnNames.empty() && !LoadColumns())
        return FALSE;
    // An unnamed query has no stored row to look for and counts as loaded with the defaults.
    if (m_strName.empty()) {
        m_bLoaded = TRUE;
        return TRUE;
    }
    const StoredQuerySet stored(m_nObjectType, m_strName);
    CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return FALSE;
    try {
        if (set->IsEOF()) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kQueryMissing, m_strName, m_strTypeName);
            // Both flags together mark a missing row: the call succeeds, IsMissing answers TRUE,
            // and another Load starts over.
            m_bLoaded = TRUE;
            m_bExecuted = TRUE;
            return TRUE;
        }
        ReadDefinition(set);
        return m_bLoaded;
    } catch (...) {
        // The definition may be half read at this point, so it is dropped and the catalogue with
        // its default selection is rebuilt before the failure is returned.
        Reset();
        LoadColumns();
        return FALSE;
    }
}

// Unreadable or malformed text is thrown as a runtime_error and answered here with FALSE. Other
// exceptions, such as the bad_alloc for a list of numbers that fails to convert, pass on to Load.
// m_bLoaded is set only once everything has been read and checked.
BOOL CQuery::ReadDefinition(CEDIObSet* set) {
    auto text = [set](int column) -> const std::string& {
        const std::string* value = set->GetColumnString(column, TRUE, TRUE);
        if (value == nullptr)
            throw std::runtime_error("unreadable query column");
        return *value;
    };
    auto intList = [&](int column, std::vector<int>& list) {
        std::string stored = text(column);
        // An empty column leaves the list untouched and answers false. That is how the default
        // selection and sort survive when the row stores none.
        if (stored.empty())
            return false;
        list.clear();
        if (!ExchangeIntList(stored, list))
            throw std::bad_alloc();
        return true;
    };
    auto stringList = [&](int column, std::vector<std::string>& list) {
        if (!SplitToStringArray(list, text(column), TRUE))
            throw std::runtime_error("malformed query list");
    };
    try {
        m_strTables = text(colTables);
        m_strSelect = text(colSelect);
        m_strWhere = text(colWhere);
        m_strOrder = text(colOrder);
        if (intList(colSelectColumns, m_selectedColumns)) {
            // The display order must match the new selection in length, so it restarts as 0, 1, 2
            // and so on.
            m_displayOrder.resize(m_selectedColumns.size());
            for (std::size_t i = 0; i < m_displayOrder.size(); ++i)
                m_displayOrder[i] = int(i);
        }
        // Stored sort columns replace the key columns, so the directions set for the keys no
        // longer belong to them and are cleared when the row holds none.
        if (intList(colSortColumns, m_sortColumns) && !intList(colSortDirections, m_sortDirections))
            m_sortDirections.clear();
        // Cleared beforehand because intList would keep the old entries for an empty column.
        m_filterColumns.clear();
        intList(colFilterColumns, m_filterColumns);
        stringList(colFilterValues, m_filterValues);
        stringList(colFilterPrompts, m_filterPrompts);
        stringList(colFilterOperators, m_filterOperators);
        m_nFlags = tv::Long(set->GetColumnValue(colFlags));
    } catch (const std::runtime_error&) {
        return FALSE;
    }
    // Column numbers index the catalogue: a stored list that names no column of the table is unusable.
    for (const auto* list : {&m_selectedColumns, &m_sortColumns, &m_filterColumns})
        if (!std::all_of(list->begin(), list->end(), [this](int column) { return IsColumnNumber(column); }))
            return FALSE;
    m_bLoaded = TRUE;
    return TRUE;
}

// Any flag value other than kEditable makes the query read-only. Skipping the write counts as
// success, so callers can't tell it from a real save by the result.
BOOL CQuery::Save() {
    if (m_nFlags != kEditable || m_strName.empty())
        return TRUE;
    try {
        std::string selectList, sortList, directionList, filterList, values, prompts, operators;
        ExchangeIntList(selectList, m_selectedColumns);
        ExchangeIntList(sortList, m_sortColumns);
        ExchangeIntList(directionList, m_sortDirections);
        ExchangeIntList(filterList, m_filterColumns);
        if (!ExchangeStringList(values, m_filterValues, TRUE) ||
            !ExchangeStringList(prompts, m_filterPrompts, TRUE) ||
            !ExchangeStringList(operators, m_filterOperators, TRUE))
            return FALSE;
        const StoredQuerySet stored(m_nObjectType, m_strName);
        CEDIObSet* set = stored.Get();
        if (set == nullptr)
            return FALSE;
        // The order is fixed: entry i goes to column colTables + i, so entry 2, the WHERE text,
        // lands in the column that ReadDefinition reads as colWhere. A new text must keep this
        // array and the column numbers in step.
        const std::string* texts[] = {&m_strTables, &m_strSelect, &m_strWhere,    &m_strOrder,
                                      &selectList,  &sortList,    &directionList, &filterList,
                                      &values,      &prompts,     &operators};
        // A new query's key row is written before its definition: every text is measured first, so a
        // definition that does not fit leaves no empty row behind.
        if (!set->FitsColumn(colName, m_strName))
            return FALSE;
        for (int i = 0; i < int(std::size(texts)); ++i)
            if (!set->FitsColumn(colTables + i, *texts[i]))
                return FALSE;
        auto store = [set](int column, const std::string& value) {
            return set->SetFieldValue(column, tcText, &value, nullptr, nullptr);
        };
        // No row exists yet, so one holding just type and name is inserted first; the definition
        // then follows by the same path as for an existing row.
        if (set->IsEOF() || set->IsBOF()) {
            const LONG type = m_nObjectType;
            set->AddNew();
            if (!set->SetFieldValue(colType, tcSmallInt, &type, nullptr, nullptr) ||
                !store(colName, m_strName) || !set->Update())
                return FALSE;
        }
        const LONG flags = m_nFlags;
        for (int i = 0; i < int(std::size(texts)); ++i)
            if (!store(colTables + i, *texts[i]))
                return FALSE;
        // The flags written are always kEditable, since other values returned at the top.
        // ExecuteUpdate comes last, once every field has been set.
        return set->SetFieldValue(colFlags, tcSmallInt, &flags, nullptr, nullptr) && set->ExecuteUpdate();
    } catch (...) {
        return FALSE;
    }
}

BOOL CQuery::Delete() {
    if (GetMessageLog().ReportMessage(kModule, __LINE__, kQueryDeleteQuestion) != IDYES)
        return FALSE;
    const StoredQuerySet stored(m_nObjectType, m_strName);
    CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return FALSE;
    if (set->IsEOF())
        return FALSE;
    // The stored row's flags decide, not m_nFlags, so the check also holds for a query that was
    // never loaded or whose flags were changed in memory.
    if (tv::Long(set->GetColumnValue(colFlags)) != kEditable) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kQueryReadOnly);
        return FALSE;
    }
    return set->ExecuteDelete();
}

// Each condition takes one entry in all four filter lists, which must stay equally long. A
// prompted condition keeps "?" as its value, so it is asked at run time; a fixed one has "?" as
// its prompt and gets its literal from GetFilterValue.
BOOL CQuery::AddFilter(int column, const char* text, const char* sqlOperator, BOOL isPrompt) {
    m_filterColumns.push_back(column);
    m_filterOperators.emplace_back(sqlOperator);
    m_filterValues.emplace_back("?");
    if (isPrompt) {
        m_filterPrompts.emplace_back(text);
        return TRUE;
    }
    m_filterPrompts.emplace_back("?");
    return GetFilterValue(int(m_filterValues.size()) - 1, text);
}

BOOL CQuery::GetFilterValue(int index, const std::string& text) {
    if (index < 0 || index >= int(m_filterValues.size()))
        return FALSE;
    // Parsed into a local first, so text that can't be converted leaves the condition's old value
    // in place.
    std::string literal;
    if (!ParseTypedValue(text, literal, tcText))
        return FALSE;
    m_filterValues[index] = std::move(literal);
    return TRUE;
}

void CQuery::SetBoundWhere(std::string where, std::vector<std::string> values) {
    m_strWhere = std::move(where);
    m_statementValues = std::move(values);
}

BOOL CQuery::BindFilterValue(int index, const std::string& text) {
    // Operators are compared exactly, including the blanks around them, so they must be stored in
    // this form to be recognised.
    if (index < 0 || index >= int(m_filterOperators.size()) || m_filterOperators[index] == " BETWEEN " ||
        m_filterOperators[index] == " IS NULL " || m_filterOperators[index] == " IS NOT NULL ")
        return FALSE;
    // The text is filed under the condition's index, and a second call for the same index replaces
    // it. The literal in m_filterValues stays as it was.
    m_boundFilterValues[index] = text;
    return TRUE;
}

// The value must point to data of the given type. The three parameter arrays grow together; a
// failed attempt cuts them all back to their former length before the exception goes on to
// RunWithRetry, so a repeated attempt starts from the same state.
BOOL CQuery::AddParameter(const void* value, int column, int type) {
    const std::size_t before = m_parameterValues.size();
    return RunWithRetry(kModule, __LINE__, [&] {
        try {
            // Fixed text needs its length with the terminating zero: "ABC" gives 4. The other
            // types pass 0.
            const int length =
                type == tcFixedText ? int(std::strlen(static_cast<const char*>(value))) + 1 : 0;
            // The slot is added before the value is allocated, so growing the array can't fail
            // while an allocated value has no owner.
            m_parameterValues.push_back(nullptr);
            m_parameterValues.back() = AllocTypedValue(type, length);
            ConvertTypedValue(type, m_parameterValues.back(), type, value);
            m_parameterColumns.push_back(column);
            m_parameterTypes.push_back(type);
            return TRUE;
        } catch (...) {
            if (m_parameterValues.size() > before) {
                FreeTypedValue(type, m_parameterValues.back());
                m_parameterValues.resize(before);
            }
            m_parameterColumns.resize(before);
            m_parameterTypes.resize(before);
            throw;
        }
    });
}

// Hands out the query's own arrays, not copies: later AddParameter and ClearParameters calls show
// through these pointers, which must not be used after the query is gone.
void CQuery::GetParameterArrays(std::vector<void*>*& values, std::vector<int>*& columns,
                                std::vector<int>*& types) {
    values = &m_parameterValues;
    columns = &m_parameterColumns;
    types = &m_parameterTypes;
}

void CQuery::ClearParameters() {
    // Freeing a value needs its type, so the values go before the type list is cleared.
    FreeTypedValueArray(m_parameterValues, m_parameterTypes);
    m_parameterColumns.clear();
    m_parameterTypes.clear();
}

// The text is copied out, so it stays valid after the rows are cleared. A negative cell or a row
// outside the result gives an empty string.
std::string CQuery::GetCellText(int row, int cell) const {
    if (row < 0 || row >= int(m_rows.size()) || cell < 0)
        return {};
    return std::string(m_rows[row]->GetCell(std::size_t(cell)));
}

// Goes from display position to selected column: with selection {0, 2, 5} and display order {2,
// 0}, columns 5 and 0 are displayed and 2 is not. Positions outside the selection are passed over.
BOOL CQuery::IsColumnDisplayed(int column) const {
    return std::any_of(m_displayOrder.begin(), m_displayOrder.end(), [&](int position) {
        return position >= 0 && position < int(m_selectedColumns.size()) &&
               m_selectedColumns[position] == column;
    });
}

// The match is exact and case-sensitive; of several equal labels the first column wins, and -1
// means none.
int CQuery::FindColumnByLabel(const std::string& label) const {
    const auto found = std::find(m_columnLabels.begin(), m_columnLabels.end(), label);
    return found == m_columnLabels.end() ? -1 : int(found - m_columnLabels.begin());
}

std::string CQuery::GetColumnLabel(int column) const {
    return IsColumnNumber(column) ? m_columnLabels[column] : std::string();
}
