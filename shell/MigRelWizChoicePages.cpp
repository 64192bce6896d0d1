/*
 * Turns the answer on each radio-button page into the ID of the page that follows. Each Next
 * handler first takes the page's data through LeaveFor and returns -1, which keeps the user on the
 * page, when that fails. Only after that does GetValue hold the current choice, so the order of
 * the two calls matters.
 */
#include "shell/MigRelWizChoicePages.h"

#include "exchange/MigrationChoice.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"
#include "shell/MigRelWizard.h"

namespace {
constexpr UINT kImpPath = 325;
constexpr UINT kImpSelectLDB = 329;
constexpr UINT kImpConfirmSystem = 334;
constexpr UINT kExpSelectLDB = 335;
constexpr UINT kExpPath = 338;
} // namespace

void CMigRelWizChoicePage::DoDataExchange(CDataExchange* exchange) {
    CMigRelWizPage::DoDataExchange(exchange);
    // Stores the index of the checked button counted from m_nFirstButton: with 2065 as the first
    // button, checking the second one gives 1.
    DDX_Radio(exchange, m_nFirstButton, m_nValue);
}

CMigRelWizExpImp::CMigRelWizExpImp() : CMigRelWizChoicePage(kTemplateId, 2065, PSWIZB_NEXT) {}

LRESULT CMigRelWizExpImp::OnWizardNext() {
    // The 0 only has to differ from -1; the real target depends on the answer this call stores.
    if (LeaveFor(0) == -1)
        return -1;
    return GetValue() == 0 ? CMigRelWizExpWhat::kTemplateId : CMigRelWizImpWhat::kTemplateId;
}

CMigRelWizImpWhat::CMigRelWizImpWhat() : CMigRelWizChoicePage(kTemplateId, 2067, PSWIZB_BACK | PSWIZB_NEXT) {}

LRESULT CMigRelWizImpWhat::OnWizardNext() {
    if (LeaveFor(0) == -1)
        return -1;
    const bool configuration = GetValue() == MigrationChoice::kConfigurationData;
    // Configuration data goes straight to the path page, and so does system data when the wizard
    // has no choice of system to offer.
    return configuration || !Wizard().HasSystemChoice() ? kImpPath : kImpSelectLDB;
}

CMigRelWizImpSelectParts::CMigRelWizImpSelectParts()
    : CMigRelWizChoicePage(kTemplateId, 2071, PSWIZB_BACK | PSWIZB_NEXT) {}

LRESULT CMigRelWizImpSelectParts::OnWizardNext() {
    return LeaveFor(kImpConfirmSystem);
}

CMigRelWizExpWhat::CMigRelWizExpWhat() : CMigRelWizChoicePage(kTemplateId, 2101, PSWIZB_BACK | PSWIZB_NEXT) {}

LRESULT CMigRelWizExpWhat::OnWizardNext() {
    if (LeaveFor(0) == -1)
        return -1;
    // Configuration data alone skips the system and parts pages, while "both" goes through them
    // just as system data does.
    if (GetValue() == MigrationChoice::kConfigurationData)
        return kExpPath;
    return Wizard().HasSystemChoice() ? kExpSelectLDB : CMigRelWizExpSelectParts::kTemplateId;
}

CMigRelWizExpSelectParts::CMigRelWizExpSelectParts()
    : CMigRelWizChoicePage(kTemplateId, 2077, PSWIZB_BACK | PSWIZB_NEXT) {}

LRESULT CMigRelWizExpSelectParts::OnWizardNext() {
    return LeaveFor(kExpPath);
}
