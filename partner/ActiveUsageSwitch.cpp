/*
 * Sets the other active usages inactive when a usage is saved as active. They are opened as a
 * child object of the saved row, read to the end, and then either changed in memory or dropped
 * together with the child. The child stays under the row only when it holds usages to change.
 */
#include "partner/ActiveUsageSwitch.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "partner/UsageFields.h"
#include "partner/UsageSave.h"
#include "services/MessageLog.h"

#include <vector>

namespace {
constexpr const char* kModule = "usageswitch";
constexpr LONG kTestIndicator = 0;

// Two null key values match, a null and a value do not; the first differing field settles it.
BOOL IsSameUsage(const CEDIObRow* found, const CEDIObRow* saved, std::span<const int> keyFields) {
    const CEDIObject& kind = *saved->GetObject();
    for (int field : keyFields) {
        const void* a = found->GetValue(field);
        const void* b = saved->GetValue(field);
        if (a == nullptr || b == nullptr) {
            if (a != b)
                return FALSE;
            continue;
        }
        if (CompareTypedValues(kind.GetFieldType(field), a, b, FALSE) != 0)
            return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL SwitchActiveUsage(CEDIObject& usage, CEDIObRow* row, const ActiveUsageLayout& layout) {
    // With nothing to switch the answer is TRUE, so the save goes on.
    if (row == nullptr || !IsUsageEditAction(usage.GetAction()) ||
        UsageFieldNumber(row, layout.activeField) == 0)
        return TRUE;
    // kOneRelation is -1 and no field number, so it is tested before the indicator field is read.
    const int relation = layout.indicatorField == kOneRelation ||
                                 UsageFieldNumber(row, layout.indicatorField) == kTestIndicator
                             ? layout.testRelation
                             : layout.productionRelation;
    CEDIObject* others = row->OpenChild(relation, CEDIObject::opOpen, TRUE, nullptr, nullptr, TRUE);
    if (others == nullptr)
        return FALSE;
    // Every other active usage is read before any is changed, so a locked one leaves them all as they were.
    std::vector<CEDIObRow*> stale;
    BOOL locked = FALSE;
    CEDIObRow* found = nullptr;
    BOOL read = others->ReadFirstRow(found, FALSE, TRUE);
    while (read && found != nullptr) {
        // The relation can bring back the usage being saved, which must stay active.
        if (!IsSameUsage(found, row, layout.keyFields)) {
            locked = locked || others->IsLockedByOther();
            stale.push_back(found);
        }
        found = nullptr;
        read = others->ReadNextRow(found, FALSE, TRUE);
    }
    // The rows in stale are still used after this, so they must outlive the open set.
    others->CloseSet();
    if (!read) {
        // Taken off the row before the delete, so the row keeps no pointer to it.
        delete row->TakeChildObject(relation);
        return FALSE;
    }
    if (locked) {
        delete row->TakeChildObject(relation);
        GetMessageLog().ReportMessage(kModule, __LINE__, layout.lockedMessage);
        return FALSE;
    }
    if (stale.empty()) {
        delete row->TakeChildObject(relation);
        return TRUE;
    }
    const LONG inactive = 0;
    for (CEDIObRow* other : stale)
        if (!other->SetValue(layout.activeField, tcInteger, &inactive, FALSE, TRUE))
            return FALSE;
    return TRUE;
}
