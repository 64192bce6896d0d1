/*
 * Moves text between a list control and a field, in the direction given by m_bSaveAndValidate.
 */
#include "partner/ProfListExchange.h"

#include "editor/CtlBoundComboBox.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "proflist";
constexpr UINT kComboLoadFailed = 15102;
} // namespace

void ExchangeListText(CDataExchange* exchange, CCtlBoundComboBox& list, std::string& text) {
    if (exchange->m_bSaveAndValidate) {
        text = list.GetWindowText();
        return;
    }
    const int found = text.empty() ? CB_ERR : list.FindStringExact(-1, text);
    if (found != CB_ERR) {
        list.SetCurSel(found);
        return;
    }
    // Drops the previous record's selection before an unmatched value is shown.
    list.SetCurSel(-1);
    if (text.empty() || list.GetEmbeddedEdit() != nullptr) {
        list.SetWindowText(text);
        return;
    }
    // The returned index is used because a sorted list may not append the entry at its end.
    const int added = list.AddString(text);
    if (added < 0 || list.SetCurSel(added) < 0)
        GetMessageLog().ReportMessage(kModule, __LINE__, kComboLoadFailed, list.GetControlId());
}
