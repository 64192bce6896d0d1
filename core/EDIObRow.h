// CEDIObRow: one record of a stored object. It holds the current typed value of every bound field, the
// key values as they were read (the WHERE of a later update or delete), the row's state and each column's
// state, and one child object per relation of its object, opened on demand and filtered by this row.
#pragma once

#include "core/ExportContext.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

class CEDIObject;
class CEIFile;
class CKeyChange;

// The order a read hands its records in: the relation's, or any for a list that sorts them itself.
enum class ListOrder { relation, any };

class CEDIObRow : public CObject {
    DECLARE_DYNAMIC(CEDIObRow)

public:
    // Row state bits.
    static constexpr DWORD kLoading = 0x2;
    static constexpr DWORD kExcluded = 0x80; // no longer stored, or a placeholder that is never stored
    static constexpr DWORD kEmpty = 0x200;
    static constexpr DWORD kClean = 0x400;
    static constexpr DWORD kNew = 0x800;
    static constexpr DWORD kModified = 0x1000;
    static constexpr DWORD kDeletePending = 0x2000;
    static constexpr DWORD kRemovePending = 0x4000; // a record it depends on is marked deleted

    // Column states.
    static constexpr UINT kColumnUnchanged = 0;
    static constexpr UINT kColumnModified = 1;
    static constexpr UINT kColumnValidated = 2;

    CEDIObRow();
    ~CEDIObRow() override;
    CEDIObRow(const CEDIObRow&) = delete;
    CEDIObRow& operator=(const CEDIObRow&) = delete;

    // ---- life cycle ----
    BOOL Init(CEDIObject* owner);
    // A new record with default values; the key values (each of its kind) go into keyFields after the
    // filter values of the owner's recordset when applyObjectFilter is set.
    BOOL InitNew(BOOL markOwner, const std::vector<const void*>* keyValues, const std::vector<int>* keyFields,
                 const std::vector<int>* keyKinds, BOOL applyObjectFilter);
    void Clear();
    BOOL CopyFrom(const CEDIObRow& other);
    BOOL CopyWithChildren(CEDIObRow& other);
    BOOL AcceptChanges();

    // ---- values ----
    void* GetValue(int field) const;
    // The key value as read; the current value for a new row and during import; nullptr for other fields.
    const void* GetOriginalValue(int field) const;
    BOOL SetValue(int field, int sourceKind, const void* source, BOOL validate, BOOL markOwner);
    BOOL SetValueAndOriginal(int field, int sourceKind, const void* source);
    int GetColumnType(int field) const;
    int GetBufferLength(int field) const;
    int GetFieldLength(int field) const;
    std::string GetFieldCaption(int field) const;
    BOOL GetKeyFields(std::vector<int>& fields) const;
    BOOL IsFieldBound(int field) const;
    CEDIObject* GetObject() const { return m_pOwner; }
    int GetObjectType() const;
    int GetExportField(int position) const;
    std::string GetObjectShortName() const;
    int FindFieldByKeyword(const std::string& keyword) const;

    // ---- column states ----
    BOOL IsColumnModified(int field) const { return (m_columnStates[field] & kColumnModified) != 0; }
    BOOL IsColumnValidated(int field) const { return (m_columnStates[field] & kColumnValidated) != 0; }
    BOOL IsColumnUnchanged(int field) const { return m_columnStates[field] == kColumnUnchanged; }
    void SetColumnModified(int field, BOOL modified);
    void ClearColumnModified(int field) { m_columnStates[field] = kColumnUnchanged; }
    BOOL ValidateColumn(int field);

