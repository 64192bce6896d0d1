// CEDIObject: opening the recordset with a select list, sort order and filter, and reading its records
// into rows.
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {
// Open types and options of the recordset: a read-only dynamic cursor for browsing, a snapshot otherwise.
constexpr UINT kBrowseOpenType = 2;
constexpr DWORD kBrowseOptions = 4;
constexpr UINT kEditOpenType = 1;

// A null list counts as an empty one, and the target is cleared first, so no entry of an earlier
// query survives in it.
void CopyList(const std::vector<int>* from, std::vector<int>& to) {
    to.clear();
    if (from)
        to = *from;
}
} // namespace

// Each value has to be freed as the type it was allocated with. The copied type list is brought to
// the number of values, because StoreFilterValues may have allocated fewer values than there are
// filter types.
void CEDIObject::FreeFilterValues() {
    std::vector<int> types(m_filterTypes);
    types.resize(m_filterValues.size(), tcText);
    FreeTypedValueArray(m_filterValues, types);
}

// Turns the caller's lists into the member lists, then hands select list, sort order and filter to
// the set. Every list is built anew from the arguments, so the first part can run again from the
// top.
BOOL CEDIObject::RebuildQuery(const std::vector<int>* filterFields, const std::vector<int>* filterTypes,
                              const std::vector<int>* sortFields, const std::vector<int>* sortDirections,
                              const std::vector<int>* selectFields, BOOL byFieldIndex) {
    // Field indexes and column indexes of one list, each computed from the other.
    auto both = [this, byFieldIndex](const std::vector<int>* given, std::vector<int>& fields,
                                     std::vector<int>& columns) {
        // Negative entries pass through when fields are given. If field 3 lies in column 7, the
        // field list {3, -1} gives the columns {7, -1}; given by column, {7} is looked up with
        // FindField instead. Both lists keep the same length and order.
        CopyList(given, fields);
        columns = fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (byFieldIndex)
                columns[i] = fields[i] >= 0 ? GetFieldColumn(fields[i]) : fields[i];
            else
                fields[i] = FindField(columns[i]);
        }
    };
    const BOOL built = RunWithRetry(kSourceName, __LINE__, [&] {
        // The old values go first: freeing them needs m_filterTypes as it was when they were
        // allocated, and that list is overwritten further down.
        FreeFilterValues();
        both(selectFields, m_selectFields, m_selectColumns);
        if (!m_selectFields.empty()) {
            // A select list binds just the fields it names, so the flags of an earlier list are
            // cleared before the new ones are set.
            m_boundFlags.assign(m_boundFlags.size(), 0);
            for (int field : m_selectFields)
                if (field >= 0)
                    m_boundFlags[field] = 1;
        } else {
            // No select list means that every field is bound.
            m_boundFlags.assign(m_boundFlags.size(), 1);
        }
        // The sort fields are needed only on the way to the sort columns and are not kept.
        std::vector<int> sortFieldList;
        both(sortFields, sortFieldList, m_sortColumns);
        CopyList(sortDirections, m_sortDirections);
        both(filterFields, m_filterFields, m_filterColumns);
        CopyList(filterTypes, m_filterTypes);
        return TRUE;
    });
    if (!built)
        return FALSE;
    // The set gets the real columns alone. m_selectColumns keeps its negative entries, so that its
    // positions still match those of m_selectFields.
    std::vector<int> selected;
    for (int column : m_selectColumns)
        if (column >= 0)
            selected.push_back(column);
    if (!m_pSet->SetSelectColumns(selected) || !m_pSet->SetSortOrder(m_sortColumns, m_sortDirections, TRUE))
        return FALSE;
    if (!m_filterColumns.empty() && !m_pSet->SetFilter(m_filterColumns, m_filterTypes, TRUE))
        return FALSE;
    // Set only after the set has accepted all parts of the query; Open reads it to decide whether
    // a rebuild can be left out.
    m_bFilterBuilt = TRUE;
    return TRUE;
}

