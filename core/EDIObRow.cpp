/*
 * Keeps one record in memory: the current value of each bound field, a second copy of the key
 * fields as they were before changes, a state per column and the child objects of the record's
 * relations. The owning object describes fields and relations and lends the one memory block that
 * holds all these tables, so Init must give the row its owner before values are used. Setters
 * change a value first and then mark column, row and owner; AcceptChanges later turns the marks
 * into a settled state. Child objects are opened through OpenChildSelecting, which builds their
 * filter from this row's values, and saving, validating and deleting are passed down to them
 * through ForEachChild.
 */
#include "core/EDIObRow.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TextHelpers.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <memory>

namespace {
constexpr const char* kModule = "Ediobrow";
constexpr int kTextSource = tcFixedText; // a NUL-terminated text as conversion source
// A relation whose child object is opened lockable.
constexpr int kRelationLockableChild = 0x80;

} // namespace

IMPLEMENT_DYNAMIC(CEDIObRow, CObject)

CEDIObRow::CEDIObRow() = default;

// The children go first, because their pointers lie in the block that FreeValues gives back;
// afterwards the row could no longer find them. The owner is told last, since FreeValues still
// needs its field types and its block store.
CEDIObRow::~CEDIObRow() {
    DeleteChildren();
    FreeValues();
    if (m_pOwner)
        m_pOwner->DetachRow(this);
}

// Can run on a half built row and again after that: entries not yet made are null, and once the
// tables are emptied a second run finds no value to end. Without an owner nothing was ever placed.
void CEDIObRow::FreeValues() {
    if (!m_pOwner)
        return;
    const std::vector<int>& types = m_pOwner->GetFieldTypes();
    for (std::size_t f = 0; f < m_values.size(); ++f) {
        EndPlacedTypedValue(types[f], m_values[f]);
        m_values[f] = nullptr;
    }
    for (std::size_t f = 0; f < m_originals.size(); ++f) {
        EndPlacedTypedValue(types[f], m_originals[f]);
        m_originals[f] = nullptr;
    }
    // The tables live in the block too.
    m_values = {};
    m_originals = {};
    m_children = {};
    m_columnStates = {};
    // The block goes back only after its values have ended and no table points into it, together
    // with the size it was taken with.
    m_pOwner->GetRowBlocks().Give(m_block, m_blockSize);
    m_block = nullptr;
    m_blockSize = 0;
}

namespace {
// Where a table of `count` entries of T starts in a block, after `at` bytes; `at` moves past it.
template <class T> std::size_t TablePlace(std::size_t& at, std::size_t count) {
    // Rounds up to the alignment of T. With 12 bytes used and entries of 8 bytes aligned to 8, the
    // table starts at (12 + 7) / 8 * 8 = 16, and three entries move `at` to 40.
    const std::size_t start = (at + alignof(T) - 1) / alignof(T) * alignof(T);
    at = start + count * sizeof(T);
    return start;
}
// The block is raw memory, so the entries are constructed in place rather than assigned. They are
// plain pointers or numbers and need no destruction, which is why FreeValues can simply drop the
// spans. With a count of zero nothing is written, so a null block does no harm.
template <class T> std::span<T> PlaceTable(char* block, std::size_t start, std::size_t count, T value) {
    T* first = reinterpret_cast<T*>(block + start);
    std::uninitialized_fill_n(first, count, value);
    return {first, count};
}
} // namespace

// Works in two passes over the bound fields: the first adds up the room, the second makes the
// values. Both must visit the same fields in the same order with the same lengths, or values would
// overlap or run past the block. The layout is four tables, then the values, with a key field's
// original right behind its value.
void CEDIObRow::PlaceValues(CEDIObject& owner) {
    const std::vector<int>& types = owner.GetFieldTypes();
    const auto count = std::size_t(owner.GetFieldCount());
    const auto relations = std::size_t(owner.GetRelationCount());
    // A text value grows to what the row holds: room for a column's widest text in every row read (2,048
    // for a command or a comment) would cost more than the read.
    const auto lengthOf = [&](int field) {
        return GetStorageClass(types[field]) == tcText ? 0 : owner.GetValueLength(field);
    };
    std::size_t rooms = 0;
    const std::size_t valuesAt = TablePlace<void*>(rooms, count);
    const std::size_t originalsAt = TablePlace<void*>(rooms, count);
    const std::size_t childrenAt = TablePlace<CEDIObject*>(rooms, relations);
    const std::size_t statesAt = TablePlace<UINT>(rooms, count);
    rooms = (rooms + kPlacedValueAlignment - 1) / kPlacedValueAlignment * kPlacedValueAlignment;
    // Remembers where the values begin, while `rooms` goes on growing to the size of the whole
    // block.
    std::size_t at = rooms;
    for (std::size_t f = 0; f < count; ++f) {
        if (!owner.IsFieldBound(int(f)))
            continue;
        const std::size_t room = PlacedNewTypedValueRoom(types[f], lengthOf(int(f)));
        // If the tables end at 96, a key field with room 16 and a plain field with room 32 make 96
        // + 32 + 32 = 160 bytes: the key value lies at 96, its original at 112 and the plain value
        // at 128.
        rooms += owner.IsKeyField(int(f)) ? 2 * room : room;
    }
    // Only an object with neither fields nor relations comes to zero here, and its row then works
    // with empty tables and no block.
    m_block = rooms > 0 ? owner.GetRowBlocks().Take(rooms) : nullptr;
    m_blockSize = m_block != nullptr ? rooms : 0;
    char* block = m_block;
    m_values = PlaceTable<void*>(block, valuesAt, count, nullptr);
    m_originals = PlaceTable<void*>(block, originalsAt, count, nullptr);
    m_children = PlaceTable<CEDIObject*>(block, childrenAt, relations, nullptr);
    m_columnStates = PlaceTable<UINT>(block, statesAt, count, kColumnUnchanged);
    // A value is in the row once it is made, so that a failure ends only the values that exist.
    for (std::size_t f = 0; f < count; ++f) {
        const int field = int(f);
        if (!owner.IsFieldBound(field))
            continue;
        const int length = lengthOf(field);
        const std::size_t room = PlacedNewTypedValueRoom(types[f], length);
        m_values[f] = PlaceNewTypedValue(types[f], block + at, length);
        at += room;
        if (owner.IsKeyField(field)) {
            m_originals[f] = PlaceNewTypedValue(types[f], block + at, length);
            at += room;
        }
    }
}

