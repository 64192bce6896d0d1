/*
 * Shows one tab per section of the document and reads a section's query into its page when the tab
 * is selected. Tab, page and section share one index, and SelectSection must make the document's
 * current section match the active tab before a list is read. During a read the frame's loading
 * flag blocks tab changes and closing, and clearing it stops the fetch. Reading a list again keeps
 * the selection by remembering row keys, since row numbers may change. Object actions go through
 * RunAction, which copies the grid's selection to the document first.
 */
#include "shell/EDIListTabView.h"

#include "core/EDILogicalDB.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "objmgr/Query.h"
#include "platform/ui/DC.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/StandardIds.h"
#include "shell/AppQueryServices.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDIListTabPage.h"
#include "shell/ListDocSection.h"
#include "shell/QueryRerun.h"

#include <string>
#include <unordered_set>
#include <vector>

IMPLEMENT_DYNCREATE(CEDIListTabView, CTabView)

namespace {
constexpr int kNewAction = 1;

// A row's keys as one text, by which the row is found again after the list is read again.
std::string KeyText(const CQuery& query, const CQueryRow& row) {
    std::string text;
    const std::vector<int>& types = query.GetKeyTypes();
    // The separator keeps different keys apart: "ab" and "c" would otherwise give the same text as
    // "a" and "bc".
    for (std::size_t k = 0; k < row.GetKeyCount() && k < types.size(); ++k)
        text += FormatTypedValueDisplay(types[k], row.GetKey(k), FALSE) + '\x1f';
    return text;
}

// The selected rows and the current row of a list, by their keys.
struct ListSelection {
    std::unordered_set<std::string> selected;
    std::string current;
    int currentColumn = 0;
};

// Must run before the list is read again, while the grid and the query still describe the same
// rows. Texts are kept instead of row pointers because the read replaces the rows.
ListSelection SelectionOf(CListGrid& grid, CQuery& query) {
    ListSelection selection;
    const auto& rows = query.GetRows();
    std::vector<UINT> selected;
    grid.GetSelectedRows(selected);
    for (UINT row : selected)
        if (row < rows.size())
            selection.selected.insert(KeyText(query, *rows[row]));
    int row = 0;
    if (grid.GetCurrentCell(row, selection.currentColumn)) {
        // A grid row is not a list row, so it is translated first; a negative result means no list
        // row lies there.
        const int listRow = grid.GetListRow(row);
        if (listRow >= 0 && std::size_t(listRow) < rows.size())
            selection.current = KeyText(query, *rows[std::size_t(listRow)]);
    }
    return selection;
}

// Selects the rows of the keys again, wherever the new read put them (runs of rows at once). A read shows
// the rows in the query's order, so list row i is grid row i + 1.
void Reselect(CListGrid& grid, CQuery& query, const ListSelection& selection) {
    // With nothing to restore, the first row stays current, as LoadList left it.
    if (selection.selected.empty() && selection.current.empty())
        return;
    grid.SelectRows(1, grid.GetRowCount(), FALSE);
    const auto& rows = query.GetRows();
    int runStart = 0;
    // The loop goes one step past the last row to close a run that reaches the end. If rows 1, 2
    // and 4 of five match, it selects grid rows 2 to 3 and then 5 to 5. A runStart of 0 means no
    // run is open, which works because grid rows start at 1.
    for (std::size_t i = 0; i <= rows.size(); ++i) {
        const bool picked = i < rows.size() && rows[i]->m_nDeleted == 0 &&
                            selection.selected.contains(KeyText(query, *rows[i]));
        if (picked && runStart == 0)
            runStart = int(i) + 1;
        if (!picked && runStart != 0) {
            grid.SelectRows(runStart, int(i), TRUE);
            runStart = 0;
        }
        // If the current row is no longer in the list, no key matches and the cell set by LoadList
        // stays current.
        if (i < rows.size() && !selection.current.empty() && KeyText(query, *rows[i]) == selection.current) {
            grid.SetCurrentCell(int(i) + 1, selection.currentColumn);
            grid.ScrollCellInView(int(i) + 1, selection.currentColumn);
        }
    }
}
constexpr int kSystemsType = 0;
constexpr DWORD kHelpBase = 0x10000;
} // namespace

CEDIListTabView::CEDIListTabView() : CTabView(kFormId) {
    MapCommand(kPropertiesCommand, [this] { OnProperties(); });
    MapCommand(kRefreshCommand, [this] { ResetCurrentList(); });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM) -> LRESULT {
        LayoutTabCtrl();
        LayoutAllPages();
        return 0;
    });
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) { return OnCommandHelp(); });
}

CEDIListDoc* CEDIListTabView::GetDocument() const {
    return dynamic_cast<CEDIListDoc*>(CTabView::GetDocument());
}

