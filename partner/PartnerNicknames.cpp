/*
 * Adds partner nicknames from the database and fixed extra entries to a combo box, leaving out
 * what it already holds. FillPartnerNicknames runs RunNicknameQuery under the retry wrapper and
 * compares the logon counts before and after. The query step collects the new texts first and adds
 * them in one call, so a failed query leaves the list untouched.
 */
#include "partner/PartnerNicknames.h"

#include "core/EDILogicalDB.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlMessages.h"
#include "objmgr/Query.h"
#include "platform/ui/ComboBox.h"
#include "services/RetryLoop.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace {
constexpr const char* kModule = "tpnicknames";
constexpr int kPartnerKind = 200;
constexpr int kNicknameColumn = 0;

BOOL RunNicknameQuery(CEDILogicalDB* system, CComboBox& combo, const char* where,
                      std::span<const char* const> extras) {
    CQuery query(kPartnerKind);
    if (!query.LoadColumns())
        return FALSE;
    query.SetSelectedColumns({kNicknameColumn});
    query.SetBoundWhere(where, {});
    query.SetListOrder(ReadOrderFor(combo));
    if (!query.Execute(system, nullptr, FALSE))
        return FALSE;
    // A set of what the list holds keeps a list of many partners linear.
    std::unordered_set<std::string> listed;
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        std::string text;
        combo.GetLBText(i, text);
        listed.insert(std::move(text));
    }
    std::vector<std::string> added;
    const auto add = [&](std::string text) {
        // The result of the insert tells whether the text is new, so a nickname that several rows
        // share, or that equals an extra entry, is added once.
        if (listed.insert(text).second)
            added.push_back(std::move(text));
    };
    for (const auto& row : query.GetRows())
        add(std::string(row->GetCell(0)));
    for (const char* extra : extras)
        add(extra);
    // One merge of all new entries: added one by one, each would search and shift the sorted list.
    return combo.AddStrings(added) != CB_ERR;
}
} // namespace

BOOL FillPartnerNicknames(CEDILogicalDB* system, CComboBox& combo, const char* where,
                          std::span<const char* const> extras) {
    if (system == nullptr)
        return FALSE;
    const int logons = system->GetLogonCount();
    const BOOL filled =
        RunWithRetry(kModule, __LINE__, [&] { return RunNicknameQuery(system, combo, where, extras); });
    // The message is posted, not sent, so the list is reopened only after this call has returned;
    // it carries the fill's result.
    if (system->GetLogonCount() > logons)
        combo.PostMessage(kCtlReopenList, WPARAM(filled));
    return filled;
}