// ---- life cycle ----

BOOL CEDIObRow::Init(CEDIObject* owner) {
    // Set before the values are placed, because FreeValues does nothing without an owner and could
    // not clean up after a failure.
    m_pOwner = owner;
    m_dwState = kEmpty;
    m_bEditable = owner->IsEditable();
    return RunWithRetry(kModule, __LINE__, [&] {
        try {
            PlaceValues(*owner);
        } catch (...) {
            // Ends the values made so far and returns the block before the exception goes on, so
            // another attempt starts from an empty row and takes a new block.
            FreeValues();
            throw;
        }
        return TRUE;
    });
}

// Fills the row in three layers, each overriding the one before: field defaults, then the owner's
// filter values if asked for, then the caller's keys. A field with default A, filter value B and
// key C ends up as C. The owner is marked modified only when all conversions succeeded.
BOOL CEDIObRow::InitNew(BOOL markOwner, const std::vector<const void*>* keyValues,
                        const std::vector<int>* keyFields, const std::vector<int>* keyKinds,
                        BOOL applyObjectFilter) {
    m_dwState = kNew | kClean;
    CEDIObject& owner = *m_pOwner;
    const BOOL done = RunWithRetry(kModule, __LINE__, [&] {
        for (std::size_t f = 0; f < m_values.size(); ++f) {
            void* value = m_values[f];
            if (!value)
                continue;
            const int field = int(f);
            const int type = owner.GetFieldType(field);
            if (const char* text = owner.GetFieldDefault(field)) {
                if (!ConvertTypedValue(type, value, kTextSource, text))
                    return FALSE;
            } else {
                ClearTypedValue(type, value, owner.GetValueLength(field));
            }
            // The original receives the default alone, without the filter or key value set below.
            // This does not show while the row is new, as GetOriginalValue then answers with the
            // current value, and AcceptChanges brings the original up to date.
            if (m_originals[f])
                CopyTypedValue(type, m_originals[f], value);
        }
        // All columns of a new row count as modified and not yet validated, so ValidateModified
        // checks each one that has a value, including those left at their default.
        std::ranges::fill(m_columnStates, kColumnModified);
        if (applyObjectFilter) {
            for (int i = 0; i < owner.GetFilterCount(); ++i) {
                const int field = owner.GetFilterField(i);
                if (field < 0 || !m_values[field])
                    continue;
                if (!ConvertTypedValue(owner.GetFieldType(field), m_values[field], owner.GetFilterType(i),
                                       owner.GetFilterValue(i)))
                    return FALSE;
            }
        }
        // The three lists run in parallel, and the fields and kinds must be at least as long as
        // the values. If one list is missing, no keys are set at all.
        if (keyValues && keyFields && keyKinds) {
            for (std::size_t k = 0; k < keyValues->size(); ++k) {
                const int field = (*keyFields)[k];
                if (field < 0 || !m_values[field])
                    continue;
                if (!ConvertTypedValue(owner.GetFieldType(field), m_values[field], (*keyKinds)[k],
                                       (*keyValues)[k]))
                    return FALSE;
            }
        }
        return TRUE;
    });
    if (done && markOwner)
        owner.SetModified(TRUE);
    return done;
}

// Resets values, originals, row state, lock mark and column states, but leaves the child objects
// in place.
void CEDIObRow::Clear() {
    m_dwState = kEmpty;
    m_bLockedByMe = FALSE;
    RunWithRetry(kModule, __LINE__, [&] {
        for (std::size_t f = 0; f < m_values.size(); ++f) {
            if (!m_values[f])
                continue;
            const int type = m_pOwner->GetFieldType(int(f));
            ClearTypedValue(type, m_values[f], m_pOwner->GetValueLength(int(f)));
            if (m_originals[f])
                CopyTypedValue(type, m_originals[f], m_values[f]);
        }
        return TRUE;
    });
    std::ranges::fill(m_columnStates, kColumnUnchanged);
}

// Both rows must have the same field layout, since values are matched by position. Modified marks
// are added from the source but never taken away here, and the source's new or delete marks are
// not carried over. If a field fails, the ones before it stay copied.
BOOL CEDIObRow::CopyFrom(const CEDIObRow& other) {
    if (other.IsModified())
        m_dwState = (m_dwState & ~kClean) | kModified;
    m_bLockedByMe = other.m_bLockedByMe;
    for (std::size_t f = 0; f < m_values.size(); ++f) {
        const int field = int(f);
        if (!m_values[f] || !m_pOwner->IsFieldBound(field))
            continue;
        const int type = m_pOwner->GetFieldType(field);
        const BOOL copied = RunWithRetry(kModule, __LINE__, [&] {
            CopyTypedValue(type, m_values[f], other.m_values[f]);
            // Asks through GetOriginalValue instead of reading the table, so a source row that is
            // new, or belongs to an import, hands over its current value as the original.
            if (m_originals[f])
                CopyTypedValue(type, m_originals[f], other.GetOriginalValue(field));
            return TRUE;
        });
        if (!copied)
            return FALSE;
        if (other.IsColumnModified(field))
            m_columnStates[f] =
                other.IsColumnValidated(field) ? kColumnModified | kColumnValidated : kColumnModified;
    }
    return TRUE;
}

