/*
 * Runs one SELECT on an ODBC statement, keeps the current row in variables the caller owns, and
 * writes changes back through separate prepared statements. Open allocates the statement, has
 * DoFieldExchange describe the columns into m_fields, then ExecuteQuery gathers the parameters,
 * runs the text and fetches the first row. A later Fetch that finds a row ends in a Fixup
 * exchange, which refills the variables. AddNew and Edit copy the field values to `saved`; Update
 * compares against that copy and sends the differences through ExecuteWrite. `original` holds the
 * row as fetched and supplies the key values that find it again. An entry's index in m_fields plus
 * one is its column number.
 */
#include "platform/odbc/Recordset.h"

#include "platform/base/StrUtil.h"
#include "platform/odbc/CursorSupport.h"
#include "platform/odbc/DBException.h"
#include "platform/odbc/Database.h"
#include "platform/odbc/RowStatements.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <memory>

namespace {

// A new row's numbers start from a value no caller stores, so a 0 that the caller does store differs from
// it and is written; a number left untouched still goes in as NULL.
void LoadPseudoNull(RecordsetField& field) {
    // A LONG starts at -2147483648, so storing 0 changes its bytes and Update sees the difference.
    switch (field.kind) {
    case FieldKind::Long:
    case FieldKind::Bool:
        *static_cast<LONG*>(field.value) = std::numeric_limits<LONG>::min();
        break;
    // lowest() is the most negative value; min() of a floating-point type would be the smallest
    // positive one.
    case FieldKind::Double:
        *static_cast<double*>(field.value) = std::numeric_limits<double>::lowest();
        break;
    case FieldKind::Single:
        *static_cast<float*>(field.value) = std::numeric_limits<float>::lowest();
        break;
    // The other kinds keep the empty value AddNew has just loaded, so a stored value counts as a
    // change only when its bytes differ from that.
    default:
        break;
    }
}

} // namespace

// Only keeps the pointer, which may be null until Open; no statement exists before then.
CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

// A virtual call in a destructor stays in this class, so a derived class's own Close does not run
// from here.
CRecordset::~CRecordset() {
    Close();
}

// A null handle stands for the set's own statement; ExecuteWrite passes its own handle, since a
// failed call's diagnostics belong to the statement it was made on.
void CRecordset::ThrowDBException(RETCODE nRetCode, HSTMT hstmt) {
    AfxThrowDBException(nRetCode, m_pDatabase, hstmt != SQL_NULL_HSTMT ? hstmt : m_hstmt);
}

BOOL CRecordset::Open(UINT nOpenType, const std::string& sql, DWORD dwOptions) {
    // The old statement goes before anything is checked, so an Open that throws leaves the set
    // closed, even if it was open before.
    if (IsOpen())
        Close();
    if (nOpenType > forwardOnly)
        throw CNotSupportedException();
    if (m_pDatabase == nullptr || !m_pDatabase->IsOpen())
        throw CDBException(SQL_ERROR, "08003", 0, "The recordset has no open database.");

    // The choice is made from what the driver reports, before a handle is allocated, so a refusal
    // here has nothing to free.
    const CursorChoice cursor = ChooseCursor(nOpenType, m_pDatabase->GetInfoLong(SQL_SCROLL_OPTIONS));
    if (cursor.error != 0)
        ThrowDBException(cursor.error, SQL_NULL_HSTMT);
    m_nOpenType = nOpenType;
    // Updatable implies appendable: readOnly (4) clears both flags, while appendOnly (8) clears
    // only m_bUpdatable, so AddNew works and Edit and Delete are refused.
    m_bAppendable = m_pDatabase->CanUpdate() && !(dwOptions & readOnly);
    m_bUpdatable = m_bAppendable && !(dwOptions & appendOnly);
    m_strBaseSQL = sql.empty() ? GetDefaultSQL() : sql;
    m_strTableName = TableNameFromSelect(m_strBaseSQL);
    // An empty m_strSQL makes ExecuteQuery take the text as new and run it directly.
    m_strSQL.clear();
    m_bPrepared = FALSE;

    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &m_hstmt);
    if (!SQL_SUCCEEDED(rc)) {
        // IsOpen tests this handle, so it must be null after a failure. The error comes from the
        // connection because there is no statement to ask.
        m_hstmt = SQL_NULL_HSTMT;
        m_pDatabase->ThrowDBException(rc);
    }
    // Registered only once the handle exists, matching Close, which unregisters only when the
    // handle is not null.
    m_pDatabase->RegisterRecordset(this);
    try {
        // The cursor type and concurrency must be set before the statement runs; ODBC refuses to
        // change them on an open cursor.
        rc =
            SQLSetStmtAttr(m_hstmt, SQL_ATTR_CURSOR_TYPE, reinterpret_cast<SQLPOINTER>(cursor.cursorType), 0);
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
        // A driver may accept the call and substitute another cursor type, so the type in force is
        // read back. Starting from the requested type means that a driver which cannot answer
        // counts as having granted it.
        SQLULEN granted = cursor.cursorType;
        SQLGetStmtAttr(m_hstmt, SQL_ATTR_CURSOR_TYPE, &granted, 0, nullptr);
        if (short error = CheckGrantedCursor(nOpenType, granted))
            ThrowDBException(error, SQL_NULL_HSTMT);
        // Rows are written by statements of their own, never through the cursor, so it only reads.
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_CONCURRENCY, reinterpret_cast<SQLPOINTER>(SQL_CONCUR_READ_ONLY), 0);

        m_fields.clear();
        RunExchange(CFieldExchange::BindFieldToColumn);
        // m_nFields must equal the number of columns DoFieldExchange described. This comes before
        // ExecuteQuery because the first fetch looks the fields up by index.
        if (m_fields.size() != m_nFields)
            ThrowDBException(AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH, SQL_NULL_HSTMT);
        ExecuteQuery();
    } catch (...) {
        // Frees the handle and unregisters the half-open set before the exception reaches the
        // caller.
        Close();
        throw;
    }
    return TRUE;
}

