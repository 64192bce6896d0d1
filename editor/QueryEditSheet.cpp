/*
 * Joins the three pages into one sheet around a shared query object and decides how the sheet
 * ends. OnCommand catches clicks on OK and Cancel, and OnOK lets the sheet close with IDOK only
 * after the page checks and the save succeed, or at once for a read-only query.
 */
#include "editor/QueryEditSheet.h"

#include "objmgr/Query.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CQueryEditSheet, CPropertySheet)

CQueryEditSheet::CQueryEditSheet(CWnd* parent, int firstPage)
    : CPropertySheet(kCaption, parent, UINT(firstPage)), m_columnsPage(*this), m_sortPage(*this),
      m_filtersPage(*this) {
    // The order of these calls gives the page numbers that firstPage refers to, so 0 is the
    // Columns page.
    AddPage(&m_columnsPage);
    AddPage(&m_sortPage);
    AddPage(&m_filtersPage);
}

BOOL CQueryEditSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    if (CWnd* apply = GetDlgItem(int(ID_APPLY_NOW)))
        apply->ShowWindow(SW_HIDE);
    // A read-only query can only be looked at: Cancel is the way out.
    if (CWnd* ok = GetDlgItem(IDOK); ok != nullptr && m_pQuery != nullptr && m_pQuery->GetFlags() != 0)
        ok->EnableWindow(FALSE);
    return TRUE;
}

BOOL CQueryEditSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        switch (LOWORD(DWORD(wParam))) {
        case IDOK:
            OnOK();
            return TRUE;
        case IDCANCEL:
            EndDialog(IDCANCEL);
            return TRUE;
        default:
            break;
        }
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}

// A failed check or save leaves the sheet open with the entries intact, so the user can correct
// them and press OK again.
void CQueryEditSheet::OnOK() {
    if (m_nEditMode == modeReadOnly) {
        EndDialog(IDOK);
        return;
    }
    // The Filters page has written each condition into the query already.
    if (m_pQuery == nullptr || !m_columnsPage.OnKillActive() || !m_sortPage.OnKillActive() ||
        !m_pQuery->Save())
        return;
    EndDialog(IDOK);
}