// The values are copied but the children are moved: afterwards they belong to this row and the
// source no longer has them. A relation without a child in the source keeps the child this row
// already had.
BOOL CEDIObRow::CopyWithChildren(CEDIObRow& other) {
    if (!CopyFrom(other))
        return FALSE;
    for (std::size_t r = 0; r < m_children.size() && r < other.m_children.size(); ++r) {
        CEDIObject* child = other.m_children[r];
        if (!child)
            continue;
        // Emptied before the child changes hands, so that two rows never hold, and later delete,
        // the same child.
        other.m_children[r] = nullptr;
        delete m_children[r];
        m_children[r] = child;
        child->SetParentRow(this);
    }
    return TRUE;
}

// Settles the row once its changes count as done. A header row first announces the change, except
// during an import, and a refusal leaves the row and its children untouched. A row already
// excluded needs nothing more.
BOOL CEDIObRow::AcceptChanges() {
    if (m_pOwner->IsHeaderType() && m_pOwner->GetAction() != CEDIObject::opImport && !NotifyRowChange())
        return FALSE;
    if (IsExcluded())
        return TRUE;
    // A pending delete wins over a pending removal, and either ends in kExcluded. Any other row
    // loses its modified and new marks: kNew with kModified becomes kClean.
    if (m_dwState & kDeletePending) {
        m_dwState = (m_dwState & ~(kDeletePending | kRemovePending)) | kExcluded;
    } else if (m_dwState & kRemovePending) {
        m_dwState = (m_dwState & ~kRemovePending) | kExcluded;
    } else {
        ClearModified();
        m_dwState &= ~kNew;
    }
    // With kNew gone, GetOriginalValue reads the originals again, so they must now match the
    // values just accepted. Outside an import, a later key change is then compared with these and
    // not with older ones.
    const BOOL copied = RunWithRetry(kModule, __LINE__, [&] {
        for (std::size_t f = 0; f < m_originals.size(); ++f)
            if (m_originals[f])
                CopyTypedValue(m_pOwner->GetFieldType(int(f)), m_originals[f], m_values[f]);
        return TRUE;
    });
    if (!copied)
        return FALSE;
    // Comes last, so the children are committed only when this row has settled; the first child
    // that fails stops the walk.
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.CommitRows(); });
}

// ---- values ----

void* CEDIObRow::GetValue(int field) const {
    // Null stands both for a field out of range and for one that is not bound, so callers such as
    // SetValue need a single test.
    return field >= 0 && field < int(m_values.size()) ? m_values[field] : nullptr;
}

// A new row has no earlier state and an import does not tell the two apart, so both get the
// current value. Otherwise only key fields have an original and the rest give null. The field is
// not range checked here, unlike in GetValue.
const void* CEDIObRow::GetOriginalValue(int field) const {
    if (IsNew() || m_pOwner->GetAction() == CEDIObject::opImport)
        return m_values[field];
    return m_originals[field];
}

BOOL CEDIObRow::SetValue(int field, int sourceKind, const void* source, BOOL validate, BOOL markOwner) {
    void* value = GetValue(field);
    if (!value)
        return FALSE;
    const int type = m_pOwner->GetFieldType(field);
    // A number wider than the value's own 32 bits would come out of the store cut, as another number: it is
    // refused while it is whole. The narrower bound of a column is the field's validation's, which a value
    // stored first can be shown and mended against.
    if (!m_pOwner->HasSetExit(field) &&
        !m_pOwner->CheckFieldNumber(this, field, sourceKind, source, CEDIObject::NumberBound::fieldValue))
        return FALSE;
    // A field with a set exit leaves the conversion to that exit and also passes by the number
    // check above.
    BOOL stored = m_pOwner->HasSetExit(field) ? m_pOwner->CallSetExit(field, type, value, sourceKind, source)
                                              : ConvertTypedValue(type, value, sourceKind, source);
    // The check runs on the value already stored, so after a refusal the row holds the new value
    // while the row, column and owner marks stay as they were.
    if (stored && validate)
        stored = m_pOwner->ValidateField(this, field, type, value);
    if (!stored)
        return FALSE;
    m_dwState = (m_dwState & ~kClean) | kModified;
    // Replaces the whole state, which drops an earlier kColumnValidated: ValidateColumn and
    // ValidateModified will look at the new value again.
    m_columnStates[field] = kColumnModified;
    if (markOwner)
        m_pOwner->SetModified(TRUE);
    return TRUE;
}

// Stores a value as settled content: the original follows at once, and nothing is validated or
// marked as modified. The original is left alone when the conversion or the set exit fails.
BOOL CEDIObRow::SetValueAndOriginal(int field, int sourceKind, const void* source) {
    void* value = GetValue(field);
    if (!value)
        return FALSE;
    const int type = m_pOwner->GetFieldType(field);
    return RunWithRetry(kModule, __LINE__, [&] {
        const BOOL stored = m_pOwner->HasSetExit(field)
                                ? m_pOwner->CallSetExit(field, type, value, sourceKind, source)
                                : ConvertTypedValue(type, value, sourceKind, source);
        if (stored && m_originals[field])
            CopyTypedValue(type, m_originals[field], value);
        return stored;
    });
}

