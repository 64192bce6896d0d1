/*
 * Gives tab pages their window life cycle, keyboard routing and helpers for combo boxes filled
 * from tables. Create builds the hidden child window, hooks it into message pre-translation and
 * sends WM_INITDIALOG itself; OnDestroy saves the window state. FillComboBox stores each entry's
 * code pointer as item data, and GetComboSelData hands the same pointer back.
 */
#include "editor/TabPage.h"

#include "editor/TabView.h"
#include "editor/TabWindowState.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CTabPage, CDialog)

namespace {
constexpr const char* kModule = "tabpage";
} // namespace

BOOL CTabPage::Create(UINT templateId, CTabView* view) {
    m_nIDTemplate = templateId;
    m_pParentWnd = view;
    m_pTabView = view;
    if (!CreateFromTemplate(view, true))
        return FALSE;
    InstallPreTranslateWalk();
    ShowWindow(SW_HIDE);
    return SendMessage(WM_INITDIALOG) != FALSE;
}

BOOL CTabPage::OnInitDialog() {
    // The template has set the controls up; the view runs the data exchange when it loads the pages.
    return TRUE;
}

BOOL CTabPage::PreTranslateMessage(MSG* msg) {
    if (InContextHelpMode())
        return FALSE;
    CFrameWnd* frame = ParentFrameOf(*this);
    if (frame && TranslateFrameAccelerator(*frame, *msg))
        return TRUE;
    if (CFrameWnd* outer = frame ? frame->GetParentFrame() : nullptr;
        outer && TranslateFrameAccelerator(*outer, *msg))
        return TRUE;
    // Dialog navigation comes last, as IsDialogMessage could otherwise consume keys that an
    // accelerator is meant to get.
    if (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        return IsDialogMessage(*this, *msg);
    return FALSE;
}

void CTabPage::OnDestroy() {
    // Saved before the base handler runs, while the page's window is still there.
    if (ITabWindowState* state = GetTabWindowState())
        state->SaveStateIfRegistered(this);
    CDialog::OnDestroy();
}

void CTabPage::FillComboBox(CComboBox& combo, const ComboTableEntry* table) {
    for (const ComboTableEntry* entry = table; entry && entry->text; ++entry) {
        const int index = combo.AddString(entry->text);
        if (index < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kAddFailedMessage);
            EndDialog(IDCANCEL);
            return;
        }
        // The pointer is stored, not the text, so the table must outlive the combo box's use of
        // it. AddString's index is used because a sorting box may place the entry elsewhere than
        // last.
        if (combo.SetItemData(index, reinterpret_cast<DWORD_PTR>(entry->data)) == CB_ERR) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kItemDataFailedMessage);
            EndDialog(IDCANCEL);
            return;
        }
    }
}

const char* CTabPage::GetComboSelData(const CComboBox& combo) {
    if (combo.GetCount() <= 0)
        return nullptr;
    const int selected = combo.GetCurSel();
    return reinterpret_cast<const char*>(combo.GetItemData(selected >= 0 ? selected : 0));
}
