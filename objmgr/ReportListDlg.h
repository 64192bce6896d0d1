// CReportListDlg: the "Report List Window", where the user finds the stored reports of a functional area and
// report type (the tabs of the area's list window) and prints, previews, creates, edits and deletes them.
// The last area, type and report are kept in the user's state and chosen again next time. Print and
// Preview run the report on the system selected in the main frame once this dialog has closed.
#pragma once

#include "objmgr/ListChoiceDlg.h"

#include <memory>

class CEDILogicalDB;
class CReport;

class CReportListDlg : public CListChoiceDlg {
    DECLARE_SERIAL(CReportListDlg)

public:
    static constexpr UINT kTemplateId = 267;
    enum Control {
        kAreaCombo = 2191,
        kTypeList = 1093,
        kReportList = 1096,
        kPrintButton = 1090,
        kPreviewButton = 1027,
        kNewButton = 1075,
        kEditButton = 1077,
        kDeleteButton = 1082,
        kCloseButton = 1023,
    };
    static constexpr const char* kStateName = "ReportList";

    explicit CReportListDlg(CWnd* parent = nullptr);
    ~CReportListDlg() override;

    INT_PTR DoModal() override;

private:
    void AddAreaTypes(CListBox& types) override;
    void AddItems(CListBox& items) override;
    // The selected report, loaded; nullptr while none is selected or it cannot be loaded.
    std::unique_ptr<CReport> SelectedReport();
    void OnNew();
    void OnEdit() override;
    void OnDelete();
    void OnRun(BOOL toPrinter);

    // Print or Preview chosen: the report runs once the dialog has closed.
    std::unique_ptr<CReport> m_pToRun;
    CEDILogicalDB* m_pSystem = nullptr;
    BOOL m_bToPrinter = FALSE;
};
