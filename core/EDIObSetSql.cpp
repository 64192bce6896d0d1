// CEDIObSet's SQL texts: the select list, the SELECT text, filters with their parameters, the sort, the
// table condition, and the INSERT, UPDATE and DELETE statements of the set's own statement handle.
#include "core/EDIDatabase.h"
#include "core/EDIObSet.h"
#include "core/EDIObSetBindTypes.h"
#include "core/TypedValueRep.h"
#include "platform/odbc/DBException.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <cstring>

namespace {
constexpr const char* kModule = "Ediobset";
// Stands in for the length of a variable-size column that declares none, see BindParameter.
constexpr int kDefaultLength = 255;
constexpr UINT kPrepareFailed = 11093;
constexpr UINT kBindFailed = 11092;
} // namespace

// The qualifier comes from the link, so a set without a link, or a link with an empty qualifier,
// gives the bare name. Qualifier "Q" and table "T" give "Q.T".
std::string CEDIObSet::GetTableName(BOOL qualified) const {
    std::string name = m_pDesc->tableName;
    if (qualified && m_pLink != nullptr) {
        const std::string qualifier = m_pLink->GetQualifier();
        if (!qualifier.empty())
            return qualifier + "." + name;
    }
    return name;
}

// ---- select list ----

BOOL CEDIObSet::SetSelectColumns(const std::vector<int>& columns) {
    // An empty list selects all columns, and entries of -2 are skipped. m_selectPositions is the
    // inverse of m_selectList: columns {4, 2} give position 0 to column 4 and position 1 to column
    // 2, while unselected columns keep -1.
    return RunWithRetry(kModule, __LINE__, [&] {
        // Replacing an existing list closes an open set and frees its parameters, and outside
        // verbatim mode also drops filter and sort. A new list therefore has to be chosen before
        // the filter. With no list yet, a filter set earlier survives.
        if (!m_selectList.empty())
            ResetSQL();
        auto select = [this](int column) {
            m_selectPositions[column] = int(m_selectList.size());
            m_selectList.push_back(column);
            m_selectedValues.push_back(m_values[column]);
            m_selectedDisplayTexts.push_back(m_displayTexts[column]);
        };
        try {
            if (!columns.empty()) {
                for (int column : columns)
                    if (column != -2)
                        select(column);
            } else {
                for (int column = 0; column < GetColumnCount(); ++column)
                    select(column);
            }
        } catch (...) {
            // A failed push_back can leave the three lists with different lengths, so all are
            // emptied together with the positions. ResetSQL is not used here because it would also
            // drop the filter.
            m_selectList.clear();
            m_selectedValues.clear();
            m_selectedDisplayTexts.clear();
            std::fill(m_selectPositions.begin(), m_selectPositions.end(), -1);
            throw;
        }
        return TRUE;
    });
}

void CEDIObSet::ResetSQL() {
    if (m_bOpen)
        Close();
    // In verbatim mode m_strSelect holds the caller's own statement, which must outlive the reset.
    // Field counts, select list and parameters go in both modes.
    if (!m_bVerbatim) {
        m_strSelect.clear();
        m_strFilter.clear();
        m_strSort.clear();
        // The flag falls together with the filter text. If it stayed set, AppendTableCondition
        // would return early and the next filter would lack the table condition.
        m_bConditionAppended = FALSE;
    }
    m_nFields = 0;
    m_nParams = 0;
    m_selectList.clear();
    m_selectedValues.clear();
    m_selectedDisplayTexts.clear();
    // The texts are emptied in place and their objects kept.
    for (auto& text : m_ownDisplayTexts)
        if (text)
            text->clear();
    std::fill(m_selectPositions.begin(), m_selectPositions.end(), -1);
    FreeParameters();
}

// The text replaces the whole SELECT statement, not m_strFilter. An empty text ends verbatim mode
// but leaves m_strSelect as it is until BuildSQLSelect writes it again.
BOOL CEDIObSet::SetFilterText(const std::string& text) {
    if (text.empty()) {
        m_bVerbatim = FALSE;
        return TRUE;
    }
    m_strSelect = text;
    m_bVerbatim = TRUE;
    return TRUE;
}

