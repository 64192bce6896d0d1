/*
 * Creates the pages of the migration wizard and gathers their answers into one MigrationChoice.
 * The answers stay in the pages, and the getters read them when asked, taking the import or the
 * export page according to the first page's answer. The getters use the page pointers without a
 * test, so CreatePages must have succeeded before one is called. After Finish, GetChoice supplies
 * everything the migration run is given.
 */
#include "shell/MigRelWizard.h"

#include "services/RetryLoop.h"
#include "shell/MigRelWizChoicePages.h"
#include "shell/MigRelWizConfirmPages.h"
#include "shell/MigRelWizImpSelectData.h"
#include "shell/MigRelWizPathPages.h"
#include "shell/MigRelWizSystemPages.h"

namespace {
constexpr const char* kModule = "Migrelwz";

// A page not made yet is made; one made by an earlier try is kept.
template <class Page> void MakeOnce(std::unique_ptr<Page>& page) {
    if (!page)
        page = std::make_unique<Page>();
}
} // namespace

CMigRelWizard::CMigRelWizard(std::vector<std::string> configuredSystems, ProfileStore& profile, CWnd* parent)
    : CEDIWizard(kCaption, parent, 0), m_configuredSystems(std::move(configuredSystems)), m_profile(profile) {
}

// Defined here because destroying the unique_ptr members needs the complete page classes, which
// this file includes.
CMigRelWizard::~CMigRelWizard() = default;

BOOL CMigRelWizard::CreatePages() {
    // A try that fails midway leaves its finished pages in the members, and the next try makes
    // only those still absent.
    return RunWithRetry(kModule, __LINE__, [this] { return CreatePagesOnce(); });
}

BOOL CMigRelWizard::CreatePagesOnce() {
    MakeOnce(m_pExpImp);
    MakeOnce(m_pImpWhat);
    MakeOnce(m_pImpSelectLDB);
    MakeOnce(m_pImpPath);
    MakeOnce(m_pImpSelectData);
    MakeOnce(m_pImpSelectParts);
    MakeOnce(m_pImpConfirmCfg);
    MakeOnce(m_pImpConfirmSystem);
    MakeOnce(m_pExpWhat);
    MakeOnce(m_pExpSelectLDB);
    MakeOnce(m_pExpPath);
    MakeOnce(m_pExpSelectParts);
    MakeOnce(m_pExpConfirm);
    return TRUE;
}

BOOL CMigRelWizard::AddPages() {
    // The sheet's order; the pages' Next handlers pick the page that follows.
    CPropertyPage* const pages[] = {
        m_pExpImp.get(),        m_pImpWhat.get(),        m_pImpSelectLDB.get(),  m_pImpPath.get(),
        m_pImpSelectData.get(), m_pImpSelectParts.get(), m_pImpConfirmCfg.get(), m_pImpConfirmSystem.get(),
        m_pExpWhat.get(),       m_pExpSelectLDB.get(),   m_pExpPath.get(),       m_pExpSelectParts.get(),
        m_pExpConfirm.get()};
    // The sheet receives plain pointers while the unique_ptr members keep the pages, which
    // therefore have to outlive the sheet's use of them.
    for (CPropertyPage* page : pages)
        AddPage(page);
    return TRUE;
}

BOOL CMigRelWizard::IsImport() const {
    // Only the second button, value 1, means import; another value, even -1 for no button, counts
    // as export.
    return m_pExpImp->GetValue() == 1;
}

int CMigRelWizard::GetWhat() const {
    // Both pages number their answers alike, 0 for system data and 1 for configuration data, so
    // callers can compare without knowing the direction. Only the export page offers 2, for both.
    return IsImport() ? m_pImpWhat->GetValue() : m_pExpWhat->GetValue();
}

int CMigRelWizard::GetParts() const {
    return IsImport() ? m_pImpSelectParts->GetValue() : m_pExpSelectParts->GetValue();
}

std::string CMigRelWizard::GetPath() const {
    return IsImport() ? m_pImpPath->GetPath() : m_pExpPath->GetPath();
}

std::string CMigRelWizard::GetControlFilePath() const {
    return IsImport() ? m_pImpPath->GetControlFilePath() : m_pExpPath->GetControlFilePath();
}

std::string CMigRelWizard::GetReceivingSystem() const {
    // A single configured system is the receiver without being picked; otherwise the answer comes
    // from the selection page and is empty until that page has taken one.
    return m_configuredSystems.size() == 1 ? m_configuredSystems.front() : m_pImpSelectLDB->GetSystem();
}

std::string CMigRelWizard::GetDataSource() const {
    return m_pImpSelectData->GetDataSource();
}

int CMigRelWizard::GetExportSystemCount() const {
    // With one configured system the selection page's list is ignored, so the count is 1 even if
    // that page was not shown. This must agree with GetExportSystem, which uses the same test.
    return m_configuredSystems.size() == 1 ? 1 : int(m_pExpSelectLDB->GetSystems().size());
}

std::string CMigRelWizard::GetExportSystem(int index) const {
    if (m_configuredSystems.size() == 1)
        return m_configuredSystems.front();
    const std::vector<std::string>& systems = m_pExpSelectLDB->GetSystems();
    // An index outside the list gives an empty name: with three selected systems, 0 to 2 are valid
    // and 3 gives "".
    return index >= 0 && std::size_t(index) < systems.size() ? systems[std::size_t(index)] : std::string();
}

MigrationChoice CMigRelWizard::GetChoice() const {
    MigrationChoice choice;
    choice.import = IsImport() != FALSE;
    choice.what = GetWhat();
    // Parts are copied even when configuration data alone was chosen and the parts page was passed
    // over, so the value means something only together with what.
    choice.parts = GetParts();
    choice.path = GetPath();
    // An import names one receiving system and one data source and leaves the systems list empty.
    if (choice.import) {
        choice.receivingSystem = GetReceivingSystem();
        choice.dataSource = GetDataSource();
        return choice;
    }
    // An export of configuration data alone carries no systems, even if some were selected before
    // the user went back and changed the answer.
    if (choice.what == MigrationChoice::kConfigurationData)
        return choice;
    for (int index = 0; index < GetExportSystemCount(); ++index)
        choice.systems.push_back(GetExportSystem(index));
    return choice;
}