// Copies the caller's values into buffers that are reused from one open to the next, and passes
// those to the set. It stops at the shorter of the two lists: with three filter types and two
// values, two buffers are filled.
BOOL CEDIObject::StoreFilterValues(const std::vector<const void*>& values) {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        try {
            for (std::size_t i = 0; i < m_filterTypes.size() && i < values.size(); ++i) {
                const int type = m_filterTypes[i];
                if (i >= m_filterValues.size()) {
                    // The slot exists before the allocation, so a failing push_back cannot lose a
                    // value that was already allocated.
                    m_filterValues.push_back(nullptr);
                    m_filterValues.back() = AllocTypedValue(type, 0);
                }
                // A null entry leaves its buffer as it is: the value of an earlier call, or the
                // fresh one just allocated.
                if (values[i])
                    CopyTypedValue(type, m_filterValues[i], values[i]);
            }
        } catch (...) {
            FreeFilterValues();
            throw;
        }
        return m_pSet->SetParameterValues(
            std::vector<const void*>(m_filterValues.begin(), m_filterValues.end()));
    });
}

// Prepares the query and, if execute is set, runs it. The filter is compared with the last one
// here, but a changed sort order or select list takes effect only when rebuild is passed or
// another reason forces the rebuild.
BOOL CEDIObject::Open(const std::vector<const void*>* values, const std::vector<int>* filterFields,
                      const std::vector<int>* filterTypes, const std::vector<int>* sortFields,
                      const std::vector<int>* sortDirections, const std::vector<int>* selectFields,
                      BOOL byFieldIndex, BOOL rebuild, BOOL freeRows, BOOL execute) {
    if (m_nOperation != opExport)
        CloseSet();
    // CloseSet clears this flag too, but an export does not pass through it.
    m_bSetHoldsOpenResult = FALSE;
    m_storedKeysRead.Forget();
    // The pointer is cleared even when the rows are kept, since the current row belonged to the
    // result that is now being replaced.
    m_pCurrentRow = nullptr;
    if (freeRows)
        FreeRows();
    SetModified(FALSE);
    m_bHasRecords = FALSE;
    // With a query already built, a filter list that differs from the last one forces a rebuild:
    // after {1, 2}, opening by {1} does. A null or empty list does not, and the last filter stays
    // in use.
    if (!m_bFilterBuilt)
        rebuild = TRUE;
    else if (filterFields && !filterFields->empty() && !rebuild)
        rebuild = *filterFields != (byFieldIndex ? m_filterFields : m_filterColumns);
    if (rebuild &&
        !RebuildQuery(filterFields, filterTypes, sortFields, sortDirections, selectFields, byFieldIndex))
        return FALSE;
    // This comes after the rebuild, which frees the old values and sets the types that the new
    // ones are allocated with.
    if (values && !values->empty() && !StoreFilterValues(*values))
        return FALSE;
    // The query is ready but not run; m_bHasRecords stays FALSE.
    if (!execute)
        return TRUE;
    // An export only reads its records: its set keeps no copy of each record for writing it back.
    const DWORD editOptions = m_nOperation == opExport ? DWORD(CRecordset::readOnly) : 0;
    const BOOL opened = m_nOperation == opBrowse ? m_pSet->OpenOrRequery(kBrowseOpenType, kBrowseOptions)
                                                 : m_pSet->OpenOrRequery(kEditOpenType, editOptions);
    // BOF and EOF both true mean an empty result; one of them alone just tells the position.
    if (opened)
        m_bHasRecords = !(m_pSet->IsBOF() && m_pSet->IsEOF());
    // ReadAllRows relies on these two flags to tell whether it will see the whole result of this
    // open.
    m_bSetHoldsOpenResult = opened;
    m_bSetMovedSinceOpen = FALSE;
    return opened;
}

