// CEDIObSet: the recordset of one object type's table. It writes its own SQL from the table registry,
// holds one typed value per column, binds filter values as parameters and keeps display texts; the
// system pools these sets per database link, and a link-less form serves as a column catalogue.
#pragma once

#include "core/EDIObSetReadErrors.h"
#include "core/InsertBatch.h"
#include "core/TableRegistry.h"
#include "platform/odbc/Recordset.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CEDIDatabase;

class CEDIObSet : public CRecordset {
public:
    // Which statement the set's own ODBC statement holds prepared and bound.
    enum PreparedKind { preparedNone = 0, preparedInsert = 1, preparedUpdate = 2 };

    // The full set over a table descriptor, on a link.
    CEDIObSet(const TableDesc* desc, CEDIDatabase* link, int objectType);
    // The catalogue set: the first registry entry of the type, no link, no fixed columns, never opened.
    explicit CEDIObSet(int objectType);
    ~CEDIObSet() override;

    int GetObjectType() const { return m_nObjectType; }
    CEDIDatabase* GetLink() const { return m_pLink; }
    const TableDesc* GetTableDesc() const { return m_pDesc; }
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    // ---- SQL texts and filters ----
    // The table name, with the link's qualifier in front when asked and there is one.
    std::string GetTableName(BOOL qualified) const;
    // Replaces the select list; an empty list selects every column.
    BOOL SetSelectColumns(const std::vector<int>& columns = {});
    void ResetSQL();
    // Sets the whole SELECT text verbatim (empty: back to the built one).
    BOOL SetFilterText(const std::string& text);
    BOOL BuildSQLSelect();
    // One "column=?" per listed column (the key columns when the list is empty), with its parameter.
    BOOL SetFilter(const std::vector<int>& columns, const std::vector<int>& sourceTypes, BOOL reset);
    // A caller's condition with one parameter per listed type code.
    BOOL AddFilterText(const std::string& text, const std::vector<int>& sourceTypes, BOOL reset);
    // One value per parameter, in marker order; FALSE when a store exit refused one.
    BOOL SetParameterValues(const std::vector<const void*>& values);
    // The value as a filter parameter of the column holds it, as text: the text of a stored value that the
    // filter selects. FALSE when the column's store exit refuses the value.
    BOOL GetParameterText(int column, int sourceType, const void* source, std::string& text) const;
    // Copies of the parameter values; the old contents of the lists are freed first.
    BOOL GetParameterValues(std::vector<void*>& values, std::vector<int>& types) const;
    BOOL GetParameterColumns(std::vector<int>& columns) const;
    BOOL GetParameterTypes(std::vector<int>& types) const;
    BOOL AppendTableCondition(std::string& text, BOOL wrap);
    // Columns with directions (1 or missing ascending, anything else descending); the key columns
    // ascending when the list is empty.
    BOOL SetSortOrder(const std::vector<int>& columns, const std::vector<int>& directions, BOOL reset);
    BOOL SetSortText(const std::string& text, BOOL reset);
    // Opens ask for no order while set: for a read whose rows land in a list that sorts itself, where the
    // database's sort is work done twice (on PostgreSQL, a collation sort of every row). Set it through
    // CAnyOrderScope, so that it never outlives the read it was meant for.
    void SetAnyOrder(BOOL any);
    BOOL BuildSQLInsert();
    BOOL BuildSQLUpdate(BOOL& bound);
    BOOL BuildSQLDelete();
    // column=literal appended to text; on failure the text is emptied and the exception passes on.
    void AppendColumnEquals(int column, std::string& text, const void* value, int type) const;
    void ClearStatementTexts();

    const std::string& GetSelectSQL() const { return m_strSelect; }
    const std::string& GetInsertSQL() const { return m_strInsert; }
    const std::string& GetUpdateSQL() const { return m_strUpdate; }
    const std::string& GetDeleteSQL() const { return m_strDelete; }
    int GetPreparedKind() const { return m_nPreparedKind; }

