/*
 * Decides whether a copied row may be written by running its checks in a fixed order, where the
 * first failure ends the sequence with FALSE. The key comparison needs only the row, so it comes
 * before the lookup; the caller's hook and the object's own row check follow, and the latter's
 * answer is the result.
 */
#include "partner/ConfirmCopyKey.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <vector>

namespace {
constexpr const char* kModule = "copykey";
constexpr UINT kCopyUnchanged = 11902;
// The lookup's answer when no record holds the key.
constexpr int kKeyFree = 2;

BOOL IsKeyUnchanged(const CEDIObRow& row) {
    std::vector<int> fields;
    // Without its key fields the row counts as changed, which leaves the decision to the lookup.
    if (!row.GetKeyFields(fields))
        return FALSE;
    return std::all_of(fields.begin(), fields.end(), [&row](int field) {
        const void* now = row.GetValue(field);
        const void* read = row.GetOriginalValue(field);
        // Two nulls are equal and a null differs from a value, so the typed comparison gets two
        // real pointers.
        if (now == nullptr || read == nullptr)
            return now == read;
        return CompareTypedValues(row.GetColumnType(field), now, read, FALSE) == 0;
    });
}
} // namespace

BOOL ConfirmCopyKey(CEDIObject& object, CEDIObRow& row, const std::function<BOOL()>& beforeRowCheck) {
    if (IsKeyUnchanged(row)) {
        const CEDILogicalDB* system = object.GetLogicalDB();
        GetMessageLog().ReportMessage(kModule, __LINE__, kCopyUnchanged, object.GetKeyText(&row),
                                      object.GetTypeName(), system ? system->GetSystemName() : std::string());
        return FALSE;
    }
    // Any answer other than 2 stops the copy, and nothing is reported from here.
    if (object.OpenByKeyForEdit(&row) != kKeyFree)
        return FALSE;
    if (beforeRowCheck && !beforeRowCheck())
        return FALSE;
    return object.ValidateRow(&row);
}
