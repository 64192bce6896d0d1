// CReportEditDlg: the "Report Editor Window" of one stored report, which the dialog owns: its name (fixed
// once the report exists), its query or the choice of one when it runs, and its layout, a pre-defined
// layout name of the type or a layout file of the layout folder (or built in). OK checks the choices; the
// caller saves. A read-only report is shown with OK disabled.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

class CReport;

class CReportEditDlg : public CDialog {
    DECLARE_DYNAMIC(CReportEditDlg)

public:
    static constexpr UINT kTemplateId = 266;
    enum Control {
        kNameEdit = 1042,
        kQueryNameRadio = 1276,
        kQueryAtRunTimeRadio = 1277,
        kQueryCombo = 2205,
        kPredefinedLayoutRadio = 1039,
        kCustomLayoutRadio = 1040,
        kLayoutNameCombo = 2207,
        kLayoutFileCombo = 1278,
    };
    static constexpr int kMaxNameChars = 50;

    CReportEditDlg(std::unique_ptr<CReport> report, CWnd* parent = nullptr);
    ~CReportEditDlg() override;

    CReport& GetReport() { return *m_pReport; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void FillLayoutFiles();
    void ShowChoices();

    std::unique_ptr<CReport> m_pReport;
    std::string m_strName;
    int m_nQueryChoice = 0;  // 0 the query named, 1 a query chosen when the report runs
    int m_nLayoutChoice = 0; // 0 a pre-defined layout, 1 a custom layout file
    std::string m_strQueryName;
    std::string m_strLayoutName;
    std::string m_strLayoutFile;
};
