// The release-migration wizard's system lists, filled with the configured systems when the page is first
// shown: 329 picks the one system an import goes into, 335 the systems an export reads (every selected
// one, in the list's sorted order).
#pragma once

#include "shell/MigRelWizPage.h"

#include <string>
#include <vector>

class CListBox;

class CMigRelWizImpSelectLDB : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 329;
    static constexpr int kSystemList = 2069;
    CMigRelWizImpSelectLDB();

    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    const std::string& GetSystem() const { return m_strSystem; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    std::string m_strSystem;
};

class CMigRelWizExpSelectLDB : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 335;
    static constexpr int kSystemList = 2076;
    CMigRelWizExpSelectLDB();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const std::vector<std::string>& GetSystems() const { return m_systems; }

private:
    CListBox* List() const;
    // Next is offered while a system is selected.
    void UpdateButtons();

    std::vector<std::string> m_systems;
};
