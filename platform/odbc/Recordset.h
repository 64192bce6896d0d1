// CRecordset: the rows of one SELECT over a CDatabase, read through a cursor of the chosen open type into
// the variables its DoFieldExchange names, and written back with generated INSERT, UPDATE and DELETE
// statements on the table's key columns.
#pragma once

#include "platform/odbc/DBErrors.h"
#include "platform/odbc/FieldExchange.h"
#include "platform/odbc/Odbc.h"
#include "platform/odbc/RecordsetField.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CDatabase;

class CRecordset {
public:
    enum OpenType : UINT { dynaset = 0, snapshot = 1, dynamic = 2, forwardOnly = 3 };
    enum OpenOptions : DWORD { none = 0, readOnly = 0x0004, appendOnly = 0x0008 };
    enum LockMode : UINT { optimistic = 0, pessimistic = 1 };

    explicit CRecordset(CDatabase* pDatabase = nullptr);
    virtual ~CRecordset();
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // Runs `sql` (GetDefaultSQL() when empty) with " WHERE " m_strFilter and " ORDER BY " m_strSort appended
    // when they are not empty, binds the parameters in marker order, and fetches the first row. Throws
    // CDBException: 1012 when the driver has no dynaset, 1013 when it has no snapshot, or the driver's error.
    virtual BOOL Open(UINT nOpenType = snapshot, const std::string& sql = {}, DWORD dwOptions = none);
    virtual void Close();
    BOOL IsOpen() const { return m_hstmt != SQL_NULL_HSTMT; }
    // Runs the statement again with the current parameter values (and filter and sort, when they changed).
    virtual BOOL Requery();

    // The fetch types of SQLFetchScroll; a forward-only set only moves to the next row (else 1002).
    void Move(long nRows, WORD wFetchType = SQL_FETCH_RELATIVE);
    void MoveFirst() { Move(1, SQL_FETCH_FIRST); }
    void MoveNext() { Move(1, SQL_FETCH_NEXT); }
    void MovePrev() { Move(-1, SQL_FETCH_PRIOR); }
    void MoveLast() { Move(-1, SQL_FETCH_LAST); }
    // 1-based; negative counts from the end.
    void SetAbsolutePosition(long nRows) { Move(nRows, SQL_FETCH_ABSOLUTE); }
    BOOL IsBOF() const { return m_bBOF; }
    BOOL IsEOF() const { return m_bEOF; }
    BOOL IsDeleted() const { return m_bDeleted; }
    // The number of rows the cursor has passed so far; the total once it has reached the last row.
    long GetRecordCount() const { return m_lRecordCount; }
    // Moves through the rows after the current one to the end of a scrollable set, fetching many rows at a
    // time, for a read of some text fields: each row's values of the fields at `indexes` (select order) land
    // in their variables with their NULL states, as a move puts them, and `onRow` runs. The other fields keep
    // the values of the row the read began on. True at the end; false when `onRow` answered false, leaving
    // the set at its end. None, having read nothing, when the set reads one row at a time (it does not
    // scroll, a field is not text, the position is unknown, the driver has no blocks of rows).
    std::optional<bool> ReadTextFieldsToEnd(const std::vector<UINT>& indexes, const std::function<bool()>& onRow);

    // The edit buffer: AddNew empties the fields, Edit keeps the current row; Update writes the fields that
    // changed (INSERT, or UPDATE on the key columns) and returns FALSE when none did. Delete removes the
    // current row by its keys. A read-only set raises 1009, a missing current row 1007.
    virtual void AddNew();
    virtual void Edit();
    virtual BOOL Update();
    virtual void Delete();
    void CancelUpdate();
    // Pessimistic locking needs the driver's lock concurrency, else 1020. Rows are never locked through
    // the cursor (writes are statements of their own), so an accepted mode changes nothing further.
    virtual void SetLockingMode(UINT nMode);

    BOOL CanUpdate() const { return m_bUpdatable; }
    BOOL CanAppend() const { return m_bAppendable; }
    BOOL CanScroll() const { return m_nOpenType != forwardOnly; }

    // NULL state of the field bound to this variable (nullptr: every field).
    BOOL IsFieldNull(const void* pv) const;
    void SetFieldNull(const void* pv, BOOL bNull = TRUE);

    // The columns that identify a row of the table, for Edit/Update and Delete.
    void SetKeyColumns(std::vector<std::string> names) { m_keyColumns = std::move(names); }
    // The statement as last prepared, filter and sort included.
    const std::string& GetSQL() const { return m_strSQL; }

    virtual std::string GetDefaultConnect() { return {}; }
    virtual std::string GetDefaultSQL() { return {}; }
    // Names the parameters (field type param, in marker order) and the result columns (outputColumn, in
    // select order) with the RFX_* functions; empty in the base.
    virtual void DoFieldExchange(CFieldExchange* pFX) {}
    // Raises the database exception for a failed call (the set's statement unless another is given) or
    // for one of the recordset's own error numbers.
    virtual void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = SQL_NULL_HSTMT);

    std::string m_strFilter;
    std::string m_strSort;
    UINT m_nFields = 0;
    UINT m_nParams = 0;
    HSTMT m_hstmt = SQL_NULL_HSTMT;
    CDatabase* m_pDatabase;

private:
    friend class CFieldExchange;
    enum class EditMode { none, addNew, edit };
    static constexpr long kUnknownPosition = -2;

    // Binding describes each output field once; every later exchange moves the value of the field bound
    // at that index only.
    void BindOutputField(RecordsetField field);
    void ExchangeOutputValue(CFieldExchange& fx, UINT index, void* value);
    void ExchangeParamField(CFieldExchange& fx, UINT index, RecordsetField field);
    void RunExchange(UINT operation);
    void ExecuteQuery();
    void Fetch(SQLSMALLINT orientation, SQLLEN offset);
    void TrackPosition(SQLSMALLINT orientation, SQLLEN offset);
    void WalkToLastRow();
    void RequireCurrentRecord();
    std::vector<const RecordsetField*> KeyFields();
    SQLLEN ExecuteWrite(const std::string& sql, std::vector<std::pair<const RecordsetField*, bool>> values);
    void FreeWriteStatements();

    std::vector<RecordsetField> m_fields;
    std::vector<RecordsetField> m_params;
    std::vector<std::string> m_keyColumns;
    std::map<std::string, HSTMT> m_writeStatements; // prepared once per statement text
    std::string m_strBaseSQL;
    std::string m_strSQL; // the text last run
    BOOL m_bPrepared = FALSE; // m_strSQL is prepared on the statement
    std::string m_strTableName;
    UINT m_nOpenType = snapshot;
    BOOL m_bUpdatable = FALSE;
    BOOL m_bAppendable = FALSE;
    BOOL m_bBOF = TRUE;
    BOOL m_bEOF = TRUE;
    BOOL m_bDeleted = FALSE;
    EditMode m_editMode = EditMode::none;
    long m_lCurrentRecord = -1;
    long m_lRecordCount = 0;
};
