/*
 * Offers the configured systems, one to choose for an import and several for an export. Both lists
 * are filled in OnInitDialog and not on each activation, so a selection is still there when the
 * user comes back to the page. The import page takes its answer through the data exchange, while
 * the export page collects the selected names itself when Next is pressed.
 */
#include "shell/MigRelWizSystemPages.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageLog.h"
#include "shell/MigRelWizard.h"

namespace {
constexpr const char* kModule = "Migrelwz";
constexpr UINT kImpPath = 325;
constexpr UINT kExpSelectParts = 336;
constexpr UINT kExpListNotLoaded = 10721;
constexpr UINT kImpListNotLoaded = 10841;

// The configured systems into the (sorted) list; an entry the list refuses is reported and ends the filling.
void FillSystems(CListBox* list, const std::vector<std::string>& systems, UINT failure) {
    for (const std::string& system : systems) {
        // The null test sits inside the loop, so a missing list is reported once, and not at all
        // when there are no systems to add.
        if (list == nullptr || list->AddString(system) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, failure);
            return;
        }
    }
}
} // namespace

CMigRelWizImpSelectLDB::CMigRelWizImpSelectLDB() : CMigRelWizPage(kTemplateId, PSWIZB_BACK | PSWIZB_NEXT) {}

BOOL CMigRelWizImpSelectLDB::OnInitDialog() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kSystemList));
    FillSystems(list, Wizard().GetConfiguredSystems(), kImpListNotLoaded);
    if (list != nullptr && list->GetCount() > 0)
        list->SetCurSel(0);
    // The first entry, not the empty member, is the answer the page starts with.
    UpdateData(TRUE);
    // The list must be filled and m_strSystem taken before this call, because a dialog's
    // OnInitDialog ordinarily sets the controls from the members.
    return CMigRelWizPage::OnInitDialog();
}

void CMigRelWizImpSelectLDB::DoDataExchange(CDataExchange* exchange) {
    CMigRelWizPage::DoDataExchange(exchange);
    DDX_LBString(exchange, kSystemList, m_strSystem);
}

LRESULT CMigRelWizImpSelectLDB::OnWizardNext() {
    return LeaveFor(kImpPath);
}

CMigRelWizExpSelectLDB::CMigRelWizExpSelectLDB() : CMigRelWizPage(kTemplateId, PSWIZB_BACK) {
    // Each change of the selection updates the buttons, so Next appears with the first selected
    // system and goes away with the last.
    MapCommand(
        kSystemList, [this] { UpdateButtons(); }, LBN_SELCHANGE);
}

CListBox* CMigRelWizExpSelectLDB::List() const {
    return dynamic_cast<CListBox*>(GetDlgItem(kSystemList));
}

BOOL CMigRelWizExpSelectLDB::OnInitDialog() {
    FillSystems(List(), Wizard().GetConfiguredSystems(), kExpListNotLoaded);
    return CMigRelWizPage::OnInitDialog();
}

BOOL CMigRelWizExpSelectLDB::OnSetActive() {
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    // The base class has just set Back alone; a selection left from an earlier visit needs Next
    // again.
    UpdateButtons();
    return TRUE;
}

void CMigRelWizExpSelectLDB::UpdateButtons() {
    const CListBox* list = List();
    // A list box reports an error as a negative count, so the test is for a positive number and
    // not for a nonzero one.
    const bool selected = list != nullptr && list->GetSelCount() > 0;
    GetSheet()->SetWizardButtons(selected ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
}

LRESULT CMigRelWizExpSelectLDB::OnWizardNext() {
    if (LeaveFor(0) == -1)
        return -1;
    const CListBox* list = List();
    // Next is refused without a selection, and m_systems then keeps its earlier content.
    if (list == nullptr || list->GetSelCount() <= 0)
        return -1;
    // Every selected system is exported, in the list's order.
    m_systems.clear();
    // With A, B and C listed and the first and third selected, the indexes 0 and 2 give A and C.
    for (int index : list->GetSelItems())
        m_systems.push_back(list->GetText(index));
    return kExpSelectParts;
}
