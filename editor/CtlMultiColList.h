// CCtlMultiColList: the program's report-style list. Its columns are defined once, each with a stable id;
// the user hides and shows them from a menu on the header, reorders and resizes them, sorts the rows by a
// click on a column title (ascending, then descending) and asks for a column's context help. Each row keeps
// one text and, optionally, one typed value per column: texts are handed to the control on demand (the
// parent hears of each with WM_NOTIFY code WM_USER+61) and typed values decide the sort order. The layout
// (order, widths, hidden columns) is stored with Serialize.
#pragma once

#include "editor/CtlHeader.h"
#include "editor/CtlMultiColListColDef.h"
#include "editor/CtlMultiColListItem.h"
#include "editor/CtlTitleTip.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Menu.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// Sent to the parent (WM_NOTIFY) after every text the list handed to the control.
inline constexpr UINT kMultiColListTextSupplied = WM_USER + 61;

class CCtlMultiColList : public CListCtrl {
    DECLARE_DYNCREATE(CCtlMultiColList)

public:
    static constexpr UINT kFirstMenuCommand = 32000;
    static constexpr UINT kWhatsThisCommand = 5;
    static constexpr int kLayoutTag = 0x4040;

    CCtlMultiColList();
    ~CCtlMultiColList() override;

    // A negative width becomes the title's width in the list's font plus 12.
    BOOL AddColumn(UINT columnId, const std::string& title, int valueType, int format, DWORD helpId,
                   int width, int position, BOOL hidden);
    void SetFullRowSelect(BOOL fullRowSelect) { m_bFullRowSelect = fullRowSelect; }
    // Call once after the columns are added and, optionally, the stored layout read.
    BOOL Initialize();

    // Appends an item whose texts are asked for on demand; its index, or -1 after a message.
    int AddItem(DWORD callerValue);
    // AddItem, then each column's text, type code (4 when none is given) and typed value (none when not
    // given) from the caller's arrays at the position the id order gives for the column's id (without an
    // order, the one of SetColumnIdOrder).
    int AddItemEx(const std::vector<std::string>& texts, const std::vector<UINT>* idOrder,
                  const std::vector<int>* types, const std::vector<const void*>* values, DWORD callerValue);
    // The position of each column's id in the caller's arrays; FALSE when an id is missing.
    BOOL SetColumnIdOrder(const std::vector<UINT>& ids);
    std::string GetColumnText(int item, UINT columnId) const;
    BOOL SetColumnText(int item, UINT columnId, const std::string& text, int type, const void* value);
    int FindItem(UINT columnId, const std::string& text) const;
    void SelectItem(int item);
    int GetDropHilightItem() const;
    int SetDropHilightItem(int item, BOOL on);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();

    void Serialize(CArchive& ar) override;
    virtual BOOL BuildHeaderMenu();

    CCtlHeader& GetHeader() { return m_header; }
    const CMenu& GetHeaderMenu() const { return m_headerMenu; }
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    static int CompareRows(LPARAM row1, LPARAM row2, LPARAM list);
    CCtlMultiColListItem* Row(int item) const;
    int DefinitionOfControlColumn(int column) const;
    int DefinitionOfId(UINT columnId) const;
    BOOL InsertDefinitionColumn(int at, int definition);
    // Appends an item for a new row; the row, or nullptr after a message (the item's index in index).
    CCtlMultiColListItem* AppendRow(DWORD callerValue, int& index);
    void ReleaseRow(CCtlMultiColListItem& row);

    void OnGetDispInfo(NMLVDISPINFO* info, LRESULT* result);
    void OnColumnClick(const NMLISTVIEW* click);
    void OnHeaderRightClick();
    void OnMouseMove(WPARAM keys, CPoint point);
    void OnWhatsThis();
    void ToggleColumn(int definition);
    void ShowColumn(int definition);
    void HideColumn(int definition);
    // Keeps the arrow on the column that shows the sort column after columns come or go.
    void RefreshSortArrow();
    void BuildVisibleOrder();
    void WriteLayout(CArchive& ar);
    void ReadLayout(CArchive& ar);

    BOOL m_bInitialized = FALSE;
    BOOL m_bHeaderDragAllowed = TRUE;
    // The lists of the program show one object per row.
    BOOL m_bFullRowSelect = TRUE;
    BOOL m_bSortAscending = TRUE;
    BOOL m_bHasHeader = TRUE;
    int m_nSortColumn = -1;
    std::vector<std::unique_ptr<CCtlMultiColListColDef>> m_columnDefs;
    std::vector<UINT> m_visibleOrder;
    std::vector<UINT> m_idMap;
    CCtlHeader m_header;
    CCtlTitleTip m_titleTip;
    int m_nTextPadding = 0;
    CFont m_font;
    bool m_bPaddingKnown = false;
    CMenu m_headerMenu;
    CRect m_rectHelpItem;
    CCtlMultiColListColDef* m_pHelpColumn = nullptr;
    std::array<std::string, 3> m_displayTexts;
    int m_nNextDisplayText = 2;
    std::vector<UINT> m_savedIds;
    std::vector<UINT> m_savedWidths;
    std::vector<UINT> m_savedHidden;
    // The row data, owned here while their items point to them. A deque keeps every row in place as rows
    // are added and holds them in blocks, so a fill of thousands allocates per block, not per row; each row
    // knows its slot, so a deleted row's slot is freed without a search and taken by the next row.
    std::deque<CCtlMultiColListItem> m_rows;
    std::vector<std::size_t> m_freeSlots;
};
