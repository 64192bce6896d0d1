/*
 * Reads the names of one relation for a usage page and merges such names into a combo box that may
 * already hold some of them.
 */
#include "partner/UsageChoiceTexts.h"

#include "core/EDIObRow.h"
#include "core/WaitCursor.h"
#include "platform/ui/ComboBox.h"

#include <algorithm>
#include <functional>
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

// The check looks for neighbours whose left text is not less than the right one: A, B, C goes in
// directly, while A, A or B, A takes the set path.
BOOL AddUnlistedTexts(CComboBox& combo, const std::vector<std::string>& texts) {
    // Names read in key order into an empty list, the usual case, hold no text twice: they go in as they are.
    if (combo.GetCount() == 0 &&
        std::adjacent_find(texts.begin(), texts.end(), std::greater_equal<>()) == texts.end())
        return texts.empty() || combo.AddStrings(texts) != CB_ERR;
    std::unordered_set<std::string> listed;
    for (int i = 0, count = combo.GetCount(); i < count; ++i) {
        std::string text;
        combo.GetLBText(i, text);
        listed.insert(std::move(text));
    }
    // A text repeated within texts is also added once, since insert reports it as new only the
    // first time.
    std::vector<std::string> added;
    for (const std::string& text : texts)
        if (listed.insert(text).second)
            added.push_back(text);
    return added.empty() || combo.AddStrings(added) != CB_ERR;
}
