/*
 * Fills the wizard's last pages with the answers given so far and offers Finish. The texts are
 * built on every activation, so an answer changed after Back shows up when the user returns. The
 * pages only read from the wizard and keep no answers of their own. A missing control or a refused
 * list entry is written to the message log, and the page still opens.
 */
#include "shell/MigRelWizConfirmPages.h"

#include "exchange/MigrationChoice.h"
#include "platform/base/StringTable.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageArg.h"
#include "services/MessageLog.h"
#include "shell/MigRelWizard.h"

#include <array>

namespace {
constexpr const char* kModule = "Migrelwz";
constexpr UINT kCfgPathNotShown = 10831;
constexpr UINT kSystemSentence = 10871;
constexpr UINT kSystemNotShown = 10872;
constexpr UINT kExportListNotLoaded = 10751;
constexpr UINT kExportPathNotShown = 10752;
constexpr std::array<const char*, 3> kPartsTexts = {"customization time data", "runtime data", "all data"};

// FALSE when the page has no such control.
BOOL ShowText(CWnd& page, int id, const std::string& text) {
    CWnd* control = page.GetDlgItem(id);
    if (control == nullptr)
        return FALSE;
    control->SetWindowText(text);
    return TRUE;
}
} // namespace

CMigRelWizImpConfirmCfg::CMigRelWizImpConfirmCfg()
    : CMigRelWizPage(kTemplateId, PSWIZB_BACK | PSWIZB_FINISH) {}

BOOL CMigRelWizImpConfirmCfg::OnSetActive() {
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    if (!ShowText(*this, kPathEdit, Wizard().GetPath()))
        GetMessageLog().ReportMessage(kModule, __LINE__, kCfgPathNotShown);
    return TRUE;
}

CMigRelWizImpConfirmSystem::CMigRelWizImpConfirmSystem()
    : CMigRelWizPage(kTemplateId, PSWIZB_BACK | PSWIZB_FINISH) {}

BOOL CMigRelWizImpConfirmSystem::OnSetActive() {
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    const CMigRelWizard& wizard = Wizard();
    // This may be a value outside 0 to 2, such as -1 for a radio group with no button checked, so
    // the index into kPartsTexts is limited below and falls back to 2, "all data".
    const int parts = wizard.GetParts();
    // The arguments refer to their texts, which live as long as the sentence is made.
    const std::string receiving = wizard.GetReceivingSystem();
    const std::string source = wizard.GetDataSource();
    // The order of the arguments is part of the contract with the sentence in the string table:
    // parts, receiving system, data source.
    const std::array<MessageArg, 3> args = {
        MessageArg(kPartsTexts[std::size_t(parts >= 0 && parts < 3 ? parts : 2)]), MessageArg(receiving),
        MessageArg(source)};
    // The test stops at the first missing control, so one report covers both texts, and the
    // sentence is not built when the path control is absent.
    if (!ShowText(*this, kPathEdit, wizard.GetPath()) ||
        !ShowText(*this, kSentence, FormatMessageText(LoadString(kSystemSentence), args)))
        GetMessageLog().ReportMessage(kModule, __LINE__, kSystemNotShown);
    return TRUE;
}

CMigRelWizExpConfirm::CMigRelWizExpConfirm() : CMigRelWizPage(kTemplateId, PSWIZB_BACK | PSWIZB_FINISH) {}

BOOL CMigRelWizExpConfirm::OnSetActive() {
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    const CMigRelWizard& wizard = Wizard();
    if (!ShowText(*this, kPathEdit, wizard.GetPath()))
        GetMessageLog().ReportMessage(kModule, __LINE__, kExportPathNotShown);
    // The cast gives null both for an absent control and for one that is not a list box; either
    // way the page opens without its list.
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(kExportList));
    if (list == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kExportListNotLoaded);
        return TRUE;
    }
    // Going Back and returning activates the page again, so without this the entries would appear
    // twice.
    list->ResetContent();
    const int what = wizard.GetWhat();
    // Choice 0 lists only systems, 1 only the configuration entry, and 2 the configuration entry
    // plus the systems.
    if (what != MigrationChoice::kSystemData && list->AddString(kConfigurationEntry) < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kExportListNotLoaded);
        return TRUE;
    }
    if (what == MigrationChoice::kConfigurationData)
        return TRUE;
    // With a single configured system the count is 1 and that system is listed without having been
    // picked. A refused entry ends the loop after one report, and the entries already added stay.
    for (int index = 0; index < wizard.GetExportSystemCount(); ++index) {
        if (list->AddString(wizard.GetExportSystem(index)) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kExportListNotLoaded);
            break;
        }
    }
    return TRUE;
}