int CEDIObRow::GetColumnType(int field) const {
    return m_pOwner->GetFieldType(field);
}

// Hands the row to the owner along with the field, whereas GetFieldLength below takes the width
// from the field's description alone.
int CEDIObRow::GetBufferLength(int field) const {
    return m_pOwner->GetFieldLength(field, const_cast<CEDIObRow*>(this));
}

int CEDIObRow::GetFieldLength(int field) const {
    return m_pOwner->GetFieldDesc(field).keyword.width;
}

std::string CEDIObRow::GetFieldCaption(int field) const {
    return m_pOwner->GetFieldCaption(field);
}

BOOL CEDIObRow::GetKeyFields(std::vector<int>& fields) const {
    return m_pOwner->GetKeyFields(fields);
}

BOOL CEDIObRow::IsFieldBound(int field) const {
    return m_pOwner->IsFieldBound(field);
}

int CEDIObRow::GetObjectType() const {
    return m_pOwner->GetObjectType();
}

int CEDIObRow::GetExportField(int position) const {
    return m_pOwner->GetExportField(position);
}

std::string CEDIObRow::GetObjectShortName() const {
    return m_pOwner->GetShortName();
}

int CEDIObRow::FindFieldByKeyword(const std::string& keyword) const {
    return m_pOwner->FindRowFieldByKeyword(keyword, const_cast<CEDIObRow*>(this));
}

// ---- column states ----

void CEDIObRow::SetColumnModified(int field, BOOL modified) {
    // Taking the mark back concerns this column only. Row and owner keep their modified state, as
    // other columns may have changed too.
    if (!modified) {
        m_columnStates[field] = kColumnUnchanged;
        return;
    }
    MarkModified();
    m_columnStates[field] = kColumnModified;
}

// Remembers a passed check in the column state, so repeated calls cost nothing until the column is
// set again. An unmodified column passes unchecked.
BOOL CEDIObRow::ValidateColumn(int field) {
    if (!IsColumnModified(field) || IsColumnValidated(field))
        return TRUE;
    if (!m_pOwner->ValidateField(this, field, m_pOwner->GetFieldType(field), m_values[field]))
        return FALSE;
    m_columnStates[field] = kColumnModified | kColumnValidated;
    return TRUE;
}

// ---- row state ----

void CEDIObRow::EndLoad() {
    // Only the loading and empty marks are exchanged for kClean; other marks on the row survive.
    m_dwState = (m_dwState & ~(kLoading | kEmpty)) | kClean;
}

void CEDIObRow::MarkModified() {
    m_dwState = (m_dwState & ~kClean) | kModified;
    m_pOwner->SetModified(TRUE);
}

// From here until the mark is cleared, GetOriginalValue answers with the current values.
void CEDIObRow::MarkNew() {
    m_dwState = (m_dwState & ~kEmpty) | kNew;
}

void CEDIObRow::ClearNew() {
    m_dwState &= ~(kEmpty | kNew);
}

void CEDIObRow::MarkAsCopy() {
    m_dwState = (m_dwState ^ kExcluded) | kNew | kModified;
    std::ranges::fill(m_columnStates, kColumnModified);
}

// On an editable row this also withdraws a pending delete, from the children as well.
// AcceptChanges therefore handles a pending delete in a branch of its own and does not come here
// for such a row.
void CEDIObRow::ClearModified() {
    m_dwState = (m_dwState & ~kModified) | kClean;
    if (m_bEditable)
        MarkDeleted(FALSE, FALSE);
    std::ranges::fill(m_columnStates, kColumnUnchanged);
}

// Only marks the row; it becomes excluded in AcceptChanges. Withdrawing the mark does not make the
// owner unmodified again, but it is passed on to the children just as setting it is.
void CEDIObRow::MarkDeleted(BOOL mark, BOOL markOwner) {
    if (mark) {
        m_dwState |= kDeletePending;
        if (markOwner)
            m_pOwner->SetModified(TRUE);
    } else {
        m_dwState &= ~kDeletePending;
    }
    PropagateDelete(mark);
}

// Excluded rows and rows of a comment type are passed over, and so are their children. In contrast
// to MarkDeleted, the owner is not marked as modified.
void CEDIObRow::MarkRemoved(BOOL mark) {
    if (IsExcluded() || m_pOwner->IsCommentType())
        return;
    if (mark)
        m_dwState |= kRemovePending;
    else
        m_dwState &= ~kRemovePending;
    PropagateDelete(mark);
}

// ---- child objects ----

template <class Call> BOOL CEDIObRow::ForEachChild(BOOL includeBrowse, BOOL stopAtFailure, Call&& call) {
    // A row without children counts as success. With stopAtFailure the children after the failing
    // one are not called; without it all are visited and the result still tells of a failure.
    BOOL result = TRUE;
    for (std::size_t r = 0; r < m_children.size(); ++r) {
        CEDIObject* child = m_children[r];
        // Relations that were never opened have an empty slot, and children opened for browsing
        // take part only on request.
        if (!child || (!includeBrowse && child->GetAction() == CEDIObject::opBrowse))
            continue;
        if (!call(*child, int(r))) {
            result = FALSE;
            if (stopAtFailure)
                return FALSE;
        }
    }
    return result;
}

