// CMigRelWizImpSelectData: page 330 of the release-migration wizard. It lists the data sources of the
// chosen migration path (the systems its control file records as exported at least in part) and keeps
// the one whose data goes into the receiving system.
#pragma once

#include "shell/MigRelWizPage.h"

#include <string>

class CListBox;

class CMigRelWizImpSelectData : public CMigRelWizPage {
public:
    static constexpr UINT kTemplateId = 330;
    static constexpr int kSourceList = 2070;
    CMigRelWizImpSelectData();

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const std::string& GetDataSource() const { return m_strSource; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void FillSources(CListBox& list);

    std::string m_strSource;
};
