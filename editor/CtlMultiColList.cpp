/*
 * Keeps the list's columns as definitions and its cell texts in rows of its own, while the control
 * holds only callbacks and row pointers. AddColumn collects definitions, ReadLayout keeps a stored
 * layout aside, and Initialize merges the two and inserts the visible columns. From then on a
 * definition index identifies a column in the cells, the sort and the menu commands, whereas the
 * control's column indices shift as columns come and go. Painting, header clicks and menu commands
 * arrive as messages and translate the control's index back to a definition before touching a row.
 */
#include "editor/CtlMultiColList.h"

#include "core/TypedValue.h"
#include "platform/base/Archive.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CCtlMultiColList, CListCtrl)

namespace {
constexpr const char* kModule = "MultiColList";
constexpr UINT kAddItemFailed = 17001;
constexpr UINT kShowColumnFailed = 17002;
constexpr UINT kHideColumnFailed = 17003;
constexpr UINT kSortFailed = 17004;
constexpr UINT kCreateFailed = 17005;
constexpr UINT kHeaderMenuFailed = 17006;
constexpr UINT kDeleteAllFailed = 17007;
constexpr UINT kDeleteFailed = 17008;
constexpr DWORD kHelpPopupBase = 0x40000;
constexpr int kMinimumWidth = 3;

} // namespace

CCtlMultiColList::CCtlMultiColList() {
    // The tip handling only watches the mouse: the message still goes on to the control, whose own
    // tracking depends on it.
    MapMessage(WM_MOUSEMOVE, [this](WPARAM wParam, LPARAM lParam) -> LRESULT {
        OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return DefWindowProc(WM_MOUSEMOVE, wParam, lParam);
    });
}

CCtlMultiColList::~CCtlMultiColList() = default;

// The item data is the row pointer that AppendRow stored, so callers check it for null before use.
CCtlMultiColListItem* CCtlMultiColList::Row(int item) const {
    return reinterpret_cast<CCtlMultiColListItem*>(GetItemData(item));
}

// Translates the control's column index into a definition index through the iSubItem that
// InsertDefinitionColumn stored. The two differ once a column is hidden: with definitions 0, 1 and
// 2 and number 1 hidden, control column 1 gives 2. The result is -1 for a column the control
// doesn't have or an index outside the definitions.
int CCtlMultiColList::DefinitionOfControlColumn(int column) const {
    LVCOLUMN description;
    description.mask = LVCF_SUBITEM;
    if (!GetColumn(column, &description) || description.iSubItem < 0 ||
        description.iSubItem >= int(m_columnDefs.size()))
        return -1;
    return description.iSubItem;
}

// The first match wins, so ids must be unique for each definition to be reachable by its id.
int CCtlMultiColList::DefinitionOfId(UINT columnId) const {
    for (std::size_t d = 0; d < m_columnDefs.size(); ++d)
        if (m_columnDefs[d]->m_nColumnId == columnId)
            return int(d);
    return -1;
}

BOOL CCtlMultiColList::InsertDefinitionColumn(int at, int definition) {
    const CCtlMultiColListColDef& def = *m_columnDefs[std::size_t(definition)];
    LVCOLUMN column;
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = def.m_nFormat;
    column.cx = def.m_nWidth;
    column.text = def.m_strTitle;
    // This is the only link from a control column back to its definition;
    // DefinitionOfControlColumn reads it.
    column.iSubItem = definition;
    return InsertColumn(at, column) >= 0;
}

BOOL CCtlMultiColList::AddColumn(UINT columnId, const std::string& title, int valueType, int format,
                                 DWORD helpId, int width, int position, BOOL hidden) {
    return RunWithRetry(kModule, __LINE__, [&] {
        auto def = std::make_unique<CCtlMultiColListColDef>();
        def->m_nColumnId = columnId;
        def->m_strTitle = title;
        def->m_nValueType = valueType;
        def->m_nFormat = format;
        def->m_nHelpId = helpId;
        // Only a negative width is measured: a title 40 wide gives 52, while 0 stays 0.
        def->m_nWidth = width < 0 ? int(GetFont().GetTextExtent(title).cx) + 12 : width;
        def->m_nPosition = position;
        def->m_bHidden = hidden;
        // The definition joins the list as the last step, once all its fields are set, so an
        // attempt that fails earlier leaves no partial column behind.
        m_columnDefs.push_back(std::move(def));
        return TRUE;
    });
}

