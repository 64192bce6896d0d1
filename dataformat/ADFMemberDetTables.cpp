/*
 * Fills and maintains the join rows behind a member grid, each tying a member row to the loop,
 * record, field or structure it names. Load builds the rows from storage and AddMemberRow makes
 * one for a new member; ApplyCellRules then runs after an edit and may bind another referenced
 * object. RenumberMembers brings sequence numbers and row order in line with the grid. The layout
 * given at construction supplies the item numbers, relations and member types, so the same code
 * serves the different owner kinds.
 */
#include "dataformat/ADFMemberDetTables.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/ADFMemberRows.h"
#include "dataformat/ADFMemberTableLayouts.h"
#include "dataformat/ADFReferencedRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <new>
#include <string>

IMPLEMENT_DYNAMIC(CADFMemberDetTable, CEDIJoinTable)
IMPLEMENT_DYNCREATE(CADFHeaderMemberDetTable, CADFMemberDetTable)
IMPLEMENT_DYNCREATE(CADFLoopMemberDetTable, CADFMemberDetTable)
IMPLEMENT_DYNCREATE(CADFRecordMemberDetTable, CADFMemberDetTable)
IMPLEMENT_DYNCREATE(CADFStructureMemberDetTable, CADFMemberDetTable)

CADFHeaderMemberDetTable::CADFHeaderMemberDetTable() : CADFMemberDetTable(adf::kHeaderMemberTable) {}
// The base class keeps a reference to the layout, not a copy, so the layout must outlive the
// table.
CADFLoopMemberDetTable::CADFLoopMemberDetTable() : CADFMemberDetTable(adf::kLoopMemberTable) {}
CADFRecordMemberDetTable::CADFRecordMemberDetTable() : CADFMemberDetTable(adf::kRecordMemberTable) {}
CADFStructureMemberDetTable::CADFStructureMemberDetTable() : CADFMemberDetTable(adf::kStructureMemberTable) {}

namespace {
constexpr const char* kSourceName = "Adfdettbl";
constexpr UINT kRowsNotEditable = 16307;

// The value of the text's leading decimal digits (none: 0), held below a bound that no caller passes.
long LeadingNumber(const std::string& text) {
    long value = 0;
    for (char c : text) {
        // The first character that is not a digit ends the number: "12x" gives 12 and "-5" gives
        // 0. The cast is needed because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000000L)
            break;
    }
    return value;
}
} // namespace

CADFMultiSectionMemberRow* CADFMemberDetTable::GetMemberRow(int index) const {
    // Gives null when there is no row or the row is of another class, so callers working with an
    // index from outside must test the result.
    return dynamic_cast<CADFMultiSectionMemberRow*>(CJoinTable::GetRowAt(index));
}

void CADFMemberDetTable::DeleteAll() {
    // Removing from the end leaves the indexes of the remaining rows unchanged.
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
}

BOOL CADFMemberDetTable::Load(CEDIObRow* owner, int relation) {
    std::vector<CEDIObRow*> members;
    if (!owner->ReadChildRows(relation, m_pObject, members, -1, TRUE, nullptr, nullptr))
        return FALSE;
    // New rows are appended, so member i is bound to the join row at first + i. That pairing
    // depends on CreateRows having made one row per member.
    const int first = GetSize();
    if (!CreateRows(int(members.size()), m_layout.rowClass))
        return FALSE;
    // The referenced rows of each member type in one read, rather than one read per member.
    std::array<CADFReferencedRows, CADFMultiSectionMemberRow::kTypeCount> referenced;
    for (std::size_t t = 0; t < referenced.size(); ++t) {
        const MemberTypeEntry& type = m_layout.types[t];
        const bool used = std::any_of(members.begin(), members.end(), [&](const CEDIObRow* member) {
            return CtlFieldText(member, adf::kMemberTypeField) == type.type;
        });
        // A type that no member uses costs no read; a loop holding only records never reads
        // referenced loops.
        if (used && !referenced[t].Read(*m_pObject, *owner, m_layout.ownerNameField, type))
            return FALSE;
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::string type = CtlFieldText(members[i], adf::kMemberTypeField);
        const std::string name = CtlFieldText(members[i], adf::kMemberNameField);
        // Stays null when the type is unknown or no stored object has the name. The member is
        // still bound, so it shows in the grid without a referenced object.
        const CEDIObRow* stored = nullptr;
        for (std::size_t t = 0; t < referenced.size() && !stored; ++t)
            if (type == m_layout.types[t].type)
                stored = referenced[t].Find(name);
        if (!GetMemberRow(first + int(i))->BindWithReadRow(members[i], stored))
            return FALSE;
    }
    return TRUE;
}

