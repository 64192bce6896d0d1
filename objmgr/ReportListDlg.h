// CReportListDlg: the "Report List Window", where the user finds the stored reports of a functional area and
// report type (the tabs of the area's list window) and prints, previews, creates, edits and deletes them.
// The last area, type and report are kept in the user's state and chosen again next time. Print and
// Preview run the report on the system selected in the main frame once this dialog has closed.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

class CArchive;
class CEDILogicalDB;
class CListBox;
class CReport;

class CReportListDlg : public CDialog {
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
    // The per-user state: registered under kind 10 with this name, led by a version word.
    static constexpr int kStateKind = 10;
    static constexpr const char* kStateName = "ReportList";
    static constexpr LONG kStateVersion = 0x4040;

    explicit CReportListDlg(CWnd* parent = nullptr);
    // Saves the state and leaves the registry.
    ~CReportListDlg() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // Enter presses Close; Escape does nothing.
    void OnOK() override {}
    void OnCancel() override {}
    // The version word, then area, type and report name as archive strings. A record that cannot be read
    // whole leaves all three empty.
    void Serialize(CArchive& ar) override;

    std::string m_strArea;
    std::string m_strType;
    std::string m_strReportName;
    int m_nReportType = 0;

private:
    CListBox* List(int id);
    BOOL SetUp();
    void FillTypes(const std::string& type, const std::string& reportName);
    void FillReports(const std::string& reportName);
    void RememberReport();
    // The selected report, loaded; nullptr while none is selected or it cannot be loaded.
    std::unique_ptr<CReport> SelectedReport();
    void OnAreaChanged();
    void OnTypeChanged();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnRun(BOOL toPrinter);

    BOOL m_bRegistered = FALSE;
    BOOL m_bHasType = FALSE;
    // Print or Preview chosen: the report runs once the dialog has closed.
    std::unique_ptr<CReport> m_pToRun;
    CEDILogicalDB* m_pSystem = nullptr;
    BOOL m_bToPrinter = FALSE;
};