BOOL CEDIObject::Reset() {
    m_storedKeysRead.Forget();
    SetModified(FALSE);
    FreeRows();
    m_pCurrentRow = nullptr;
    m_bFilterBuilt = FALSE;
    // Before m_filterTypes is cleared, because freeing the values needs their types.
    FreeFilterValues();
    m_filterTypes.clear();
    m_filterColumns.clear();
    m_filterFields.clear();
    m_selectFields.clear();
    m_selectColumns.clear();
    m_sortColumns.clear();
    m_sortDirections.clear();
    // All fields bound together with an empty select list is the same state that RebuildQuery sets
    // up when no select list is given.
    m_boundFlags.assign(m_boundFlags.size(), 1);
    return m_pSet->SetSelectColumns({});
}

// Changes the flags alone, not the select list of the set. Null binds every field, an empty list
// binds none, and indexes outside the field map are ignored. FetchRowValues skips a bound field
// whose column is not selected.
void CEDIObject::SetBoundFields(const std::vector<int>* fields) {
    if (!fields) {
        m_boundFlags.assign(m_boundFlags.size(), 1);
        return;
    }
    m_boundFlags.assign(m_boundFlags.size(), 0);
    for (int field : *fields)
        if (field >= 0 && field < int(m_boundFlags.size()))
            m_boundFlags[std::size_t(field)] = 1;
}

// ---- reading records ----

BOOL CEDIObject::ReadRow(CEDIObRow*& row, BOOL lock, BOOL reset) {
    // With reset the caller's pointer is dropped, not deleted: the earlier row stays in m_rows.
    // Without it, the row passed in is cleared and filled again.
    if (reset)
        row = nullptr;
    // No current record is not an error. The result is TRUE and the row is left as it was, so
    // after a reset a null row tells the caller that the records have ended.
    if (m_pSet->IsBOF() || m_pSet->IsEOF())
        return TRUE;
    if (row) {
        row->Clear();
    } else {
        row = NewRow();
        if (!row)
            return FALSE;
    }
    BOOL read = LoadRow(row);
    // LockRow marks the row locked by me only when it wrote the lock: a record that someone else holds
    // opens read-only and must never be unlocked by this client.
    if (read && IsHeaderType() && m_nOperation != opBrowse && m_bLockable && lock)
        read = LockRow(row);
    // A row that could not be loaded or locked is deleted even if the caller passed it in for
    // reuse; the caller's pointer is null afterwards.
    if (!read) {
        delete row;
        row = nullptr;
    }
    return read;
}

BOOL CEDIObject::ReadFirstRow(CEDIObRow*& row, BOOL lock, BOOL reset) {
    if (reset)
        row = nullptr;
    if (m_pSet->IsBOF() && m_pSet->IsEOF())
        return TRUE;
    if (m_pSet->CanScroll()) {
        // A browsing read hands its records over as rows: the display texts, which only list windows and
        // the lock and change notices of edited records read, are not made for each record it passes.
        const CDisplayTextsOffScope scope(m_pSet, m_nOperation == opBrowse);
        if (!m_pSet->MoveFirst())
            return FALSE;
    } else if (m_pSet->IsEOF()) {
        // A set that cannot scroll is read from where it stands, and this one has already run to
        // its end.
        return TRUE;
    }
    return ReadRow(row, lock, reset);
}

BOOL CEDIObject::ReadNextRow(CEDIObRow*& row, BOOL lock, BOOL reset) {
    if (reset)
        row = nullptr;
    if (m_pSet->IsEOF())
        return TRUE;
    // Set before the move, so that a failing move counts as well.
    m_bSetMovedSinceOpen = TRUE;
    {
        // The inner block ends this scope right after the move, before the row is loaded.
        const CDisplayTextsOffScope scope(m_pSet, m_nOperation == opBrowse);
        if (!m_pSet->MoveNext())
            return FALSE;
    }
    if (m_pSet->IsEOF())
        return TRUE;
    return ReadRow(row, lock, reset);
}

