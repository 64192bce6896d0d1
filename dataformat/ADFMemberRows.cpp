/*
 * Joins a member row with the row of the object it names, so that one grid line can show columns
 * from both. The constructors hand each concrete row its binding and type tables. Binding then
 * puts the member into section 0, and the text in its type field picks the type entry whose
 * relation, section and item are used for the referenced row. That row is copied from one already
 * read, or read and, if need be, created after an edit. The type item must be bound to the member
 * before any lookup by type, because the lookups fetch the member through that item.
 */
#include "dataformat/ADFMemberRows.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/ADFFieldMemberBindings.h"
#include "dataformat/ADFFieldMemberTypes.h"
#include "dataformat/ADFHeaderMemberBindings.h"
#include "dataformat/ADFHeaderMemberTypes.h"
#include "dataformat/ADFLoopMemberBindings.h"
#include "dataformat/ADFLoopMemberTypes.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"

#include <memory>
#include <new>
#include <vector>

IMPLEMENT_DYNCREATE(CADFMemberRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CADFMultiSectionMemberRow, CADFMemberRow)
IMPLEMENT_DYNCREATE(CADFHeaderMemberDetRow, CADFMultiSectionMemberRow)
IMPLEMENT_DYNCREATE(CADFLoopMemberDetRow, CADFMultiSectionMemberRow)
IMPLEMENT_DYNCREATE(CADFRecordMemberDetRow, CADFMultiSectionMemberRow)
IMPLEMENT_DYNCREATE(CADFStructureMemberDetRow, CADFMultiSectionMemberRow)

namespace {
// Sections are numbered 0 to 2. Items 0 to 2 are the key items, so the type item, 3, is the first
// one after them.
constexpr int kMemberSection = 0;
constexpr int kSectionCount = 3;
constexpr int kTypeItem = 3;
constexpr int kKeyItemCount = 3;

void SetText(CEDIObRow* row, int field, const std::string& text) {
    row->SetValue(field, tcText, &text, FALSE, TRUE);
}
} // namespace

CADFMemberRow::CADFMemberRow(int sectionCount, int itemCount, const CRuntimeClass* sectionClass,
                             const CRuntimeClass* itemClass)
    : CEDIJoinRow(sectionCount, itemCount, sectionClass, itemClass), m_nSectionCount(sectionCount),
      m_nItemCount(itemCount) {}

// An item outside 0 to m_nItemCount - 1, or a row without a table, gives nullptr. The table
// carries no length of its own, so m_nItemCount must match its size.
const MemberItemBinding* CADFMemberRow::GetItemBinding(int item) const {
    return m_pItemBindings && item >= 0 && item < m_nItemCount ? &m_pItemBindings[item] : nullptr;
}

// Attaches the sections before the items, which are bound to section rows. Emptying the other
// sections drops whatever an earlier member left there.
BOOL CADFMemberRow::Bind(CEDIObRow* member) {
    AttachSectionRow(kMemberSection, member, TRUE, TRUE, TRUE);
    for (int section = 0; section < m_nSectionCount; ++section)
        if (section != kMemberSection)
            AttachSectionRow(section, nullptr, FALSE, TRUE, FALSE);
    // The last argument is FALSE for key items and TRUE for the rest: with three key items, items
    // 0 to 2 get FALSE and item 3 onwards TRUE. The base class default of -1 gives TRUE
    // throughout.
    for (int item = 0; item < m_nItemCount && m_pItemBindings; ++item)
        BindItem(item, m_pItemBindings[item].section, m_pItemBindings[item].field, item >= m_nKeyItemCount);
    return TRUE;
}

CADFMultiSectionMemberRow::CADFMultiSectionMemberRow(int sectionCount, int itemCount,
                                                     const CRuntimeClass* sectionClass,
                                                     const CRuntimeClass* itemClass)
    : CADFMemberRow(sectionCount, itemCount, sectionClass, itemClass) {
    m_nKeyItemCount = kKeyItemCount;
}

