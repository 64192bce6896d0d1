/*
 * Keeps two parallel lists in step: the page at an index in m_pages belongs to the tab at that
 * index. A click on a tab asks the current page whether it may be left and ends in SelectPage,
 * which hides one page and shows the other. Sizes flow the opposite way: an added page can raise
 * m_requiredRect, from which LayoutTabCtrl sizes the tab control before LayoutPage places the
 * current page. CreateTabCtrl must have succeeded before pages can be added.
 */
#include "editor/TabView.h"

#include "editor/CtlTabCtrl.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SizeMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNAMIC(CTabView, CFormView)

namespace {
constexpr const char* kModule = "tabview";
constexpr UINT kBrushFailed = 15001;
constexpr UINT kPageFailed = 15002;
} // namespace

CTabView::CTabView(UINT templateId) : CFormView(templateId) {
    MapMessage(kNextControlIdMessage, [this](WPARAM, LPARAM) { return LRESULT(m_nNextControlId++); });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM) {
        LayoutTabCtrl();
        return LRESULT(0);
    });
    MapNotify(kTabControlId, TCN_SELCHANGE, [this](NMHDR*, LRESULT* result) {
        OnTabChanged();
        *result = 0;
    });
    MapCommand(kPrintListCommand, [this] { OnFilePrint(); });
}

CTabView::~CTabView() {
    // Pages go while the tab control still exists; left to member destruction they would outlive
    // m_pTabCtrl, which is declared last and so destroyed first.
    m_pages.clear();
}

void CTabView::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    CreateTabCtrl();
}

BOOL CTabView::CreateTabCtrl() {
    if (m_pTabCtrl)
        return TRUE;
    CWnd* control = GetDlgItem(kTabControlId);
    auto tabs = std::make_unique<CCtlTabCtrl>();
    if (!control || !tabs->Attach(control))
        return FALSE;
    tabs->SetBkColor(m_crBkColor);
    m_pTabCtrl = std::move(tabs);
    SendSizeMessages(*this);
    LayoutTabCtrl();
    return TRUE;
}

BOOL CTabView::SetBkColor(COLORREF color) {
    // An RGB colour leaves the high byte zero, so a value such as 0x01000000 is refused and the
    // old colour stays.
    if (color > 0xFFFFFF) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kBrushFailed);
        return FALSE;
    }
    m_crBkColor = color;
    if (m_pTabCtrl)
        m_pTabCtrl->SetBkColor(color);
    Invalidate();
    return TRUE;
}

int CTabView::TopInset() const {
    CRect item;
    if (m_pTabCtrl && m_pTabCtrl->GetItemCount() > 0)
        m_pTabCtrl->GetItemRect(std::max(m_pTabCtrl->GetCurSel(), 0), &item);
    // A tab whose rectangle ends at 20 gives an inset of 28; with nothing selected, tab 0 is
    // measured.
    return item.bottom + 8;
}

void CTabView::GrowRequiredRect(CTabPage& page) {
    CRect client;
    page.GetClientRect(&client);
    // Mirrors the subtractions in LayoutTabCtrl and LayoutPage, so change them together. With the
    // default margins a page 300 wide asks for 300 + 4 + 4 + 8 + 8 + 8 + 8 = 340; with an inset of
    // 28, one 200 high asks for 260.
    const LONG width = client.Width() + m_pageMargins.left + m_pageMargins.right + 8 + 8 + m_tabMargins.left +
                       m_tabMargins.right;
    const LONG height = client.Height() + m_pageMargins.top + m_pageMargins.bottom + TopInset() + 8 +
                        m_tabMargins.top + m_tabMargins.bottom;
    m_requiredRect.right = std::max(m_requiredRect.right, width);
    m_requiredRect.bottom = std::max(m_requiredRect.bottom, height);
}

BOOL CTabView::AddPage(const CRuntimeClass* pageClass, UINT dialogId, const std::string& title) {
    if (!m_pTabCtrl)
        return FALSE;
    const int index = GetPageCount();
    for (;;) {
        try {
            return AddPageAt(index, pageClass, dialogId, title);
        } catch (const CMemoryException& failure) {
            if (!RetryAfterMemoryFailure(index, failure))
                return FALSE;
        } catch (const std::bad_alloc&) {
            if (!RetryAfterMemoryFailure(index, CMemoryException()))
                return FALSE;
        }
    }
}

BOOL CTabView::AddPageAt(int index, const CRuntimeClass* pageClass, UINT dialogId, const std::string& title) {
    std::unique_ptr<CObject> made(pageClass ? pageClass->CreateObject() : nullptr);
    // The cast decides ownership: made lets go only once page holds the object, so an object that
    // is no CTabPage is still freed by made.
    std::unique_ptr<CTabPage> page(dynamic_cast<CTabPage*>(made.get()));
    if (page)
        made.release();
    if (!page || !page->Create(dialogId, this)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kPageFailed);
        return FALSE;
    }
    CTabPage& added = *page;
    // The page joins its list before the tab is inserted, and either step can run out of memory;
    // RetryAfterMemoryFailure therefore checks the two lists separately.
    m_pages.push_back(std::make_unique<CTabPageInfo>(std::move(page)));
    m_pTabCtrl->InsertItem(index, title);
    m_pTabCtrl->EnableTab(index, TRUE);
    added.ShowWindow(SW_HIDE);
    GrowRequiredRect(added);
    LayoutTabCtrl();
    return TRUE;
}

BOOL CTabView::RetryAfterMemoryFailure(int index, const CMemoryException& failure) {
    // What the failed attempt had added goes, page object included.
    if (GetPageCount() > index)
        m_pages.erase(m_pages.begin() + index);
    if (m_pTabCtrl->GetItemCount() > index)
        m_pTabCtrl->DeleteItem(index);
    return GetMessageLog().ReportException(kModule, __LINE__, failure) == IDRETRY;
}