BOOL CADFMemberDetTable::AddMemberRow(int& index, CEDIObRow* owner) {
    CEDIObRow* member = nullptr;
    if (!m_pObject || !m_pObject->CreateNewRow(member, TRUE))
        return FALSE;
    const std::string dictionary = CtlFieldText(owner, adf::kDictionaryField);
    const std::string ownerName = CtlFieldText(owner, m_layout.ownerNameField);
    // Dictionary and owner name are copied from the owner row, which places the new member under
    // that owner.
    member->SetValue(adf::kDictionaryField, tcText, &dictionary, FALSE, TRUE);
    member->SetValue(adf::kOwnerNameField, tcText, &ownerName, FALSE, TRUE);
    if (!AddRow(m_layout.rowClass)) {
        // No join row has taken the member yet, so it must be freed here.
        delete member;
        return FALSE;
    }
    index = GetLastIndex();
    CADFMultiSectionMemberRow* row = GetMemberRow(index);
    // A new member has no type yet: no referenced object is read.
    return row->Bind(member);
}

BOOL CADFMemberDetTable::ApplyMaxUseRules(CADFMultiSectionMemberRow& row, int item) {
    if (item == m_layout.maxUseItem) {
        const std::string* text = row.GetCellText(item);
        // Entering "40000" stores "32767" and sets Infinite to "1"; entering "12" keeps the text
        // and sets Infinite to "0". The limit itself, 32767, already counts as infinite.
        const BOOL infinite = text && LeadingNumber(*text) >= kMaxUse;
        if (infinite)
            row.SetCellText(m_layout.maxUseItem, std::to_string(kMaxUse), FALSE, TRUE);
        row.SetCellText(m_layout.infiniteItem, infinite ? "1" : "0", FALSE, TRUE);
        return TRUE;
    }
    if (item == m_layout.infiniteItem) {
        const std::string* text = row.GetCellText(item);
        const BOOL infinite = text && *text == "1";
        // Clearing Infinite sets Max Use to "1"; the number that stood there before it was set is
        // not restored.
        row.SetCellText(m_layout.maxUseItem, infinite ? std::to_string(kMaxUse) : "1", FALSE, TRUE);
        return TRUE;
    }
    return FALSE;
}

BOOL CADFMemberDetTable::ApplyCellRules(int index, int item, CEDIObRow* owner, int& reload) {
    reload = 0;
    CADFMultiSectionMemberRow* row = GetMemberRow(index);
    if (!row)
        return TRUE;
    // Layouts without Max Use rules have -1 as infiniteItem and skip this step, even though they
    // do have a maxUseItem.
    if (m_layout.infiniteItem >= 0 && ApplyMaxUseRules(*row, item)) {
        reload = 1;
        return TRUE;
    }
    if (item != kNameItem && item != kTypeItem)
        return TRUE;
    if (item == kNameItem) {
        // Changes the stored text in place, and must come before BindReferencedObject so that the
        // object is bound under the capitalised name.
        if (std::string* name = row->GetCellText(kNameItem))
            for (char& c : *name)
                c = char(std::toupper(static_cast<unsigned char>(c)));
    }
    BOOL created = FALSE;
    if (!row->BindReferencedObject(owner, created))
        return FALSE;
    // A field named in a record or structure for the first time occurs once.
    if (created && m_layout.infiniteItem < 0 &&
        CtlFieldText(row->GetObject(kTypeItem), adf::kMemberTypeField) == m_layout.types[0].type)
        row->SetCellText(m_layout.maxUseItem, "1", FALSE, TRUE);
    reload = 1;
    return TRUE;
}