BOOL CEDIObSet::BuildSQLSelect() {
    // Without a list all columns are selected. The list is empty at this point, so
    // SetSelectColumns does not call ResetSQL and a filter already set is kept.
    if (m_selectList.empty() && !SetSelectColumns())
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        // Count and text are locals built afresh on each attempt, so a repeated attempt neither
        // doubles names nor counts twice. Selected columns C and A plus one fixed column F that is
        // not yet bound give "SELECT C,A,F FROM T" and a count of 3.
        UINT fields = UINT(m_selectList.size());
        std::string select = "SELECT ";
        for (std::size_t p = 0; p < m_selectList.size(); ++p) {
            if (p > 0)
                select += ",";
            select += m_columns[m_selectList[p]].name;
        }
        // The field exchange binds these fixed columns too, so they are counted whatever the text.
        for (std::size_t f = 0; f < m_fixedColumns.size(); ++f) {
            if (IsFixedColumnBound(int(f)))
                continue;
            select += ",";
            select += m_fixedColumns[f].name;
            ++fields;
        }
        select += " FROM " + GetTableName(TRUE);
        // A verbatim statement is left alone, and of the work above just the field count is used.
        if (!m_bVerbatim)
            m_strSelect = std::move(select);
        m_nFields = fields;
        return TRUE;
    });
}

// ---- filters and parameters ----

void CEDIObSet::PlaceParameter(std::size_t position, int column, int storageType, int sourceType) {
    const int length = ColumnLength(column);
    if (position < m_parameters.size()) {
        Parameter& parameter = m_parameters[position];
        if (parameter.storageType == storageType) {
            ClearTypedValue(storageType, parameter.value, length);
        } else {
            FreeTypedValue(parameter.storageType, parameter.value);
            // The freed pointer is dropped before the allocation, which may throw. Otherwise the
            // slot would keep it and TruncateParameters would free it a second time.
            parameter.value = nullptr;
            parameter.value = AllocTypedValue(storageType, length);
        }
        parameter.storageType = storageType;
        parameter.sourceType = sourceType;
        parameter.column = column;
        return;
    }
    // Until push_back succeeds the vector does not own the value, so a failure has to free it
    // here.
    void* value = AllocTypedValue(storageType, length);
    try {
        m_parameters.push_back({value, storageType, sourceType, column});
    } catch (...) {
        FreeTypedValue(storageType, value);
        throw;
    }
}

// Frees from the back, each value by its own storage type, until count parameters are left. A
// count at or above the present size changes nothing.
void CEDIObSet::TruncateParameters(std::size_t count) {
    while (m_parameters.size() > count) {
        FreeTypedValue(m_parameters.back().storageType, m_parameters.back().value);
        m_parameters.pop_back();
    }
}

void CEDIObSet::FreeParameters() {
    TruncateParameters(0);
}

BOOL CEDIObSet::SetFilter(const std::vector<int>& columns, const std::vector<int>& sourceTypes, BOOL reset) {
    // Adds "column=?" for each given column, or for each key column when none is given, and places
    // one parameter per marker in the same order. Without reset, "A=?" extended by column B
    // becomes "(A=?) AND B=?".
    return RunWithRetry(kModule, __LINE__, [&] {
        const std::size_t before = m_parameters.size();
        try {
            std::size_t position = m_parameters.size();
            // A reset does not free the parameters at once: position 0 makes PlaceParameter
            // overwrite the old slots.
            if (reset) {
                m_strFilter.clear();
                m_bConditionAppended = FALSE;
                m_nParams = 0;
                position = 0;
            }
            std::string filter = m_strFilter.empty() ? std::string() : "(" + m_strFilter + ")";
            auto condition = [&](int column, int sourceType) {
                if (!filter.empty())
                    filter += " AND ";
                filter += m_columns[column].name;
                filter += "=?";
                PlaceParameter(position++, column, m_columnTypes[column], sourceType);
            };
            // sourceTypes may be shorter than columns. A column without an entry is expected to
            // receive values of its own type.
            if (!columns.empty()) {
                for (std::size_t j = 0; j < columns.size(); ++j)
                    condition(columns[j],
                              j < sourceTypes.size() ? sourceTypes[j] : m_columnTypes[columns[j]]);
            } else {
                for (int column = 0; column < GetColumnCount(); ++column)
                    if (m_columns[column].flags & COLUMN_KEY)
                        condition(column, m_columnTypes[column]);
            }
            // Drops old slots that the new filter did not reuse. Three parameters reset to a
            // filter of two columns keep slots 0 and 1, and the third is freed here.
            TruncateParameters(position);
            // The new text replaces the old one after all parameters are placed, so a failure in
            // the loop cannot leave markers without parameters.
            m_strFilter = std::move(filter);
            m_nParams = UINT(m_parameters.size());
        } catch (...) {
            TruncateParameters(before);
            throw;
        }
        // When an existing filter is extended, the condition already stands inside the old text
        // and m_bConditionAppended keeps it from being added twice.
        return AppendTableCondition(m_strFilter, TRUE);
    });
}

