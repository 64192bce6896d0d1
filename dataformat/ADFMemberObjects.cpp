/*
 * Checks the member rows of formats, loops, records and structures before they are saved.
 * ValidateAll looks across the rows for a name listed twice, while ValidateRow, overridden for
 * formats and loops, looks at a single row and the loop or record it names. The checks find the
 * owner through GetParent and skip their work when there is none. A refusal is reported to the
 * message log and returned as FALSE, which ends the chain of checks.
 */
#include "dataformat/ADFMemberObjects.h"

#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"

#include <new>
#include <string>
#include <unordered_map>

IMPLEMENT_DYNCREATE(CADFHeaderMemberObject, CEDIObject)
IMPLEMENT_DYNCREATE(CADFLoopMemberObject, CEDIObject)
IMPLEMENT_DYNCREATE(CADFRecordMemberObject, CEDIObject)
IMPLEMENT_DYNCREATE(CADFStructureMemberObject, CEDIObject)

namespace {

constexpr const char* kSourceName = "Adfobj";
constexpr UINT kMemberReused = 16302;
constexpr UINT kFirstMemberNotRecord = 16305;
constexpr UINT kFirstRecordUsedMore = 16306;
constexpr UINT kFormatMemberRecordIdInfo = 16360;
constexpr UINT kLoopMemberRecordIdInfo = 16380;
// The relations of a format or loop member row to the member loop and the member record.
constexpr int kMemberLoopRelation = 1;
constexpr int kMemberRecordRelation = 3;

// No member name twice among the rows that are not gone, when the object holds the members of an owner of
// the kind: 16302 with both sequence numbers, the earlier first.
BOOL CheckDuplicateMembers(CEDIObject& members, int ownerKind) {
    // Without a parent row of the expected kind the rows are not one owner's member list, so there
    // is nothing to compare.
    const CEDIObRow* owner = members.GetParent();
    if (!owner || owner->GetObjectType() != ownerKind)
        return TRUE;
    try {
        std::unordered_map<std::string, const CEDIObRow*> seen;
        for (int i = 0; i < members.GetRowCount(); ++i) {
            const CEDIObRow* row = members.GetRow(i);
            // Rows that are gone or hold no data are skipped, so a deleted member's name can be
            // used again.
            if (row->IsGone() || !row->HasData())
                continue;
            const std::string name = CtlFieldText(row, adf::kMemberNameField);
            // The key joins owner and member name, as in "ORDER//LINE", so the same member under
            // another owner is no duplicate. try_emplace keeps the first row found: with LINE at 2
            // and then at 5, the message gives 2 and 5.
            const auto [earlier, added] =
                seen.try_emplace(CtlFieldText(row, adf::kOwnerNameField) + "//" + name, row);
            if (added)
                continue;
            GetMessageLog().ReportMessage(
                kSourceName, __LINE__, kMemberReused, CtlFieldText(earlier->second, adf::kSequenceField),
                CtlFieldText(row, adf::kSequenceField), members.GetFieldCaption(adf::kMemberNameField), name,
                GetObjectDisplayName(ownerKind));
            // Stops at the first duplicate, so one message appears per check.
            return FALSE;
        }
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

// While the member object is new or opened: a member loop or record that exists uses the owner's record-ID
// info, else the message with the member's label, name and sequence number.
BOOL CheckRecordIdInfo(CEDIObject& members, CEDIObRow* row, UINT message) {
    const int action = members.GetAction();
    const CEDIObRow* owner = members.GetParent();
    if ((action != CEDIObject::opNew && action != CEDIObject::opOpen) || !owner)
        return TRUE;
    const std::string type = CtlFieldText(row, adf::kMemberTypeField);
    const BOOL isLoop = type == adf::kLoopMember;
    // Other member types, such as a structure, are not compared.
    if (!isLoop && type != adf::kRecordMember)
        return TRUE;
    const int relation = isLoop ? kMemberLoopRelation : kMemberRecordRelation;
    CEDIObject* element = nullptr;
    CEDIObRow* elementRow = nullptr;
    const BOOL read = row->OpenChildFirstRow(relation, element, elementRow, FALSE, CEDIObject::opBrowse, TRUE,
                                             nullptr, nullptr);
    // The text is copied here because elementRow belongs to the child object, which is deleted
    // just below; after that only the copy and the exists flag may be used.
    const std::string used = read && elementRow ? CtlFieldText(elementRow, adf::kRecordIdInfoField) : "";
    const BOOL exists = read && elementRow;
    // Taking the child out of the row before deleting it leaves the row with no pointer to a dead
    // object. This also runs when the read failed.
    delete row->TakeChildObject(relation);
    if (!read)
        return FALSE;
    // A member whose loop or record is not stored yet passes, so it can be listed before it is
    // created.
    if (!exists || used == CtlFieldText(owner, adf::kRecordIdInfoField))
        return TRUE;
    GetMessageLog().ReportMessage(
        kSourceName, __LINE__, message, GetObjectDisplayName(isLoop ? adf::kLoopKind : adf::kRecordKind),
        CtlFieldText(row, adf::kMemberNameField), CtlFieldText(row, adf::kSequenceField));
    return FALSE;
}

// The member row at sequence "1" of a loop must be a record used once.
BOOL CheckFirstMember(const CEDIObRow* row) {
    // Compares text, so only exactly "1" marks the first member; the other rows pass untested.
    if (CtlFieldText(row, adf::kSequenceField) != "1")
        return TRUE;
    UINT refusal = 0;
    // The type is tested first, so a loop in first place is refused for its type whatever its Max
    // Use.
    if (CtlFieldText(row, adf::kMemberTypeField) != adf::kRecordMember)
        refusal = kFirstMemberNotRecord;
    else if (CtlFieldText(row, adf::kLoopMemberMaxUseField) != "1")
        refusal = kFirstRecordUsedMore;
    if (refusal == 0)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, refusal);
    return FALSE;
}

} // namespace

BOOL CADFHeaderMemberObject::ValidateAll() {
    return CEDIObject::ValidateAll() && CheckDuplicateMembers(*this, adf::kFormatKind);
}

BOOL CADFHeaderMemberObject::ValidateRow(CEDIObRow* row) {
    // The policy is taken from the root object, and any setting other than policyRefuse skips the
    // base row check as well as the record-ID check.
    if (GetRoot()->GetExistingPolicy() != policyRefuse)
        return TRUE;
    return CEDIObject::ValidateRow(row) && CheckRecordIdInfo(*this, row, kFormatMemberRecordIdInfo);
}

BOOL CADFLoopMemberObject::ValidateAll() {
    return CEDIObject::ValidateAll() && CheckDuplicateMembers(*this, adf::kLoopKind);
}

BOOL CADFLoopMemberObject::ValidateRow(CEDIObRow* row) {
    // Unlike the format's version, this one does not consult the policy, so the first-member rule
    // holds in replace modes too. The base check comes last and is reached only when both loop
    // checks pass.
    return CheckFirstMember(row) && CheckRecordIdInfo(*this, row, kLoopMemberRecordIdInfo) &&
           CEDIObject::ValidateRow(row);
}

BOOL CADFRecordMemberObject::ValidateAll() {
    // The base check runs first, and duplicates are looked for only if it passes.
    return CEDIObject::ValidateAll() && CheckDuplicateMembers(*this, adf::kRecordKind);
}

BOOL CADFStructureMemberObject::ValidateAll() {
    return CEDIObject::ValidateAll() && CheckDuplicateMembers(*this, adf::kStructureKind);
}