BOOL CTabView::RemovePage(int index) {
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    m_pages.erase(m_pages.begin() + index);
    if (m_pTabCtrl)
        m_pTabCtrl->DeleteItem(index);
    // m_nCurrentPage must go on naming the same page: with page 3 current, removing page 1 makes
    // it 2. If the current page itself went, page 0 takes over.
    if (index == m_nCurrentPage) {
        m_nCurrentPage = 0;
        if (!m_pages.empty())
            SelectPage(0);
    } else if (index < m_nCurrentPage) {
        --m_nCurrentPage;
    }
    return TRUE;
}

void CTabView::RemoveAllPages() {
    m_pages.clear();
    if (m_pTabCtrl)
        m_pTabCtrl->DeleteAllItems();
    m_nCurrentPage = 0;
}

BOOL CTabView::EnableTab(int index, BOOL enable) {
    if (m_pTabCtrl)
        m_pTabCtrl->EnableTab(index, enable);
    return TRUE;
}

void CTabView::ShowPage(int index, int command) {
    CTabPage* page = GetPage(index);
    if (!page)
        return;
    if (command == SW_HIDE) {
        page->ShowWindow(SW_HIDE);
        return;
    }
    // LayoutTabCtrl moves just the current page, so a page that was hidden during a resize gets
    // its new size here.
    LayoutPage(index);
    page->ShowWindow(command);
    page->SetFocus();
    page->UpdateWindow();
}

BOOL CTabView::SelectPage(int index) {
    if (!m_pTabCtrl || !m_pTabCtrl->IsTabEnabled(index))
        return TRUE;
    if (CTabPage* current = GetPage(m_nCurrentPage)) {
        ShowPage(m_nCurrentPage, SW_HIDE);
        current->SendMessage(kPageHiddenMessage);
    }
    m_nCurrentPage = index;
    m_pTabCtrl->SetCurSel(index);
    ShowPage(index, SW_SHOW);
    CTabPageInfo& info = *m_pages[std::size_t(index)];
    // The flag is sent before it is cleared, so a page gets TRUE on its first showing and FALSE
    // from then on.
    info.m_pPage->SendMessage(kPageShownMessage, WPARAM(info.m_bFirstActivation));
    info.m_bFirstActivation = FALSE;
    return TRUE;
}

void CTabView::OnTabChanged() {
    CTabPage* current = GetCurrentPage();
    // The control has already moved its selection when TCN_SELCHANGE comes. If the page refuses to
    // be left, selecting m_nCurrentPage again moves the tab back, and that page receives the
    // hidden and shown messages.
    if (!current || current->CanLeavePage())
        SelectPage(m_pTabCtrl->GetCurSel());
    else
        SelectPage(m_nCurrentPage);
}

CTabPage* CTabView::GetPage(int index) const {
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[std::size_t(index)]->m_pPage.get();
}

void CTabView::LayoutTabCtrl() {
    if (!m_pTabCtrl)
        return;
    CRect client;
    GetClientRect(&client);
    // The larger size wins: a client 300 wide with 340 required gives 340, so pages are not
    // squeezed below their need.
    const LONG width = std::max(client.Width(), m_requiredRect.right);
    const LONG height = std::max(client.Height(), m_requiredRect.bottom);
    if (width <= 0 || height <= 0)
        return;
    m_pTabCtrl->MoveWindow(m_tabMargins.left, m_tabMargins.top,
                           width - m_tabMargins.left - m_tabMargins.right,
                           height - m_tabMargins.top - m_tabMargins.bottom);
    LayoutPage(m_nCurrentPage);
}

void CTabView::LayoutPage(int index) {
    CTabPage* page = GetPage(index);
    if (!page || !m_pTabCtrl)
        return;
    CRect tabs;
    m_pTabCtrl->GetClientRect(&tabs);
    const int top = TopInset();
    // Pages are children of the view, not of the tab control, so the tab control's own margin
    // counts too: by default 8 + 8 + 4 puts a page at x = 20.
    const int left = m_tabMargins.left + 8 + m_pageMargins.left;
    const int y = m_tabMargins.top + top + m_pageMargins.top;
    const int width = tabs.Width() - 8 - 8 - m_pageMargins.left - m_pageMargins.right;
    const int height = tabs.Height() - top - 8 - m_pageMargins.top - m_pageMargins.bottom;
    page->MoveWindow(left, y, std::max(width, 0), std::max(height, 0));
    // Pages that fill themselves (the comment text) learn their new size from the view that moved them.
    page->SendMessage(WM_SIZE, 0, MAKELPARAM(WORD(std::max(width, 0)), WORD(std::max(height, 0))));
}

void CTabView::LayoutAllPages() {
    for (int i = 0; i < GetPageCount(); ++i)
        LayoutPage(i);
}

BOOL CTabView::FocusFirstControl() {
    CTabPage* page = GetCurrentPage();
    const DialogTemplate* form = page ? DialogTemplates::Find(page->GetTemplateId()) : nullptr;
    if (!form)
        return FALSE;
    for (const DialogControl& control : form->controls) {
        CWnd* item = (control.style & WS_TABSTOP) ? page->GetDlgItem(control.id) : nullptr;
        if (item && item->IsWindowEnabled()) {
            item->SetFocus();
            return TRUE;
        }
    }
    return FALSE;
}

void CTabView::DoDataExchange(CDataExchange* exchange) {
    // Hidden pages take part as well, so one that was never shown can still fail the view's
    // exchange.
    for (const auto& info : m_pages)
        if (!info->m_pPage->UpdateData(exchange->m_bSaveAndValidate))
            exchange->Fail();
}