// On a set that is already closed this only resets the state and never touches m_pDatabase.
void CRecordset::Close() {
    FreeWriteStatements();
    // Only an open set is registered; a closed one may outlive its database.
    if (m_hstmt != SQL_NULL_HSTMT) {
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
        m_hstmt = SQL_NULL_HSTMT;
        m_pDatabase->UnregisterRecordset(this);
    }
    m_fields.clear();
    m_params.clear();
    m_strSQL.clear();
    m_bPrepared = FALSE;
    m_bUpdatable = m_bAppendable = FALSE;
    // Both flags together mean there is no row at all, the same state an empty result gives.
    m_bBOF = m_bEOF = TRUE;
    m_bDeleted = FALSE;
    m_editMode = EditMode::none;
    // Positions count from 0, so -1 is before the first row; kUnknownPosition (-2) is a separate
    // state.
    m_lCurrentRecord = -1;
    m_lRecordCount = 0;
}

// Keeps the handle, its cursor type, the field descriptions and the prepared writes; only the
// query and its parameters are done again.
BOOL CRecordset::Requery() {
    if (!IsOpen())
        ThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, SQL_NULL_HSTMT);
    ExecuteQuery();
    return TRUE;
}

// The operation decides what the one DoFieldExchange does: describe columns, gather parameters,
// fill the variables after a fetch, or mark changes before a write.
void CRecordset::RunExchange(UINT operation) {
    CFieldExchange fx(operation, this);
    DoFieldExchange(&fx);
}

void CRecordset::ExecuteQuery() {
    // Built from the base text on each run, so a changed filter replaces the old one. "SELECT id
    // FROM t" with filter "id > 5" and sort "id" becomes "SELECT id FROM t WHERE id > 5 ORDER BY
    // id"; with a filter set, the base must therefore have no WHERE or ORDER BY of its own.
    std::string sql = m_strBaseSQL;
    if (!m_strFilter.empty())
        sql += " WHERE " + m_strFilter;
    if (!m_strSort.empty())
        sql += " ORDER BY " + m_strSort;

    // The cursor of the previous run has to be closed before the statement can be prepared or run
    // again; with no open cursor this does nothing.
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    // A text run once goes to the server as it is: PostgreSQL's driver gives a prepared statement a plan of
    // its own, which costs a round trip to drop again, and most sets run their text once. Run again (a
    // requery), the text is prepared, so that the later runs reuse its plan.
    if (sql != m_strSQL) {
        // Open runs the text directly, the first Requery with the same text prepares it, and the
        // second only executes. A changed filter or sort starts this over.
        m_strSQL = sql;
        m_bPrepared = FALSE;
    } else if (!m_bPrepared) {
        SQLRETURN rc = SQLPrepare(m_hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQLINTEGER(sql.size()));
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
        m_bPrepared = TRUE;
    }

    // Parameters are gathered first and bound afterwards, so no bound buffer moves while the list grows.
    m_params.clear();
    RunExchange(CFieldExchange::BindParam);
    if (m_params.size() != m_nParams)
        ThrowDBException(AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH, SQL_NULL_HSTMT);
    // Bindings of the previous run still point into entries that clearing m_params removed, so
    // they are dropped before the new ones are made.
    SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS);
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        RecordsetField& param = m_params[i];
        // The driver keeps these addresses and reads them when the statement executes, so m_params
        // must not change until then.
        SQLRETURN rc =
            BindFieldParameter(m_hstmt, SQLUSMALLINT(i + 1), param, param.staging, &param.indicator);
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
    }

    SQLRETURN rc =
        m_bPrepared ? SQLExecute(m_hstmt)
                    : SQLExecDirect(m_hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQLINTEGER(sql.size()));
    // SQL_NO_DATA comes from a statement that ran but affected no rows, which is not a failure.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        ThrowDBException(rc);
    m_editMode = EditMode::none;
    m_bDeleted = FALSE;
    m_lCurrentRecord = -1;
    m_lRecordCount = 0;
    m_bBOF = m_bEOF = FALSE;
    // From position -1 a first row gives position 0 and count 1. With no row, Fetch sets only
    // m_bEOF, and the step after it adds m_bBOF to mark the set as empty.
    Fetch(SQL_FETCH_NEXT, 1);
    if (m_bEOF)
        m_bBOF = TRUE;
}