// A child the row already holds is returned as it is, and the operation, values and kinds given
// have no effect on it. Without `create`, a child held by the owner object is not looked up
// either. The relation must be in range.
CEDIObject* CEDIObRow::GetChild(BOOL create, int relation, int operation, BOOL freeRows,
                                const std::vector<const void*>* values, const std::vector<int>* kinds) {
    if (m_children[relation] || !create)
        return m_children[relation];
    return OpenChild(relation, operation, freeRows, values, kinds, TRUE);
}

// Looks first in the row, then in the owner object, and creates a child last. The two flags settle
// who must delete it: one owned by the object is never the row's to free, while a created one is
// not stored here, so the caller has to keep or delete it.
CEDIObject* CEDIObRow::FindOrCreateChild(int relation, BOOL& ownedByObject, BOOL& created, BOOL lockable) {
    ownedByObject = FALSE;
    created = FALSE;
    if (CEDIObject* held = m_children[relation])
        return held;
    if (CEDIObject* objectChild = m_pOwner->GetChildObject(relation)) {
        ownedByObject = TRUE;
        return objectChild;
    }
    const int childType = m_pOwner->GetRelation(relation).childType;
    CEDIObject* child = CreateEDIObject(childType);
    if (!child)
        return nullptr;
    created = TRUE;
    if (!child->Create(m_pOwner->GetContext(), childType, this, m_pOwner->GetRoot(), lockable)) {
        delete child;
        return nullptr;
    }
    return child;
}

// Each link takes its value from the first source that has one: the caller's value at the link's
// position, the constant, then the parent field in this row. On failure the lists keep what was
// built so far, and the caller must free it.
BOOL CEDIObRow::BuildChildFilter(int relation, const std::vector<const void*>* values,
                                 const std::vector<int>* kinds, std::vector<void*>& filterValues,
                                 std::vector<int>& fields, std::vector<int>& types, const CEDIObject& child,
                                 const std::vector<char>* filterLinks) const {
    const RelationDesc& desc = m_pOwner->GetRelation(relation);
    for (std::size_t i = 0; i < desc.keyMap.size(); ++i) {
        // A link without an entry counts as switched off. With three links and the list {1, 0},
        // only the first link filters.
        if (filterLinks && (i >= filterLinks->size() || !(*filterLinks)[i]))
            continue;
        const KeyLink& link = desc.keyMap[i];
        const int type = child.GetFieldType(link.childField);
        fields.push_back(link.childField);
        types.push_back(type);
        // The slot exists before the value is allocated, so that an exception leaves the lists
        // equally long and the value cannot get lost between allocation and storing.
        filterValues.push_back(nullptr);
        filterValues.back() = AllocTypedValue(type, 0);
        BOOL converted = FALSE;
        if (values && kinds && i < values->size() && (*values)[i])
            converted = ConvertTypedValue(type, filterValues.back(), (*kinds)[i], (*values)[i]);
        else if (link.constant)
            converted = ConvertTypedValue(type, filterValues.back(), link.constantType, link.constant);
        else if (link.parentField >= 0 && m_values[link.parentField])
            converted = ConvertTypedValue(type, filterValues.back(), m_pOwner->GetFieldType(link.parentField),
                                          m_values[link.parentField]);
        // One link without a usable value fails the whole filter; leaving it out would select more
        // child rows than belong to this row.
        if (!converted)
            return FALSE;
    }
    return TRUE;
}

CEDIObject* CEDIObRow::OpenChild(int relation, int operation, BOOL freeRows,
                                 const std::vector<const void*>* values, const std::vector<int>* kinds,
                                 BOOL execute) {
    return OpenChildSelecting(relation, operation, freeRows, values, kinds, execute, {}, ListOrder::relation);
}

CEDIObject* CEDIObRow::OpenChildUnsorted(int relation, int operation, BOOL freeRows) {
    return OpenChildSelecting(relation, operation, freeRows, nullptr, nullptr, TRUE, {}, ListOrder::any);
}