    // ---- row state ----
    DWORD GetState() const { return m_dwState; }
    BOOL IsNew() const { return (m_dwState & kNew) != 0; }
    BOOL IsModified() const { return (m_dwState & kModified) != 0; }
    BOOL IsRemovePending() const { return (m_dwState & kRemovePending) != 0; }
    BOOL IsExcluded() const { return (m_dwState & kExcluded) != 0; }
    BOOL IsGone() const { return (m_dwState & (kExcluded | kDeletePending | kRemovePending)) != 0; }
    BOOL HasData() const { return (m_dwState & kEmpty) == 0; }
    BOOL IsEditable() const { return m_bEditable; }
    BOOL IsLockedByMe() const { return m_bLockedByMe; }
    void SetEditable(BOOL editable) { m_bEditable = editable; }
    void SetLockedByMe(BOOL locked) { m_bLockedByMe = locked; }
    void BeginLoad() { m_dwState |= kLoading; }
    void EndLoad();
    void MarkModified();
    void MarkNew();
    void ClearNew();
    void MarkAsCopy();
    void ClearModified();
    void MarkDeleted(BOOL mark, BOOL markOwner);
    void MarkRemoved(BOOL mark);

    // ---- child objects ----
    CEDIObject* GetChild(BOOL create, int relation, int operation, BOOL freeRows,
                         const std::vector<const void*>* values, const std::vector<int>* kinds);
    CEDIObject* OpenChild(int relation, int operation, BOOL freeRows, const std::vector<const void*>* values,
                          const std::vector<int>* kinds, BOOL execute);
    // OpenChild for a reader that puts the rows in order itself: the records come in the database's order,
    // without the relation's sort. The child's next open builds the relation's own query again.
    CEDIObject* OpenChildUnsorted(int relation, int operation, BOOL freeRows);
    CEDIObject* OpenChildForObject(int relation, const std::vector<const void*>* values,
                                   const std::vector<int>* kinds);
    // OpenChild for a list that shows only some fields of the child's records, in the relation's order or in
    // any: a child made for this open selects just those fields (its rows hold only their values) and builds
    // the relation's own query again at its next open; a child already made, or an empty list, keeps the
    // relation's selection.
    CEDIObject* OpenChildSelecting(int relation, int operation, BOOL freeRows,
                                   const std::vector<const void*>* values, const std::vector<int>* kinds,
                                   BOOL execute, const std::vector<int>& onlyFields,
                                   ListOrder order = ListOrder::relation,
                                   const std::vector<char>* filterLinks = nullptr);
    // Appends the child's records as new rows that the caller owns, in the relation's order or in any.
    BOOL ReadChildRows(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows, int operation,
                       BOOL freeRows, const std::vector<const void*>* values, const std::vector<int>* kinds,
                       ListOrder order = ListOrder::relation);
    // The field's texts of the child's records, in the relation's order, or in any order for a list that
    // sorts what it is given.
    BOOL GetChildColumnValues(int relation, std::vector<std::string>& texts, int field, int operation,
                              BOOL freeRows, const std::vector<const void*>* values,
                              const std::vector<int>* kinds, ListOrder order = ListOrder::relation);
    // The fields' texts of the child's records, a record after the other, as GetChildColumnValues gives one
    // field's; `child` is the child read.
    BOOL GetChildColumnTexts(int relation, CEDIObject*& child, const std::vector<int>& fields,
                             std::vector<std::vector<std::string>>& records, int operation, BOOL freeRows,
                             const std::vector<const void*>* values, const std::vector<int>* kinds,
                             ListOrder order = ListOrder::relation);
    BOOL OpenChildFirstRow(int relation, CEDIObject*& child, CEDIObRow*& row, BOOL createWhenEmpty,
                           int operation, BOOL freeRows, const std::vector<const void*>* values,
                           const std::vector<int>* kinds);
    // Appends, as new rows the caller owns, the child's records that match only the relation's links marked
    // in `filterLinks` (in the relation's order); the child stays the owner's, as OpenChildForObject leaves
    // it.
    BOOL ReadChildRowsOnLinks(int relation, const std::vector<char>& filterLinks,
                              std::vector<CEDIObRow*>& rows);
    CEDIObject* TakeChildObject(int relation);
    void ForgetChild(const CEDIObject* child);
    void DeleteChildren();
    // The filter that opening the child held in one of this row's slots uses; the caller frees the values.
    BOOL GetLinkFilter(const CEDIObject* child, std::vector<void*>& values, std::vector<int>& fields,
                       std::vector<int>& types) const;
    BOOL HasLinkValues(int relation) const;

