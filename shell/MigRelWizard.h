// CMigRelWizard: the "Release Migration" wizard. It asks whether migration data is exported or imported,
// what and which parts, the systems on either side and the migration path, checking the path against its
// control file, and hands its answers to the migration driver as a MigrationChoice once the user presses
// Finish. The configured systems are the names the configuration agent read at start-up; the migration
// paths offered and saved live in the application profile.
#pragma once

#include "editor/EDIWizard.h"
#include "exchange/MigrationChoice.h"

#include <memory>
#include <string>
#include <vector>

class CMigRelWizExpConfirm;
class CMigRelWizExpImp;
class CMigRelWizExpPath;
class CMigRelWizExpSelectLDB;
class CMigRelWizExpSelectParts;
class CMigRelWizExpWhat;
class CMigRelWizImpConfirmCfg;
class CMigRelWizImpConfirmSystem;
class CMigRelWizImpPath;
class CMigRelWizImpSelectData;
class CMigRelWizImpSelectLDB;
class CMigRelWizImpSelectParts;
class CMigRelWizImpWhat;
class ProfileStore;

class CMigRelWizard : public CEDIWizard {
public:
    static constexpr const char* kCaption = "Release Migration";

    CMigRelWizard(std::vector<std::string> configuredSystems, ProfileStore& profile, CWnd* parent = nullptr);
    ~CMigRelWizard() override;

    BOOL CreatePages() override;
    BOOL AddPages() override;

    BOOL IsImport() const;
    int GetWhat() const;
    int GetParts() const;
    std::string GetPath() const;
    std::string GetControlFilePath() const;
    std::string GetReceivingSystem() const;
    std::string GetDataSource() const;
    int GetExportSystemCount() const;
    std::string GetExportSystem(int index) const;
    // Everything the driver needs, as the pages hold it now.
    MigrationChoice GetChoice() const;

    const std::vector<std::string>& GetConfiguredSystems() const { return m_configuredSystems; }
    // Whether the system pages are shown: only with two systems or more is there a choice.
    bool HasSystemChoice() const { return m_configuredSystems.size() >= 2; }
    ProfileStore& GetProfile() const { return m_profile; }

private:
    BOOL CreatePagesOnce();

    std::vector<std::string> m_configuredSystems;
    ProfileStore& m_profile;
    std::unique_ptr<CMigRelWizExpImp> m_pExpImp;
    std::unique_ptr<CMigRelWizImpWhat> m_pImpWhat;
    std::unique_ptr<CMigRelWizImpSelectLDB> m_pImpSelectLDB;
    std::unique_ptr<CMigRelWizImpPath> m_pImpPath;
    std::unique_ptr<CMigRelWizImpSelectData> m_pImpSelectData;
    std::unique_ptr<CMigRelWizImpSelectParts> m_pImpSelectParts;
    std::unique_ptr<CMigRelWizImpConfirmCfg> m_pImpConfirmCfg;
    std::unique_ptr<CMigRelWizImpConfirmSystem> m_pImpConfirmSystem;
    std::unique_ptr<CMigRelWizExpWhat> m_pExpWhat;
    std::unique_ptr<CMigRelWizExpSelectLDB> m_pExpSelectLDB;
    std::unique_ptr<CMigRelWizExpPath> m_pExpPath;
    std::unique_ptr<CMigRelWizExpSelectParts> m_pExpSelectParts;
    std::unique_ptr<CMigRelWizExpConfirm> m_pExpConfirm;
};