BOOL CEDIObSet::AddFilterText(const std::string& text, const std::vector<int>& sourceTypes, BOOL reset) {
    // Adds free text to the filter. The caller passes one source type per marker in the text, in
    // marker order, because the text is not parsed. The table condition is not appended here.
    return RunWithRetry(kModule, __LINE__, [&] {
        if (reset) {
            m_strFilter.clear();
            m_bConditionAppended = FALSE;
            FreeParameters();
            m_nParams = 0;
        }
        const std::size_t before = m_parameters.size();
        try {
            std::string filter = m_strFilter.empty() ? std::string() : "(" + m_strFilter + ") AND ";
            filter += text;
            for (int type : sourceTypes) {
                void* value = AllocTypedValue(type, 0);
                try {
                    // Column -1 marks a parameter that belongs to no column, so StoreParameter
                    // finds no store exit for it. Storage and source type are the same.
                    m_parameters.push_back({value, type, type, -1});
                } catch (...) {
                    FreeTypedValue(type, value);
                    throw;
                }
            }
            m_strFilter = std::move(filter);
            m_nParams = UINT(m_parameters.size());
        } catch (...) {
            TruncateParameters(before);
            throw;
        }
        return TRUE;
    });
}

BOOL CEDIObSet::StoreParameter(int column, int storageType, void* target, int sourceType,
                               const void* source) const {
    // A column's store exit takes the place of the plain conversion and decides the result.
    // Without one the answer is TRUE.
    const ColumnStoreExit exit = column >= 0 ? m_columns[column].storeExit : nullptr;
    if (exit)
        return exit(column, storageType, target, sourceType, source);
    ConvertTypedValue(storageType, target, sourceType, source);
    return TRUE;
}

BOOL CEDIObSet::SetParameterValues(const std::vector<const void*>& values) {
    BOOL result = TRUE;
    // Values match parameters by position, and the shorter list ends the loop. Two values for
    // three parameters leave the third unchanged. A failed value does not stop the rest from being
    // stored.
    for (std::size_t i = 0; i < values.size() && i < m_parameters.size(); ++i) {
        Parameter& parameter = m_parameters[i];
        if (!StoreParameter(parameter.column, parameter.storageType, parameter.value, parameter.sourceType,
                            values[i]))
            result = FALSE;
    }
    return result;
}

BOOL CEDIObSet::GetParameterText(int column, int sourceType, const void* source, std::string& text) const {
    // The source goes through the column's storage type and store exit before it becomes text, so
    // the result shows the value as a parameter of this column would hold it, not as it was passed
    // in.
    const int storageType = m_columnTypes[column];
    // An import asks this for every key value of every record: a text is held here, not allocated.
    std::string heldText;
    const bool held = GetStorageClass(storageType) == tcText;
    void* stored = held ? &heldText : AllocTypedValue(storageType, ColumnLength(column));
    // If storing fails, the second conversion is skipped and text keeps its former content.
    const BOOL converted = StoreParameter(column, storageType, stored, sourceType, source) &&
                           ConvertTypedValue(tcText, &text, storageType, stored);
    if (!held)
        FreeTypedValue(storageType, stored);
    return converted;
}

