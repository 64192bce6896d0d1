// CQuerySelectDlg: "Select a Query", asked when a report that has no query of its own runs: the report's
// name and type, and the stored queries of its type to choose from. OK gives the report the chosen query.
#pragma once

#include "platform/ui/Dialog.h"

class CReport;

class CQuerySelectDlg : public CDialog {
    DECLARE_DYNAMIC(CQuerySelectDlg)

public:
    static constexpr UINT kTemplateId = 269;
    enum Control { kReportName = 1042, kTypeName = 1093, kQueryList = 1081 };

    explicit CQuerySelectDlg(CReport* report, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CReport* m_pReport;
};