    // ---- calls passed on to the child objects ----
    BOOL ValidateChildren();
    BOOL ValidateModified();
    BOOL SaveChildren(BOOL unlock);
    BOOL UnlockChildren();
    void ClearChildrenModified();
    BOOL AnyChildModified();
    BOOL SaveChildManagers();
    void CloseChildSets();
    BOOL SetChildKeys();
    void PropagateDelete(BOOL mark);

    // ---- export ----
    // Writes the row as one record of the export file; FALSE when formatting or writing failed or the user
    // cancelled.
    BOOL WriteExportRecord(CEIFile* file);
    // Builds (key null: allocates) or rebuilds the key under which an export remembers a written record.
    BOOL BuildExportKey(int objectType, std::string*& key);
    // Exports the child objects of the owner's export relations.
    BOOL ExportChildren(int rootType, ExportOptions& options, ExportDonePairs& done,
                        ExportedKeys* exportedKeys, CEIFile* file);
    // Exports the objects the row refers to; the first pass only those that must precede the row's record.
    BOOL ExportRelated(int rootType, ExportOptions& options, ExportDonePairs& done,
                       ExportedKeys* exportedKeys, CEIFile* file, BOOL firstPass);

    // ---- change notice ----
    // One entry per key field, in field order: the key as read and as it is now.
    BOOL BuildKeyChangeList(std::vector<std::unique_ptr<CKeyChange>>& list);
    // Tells the open list and editor windows about the saved (or deleted) record.
    BOOL NotifyRowChange();

    void Dump(std::ostream& dc) const;

private:
    // The read behind GetChildColumnValues and GetChildColumnTexts: each record's texts go to `onRecord`;
    // `restart` drops what an attempt gave before a retry, and what a failed read gave.
    BOOL ReadChildTexts(int relation, CEDIObject*& child, const std::vector<int>& fields, int operation,
                        BOOL freeRows, const std::vector<const void*>* values, const std::vector<int>* kinds,
                        ListOrder order, const std::function<void()>& restart,
                        const std::function<BOOL(std::vector<std::string>&)>& onRecord);
    template <class Call> BOOL ForEachChild(BOOL includeBrowse, BOOL stopAtFailure, Call&& call);
    void FreeValues();
    // Makes the row's tables, the owner's bound fields' values and the originals of its key fields in one
    // new block.
    void PlaceValues(CEDIObject& owner);
    BOOL BuildChildFilter(int relation, const std::vector<const void*>* values, const std::vector<int>* kinds,
                          std::vector<void*>& filterValues, std::vector<int>& fields, std::vector<int>& types,
                          const CEDIObject& child, const std::vector<char>* filterLinks) const;
    CEDIObject* FindOrCreateChild(int relation, BOOL& ownedByObject, BOOL& created, BOOL lockable);

    CEDIObject* m_pOwner = nullptr;
    // The values, the key fields' originals, the tables of both, the child objects and the column states,
    // all in m_block, which the owner's pool of row blocks lends: a read of many rows would otherwise ask the
    // heap for every field of every row, and for each table.
    char* m_block = nullptr;
    std::size_t m_blockSize = 0;
    std::span<void*> m_values;
    std::span<void*> m_originals;
    std::span<CEDIObject*> m_children; // owned
    BOOL m_bEditable = FALSE;
    BOOL m_bLockedByMe = FALSE;
    DWORD m_dwState = kEmpty;
    std::span<UINT> m_columnStates;
};