BOOL CEDIObSet::GetParameterValues(std::vector<void*>& values, std::vector<int>& types) const {
    return RunWithRetry(kModule, __LINE__, [&] {
        // The arrays must match on entry, since their old contents are freed by type. On return
        // they hold copies, which the caller frees the same way.
        FreeTypedValueArray(values, types);
        types.clear();
        try {
            for (const Parameter& parameter : m_parameters) {
                types.push_back(parameter.storageType);
                // The slot exists before the value is allocated, so no failure of push_back can
                // lose an allocated value.
                values.push_back(nullptr);
                values.back() = AllocTypedValue(parameter.storageType, 0);
                CopyTypedValue(parameter.storageType, values.back(), parameter.value);
            }
        } catch (...) {
            // If values.push_back threw, types is one entry longer. Both must have the same length
            // to be freed together.
            types.resize(values.size());
            FreeTypedValueArray(values, types);
            types.clear();
            throw;
        }
        return TRUE;
    });
}

// Parameters added through AddFilterText report -1.
BOOL CEDIObSet::GetParameterColumns(std::vector<int>& columns) const {
    columns.clear();
    for (const Parameter& parameter : m_parameters)
        columns.push_back(parameter.column);
    return TRUE;
}

BOOL CEDIObSet::GetParameterTypes(std::vector<int>& types) const {
    types.clear();
    for (const Parameter& parameter : m_parameters)
        types.push_back(parameter.storageType);
    return TRUE;
}

BOOL CEDIObSet::AppendTableCondition(std::string& text, BOOL wrap) {
    // m_bConditionAppended is shared by the filter and the WHERE texts of UPDATE and DELETE.
    // Whoever starts a new text has to clear it first.
    if (m_bConditionAppended)
        return TRUE;
    return RunWithRetry(kModule, __LINE__, [&] {
        // The condition is built once and kept. Fixed columns enter it as literals, not markers,
        // so it does not shift parameter numbers.
        if (m_strTableCondition.empty()) {
            std::string condition = m_pDesc->condition ? m_pDesc->condition : "";
            for (const FixedColumnDesc& fixed : m_fixedColumns) {
                if (!condition.empty())
                    condition += " AND ";
                condition += fixed.name;
                condition += "=";
                condition += FormatTypedValue(fixed.constantType, fixed.constant, TRUE);
            }
            m_strTableCondition = std::move(condition);
        }
        if (!m_strTableCondition.empty()) {
            // With condition "F=1", the text "A=?" becomes "(A=?) AND (F=1)" when wrapped and "A=?
            // AND (F=1)" when not. Leaving out the wrap suits texts joined by AND alone, such as
            // those of BuildWhereFromParameters; a filter may contain OR.
            if (text.empty())
                text = m_strTableCondition;
            else if (wrap)
                text = "(" + text + ") AND (" + m_strTableCondition + ")";
            else
                text += " AND (" + m_strTableCondition + ")";
        }
        m_bConditionAppended = TRUE;
        return TRUE;
    });
}

// ---- sort ----

BOOL CEDIObSet::SetSortOrder(const std::vector<int>& columns, const std::vector<int>& directions,
                             BOOL reset) {
    // Without columns the key columns sort ascending. Direction 1 is ascending, other values
    // descending, and a missing entry ascending: columns A, B, C with directions {1, 0} give "A
    // ASC, B DESC, C ASC".
    return RunWithRetry(kModule, __LINE__, [&] {
        if (reset)
            m_strSort.clear();
        // A verbatim statement or a set that accepts any order gets no sort, and earlier terms are
        // removed too.
        if (m_bVerbatim || m_bAnyOrder) {
            m_strSort.clear();
            return TRUE;
        }
        const std::size_t before = m_strSort.size();
        try {
            auto term = [this](int column, bool ascending) {
                if (!m_strSort.empty())
                    m_strSort += ", ";
                m_strSort += m_columns[column].name;
                m_strSort += ascending ? " ASC" : " DESC";
            };
            if (!columns.empty()) {
                for (std::size_t i = 0; i < columns.size(); ++i)
                    term(columns[i], i >= directions.size() || directions[i] == 1);
            } else {
                for (int column = 0; column < GetColumnCount(); ++column)
                    if (m_columns[column].flags & COLUMN_KEY)
                        term(column, true);
            }
        } catch (...) {
            // Terms are appended to m_strSort directly, so a failure cuts it back to its former
            // length. A repeated attempt would otherwise write the first terms twice.
            m_strSort.resize(before);
            throw;
        }
        return TRUE;
    });
}