    // ---- opening and moving ----
    // With `readOnly` the statement of the next open runs with the connection unable to write
    // (CEDIDatabase::ExecuteReadOnly): for statement texts that come from stored data as written.
    void SetRunReadOnly(BOOL readOnly) { m_bRunReadOnly = readOnly; }
    BOOL Open(UINT openType, DWORD options);
    BOOL OpenOrRequery(UINT openType, DWORD options);
    BOOL IsOpen() const { return m_bOpen; }
    void Close() override;
    BOOL Requery() override;
    BOOL MoveFirst();
    BOOL MoveLast();
    BOOL MoveNext();
    BOOL MovePrev();
    BOOL MoveRel(long rows);
    // For a read of some columns: the rows after the current one, many a fetch where the set can, each value
    // trimmed and shown as a move leaves it before `onRow` runs. TRUE at the end; FALSE when `onRow` stopped
    // the read or it failed (reported); none, having read nothing, when the rows come one at a time.
    std::optional<BOOL> ReadColumnsToEnd(const std::vector<int>& columns, const std::function<BOOL()>& onRow);

    // ---- reading ----
    void DoFieldExchange(CFieldExchange* pFX) override;
    void ExchangeColumn(CFieldExchange* pFX, int type, void* value, const char* name, int length);
    void ExchangeParameter(CFieldExchange* pFX, int type, void* value, int length);
    // A selected character column's value (by column index or select position); nullptr when not selected.
    std::string* GetColumnString(int index, BOOL byColumn, BOOL trim);
    // The selected column's display text; nullptr when not selected.
    std::string* GetColumnStringRaw(int index, BOOL byColumn, BOOL trim);
    // The value buffer of a column (its type is GetColumnType).
    void* GetColumnValue(int column) const { return m_values[column]; }
    std::string GetLockOwner() const;
    int GetLockColumn() const { return m_nLockColumn; }
    int GetTimeColumn() const { return m_nTimeColumn; }
    int GetUserColumn() const { return m_nUserColumn; }
    BOOL IsColumnSelected(int column) const;
    BOOL IsKeyColumn(int column) const;
    std::string GetColumnLabel(int column) const;
    int GetColumnType(int column) const;
    void RefreshDisplayText(int column, std::string* text = nullptr);
    void SetKeepDisplayTexts(BOOL keep) { m_bKeepDisplayTexts = keep; }
    BOOL GetKeepDisplayTexts() const { return m_bKeepDisplayTexts; }

    BOOL GetColumnNames(std::vector<std::string>& out) const;
    BOOL GetColumnLabels(std::vector<std::string>& out) const;
    BOOL GetColumnTypes(std::vector<int>& out) const;
    BOOL GetKeyColumns(std::vector<int>& out) const;
    BOOL GetKeyColumnNames(std::vector<std::string>& out) const;
    BOOL GetKeyColumnLabels(std::vector<std::string>& out) const;
    BOOL GetKeyColumnTypes(std::vector<int>& out) const;
    BOOL GetKeyValues(std::vector<void*>& values, std::vector<int>& types);
    // The current row's values of the columns as the set holds them, valid until it moves: for a run that
    // copies them into rows of its own. Character values lose their trailing blanks, in the set as well.
    void GetCurrentValues(const std::vector<int>& columns, std::vector<const void*>& values);
    BOOL GetSelectColumns(std::vector<int>& out) const;
    BOOL GetSelectedNames(std::vector<std::string>& out) const;
    BOOL GetSelectedLabels(std::vector<std::string>& out) const;
    BOOL GetSelectedTypes(std::vector<int>& out) const;
    BOOL GetSelectedKeyPositions(std::vector<int>& out) const;
    BOOL GetSelectedKeyColumns(std::vector<int>& out) const;
    BOOL GetSelectedKeyNames(std::vector<std::string>& out) const;
    BOOL GetSelectedKeyLabels(std::vector<std::string>& out) const;
    BOOL GetSelectedKeyTypes(std::vector<int>& out) const;
    BOOL GetSelectedKeyValues(std::vector<void*>& values, std::vector<int>& types) const;
    BOOL GetDisplayTextColumns(std::vector<int>& out) const;

