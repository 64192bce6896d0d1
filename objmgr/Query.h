// CQuery: one stored query (a TQuery row: an object type, the columns shown, their sort and the filter
// conditions) and the engine that runs it into result rows, optionally showing them in a list grid as
// they arrive. Object pages also build throw-away queries in code to look up usages and names.
#pragma once

#include "core/EDIObRow.h"
#include "objmgr/QueryRowSet.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCaptureWaitCursor;
class CEDILogicalDB;
class CEDIObSet;
class IQueryLoadingFrame;
class IQueryRowSink;
class IQueryTreeTarget;
class CTime;
class CTreeNodeInfo;

// One filter condition as TQuery keeps it: the column, its value as SQL literal text ("?" asks it when the
// query runs; both bounds of " BETWEEN " separated by ",,"), the prompt ("?" for a fixed value) and the SQL
// operator.
struct QueryCondition {
    int column = -1;
    std::string value;
    std::string prompt;
    std::string sqlOperator;
};

class CQuery : public CObject {
public:
    // QryFlags: 0 an editable query; any other value a read-only one.
    static constexpr int kEditable = 0;
    // Rows a run with a grid collects before the grid is drawn in one go.
    static constexpr int kFirstSection = 25;

    CQuery(const std::string& name, int queryType);
    // An empty query for the object type: no name, no definition, empty SELECT, WHERE and ORDER texts.
    explicit CQuery(int queryType);
    ~CQuery() override;

    // Frees rows and parameters and empties every array, the catalogue included.
    void Reset();
    // The catalogue of the type's table and the default selection: every character column, sorted by the
    // key columns ascending.
    BOOL LoadColumns();
    // Reads the stored definition; a missing row reports 13504 and leaves the query run with no rows.
    BOOL Load();
    // Inserts or updates the stored row; a read-only or unnamed query writes nothing and succeeds.
    BOOL Save();
    // Asks, then deletes the stored row; a read-only query is refused (13503).
    BOOL Delete();
    // Loads the query unless it is loaded and opens the query editor on it; a read-only query is shown
    // read-only after 13503. TRUE when the editor ended with OK.
    BOOL Edit();

    // Appends the record selection built from the filter conditions to where, asking prompted values.
    BOOL BuildWhere(std::string& where, CEDIObSet* set);
    // A condition on the column: with isPrompt the text is its prompt, else its value as a character value.
    BOOL AddFilter(int column, const char* text, const char* sqlOperator, BOOL isPrompt);
    // The condition's value becomes the character literal of text (leading blanks skipped, trailing cut).
    BOOL GetFilterValue(int index, const std::string& text);
    // The condition's value becomes text bound to a parameter marker when the query runs: a value a page
    // fills in (a name) never becomes statement text. FALSE when index names no condition or its operator
    // takes no single value (BETWEEN, the NULL tests).
    BOOL BindFilterValue(int index, const std::string& text);

    // A restriction for actions on the result rows: a typed copy of the value with its column and type.
    BOOL AddParameter(const void* value, int column, int type);
    void GetParameterArrays(std::vector<void*>*& values, std::vector<int>*& columns,
                            std::vector<int>*& types);
    void ClearParameters();
    // AddParameter for each entry of the parallel arrays until one fails; FALSE then, or when their
    // lengths differ.
    BOOL AddParameters(const std::vector<const void*>& values, const std::vector<int>& columns,
                       const std::vector<int>& types);

    // Runs the query into its result rows, showing them in the grid when one is given.
    BOOL Execute(CEDILogicalDB* system, IQueryRowSink* grid, BOOL checkConnection);
    // Runs the query adding one child node under parent per row, while the frame's loading flag is set.
    BOOL ExecuteIntoTree(CEDILogicalDB* system, IQueryTreeTarget* tree, CTreeNodeInfo* parent,
                         IQueryLoadingFrame* frame);

    std::string GetCellText(int row, int cell) const;
    BOOL IsLoaded() const { return m_bLoaded; }
    BOOL IsMissing() const { return m_bExecuted; }
    BOOL IsColumnDisplayed(int column) const;
    int FindColumnByLabel(const std::string& label) const;
    std::string GetColumnLabel(int column) const;
    int GetColumnCount() const { return int(m_columnNames.size()); }

    const std::string& GetName() const { return m_strName; }
    int GetObjectType() const { return m_nObjectType; }
    const std::string& GetTypeName() const { return m_strTypeName; }
    int GetFlags() const { return m_nFlags; }
    const std::string& GetSelectText() const { return m_strSelect; }
    const std::vector<int>& GetSelectedColumns() const { return m_selectedColumns; }
    const std::vector<int>& GetSortColumns() const { return m_sortColumns; }
    const std::vector<int>& GetSortDirections() const { return m_sortDirections; }
    // The typed-value code of a catalogue column; 0 for a number outside the catalogue.
    int GetColumnType(int column) const;