void CRecordset::ExchangeParamField(CFieldExchange& fx, UINT index, RecordsetField field) {
    if (fx.m_nOperation != CFieldExchange::BindParam)
        return;
    // The value is copied now, so changing the variable later has no effect before the next
    // Requery.
    field.staging = FieldBytes(field);
    field.indicator = SQLLEN(field.staging.size());
    // Each parameter must take the next free slot, which keeps the list in marker order without
    // gaps or repeats.
    if (index != m_params.size())
        ThrowDBException(AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH, SQL_NULL_HSTMT);
    m_params.push_back(std::move(field));
}

void CRecordset::BindOutputField(RecordsetField field) {
    m_fields.push_back(std::move(field));
}

void CRecordset::ExchangeOutputValue(CFieldExchange& fx, UINT index, void* value) {
    if (fx.m_nOperation == CFieldExchange::BindParam)
        return;
    if (index >= m_fields.size())
        ThrowDBException(AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH, SQL_NULL_HSTMT);
    RecordsetField& f = m_fields[index];
    // The address is taken anew on each exchange, so the variable may live elsewhere than at the
    // last one.
    f.value = value;
    switch (fx.m_nOperation) {
    case CFieldExchange::Fixup:
        if (SQLRETURN rc = FetchField(m_hstmt, SQLUSMALLINT(index + 1), f); !SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
        // A read-only set never writes, so it keeps no copy of the row to find it by.
        if (m_bAppendable) {
            f.original = FieldBytes(f);
            f.originalNull = f.null;
        }
        // The variable now equals the row, so a mark left by an earlier SetFieldNull must not
        // carry over to it.
        f.dirty = false;
        break;
    case CFieldExchange::MarkForAddNew:
    case CFieldExchange::MarkForUpdate: {
        const std::string bytes = FieldBytes(f);
        // Only SetFieldNull leaves both flags set here. It emptied the value, so all-zero or empty
        // bytes mean nothing was stored since; a LONG set to 7 afterwards has a nonzero byte and
        // is written as 7.
        if (f.null && f.dirty) // set to NULL by SetFieldNull: stays NULL unless a value was stored since
            f.null = bytes.find_first_not_of('\0') == std::string::npos;
        else if (bytes != f.saved) {
            // The bytes differ from the copy taken by AddNew or Edit, as when a LONG goes from 5
            // to 6. The field joins the statement and is no longer NULL, even if it was NULL
            // before.
            f.dirty = true;
            f.null = false;
        }
        break;
    }
    default:
        break;
    }
}

void CRecordset::Move(long nRows, WORD wFetchType) {
    if (!IsOpen())
        ThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, SQL_NULL_HSTMT);
    SQLSMALLINT orientation = SQLSMALLINT(wFetchType);
    // One row forward is the same as next, so Move(1) is allowed on a forward-only set too.
    if (orientation == SQL_FETCH_RELATIVE && nRows == 1)
        orientation = SQL_FETCH_NEXT;
    if (m_nOpenType == forwardOnly && orientation != SQL_FETCH_NEXT)
        ThrowDBException(AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY, SQL_NULL_HSTMT);
    Fetch(orientation, nRows);
}

