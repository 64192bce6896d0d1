// The release-migration wizard's last pages, which show what Finish will do: 328 the configuration import,
// 334 a system import, 339 an export.
#pragma once

#include "shell/MigRelWizPage.h"

class CMigRelWizImpConfirmCfg : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 328;
    static constexpr int kPathEdit = 1807;
    CMigRelWizImpConfirmCfg();
    BOOL OnSetActive() override;
};

class CMigRelWizImpConfirmSystem : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 334;
    static constexpr int kSentence = 2074;
    static constexpr int kPathEdit = 2075;
    CMigRelWizImpConfirmSystem();
    BOOL OnSetActive() override;
};

class CMigRelWizExpConfirm : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 339;
    static constexpr int kExportList = 2104;
    static constexpr int kPathEdit = 2105;
    static constexpr const char* kConfigurationEntry = "Configuration";
    CMigRelWizExpConfirm();
    BOOL OnSetActive() override;
};