// ---- initialisation ----

BOOL CCtlMultiColList::Initialize() {
    m_bHasHeader = (GetStyle() & LVS_NOCOLUMNHEADER) == 0;
    // Starts from the styles already set, so the ones added below don't remove others.
    DWORD extended = GetExtendedStyle();
    if (m_bHasHeader)
        extended |= LVS_EX_GRIDLINES;
    if (m_bHasHeader && m_bHeaderDragAllowed)
        extended |= LVS_EX_HEADERDRAGDROP;
    if (m_bFullRowSelect)
        extended |= LVS_EX_FULLROWSELECT;
    SetExtendedStyle(extended);
    // A list view gives its header child the id 0.
    m_header.SubclassDlgItem(0, this);
    m_titleTip.Create(this);
    // The order must be complete before any column is inserted, because the loop below uses each
    // place in it as the control's column index.
    if (!RunWithRetry(kModule, __LINE__, [this] {
            BuildVisibleOrder();
            return TRUE;
        }))
        return FALSE;
    BOOL built = TRUE;
    for (std::size_t i = 0; i < m_visibleOrder.size(); ++i) {
        if (InsertDefinitionColumn(int(i), int(m_visibleOrder[i])))
            continue;
        const CCtlMultiColListColDef& failed = *m_columnDefs[m_visibleOrder[i]];
        GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, failed.m_strTitle, int(i),
                                      int(failed.m_nColumnId));
        // The columns that could not be shown count as hidden at their places, so the stored layout and
        // the header menu still hold every column.
        for (std::size_t rest = i; rest < m_visibleOrder.size(); ++rest) {
            // With five visible columns and a failure at place 2, the columns at places 2, 3 and 4
            // become hidden with those positions, and the visible order shrinks to two.
            m_columnDefs[m_visibleOrder[rest]]->m_bHidden = TRUE;
            m_columnDefs[m_visibleOrder[rest]]->m_nPosition = int(rest);
        }
        m_visibleOrder.resize(i);
        built = FALSE;
        break;
    }
    // The menu comes after the insertion, since its check marks are taken from the hidden flags
    // that a failure above may have changed.
    if (m_bHasHeader)
        BuildHeaderMenu();
    m_bInitialized = built;
    return built;
}

// Merges the stored layout with the definitions. Stored entries go first and overrule a
// definition's own width and hidden flag; columns the layout doesn't mention are then fitted in at
// their own positions.
void CCtlMultiColList::BuildVisibleOrder() {
    m_visibleOrder.clear();
    std::vector<bool> placed(m_columnDefs.size(), false);
    for (std::size_t entry = 0; entry < m_savedIds.size(); ++entry) {
        const int d = DefinitionOfId(m_savedIds[entry]);
        // An id that no longer has a definition, or that occurs a second time, is passed over, so
        // no column is placed twice.
        if (d < 0 || placed[std::size_t(d)])
            continue;
        placed[std::size_t(d)] = true;
        CCtlMultiColListColDef& def = *m_columnDefs[std::size_t(d)];
        def.m_nWidth = int(m_savedWidths[entry]);
        def.m_bHidden = m_savedHidden[entry] != 0;
        // A hidden column remembers how many visible ones precede it. Stored A, hidden B, C gives
        // the order A, C and position 1 for B, so showing B puts it back between them.
        if (def.m_bHidden)
            def.m_nPosition = int(m_visibleOrder.size());
        else
            m_visibleOrder.push_back(UINT(d));
    }
    for (std::size_t d = 0; d < m_columnDefs.size(); ++d) {
        const CCtlMultiColListColDef& def = *m_columnDefs[d];
        if (placed[d] || def.m_bHidden)
            continue;
        // In an order of three, position 1 inserts before the second column, while -1 or 3 appends
        // at the end.
        if (def.m_nPosition >= 0 && def.m_nPosition < int(m_visibleOrder.size()))
            m_visibleOrder.insert(m_visibleOrder.begin() + def.m_nPosition, UINT(d));
        else
            m_visibleOrder.push_back(UINT(d));
    }
}

