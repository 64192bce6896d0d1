/*
 * Lets the user pick a stored report and act on it, with the area, type and item state kept by the
 * base dialog. Edit, Delete and Run each load the selected row afresh through SelectedReport.
 * OnRun starts no report itself: it parks the report, the system and the output choice in members
 * and ends the dialog, and DoModal then runs what it finds there.
 */
#include "objmgr/ReportListDlg.h"

#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "objmgr/ListChoice.h"
#include "objmgr/Report.h"
#include "objmgr/ReportEditDlg.h"
#include "objmgr/ReportHost.h"
#include "platform/ui/ListBox.h"
#include "services/MessageLog.h"

IMPLEMENT_SERIAL(CReportListDlg, CListChoiceDlg, 0)

namespace {
constexpr const char* kModule = "Rptlist";
constexpr UINT kReadOnly = 13051;
constexpr UINT kListWindowFailed = 13052;
constexpr const char* kFunctionalAreas[] = {"Setup",   "Trading Partner",   "EDI Standards", "Data Formats",
                                            "Mapping", "Transaction Store", "Message Log"};
constexpr CListChoiceDlg::Layout kLayout = {CReportListDlg::kTemplateId,
                                            CReportListDlg::kAreaCombo,
                                            CReportListDlg::kTypeList,
                                            CReportListDlg::kReportList,
                                            CReportListDlg::kCloseButton,
                                            CReportListDlg::kStateName,
                                            kFunctionalAreas,
                                            kModule,
                                            kListWindowFailed};
} // namespace

CReportListDlg::CReportListDlg(CWnd* parent) : CListChoiceDlg(kLayout, parent) {
    MapCommand(kPrintButton, [this] { OnRun(TRUE); });
    MapCommand(kPreviewButton, [this] { OnRun(FALSE); });
    MapCommand(kNewButton, [this] { OnNew(); });
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(kDeleteButton, [this] { OnDelete(); });
}

CReportListDlg::~CReportListDlg() = default;

INT_PTR CReportListDlg::DoModal() {
    // Whether a report runs is decided by this pointer alone, so it must be empty before the
    // window opens.
    m_pToRun.reset();
    const INT_PTR result = CDialog::DoModal();
    if (!m_pToRun)
        return result;
    // The report runs with no dialog left, so its query prompts and its preview stand on their own.
    std::unique_ptr<CReport> report = std::move(m_pToRun);
    report->Run(m_pSystem, m_bToPrinter);
    return result;
}

void CReportListDlg::AddAreaTypes(CListBox& types) {
    IReportHost* host = GetReportHost();
    CEDIObSet* set = host != nullptr ? host->OpenListDocSet(m_strArea) : nullptr;
    // No host or no set simply adds no types.
    if (set == nullptr)
        return;
    AddListWindowTabs(types, *set);
    host->CloseRecordset(set);
}

void CReportListDlg::AddItems(CListBox& items) {
    FillReportListBox(m_nItemType, &items);
}

std::unique_ptr<CReport> CReportListDlg::SelectedReport() {
    // This has to come first, as m_strItemName is tested and loaded right after it.
    RememberItem();
    if (m_strItemName.empty())
        return nullptr;
    auto report = std::make_unique<CReport>(m_strItemName, m_nItemType);
    // The row may have gone since the list was filled; the callers then get nullptr and do
    // nothing.
    return report->Load() ? std::move(report) : nullptr;
}

void CReportListDlg::OnNew() {
    if (!m_bHasType)
        return;
    CReportEditDlg editor(std::make_unique<CReport>(m_nItemType), this);
    // The name enters the list only after a successful save, so a failed one leaves no entry
    // without a row.
    if (editor.DoModal() != IDOK || !editor.GetReport().Save())
        return;
    CListBox* reports = List(kReportList);
    reports->SetItemData(reports->AddString(editor.GetReport().GetName()), DWORD_PTR(m_nItemType));
}

void CReportListDlg::OnEdit() {
    std::unique_ptr<CReport> report = SelectedReport();
    if (!report)
        return;
    // The message does not end the edit: the editor still opens to show the report, with OK
    // disabled, so Save is not reached.
    if (report->GetFlags() != CReport::kEditable)
        GetMessageLog().ReportMessage(kModule, __LINE__, kReadOnly);
    CReportEditDlg editor(std::move(report), this);
    if (editor.DoModal() == IDOK)
        editor.GetReport().Save();
}

void CReportListDlg::OnDelete() {
    std::unique_ptr<CReport> report = SelectedReport();
    // Delete also returns FALSE when it refuses a read-only report, and the entry then stays.
    if (report && report->Delete())
        RemoveSelectedItem();
}

void CReportListDlg::OnRun(BOOL toPrinter) {
    std::unique_ptr<CReport> report;
    {
        // The inner scope ends the wait cursor before OpenSelectedSystem, which may show a
        // message.
        CCaptureWaitCursor wait;
        report = SelectedReport();
    }
    IReportHost* host = GetReportHost();
    CEDILogicalDB* system = report && host ? host->OpenSelectedSystem() : nullptr;
    // A missing report, host or system leaves the dialog open for another choice.
    if (system == nullptr)
        return;
    m_pToRun = std::move(report);
    m_pSystem = system;
    m_bToPrinter = toPrinter;
    EndDialog(IDOK);
}