CEDIListTabPage* CEDIListTabView::GetListPage(int index) const {
    return dynamic_cast<CEDIListTabPage*>(GetPage(index));
}

void CEDIListTabView::OnInitialUpdate() {
    CTabView::OnInitialUpdate();
    CEDIListDoc* document = GetDocument();
    if (document == nullptr)
        return;
    // Pages are added in section order; the rest of the class relies on a tab's index being its
    // section's index.
    for (const auto& section : document->GetSections())
        AddPage(RUNTIME_CLASS(CEDIListTabPage), CEDIListTabPage::kTemplateId, section->GetCaption());
    if (document->GetSystem() != nullptr)
        CTabView::SetBkColor(document->GetSystem()->GetColor());
    LayoutTabCtrl();
}

BOOL CEDIListTabView::SelectPage(int index) {
    auto* frame = dynamic_cast<CEDIListFrame*>(GetParentFrame());
    // While a list loads the tab stays where it is: the fetch fills the current page.
    if (frame != nullptr && frame->IsLoading() && index != GetActiveTab()) {
        // Selecting the active tab again undoes a change the tab control may already show.
        CTabView::SelectPage(GetActiveTab());
        MessageBeep(UINT(-1));
        return FALSE;
    }
    CTabView::SelectPage(index);
    // A list page fills the tab control, whatever the size of its form.
    LayoutPage(index);
    CEDIListDoc* document = GetDocument();
    if (document == nullptr || !document->SelectSection(index))
        return FALSE;
    CEDIListTabPage* page = GetListPage(index);
    if (page == nullptr)
        return FALSE;
    // A missing query is not run. Its page is filled once with what the query holds, and the tab
    // still counts as selected.
    if (document->GetSection()->GetQuery()->IsMissing()) {
        if (!page->IsLoaded())
            page->ShowList(document->GetSection()->GetQuery());
        return TRUE;
    }
    // Other lists are read each time their tab is selected, not only the first time.
    return LoadList(index);
}

// The page comes from the index but the query from the document's current section, so the caller
// must have selected that section. Neither is checked for null here.
BOOL CEDIListTabView::LoadList(int index) {
    CEDIListDoc* document = GetDocument();
    CEDIListTabPage* page = GetListPage(index);
    CQuery* query = document->GetSection()->GetQuery();
    auto* frame = dynamic_cast<CEDIListFrame*>(GetParentFrame());
    auto* services = dynamic_cast<CAppQueryServices*>(GetQueryServices());
    if (frame != nullptr) {
        // The flag is set before the query begins to watch it; a flag still at 0 would look like a
        // request to stop.
        frame->SetLoading(1);
        if (services != nullptr)
            services->WatchLoadingFlag(*query, frame->GetLoadingFlag());
    }
    // The frame refuses to close while the flag is set, so document, page and query outlive the fetch.
    const BOOL loaded = query->Execute(document->GetSystem(), &page->GetGrid(), TRUE);
    if (services != nullptr)
        services->StopWatching(*query);
    if (frame != nullptr)
        frame->SetLoading(0);
    // The page counts as loaded even when the read failed or was stopped, since it then shows the
    // rows that did arrive.
    page->SetLoaded(TRUE);
    // Row 0 is not a list row, so the first one is row 1.
    if (page->GetGrid().GetRowCount() > 0) {
        page->GetGrid().SetCurrentCell(1, 0);
        page->GetGrid().ScrollCellInView(1, 0);
    }
    return loaded;
}

// SelectSection comes before the query is used, so that the query belongs to the visible tab.
void CEDIListTabView::ResetCurrentList() {
    CEDIListDoc* document = GetDocument();
    if (document == nullptr || !document->SelectSection(GetActiveTab()) ||
        !CanRunAgain(*document->GetSection()->GetQuery()))
        return;
    ReadListAgain(GetActiveTab());
}

BOOL CEDIListTabView::ReadListAgain(int index) {
    CEDIListTabPage* page = GetListPage(index);
    CQuery* query = GetDocument()->GetSection()->GetQuery();
    // LoadList moves the current cell to row 1, so the selection is taken before it and put back
    // after it.
    const ListSelection selection = SelectionOf(page->GetGrid(), *query);
    const BOOL loaded = LoadList(index);
    Reselect(page->GetGrid(), *query, selection);
    return loaded;
}

void CEDIListTabView::OnProperties() {
    CEDIListDoc* document = GetDocument();
    const int index = GetActiveTab();
    if (document == nullptr || document->GetSection() == nullptr)
        return;
    // The dialog may put another query in place of this one; the two are alive together, so the address
    // tells them apart.
    const CQuery* before = document->GetSection()->GetQuery();
    // The tab index was taken before the dialog, and the section is selected again because the
    // dialog may have changed what it holds.
    if (!document->ChooseColumns() || !document->SelectSection(index))
        return;
    CQuery* query = document->GetSection()->GetQuery();
    // OK reads the list again, so objects added since the last read show too.
    const bool runs = query == before ? CanRunAgain(*query) : !query->IsMissing();
    if (runs)
        ReadListAgain(index);
    else
        GetListPage(index)->ShowList(query);
}