// Returns a pointer into the type table, not a copy, so a caller can subtract the table's start to
// get the type's index, 0 or 1. Without a table the loop does not run and the result is nullptr.
const MemberTypeEntry* CADFMultiSectionMemberRow::FindType(const std::string& type) const {
    for (int i = 0; m_pTypeTable && i < kTypeCount; ++i)
        if (type == m_pTypeTable[i].type)
            return &m_pTypeTable[i];
    return nullptr;
}

// Looks the row up by data item, not by section. It therefore relies on ReadReferenced or
// BindWithReadRow having bound the entry's item to the entry's section.
CEDIObRow* CADFMultiSectionMemberRow::GetReferencedRow() const {
    const MemberTypeEntry* entry = FindType(CtlFieldText(GetObject(m_nTypeItem), m_nTypeField));
    return entry ? GetObject(entry->item) : nullptr;
}

// Success does not promise a row: `row` may still be nullptr, and the section is then attached
// empty. Callers have to test it.
BOOL CADFMultiSectionMemberRow::ReadReferenced(const MemberTypeEntry& entry, CEDIObRow*& row) {
    CEDIObRow* member = GetObject(m_nTypeItem);
    CEDIObject* referenced = nullptr;
    row = nullptr;
    if (!member->OpenChildFirstRow(entry.relation, referenced, row, TRUE, -1, TRUE, nullptr, nullptr))
        return FALSE;
    referenced->SetKeepLock(FALSE);
    AttachSectionRow(entry.section, row, FALSE, TRUE, FALSE);
    BindItem(entry.item, entry.section, entry.field, TRUE);
    return TRUE;
}

// Follows the same attach and bind steps as ReadReferenced, but fills the child's new row from
// `stored`. A type text that is not in the table is no failure; the member is then shown alone.
BOOL CADFMultiSectionMemberRow::BindWithReadRow(CEDIObRow* member, const CEDIObRow* stored) {
    if (!CADFMemberRow::Bind(member))
        return FALSE;
    const std::string* type = GetCellText(m_nTypeItem);
    const MemberTypeEntry* entry = type ? FindType(*type) : nullptr;
    if (!entry)
        return TRUE;
    CEDIObRow* row = nullptr;
    if (stored) {
        // The child object is set up with the relation's filter but not opened: the row comes from the read.
        CEDIObject* referenced = member->OpenChild(entry->relation, -1, TRUE, nullptr, nullptr, FALSE);
        row = referenced ? referenced->NewRow() : nullptr;
        if (!row)
            return FALSE;
        // The copy runs between BeginLoad and EndLoad, and its result is tested after EndLoad so
        // that a failed copy does not leave the row in loading state.
        row->BeginLoad();
        const BOOL copied = row->CopyFrom(*stored);
        row->EndLoad();
        if (!copied)
            return FALSE;
    }
    // With nothing stored, `row` is nullptr here; the item is bound all the same and
    // GetReferencedRow can be asked about it.
    AttachSectionRow(entry->section, row, FALSE, TRUE, FALSE);
    BindItem(entry->item, entry->section, entry->field, TRUE);
    return TRUE;
}

void CADFMultiSectionMemberRow::ReleaseReferenced() {
    for (int section = 0; section < m_nSectionCount; ++section) {
        if (section == kMemberSection)
            continue;
        // The row pointer is taken before the section is emptied, since the slot no longer leads
        // to it afterwards. Detaching comes before FreeRows so that the section does not keep a
        // pointer to a freed row.
        CJoinSection* slot = Section(section);
        CEDIObRow* row = slot ? slot->GetRow() : nullptr;
        AttachSectionRow(section, nullptr, FALSE, TRUE, FALSE);
        // The row was only read for display, or made by an earlier pass and never stored: its object holds
        // nothing else, and a made row must not be inserted by the save.
        if (row && row->GetObject())
            row->GetObject()->FreeRows();
    }
}