void CRecordset::Fetch(SQLSMALLINT orientation, SQLLEN offset) {
    // Moving drops a pending AddNew or Edit without writing it.
    m_editMode = EditMode::none;
    SQLRETURN rc =
        m_nOpenType == forwardOnly ? SQLFetch(m_hstmt) : SQLFetchScroll(m_hstmt, orientation, offset);
    if (rc == SQL_NO_DATA) {
        // Tells which end the move ran off: SetAbsolutePosition(-10) on five rows lands before the
        // first, MoveNext from the last row lands after it.
        const bool backwards = orientation == SQL_FETCH_PRIOR || orientation == SQL_FETCH_FIRST ||
                               (orientation == SQL_FETCH_RELATIVE && offset < 0) ||
                               (orientation == SQL_FETCH_ABSOLUTE && offset <= 0);
        if (backwards) {
            m_bBOF = TRUE;
            m_lCurrentRecord = -1;
        } else {
            m_bEOF = TRUE;
            // One past the last row passed: after three rows the position goes from 2 to 3, and
            // MovePrev then brings it back to 2.
            if (m_lCurrentRecord != kUnknownPosition)
                m_lCurrentRecord = m_lRecordCount;
        }
        // No row at either the first or the last position means the set is empty.
        if (orientation == SQL_FETCH_FIRST || orientation == SQL_FETCH_LAST)
            m_bBOF = m_bEOF = TRUE;
        m_bDeleted = FALSE;
        return;
    }
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    m_bBOF = m_bEOF = m_bDeleted = FALSE;
    // Must come before the values are read: finding the position may walk the whole set and leave
    // the cursor freshly placed on the last row.
    TrackPosition(orientation, offset);
    RunExchange(CFieldExchange::Fixup);
}

// Works out the 0-based position from the move alone where it can, and otherwise asks the driver.
// A position that stays unknown passes through relative moves until an absolute one or the driver
// settles it.
void CRecordset::TrackPosition(SQLSMALLINT orientation, SQLLEN offset) {
    const bool known = m_lCurrentRecord != kUnknownPosition;
    switch (orientation) {
    case SQL_FETCH_FIRST:
        m_lCurrentRecord = 0;
        break;
    case SQL_FETCH_NEXT:
        m_lCurrentRecord = known ? m_lCurrentRecord + 1 : kUnknownPosition;
        break;
    case SQL_FETCH_PRIOR:
        m_lCurrentRecord = known ? m_lCurrentRecord - 1 : kUnknownPosition;
        break;
    case SQL_FETCH_RELATIVE:
        m_lCurrentRecord = known ? long(m_lCurrentRecord + offset) : kUnknownPosition;
        break;
    case SQL_FETCH_ABSOLUTE:
        // Row 5 is position 4. A negative number counts from the end, whose position may not be
        // known yet.
        m_lCurrentRecord = offset > 0 ? long(offset - 1) : kUnknownPosition;
        break;
    default:
        m_lCurrentRecord = kUnknownPosition;
        break;
    }
    if (m_lCurrentRecord == kUnknownPosition) {
        // Drivers that number their rows say where the cursor stands; others are walked to the end.
        SQLULEN number = 0;
        SQLRETURN rc = SQLGetStmtAttr(m_hstmt, SQL_ATTR_ROW_NUMBER, &number, 0, nullptr);
        // The driver numbers rows from 1 and answers 0 when it cannot tell; the upper bound keeps
        // the value within a long.
        if (SQL_SUCCEEDED(rc) && number >= 1 && number <= SQLULEN(LONG_MAX))
            m_lCurrentRecord = long(number) - 1;
        else if (orientation == SQL_FETCH_LAST)
            WalkToLastRow();
    }
    // The count never falls when moving back. An unknown position gives -2 + 1 = -1, which never
    // wins.
    m_lRecordCount = std::max(m_lRecordCount, m_lCurrentRecord + 1);
}

namespace {
// Rows a fetch of a field read brings: as many as fit the room of a block, from 16 to 256, so that a read
// of a few rows never pays for a large buffer. A row's room is four bytes for each character of its
// columns; columns of longer texts than these are read row by row.
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kFewestBlockRows = 16;
constexpr std::size_t kMostBlockRows = 256;
constexpr std::size_t kBytesPerCharacter = 4;
constexpr std::size_t kLongestBlockText = 1024;

// The statement's block of rows for some bound text columns, while it lives; back to one row unbound after.
class TextColumnsBlock {
public:
    // Each column by its number (1-based) and the room of one of its values.
    struct Column {
        SQLUSMALLINT number;
        std::size_t width;
    };

    TextColumnsBlock(HSTMT hstmt, std::vector<Column> columns)
        : m_hstmt(hstmt), m_columns(std::move(columns)), m_rows(RowsFor(m_columns)), m_statuses(m_rows) {
        // Widths 201 and 401 give offsets 0 and 201 and a row of 602 bytes. With 65536 / 602 = 108
        // rows, the second column's stretch begins at byte 201 * 108 = 21708.
        for (const Column& column : m_columns) {
            m_offsets.push_back(m_rowBytes);
            m_rowBytes += column.width;
        }
        // Left uninitialised, since the driver writes the values before they are read.
        m_buffer = std::make_unique_for_overwrite<char[]>(m_rows * m_rowBytes);
        m_indicators.resize(m_rows * m_columns.size());
    }
    // The statement outlives this object, so it must stop pointing at these buffers before they
    // are freed, on an exception as well.
    ~TextColumnsBlock() { Unbind(); }
    // The driver holds addresses inside this object, which a copy would not share.
    TextColumnsBlock(const TextColumnsBlock&) = delete;
    TextColumnsBlock& operator=(const TextColumnsBlock&) = delete;

