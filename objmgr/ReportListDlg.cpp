#include "objmgr/ReportListDlg.h"

#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "objmgr/ListChoice.h"
#include "objmgr/Report.h"
#include "objmgr/ReportEditDlg.h"
#include "objmgr/ReportHost.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_SERIAL(CReportListDlg, CDialog, 0)

namespace {
constexpr const char* kModule = "Rptlist";
constexpr UINT kReadOnly = 13051;
constexpr UINT kListWindowFailed = 13052;
constexpr int kAbortedDialog = 3;
constexpr const char* kFunctionalAreas[] = {"Setup",   "Trading Partner",   "EDI Standards", "Data Formats",
                                            "Mapping", "Transaction Store", "Message Log"};
} // namespace

CReportListDlg::CReportListDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
    MapCommand(
        kAreaCombo, [this] { OnAreaChanged(); }, CBN_SELCHANGE);
    MapCommand(
        kTypeList, [this] { OnTypeChanged(); }, LBN_SELCHANGE);
    MapCommand(
        kReportList, [this] { RememberReport(); }, LBN_SELCHANGE);
    MapCommand(
        kReportList, [this] { OnEdit(); }, LBN_DBLCLK);
    MapCommand(kPrintButton, [this] { OnRun(TRUE); });
    MapCommand(kPreviewButton, [this] { OnRun(FALSE); });
    MapCommand(kNewButton, [this] { OnNew(); });
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(kDeleteButton, [this] { OnDelete(); });
    MapCommand(kCloseButton, [this] { EndDialog(IDCANCEL); });
}

CReportListDlg::~CReportListDlg() {
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (!m_bRegistered || registry == nullptr)
        return;
    registry->SaveObjectState(this);
    registry->UnregisterObject(this);
}

void CReportListDlg::Serialize(CArchive& ar) {
    SerializeListChoice(ar, kStateVersion, m_strArea, m_strType, m_strReportName);
}

CListBox* CReportListDlg::List(int id) {
    return dynamic_cast<CListBox*>(GetDlgItem(id));
}

INT_PTR CReportListDlg::DoModal() {
    m_pToRun.reset();
    const INT_PTR result = CDialog::DoModal();
    if (!m_pToRun)
        return result;
    // The report runs with no dialog left, so its query prompts and its preview stand on their own.
    std::unique_ptr<CReport> report = std::move(m_pToRun);
    report->Run(m_pSystem, m_bToPrinter);
    return result;
}

BOOL CReportListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    BOOL ready = FALSE;
    try {
        ready = SetUp();
    } catch (...) {
        ready = FALSE;
    }
    if (!ready) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kListWindowFailed);
        EndDialog(kAbortedDialog);
    }
    return TRUE;
}

BOOL CReportListDlg::SetUp() {
    if (IObjectStateRegistry* registry = GetObjectStateRegistry();
        registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(kAreaCombo));
    if (areas == nullptr || List(kTypeList) == nullptr || List(kReportList) == nullptr)
        return FALSE;
    for (const char* area : kFunctionalAreas)
        areas->AddString(area);
    // The state names what was chosen last; the lists' own order decides where that is gone.
    const std::string type = m_strType;
    const std::string reportName = m_strReportName;
    const int saved = areas->FindStringExact(-1, m_strArea);
    areas->SetCurSel(saved >= 0 ? saved : 0);
    areas->GetLBText(areas->GetCurSel(), m_strArea);
    FillTypes(type, reportName);
    CenterWindow();
    return TRUE;
}

// The report types of an area are the tabs of its list window.
void CReportListDlg::FillTypes(const std::string& type, const std::string& reportName) {
    CListBox* types = List(kTypeList);
    types->ResetContent();
    IReportHost* host = GetReportHost();
    CEDIObSet* set = host != nullptr ? host->OpenListDocSet(m_strArea) : nullptr;
    if (set != nullptr) {
        AddListWindowTabs(*types, *set);
        host->CloseRecordset(set);
    }
    const int saved = types->FindStringExact(-1, type);
    types->SetCurSel(saved >= 0 ? saved : 0);
    m_bHasType = types->GetCurSel() >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(types->GetCurSel());
        m_nReportType = int(LOWORD(DWORD(types->GetItemData(types->GetCurSel()))));
    }
    FillReports(reportName);
}

void CReportListDlg::FillReports(const std::string& reportName) {
    CListBox* reports = List(kReportList);
    reports->ResetContent();
    if (m_bHasType) {
        FillReportListBox(m_nReportType, reports);
        const int saved = reports->FindStringExact(-1, reportName);
        reports->SetCurSel(saved >= 0 ? saved : 0);
    }
    RememberReport();
}

void CReportListDlg::RememberReport() {
    CListBox* reports = List(kReportList);
    const int selected = reports != nullptr && m_bHasType ? reports->GetCurSel() : -1;
    m_strReportName = selected >= 0 ? reports->GetText(selected) : std::string();
}

std::unique_ptr<CReport> CReportListDlg::SelectedReport() {
    RememberReport();
    if (m_strReportName.empty())
        return nullptr;
    auto report = std::make_unique<CReport>(m_strReportName, m_nReportType);
    return report->Load() ? std::move(report) : nullptr;
}

void CReportListDlg::OnAreaChanged() {
    auto* areas = dynamic_cast<CComboBox*>(GetDlgItem(kAreaCombo));
    if (areas == nullptr || areas->GetCurSel() < 0)
        return;
    areas->GetLBText(areas->GetCurSel(), m_strArea);
    FillTypes("", "");
}

void CReportListDlg::OnTypeChanged() {
    CListBox* types = List(kTypeList);
    const int selected = types->GetCurSel();
    m_bHasType = selected >= 0;
    if (m_bHasType) {
        m_strType = types->GetText(selected);
        m_nReportType = int(LOWORD(DWORD(types->GetItemData(selected))));
    }
    FillReports("");
}

void CReportListDlg::OnNew() {
    if (!m_bHasType)
        return;
    CReportEditDlg editor(std::make_unique<CReport>(m_nReportType), this);
    if (editor.DoModal() != IDOK || !editor.GetReport().Save())
        return;
    CListBox* reports = List(kReportList);
    reports->SetItemData(reports->AddString(editor.GetReport().GetName()), DWORD_PTR(m_nReportType));
}

void CReportListDlg::OnEdit() {
    std::unique_ptr<CReport> report = SelectedReport();
    if (!report)
        return;
    if (report->GetFlags() != CReport::kEditable)
        GetMessageLog().ReportMessage(kModule, __LINE__, kReadOnly);
    CReportEditDlg editor(std::move(report), this);
    if (editor.DoModal() == IDOK)
        editor.GetReport().Save();
}

void CReportListDlg::OnDelete() {
    std::unique_ptr<CReport> report = SelectedReport();
    if (!report || !report->Delete())
        return;
    CListBox* reports = List(kReportList);
    reports->DeleteString(UINT(reports->GetCurSel()));
    reports->SetCurSel(0);
    RememberReport();
}

void CReportListDlg::OnRun(BOOL toPrinter) {
    std::unique_ptr<CReport> report;
    {
        CCaptureWaitCursor wait;
        report = SelectedReport();
    }
    IReportHost* host = GetReportHost();
    CEDILogicalDB* system = report && host ? host->OpenSelectedSystem() : nullptr;
    if (system == nullptr)
        return;
    m_pToRun = std::move(report);
    m_pSystem = system;
    m_bToPrinter = toPrinter;
    EndDialog(IDOK);
}