// Appends to the caller's list; the rows are entered in m_rows too. If a read returns FALSE, the
// rows read so far stay in the list, while an exception removes them again before the retry
// question.
BOOL CEDIObject::ReadAllRows(std::vector<CEDIObRow*>& rows) {
    const std::size_t before = rows.size();
    // The keys may be remembered only if the read covers the whole result. A forward-only set that
    // has moved once gives FALSE, a scrollable one TRUE, as it goes back to the first record. This
    // is taken before the loop because ReadNextRow sets the moved flag.
    const BOOL fromFirst = m_bSetHoldsOpenResult && (!m_bSetMovedSinceOpen || m_pSet->CanScroll());
    for (;;) {
        try {
            CEDIObRow* row = nullptr;
            if (!ReadFirstRow(row, TRUE, TRUE))
                return FALSE;
            while (row) {
                rows.push_back(row);
                row = nullptr;
                if (!ReadNextRow(row, TRUE, TRUE))
                    return FALSE;
            }
            if (fromFirst)
                RememberStoredKeys();
            return TRUE;
        } catch (...) {
            // Rows that the caller already had, up to the count in before, are left alone.
            while (rows.size() > before) {
                delete rows.back();
                rows.pop_back();
            }
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// The precondition of ReadFieldTexts. A lockable header object that is not browsing is refused,
// since its lock is taken through a row and a text read makes none.
BOOL CEDIObject::CanReadFieldTexts(const std::vector<int>& fields) const {
    if (fields.empty() || (IsHeaderType() && m_nOperation != opBrowse && m_bLockable))
        return FALSE;
    return std::all_of(fields.begin(), fields.end(), [this](int field) {
        // The range test has to stand first, as the tests after it index m_fields.
        if (field < 0 || field >= m_nFieldCount || !IsFieldBound(field) ||
            (m_fields[field].field.flags & FIELD_NOT_FETCHED))
            return false;
        const int column = m_fields[field].column;
        return column != FIELD_NO_COLUMN && m_pSet->IsColumnSelected(column) != FALSE;
    });
}

namespace {
// One field of a text read: its value, cleared and converted for each record as a reused row's would be.
struct FieldTextReader {
    int field;
    int type;
    int length;
    int column;
    int columnType;
    // Text of the column's own character type converts to itself (trimmed, for the trimmed type): it is
    // taken as the set holds it.
    bool ownText;
    // A void pointer does not know its type, so the deleter carries it.
    std::unique_ptr<void, std::function<void(void*)>> value;
};
} // namespace

// Reads records without making rows: one buffer per field serves all records. FALSE means either a
// failed read or that onRecord returned FALSE.
BOOL CEDIObject::ReadFieldTexts(const std::vector<int>& fields,
                                const std::function<BOOL(std::vector<std::string>&)>& onRecord) {
    if (m_pSet->IsBOF() && m_pSet->IsEOF())
        return TRUE;
    if (m_pSet->CanScroll()) {
        if (!m_pSet->MoveFirst())
            return FALSE;
    }
    std::vector<FieldTextReader> readers;
    std::vector<int> columns;
    for (const int field : fields) {
        const int type = GetFieldType(field);
        const int length = GetValueLength(field);
        const int column = m_fields[field].column;
        const int columnType = m_pSet->GetColumnType(column);
        const bool ownText = !HasSetExit(field) && type == columnType && type < tcFlagYN &&
                             IsCharacterType(type) && GetStorageClass(type) == tcText;
        readers.push_back({field,
                           type,
                           length,
                           column,
                           columnType,
                           ownText,
                           {AllocTypedValue(type, length), [type](void* v) { FreeTypedValue(type, v); }}});
        columns.push_back(column);
    }
    std::vector<std::string> record;
    const auto takeRow = [&] {
        // The caller may have taken the last record's texts with the vector.
        record.resize(readers.size());
        for (std::size_t i = 0; i < readers.size(); ++i) {
            FieldTextReader& reader = readers[i];
            const void* source = m_pSet->GetColumnValue(reader.column);
            if (reader.ownText) {
                const std::string& text = *static_cast<const std::string*>(source);
                // For "AB  " the last non-blank is at 1, so two characters are taken. Text of
                // blanks only gives npos, and npos + 1 is 0, which leaves an empty text.
                if (reader.type == tcTrimmedText)
                    record[i].assign(text, 0, text.find_last_not_of(' ') + 1);
                else
                    record[i] = text;
                continue;
            }
            void* value = reader.value.get();
            ClearTypedValue(reader.type, value, reader.length);
            // A field with a set exit gets its value from the exit in place of the plain
            // conversion.
            const BOOL stored = HasSetExit(reader.field)
                                    ? CallSetExit(reader.field, reader.type, value, reader.columnType, source)
                                    : ConvertTypedValue(reader.type, value, reader.columnType, source);
            if (!stored)
                return FALSE;
            record[i] = FormatTypedValue(reader.type, value, FALSE);
        }
        return onRecord(record);
    };
    // The current record is taken first, and ReadColumnsToEnd then goes on with those after it.
    // Its optional is tested for presence, so a FALSE inside it is returned as well; an empty one
    // means moving on record by record.
    while (!m_pSet->IsEOF()) {
        if (!takeRow())
            return FALSE;
        // The rest come many rows a fetch where the set can.
        if (const std::optional<BOOL> rest = m_pSet->ReadColumnsToEnd(columns, takeRow))
            return *rest;
        if (!m_pSet->MoveNext())
            return FALSE;
    }
    return TRUE;
}

// EndLoad follows also when the fetch returns FALSE, so the row does not stay in its loading
// state.
BOOL CEDIObject::LoadRow(CEDIObRow* row) {
    row->BeginLoad();
    const BOOL fetched = FetchRowValues(row);
    row->EndLoad();
    return fetched;
}

BOOL CEDIObject::FetchRowValues(CEDIObRow* row) {
    for (int f = 0; f < m_nFieldCount; ++f) {
        const int column = m_fields[f].column;
        if (!IsFieldBound(f) || (m_fields[f].field.flags & FIELD_NOT_FETCHED) || column == FIELD_NO_COLUMN ||
            !m_pSet->IsColumnSelected(column))
            continue;
        // The column's own buffer holds the fetched value in the column's representation.
        if (!row->SetValueAndOriginal(f, m_pSet->GetColumnType(column), m_pSet->GetColumnValue(column)))
            return FALSE;
    }
    return TRUE;
}

// Moves without reading a row. At the end it returns FALSE, whereas ReadNextRow returns TRUE there
// with no new row.
BOOL CEDIObject::MoveNext() {
    m_bSetMovedSinceOpen = TRUE;
    return m_pSet->IsEOF() ? FALSE : m_pSet->MoveNext();
}

BOOL CEDIObject::IsEOF() const {
    return m_pSet->IsEOF();
}

// May be called with no set or with one that is already closed.
void CEDIObject::CloseSet() {
    m_bSetHoldsOpenResult = FALSE;
    if (m_pSet && m_pSet->IsOpen())
        m_pSet->Close();
}

// Every record under the filter has been read: the rows read from the database (new ones are not) hold
// every stored key under it.
void CEDIObject::RememberStoredKeys() {
    // Without one value for each filter field it is not certain what the read covered, so nothing
    // is remembered.
    if (m_filterFields.size() != m_filterValues.size()) {
        m_storedKeysRead.Forget();
        return;
    }
    std::vector<const CEDIObRow*> stored;
    for (const CEDIObRow* row : m_rows)
        if (!row->IsNew())
            stored.push_back(row);
    m_storedKeysRead.Remember(*this, stored);
}

void CEDIObject::SetSetFlag(BOOL flag) {
    m_pSet->SetSetFlag(flag);
}
