/*
 * Describes the exit pages of the send usage and the map rule purely by tables: the control tables
 * bind each control to a field, and the list tables tell where a combo's names come from. The page
 * base class does all the work.
 */
#include "partner/UsageExitPages.h"

#include "editor/CtlMessages.h"

VL_IMPLEMENT_FORM_PAGE(CTPSendUsgTabPageExits)
VL_IMPLEMENT_FORM_PAGE(CTPRuleUsgTabPageExits)

namespace {
constexpr DWORD kExitList = kCtlDeleteClears;
constexpr DWORD kKeyName = kCtlUpperCase;
// The map rule lists exits from both relations; the send usage uses only the second.
constexpr int kPreExitRelation = 2;
constexpr int kPostExitRelation = 3;
// An exit profile written as any of its kinds makes the lists stale. A list read again keeps what it holds,
// so that a stored exit no longer defined stays the usage's choice.
constexpr int kExitProfileKinds[] = {108, 152, 153};

constexpr ProfPageControl kSendControls[] = {
    {1295, ProfControlKind::DbList, 9, kExitList, false}, {1540, ProfControlKind::Edit, 17, kKeyName, false},
    {1542, ProfControlKind::Edit, 18, kKeyName, false},   {1544, ProfControlKind::Edit, 20, kKeyName, false},
    {1546, ProfControlKind::Edit, 21, kKeyName, false},
};
// The id must match a DbList control above: 1295 shows field 9 and takes its names from relation
// 3.
constexpr ProfDbList kSendLists[] = {
    {1295, kPostExitRelation, 0, false, ProfListFill::ChildSet, kExitProfileKinds, true},
};

// Control ids need to be unique only within a dialog: 1548 is an edit here but a profile combo on
// the send usage's envelope page.
constexpr ProfPageControl kRuleControls[] = {
    {2364, ProfControlKind::DbList, 14, kExitList, false},
    {2365, ProfControlKind::Edit, 32, kKeyName, false},
    {2366, ProfControlKind::Edit, 33, kKeyName, false},
    {2367, ProfControlKind::Edit, 35, kKeyName, false},
    {2368, ProfControlKind::Edit, 36, kKeyName, false},
    {1296, ProfControlKind::DbList, 15, kExitList, false},
    {1548, ProfControlKind::Edit, 40, kKeyName, false},
    {1550, ProfControlKind::Edit, 41, kKeyName, false},
    {1552, ProfControlKind::Edit, 43, kKeyName, false},
    {1554, ProfControlKind::Edit, 44, kKeyName, false},
};
constexpr ProfDbList kRuleLists[] = {
    {2364, kPreExitRelation, 0, false, ProfListFill::ChildSet, kExitProfileKinds, true},
    {1296, kPostExitRelation, 0, false, ProfListFill::ChildSet, kExitProfileKinds, true},
};
} // namespace

const ProfPageForm CTPSendUsgTabPageExits::kForm = {179, 0, kSendControls, {}, kSendLists};
const ProfPageForm CTPRuleUsgTabPageExits::kForm = {436, 0, kRuleControls, {}, kRuleLists};