BOOL CCtlMultiColList::BuildHeaderMenu() {
    // The former menu goes first, so the menu can be built again without collecting duplicate
    // entries.
    m_headerMenu.DestroyMenu();
    BOOL made = m_headerMenu.CreatePopupMenu();
    bool anyHelp = false;
    for (std::size_t d = 0; made && d < m_columnDefs.size(); ++d) {
        CCtlMultiColListColDef& def = *m_columnDefs[d];
        // The command encodes the definition index, which OnCommand gets back by subtracting the
        // same base: definition 2 has command 32002.
        def.m_nMenuCommand = kFirstMenuCommand + UINT(d);
        made = m_headerMenu.AppendMenu(MF_STRING | (def.m_bHidden ? MF_UNCHECKED : MF_CHECKED),
                                       def.m_nMenuCommand, def.m_strTitle);
        anyHelp = anyHelp || def.m_nHelpId != 0;
    }
    // The help entry appears only if at least one column has a help id; OnHeaderRightClick then
    // enables or greys it for the column under the cursor.
    if (made && anyHelp)
        made = m_headerMenu.AppendMenu(MF_SEPARATOR) &&
               m_headerMenu.AppendMenu(MF_STRING, kWhatsThisCommand, "&What's This?");
    if (made)
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kHeaderMenuFailed);
    m_headerMenu.DestroyMenu();
    return FALSE;
}

// ---- rows ----

CCtlMultiColListItem* CCtlMultiColList::AppendRow(DWORD callerValue, int& index) {
    std::size_t slot = 0;
    const bool reused = !m_freeSlots.empty();
    if (!RunWithRetry(kModule, __LINE__, [&] {
            // The new row is built before the store is touched, so a failure while allocating its
            // cells changes nothing.
            CCtlMultiColListItem fresh(callerValue, m_columnDefs.size());
            if (reused) {
                slot = m_freeSlots.back();
                m_rows[slot] = std::move(fresh);
            } else {
                slot = m_rows.size();
                m_rows.push_back(std::move(fresh));
            }
            return TRUE;
        }))
        return nullptr;
    if (reused)
        m_freeSlots.pop_back();
    CCtlMultiColListItem* row = &m_rows[slot];
    // Set before the insertion, because ReleaseRow needs the slot number if the control refuses
    // the item.
    row->m_nSlot = slot;
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM;
    // Past the last item: the control appends it, without being asked for its count on every line.
    item.iItem = INT_MAX;
    // The control keeps no text of its own and asks for it with LVN_GETDISPINFO, which
    // OnGetDispInfo answers from the row.
    item.pszText = LPSTR_TEXTCALLBACK;
    item.lParam = reinterpret_cast<LPARAM>(row);
    index = InsertItem(item);
    if (index >= 0)
        return row;
    GetMessageLog().ReportMessage(kModule, __LINE__, kAddItemFailed);
    ReleaseRow(*row);
    return nullptr;
}

void CCtlMultiColList::ReleaseRow(CCtlMultiColListItem& row) {
    // Saved first, because the assignment below overwrites the row together with its slot number.
    const std::size_t slot = row.m_nSlot;
    // The cells' values go now; the slot waits for the next row.
    row = CCtlMultiColListItem(0, 0);
    row.m_nSlot = slot;
    m_freeSlots.push_back(slot);
}

int CCtlMultiColList::AddItem(DWORD callerValue) {
    int index = -1;
    return AppendRow(callerValue, index) != nullptr ? index : -1;
}