    // Stops at the first call that fails and returns its code; the destructor undoes whatever was
    // already set. Also called again after a single-row read, on the same buffers.
    SQLRETURN Bind() {
        SQLRETURN rc = SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE,
                                      reinterpret_cast<SQLPOINTER>(SQLULEN(m_rows)), 0);
        if (SQL_SUCCEEDED(rc))
            rc = SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_STATUS_PTR, m_statuses.data(), 0);
        if (SQL_SUCCEEDED(rc))
            rc = SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0);
        // Column-wise: each column's values lie one after the other in its own stretch of the buffer.
        for (std::size_t c = 0; SQL_SUCCEEDED(rc) && c < m_columns.size(); ++c)
            rc = SQLBindCol(m_hstmt, m_columns[c].number, SQL_C_CHAR, &m_buffer[m_offsets[c] * m_rows],
                            SQLLEN(m_columns[c].width), &m_indicators[c * m_rows]);
        return rc;
    }
    void Unbind() {
        SQLFreeStmt(m_hstmt, SQL_UNBIND);
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_STATUS_PTR, nullptr, 0);
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    }
    SQLULEN Fetched() const { return m_fetched; }
    // A short block leaves trailing slots without a row, and their values must not be read.
    bool IsRow(SQLULEN row) const { return m_statuses[row] != SQL_ROW_NOROW; }
    bool IsError(SQLULEN row) const { return m_statuses[row] == SQL_ROW_ERROR; }
    bool IsNull(std::size_t column, SQLULEN row) const { return Indicator(column, row) == SQL_NULL_DATA; }
    // A value that did not fit its buffer is read again on its own.
    bool IsWhole(std::size_t column, SQLULEN row) const {
        const SQLLEN indicator = Indicator(column, row);
        // The indicator gives the full length even when the text was cut. A width of 201 holds 200
        // bytes and the terminator, so 200 is whole and 201 is not. NULL is negative and turns
        // into a huge length here, so IsNull has to be asked first.
        return indicator != SQL_NO_TOTAL && std::size_t(indicator) < m_columns[column].width;
    }
    // Meant for whole, non-NULL values only; the view points into the buffer and lasts until the
    // next block is fetched.
    std::string_view Text(std::size_t column, SQLULEN row) const {
        return {&m_buffer[m_offsets[column] * m_rows + row * m_columns[column].width],
                std::size_t(Indicator(column, row))};
    }

private:
    static std::size_t RowsFor(const std::vector<Column>& columns) {
        std::size_t rowBytes = 0;
        for (const Column& column : columns)
            rowBytes += column.width;
        // Columns of 201, 401 and 1021 bytes make 1623 a row, so 65536 / 1623 = 40 rows. One
        // column of 201 would allow 326 and is held to 256; one of 4097 gives 15 and is raised to
        // 16. The inner max avoids dividing by zero.
        return std::clamp(kBlockBytes / std::max<std::size_t>(rowBytes, 1), kFewestBlockRows, kMostBlockRows);
    }
    SQLLEN Indicator(std::size_t column, SQLULEN row) const { return m_indicators[column * m_rows + row]; }

    // Members are initialised in this order, and m_rows is computed from m_columns and m_statuses
    // sized by m_rows, so their order must stay.
    HSTMT m_hstmt;
    std::vector<Column> m_columns;
    std::size_t m_rows;
    // Where each column's stretch begins, in rows' bytes (a stretch is m_rows values of its width).
    std::vector<std::size_t> m_offsets;
    std::size_t m_rowBytes = 0;
    std::unique_ptr<char[]> m_buffer;
    std::vector<SQLLEN> m_indicators;
    std::vector<SQLUSMALLINT> m_statuses;
    SQLULEN m_fetched = 0;
};
} // namespace

