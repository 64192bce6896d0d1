#include "tests/exchange/MemberRemovingKinds.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "standards/StandardsClasses.h"

namespace {
// The kinds whose members the stand-in removes: the standard dictionary, its transactions, segments and
// elements, and code lists.
constexpr int kKinds[] = {311, 301, 302, 303, 304};
// A dictionary written over in place is merged: it keeps the members the import does not bring.
constexpr int kMergedDictionary = 311;

class CMemberRemovingObject : public CEDIObject {
public:
    // A deleted root takes its members along (its members' own deletes leave theirs to the root's).
    BOOL DeleteRecord() override {
        return CEDIObject::DeleteRecord() && (GetRoot() != this || RemoveMembers());
    }
    // Written over in place, the object gets its members from the import anew.
    BOOL DeleteMemberRows(BOOL withSelf, BOOL& keepRow) override {
        keepRow = TRUE;
        return !withSelf || GetObjectType() == kMergedDictionary || RemoveMembers();
    }

private:
    BOOL RemoveMembers() {
        CEDIObRow* row = GetCurrentRow();
        for (int relation = 0; relation < GetRelationCount(); ++relation) {
            const int flags = GetRelation(relation).flags;
            if (!(flags & RELATION_PART) || !(flags & RELATION_COPIED) || (flags & RELATION_SELF))
                continue;
            CEDIObject* members = row->OpenChild(relation, -1, FALSE, nullptr, nullptr, TRUE);
            if (!members || !members->DeleteAllRows())
                return FALSE;
        }
        return TRUE;
    }
};

void RegisterAll(EDIObjectCreator create) {
    for (int kind : kKinds)
        RegisterObjectClass(GetObjectClassName(kind), create);
}
} // namespace

MemberRemovingKinds::MemberRemovingKinds() {
    RegisterAll([]() -> CEDIObject* { return new CMemberRemovingObject; });
}

MemberRemovingKinds::~MemberRemovingKinds() {
    // The program's own classes serve the kinds again, for the tests that run after.
    RegisterStandardsClasses();
}