int CCtlMultiColList::AddItemEx(const std::vector<std::string>& texts, const std::vector<UINT>* idOrder,
                                const std::vector<int>* types, const std::vector<const void*>* values,
                                DWORD callerValue) {
    int item = -1;
    // The row just appended: asking the control for it again costs a lookup per line.
    CCtlMultiColListItem* row = AppendRow(callerValue, item);
    if (row == nullptr)
        return -1;
    // Each definition, hidden or not, looks up its own place in the caller's arrays. With the id
    // order 7, 3, the column with id 3 takes entry 1 of each array. A column without a place keeps
    // the cell of a fresh row.
    for (std::size_t d = 0; d < m_columnDefs.size(); ++d) {
        std::size_t position = 0;
        if (idOrder) {
            const auto found = std::find(idOrder->begin(), idOrder->end(), m_columnDefs[d]->m_nColumnId);
            if (found == idOrder->end())
                continue;
            position = std::size_t(found - idOrder->begin());
        } else if (d < m_idMap.size()) {
            position = m_idMap[d];
        } else {
            continue;
        }
        CCtlMultiColListCell& cell = row->m_cells[d];
        // The arrays may be shorter than the order: a missing text becomes empty, a missing type
        // becomes text, and a missing or null value leaves the cell without one.
        cell.m_strText = position < texts.size() ? texts[position] : std::string();
        // The type goes in before the value, since the value arrives as an untyped pointer.
        cell.SetType(types && position < types->size() ? (*types)[position] : tcText);
        if (values && position < values->size() && (*values)[position])
            RunWithRetry(kModule, __LINE__, [&] { return cell.SetValue((*values)[position]); });
    }
    return item;
}

BOOL CCtlMultiColList::SetColumnIdOrder(const std::vector<UINT>& ids) {
    // Filled aside and moved in at the end, so a missing id leaves the former order in force. For
    // the ids 9, 4, 6, the column with id 6 gets position 2.
    std::vector<UINT> map(m_columnDefs.size(), 0);
    for (std::size_t d = 0; d < m_columnDefs.size(); ++d) {
        const auto found = std::find(ids.begin(), ids.end(), m_columnDefs[d]->m_nColumnId);
        if (found == ids.end())
            return FALSE;
        map[d] = UINT(found - ids.begin());
    }
    m_idMap = std::move(map);
    return TRUE;
}

// Works for hidden columns too, as it reads the row and not the control. An unknown id or a
// missing row gives an empty string, which can't be told from an empty cell.
std::string CCtlMultiColList::GetColumnText(int item, UINT columnId) const {
    const CCtlMultiColListItem* row = Row(item);
    const int d = DefinitionOfId(columnId);
    return row && d >= 0 ? row->m_cells[std::size_t(d)].m_strText : std::string();
}

BOOL CCtlMultiColList::SetColumnText(int item, UINT columnId, const std::string& text, int type,
                                     const void* value) {
    CCtlMultiColListItem* row = Row(item);
    const int d = DefinitionOfId(columnId);
    if (!row || d < 0)
        return FALSE;
    CCtlMultiColListCell& cell = row->m_cells[std::size_t(d)];
    // Text and type are changed even when storing the value then fails and the result is FALSE.
    cell.m_strText = text;
    cell.SetType(type);
    const BOOL stored = !value || RunWithRetry(kModule, __LINE__, [&] { return cell.SetValue(value); });
    // The control holds no copy of the text, so it must be told to draw the item again.
    Update(item);
    return stored;
}

// Compares the whole text, case included, item by item in the current sort order, and returns the
// first match. Hidden columns can be searched as well.
int CCtlMultiColList::FindItem(UINT columnId, const std::string& text) const {
    const int d = DefinitionOfId(columnId);
    if (d < 0)
        return -1;
    for (int item = 0; item < GetItemCount(); ++item)
        if (const CCtlMultiColListItem* row = Row(item);
            row && row->m_cells[std::size_t(d)].m_strText == text)
            return item;
    return -1;
}

void CCtlMultiColList::SelectItem(int item) {
    for (int selected = GetNextItem(-1, LVNI_SELECTED); selected >= 0;
         selected = GetNextItem(selected, LVNI_SELECTED))
        SetItemState(selected, 0, LVIS_SELECTED);
    SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The selection mark is the anchor from which a later range selection extends, so it has to
    // follow the selected item.
    SetSelectionMark(item);
}

int CCtlMultiColList::GetDropHilightItem() const {
    return GetNextItem(-1, LVNI_DROPHILITED);
}