// Runs one attempt per turn of the loop, with fresh lists each time, and leaves by a return unless
// an exception is answered with a retry. On success the child is held by this row or by the owner
// object, so callers must not delete the returned pointer.
CEDIObject* CEDIObRow::OpenChildSelecting(int relation, int operation, BOOL freeRows,
                                          const std::vector<const void*>* values,
                                          const std::vector<int>* kinds, BOOL execute,
                                          const std::vector<int>& onlyFields, ListOrder order,
                                          const std::vector<char>* filterLinks) {
    const RelationDesc& desc = m_pOwner->GetRelation(relation);
    const int ownerOperation = m_pOwner->GetAction();
    // Without a given operation the child follows its owner. A browse relation is the exception:
    // it opens with opBrowse, unless the owner exports, when the child exports too.
    if (operation == -1) {
        if (desc.flags & RELATION_BROWSE)
            operation = ownerOperation == CEDIObject::opExport ? CEDIObject::opExport : CEDIObject::opBrowse;
        else
            operation = ownerOperation;
    }
    const BOOL self = (desc.flags & RELATION_SELF) != 0;
    for (;;) {
        BOOL ownedByObject = FALSE;
        BOOL created = FALSE;
        CEDIObject* child = nullptr;
        std::vector<void*> filterValues;
        std::vector<int> fields;
        std::vector<int> types;
        try {
            const BOOL lockable =
                !self && ownerOperation != CEDIObject::opExport && (desc.flags & kRelationLockableChild) != 0;
            child = FindOrCreateChild(relation, ownedByObject, created, lockable);
            if (!child)
                return nullptr;
            BOOL opened = FALSE;
            child->SetOperation(operation);
            if (self) {
                // A relation of the object to itself takes its filter from the owner's link keys.
                // The caller's values, the sort keys and the field selection play no part on this
                // path.
                if (m_pOwner->GetLinkKeyValues(this, filterValues, fields, types)) {
                    std::vector<const void*> given(filterValues.begin(), filterValues.end());
                    opened = child->Open(&given, &fields, &types, nullptr, nullptr, nullptr, TRUE, FALSE,
                                         freeRows, TRUE);
                }
            } else if (BuildChildFilter(relation, values, kinds, filterValues, fields, types, *child,
                                        filterLinks)) {
                // A child made for this read alone selects just the fields asked for; its next open builds
                // the relation's own query again.
                const BOOL narrowed = created && !onlyFields.empty() &&
                                      std::all_of(onlyFields.begin(), onlyFields.end(), [&](int field) {
                                          return field >= 0 && field < child->GetFieldCount() &&
                                                 child->GetFieldColumn(field) >= 0;
                                      });
                std::vector<int> select(desc.selectFields.begin(), desc.selectFields.end());
                if (narrowed)
                    select = onlyFields;
                std::vector<int> sortFields;
                std::vector<int> sortDirections;
                for (const SortKey& key : desc.sort) {
                    sortFields.push_back(key.field);
                    sortDirections.push_back(key.direction);
                }
                std::vector<const void*> given(filterValues.begin(), filterValues.end());
                const BOOL anyOrder = order == ListOrder::any;
                {
                    // The scope ends right after Open, so that the any-order setting covers this
                    // one query. Otherwise it gets null and the relation's sort keys decide.
                    const CAnyOrderScope scope(anyOrder ? child->GetObSet() : nullptr);
                    opened = child->Open(&given, &fields, &types, &sortFields, &sortDirections, &select, TRUE,
                                         narrowed, freeRows, execute);
                }
                // The next open builds the relation's own query again, with its columns and its order.
                if (narrowed || anyOrder)
                    child->RequireQueryRebuild();
            }
            // The filter values serve this one open and are freed whether it succeeded or not. The
            // types are first brought to the same length, because the two lists are freed in
            // pairs.
            types.resize(filterValues.size());
            FreeTypedValueArray(filterValues, types);
            if (opened) {
                if (!ownedByObject)
                    m_children[relation] = child;
                return child;
            }
            // This also deletes a child the row held before the call, so pointers kept from an
            // earlier GetChild are no longer valid after a failed open. A child of the owner
            // object stays alive.
            if (!ownedByObject) {
                m_children[relation] = nullptr;
                delete child;
            }
            return nullptr;
        } catch (...) {
            // The same clean-up as after a failed open, done before the error is reported, so a
            // retry looks up or creates its child afresh.
            types.resize(filterValues.size());
            FreeTypedValueArray(filterValues, types);
            if (!ownedByObject && child) {
                m_children[relation] = nullptr;
                delete child;
            }
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return nullptr;
        }
    }
}

// Moves the opened child from the row to the owner object, where FindOrCreateChild finds it for
// other rows as well. If the object already had it, the slot in the row does not match and nothing
// moves.
CEDIObject* CEDIObRow::OpenChildForObject(int relation, const std::vector<const void*>* values,
                                          const std::vector<int>* kinds) {
    CEDIObject* child = OpenChild(relation, m_pOwner->GetAction(), TRUE, values, kinds, TRUE);
    if (child && m_children[relation] == child) {
        m_children[relation] = nullptr;
        m_pOwner->SetChildObject(relation, child);
        child->SetParentObject(m_pOwner);
    }
    return child;
}

// Filters on some of the links only, so the result can hold child rows that belong to other rows
// of the owner too. The rows are appended to the list and the caller must free them.
BOOL CEDIObRow::ReadChildRowsOnLinks(int relation, const std::vector<char>& filterLinks,
                                     std::vector<CEDIObRow*>& rows) {
    CEDIObject* child = OpenChildSelecting(relation, m_pOwner->GetAction(), TRUE, nullptr, nullptr, TRUE, {},
                                           ListOrder::relation, &filterLinks);
    if (!child)
        return FALSE;
    if (m_children[relation] == child) {
        m_children[relation] = nullptr;
        m_pOwner->SetChildObject(relation, child);
        child->SetParentObject(m_pOwner);
    }
    const std::size_t before = rows.size();
    const BOOL read = child->ReadAllRows(rows);
    // The rows are the caller's: the child's next open, which frees its rows, leaves them.
    for (std::size_t i = before; i < rows.size(); ++i)
        child->DetachRow(rows[i]);
    child->CloseSet();
    // The next open of the relation filters on all its links again.
    child->RequireQueryRebuild();
    return read;
}

// The set is closed whether or not the read succeeds, but the child stays open to the caller
// through `child`, which is null when the open failed.
BOOL CEDIObRow::ReadChildRows(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows, int operation,
                              BOOL freeRows, const std::vector<const void*>* values,
                              const std::vector<int>* kinds, ListOrder order) {
    child = OpenChildSelecting(relation, operation, freeRows, values, kinds, TRUE, {}, order);
    if (!child)
        return FALSE;
    const BOOL read = child->ReadAllRows(rows);
    child->CloseSet();
    return read;
}

BOOL CEDIObRow::GetChildColumnValues(int relation, std::vector<std::string>& texts, int field, int operation,
                                     BOOL freeRows, const std::vector<const void*>* values,
                                     const std::vector<int>* kinds, ListOrder order) {
    // Marks the end of the caller's own entries. If an attempt breaks off after 3 records with 2
    // texts already there, the restart cuts the list from 5 back to 2.
    const std::size_t before = texts.size();
    CEDIObject* child = nullptr;
    return ReadChildTexts(
        relation, child, {field}, operation, freeRows, values, kinds, order, [&] { texts.resize(before); },
        [&](std::vector<std::string>& record) {
            texts.push_back(std::move(record[0]));
            return TRUE;
        });
}