BOOL CEDIObSet::SetSortText(const std::string& text, BOOL reset) {
    // Unlike SetSortOrder, this keeps the text whatever m_bVerbatim and m_bAnyOrder say.
    return RunWithRetry(kModule, __LINE__, [&] {
        if (reset)
            m_strSort.clear();
        const std::size_t before = m_strSort.size();
        try {
            if (!m_strSort.empty())
                m_strSort += ", ";
            m_strSort += text;
        } catch (...) {
            m_strSort.resize(before);
            throw;
        }
        return TRUE;
    });
}

// ---- INSERT, UPDATE, DELETE ----

void CEDIObSet::AppendColumnEquals(int column, std::string& text, const void* value, int type) const {
    try {
        text += m_columns[column].name;
        text += "=";
        text += FormatTypedValue(type, value, TRUE);
    } catch (...) {
        // A failure empties the whole text, including what the caller had in it before, so that no
        // half-written condition remains.
        text.clear();
        throw;
    }
}

// The markers follow the order of m_parameters, which BindWhereParameters relies on. Each
// parameter needs a column, as those placed by SetFilter have; the -1 of AddFilterText has no name
// to write.
std::string CEDIObSet::BuildWhereFromParameters() {
    std::string where;
    for (const Parameter& parameter : m_parameters) {
        if (!where.empty())
            where += " AND ";
        where += m_columns[parameter.column].name;
        where += "=?";
    }
    return where;
}

BOOL CEDIObSet::BindWhereParameters(int firstNumber) {
    // ODBC keeps the indicator addresses until the statement is executed. The vector gets its full
    // size before the first bind and must not be resized between binding and execution.
    m_parameterIndicators.assign(m_parameters.size(), 0);
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const Parameter& parameter = m_parameters[i];
        if (IsCharacterType(parameter.storageType))
            m_parameterIndicators[i] = SQL_NTS;
        if (!BindParameter(parameter.column, parameter.storageType, parameter.value, firstNumber + int(i),
                           SQL_PARAM_INPUT, &m_parameterIndicators[i], m_columns[parameter.column].length))
            return FALSE;
    }
    return TRUE;
}

void CEDIObSet::ClearStatementTexts() {
    m_strInsert.clear();
    m_strUpdate.clear();
    m_strDelete.clear();
    // The kind vouches for the text prepared on the handle, so it may not outlast the texts.
    m_nPreparedKind = preparedNone;
}

BOOL CEDIObSet::PrepareOwnStatement(const std::string& sql) {
    // The handle is allocated on first use. A successful prepare also removes all bindings, so
    // callers bind every marker afterwards.
    if (m_hOwnStatement == SQL_NULL_HSTMT && !AllocStatement(TRUE))
        return FALSE;
    for (;;) {
        const SQLRETURN rc =
            SQLPrepare(m_hOwnStatement, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                       SQLINTEGER(sql.size()));
        if (SQL_SUCCEEDED(rc)) {
            // Markers of the statement prepared before must not stay bound to this one.
            SQLFreeStmt(m_hOwnStatement, SQL_RESET_PARAMS);
            return TRUE;
        }
        const CDBException e = MakeDBException(rc, m_pLink, m_hOwnStatement);
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kPrepareFailed, GetTableName(TRUE), int(rc),
                                          e.m_strError, e.m_strStateNativeOrigin) != IDRETRY)
            return FALSE;
    }
}