// At most one item stays highlighted. The highlight is taken only from items that carry it, and
// with on FALSE the given item loses it too. The result is the number of items, not an index.
int CCtlMultiColList::SetDropHilightItem(int item, BOOL on) {
    const int count = GetItemCount();
    for (int other = 0; other < count; ++other)
        if ((other != item || !on) && GetItemState(other, LVIS_DROPHILITED))
            SetItemState(other, 0, LVIS_DROPHILITED);
    if (on)
        SetItemState(item, LVIS_DROPHILITED, LVIS_DROPHILITED);
    Update(item);
    return count;
}

BOOL CCtlMultiColList::DeleteItem(int item) {
    // Fetched before the deletion, because afterwards the index belongs to the next item or to
    // none.
    CCtlMultiColListItem* row = Row(item);
    if (!CListCtrl::DeleteItem(item)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDeleteFailed);
        return FALSE;
    }
    // The slot is freed only if the pointer really is the row stored at that slot in this list,
    // and only after the control has let go of the item.
    if (row != nullptr && row->m_nSlot < m_rows.size() && &m_rows[row->m_nSlot] == row)
        ReleaseRow(m_rows[row->m_nSlot]);
    return TRUE;
}

BOOL CCtlMultiColList::DeleteAllItems() {
    if (!IsWindow())
        return TRUE;
    // The row data go only once their items are gone, so no item is ever left pointing at freed data.
    if (!CListCtrl::DeleteAllItems()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDeleteAllFailed);
        return FALSE;
    }
    m_rows.clear();
    // Slot numbers left over from the cleared rows would index past the end of the empty deque
    // when the next row is added.
    m_freeSlots.clear();
    return TRUE;
}

void CCtlMultiColList::OnDestroy() {
    // The items are deleted while the window still exists; without a window DeleteAllItems returns
    // at once and leaves the rows alone.
    DeleteAllItems();
    CListCtrl::OnDestroy();
}

// ---- notifications ----

BOOL CCtlMultiColList::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (message == WM_NOTIFY && header && header->code == LVN_GETDISPINFO) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
        // A request for something other than text, such as an image, is left unhandled.
        if (!(info->item.mask & LVIF_TEXT))
            return FALSE;
        OnGetDispInfo(info, result);
        return TRUE;
    }
    if (message == WM_NOTIFY && header && header->code == LVN_COLUMNCLICK) {
        OnColumnClick(reinterpret_cast<NMLISTVIEW*>(header));
        *result = 0;
        return TRUE;
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}

// Hands the control a pointer, not a copy, so the text must outlive this call. Three buffers are
// used in turn: a text stays valid until the third request after it. The index starts at 2, so the
// first request uses buffer 0.
void CCtlMultiColList::OnGetDispInfo(NMLVDISPINFO* info, LRESULT* result) {
    const int d = DefinitionOfControlColumn(info->item.iSubItem);
    const auto* row = reinterpret_cast<const CCtlMultiColListItem*>(info->item.lParam);
    m_nNextDisplayText = (m_nNextDisplayText + 1) % int(m_displayTexts.size());
    std::string& buffer = m_displayTexts[std::size_t(m_nNextDisplayText)];
    buffer = row && d >= 0 ? row->m_cells[std::size_t(d)].m_strText : std::string();
    info->item.pszText = buffer.c_str();
    *result = 0;
    // The parent is told only after the text is in place.
    NMHDR supplied{nullptr, 0, kMultiColListTextSupplied};
    NotifyParent(supplied);
}

BOOL CCtlMultiColList::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Only the header's own notifications are treated here; those of other windows go to the base
    // class.
    if (!header || header->hwndFrom != &m_header)
        return CListCtrl::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case NM_RCLICK:
        OnHeaderRightClick();
        *result = TRUE;
        return TRUE;
    case HDN_ITEMCHANGING:
    case HDN_ENDTRACK: {
        // No column can be dragged out of sight.
        auto* change = reinterpret_cast<NMHEADER*>(header);
        // Only a change that carries a width is adjusted: 1 becomes 3. The FALSE result then lets
        // the change go ahead with the corrected width.
        if (change->pitem && (change->pitem->mask & HDI_WIDTH) && change->pitem->cxy < kMinimumWidth)
            change->pitem->cxy = kMinimumWidth;
        *result = FALSE;
        return TRUE;
    }
    default:
        return CListCtrl::OnNotify(wParam, lParam, result);
    }
}

