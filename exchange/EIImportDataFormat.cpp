// CEIImport: the items of one data format. Its header members bring the loops and records they name; each
// loop, record and structure brought is then expanded once into its own members, which bring theirs, so
// nested loops and structures are reached; last come the code lists the dictionary's fields name.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/RowsByName.h"
#include "exchange/DataFormatMemberKindTable.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "objmgr/EDIObManager.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace {
constexpr int kDataFormatDictionary = 400;
constexpr int kDataFormat = 402;
constexpr int kLoop = 403;
constexpr int kRecord = 404;
constexpr int kStructure = 405;
constexpr int kField = 406;
constexpr int kHeaderMember = 5201;
constexpr int kLoopMember = 5202;
constexpr int kRecordMember = 5203;
constexpr int kStructureMember = 5204;
// Field indexes of the member records: the owner, the item named, the member type.
constexpr int kMemberParentField = 1;
constexpr int kMemberChildField = 3;
constexpr int kMemberTypeField = 4;
// Loops and records are named after their dictionary and record-ID information, structures and fields at
// once.
constexpr int kLoopRecordNameField = 2;
constexpr int kStructureFieldNameField = 1;
// The format's name, and the dictionary every item and member record names first.
constexpr int kFormatNameField = 2;
constexpr int kItemDictionaryField = 0;
// The owners whose stored member rows storing them clears: the kind of those rows, and where the owner's
// record names it. Then the object fields of the member rows that hold the dictionary and the owner.
struct MemberOwner {
    int ownerType;
    int memberType;
    int nameField;
};
constexpr MemberOwner kMemberOwners[] = {{kDataFormat, kHeaderMember, kFormatNameField},
                                         {kLoop, kLoopMember, kLoopRecordNameField},
                                         {kRecord, kRecordMember, kLoopRecordNameField},
                                         {kStructure, kStructureMember, kStructureFieldNameField}};
constexpr int kMemberDictionaryObjectField = 0;
constexpr int kMemberOwnerObjectField = 1;

int MemberKindOf(const std::string& memberType) {
    const auto found =
        std::find_if(std::begin(kDataFormatMemberKinds), std::end(kDataFormatMemberKinds),
                     [&](const DataFormatMemberKind& kind) { return kind.memberType == memberType; });
    return found == std::end(kDataFormatMemberKinds) ? 0 : found->objectType;
}
} // namespace

BOOL CEIImport::ImportDataFormatMembers(ULONGLONG dictionaryOffset, const std::string& name) {
    ImportEntries items;
    ImportEntries members;
    ImportEntries fields;
    return ImportHeaderMembers(dictionaryOffset, name, items, members, fields) &&
           ExpandMembers(dictionaryOffset, kLoop, kLoop, kRecord, kLoopMember, items, members) &&
           ExpandMembers(dictionaryOffset, kRecord, kStructure, kField, kRecordMember, items, members) &&
           ExpandMembers(dictionaryOffset, kStructure, kStructure, kField, kStructureMember, items,
                         members) &&
           ImportCodeLists(fields, dictionaryOffset, kDataFormatDictionary);
}

BOOL CEIImport::ImportHeaderMembers(ULONGLONG dictionaryOffset, const std::string& name, ImportEntries& items,
                                    ImportEntries& members, ImportEntries& fields) {
    MembersByOwner headerMembers;
    if (!SeekToRecord(dictionaryOffset) || !CollectDataFormatItems(items, fields) ||
        !SeekToRecord(dictionaryOffset) || !CollectMembers(kHeaderMember, headerMembers) ||
        !TakeMembersOf(name, headerMembers, members))
        return FALSE;
    SortUniqueStrings(items);
    return ImportMemberItems(items, kLoop, kRecord, members, 0, kHeaderMember);
}

// The members list grows while it is walked, so the items of nested loops and structures are expanded too;
// each name is expanded once however many members name it. The group is read once for the members of the
// kind, whatever the number of owners.
BOOL CEIImport::ExpandMembers(ULONGLONG dictionaryOffset, int memberKind, int typeA, int typeB,
                              int memberType, ImportEntries& items, ImportEntries& members) {
    MembersByOwner byOwner;
    if (!SeekToRecord(dictionaryOffset) || !CollectMembers(memberType, byOwner))
        return FALSE;
    std::set<std::string> expanded;
    for (std::size_t position = 0; position < members.size(); ++position) {
        if (members[position].memberKind != memberKind || !members[position].done)
            continue;
        const std::string parent = members[position].childName;
        if (!expanded.insert(parent).second)
            continue;
        const std::size_t first = members.size();
        if (!TakeMembersOf(parent, byOwner, members) ||
            !ImportMemberItems(items, typeA, typeB, members, first, memberType))
            return FALSE;
    }
    return TRUE;
}