BOOL CEDIObRow::GetChildColumnTexts(int relation, CEDIObject*& child, const std::vector<int>& fields,
                                    std::vector<std::vector<std::string>>& records, int operation,
                                    BOOL freeRows, const std::vector<const void*>* values,
                                    const std::vector<int>* kinds, ListOrder order) {
    const std::size_t before = records.size();
    return ReadChildTexts(
        relation, child, fields, operation, freeRows, values, kinds, order, [&] { records.resize(before); },
        [&](std::vector<std::string>& record) {
            records.push_back(std::move(record));
            return TRUE;
        });
}

// Feeds the records to `onRecord` in one of two ways: directly as texts if the child can deliver
// these fields so, otherwise by reading rows and formatting the fields. `restart` must undo all
// that `onRecord` did, since it runs before each attempt and once more after a final failure.
BOOL CEDIObRow::ReadChildTexts(int relation, CEDIObject*& child, const std::vector<int>& fields,
                               int operation, BOOL freeRows, const std::vector<const void*>* values,
                               const std::vector<int>* kinds, ListOrder order,
                               const std::function<void()>& restart,
                               const std::function<BOOL(std::vector<std::string>&)>& onRecord) {
    child = OpenChildSelecting(relation, operation, freeRows, values, kinds, TRUE, fields, order);
    if (!child)
        return FALSE;
    const BOOL textsOnly = child->CanReadFieldTexts(fields);
    CEDIObRow* row = nullptr;
    std::vector<std::string> record;
    const BOOL read = RunWithRetry(kModule, __LINE__, [&] {
        restart();
        if (textsOnly)
            return child->ReadFieldTexts(fields, onRecord);
        // Every record is read into the same row: of each, only the fields' texts are kept.
        delete row;
        row = nullptr;
        // When the read succeeds but yields no row, the loop is skipped and an empty result counts
        // as success.
        if (!child->ReadFirstRow(row, TRUE, TRUE))
            return FALSE;
        while (row != nullptr) {
            // Needed for every record, because `onRecord` may have moved the vector away and left
            // it without its entries.
            record.resize(fields.size());
            for (std::size_t i = 0; i < fields.size(); ++i)
                record[i] = FormatTypedValue(child->GetFieldType(fields[i]), row->GetValue(fields[i]), FALSE);
            // The texts are handed over before the next read overwrites the row. A refusal by
            // `onRecord` ends the whole read as a failure.
            if (!onRecord(record) || !child->ReadNextRow(row, TRUE, FALSE))
                return FALSE;
            // The row is reused and stays set, so the end of the records is taken from the child
            // before the row's content is used again.
            if (child->IsEOF())
                break;
        }
        return TRUE;
    });
    delete row;
    child->CloseSet();
    // The caller gets all records or none: what a failed last attempt had added is taken out
    // again.
    if (!read)
        restart();
    return read;
}

// An empty child without createWhenEmpty still returns TRUE with a null row, so callers have to
// test the row as well as the result.
BOOL CEDIObRow::OpenChildFirstRow(int relation, CEDIObject*& child, CEDIObRow*& row, BOOL createWhenEmpty,
                                  int operation, BOOL freeRows, const std::vector<const void*>* values,
                                  const std::vector<int>* kinds) {
    row = nullptr;
    child = OpenChild(relation, operation, freeRows, values, kinds, TRUE);
    if (!child)
        return FALSE;
    BOOL result = TRUE;
    if (child->HasRecords())
        result = child->ReadFirstRow(row, FALSE, TRUE);
    else if (createWhenEmpty)
        result = child->CreateNewRow(row, FALSE);
    child->CloseSet();
    return result;
}

// Hands ownership to the caller: with the slot empty, the row's destructor no longer deletes the
// child. The child's link to its parent row is not changed here.
CEDIObject* CEDIObRow::TakeChildObject(int relation) {
    CEDIObject* child = m_children[relation];
    m_children[relation] = nullptr;
    return child;
}

// Drops the pointer without deleting the child, which keeps the row from deleting it a second time
// when it is destroyed elsewhere.
void CEDIObRow::ForgetChild(const CEDIObject* child) {
    for (CEDIObject*& slot : m_children) {
        if (slot == child) {
            slot = nullptr;
            return;
        }
    }
}

void CEDIObRow::DeleteChildren() {
    for (CEDIObject*& slot : m_children) {
        CEDIObject* child = slot;
        // Emptied before the delete, so that code reached from the child's destructor does not
        // find a half destroyed child in this row.
        slot = nullptr;
        delete child;
    }
}

