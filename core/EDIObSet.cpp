/*
 * Opens, requeries and steps through one table's rows, keeping the current row in typed buffers,
 * one per column, that live as long as the set. Opening first completes the select, sort and
 * filter texts, then runs the statement and adapts to cursor types or locking the driver refuses.
 * Fetched values pass through DoFieldExchange, which trims them and renews their display texts,
 * and the getters then read the same buffers by column number or by select position. Opens,
 * requeries and moves clear the changed flags and, once they succeed, let waiting messages run.
 * Failures are reported to the user, whose answer decides whether the step is tried again.
 */
#include "core/EDIObSet.h"

#include "core/EDIDatabase.h"
#include "core/EDIObSetReadErrors.h"
#include "core/TypedValueRep.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/DBException.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "Ediobset";
constexpr int kDefaultLength = 255;

// The Failed numbers go with a caught database exception, the Refused ones with an open or requery
// that returned false without throwing.
constexpr UINT kOpenFailed = 11041;
constexpr UINT kOpenRefused = 11042;
constexpr UINT kRequeryFailed = 11046;
constexpr UINT kRequeryRefused = 11047;
constexpr UINT kMoveRelFailed = 11081;
constexpr UINT kMoveFirstFailed = 11082;
constexpr UINT kMoveLastFailed = 11083;
constexpr UINT kMoveNextFailed = 11084;
constexpr UINT kMovePrevFailed = 11085;

// The step is the ReadStep value as an int: 0 open, 1 requery, anything else move. Reordering that
// enum would pick the wrong message.
const ReadFileErrorMessage& ReadFileMessage(int cause, int step) {
    const ReadFileErrorRow& row = FileErrorRowFor(kReadFileErrors, cause);
    return step == 0 ? row.open : step == 1 ? row.requery : row.move;
}
} // namespace

CEDIObSet::CEDIObSet(const TableDesc* desc, CEDIDatabase* link, int objectType)
    : CRecordset(link), m_nObjectType(objectType), m_pLink(link), m_pDesc(desc), m_columns(desc->columns),
      m_fixedColumns(desc->fixedColumns) {
    ConstructColumns(TRUE);
}

// m_columns is initialized from m_pDesc, which works because m_pDesc is declared before it in the
// class. The descriptor is dereferenced at once, so the type must be in the registry.
CEDIObSet::CEDIObSet(int objectType)
    : CRecordset(nullptr), m_nObjectType(objectType), m_pLink(nullptr), m_pDesc(FindTableDesc(objectType)),
      m_columns(m_pDesc->columns) {
    ConstructColumns(FALSE);
}

// Statements go before the buffers: ODBC keeps the addresses bound to a statement, so the memory
// has to outlive it.
CEDIObSet::~CEDIObSet() {
    AllocStatement(FALSE);
    if (m_bOpen)
        Close();
    FreeBuffers();
}

int CEDIObSet::ColumnLength(int column) const {
    const int length = m_columns[column].length;
    return length > 0 ? length : kDefaultLength;
}

