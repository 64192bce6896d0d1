#include "partner/UsageChoiceTexts.h"

#include "core/EDIObRow.h"
#include "core/WaitCursor.h"
#include "platform/ui/ComboBox.h"

#include <unordered_set>

namespace {
constexpr int kNameColumn = 0;
} // namespace

BOOL ReadRelationNames(CEDIObRow* usage, int relation, std::vector<std::string>& names) {
    if (usage == nullptr)
        return FALSE;
    CCaptureWaitCursor wait;
    return usage->GetChildColumnValues(relation, names, kNameColumn, -1, FALSE, nullptr, nullptr);
}

BOOL AddUnlistedTexts(CComboBox& combo, const std::vector<std::string>& texts) {
    std::unordered_set<std::string> listed;
    for (int i = 0, count = combo.GetCount(); i < count; ++i) {
        std::string text;
        combo.GetLBText(i, text);
        listed.insert(std::move(text));
    }
    std::vector<std::string> added;
    for (const std::string& text : texts)
        if (listed.insert(text).second)
            added.push_back(text);
    return added.empty() || combo.AddStrings(added) != CB_ERR;
}