// Builds the filter for a child this row already holds, finding the relation by its slot. On TRUE
// the caller owns the values and must free them; pass empty lists, because a failed attempt
// discards their content.
BOOL CEDIObRow::GetLinkFilter(const CEDIObject* child, std::vector<void*>& values, std::vector<int>& fields,
                              std::vector<int>& types) const {
    int relation = -1;
    for (std::size_t r = 0; r < m_children.size(); ++r)
        if (m_children[r] == child)
            relation = int(r);
    if (relation < 0)
        return FALSE;
    const RelationDesc& desc = m_pOwner->GetRelation(relation);
    for (;;) {
        try {
            for (const KeyLink& link : desc.keyMap) {
                // Values that only a caller can give are not part of the link.
                if (link.parentField < 0 && !link.constant)
                    continue;
                const int type = child->GetFieldType(link.childField);
                fields.push_back(link.childField);
                types.push_back(type);
                values.push_back(nullptr);
                values.back() = AllocTypedValue(type, 0);
                // The constant goes before the parent field, the same order as in
                // BuildChildFilter, so both give the same key for a link that has the two.
                if (link.constant)
                    ConvertTypedValue(type, values.back(), link.constantType, link.constant);
                else
                    ConvertTypedValue(type, values.back(), m_pOwner->GetFieldType(link.parentField),
                                      m_values[link.parentField]);
            }
            return TRUE;
        } catch (...) {
            types.resize(values.size());
            FreeTypedValueArray(values, types);
            fields.clear();
            types.clear();
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

// Tells whether at least one link has something to select by. Only text fields count as filled:
// with a blank name and the number 7 as links the answer is FALSE, with the name ORD it is TRUE. A
// constant, or a key marked KEY_FROM_CALLER_ALT, is enough by itself.
BOOL CEDIObRow::HasLinkValues(int relation) const {
    const RelationDesc& desc = m_pOwner->GetRelation(relation);
    if (desc.keyMap.empty())
        return TRUE;
    for (const KeyLink& link : desc.keyMap) {
        if (link.constant || link.parentField == KEY_FROM_CALLER_ALT)
            return TRUE;
        if (link.parentField < 0 || !m_values[link.parentField])
            continue;
        const int type = m_pOwner->GetFieldType(link.parentField);
        if (IsCharacterType(type) && !IsBlankText(FormatTypedValue(type, m_values[link.parentField], FALSE)))
            return TRUE;
    }
    return FALSE;
}

// ---- calls passed on to the child objects ----

BOOL CEDIObRow::ValidateChildren() {
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.ValidateAll(); });
}

// Checks the row's own fields before the children and stops at the first failure. A passed check
// is not noted in the column state, so these fields are checked again on the next call;
// ValidateColumn is the one that remembers.
BOOL CEDIObRow::ValidateModified() {
    for (std::size_t f = 0; f < m_values.size(); ++f) {
        const int field = int(f);
        if (!m_values[f])
            continue;
        // Fields the owner always validates are checked even when unchanged, as their validity may
        // depend on more than their own value.
        if (!m_pOwner->IsAlwaysValidated(field) && !(IsColumnModified(field) && !IsColumnValidated(field)))
            continue;
        if (!m_pOwner->ValidateField(this, field, m_pOwner->GetFieldType(field), m_values[f]))
            return FALSE;
    }
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.ValidateModifiedFields(); });
}

BOOL CEDIObRow::SaveChildren(BOOL unlock) {
    return ForEachChild(FALSE, TRUE, [unlock](CEDIObject& child, int) {
        const BOOL saved = child.Save(unlock);
        // Closed after a failed save too, before the walk stops. Children saved earlier in the
        // walk stay saved, so undoing them is left to the caller.
        child.CloseSet();
        return saved;
    });
}

BOOL CEDIObRow::UnlockChildren() {
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.UnlockHeldRows(); });
}

void CEDIObRow::ClearChildrenModified() {
    ForEachChild(FALSE, FALSE, [](CEDIObject& child, int) {
        child.SetModified(FALSE);
        return TRUE;
    });
}

// Asks each child about itself and about its own children, so a change further down is found even
// below an unmodified child. Children opened for browsing do not count.
BOOL CEDIObRow::AnyChildModified() {
    // The walk stops at the first modified child, so "failure" here means "found".
    return !ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) {
        return !(child.IsModified() || child.AnyChildModified());
    });
}

BOOL CEDIObRow::SaveChildManagers() {
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.SaveRelatedManagers(); });
}

void CEDIObRow::CloseChildSets() {
    // The one walk that includes browse children, since they can hold an open set just like the
    // others.
    ForEachChild(TRUE, FALSE, [](CEDIObject& child, int) {
        child.CloseSet();
        child.CloseChildSets();
        return TRUE;
    });
}

BOOL CEDIObRow::SetChildKeys() {
    return ForEachChild(FALSE, TRUE, [](CEDIObject& child, int) { return child.SetKeysFromParent(); });
}

void CEDIObRow::PropagateDelete(BOOL mark) {
    ForEachChild(FALSE, FALSE, [this, mark](CEDIObject& child, int relation) {
        const int flags = m_pOwner->GetRelation(relation).flags;
        // Child rows are marked as removed, not as deleted, even when this row has a pending
        // delete. A relation with either flag keeps its rows out of it, both when the mark is set
        // and when it is withdrawn.
        if (!(flags & (RELATION_NO_DELETE_PASS | RELATION_NO_DELETE_PASS_REFERENCE)))
            child.MarkRowsRemoved(mark);
        return TRUE;
    });
}

// ---- diagnostics ----

void CEDIObRow::Dump(std::ostream& dc) const {
    // Works on a row that was never initialised: it prints -1 and an empty name, and the loop
    // below does not reach for the missing owner because such a row has no values.
    dc << "Object ID: " << (m_pOwner ? m_pOwner->GetObjectType() : -1) << " <"
       << (m_pOwner ? m_pOwner->GetTypeName() : std::string()) << ">\n";
    for (std::size_t f = 0; f < m_values.size(); ++f) {
        dc << m_pOwner->GetFieldCaption(int(f)) << ": ";
        // An unbound field has no value and prints only its caption.
        if (m_values[f]) {
            std::string text;
            ConvertTypedValue(tcText, &text, m_pOwner->GetFieldType(int(f)), m_values[f]);
            dc << text;
        }
        dc << "\n";
    }
}