    // ---- writing ----
    // Stores a value into the column's buffer and marks the column changed; with `out`, into a new value of
    // the column's type instead (the caller frees it; its display text goes to `displayText` when given).
    // FALSE when refused or when a text does not fit the room reserved for the column (11032).
    BOOL SetFieldValue(int column, int sourceType, const void* value, void** out, std::string* displayText);
    // TRUE when the text fits the room reserved for the text column; otherwise 11032 as SetFieldValue
    // reports it. Lets a caller measure every value before its first write.
    BOOL FitsColumn(int column, const std::string& text);
    // Set just before an own INSERT or UPDATE that saves data: that write stamps LASTUID and LASTUDT.
    void SetWriting(BOOL writing) { m_bWriting = writing; }
    // The write rules of one column for exchange operation 6 (insert) or 7 (update).
    void PrepareColumnForWrite(UINT operation, int column);
    // Empties every column buffer (keeping the room statements are bound to) before a new record is built.
    void ClearColumnValues();
    void AddNew() override;
    void Edit() override;
    BOOL Update() override;
    void Delete() override;
    BOOL ExecuteInsert();
    // An UPDATE of the record read: no row matching is a failure (someone else removed or re-keyed it).
    BOOL ExecuteUpdate();
    // An UPDATE of every row the filter selects, however many, none included.
    BOOL ExecuteUpdateAll();
    BOOL ExecuteDelete();
    // Within a transaction, the set's own INSERTs wait in the link's batch of that statement and go to the
    // database many rows at a time (sent before anything reads or changes the table, and at commit).
    // The name of the next row inserted, which a failed batch reports.
    void SetInsertRowName(const std::string& name) { m_strInsertRowName = name; }

    // ---- own statement ----
    // Allocates (TRUE) or frees (FALSE) the set's own statement; freeing empties the write texts.
    BOOL AllocStatement(BOOL allocate);
    BOOL BindParameter(int column, int type, void* value, int number, int kind, SQLLEN* indicator,
                       int length);
    // Clears the writing flag and every changed flag.
    void ClearChangedColumns();

    // ---- message pump ----
    void PumpMessages();
    void SetSetFlag(BOOL flag) { m_bPump = flag; }
    BOOL GetSetFlag() const { return m_bPump; }
    BOOL IsPumping() const { return m_bPumping; }

    std::string GetDefaultConnect() override { return {}; }
    std::string GetDefaultSQL() override { return {}; }
    void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT) override;