BOOL CEDIObSet::BuildSQLInsert() {
    // Reuses both the prepared statement and its bindings, which works as long as the bound
    // addresses stay the same.
    if (m_nPreparedKind == preparedInsert && !m_strInsert.empty())
        return TRUE;
    // Cleared first and set again at the very end, so a failure in between cannot pass for a
    // prepared INSERT.
    m_nPreparedKind = preparedNone;
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        m_strWork1.clear();
        m_strWork2.clear();
        for (int column = 0; column < GetColumnCount(); ++column) {
            if (column > 0) {
                m_strWork1 += ",";
                m_strWork2 += ",";
            }
            m_strWork1 += m_columns[column].name;
            m_strWork2 += "?";
        }
        for (std::size_t f = 0; f < m_fixedColumns.size(); ++f) {
            // Fixed columns with another position are left out here. Those at -1 are written as
            // literals after the markers: columns A and B with fixed F of 7 give "INSERT INTO
            // T(A,B,F) VALUES (?,?,7)", and column + 1 stays the right marker number.
            if (m_fixedColumns[f].position != -1)
                continue;
            m_strWork1 += ",";
            m_strWork1 += m_fixedColumns[f].name;
            m_strWork2 += ",";
            m_strWork2 += FormatTypedValue(m_fixedTypes[f], m_fixedValues[f], TRUE);
        }
        m_strInsert = "INSERT INTO " + GetTableName(TRUE) + "(" + m_strWork1 + ")" + " VALUES " + "(" +
                      m_strWork2 + ")";
        return TRUE;
    });
    if (!built || !PrepareOwnStatement(m_strInsert))
        return FALSE;
    for (int column = 0; column < GetColumnCount(); ++column)
        if (!BindParameter(column, m_columnTypes[column], m_values[column], column + 1, SQL_PARAM_INPUT,
                           &m_lengthIndicators[column], m_columns[column].length))
            return FALSE;
    m_nPreparedKind = preparedInsert;
    return TRUE;
}

// Returns TRUE with bound FALSE when no column has changed: there is nothing to execute. The
// statement is ready when both are TRUE.
BOOL CEDIObSet::BuildSQLUpdate(BOOL& bound) {
    std::vector<int> markerColumns;
    // The rows of a save mostly change the same columns: their UPDATE is prepared once. Preparing it again
    // would cost a round trip each, and on PostgreSQL another to drop the plan it replaces.
    const std::string prepared = m_nPreparedKind == preparedUpdate ? m_strUpdate : std::string();
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        bound = FALSE;
        m_nPreparedKind = preparedNone;
        m_strWork1.clear();
        m_strWork2.clear();
        // The flag may still be set from the filter or an earlier statement, and the WHERE would
        // then miss the table condition.
        m_bConditionAppended = FALSE;
        markerColumns.clear();
        m_strUpdate = "UPDATE " + GetTableName(TRUE) + " SET ";
        for (int column = 0; column < GetColumnCount(); ++column) {
            if (!m_changed[column])
                continue;
            if (!m_strWork1.empty())
                m_strWork1 += ",";
            // Every value travels as a parameter, whatever its length.
            m_strWork1 += m_columns[column].name;
            m_strWork1 += "=?";
            markerColumns.push_back(column);
        }
        // The parameters of the current filter select the rows. With neither parameters nor a
        // table condition there is no WHERE, and the UPDATE covers the whole table.
        m_strWork2 = BuildWhereFromParameters();
        if (!AppendTableCondition(m_strWork2, FALSE))
            return FALSE;
        m_strUpdate += m_strWork1;
        if (!m_strWork2.empty())
            m_strUpdate += " WHERE " + m_strWork2;
        return TRUE;
    });
    if (!built)
        return FALSE;
    if (m_strWork1.empty()) {
        m_strUpdate.clear();
        return TRUE;
    }
    // The saved text is empty unless the handle still holds an UPDATE, so equal texts mean that
    // the prepared statement can be kept. PrepareOwnStatement clears old bindings itself; the
    // other branch has to do it here.
    if (m_strUpdate != prepared) {
        if (!PrepareOwnStatement(m_strUpdate))
            return FALSE;
    } else {
        SQLFreeStmt(m_hOwnStatement, SQL_RESET_PARAMS);
    }
    for (std::size_t i = 0; i < markerColumns.size(); ++i) {
        const int column = markerColumns[i];
        if (!BindParameter(column, m_columnTypes[column], m_values[column], int(i + 1), SQL_PARAM_INPUT,
                           &m_lengthIndicators[column], m_columns[column].length))
            return FALSE;
    }
    // WHERE markers continue after those of SET. With columns 1 and 4 changed and one parameter,
    // the markers are 1 and 2 for SET and 3 for WHERE.
    if (!BindWhereParameters(int(markerColumns.size()) + 1))
        return FALSE;
    bound = TRUE;
    m_nPreparedKind = preparedUpdate;
    return TRUE;
}