std::optional<bool> CRecordset::ReadTextFieldsToEnd(const std::vector<UINT>& indexes,
                                                    const std::function<bool()>& onRow) {
    // The read needs a current row at a known position, because it asks for the following rows by
    // number. The checks come before any fetch, so answering none leaves the cursor where it was.
    if (!IsOpen() || m_nOpenType == forwardOnly || m_bEOF || m_bBOF || m_editMode != EditMode::none ||
        indexes.empty() || m_lCurrentRecord < 0)
        return std::nullopt;
    std::vector<TextColumnsBlock::Column> columns;
    for (const UINT index : indexes) {
        if (index >= m_fields.size())
            return std::nullopt;
        const RecordsetField& field = m_fields[index];
        if (field.kind != FieldKind::Text || field.chunk > kLongestBlockText)
            return std::nullopt;
        // A chunk of 50 characters gets 50 * 4 + 1 = 201 bytes, the last for the terminator.
        columns.push_back({SQLUSMALLINT(index + 1), field.chunk * kBytesPerCharacter + 1});
    }
    TextColumnsBlock block(m_hstmt, columns);
    if (!SQL_SUCCEEDED(block.Bind()))
        return std::nullopt;
    // Rows are fetched by number (1-based), so that a row read again on its own leaves no doubt where the
    // next block begins; a short block is not taken for the end, as a driver may bring fewer rows a fetch.
    for (;;) {
        // The position counts from 0 and the fetch from 1: at position 0, the next row is number
        // 2.
        const long first = m_lCurrentRecord + 2;
        SQLRETURN rc = SQLFetchScroll(m_hstmt, SQL_FETCH_ABSOLUTE, first);
        if (rc == SQL_NO_DATA)
            break;
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc);
        for (SQLULEN row = 0; row < block.Fetched() && block.IsRow(row); ++row) {
            if (block.IsError(row))
                ThrowDBException(SQL_ERROR);
            // One cut value sends the whole row down the single-row path.
            bool whole = true;
            for (std::size_t c = 0; c < indexes.size(); ++c)
                whole = whole && (block.IsNull(c, row) || block.IsWhole(c, row));
            if (whole) {
                for (std::size_t c = 0; c < indexes.size(); ++c) {
                    RecordsetField& field = m_fields[indexes[c]];
                    auto& text = *static_cast<std::string*>(field.value);
                    field.null = block.IsNull(c, row);
                    if (field.null)
                        text.clear();
                    else
                        text.assign(block.Text(c, row));
                }
            } else {
                // Without the block the statement fetches one row again, and FetchField can read
                // each value without the block's width limit.
                block.Unbind();
                // With first = 2, the row at index 3 of the block is number 5.
                rc = SQLFetchScroll(m_hstmt, SQL_FETCH_ABSOLUTE, first + long(row));
                for (std::size_t c = 0; SQL_SUCCEEDED(rc) && c < indexes.size(); ++c)
                    rc = FetchField(m_hstmt, SQLUSMALLINT(indexes[c] + 1), m_fields[indexes[c]]);
                if (!SQL_SUCCEEDED(rc))
                    ThrowDBException(rc);
                // The single-row fetch did not write to the block's buffers, statuses or row
                // count, so the loop goes on with the rows still waiting there.
                if (rc = block.Bind(); !SQL_SUCCEEDED(rc))
                    ThrowDBException(rc);
            }
            // Set before the callback runs: with first = 2, row 0 of the block is position 1.
            m_lCurrentRecord = first - 1 + long(row);
            m_lRecordCount = std::max(m_lRecordCount, m_lCurrentRecord + 1);
            if (!onRow()) {
                m_bEOF = TRUE;
                return false;
            }
        }
        // After at least one row the position is first - 1 or more. With none it is still first -
        // 2, and the loop would ask for the same block again.
        if (m_lCurrentRecord < first - 1) // a fetch that brought no row ends the read as its end would
            break;
    }
    m_bEOF = TRUE;
    m_lCurrentRecord = m_lRecordCount;
    return true;
}

// Counts the rows by fetching each one, then returns to the last, because the caller's move was to
// the last row and its values are read next.
void CRecordset::WalkToLastRow() {
    SQLRETURN rc = SQLFetchScroll(m_hstmt, SQL_FETCH_FIRST, 0);
    long rows = 0;
    while (rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO) {
        ++rows;
        rc = SQLFetchScroll(m_hstmt, SQL_FETCH_NEXT, 0);
    }
    // Only running out of rows ends the count; any other result is a driver error.
    if (rc != SQL_NO_DATA)
        ThrowDBException(rc);
    rc = SQLFetchScroll(m_hstmt, SQL_FETCH_LAST, 0);
    if (!SQL_SUCCEEDED(rc))
        ThrowDBException(rc);
    // Three rows counted put the last at position 2.
    m_lCurrentRecord = rows - 1;
}

void CRecordset::RequireCurrentRecord() {
    if (!IsOpen() || m_bEOF || m_bBOF || m_bDeleted)
        ThrowDBException(AFX_SQL_ERROR_NO_CURRENT_RECORD, SQL_NULL_HSTMT);
}

