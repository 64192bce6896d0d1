// The release-migration wizard's question pages: a group of radio buttons whose index (from 0, the first
// button preselected) is the page's answer, and Next chosen by the answers so far.
#pragma once

#include "shell/MigRelWizPage.h"

class CMigRelWizChoicePage : public CMigRelWizPage {
public:
    CMigRelWizChoicePage(UINT dialogId, int firstButton, DWORD buttons)
        : CMigRelWizPage(dialogId, buttons), m_nFirstButton(firstButton) {}

    int GetValue() const { return m_nValue; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    int m_nFirstButton;
    int m_nValue = 0;
};

// 323: export (0) or import (1).
class CMigRelWizExpImp : public CMigRelWizChoicePage {
public:
    static constexpr UINT kTemplateId = 323;
    CMigRelWizExpImp();
    LRESULT OnWizardNext() override;
};

// 324: import system data (0) or configuration data (1).
class CMigRelWizImpWhat : public CMigRelWizChoicePage {
public:
    static constexpr UINT kTemplateId = 324;
    CMigRelWizImpWhat();
    LRESULT OnWizardNext() override;
};

// 333: import customization-time data (0), runtime data (1) or both (2).
class CMigRelWizImpSelectParts : public CMigRelWizChoicePage {
public:
    static constexpr UINT kTemplateId = 333;
    CMigRelWizImpSelectParts();
    LRESULT OnWizardNext() override;
};

// 337: export system data (0), configuration data (1) or both (2).
class CMigRelWizExpWhat : public CMigRelWizChoicePage {
public:
    static constexpr UINT kTemplateId = 337;
    CMigRelWizExpWhat();
    LRESULT OnWizardNext() override;
};

// 336: export customization-time data (0), runtime data (1) or both (2).
class CMigRelWizExpSelectParts : public CMigRelWizChoicePage {
public:
    static constexpr UINT kTemplateId = 336;
    CMigRelWizExpSelectParts();
    LRESULT OnWizardNext() override;
};
