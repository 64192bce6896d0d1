// CTabView: a form view that carries one tab control (dialog control 1033) and shows one page per tab. It
// adds, removes, lays out and switches pages, grows to the largest page, hands out control ids to
// children that make their own windows (WM_USER+32, from 700) and runs the pages' data exchange with its
// own.
#pragma once

#include "editor/TabPageInfo.h"
#include "platform/ui/FormView.h"

#include <memory>
#include <string>
#include <vector>

class CCtlTabCtrl;
class CMemoryException;

class CTabView : public CFormView {
    DECLARE_DYNAMIC(CTabView)

public:
    static constexpr int kTabControlId = 1033;
    static constexpr UINT kNextControlIdMessage = WM_USER + 32;
    static constexpr UINT kPageShownMessage = WM_USER + 230;
    static constexpr UINT kPageHiddenMessage = WM_USER + 231;
    static constexpr COLORREF kDefaultBkColor = 0x808080;
    // "Print &List...": the view's standard print command.
    static constexpr UINT kPrintListCommand = 32792;

    explicit CTabView(UINT templateId);
    ~CTabView() override;

    void OnInitialUpdate() override;
    // Once per view: attaches the program's tab control to control 1033.
    BOOL CreateTabCtrl();
    // FALSE after reporting 15001 when the colour cannot be taken.
    BOOL SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_crBkColor; }

    // Appends a page of the class on the template under the title; FALSE after reporting 15002. Running
    // out of memory drops the half-added page and is reported; the answer Retry tries again.
    BOOL AddPage(const CRuntimeClass* pageClass, UINT dialogId, const std::string& title);
    BOOL RemovePage(int index);
    // Every page and tab goes; the size the pages needed stays.
    void RemoveAllPages();
    BOOL EnableTab(int index, BOOL enable);
    void ShowPage(int index, int command);
    // Hides the current page (WM_USER+231), shows page `index` (WM_USER+230 with its first-activation
    // flag). A disabled or missing tab is left alone; TRUE either way.
    virtual BOOL SelectPage(int index);
    CTabPage* GetPage(int index) const;
    CTabPage* GetCurrentPage() const { return GetPage(m_nCurrentPage); }
    int GetActiveTab() const { return m_nCurrentPage; }
    int GetPageCount() const { return int(m_pages.size()); }
    CCtlTabCtrl* GetTabCtrl() const { return m_pTabCtrl.get(); }
    // The size the largest page needs, margins included.
    const CRect& GetRequiredRect() const { return m_requiredRect; }

    void LayoutTabCtrl();
    void LayoutPage(int index);
    void LayoutAllPages();
    // Focuses the first enabled tab-stop control of the current page; FALSE when there is none.
    BOOL FocusFirstControl();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL AddPageAt(int index, const CRuntimeClass* pageClass, UINT dialogId, const std::string& title);
    // Drops what a failed attempt to add page `index` left and reports the failure; TRUE for Retry.
    BOOL RetryAfterMemoryFailure(int index, const CMemoryException& failure);
    void OnTabChanged();
    void GrowRequiredRect(CTabPage& page);
    int TopInset() const;

    CRect m_tabMargins{8, 8, 8, 8}; // left, top, right, bottom
    CRect m_pageMargins{4, 4, 4, 4};
    int m_nCurrentPage = 0;
    int m_nNextControlId = 700;
    CRect m_requiredRect;
    COLORREF m_crBkColor = kDefaultBkColor;
    std::vector<std::unique_ptr<CTabPageInfo>> m_pages;
    std::unique_ptr<CCtlTabCtrl> m_pTabCtrl;
};