    // The definition as the query editor changes it; the changes are stored by Save.
    void SetName(const std::string& name) { m_strName = name; }
    void SetFlags(int flags) { m_nFlags = flags; }
    // The shown columns in their order; the display order starts again from the first.
    void SetSelectedColumns(std::vector<int> columns);
    // Parallel lists; direction 1 ascending, 0 descending. FALSE (nothing changed) when their lengths differ.
    BOOL SetSortOrder(std::vector<int> columns, std::vector<int> directions);
    // A run whose rows go to a list that sorts them itself asks the database for no order.
    void SetListOrder(ListOrder order) { m_listOrder = order; }
    int GetFilterCount() const { return int(m_filterColumns.size()); }
    // The condition at index; an empty one (column -1) outside the list.
    QueryCondition GetCondition(int index) const;
    void AddCondition(QueryCondition condition);
    // FALSE when index names no condition.
    BOOL SetCondition(int index, QueryCondition condition);
    BOOL RemoveCondition(int index);
    // Empties the four filter lists.
    void ClearFilters();
    // A condition's value as the decimal text of a number, or of a time value's seconds; FALSE when index
    // names no condition.
    BOOL SetFilterValueNumber(int index, long number);
    BOOL SetFilterValueTime(int index, const CTime& time);
    // The record selection becomes the WHERE text, whose "?" markers take the texts in order; the filter
    // conditions are then left aside. Values never become statement text.
    void SetBoundWhere(std::string where, std::vector<std::string> values);
    // The value text of the condition, or nullptr when index names none.
    const char* GetFilterValueText(int index) const;
    const std::vector<int>& GetKeyColumns() const { return m_keyColumns; }
    const std::vector<int>& GetKeyTypes() const { return m_keyTypes; }
    std::vector<int>& GetDisplayOrder() { return m_displayOrder; }
    std::vector<int>& GetColumnWidths() { return m_columnWidths; }
    QueryRowSet& GetRows() { return m_rows; }
    int GetRowCount() const { return int(m_rows.size()); }

protected:
    std::string m_strName;
    int m_nObjectType;
    std::string m_strTypeName;
    int m_nFlags = kEditable;
    std::string m_strTables;
    std::string m_strSelect;
    std::string m_strWhere;
    std::string m_strOrder;
    std::vector<std::string> m_columnNames;
    std::vector<int> m_columnTypes;
    std::vector<std::string> m_columnLabels;
    std::vector<int> m_columnWidths;
    std::vector<int> m_selectedColumns;
    std::vector<int> m_sortColumns;
    std::vector<int> m_sortDirections;
    std::vector<int> m_filterColumns;
    std::vector<std::string> m_filterValues;
    std::vector<std::string> m_filterPrompts;
    std::vector<std::string> m_filterOperators;
    QueryRowSet m_rows;
    std::vector<int> m_keyColumns;
    std::vector<int> m_keyTypes;
    std::vector<int> m_displayOrder;
    BOOL m_bLoaded = FALSE;
    BOOL m_bExecuted = FALSE;
    // The definition comes from the query table or a user changed it: its texts and operators are free SQL,
    // so its runs need the database's read-only guard. Texts the program builds itself run as they are.
    BOOL m_bOutsideTexts = FALSE;
    ListOrder m_listOrder = ListOrder::relation;
    std::vector<int> m_parameterColumns;
    std::vector<int> m_parameterTypes;
    std::vector<void*> m_parameterValues;
    // Texts bound, in order, to the "?" markers of a statement written out in full (an action query's).
    std::vector<std::string> m_statementValues;
    // Conditions whose value is bound (by condition index), and the values of the markers the last
    // BuildWhere wrote for them, in marker order.
    std::map<int, std::string> m_boundFilterValues;
    std::vector<std::string> m_whereValues;

private:
    struct WhereEntry;
    // Steps of a run; each answers FALSE when the run fails.
    BOOL PrepareSet(CEDIObSet* set);
    BOOL FetchRows(CEDIObSet* set, IQueryRowSink* grid, std::optional<CCaptureWaitCursor>& wait);
    BOOL TakeRow(CEDIObSet* set);
    BOOL ReadDefinition(CEDIObSet* set);
    BOOL ExpandConditions(CEDIObSet* set, std::vector<WhereEntry>& entries) const;
    BOOL AskPrompts(std::vector<WhereEntry>& entries);
    BOOL ComposeWhere(std::vector<WhereEntry>& entries, std::string& where);
    BOOL IsColumnNumber(int column) const { return column >= 0 && column < GetColumnCount(); }

    // Expires with the query: a run that dispatched messages stops when its query went meanwhile.
    const std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
    // The set's key columns and their types, taken once per run.
    std::vector<int> m_rowKeyColumns;
    std::vector<int> m_rowKeyTypes;
    // The key values and texts of the row TakeRow is copying, kept from row to row.
    std::vector<const void*> m_rowKeys;
    std::vector<std::string_view> m_rowTexts;
};