// Builds the per-column lists, all indexed by column number. The full form also reserves the room
// that statements bind to; the catalogue form allocates values with length 0 and has no bind
// buffers or indicators. If an allocation fails, what exists so far is freed before the exception
// passes on, since a destructor does not run for an object whose constructor threw.
void CEDIObSet::ConstructColumns(BOOL full) {
    const std::size_t count = m_columns.size();
    try {
        m_columnTypes.reserve(count);
        m_values.reserve(count);
        m_displayTexts.assign(count, nullptr);
        m_ownDisplayTexts.resize(count);
        m_changed.assign(count, 0);
        // A select position of -1 means that the column is not in the select list.
        m_selectPositions.assign(count, -1);
        if (full) {
            m_byteBindBuffers.resize(count);
            m_lengthIndicators.assign(count, 0);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const ColumnDesc& column = m_columns[i];
            const int type = column.type;
            const BOOL character = IsCharacterType(type);
            const BOOL bytes = IsByteArrayType(type);
            // Only character and byte columns get reserved room: a text column described with
            // length 40 gets 40, one with length 0 gets 255, and a number gets 0.
            const int length = full && (character || bytes) ? ColumnLength(int(i)) : 0;
            m_columnTypes.push_back(type);
            // The slot is added empty and filled afterwards, so a value that was allocated is
            // already in the list FreeBuffers walks.
            m_values.push_back(nullptr);
            m_values.back() = AllocBoundTypedValue(type, length);
            if (full && bytes)
                m_byteBindBuffers[i] = std::make_unique<std::string>(std::size_t(length), '\0');
            // SQL_NTS tells ODBC to find the end of the text by its terminating null, so the
            // indicator need not follow the length of the value.
            if (full && character)
                m_lengthIndicators[i] = SQL_NTS;
            // A column flagged for display text gets a string of its own. Other character columns
            // share the value itself as their display text, except fixed text and columns flagged
            // against it, which like the remaining types keep a null pointer.
            if (column.flags & COLUMN_DISPLAY_TEXT) {
                m_ownDisplayTexts[i] = std::make_unique<std::string>();
                m_displayTexts[i] = m_ownDisplayTexts[i].get();
            } else if (character && type != tcFixedText && !(column.flags & COLUMN_NO_DISPLAY_TEXT)) {
                m_displayTexts[i] = &tv::Text(m_values[i]);
            }
            // A column takes one stamp role at most, the lock flag first; if several columns carry
            // the same flag, the last one counts.
            if (column.flags & COLUMN_LOCK)
                m_nLockColumn = int(i);
            else if (column.flags & COLUMN_LAST_UPDATE_TIME)
                m_nTimeColumn = int(i);
            else if (column.flags & COLUMN_LAST_UPDATE_USER)
                m_nUserColumn = int(i);
        }
        for (const FixedColumnDesc& fixed : m_fixedColumns) {
            m_fixedTypes.push_back(fixed.type);
            m_fixedValues.push_back(nullptr);
            m_fixedValues.back() = AllocTypedValue(fixed.type, 0);
        }
    } catch (...) {
        FreeBuffers();
        throw;
    }
}

// Also runs on a half-built set, so it relies on the type lists being at least as long as the
// value lists.
void CEDIObSet::FreeBuffers() {
    FreeParameters();
    m_selectedDisplayTexts.clear();
    m_displayTexts.clear();
    m_ownDisplayTexts.clear();
    m_byteBindBuffers.clear();
    m_lengthIndicators.clear();
    // The type is pushed before its value, so after a failure there may be more types than values;
    // the copy is cut to the number of values to keep the pairs aligned.
    std::vector<int> types(m_columnTypes.begin(), m_columnTypes.begin() + long(m_values.size()));
    FreeTypedValueArray(m_values, types);
    std::vector<int> fixedTypes(m_fixedTypes.begin(), m_fixedTypes.begin() + long(m_fixedValues.size()));
    FreeTypedValueArray(m_fixedValues, fixedTypes);
    // These pointers are dropped without freeing anything through them.
    m_selectedValues.clear();
}

// ---- opening and moving ----

BOOL CEDIObSet::Open(UINT openType, DWORD options) {
    // A set without a database at this point falls back on its link.
    if (m_pDatabase == nullptr)
        m_pDatabase = m_pLink;
    ClearChangedColumns();
    if (!PrepareOpenTexts())
        return FALSE;
    // RunOpen clears this capability when the driver refuses a dynaset, so later opens on the link
    // go straight to a snapshot instead of failing first.
    if (openType == dynaset && !m_pLink->CanUseDynaset())
        openType = snapshot;
    const BOOL result = RunOpen(openType, options);
    // Verbatim text holds for one open, whether or not that open succeeded.
    m_bVerbatim = FALSE;
    if (result)
        PumpMessages();
    return result;
}

// Completes the texts in the order select, sort, filter, and stops at the first that fails.
BOOL CEDIObSet::PrepareOpenTexts() {
    if (!BuildSQLSelect())
        return FALSE;
    // With no sort given, the rows come in ascending key order, unless the caller has said that
    // any order will do.
    if (m_strSort.empty() && !m_bAnyOrder && !SetSortOrder({}, {}, FALSE))
        return FALSE;
    if (!AppendTableCondition(m_strFilter, TRUE))
        return FALSE;
    // The base writes rows of the edit-buffer path by their key columns.
    std::vector<std::string> keys;
    GetKeyColumnNames(keys);
    SetKeyColumns(std::move(keys));
    return TRUE;
}