BOOL CCtlMultiColList::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    // A zero lParam marks a menu command; a command from a child control carries its window there.
    if (lParam == 0 && id == kWhatsThisCommand) {
        OnWhatsThis();
        return TRUE;
    }
    // The range follows the number of definitions: four columns answer to 32000 through 32003.
    if (lParam == 0 && id >= kFirstMenuCommand && id < kFirstMenuCommand + m_columnDefs.size()) {
        ToggleColumn(int(id - kFirstMenuCommand));
        return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}

// ---- sorting ----

int CCtlMultiColList::CompareRows(LPARAM row1, LPARAM row2, LPARAM list) {
    const auto& self = *reinterpret_cast<const CCtlMultiColList*>(list);
    const auto* first = reinterpret_cast<const CCtlMultiColListItem*>(row1);
    const auto* second = reinterpret_cast<const CCtlMultiColListItem*>(row2);
    const std::size_t d = std::size_t(self.m_nSortColumn);
    const CCtlMultiColListCell& a = first->m_cells[d];
    const CCtlMultiColListCell& b = second->m_cells[d];
    // Typed values decide when both cells hold one of the same type; otherwise the texts do.
    const int order = a.GetValue() && b.GetValue() && a.GetType() == b.GetType()
                          ? CompareTypedValues(a.GetType(), a.GetValue(), b.GetValue(), FALSE)
                          : CompareTypedValues(tcText, &a.m_strText, &b.m_strText, FALSE);
    return self.m_bSortAscending ? order : -order;
}

void CCtlMultiColList::OnColumnClick(const NMLISTVIEW* click) {
    const int d = DefinitionOfControlColumn(click->iSubItem);
    if (d < 0)
        return;
    // A second click on the same title reverses the direction, and a click on another one starts
    // ascending again. Definition indices are compared, so hiding or showing other columns between
    // the clicks makes no difference.
    if (d == m_nSortColumn) {
        m_bSortAscending = !m_bSortAscending;
    } else {
        m_nSortColumn = d;
        m_bSortAscending = TRUE;
    }
    if (!SortItems(&CCtlMultiColList::CompareRows, reinterpret_cast<DWORD_PTR>(this))) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kSortFailed);
        return;
    }
    // The header needs the control's column index here, not the definition index the sort is kept
    // by.
    m_header.SetSortColumn(click->iSubItem, m_bSortAscending);
}

void CCtlMultiColList::RefreshSortArrow() {
    if (m_nSortColumn < 0)
        return;
    // Stays -1 if the sort column is hidden, which takes the arrow away but keeps the sort column
    // and direction for when it is shown again.
    int shown = -1;
    for (int column = 0; column < GetColumnCount() && shown < 0; ++column)
        if (DefinitionOfControlColumn(column) == m_nSortColumn)
            shown = column;
    m_header.SetSortColumn(shown, m_bSortAscending);
}

// ---- the header menu ----

void CCtlMultiColList::OnHeaderRightClick() {
    if (!m_headerMenu.IsMenu())
        return;
    CPoint cursor;
    GetCursorPos(&cursor);
    // Two forms of the point are needed: the menu opens at screen coordinates, while the titles
    // are tested in the header's own.
    CPoint inHeader = cursor;
    m_header.ScreenToClient(&inHeader);
    // Cleared first, so that a click beside the titles doesn't keep the column of an earlier
    // click. The column and its rectangle are remembered for OnWhatsThis, which runs when the menu
    // command arrives.
    m_pHelpColumn = nullptr;
    for (int item = 0; item < m_header.GetItemCount(); ++item) {
        CRect rect;
        if (!m_header.GetItemRect(item, &rect) || !rect.PtInRect(inHeader))
            continue;
        m_rectHelpItem = rect;
        const int d = DefinitionOfControlColumn(item);
        m_pHelpColumn = d >= 0 ? m_columnDefs[std::size_t(d)].get() : nullptr;
        break;
    }
    const bool helpful = m_pHelpColumn && m_pHelpColumn->m_nHelpId != 0;
    m_headerMenu.EnableMenuItem(kWhatsThisCommand, MF_BYCOMMAND | (helpful ? MF_ENABLED : MF_GRAYED));
    m_headerMenu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, this);
}

