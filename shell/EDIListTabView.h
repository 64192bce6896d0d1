// CEDIListTabView: the view of a list window, a tab view with one list page per section of its document.
// A section's list is fetched the first time its tab is shown (and again on Refresh), while the frame's
// loading flag lets the user stop the fetch; meanwhile the tab cannot change. It runs the frame's actions
// on the selected rows, shows rows the document changes, and offers the column chooser.
#pragma once

#include "editor/ListWindowView.h"
#include "editor/TabView.h"

class CEDIListDoc;
class CEDIListTabPage;

class CEDIListTabView : public CTabView, public IListWindowView {
    DECLARE_DYNCREATE(CEDIListTabView)

public:
    static constexpr UINT kFormId = 240;
    static constexpr UINT kPropertiesCommand = 32791;
    static constexpr UINT kRefreshCommand = 32824;

    CEDIListTabView();

    void OnInitialUpdate() override;
    // Shows the section's page and fetches its list unless it was fetched already.
    BOOL SelectPage(int index) override;
    BOOL HasSelection() override;
    void RunAction(int action) override;
    BOOL HideRow(int page, int row) override;
    BOOL RefreshRow(int page, int row) override;
    BOOL SetBkColor(COLORREF color) override { return CTabView::SetBkColor(color); }

    // Copies the current page's selected rows into the current section; TRUE when there are any.
    BOOL StoreSelection();
    // Fetches the current section's list again.
    void ResetCurrentList();
    // The column chooser on the current tab; the list is shown again in its new layout.
    void OnProperties();

    // "Print List": the current page's grid prints the list; the print dialog offers "Selection" and the
    // pages are counted once the grid knows them.
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;
    // When printing, one logical unit is one pixel of the screen.
    void OnPrepareDC(CDC* dc, CPrintInfo* info) override;

    CEDIListDoc* GetDocument() const;
    CEDIListTabPage* GetListPage(int index) const;

private:
    BOOL LoadList(int index);
    // Fetches the list of the tab again; the rows the user had selected (and the current one) stay so,
    // found by their keys, wherever the new read puts them.
    BOOL ReadListAgain(int index);
    LRESULT OnCommandHelp();
};