// The old reference is released first, even if the new type is unknown or the connection fails.
// After such a return the referenced sections are empty rather than showing the previous object.
BOOL CADFMultiSectionMemberRow::BindReferencedObject(const CEDIObRow* owner, BOOL& created) {
    created = FALSE;
    ReleaseReferenced();
    CEDIObRow* member = GetObject(m_nTypeItem);
    const MemberTypeEntry* entry = member ? FindType(CtlFieldText(member, m_nTypeField)) : nullptr;
    if (!entry)
        return TRUE;
    CEDILogicalDB* system = member->GetObject()->GetLogicalDB();
    if (!system || !system->CheckConnection())
        return FALSE;
    CEDIObRow* row = nullptr;
    if (!ReadReferenced(*entry, row))
        return FALSE;
    // A stored row is left as it was read; the key texts below go into a newly made one.
    if (!row || !row->IsNew())
        return TRUE;
    created = TRUE;
    SetText(row, adf::kDictionaryField, CtlFieldText(owner, adf::kDictionaryField));
    // Fields and structures skip this step, as their rows do not take the record-ID info from the
    // owner.
    if (entry->objectType == adf::kLoopKind || entry->objectType == adf::kRecordKind)
        SetText(row, adf::kRecordIdInfoField, CtlFieldText(owner, adf::kRecordIdInfoField));
    SetText(row, entry->secondKeyField, CtlFieldText(member, m_nNameField));
    return TRUE;
}

// Works from the member's own type, dictionary and name, so the referenced row need not be shown.
// Until release() the unique_ptr owns the document, and a failed step deletes it on return.
// Running out of memory is reported as FALSE; other exceptions pass through to the caller.
BOOL CADFMultiSectionMemberRow::OpenReferencedObject(CEDIObRow* member) {
    try {
        auto document = std::make_unique<CEDIObManager>();
        const MemberTypeEntry* entry = FindType(CtlFieldText(member, m_nTypeField));
        if (!entry)
            return FALSE;
        // The key fields and the texts given to AddSelection pair up by position: dictionary
        // first, then name.
        const std::vector<int> keys{entry->firstKeyField, entry->secondKeyField};
        const std::string dictionary = CtlFieldText(member, m_nDictionaryField);
        const std::string name = CtlFieldText(member, m_nNameField);
        if (!document->Init(member->GetObject()->GetLogicalDB(), entry->objectType, nullptr) ||
            !document->InitSelectionKeys(&keys, nullptr, TRUE) ||
            !document->AddSelection({&dictionary, &name}) || !document->OnOpenDocument(nullptr))
            return FALSE;
        // The editor window owns the document from here on.
        static_cast<void>(document.release());
        return TRUE;
    } catch (const CMemoryException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

// Keeps the pointers without copying, so both tables must outlive the row. The constructors below
// pass the item count and the data from the same binding array, which keeps the bound in
// GetItemBinding right.
void CADFMultiSectionMemberRow::SetTables(const MemberItemBinding* bindings, const MemberTypeEntry* types) {
    m_pItemBindings = bindings;
    m_pTypeTable = types;
    m_nTypeField = adf::kMemberTypeField;
    m_nDictionaryField = adf::kDictionaryField;
    m_nNameField = adf::kMemberNameField;
    m_nTypeItem = kTypeItem;
}

CADFHeaderMemberDetRow::CADFHeaderMemberDetRow()
    : CADFMultiSectionMemberRow(kSectionCount, int(adf::kHeaderMemberBindings.size()),
                                RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {
    SetTables(adf::kHeaderMemberBindings.data(), adf::kHeaderMemberTypes.data());
}

CADFLoopMemberDetRow::CADFLoopMemberDetRow()
    : CADFMultiSectionMemberRow(kSectionCount, int(adf::kLoopMemberBindings.size()),
                                RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {
    SetTables(adf::kLoopMemberBindings.data(), adf::kLoopMemberTypes.data());
}

// Record and structure members share the same field tables, so a change to those tables affects
// both row classes.
CADFRecordMemberDetRow::CADFRecordMemberDetRow()
    : CADFMultiSectionMemberRow(kSectionCount, int(adf::kFieldMemberBindings.size()),
                                RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {
    SetTables(adf::kFieldMemberBindings.data(), adf::kFieldMemberTypes.data());
}

CADFStructureMemberDetRow::CADFStructureMemberDetRow()
    : CADFMultiSectionMemberRow(kSectionCount, int(adf::kFieldMemberBindings.size()),
                                RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {
    SetTables(adf::kFieldMemberBindings.data(), adf::kFieldMemberTypes.data());
}