void CCtlMultiColList::OnWhatsThis() {
    if (!m_pHelpColumn)
        return;
    // The help popup is placed under the middle of the title: edges at 100 and 180 give 140. The
    // position must be set before the call that opens the popup.
    CPoint below{(m_rectHelpItem.left + m_rectHelpItem.right) / 2, m_rectHelpItem.bottom};
    m_header.ClientToScreen(&below);
    WinHelp(MAKELONG(WORD(below.x), WORD(below.y)), HELP_SETPOPUP_POS);
    WinHelp(m_pHelpColumn->m_nHelpId + kHelpPopupBase, HELP_CONTEXTPOPUP);
}

void CCtlMultiColList::ToggleColumn(int definition) {
    if (m_columnDefs[std::size_t(definition)]->m_bHidden)
        ShowColumn(definition);
    else
        HideColumn(definition);
    // Adding or removing a column shifts the control's indices, so the arrow has to be placed
    // anew.
    RefreshSortArrow();
}

void CCtlMultiColList::ShowColumn(int definition) {
    CCtlMultiColListColDef& def = *m_columnDefs[std::size_t(definition)];
    int at = def.m_nPosition;
    // A position the control no longer has means the end: position 6 with four columns becomes 4.
    if (at < 0 || at > GetColumnCount())
        at = GetColumnCount();
    if (!InsertDefinitionColumn(at, definition)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kShowColumnFailed, def.m_strTitle, def.m_nPosition,
                                      int(def.m_nColumnId));
        return;
    }
    // The flag and the check mark change only after the column is really there, so a failed
    // insertion leaves both saying hidden.
    def.m_bHidden = FALSE;
    m_headerMenu.CheckMenuItem(def.m_nMenuCommand, MF_BYCOMMAND | MF_CHECKED);
}

void CCtlMultiColList::HideColumn(int definition) {
    CCtlMultiColListColDef& def = *m_columnDefs[std::size_t(definition)];
    int column = -1;
    for (int c = 0; c < GetColumnCount() && column < 0; ++c)
        if (DefinitionOfControlColumn(c) == definition)
            column = c;
    if (column < 0)
        return;
    // Position and width are taken before the deletion, because the control forgets them with the
    // column; ShowColumn restores from these values.
    def.m_nPosition = column;
    def.m_nWidth = GetColumnWidth(column);
    if (!DeleteColumn(column)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kHideColumnFailed, def.m_strTitle, def.m_nPosition,
                                      int(def.m_nColumnId));
        return;
    }
    def.m_bHidden = TRUE;
    m_headerMenu.CheckMenuItem(def.m_nMenuCommand, MF_BYCOMMAND | MF_UNCHECKED);
}

// ---- title tips over cells ----

void CCtlMultiColList::OnMouseMove(WPARAM keys, CPoint point) {
    // No tip appears while a button is held, as during a drag.
    if (keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))
        return;
    LVHITTESTINFO hit;
    hit.pt = point;
    if (SubItemHitTest(&hit) < 0 || !(hit.flags & LVHT_ONITEMLABEL))
        return;
    const CFont font = GetFont();
    // The padding is measured only the first time and after a change of font, not on every mouse
    // move.
    if (!m_bPaddingKnown || !(font == m_font)) {
        m_font = font;
        m_bPaddingKnown = true;
        m_nTextPadding = int(font.GetTextExtent(" ").cx) * 2;
    }
    // The first column has half the padding of the others. With a space 4 wide the padding is 8,
    // which gives an offset of 3 in the first column and 7 elsewhere.
    const int offset = (hit.iSubItem == 0 ? m_nTextPadding / 2 : m_nTextPadding) - 1;
    CRect cell;
    if (!GetSubItemRect(hit.iItem, hit.iSubItem, LVIR_LABEL, &cell))
        return;
    if (hit.iSubItem == 0)
        cell.right += 1;
    else
        cell.left += 1;
    // Tested against the adjusted cell, but before it grows by one at top and bottom, so that the
    // extra lines don't count as part of the cell.
    if (!cell.PtInRect(point))
        return;
    cell.top -= 1;
    cell.bottom += 1;
    const CCtlMultiColListItem* row = Row(hit.iItem);
    const int d = DefinitionOfControlColumn(hit.iSubItem);
    if (!row || d < 0)
        return;
    ClientToScreen(&cell);
    m_titleTip.Show(cell, row->m_cells[std::size_t(d)].m_strText, offset - 1, offset);
}

