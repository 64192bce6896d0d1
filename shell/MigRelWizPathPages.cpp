/*
 * Lets the user enter or pick a migration path, checks it, and saves it before the wizard moves
 * on. The base class runs the whole sequence in OnWizardNext: take the text, check it, show the
 * checked path, save it, go on. The import and export pages supply only the check and the page
 * that follows. Work that may be repeated goes through RunWithRetry, so the functions passed to it
 * can run more than once.
 */
#include "shell/MigRelWizPathPages.h"

#include "exchange/MigrationChoice.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PropertySheet.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "shell/MigRelWizard.h"
#include "shell/MigrationPathCheck.h"
#include "shell/MigrationPathList.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr const char* kModule = "Migrelwz";
constexpr UINT kImpConfirmCfg = 328;
constexpr UINT kImpSelectData = 330;
constexpr UINT kExpConfirm = 339;
constexpr UINT kNotAControlFile = 10821;
constexpr const char* kControlFileName = "VLClient.mig";
constexpr const char* kControlFileFilter = "Migration Control File (VLClient.mig) |VLClient.mig||";
} // namespace

CMigRelWizPathPage::CMigRelWizPathPage(UINT dialogId, int comboId)
    : CMigRelWizPage(dialogId, PSWIZB_BACK | PSWIZB_NEXT), m_nComboId(comboId) {}

// Gives null when the control is absent or is not a combo box, so callers test the result.
CComboBox* CMigRelWizPathPage::Combo() const {
    return dynamic_cast<CComboBox*>(GetDlgItem(m_nComboId));
}

BOOL CMigRelWizPathPage::OnSetActive() {
    if (!CMigRelWizPage::OnSetActive())
        return FALSE;
    // The result of the filling is not used: the page opens even when the saved paths could not be
    // listed.
    if (CComboBox* combo = Combo())
        RunWithRetry(kModule, __LINE__, [&] {
            FillMigrationPathList(*combo, Wizard().GetProfile());
            return TRUE;
        });
    return TRUE;
}

// The combo box's text is only taken: the page shows the path list's text, never the member's.
void CMigRelWizPathPage::DoDataExchange(CDataExchange* exchange) {
    CMigRelWizPage::DoDataExchange(exchange);
    if (exchange->m_bSaveAndValidate)
        DDX_CBString(exchange, m_nComboId, m_strPath);
}

LRESULT CMigRelWizPathPage::OnWizardNext() {
    if (LeaveFor(0) == -1)
        return -1;
    CComboBox* combo = Combo();
    // The null test comes first, so no path is checked without a combo box, and the code below can
    // use the pointer freely. When the check fails, the focus returns to the box and -1 keeps the
    // user on the page.
    if (combo == nullptr ||
        !RunWithRetry(kModule, __LINE__, [&] { return CheckPath(m_strPath, m_strControlFile); })) {
        if (combo != nullptr)
            combo->SetFocus();
        return -1;
    }
    // CheckPath may have changed m_strPath into a full path, so the box must show the new text
    // before the path is saved.
    combo->SetWindowText(m_strPath);
    // A path that cannot be saved has been reported; the checked path is still the one used.
    RunWithRetry(kModule, __LINE__,
                 [&] { return SaveMigrationPath(Wizard().GetProfile(), *combo, m_strPath); });
    return NextPage();
}

CMigRelWizImpPath::CMigRelWizImpPath() : CMigRelWizPathPage(kTemplateId, kPathCombo) {
    MapCommand(kBrowseButton, [this] { OnBrowse(); });
}

// The check is told whether only configuration data is wanted, so the answer on the earlier page
// affects which paths are accepted.
BOOL CMigRelWizImpPath::CheckPath(std::string& path, std::string& controlFile) {
    return CheckImportPath(path, Wizard().GetWhat() == MigrationChoice::kConfigurationData, controlFile);
}

// A configuration import needs no data source and no choice of parts, so it goes directly to its
// confirmation page.
LRESULT CMigRelWizImpPath::NextPage() const {
    return Wizard().GetWhat() == MigrationChoice::kConfigurationData ? kImpConfirmCfg : kImpSelectData;
}

void CMigRelWizImpPath::OnBrowse() {
    CComboBox* combo = Combo();
    if (combo == nullptr)
        return;
    std::string folder = combo->GetWindowText();
    if (folder.empty())
        folder = DefaultMigrationPath();
    std::string proposed = kControlFileName;
    // The dialog comes back until the user picks a file with the control file's name or cancels.
    // The variables folder and proposed live outside the loop, so the dialog reopens on the last
    // pick.
    for (;;) {
        CFileDialog dialog(TRUE, nullptr, (fs::path(folder) / proposed).string().c_str(),
                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, kControlFileFilter,
                           this);
        dialog.SetTitle(kBrowseTitle);
        if (dialog.DoModal() != IDOK)
            return;
        const fs::path chosen(dialog.GetPathName());
        // The migration path is the folder, not the file: picking C:\Data\VLClient.mig gives
        // C:\Data.
        folder = chosen.parent_path().string();
        if (chosen.filename() != kControlFileName) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNotAControlFile);
            proposed = chosen.filename().string();
            continue;
        }
        // A path already in the list is selected, and another is only put into the box as text.
        // Neither is checked or saved until Next.
        const int listed = combo->FindStringExact(-1, folder);
        if (listed != CB_ERR)
            combo->SetCurSel(listed);
        else
            combo->SetWindowText(folder);
        return;
    }
}

CMigRelWizExpPath::CMigRelWizExpPath() : CMigRelWizPathPage(kTemplateId, kPathCombo) {}

BOOL CMigRelWizExpPath::CheckPath(std::string& path, std::string& controlFile) {
    return CheckExportPath(path, controlFile);
}

LRESULT CMigRelWizExpPath::NextPage() const {
    return kExpConfirm;
}
