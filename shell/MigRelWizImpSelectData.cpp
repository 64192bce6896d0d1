/*
 * Lists the data sources recorded in the control file of the chosen path and takes the selected
 * one as the page's answer. The list is rebuilt on every activation, because the user may have
 * gone back and chosen another path. The page starts with Back alone, and Next is added only once
 * the list has an entry.
 */
#include "shell/MigRelWizImpSelectData.h"

#include "exchange/MigrationEntryNumbers.h"
#include "platform/base/PrivateProfile.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageLog.h"
#include "shell/MigRelWizard.h"

namespace {
constexpr const char* kModule = "Migrelwz";
constexpr const char* kSection = "Release Migration";
constexpr UINT kImpSelectParts = 333;
constexpr UINT kListNotLoaded = 10851;
constexpr UINT kNoDataSource = 10852;
} // namespace

CMigRelWizImpSelectData::CMigRelWizImpSelectData() : CMigRelWizPage(kTemplateId, PSWIZB_BACK) {}

void CMigRelWizImpSelectData::DoDataExchange(CDataExchange* exchange) {
    CMigRelWizPage::DoDataExchange(exchange);
    DDX_LBString(exchange, kSourceList, m_strSource);
}

BOOL CMigRelWizImpSelectData::OnSetActive() {
    // The base class sets the buttons to Back alone, so it has to run before Next is added below.
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kSourceList));
    if (list == nullptr)
        return TRUE;
    FillSources(*list);
    if (list->GetCount() > 0)
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    else
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoDataSource);
    return TRUE;
}

void CMigRelWizImpSelectData::FillSources(CListBox& list) {
    // The selected text must be read before ResetContent empties the list; an index would mean
    // nothing in the rebuilt one.
    const int selected = list.GetCurSel();
    const std::string kept = selected >= 0 ? list.GetText(selected) : std::string();
    list.ResetContent();
    const std::string file = Wizard().GetControlFilePath();
    // Without a control file the count is 0, and the profile is not read for it.
    const int count = file.empty() ? 0 : GetPrivateProfileInt(kSection, "Count", 0, file);
    for (const int entry : RecordedEntryNumbers(file, kSection, count)) {
        // The keys of one entry share this prefix: entry 3 is read from "LDB 3 Status" and "LDB 3
        // Name".
        const std::string prefix = "LDB " + std::to_string(entry) + " ";
        const std::string status = GetPrivateProfileString(kSection, prefix + "Status", "", file);
        // Only a status starting with a capital N leaves the entry out; an empty or absent status
        // does not.
        if (!status.empty() && status.front() == 'N')
            continue;
        const std::string name = GetPrivateProfileString(kSection, prefix + "Name", "", file);
        // An entry without a name is skipped, and a name recorded twice is listed once.
        if (name.empty() || list.FindStringExact(-1, name) != LB_ERR)
            continue;
        if (list.AddString(name) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListNotLoaded);
            break;
        }
    }
    if (list.GetCount() == 0)
        return;
    // The selection falls to the first match in this order: the source selected before, the source
    // named like the receiving system, the first entry.
    int index = kept.empty() ? LB_ERR : list.FindStringExact(-1, kept);
    if (index == LB_ERR)
        index = list.FindStringExact(-1, Wizard().GetReceivingSystem());
    list.SetCurSel(index == LB_ERR ? 0 : index);
    // Copies the selection into m_strSource at once, so the answer matches the highlighted entry
    // even before Next.
    UpdateData(TRUE);
}

LRESULT CMigRelWizImpSelectData::OnWizardNext() {
    return LeaveFor(kImpSelectParts);
}