// Asks the grid itself, so the answer is current even before StoreSelection has run.
BOOL CEDIListTabView::HasSelection() {
    CEDIListTabPage* page = GetListPage(GetActiveTab());
    return page != nullptr && !page->GetSelectedRows().empty();
}

// Replaces the section's selection with the grid's, because the document's actions read only the
// section. FALSE means there is nothing to act on.
BOOL CEDIListTabView::StoreSelection() {
    CEDIListDoc* document = GetDocument();
    CEDIListTabPage* page = GetListPage(GetActiveTab());
    if (document == nullptr || document->GetSection() == nullptr || page == nullptr)
        return FALSE;
    CListDocSection& section = *document->GetSection();
    section.ClearSelection();
    for (UINT row : page->GetSelectedRows())
        section.AddSelection(row);
    return !section.GetSelectedRows().empty();
}

void CEDIListTabView::RunAction(int action) {
    CEDIListDoc* document = GetDocument();
    // New needs no rows, so the stored selection is left as it was. Other actions stop here when
    // nothing is selected.
    if (document == nullptr || (action != kNewAction && !StoreSelection()))
        return;
    document->DoAction(action);
    // Actions on systems change that list at once.
    if (document->GetSection() != nullptr && document->GetSection()->GetQuery() != nullptr &&
        document->GetSection()->GetQuery()->GetObjectType() == kSystemsType)
        ResetCurrentList();
}

BOOL CEDIListTabView::HideRow(int page, int row) {
    CEDIListTabPage* listPage = GetListPage(page);
    return listPage != nullptr && listPage->HideRow(row);
}

BOOL CEDIListTabView::RefreshRow(int page, int row) {
    CEDIListDoc* document = GetDocument();
    CEDIListTabPage* listPage = GetListPage(page);
    if (document == nullptr || listPage == nullptr || page >= document->GetSectionCount())
        return FALSE;
    // Uses the section of the given page, not the current one, so a tab in the background can be
    // refreshed as well.
    return listPage->RefreshRow(document->GetSections()[page]->GetQuery(), row);
}

LRESULT CEDIListTabView::OnCommandHelp() {
    CEDIListDoc* document = GetDocument();
    if (document == nullptr || document->GetSection() == nullptr ||
        document->GetSection()->GetQuery() == nullptr)
        return 0;
    const ObjDesc* desc = FindObjDesc(document->GetSection()->GetQuery()->GetObjectType());
    // The topic is the base plus the type's name id: an id of 0x20 asks for 0x10020. An unknown
    // type asks for the base topic. The nonzero result marks the help request as handled.
    WinHelp(kHelpBase + (desc != nullptr ? desc->displayNameId : 0), HELP_CONTEXT);
    return TRUE;
}

// ---- printing the list ----

BOOL CEDIListTabView::OnPreparePrinting(CPrintInfo* info) {
    info->SetMaxPage(0xFFFF);
    // Clearing this flag enables the Selection choice in the print dialog, so it must happen
    // before DoPreparePrinting shows it. The high page limit stands in for a page count that is
    // not known yet.
    info->m_pPD->m_pd.Flags &= ~PD_NOSELECTION;
    return DoPreparePrinting(info);
}

// The grid of the active tab does the printing; the document's title heads it, or the window text
// if there is no document.
void CEDIListTabView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    if (CEDIListTabPage* page = GetListPage(GetActiveTab()))
        page->GetGrid().OnBeginPrinting(dc, info,
                                        GetDocument() ? GetDocument()->GetTitle() : GetWindowText());
}

void CEDIListTabView::OnPrint(CDC* dc, CPrintInfo* info) {
    if (CEDIListTabPage* page = GetListPage(GetActiveTab()))
        page->GetGrid().OnPrint(dc, info);
}

void CEDIListTabView::OnEndPrinting(CDC* dc, CPrintInfo* info) {
    if (CEDIListTabPage* page = GetListPage(GetActiveTab()))
        page->GetGrid().OnEndPrinting(dc, info);
}

void CEDIListTabView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    CTabView::OnPrepareDC(dc, info);
    if (!dc->IsPrinting())
        return;
    CDC screen;
    // This mode comes first because fixed mapping modes ignore the extents. With extents of 96 and
    // 600, 96 logical units cover 600 printer dots, so a column 48 units wide prints 300 dots
    // wide, half an inch on both devices.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY));
    dc->SetViewportExt(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
}
