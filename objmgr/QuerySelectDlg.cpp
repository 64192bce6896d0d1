/*
 * Shows the report's name and type with its stored queries, the report's current query
 * preselected. OK or a double click writes the chosen name into the report, which CReport::Run
 * then reads.
 */
#include "objmgr/QuerySelectDlg.h"

#include "objmgr/QueryLists.h"
#include "objmgr/Report.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/SystemMetrics.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNAMIC(CQuerySelectDlg, CDialog)

namespace {
// Differs from IDOK, so CReport::Run takes a dialog that could not fill its list as no choice.
constexpr int kAbortedDialog = 3;
constexpr int kListedQueries = queryListEditable | queryListBuiltIn;
} // namespace

CQuerySelectDlg::CQuerySelectDlg(CReport* report, CWnd* parent)
    : CDialog(kTemplateId, parent), m_pReport(report) {
    MapCommand(
        kQueryList, [this] { OnOK(); }, LBN_DBLCLK);
}

BOOL CQuerySelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* queries = dynamic_cast<CListBox*>(GetDlgItem(kQueryList));
    if (m_pReport->GetTypeName().empty())
        m_pReport->LoadTypeName();
    SetDlgItemText(kReportName, m_pReport->GetName());
    SetDlgItemText(kTypeName, m_pReport->GetTypeName());
    if (queries == nullptr || !FillQueryListBox(m_pReport->GetReportType(), queries, kListedQueries)) {
        CMessageLog::ReportOutOfMemory();
        EndDialog(kAbortedDialog);
        return TRUE;
    }
    // The search starts at -1, before the first entry, so the whole list is covered; no match
    // leaves the selection alone.
    const int current = queries->FindStringExact(-1, m_pReport->GetQueryName());
    if (current >= 0)
        queries->SetCurSel(current);
    // In the middle of the screen, whatever window asked.
    CRect mine;
    GetWindowRect(&mine);
    MoveWindow((GetSystemMetrics(SM_CXSCREEN) - mine.Width()) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - mine.Height()) / 2, mine.Width(), mine.Height());
    return TRUE;
}

void CQuerySelectDlg::OnOK() {
    auto* queries = dynamic_cast<CListBox*>(GetDlgItem(kQueryList));
    const int selected = queries ? queries->GetCurSel() : -1;
    // OK without a selection keeps the report's query name; if that is empty, CReport::Run runs
    // nothing.
    if (selected >= 0)
        m_pReport->SetQueryName(queries->GetText(selected));
    CDialog::OnOK();
}