// ---- the stored layout ----

void CCtlMultiColList::Serialize(CArchive& ar) {
    try {
        if (ar.IsStoring())
            WriteLayout(ar);
        else
            ReadLayout(ar);
    } catch (...) {
        // A failure in either direction drops the sort state and the stored entries before it is
        // passed on. BuildVisibleOrder indexes the three arrays together, so they must never
        // differ in length.
        m_bSortAscending = TRUE;
        m_nSortColumn = -1;
        m_savedIds.clear();
        m_savedWidths.clear();
        m_savedHidden.clear();
        throw;
    }
}

void CCtlMultiColList::WriteLayout(CArchive& ar) {
    struct Entry {
        LONG id;
        LONG width;
        LONG hidden;
    };
    std::vector<Entry> entries;
    std::vector<int> order;
    // Visible columns are written in the order the user sees, which after dragging differs from
    // the control's column indices.
    bool readable = GetColumnOrderArray(order) != FALSE;
    for (int column : order) {
        LVCOLUMN description;
        description.mask = LVCF_SUBITEM | LVCF_WIDTH;
        if (!GetColumn(column, &description) || description.iSubItem < 0 ||
            description.iSubItem >= int(m_columnDefs.size())) {
            readable = false;
            break;
        }
        entries.push_back(
            {LONG(m_columnDefs[std::size_t(description.iSubItem)]->m_nColumnId), description.cx, 0});
    }
    if (readable)
        for (const auto& def : m_columnDefs) {
            if (!def->m_bHidden)
                continue;
            const Entry hidden{LONG(def->m_nColumnId), def->m_nWidth, 1};
            // Hidden columns are woven in at their positions: visible A, C and hidden B at 1 are
            // written as A, B, C, from which BuildVisibleOrder derives position 1 for B again.
            if (def->m_nPosition >= 0 && def->m_nPosition < int(entries.size()))
                entries.insert(entries.begin() + def->m_nPosition, hidden);
            else
                entries.push_back(hidden);
        }
    // The count is that of the entries written: the layout holds any number of columns.
    ar << LONG(kLayoutTag) << LONG(readable ? entries.size() : 0) << LONG(m_bSortAscending)
       << LONG(m_nSortColumn);
    // With a count of 0 already written, the reader expects no entries and the archive stays in
    // step.
    if (!readable)
        return;
    for (const Entry& entry : entries)
        ar << entry.id << entry.width << entry.hidden;
}

void CCtlMultiColList::ReadLayout(CArchive& ar) {
    LONG tag = 0;
    LONG count = 0;
    LONG ascending = 0;
    LONG sortColumn = 0;
    // The four leading values must be read in the order WriteLayout puts them, including the sort
    // values that aren't used.
    ar >> tag >> count >> ascending >> sortColumn;
    m_savedIds.clear();
    m_savedWidths.clear();
    m_savedHidden.clear();
    for (LONG entry = 0; entry < count; ++entry) {
        LONG id = 0;
        LONG width = 0;
        LONG hidden = 0;
        ar >> id >> width >> hidden;
        // The entries are only kept here; they take effect when Initialize calls
        // BuildVisibleOrder, so the layout has to be read before that.
        m_savedIds.push_back(UINT(id));
        m_savedWidths.push_back(UINT(width));
        m_savedHidden.push_back(UINT(hidden));
    }
    // The stored sort is not applied: the rows are not sorted when the layout comes back.
    m_bSortAscending = TRUE;
    m_nSortColumn = -1;
}