BOOL CADFMemberDetTable::OpenReferencedObjects(CEDIObRow* owner, const std::vector<UINT>& indexes) {
    try {
        // The unique_ptrs free the editors on an early return and those left without a selection.
        // An editor that has opened is released from here and stays open even if the next one
        // fails.
        std::array<std::unique_ptr<CEDIObManager>, CADFMultiSectionMemberRow::kTypeCount> editors;
        for (int t = 0; t < CADFMultiSectionMemberRow::kTypeCount; ++t) {
            const MemberTypeEntry& type = m_layout.types[t];
            const std::vector<int> keys{type.firstKeyField, type.secondKeyField};
            editors[std::size_t(t)] = std::make_unique<CEDIObManager>();
            if (!editors[std::size_t(t)]->Init(owner->GetObject()->GetLogicalDB(), type.objectType,
                                               nullptr) ||
                !editors[std::size_t(t)]->InitSelectionKeys(&keys, nullptr, TRUE))
                return FALSE;
        }
        BOOL passedOver = FALSE;
        for (UINT index : indexes) {
            CADFMultiSectionMemberRow* row = GetMemberRow(int(index));
            const std::string type =
                row ? CtlFieldText(row->GetObject(kTypeItem), adf::kMemberTypeField) : "";
            const MemberTypeEntry* entry = row ? row->FindType(type) : nullptr;
            const CEDIObRow* referenced = row ? row->GetReferencedRow() : nullptr;
            // A referenced row that is still new has nothing stored to open, so it is passed over
            // like a row with no known type.
            if (!entry || !referenced || referenced->IsNew()) {
                passedOver = TRUE;
                continue;
            }
            const std::string dictionary = *row->GetCellText(adf::kDictionaryField);
            const std::string name = *row->GetCellText(kNameItem);
            // The pointer difference is the type's position, 0 or 1, and picks the matching
            // editor. This holds only while FindType returns an entry of the same table as
            // m_layout.types.
            if (!editors[std::size_t(entry - m_layout.types)]->AddSelection({&dictionary, &name}))
                return FALSE;
        }
        // Records (or fields) open before loops (or structures).
        for (std::unique_ptr<CEDIObManager>& editor : editors) {
            if (editor->GetSelectionCount() == 0)
                continue;
            if (!editor->OnOpenDocument(nullptr))
                return FALSE;
            // The editor window owns the document from here on.
            static_cast<void>(editor.release());
        }
        // Reported once after the editors have opened, however many rows were passed over.
        if (passedOver)
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kRowsNotEditable);
        return TRUE;
    } catch (const CMemoryException&) {
        // Running out of memory ends in FALSE instead of an exception reaching the caller.
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL CADFMemberDetTable::RenumberMembers(const std::vector<UINT>& order) {
    BOOL renumbered = TRUE;
    // Grid order 1, 3, 2 shows the effect: the first row keeps 1, the second changes from 3 to 2
    // and the third from 2 to 3. A removed row in between uses up no number.
    long counter = 1;
    for (UINT index : order) {
        CADFMultiSectionMemberRow* row = GetMemberRow(int(index));
        if (!row || row->IsRemoved())
            continue;
        const std::string* sequence = row->GetCellText(kSequenceItem);
        // A row that already has its number is left alone, which avoids replacing a stored member
        // needlessly.
        if (sequence && !sequence->empty() && LeadingNumber(*sequence) == counter) {
            ++counter;
            continue;
        }
        // The number is part of the member's key: a stored member is saved as a new row under the new
        // number, its old key deleted. A member never stored just takes it.
        CEDIObRow* member = row->GetObject(kSequenceItem);
        // The clone must come before the new number is set, or the stored row's own key would be
        // changed. If cloning fails, numbering stops and the rows already handled keep their new
        // numbers.
        if (member && !member->IsNew() && !row->CloneItemRow(kSequenceItem)) {
            renumbered = FALSE;
            break;
        }
        row->SetCellText(kSequenceItem, std::to_string(counter), FALSE, TRUE);
        ++counter;
    }
    // Reorder stands first so that it runs even when the numbering failed; the result is TRUE only
    // if both succeeded.
    return Reorder(order) && renumbered;
}
