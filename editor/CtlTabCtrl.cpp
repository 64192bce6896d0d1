#include "editor/CtlTabCtrl.h"

#include "platform/ui/Edit.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "shell/AppState.h"
#include "shell/ShellDialogHost.h"

#include <algorithm>
#include <cstdlib>

namespace {
// Single-line tabs when the user chose them for the list windows; the choice holds for every tab view.
BOOL WantsSingleLineTabs() {
    const CAppState* state = GetShellDialogHost().appState;
    return state && state->GetListDisplayMode() == CAppState::singleLineTabs;
}
} // namespace

BOOL CCtlTabCtrl::Attach(CWnd* tabControl) {
    if (!tabControl)
        return FALSE;
    if (tabControl != this && !SubclassDlgItem(UINT(tabControl->GetDlgCtrlID()), tabControl->GetParent()))
        return FALSE;
    DWORD style = GetStyle() | TCS_OWNERDRAWFIXED | TCS_HOTTRACK;
    style = WantsSingleLineTabs() ? (style & ~TCS_MULTILINE) : (style | TCS_MULTILINE);
    ModifyStyle(~style, style);
    return TRUE;
}

BOOL CCtlTabCtrl::AttachToSheet(CPropertySheet* sheet) {
    return sheet && Attach(sheet->GetTabControl());
}

CPropertySheet* CCtlTabCtrl::GetSheet() const {
    return dynamic_cast<CPropertySheet*>(GetParent());
}

BOOL CCtlTabCtrl::IsTabEnabled(int index, int* position) const {
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    const auto found = std::find(m_disabledTabs.begin(), m_disabledTabs.end(), index);
    if (found == m_disabledTabs.end())
        return TRUE;
    if (position)
        *position = int(found - m_disabledTabs.begin());
    return FALSE;
}

int CCtlTabCtrl::FindEnabledTab(int start, BOOL forward) const {
    const int count = GetItemCount();
    if (count <= 0 || start < 0 || start >= count)
        return -1;
    for (int step = 0; step < count; ++step) {
        const int index = forward ? (start + step) % count : (start - step + count) % count;
        if (IsTabEnabled(index))
            return index;
    }
    return -1;
}

BOOL CCtlTabCtrl::EnableTab(int index, BOOL enable) {
    int position = -1;
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    const BOOL enabled = IsTabEnabled(index, &position);
    if (enabled == (enable != FALSE))
        return TRUE;
    if (enable) {
        m_disabledTabs.erase(m_disabledTabs.begin() + position);
    } else {
        if (index == GetCurSel()) {
            const int next = FindEnabledTab(index + 1 < GetItemCount() ? index + 1 : 0, TRUE);
            if (next < 0 || next == index)
                return FALSE;
            SelectTab(next);
        }
        m_disabledTabs.push_back(index);
    }
    SetItemEnabled(index, enable);
    Invalidate();
    return TRUE;
}

void CCtlTabCtrl::SelectTab(int index) {
    if (index < 0 || index >= GetItemCount() || !CanLeaveSheetPage(-1))
        return;
    SendMessage(TCM_SETCURSEL, WPARAM(index));
    NMHDR header{nullptr, 0, TCN_SELCHANGE};
    NotifyParent(header);
}

BOOL CCtlTabCtrl::CanLeaveSheetPage(int page) {
    CPropertySheet* sheet = GetSheet();
    if (!sheet)
        return TRUE;
    CPropertyPage* target = page < 0 ? sheet->GetActivePage() : sheet->GetPage(page);
    if (!target)
        return TRUE;
    NMHDR header{sheet, UINT_PTR(sheet->GetDlgCtrlID()), PSN_KILLACTIVE};
    return target->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) == 0;
}

LRESULT CCtlTabCtrl::OnSetCurSel(int target) {
    if (IsTabEnabled(target))
        return CTabCtrl::WindowProc(TCM_SETCURSEL, WPARAM(target), 0);
    // A request for a disabled tab counts as a step from a neighbour (or a wrap between the first and the
    // last tab) and goes on to the nearest enabled tab in the step's direction; any other is refused.
    const int current = GetCurSel();
    const int d = target - current;
    const int distance = std::abs(d);
    if (target < 0 || target >= GetItemCount() ||
        !(distance == 1 || distance == target || distance == current))
        return -1;
    const int landing = FindEnabledTab(target, d == 1 || d < -1);
    if (landing < 0)
        return -1;
    return CTabCtrl::WindowProc(TCM_SETCURSEL, WPARAM(landing), 0);
}

LRESULT CCtlTabCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == TCM_SETCURSEL)
        return OnSetCurSel(int(wParam));
    if (message == WM_KEYDOWN && GetItemCount() > 0) {
        const int current = std::max(GetCurSel(), 0);
        const int last = GetItemCount() - 1;
        if (wParam == VK_LEFT || wParam == VK_UP) {
            SelectTab(current == 0 ? last : current - 1);
            return 0;
        }
        if (wParam == VK_RIGHT || wParam == VK_DOWN) {
            SelectTab(current == last ? 0 : current + 1);
            return 0;
        }
    }
    return CTabCtrl::WindowProc(message, wParam, lParam);
}

BOOL CCtlTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (message == WM_NOTIFY && header && header->code == TCN_SELCHANGING) {
        // A click on no tab or on a disabled tab, or off a sheet page that refuses, keeps the current tab.
        const int clicked = GetPendingSel();
        *result = (clicked < 0 || !IsTabEnabled(clicked) || !CanLeaveSheetPage(-1)) ? 1 : 0;
        return *result != 0;
    }
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}