BOOL CEIImport::ImportMemberItems(ImportEntries& items, int typeA, int typeB, ImportEntries& members,
                                  std::size_t first, int memberType) {
    // Called once per expanded owner: the kept managers read their kinds' stored keys once for all of them.
    CEDIObManager* memberManager = KeptManager(memberType, TRUE);
    CEDIObManager* managerA = KeptManager(typeA, FALSE);
    CEDIObManager* managerB = KeptManager(typeB, FALSE);
    if (!memberManager || !managerA || !managerB)
        return FALSE;
    for (std::size_t position = first; position < members.size(); ++position) {
        ImportEntry& member = members[position];
        if (member.done)
            continue;
        if (Cancelled())
            return FALSE;
        Record record;
        const int item = FindSortedString(items, member.childName);
        if (item >= 0 && !items[std::size_t(item)].done) {
            ImportEntry& named = items[std::size_t(item)];
            // An item of another kind (a field a member names) is no item of this level.
            CEDIObManager* manager = named.memberKind == typeA   ? managerA
                                     : named.memberKind == typeB ? managerB
                                                                 : nullptr;
            if (manager) {
                if (!ReadRecordAt(named.offset, record) || !ImportRecordLine(record.line, manager, TRUE))
                    return FALSE;
                named.done = TRUE;
            }
        }
        // A member whose item is not in the file is imported all the same.
        if (!ReadRecordAt(member.offset, record) || !ImportRecordLine(record.line, memberManager, FALSE))
            return FALSE;
        member.done = TRUE;
    }
    return TRUE;
}

// A member record that names no item is kept as it is, so that the file is refused only when its owner is
// expanded, as the owner's members are read.
BOOL CEIImport::CollectMembers(int memberType, MembersByOwner& byOwner) {
    return ScanGroup([&](const Record& record) {
        if (record.type != memberType)
            return TRUE;
        std::string owner;
        if (!ReadValue(record.line, kMemberParentField, owner) || owner.empty())
            return FALSE;
        std::string child;
        std::string type;
        if (!ReadValue(record.line, kMemberChildField, child) ||
            !ReadValue(record.line, kMemberTypeField, type))
            child.clear();
        byOwner[owner].push_back({owner, child, record.start, FALSE, MemberKindOf(type)});
        return TRUE;
    });
}

BOOL CEIImport::TakeMembersOf(const std::string& owner, MembersByOwner& byOwner, ImportEntries& members) {
    const auto found = byOwner.find(owner);
    if (found == byOwner.end())
        return TRUE;
    for (ImportEntry& member : found->second) {
        if (member.childName.empty())
            return FALSE;
        members.push_back(std::move(member));
    }
    byOwner.erase(found);
    return TRUE;
}

BOOL CEIImport::CollectDataFormatItems(ImportEntries& items, ImportEntries& fields) {
    return ScanGroup([&](const Record& record) {
        int nameField = -1;
        switch (record.type) {
        case kLoop:
        case kRecord:
            nameField = kLoopRecordNameField;
            break;
        case kStructure:
        case kField:
            nameField = kStructureFieldNameField;
            break;
        default:
            return TRUE;
        }
        std::string name;
        if (!ReadValue(record.line, nameField, name))
            return FALSE;
        items.push_back({name, {}, record.start, FALSE, record.type});
        if (record.type == kField)
            fields.push_back({{}, {}, record.start, FALSE, kField});
        return TRUE;
    });
}

BOOL CEIImport::NoteStoredMembers(const std::string& record, int ownerType) {
    const auto owner = std::find_if(std::begin(kMemberOwners), std::end(kMemberOwners),
                                    [&](const MemberOwner& kind) { return kind.ownerType == ownerType; });
    if (owner == std::end(kMemberOwners) || m_bTableFile || !m_bCheckExisting)
        return TRUE;
    std::string dictionary;
    std::string name;
    if (!ReadValue(record, kItemDictionaryField, dictionary) || !ReadValue(record, owner->nameField, name))
        return FALSE;
    EDIObjectContext context{nullptr, m_pSystem};
    std::vector<std::unique_ptr<CEDIObject>> readers;
    return ReadRowsByName(&context, owner->memberType, {kMemberDictionaryObjectField}, {dictionary},
                          kMemberOwnerObjectField, {name}, {}, readers, [this](CEDIObRow& row) {
                              CEDIObject& object = *row.GetObject();
                              m_membersStoredBefore.insert(ObjectName(object, object.GetKeyText(&row)));
                          });
}