// Runs the built select until it succeeds, the user gives up, or a waiting insert cannot be sent.
// Refused cursor types are replaced without asking the user.
BOOL CEDIObSet::RunOpen(UINT openType, DWORD options) {
    // Inserts still waiting in the link's batch are sent first, or the query would miss rows this
    // program has already added.
    if (!FlushTableInserts())
        return FALSE;
    BOOL switched = FALSE; // a driver that has neither cursor asked for ends with a dynamic one
    for (;;) {
        try {
            // A retry can come after the open itself succeeded, when a later step such as setting
            // the lock mode threw; the flag keeps the set from being opened twice.
            if (!m_bOpen) {
                auto open = [&] { m_bOpen = CRecordset::Open(openType, m_strSelect, options); };
                if (m_bRunReadOnly)
                    m_pLink->ExecuteReadOnly(open);
                else
                    open();
                if (!m_bOpen) {
                    if (GetMessageLog().ReportMessage(kModule, __LINE__, kOpenRefused, GetTableName(TRUE)) ==
                        IDRETRY)
                        continue;
                    return FALSE;
                }
                m_pLink->NoteStatement(GetSQL());
            }
            // Pessimistic locking is tried only for opens without options, and once the driver has
            // refused it the link is not asked again.
            if (options == 0 && m_pLink->CanLockPessimistic())
                SetLockingMode(pessimistic);
            return TRUE;
        } catch (const CDBException& e) {
            if (e.m_nRetCode == AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED) {
                m_pLink->SetCanUseDynaset(FALSE);
                // The first refusal swaps dynaset and snapshot, the second asks for a dynamic
                // cursor. For example, a dynaset is refused, the snapshot tried next is refused
                // too, and the third attempt is dynamic.
                openType = switched ? dynamic : snapshot;
                switched = TRUE;
                continue;
            }
            if (e.m_nRetCode == AFX_SQL_ERROR_SNAPSHOT_NOT_SUPPORTED) {
                openType = switched ? dynamic : dynaset;
                switched = TRUE;
                continue;
            }
            if (e.m_nRetCode == AFX_SQL_ERROR_LOCK_MODE_NOT_SUPPORTED) {
                // The set stays usable without pessimistic locks, so this refusal counts as
                // success.
                m_pLink->SetCanLockPessimistic(FALSE);
                return TRUE;
            }
            if (ReportReadFailure(ReadStep::open, kOpenFailed, __LINE__) != IDRETRY)
                return FALSE;
        } catch (...) {
            if (ReportReadFailure(ReadStep::open, kOpenFailed, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// On a set that is already open, both arguments are ignored and the cursor keeps the type it was
// opened with.
BOOL CEDIObSet::OpenOrRequery(UINT openType, DWORD options) {
    return m_bOpen ? Requery() : Open(openType, options);
}

// Turning this on discards the current sort text, and turning it off does not bring it back: the
// next open then sorts by the key columns unless a new order was set.
void CEDIObSet::SetAnyOrder(BOOL any) {
    m_bAnyOrder = any;
    if (any)
        m_strSort.clear();
}

void CEDIObSet::Close() {
    // Cleared before the base call, so the set counts as closed even if closing throws.
    m_bOpen = FALSE;
    CRecordset::Close();
}

// Runs the open statement again without rebuilding the select, sort and filter texts as Open does.
// Changed flags are cleared because they described the row being left.
BOOL CEDIObSet::Requery() {
    ClearChangedColumns();
    if (!FlushTableInserts())
        return FALSE;
    for (;;) {
        try {
            if (CRecordset::Requery()) {
                m_pLink->NoteStatement(GetSQL());
                PumpMessages();
                return TRUE;
            }
            if (GetMessageLog().ReportMessage(kModule, __LINE__, kRequeryRefused, GetTableName(TRUE)) !=
                IDRETRY)
                return FALSE;
        } catch (...) {
            if (ReportReadFailure(ReadStep::requery, kRequeryFailed, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// Shared body of the moves. The caller supplies the fetch direction and the message number used if
// the database fails; a retry repeats the same fetch.
BOOL CEDIObSet::RunMove(long rows, WORD fetchType, UINT dbMessage) {
    ClearChangedColumns();
    for (;;) {
        try {
            CRecordset::Move(rows, fetchType);
            PumpMessages();
            return TRUE;
        } catch (...) {
            if (ReportReadFailure(ReadStep::move, dbMessage, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

std::optional<BOOL> CEDIObSet::ReadColumnsToEnd(const std::vector<int>& columns,
                                                const std::function<BOOL()>& onRow) {
    std::vector<UINT> positions;
    for (const int column : columns) {
        // One column outside the select list rules out the whole bulk read, and nothing has been
        // fetched yet, so the caller can still go through the rows with MoveNext.
        if (!IsColumnSelected(column))
            return std::nullopt;
        // The bulk read works with positions in the select list, not column numbers: with columns
        // 4, 0, 7 selected, column 7 is at position 2.
        positions.push_back(UINT(m_selectPositions[column]));
    }
    ClearChangedColumns();
    for (;;) {
        try {
            // A retry goes on from the row after the last one handed over.
            const std::optional<bool> read = ReadTextFieldsToEnd(positions, [&] {
                // Does for the requested columns what the Fixup pass of DoFieldExchange does after
                // an ordinary move; the other columns are not refreshed.
                for (const int column : columns) {
                    TrimFetchedValue(m_columnTypes[column], m_values[column]);
                    RefreshDisplayText(column);
                }
                PumpMessages();
                return onRow() != FALSE;
            });
            // An empty result is passed on as it came, which keeps "not possible this way" apart
            // from FALSE for a stopped or failed read.
            if (!read)
                return std::nullopt;
            return BOOL(*read);
        } catch (...) {
            if (ReportReadFailure(ReadStep::move, kMoveNextFailed, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

BOOL CEDIObSet::MoveFirst() {
    return RunMove(1, SQL_FETCH_FIRST, kMoveFirstFailed);
}
BOOL CEDIObSet::MoveLast() {
    return RunMove(-1, SQL_FETCH_LAST, kMoveLastFailed);
}
BOOL CEDIObSet::MoveNext() {
    return RunMove(1, SQL_FETCH_NEXT, kMoveNextFailed);
}
BOOL CEDIObSet::MovePrev() {
    return RunMove(-1, SQL_FETCH_PRIOR, kMovePrevFailed);
}
// The distance counts from the current row and may be negative: -3 goes back three rows.
BOOL CEDIObSet::MoveRel(long rows) {
    return RunMove(rows, SQL_FETCH_RELATIVE, kMoveRelFailed);
}

// Call inside a catch block: reports the exception being handled and returns the answer.
int CEDIObSet::ReportReadFailure(ReadStep step, UINT dbMessage, int line) {
    return ReportCaughtFailure(dbMessage, line, ReadFileMessage, int(step));
}

// Call inside a catch block. A database exception goes with its codes; a file exception, when a picker is
// given, with the message it picks for the cause; anything else to the exception report.
int CEDIObSet::ReportCaughtFailure(UINT dbMessage, int line, FileMessagePicker pick, int which) {
    const std::string table = GetTableName(TRUE);
    try {
        // Raises the exception being handled once more so that the handlers below can sort it by
        // type. With no exception in progress, this statement would end the program.
        throw;
    } catch (const CDBException& e) {
        return GetMessageLog().ReportMessage(kModule, line, dbMessage, table, int(e.m_nRetCode), e.m_strError,
                                             e.m_strStateNativeOrigin);
    } catch (const CFileException& e) {
        if (!pick)
            return ReportCurrentException(kModule, line);
        const ReadFileErrorMessage& message = pick(e.m_cause, which);
        // The message's argument kind says which values its text takes; the kind with both cause
        // and system error leaves the switch and is reported below it.
        switch (message.args) {
        case ReadFileErrorMessage::TableOnly:
            return GetMessageLog().ReportMessage(kModule, line, message.id, table);
        case ReadFileErrorMessage::OsError:
            return GetMessageLog().ReportMessage(kModule, line, message.id, table, e.m_lOsError);
        case ReadFileErrorMessage::CauseAndOsError:
            break;
        }
        return GetMessageLog().ReportMessage(kModule, line, message.id, table, e.m_cause, e.m_lOsError);
    } catch (...) {
        return ReportCurrentException(kModule, line);
    }
}

void CEDIObSet::ThrowDBException(RETCODE nRetCode, HSTMT hstmt) {
    // Without a statement handle from the caller, the error details are read from the recordset's
    // own statement.
    AfxThrowDBException(nRetCode, m_pLink, hstmt != SQL_NULL_HSTMT ? hstmt : m_hstmt);
}

// ---- field exchange ----

void CEDIObSet::DoFieldExchange(CFieldExchange* pFX) {
    // Only binding takes the parameters: passing them with every fetched row would cost a statement with a
    // thousand names in a list a thousand exchanges per row.
    if (m_nParams != 0 && pFX->m_nOperation == CFieldExchange::BindParam) {
        // The parameters go in list order, which has to match the order of the markers in the
        // statement. One without a column passes length 0 and so gets the default size.
        pFX->SetFieldType(CFieldExchange::param);
        for (const Parameter& parameter : m_parameters)
            ExchangeParameter(pFX, parameter.storageType, parameter.value,
                              parameter.column >= 0 ? m_columns[parameter.column].length : 0);
    }
    pFX->SetFieldType(CFieldExchange::outputColumn);
    try {
        // Columns are exchanged in select-list order, since result columns are matched by
        // position.
        for (int column : m_selectList) {
            const int type = m_columnTypes[column];
            // The edit buffer's writes get the same stamps as the set's own statements.
            if (pFX->m_nOperation == CFieldExchange::MarkForAddNew ||
                pFX->m_nOperation == CFieldExchange::MarkForUpdate)
                PrepareColumnForWrite(pFX->m_nOperation, column);
            ExchangeColumn(pFX, type, m_values[column], m_columns[column].name, m_columns[column].length);
            // Fixup follows a fetch, so this is where the new row's values are trimmed and their
            // display texts renewed.
            if (pFX->m_nOperation == CFieldExchange::Fixup) {
                TrimFetchedValue(type, m_values[column]);
                RefreshDisplayText(column);
            }
        }
        for (std::size_t f = 0; f < m_fixedColumns.size(); ++f) {
            // A fixed column that is also selected as a normal column was exchanged in the loop
            // above; doing it here as well would bind it twice.
            if (IsFixedColumnBound(int(f)))
                continue;
            const FixedColumnDesc& fixed = m_fixedColumns[f];
            // A new row gets the descriptor's constant, converted to the column's type. A failed
            // conversion is raised as a memory exception and so takes the cleanup path below.
            if (pFX->m_nOperation == CFieldExchange::MarkForAddNew &&
                !ConvertTypedValue(fixed.type, m_fixedValues[f], fixed.constantType, fixed.constant))
                throw CMemoryException();
            ExchangeColumn(pFX, fixed.type, m_fixedValues[f], fixed.name, fixed.length);
        }
    } catch (const CMemoryException&) {
        // The texts may belong partly to the old row and partly to the new one, so those held in
        // strings of their own are emptied before the exception passes on.
        for (int column : m_selectList)
            if (m_ownDisplayTexts[column])
                m_ownDisplayTexts[column]->clear();
        throw;
    } catch (const std::bad_alloc&) {
        for (int column : m_selectList)
            if (m_ownDisplayTexts[column])
                m_ownDisplayTexts[column]->clear();
        throw;
    }
}

// Picks the exchange routine from the storage behind the type code, so each case has to match how
// the value buffer was allocated. A code outside the known range exchanges nothing.
void CEDIObSet::ExchangeColumn(CFieldExchange* pFX, int type, void* value, const char* name, int length) {
    const int size = length > 0 ? length : kDefaultLength;
    switch (type) {
    case tcBinary:
    case tcLongBinary:
    case tcVarBinary:
        RFX_Binary(pFX, name, tv::Bytes(value), size);
        return;
    // Both types are held in a full int, hence the int exchange for a small integer as well.
    case tcFlag:
    case tcSmallInt:
        RFX_Int(pFX, name, *static_cast<int*>(value));
        return;
    case tcByte:
    case tcByte21:
        RFX_Byte(pFX, name, tv::Byte(value));
        return;
    case tcTimeValue:
    case tcTimeOfDayValue:
        RFX_Date(pFX, name, tv::Time(value));
        return;
    case tcDouble:
        RFX_Double(pFX, name, *static_cast<double*>(value));
        return;
    case tcFloat16:
    case tcFloat17:
        RFX_Single(pFX, name, *static_cast<float*>(value));
        return;
    case tcTimestamp:
        // TypedTimestamp has the layout of the ODBC timestamp structure.
        RFX_Date(pFX, name, *reinterpret_cast<TIMESTAMP_STRUCT*>(value));
        return;
    // Fixed text takes no part in the exchange: it is neither bound nor fetched here.
    case tcFixedText:
        return;
    default:
        break;
    }
    // The date codes from tcDate to tcDateTimeStampInsert are stored as long values. The test
    // depends on the order of the enum, so a code added between them would be read as a long too.
    if (type == tcInteger || (type >= tcDate && type <= tcDateTimeStampInsert))
        RFX_Long(pFX, name, tv::Long(value));
    else if (type >= 0 && type < tcTypeCodeCount)
        RFX_Text(pFX, name, tv::Text(value), size, SQL_VARCHAR, 0);
}

void CEDIObSet::ExchangeParameter(CFieldExchange* pFX, int type, void* value, int length) {
    // A parameter is matched by the position of its marker, so the name is just a filler.
    ExchangeColumn(pFX, type, value, "DUMMY", length);
}

// A fixed column can name its place among the normal columns; a negative position means it has
// none. It counts as bound when that normal column is in the select list.
BOOL CEDIObSet::IsFixedColumnBound(int fixed) const {
    const int position = m_fixedColumns[fixed].position;
    return position >= 0 && m_selectPositions[position] != -1;
}

// ---- reading ----

std::string& CEDIObSet::DisplayTextOf(int column) const {
    return *m_displayTexts[column];
}

void CEDIObSet::RefreshDisplayText(int column, std::string* text) {
    std::string* target = text ? text : m_displayTexts[column];
    void* value = m_values[column];
    // When the display text is the value itself there is nothing to format, and the clear below
    // would wipe the value. With display texts switched off, even a string passed in by the caller
    // is left alone.
    if (target == nullptr || !m_bKeepDisplayTexts || target == value)
        return;
    try {
        target->clear();
        const int type = m_columnTypes[column];
        // A column's own display exit takes precedence over the general formatting.
        if (ColumnDisplayExit exit = m_columns[column].displayExit)
            exit(*target, column, type, value);
        else
            *target = FormatTypedValueDisplay(type, value, FALSE);
    } catch (...) {
        // A failed format leaves an empty text rather than part of one.
        target->clear();
        throw;
    }
}

// The index is a column number with byColumn, otherwise a select position; -2 stands for no column
// and gives nullptr. The result points into the set's buffer, so the next move changes it and
// trimming alters the stored value.
std::string* CEDIObSet::GetColumnString(int index, BOOL byColumn, BOOL trim) {
    int position = index;
    if (byColumn)
        position = index == -2 ? -1 : m_selectPositions[index];
    // Only character columns are read this way.
    if (position < 0 || position >= int(m_selectedValues.size()) ||
        GetStorageClass(m_columnTypes[m_selectList[position]]) != tcText)
        return nullptr;
    std::string& text = tv::Text(m_selectedValues[position]);
    // For "AB  " the last non-blank is at 1, so the text is cut from 2. For an all-blank text the
    // search gives npos, which plus 1 wraps to 0 and empties the string.
    if (trim)
        text.erase(text.find_last_not_of(' ') + 1);
    return &text;
}

std::string* CEDIObSet::GetColumnStringRaw(int index, BOOL byColumn, BOOL trim) {
    int position = index;
    if (byColumn)
        position = index == -2 ? -1 : m_selectPositions[index];
    // Unlike GetColumnString this accepts any type, but a selected column that keeps no display
    // text gives nullptr too.
    if (position < 0 || position >= int(m_selectedDisplayTexts.size()) || !m_selectedDisplayTexts[position])
        return nullptr;
    std::string& text = *m_selectedDisplayTexts[position];
    if (trim)
        text.erase(text.find_last_not_of(' ') + 1);
    return &text;
}

std::string CEDIObSet::GetLockOwner() const {
    // The table must have a lock column, as its number is used as an index without a test. The
    // trimmed text is a copy; the buffer keeps its blanks.
    return str::TrimRight(tv::Text(m_values[m_nLockColumn]), " ");
}

BOOL CEDIObSet::IsColumnSelected(int column) const {
    return column != -2 && m_selectPositions[column] != -1;
}

BOOL CEDIObSet::IsKeyColumn(int column) const {
    return column != -2 && (m_columns[column].flags & COLUMN_KEY) != 0;
}

std::string CEDIObSet::GetColumnLabel(int column) const {
    return column == -2 ? std::string() : std::string(m_columns[column].label);
}

int CEDIObSet::GetColumnType(int column) const {
    return column == -2 ? -1 : m_columnTypes[column];
}

// ---- column lists ----

template <class Out, class Pick> BOOL CEDIObSet::FillColumnList(Out& out, Pick pick, BOOL keysOnly) const {
    // Shared by the getters over the whole table: the pick function turns a column number into the
    // entry to store. On an exception the list is emptied and the failure reported, without a
    // retry.
    out.clear();
    try {
        for (int i = 0; i < GetColumnCount(); ++i)
            if (!keysOnly || (m_columns[i].flags & COLUMN_KEY))
                out.push_back(pick(i));
        return TRUE;
    } catch (...) {
        out.clear();
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

// The same for the select list, in select order, with the pick given both position and column.
// With columns 4, 0, 7 selected and 0 and 7 as keys, the key positions are 1, 2 and the key
// columns 0, 7.
template <class Out, class Pick> BOOL CEDIObSet::FillSelectedList(Out& out, Pick pick, BOOL keysOnly) const {
    out.clear();
    try {
        for (std::size_t p = 0; p < m_selectList.size(); ++p)
            if (!keysOnly || (m_columns[m_selectList[p]].flags & COLUMN_KEY))
                out.push_back(pick(int(p), m_selectList[p]));
        return TRUE;
    } catch (...) {
        out.clear();
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CEDIObSet::GetColumnNames(std::vector<std::string>& out) const {
    return FillColumnList(
        out, [this](int i) { return std::string(m_columns[i].name); }, FALSE);
}
BOOL CEDIObSet::GetColumnLabels(std::vector<std::string>& out) const {
    return FillColumnList(
        out, [this](int i) { return std::string(m_columns[i].label); }, FALSE);
}
BOOL CEDIObSet::GetColumnTypes(std::vector<int>& out) const {
    return FillColumnList(
        out, [this](int i) { return m_columnTypes[i]; }, FALSE);
}
BOOL CEDIObSet::GetKeyColumns(std::vector<int>& out) const {
    return FillColumnList(
        out, [](int i) { return i; }, TRUE);
}
BOOL CEDIObSet::GetKeyColumnNames(std::vector<std::string>& out) const {
    return FillColumnList(
        out, [this](int i) { return std::string(m_columns[i].name); }, TRUE);
}
BOOL CEDIObSet::GetKeyColumnLabels(std::vector<std::string>& out) const {
    return FillColumnList(
        out, [this](int i) { return std::string(m_columns[i].label); }, TRUE);
}
BOOL CEDIObSet::GetKeyColumnTypes(std::vector<int>& out) const {
    return FillColumnList(
        out, [this](int i) { return m_columnTypes[i]; }, TRUE);
}
BOOL CEDIObSet::GetSelectColumns(std::vector<int>& out) const {
    return FillSelectedList(
        out, [](int, int column) { return column; }, FALSE);
}
BOOL CEDIObSet::GetSelectedNames(std::vector<std::string>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return std::string(m_columns[c].name); }, FALSE);
}
BOOL CEDIObSet::GetSelectedLabels(std::vector<std::string>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return std::string(m_columns[c].label); }, FALSE);
}
BOOL CEDIObSet::GetSelectedTypes(std::vector<int>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return m_columnTypes[c]; }, FALSE);
}
BOOL CEDIObSet::GetSelectedKeyPositions(std::vector<int>& out) const {
    return FillSelectedList(
        out, [](int position, int) { return position; }, TRUE);
}
BOOL CEDIObSet::GetSelectedKeyColumns(std::vector<int>& out) const {
    return FillSelectedList(
        out, [](int, int column) { return column; }, TRUE);
}
BOOL CEDIObSet::GetSelectedKeyNames(std::vector<std::string>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return std::string(m_columns[c].name); }, TRUE);
}
BOOL CEDIObSet::GetSelectedKeyLabels(std::vector<std::string>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return std::string(m_columns[c].label); }, TRUE);
}
BOOL CEDIObSet::GetSelectedKeyTypes(std::vector<int>& out) const {
    return FillSelectedList(
        out, [this](int, int c) { return m_columnTypes[c]; }, TRUE);
}
// Covers the whole table, so a column listed here need not be selected.
BOOL CEDIObSet::GetDisplayTextColumns(std::vector<int>& out) const {
    out.clear();
    try {
        for (int i = 0; i < GetColumnCount(); ++i)
            if (m_displayTexts[i])
                out.push_back(i);
        return TRUE;
    } catch (...) {
        out.clear();
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

namespace {
// Copies of the values of the `count` columns that forEachColumn hands to its callback into (values, types),
// which are freed first; character values are trimmed right when asked. What was copied is freed again when
// memory runs out.
template <class ForEachColumn>
BOOL CopyColumnValues(std::size_t count, ForEachColumn&& forEachColumn, const std::vector<int>& columnTypes,
                      const std::vector<void*>& sources, BOOL trim, std::vector<void*>& values,
                      std::vector<int>& types) {
    // Both lists must match each other on entry, empty or as an earlier call left them, because
    // the old types are needed to free the old values.
    FreeTypedValueArray(values, types);
    types.clear();
    try {
        values.reserve(count);
        types.reserve(values.capacity());
        forEachColumn([&](int column) {
            const int type = columnTypes[column];
            types.push_back(type);
            values.push_back(nullptr);
            // The value is in the list before anything is copied into it, so a copy that throws
            // does not leak it.
            values.back() = AllocTypedValue(type, 0);
            CopyTypedValue(type, values.back(), sources[column]);
            if (trim && GetStorageClass(type) == tcText)
                tv::Text(values.back()).erase(tv::Text(values.back()).find_last_not_of(' ') + 1);
        });
        return TRUE;
    } catch (...) {
        // If adding the value slot failed after its type was stored, there is one type too many;
        // cutting the list restores the pairs before freeing.
        types.resize(values.size());
        FreeTypedValueArray(values, types);
        types.clear();
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}
} // namespace

BOOL CEDIObSet::GetKeyValues(std::vector<void*>& values, std::vector<int>& types) {
    // Called for every fetched row of a query run: the key columns are picked as they are copied rather
    // than listed first.
    const auto isKey = [](const ColumnDesc& column) { return (column.flags & COLUMN_KEY) != 0; };
    const auto keyCount = std::size_t(std::count_if(m_columns.begin(), m_columns.end(), isKey));
    const auto forEachKey = [&](auto&& copy) {
        for (int column = 0; column < GetColumnCount(); ++column)
            if (isKey(m_columns[column]))
                copy(column);
    };
    // Trims the copies and leaves the set's buffers as fetched. The caller owns the copies and
    // frees them, or passes the lists in again.
    return CopyColumnValues(keyCount, forEachKey, m_columnTypes, m_values, TRUE, values, types);
}

void CEDIObSet::GetCurrentValues(const std::vector<int>& columns, std::vector<const void*>& values) {
    // Gives one pointer per requested column, in the caller's order. They point into the set, so
    // they must not be freed.
    values.clear();
    for (int column : columns) {
        void* value = m_values[column];
        if (GetStorageClass(m_columnTypes[column]) == tcText) {
            std::string& text = tv::Text(value);
            text.erase(text.find_last_not_of(' ') + 1);
        }
        values.push_back(value);
    }
}

BOOL CEDIObSet::GetSelectedKeyValues(std::vector<void*>& values, std::vector<int>& types) const {
    std::vector<int> keys;
    if (!GetSelectedKeyColumns(keys))
        return FALSE;
    const auto forEachKey = [&](auto&& copy) {
        for (int column : keys)
            copy(column);
    };
    // Unlike GetKeyValues, this takes just the keys in the select list, in select order, and keeps
    // trailing blanks.
    return CopyColumnValues(keys.size(), forEachKey, m_columnTypes, m_values, FALSE, values, types);
}

// ---- changed flags and the message pump ----

void CEDIObSet::ClearChangedColumns() {
    // Opens, requeries and moves come through here, so a writing flag or changed column set before
    // one of them is lost.
    m_bWriting = FALSE;
    std::fill(m_changed.begin(), m_changed.end(), 0);
}

void CEDIObSet::PumpMessages() {
    if (!m_bPump)
        return;
    // Handlers run inside this call and can ask IsPumping whether the set is in the middle of a
    // read. The call is qualified with :: because the plain name would be this method calling
    // itself.
    m_bPumping = TRUE;
    // The pump runs the waiting messages; a Stop Loading handler clears the pump flag for the next round.
    ::PumpMessages();
    m_bPumping = FALSE;
}
