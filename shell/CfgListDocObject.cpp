/*
 * Decides for each imported list window row whether it is written, by looking its tab and name up
 * in the built-in table.
 */
#include "shell/CfgListDocObject.h"

#include "core/EDIObRow.h"
#include "shell/BuiltInListWindows.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNCREATE(CCfgListDocObject, CEDIObject)

namespace {
constexpr int kDocNameField = 0;
constexpr int kTabIdField = 1;
} // namespace

BOOL CCfgListDocObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    keepRow = TRUE;
    const CEDIObRow* row = GetCurrentRow();
    if (row == nullptr)
        return TRUE;
    const auto& name = *static_cast<const std::string*>(row->GetValue(kDocNameField));
    const LONG tab = *static_cast<const LONG*>(row->GetValue(kTabIdField));
    // Both parts must match: tab 6 with "Mapping" is refused, tab 3 with "Mapping" is kept.
    keepRow =
        std::none_of(kBuiltInListWindows.begin(), kBuiltInListWindows.end(),
                     [&](const BuiltInListWindow& w) { return w.tabId == tab && name == w.documentName; });
    return TRUE;
}