void CRecordset::AddNew() {
    if (!m_bAppendable)
        ThrowDBException(AFX_SQL_ERROR_RECORDSET_READONLY, SQL_NULL_HSTMT);
    for (RecordsetField& f : m_fields) {
        // Order matters: empty the field, load the start value, then copy it to `saved`, so that
        // an untouched field compares equal. `original` is left alone for CancelUpdate to restore
        // from.
        LoadFieldBytes(f, {});
        LoadPseudoNull(f);
        f.saved = FieldBytes(f);
        f.null = f.savedNull = true;
        f.dirty = false;
    }
    m_editMode = EditMode::addNew;
}

void CRecordset::Edit() {
    if (!m_bUpdatable)
        ThrowDBException(AFX_SQL_ERROR_RECORDSET_READONLY, SQL_NULL_HSTMT);
    RequireCurrentRecord();
    for (RecordsetField& f : m_fields) {
        // The copy is taken from the variables as they stand now, so a value stored before Edit
        // does not count as a change.
        f.saved = FieldBytes(f);
        f.savedNull = f.null;
        f.dirty = false;
    }
    m_editMode = EditMode::edit;
}

void CRecordset::CancelUpdate() {
    if (m_editMode == EditMode::addNew) {
        // Back to the row that was current before AddNew.
        for (RecordsetField& f : m_fields) {
            // After AddNew `saved` holds the blank row, so the values come from `original`; after
            // Edit `saved` holds the row itself.
            LoadFieldBytes(f, f.original);
            f.null = f.originalNull;
        }
    } else if (m_editMode == EditMode::edit) {
        for (RecordsetField& f : m_fields) {
            LoadFieldBytes(f, f.saved);
            f.null = f.savedNull;
        }
    }
    for (RecordsetField& f : m_fields)
        f.dirty = false;
    m_editMode = EditMode::none;
}

BOOL CRecordset::Update() {
    if (m_editMode == EditMode::none)
        ThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, SQL_NULL_HSTMT);
    const bool adding = m_editMode == EditMode::addNew;
    RunExchange(adding ? CFieldExchange::MarkForAddNew : CFieldExchange::MarkForUpdate);

    std::vector<std::pair<const RecordsetField*, bool>> values; // field, take its original value
    std::vector<std::string> columns;
    for (const RecordsetField& f : m_fields)
        if (f.dirty) {
            // Columns and values grow together, so the n-th column takes the n-th parameter.
            columns.push_back(f.name);
            values.emplace_back(&f, false);
        }
    // With nothing changed no statement runs, but the edit still ends and the fields are restored.
    if (columns.empty()) {
        CancelUpdate();
        return FALSE;
    }

    if (adding) {
        ExecuteWrite(BuildInsertSql(m_strTableName, columns), std::move(values));
        CancelUpdate(); // the edit buffer shows the row that was current before AddNew again
        return TRUE;
    }
    // Key values follow the new ones and are those the row was fetched with. Changing a key from 7
    // to 8 sends 8 as the new value and 7 to find the row.
    std::vector<std::string> keys;
    for (const RecordsetField* key : KeyFields()) {
        keys.push_back(key->name);
        values.emplace_back(key, true);
    }
    if (ExecuteWrite(BuildUpdateSql(m_strTableName, columns, keys), std::move(values)) == 0)
        ThrowDBException(AFX_SQL_ERROR_NO_ROWS_AFFECTED, SQL_NULL_HSTMT);
    // The values just written become the row's originals, so a second Edit finds it even under a
    // changed key. When the write throws, this is not reached and the edit stays pending.
    for (RecordsetField& f : m_fields) {
        f.original = f.saved = FieldBytes(f);
        f.originalNull = f.savedNull = f.null;
        f.dirty = false;
    }
    m_editMode = EditMode::none;
    return TRUE;
}

void CRecordset::Delete() {
    if (!m_bUpdatable)
        ThrowDBException(AFX_SQL_ERROR_RECORDSET_READONLY, SQL_NULL_HSTMT);
    RequireCurrentRecord();
    std::vector<std::pair<const RecordsetField*, bool>> values;
    std::vector<std::string> keys;
    for (const RecordsetField* key : KeyFields()) {
        keys.push_back(key->name);
        values.emplace_back(key, true);
    }
    // A row someone else removed first is gone either way.
    ExecuteWrite(BuildDeleteSql(m_strTableName, keys), std::move(values));
    m_editMode = EditMode::none;
    // The fields keep the removed row's values, but Edit and Delete are refused until a move
    // clears this flag.
    m_bDeleted = TRUE;
}