BOOL CEDIObSet::BuildSQLDelete() {
    // Builds the text alone; preparing it and binding its markers is left to the caller. With
    // neither parameters nor a table condition no WHERE is written, and the DELETE covers the
    // whole table.
    return RunWithRetry(kModule, __LINE__, [&] {
        m_nPreparedKind = preparedNone;
        m_strWork2.clear();
        m_bConditionAppended = FALSE;
        // Two blanks between DELETE and FROM, as the statement has always been written.
        m_strDelete = "DELETE " + std::string(" FROM ") + GetTableName(TRUE);
        m_strWork2 = BuildWhereFromParameters();
        if (!AppendTableCondition(m_strWork2, FALSE))
            return FALSE;
        if (!m_strWork2.empty())
            m_strDelete += " WHERE " + m_strWork2;
        return TRUE;
    });
}

// ---- own statement and parameter binding ----

BOOL CEDIObSet::AllocStatement(BOOL allocate) {
    if (!allocate) {
        if (m_hOwnStatement != SQL_NULL_HSTMT && m_pLink != nullptr) {
            BOOL lost = FALSE;
            m_pLink->AllocStatement(FALSE, m_hOwnStatement, lost);
        }
        // The handle is forgotten even when there is no link to free it through. The texts go too,
        // since they were prepared on that handle.
        m_hOwnStatement = SQL_NULL_HSTMT;
        ClearStatementTexts();
        return TRUE;
    }
    BOOL lost = FALSE;
    return m_pLink->AllocStatement(TRUE, m_hOwnStatement, lost);
}

BOOL CEDIObSet::BindParameter(int column, int type, void* value, int number, int kind, SQLLEN* indicator,
                              int length) {
    const ParameterBinding* binding = FindParameterBinding(type);
    // An unknown or unbound type code, such as 5, fails without a message.
    if (binding == nullptr || binding->data == ParameterBinding::NotBound)
        return FALSE;
    const bool variable = binding->data != ParameterBinding::Scalar;
    // ODBC ignores the column size for the fixed-size types, so they pass 0. A variable column of
    // length 40 passes 40, and one of length 0 passes 255.
    const SQLULEN size = variable ? SQLULEN(length > 0 ? length : kDefaultLength) : 0;
    SQLPOINTER data = value;
    // Byte types bind the column's own buffer instead of value, so that buffer has to hold the
    // data when the statement is executed.
    if (binding->data == ParameterBinding::ByteBuffer)
        data = m_byteBindBuffers[column]->data();
    else if (binding->data == ParameterBinding::StringChars)
        data = tv::Text(value).data();
    for (;;) {
        // The driver stores the addresses of data and indicator and reads them at execution, so
        // both must stay in place until then.
        const SQLRETURN rc =
            SQLBindParameter(m_hOwnStatement, SQLUSMALLINT(number), SQLSMALLINT(kind), binding->cType,
                             binding->sqlType, size, 0, data, SQLLEN(size), indicator);
        if (SQL_SUCCEEDED(rc))
            return TRUE;
        const CDBException e = MakeDBException(rc, m_pLink, m_hOwnStatement);
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kBindFailed, GetTableName(TRUE), int(rc),
                                          e.m_strError, e.m_strStateNativeOrigin) != IDRETRY)
            return FALSE;
    }
}
