/*
 * Runs a set of property pages in one modal window, either behind tabs or as a wizard. DoModal
 * builds the window, WM_INITDIALOG activates the start page, and RunModal then runs the sheet
 * until it ends through EndDialog. Button commands, among them those from PressButton and the
 * closing of the window, arrive in OnCommand, and tab changes in OnNotify. Page changes from
 * either go through Activate, which creates a page when it is first needed. Activate does not ask
 * the page being left, so its callers call OnKillActive first.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/base/StringTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/DialogWidget.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/WindowStyles.h"

#include <QPushButton>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {
constexpr UINT kTabControlId = 0x3020;

struct SheetButton {
    int press; // PSBTN_*
    UINT id;
};

// Maps the PSBTN_* numbers that PressButton takes to the command ids of the buttons.
constexpr SheetButton kPressable[] = {
    {PSBTN_BACK, ID_WIZBACK}, {PSBTN_NEXT, ID_WIZNEXT},       {PSBTN_FINISH, ID_WIZFINISH},
    {PSBTN_OK, IDOK},         {PSBTN_APPLYNOW, ID_APPLY_NOW}, {PSBTN_CANCEL, IDCANCEL},
};
} // namespace

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_captionId(captionId), m_pParentWnd(parent), m_startPage(selectPage) {}

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, UINT selectPage)
    : m_caption(caption), m_pParentWnd(parent), m_startPage(selectPage) {}

CPropertySheet::~CPropertySheet() = default;

// The sheet stores the bare pointer and never deletes the page, so the page has to outlive the
// sheet's use of it. m_created gets an entry for each page because both lists are read with the
// same index.
void CPropertySheet::AddPage(CPropertyPage* page) {
    m_pages.push_back(page);
    m_created.push_back(false);
    if (m_tabs && m_tabs->IsWindow())
        m_tabs->InsertItem(m_tabs->GetItemCount(), page->GetTitle());
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[size_t(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == page)
            return int(i);
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_active);
}

int CPropertySheet::FindPageByTemplate(UINT templateId) const {
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i]->GetTemplateId() == templateId)
            return int(i);
    return -1;
}

// Fails before any widget is made when there are no pages or a page has no template, so there is
// nothing to undo.
BOOL CPropertySheet::CreateSheetWindow() {
    if (m_pages.empty())
        return FALSE;
    const DialogTemplate* first = DialogTemplates::Find(m_pages.front()->GetTemplateId());
    if (!first)
        return FALSE;
    const QFont font = DialogFont(*first);
    const DialogUnits units = DialogUnits::Of(font);
    int pageWidth = 0;
    int pageHeight = 0;
    // The page area takes the largest width and the largest height separately: pages of 200 by 100
    // and 180 by 140 units need 200 by 140. All are measured with the first page's font.
    for (CPropertyPage* page : m_pages) {
        const DialogTemplate* dialog = DialogTemplates::Find(page->GetTemplateId());
        if (!dialog)
            return FALSE;
        pageWidth = std::max(pageWidth, units.X(dialog->cx));
        pageHeight = std::max(pageHeight, units.Y(dialog->cy));
    }
    auto* widget = new DialogWidget(m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr, Qt::Dialog);
    widget->setFont(font);
    AttachWidget(widget, true);
    ModifyStyle(0, WS_POPUP | WS_CAPTION | WS_SYSMENU);
    SetWindowText(m_caption.empty() ? LoadString(m_captionId) : m_caption);

    const int margin = units.X(7);
    const int gap = units.X(4);
    const int buttonWidth = units.X(50);
    const int buttonHeight = units.Y(14);
    int top = margin;
    // A wizard gets no tab control, so m_tabs stays null there and has to be tested before use.
    if (!m_wizard) {
        const DialogControl tabs{ControlKind::TabControl, int(kTabControlId), "", 0, 0, 0, 0, 0};
        m_tabs = std::make_unique<CTabCtrl>();
        QWidget* bar = CTabCtrl::CreateWidget(tabs, widget);
        m_tabs->AttachWidget(bar, false);
        m_tabs->SetDlgCtrlID(int(kTabControlId));
        for (CPropertyPage* page : m_pages)
            m_tabs->InsertItem(m_tabs->GetItemCount(), page->GetTitle());
        bar->setGeometry(margin, margin, pageWidth, bar->sizeHint().height());
        top += bar->sizeHint().height() + gap;
    }
    m_pageLeft = margin;
    m_pageTop = top;
    const int buttonTop = top + pageHeight + margin;
    // Either set has three buttons in a row; the wizard's Cancel stands apart.
    const int buttonRow = 3 * buttonWidth + 2 * gap + (m_wizard ? gap : 0);
    const int width = std::max(pageWidth, buttonRow) + 2 * margin;
    widget->setFixedSize(width, buttonTop + buttonHeight + margin);

    struct Placed {
        UINT id;
        const char* text;
        int slot; // counted from the right edge
    };
    // Next and Finish share slot 1; UpdateButtons shows one of them at a time.
    static constexpr Placed kWizardButtons[] = {{ID_WIZBACK, "< &Back", 2},
                                                {ID_WIZNEXT, "&Next >", 1},
                                                {ID_WIZFINISH, "Finish", 1},
                                                {IDCANCEL, "Cancel", 0}};
    static constexpr Placed kSheetButtons[] = {
        {IDOK, "OK", 2}, {IDCANCEL, "Cancel", 1}, {ID_APPLY_NOW, "&Apply", 0}};
    const std::span<const Placed> placed =
        m_wizard ? std::span<const Placed>(kWizardButtons) : std::span<const Placed>(kSheetButtons);
    for (const Placed& spec : placed) {
        // The wizard's Cancel stands a little apart from Back and Next.
        const int apart = m_wizard && spec.id != IDCANCEL ? gap : 0;
        // With a margin of 10, gap of 6 and buttons 75 wide, a wizard no wider than its button row
        // is 263 wide. Back then starts at 263 - 10 - 225 - 12 - 6 = 10, Next at 91 and Cancel at
        // 178, which leaves a double gap before Cancel.
        const int x = width - margin - (spec.slot + 1) * buttonWidth - spec.slot * gap - apart;
        const DialogControl control{ControlKind::Button, int(spec.id), spec.text, BS_PUSHBUTTON, 0, 0, 0, 0};
        QWidget* button = CButton::CreateWidget(control, widget);
        button->setGeometry(x, buttonTop, buttonWidth, buttonHeight);
        auto handler = std::make_unique<CButton>();
        handler->AttachWidget(button, false);
        handler->SetDlgCtrlID(int(spec.id));
        m_buttons.push_back(std::move(handler));
    }
    // Apply stays disabled until a page reports a change through OnPageModified.
    if (CWnd* apply = GetDlgItem(int(ID_APPLY_NOW)))
        apply->EnableWindow(FALSE);
    // Only the tabbed sheet has an OK button; a wizard's default button is set in UpdateButtons.
    if (auto* ok = qobject_cast<QPushButton*>(GetDlgItem(IDOK) ? GetDlgItem(IDOK)->GetWidget() : nullptr))
        ok->setDefault(true);
    CenterWindow();
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    // Reset before WM_INITDIALOG is sent, because OnInitDialog can already end the sheet through
    // m_modal when the start page refuses.
    m_modal = ModalState();
    if (!CreateSheetWindow())
        return -1;
    SendMessage(WM_INITDIALOG);
    const int result = RunModal(*this, m_captionId, m_modal);
    // The pages, buttons and tabs are let go before the sheet's own window. Clearing m_created and
    // m_active as well lets a second DoModal build everything afresh; the page objects themselves
    // stay in m_pages.
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i])
            m_pages[i]->DestroyWindow();
    m_created.assign(m_pages.size(), false);
    m_active = -1;
    m_buttons.clear();
    m_tabs.reset();
    DestroyWindow();
    return result;
}

BOOL CPropertySheet::OnInitDialog() {
    // A start index past the last page falls back to the first page.
    const int start = int(m_startPage) < GetPageCount() ? int(m_startPage) : 0;
    if (!Activate(start))
        EndDialog(IDCANCEL);
    return TRUE;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

void CPropertySheet::EndDialog(int result) {
    EndModal(*this, m_modal, result);
}

// Shows the page at the index, creating its window on first use. FALSE means that the index is out
// of range, or that the page could not be created or refused; the page shown before then stays
// active.
BOOL CPropertySheet::Activate(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page)
        return FALSE;
    if (!m_created[size_t(index)]) {
        if (!page->CreatePage(this))
            return FALSE;
        m_created[size_t(index)] = true;
    }
    const int previous = m_active;
    // m_active changes before OnSetActive runs, so a page that asks the sheet for the active page
    // there finds itself. A refusal puts the old index back, and as nothing has been hidden yet
    // the old page is still on screen.
    m_active = index;
    if (!page->OnSetActive()) {
        m_active = previous;
        return FALSE;
    }
    if (CPropertyPage* left = GetPage(previous); left && left != page)
        left->ShowWindow(SW_HIDE);
    page->MoveWindow(m_pageLeft, m_pageTop, page->GetWidget()->width(), page->GetWidget()->height());
    page->ShowWindow(SW_SHOW);
    // Brings the tab in line when the change came from code, such as SetActivePage or a failed
    // apply, and not from a click on it.
    if (m_tabs)
        m_tabs->SetCurSel(index);
    UpdateButtons();
    return TRUE;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    // Without a window the index is only remembered as the start page for DoModal.
    if (!IsWindow()) {
        m_startPage = UINT(index);
        return TRUE;
    }
    // Choosing the page already shown succeeds without validating its data.
    if (index == m_active)
        return TRUE;
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive())
        return FALSE;
    return Activate(index);
}

void CPropertySheet::Navigate(bool forward) {
    CPropertyPage* page = GetActivePage();
    if (!page)
        return;
    // The page names its target before OnKillActive saves its data, so a page that decides by its
    // controls has to read them itself in OnWizardNext or OnWizardBack.
    const LRESULT target = forward ? page->OnWizardNext() : page->OnWizardBack();
    if (target == -1)
        return;
    // From page 1, a target of 0 leads to page 2 going forward or to page 0 going back. Any other
    // target is looked up as a template id; an unknown one gives -1 and the wizard stays where it
    // is.
    const int index = target == 0 ? m_active + (forward ? 1 : -1) : FindPageByTemplate(UINT(target));
    if (index < 0 || index >= GetPageCount())
        return;
    if (!page->OnKillActive())
        return;
    Activate(index);
}

void CPropertySheet::Finish() {
    CPropertyPage* page = GetActivePage();
    // OnKillActive is not called on this path, so OnWizardFinish is where the last page can store
    // its data or refuse.
    if (page && !page->OnWizardFinish())
        return;
    EndDialog(int(ID_WIZFINISH));
}

// Only the active page can refuse the cancel. After that each page that was created gets OnReset,
// including those not on screen.
void CPropertySheet::Cancel() {
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnQueryCancel())
        return;
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_created[i])
            m_pages[i]->OnReset();
    EndDialog(IDCANCEL);
}

// Saves the active page, then applies the created pages in order; pages left earlier were saved by
// OnKillActive at that time. OK closes the sheet afterwards, Apply keeps it open.
void CPropertySheet::Accept(bool close) {
    CPropertyPage* active = GetActivePage();
    if (active && !active->OnKillActive())
        return;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // Pages never opened have no controls and are skipped. The first page that refuses is
        // brought up and the rest are not asked, while pages before it have already applied their
        // data.
        if (m_created[i] && !m_pages[i]->OnApply()) {
            Activate(int(i));
            return;
        }
    }
    if (CWnd* apply = GetDlgItem(int(ID_APPLY_NOW)))
        apply->EnableWindow(FALSE);
    if (close)
        EndDialog(IDOK);
}

void CPropertySheet::OnPageModified(BOOL changed) {
    if (CWnd* apply = GetDlgItem(int(ID_APPLY_NOW)))
        apply->EnableWindow(changed);
}

void CPropertySheet::SetTitle(const std::string& title) {
    // The stored caption is used when the window is created later, where it takes precedence over
    // the string id.
    m_caption = title;
    if (IsWindow())
        SetWindowText(title);
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
    m_wizardButtons = flags;
    // Before the window exists the flags are only kept; Activate applies them with the first page.
    if (IsWindow())
        UpdateButtons();
}

void CPropertySheet::UpdateButtons() {
    if (!m_wizard)
        return;
    CWnd* back = GetDlgItem(int(ID_WIZBACK));
    CWnd* next = GetDlgItem(int(ID_WIZNEXT));
    CWnd* finish = GetDlgItem(int(ID_WIZFINISH));
    if (!back || !next || !finish)
        return;
    // Either finish flag puts Finish in the place of Next, but only PSWIZB_FINISH enables it. With
    // PSWIZB_BACK and PSWIZB_DISABLEDFINISH, Back works, Finish is shown greyed and Next is
    // hidden.
    const bool finishShown = (m_wizardButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    back->EnableWindow((m_wizardButtons & PSWIZB_BACK) != 0);
    next->EnableWindow((m_wizardButtons & PSWIZB_NEXT) != 0);
    finish->EnableWindow((m_wizardButtons & PSWIZB_FINISH) != 0);
    next->GetWidget()->setHidden(finishShown);
    finish->GetWidget()->setHidden(!finishShown);
    // The default mark moves along with visibility, so that Enter does not go to the hidden
    // button.
    static_cast<QPushButton*>(next->GetWidget())->setDefault(!finishShown);
    static_cast<QPushButton*>(finish->GetWidget())->setDefault(finishShown);
}

// Presses a button from code by sending the command that OnCommand handles. FALSE means the button
// is absent, disabled or hidden; TRUE says only that the command was sent, as the page may still
// have refused it.
BOOL CPropertySheet::PressButton(int button) {
    for (const SheetButton& entry : kPressable) {
        if (entry.press != button)
            continue;
        CWnd* control = GetDlgItem(int(entry.id));
        if (!control || !control->IsWindowEnabled() || control->GetWidget()->isHidden())
            return FALSE;
        SendMessage(WM_COMMAND, MAKEWPARAM(WORD(entry.id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The base class goes first, so a handler there can take a button's command before the sheet
    // acts on it.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(DWORD(wParam)) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(DWORD(wParam))) {
    case ID_WIZBACK:
        Navigate(false);
        return TRUE;
    case ID_WIZNEXT:
        Navigate(true);
        return TRUE;
    case ID_WIZFINISH:
        Finish();
        return TRUE;
    case IDOK:
        // A wizard has no OK button, so IDOK counts as Next there.
        if (m_wizard)
            Navigate(true);
        else
            Accept(true);
        return TRUE;
    case ID_APPLY_NOW:
        Accept(false);
        return TRUE;
    case IDCANCEL:
        Cancel();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == kTabControlId) {
        // Sent before the tab changes: a result of TRUE keeps the current tab when its page does
        // not validate.
        if (header->code == TCN_SELCHANGING) {
            CPropertyPage* active = GetActivePage();
            *result = active && !active->OnKillActive() ? TRUE : FALSE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            // The tab has already moved by now. If the new page cannot be activated, the tab is
            // set back to m_active, which Activate left at the old page.
            if (!Activate(m_tabs->GetCurSel()) && m_tabs)
                m_tabs->SetCurSel(m_active);
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing the window is turned into the Cancel command, so the active page can refuse it
    // through OnQueryCancel and the pages get their OnReset.
    if (message == WM_CLOSE) {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