std::vector<const RecordsetField*> CRecordset::KeyFields() {
    std::vector<const RecordsetField*> keys;
    for (const std::string& name : m_keyColumns) {
        auto it = std::find_if(m_fields.begin(), m_fields.end(),
                               [&](const RecordsetField& f) { return str::EqualsNoCase(f.name, name); });
        // Each key column must be among the selected fields, as its fetched value is what finds
        // the row.
        if (it == m_fields.end())
            ThrowDBException(AFX_SQL_ERROR_ROW_UPDATE_NOT_SUPPORTED, SQL_NULL_HSTMT);
        // Points into m_fields, so the result is valid only while that list is unchanged.
        keys.push_back(&*it);
    }
    // Without keys an UPDATE or DELETE would have nothing to limit it to one row.
    if (keys.empty() || m_strTableName.empty())
        ThrowDBException(AFX_SQL_ERROR_ROW_UPDATE_NOT_SUPPORTED, SQL_NULL_HSTMT);
    return keys;
}

SQLLEN CRecordset::ExecuteWrite(const std::string& sql,
                                std::vector<std::pair<const RecordsetField*, bool>> values) {
    // A new text gets a null entry here, which the block below fills in. Updates that change
    // different columns have different texts, and so statements of their own.
    HSTMT& hstmt = m_writeStatements[sql];
    if (hstmt == SQL_NULL_HSTMT) {
        SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, m_pDatabase->m_hdbc, &hstmt);
        if (!SQL_SUCCEEDED(rc)) {
            // Removes the empty entry so the next call starts afresh; `hstmt` refers into it and
            // must not be used after this.
            m_writeStatements.erase(sql);
            m_pDatabase->ThrowDBException(rc);
        }
        rc = SQLPrepare(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())),
                        SQLINTEGER(sql.size()));
        if (!SQL_SUCCEEDED(rc)) {
            // The exception is built before the handle is freed, because the diagnostics are lost
            // with it.
            CDBException e = MakeDBException(rc, m_pDatabase, hstmt);
            SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
            m_writeStatements.erase(sql);
            throw e;
        }
    }
    // Every value is a parameter; the buffers live until the statement has run.
    std::vector<std::string> bytes(values.size());
    // Sized once and never grown, since the driver is given the addresses of the elements.
    std::vector<SQLLEN> indicators(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [field, useOriginal] = values[i];
        const bool null = useOriginal ? field->originalNull : field->null;
        bytes[i] = useOriginal ? field->original : FieldBytes(*field);
        indicators[i] = null ? SQL_NULL_DATA : SQLLEN(bytes[i].size());
        SQLRETURN rc = BindFieldParameter(hstmt, SQLUSMALLINT(i + 1), *field, bytes[i], &indicators[i]);
        if (!SQL_SUCCEEDED(rc))
            ThrowDBException(rc, hstmt);
    }
    // A failed statement keeps its (now stale) bindings; the next run binds afresh before executing.
    SQLRETURN rc = SQLExecute(hstmt);
    // SQL_NO_DATA means no row matched and is returned as 0, which Update raises as an error and
    // Delete accepts.
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA)
        ThrowDBException(rc, hstmt);
    SQLLEN rows = 0;
    if (rc != SQL_NO_DATA)
        SQLRowCount(hstmt, &rows);
    SQLFreeStmt(hstmt, SQL_CLOSE);
    // The bound buffers are locals that end with this call, while the statement stays in the map
    // for reuse.
    SQLFreeStmt(hstmt, SQL_RESET_PARAMS);
    return rows;
}

void CRecordset::FreeWriteStatements() {
    for (auto& [sql, hstmt] : m_writeStatements)
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    m_writeStatements.clear();
}

void CRecordset::SetLockingMode(UINT nMode) {
    // Any other mode is accepted without a check, and no mode is stored.
    if (nMode == pessimistic) {
        if (m_pDatabase == nullptr || !m_pDatabase->IsOpen())
            ThrowDBException(AFX_SQL_ERROR_ILLEGAL_MODE, SQL_NULL_HSTMT);
        if (!(m_pDatabase->GetInfoLong(SQL_SCROLL_CONCURRENCY) & SQL_SCCO_LOCK))
            ThrowDBException(AFX_SQL_ERROR_LOCK_MODE_NOT_SUPPORTED, SQL_NULL_HSTMT);
    }
}

// With nullptr the answer is TRUE only if every field is NULL; an address that matches no field
// also gives TRUE. A value stored in the variable does not clear the state until Update compares
// it.
BOOL CRecordset::IsFieldNull(const void* pv) const {
    for (const RecordsetField& f : m_fields)
        if ((pv == nullptr || f.value == pv) && !f.null)
            return FALSE;
    return TRUE;
}

void CRecordset::SetFieldNull(const void* pv, BOOL bNull) {
    for (RecordsetField& f : m_fields) {
        if (pv != nullptr && f.value != pv)
            continue;
        // Emptying the value lets Update tell whether something was stored afterwards.
        if (bNull)
            LoadFieldBytes(f, {});
        f.null = bNull;
        // Forces the field into the next write even if its bytes did not change. AddNew and Edit
        // clear this mark, so the call belongs after them.
        f.dirty = true;
    }
}