private:
    struct Parameter {
        void* value = nullptr;
        int storageType = 0;
        int sourceType = 0;
        int column = -1;
    };
    enum class ReadStep { open, requery, move };

    BOOL RunUpdate(BOOL noRowIsDone);
    // The source value converted into a parameter of the column, through the column's store exit.
    BOOL StoreParameter(int column, int storageType, void* target, int sourceType, const void* source) const;
    // The message of a file exception's cause for one step (`which`) of an operation.
    using FileMessagePicker = const ReadFileErrorMessage& (*)(int cause, int which);

    void ConstructColumns(BOOL full);
    void FreeBuffers();
    BOOL PrepareOpenTexts();
    BOOL RunOpen(UINT openType, DWORD options);
    BOOL RunMove(long rows, WORD fetchType, UINT dbMessage);
    int ReportReadFailure(ReadStep step, UINT dbMessage, int line);
    std::string& DisplayTextOf(int column) const;
    BOOL HasDisplayText(int column) const { return m_displayTexts[column] != nullptr; }
    BOOL IsFixedColumnBound(int fixed) const;
    int ColumnLength(int column) const;
    void PlaceParameter(std::size_t position, int column, int storageType, int sourceType);
    void TruncateParameters(std::size_t count);
    void FreeParameters();
    std::string BuildWhereFromParameters();
    // Binds the filter parameters to the markers of the WHERE, numbered from firstNumber.
    BOOL BindWhereParameters(int firstNumber);
    BOOL ConvertIntoColumn(int column, void* target, int sourceType, const void* value);
    BOOL StoreIntoBuffer(int column, int sourceType, const void* value);
    BOOL CopyIntoByteBuffer(int column);
    BOOL ReportValueTooLong(int column);
    void BeginEdit(BOOL adding);
    int ReportCaughtFailure(UINT dbMessage, int line, FileMessagePicker pick, int which);
    BOOL FinishWrite();
    int ReportStatementFailure(SQLRETURN rc, UINT dbMessage, int line);
    BOOL PrepareOwnStatement(const std::string& sql);
    // The batch parameters of the INSERT's columns, worked out again only when its text changed.
    BOOL PrepareBatchParameters();
    // The INSERT's values of the current row into the link's batch, under the row's name.
    BOOL BatchInsert(const std::string& rowName);
    // Sends what the link keeps for this set's table before a statement reads or changes it.
    BOOL FlushTableInserts();
    // The filter's conditions on single columns, as the link's batches compare them.
    std::vector<CInsertBatch::Equality> FilterEqualities() const;
    void ReportMemoryFailure(int line);
    template <class Out, class Pick> BOOL FillColumnList(Out& out, Pick pick, BOOL keysOnly) const;
    template <class Out, class Pick> BOOL FillSelectedList(Out& out, Pick pick, BOOL keysOnly) const;

    int m_nObjectType;
    CEDIDatabase* m_pLink;
    const TableDesc* m_pDesc;
    std::span<const ColumnDesc> m_columns;
    std::span<const FixedColumnDesc> m_fixedColumns;

    std::string m_strSelect;
    std::string m_strUpdate;
    std::string m_strDelete;
    std::string m_strInsert;
    std::string m_strWork1;
    std::string m_strWork2;
    std::string m_strTableCondition;
    HSTMT m_hOwnStatement = SQL_NULL_HSTMT;

    std::vector<int> m_selectList;
    std::vector<int> m_selectPositions;
    std::vector<std::string*> m_selectedDisplayTexts;
    std::vector<void*> m_selectedValues;
    std::vector<int> m_columnTypes;
    std::vector<void*> m_values;
    std::vector<std::string*> m_displayTexts; // the value itself, an own string, or nullptr
    std::vector<std::unique_ptr<std::string>> m_ownDisplayTexts;
    std::vector<std::unique_ptr<std::string>> m_byteBindBuffers;
    std::vector<BYTE> m_changed;
    std::vector<SQLLEN> m_lengthIndicators;
    std::vector<SQLLEN> m_parameterIndicators; // of the WHERE markers of UPDATE and DELETE
    std::vector<int> m_fixedTypes;
    std::vector<void*> m_fixedValues;
    std::vector<Parameter> m_parameters;

    BOOL m_bConditionAppended = FALSE;
    BOOL m_bOpen = FALSE;
    BOOL m_bWriting = FALSE;
    BOOL m_bKeepDisplayTexts = TRUE;
    BOOL m_bVerbatim = FALSE;
    BOOL m_bAnyOrder = FALSE;
    BOOL m_bRunReadOnly = FALSE;
    BOOL m_bPump = FALSE;
    BOOL m_bPumping = FALSE;
    std::string m_strInsertRowName;
    // StoreIntoBuffer's text converted aside before it is copied into the bound buffer.
    std::string m_strConvertAside;
    // The batched INSERT's parameters for m_strBatchInsert, where each column's value lies (a
    // ParameterBinding::Data) and the current row's values and indicators as the batch takes them.
    std::string m_strBatchInsert;
    std::vector<CInsertBatch::Parameter> m_batchParameters;
    std::vector<int> m_batchSources;
    std::vector<const void*> m_batchData;
    std::vector<SQLLEN> m_batchIndicators;
    int m_nLockColumn = -1;
    int m_nTimeColumn = -1;
    int m_nUserColumn = -1;
    int m_nPreparedKind = preparedNone;
};

// Reads through the set in any order for as long as it lives.
class CAnyOrderScope {
public:
    explicit CAnyOrderScope(CEDIObSet* set) : m_pSet(set) {
        if (m_pSet)
            m_pSet->SetAnyOrder(TRUE);
    }
    ~CAnyOrderScope() {
        if (m_pSet)
            m_pSet->SetAnyOrder(FALSE);
    }
    CAnyOrderScope(const CAnyOrderScope&) = delete;
    CAnyOrderScope& operator=(const CAnyOrderScope&) = delete;

private:
    CEDIObSet* m_pSet;
};

// While it lives, moves of the set leave its display texts as they were: for a read that hands its records
// over as rows or writes them out, where nothing shows them. Without `applies` it changes nothing.
class CDisplayTextsOffScope {
public:
    CDisplayTextsOffScope(CEDIObSet* set, BOOL applies)
        : m_pSet(applies ? set : nullptr), m_bKept(set->GetKeepDisplayTexts()) {
        if (m_pSet)
            m_pSet->SetKeepDisplayTexts(FALSE);
    }
    ~CDisplayTextsOffScope() {
        if (m_pSet)
            m_pSet->SetKeepDisplayTexts(m_bKept);
    }
    CDisplayTextsOffScope(const CDisplayTextsOffScope&) = delete;
    CDisplayTextsOffScope& operator=(const CDisplayTextsOffScope&) = delete;

private:
    CEDIObSet* m_pSet;
    BOOL m_bKept;
};
