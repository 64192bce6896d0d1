/*
 * Shows the visible rows of a join table in a grid on a dialog page and writes edits back into
 * them. Grid rows and table rows are numbered separately; m_rowMap links them and must change
 * together with the grid's rows. Decisions such as making a new row, offering choices or reacting
 * to a stored value are left to the parent page, which is asked by messages that share m_cellRef.
 * SetTable has to come before LoadRows and StoreAllRows, which accept no other table. A deleted
 * row is hidden and marked, and Reload after a save drops it from the table.
 */
#include "editor/EditGrid.h"

#include "editor/EDIJoinRow.h"
#include "editor/JoinTable.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/grid/GridLayout.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SysColor.h"
#include "services/MessageBoxes.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {
constexpr UINT kNeedsSelection = 10001;
constexpr UINT kConfirmDelete = 15150;
constexpr COLORREF kInvalidText = RGB(255, 0, 0);
constexpr int kMinRowHeight = 15;
constexpr int kMinColWidth = 20;
constexpr int kRowHeaderWidth = 25;
constexpr int kSortField = 10;

bool IsCombo(GridControl control) {
    return control == GridControl::ComboBox || control == GridControl::DropDownList;
}
} // namespace

BOOL CEDIEditGrid::AttachToDlgItem(int controlId, CWnd* parent, int anchors) {
    if (!SubclassDlgItem(UINT(controlId), parent))
        return FALSE;
    m_nAnchors = anchors;
    Initialize();
    return TRUE;
}

void CEDIEditGrid::OnInitialUpdate() {
    // A missing layout leaves the grid with plain edit columns.
    if (GetLayout() == nullptr) {
        // The control's window text names its layout; a layout that was set earlier takes
        // precedence.
        const std::string name = GetWindowText();
        if (!name.empty())
            SetLayout(GridLayouts::Find(name));
    }
    CGXBrowserWnd::OnInitialUpdate();
    SetMinTrackSize(kMinRowHeight, kMinColWidth);
    SetColWidth(0, kRowHeaderWidth);
}

// Only remembers the document and table; rows appear with the next LoadRows. Without a document,
// or with one that is not editable, the grid is read-only and has no append row.
BOOL CEDIEditGrid::SetTable(CEDIObManager* document, CEDIJoinTable* table) {
    m_pDocument = document;
    m_pTable = table;
    const BOOL editable = document != nullptr && document->IsEditable();
    SetReadOnly(!editable);
    SetAppendRow(editable);
    return TRUE;
}

// Answers -1 for the header, the append row and numbers outside the map, so callers can pass any
// grid row.
int CEDIEditGrid::DataRowOf(int gridRow) const {
    return gridRow >= 0 && std::size_t(gridRow) < m_rowMap.size() ? m_rowMap[std::size_t(gridRow)] : -1;
}

int CEDIEditGrid::GridRowOf(int dataRow) const {
    // The header's map entry is -1 too, so a search for -1 would wrongly find grid row 0.
    if (dataRow < 0)
        return -1;
    const auto found = std::find(m_rowMap.begin(), m_rowMap.end(), dataRow);
    return found == m_rowMap.end() ? -1 : int(found - m_rowMap.begin());
}

CJoinRow* CEDIEditGrid::JoinRow(int dataRow) const {
    // The base class's version is named explicitly because CEDIJoinTable has its own GetRowAt,
    // which yields a CEDIJoinRow.
    return m_pTable != nullptr ? m_pTable->CJoinTable::GetRowAt(dataRow) : nullptr;
}

// The page can answer through m_cellRef as well as by the return value: for WM_EDITGRID_NEWROW it
// leaves the new data row there. The next message overwrites the reference, so a result has to be
// read before another one is sent.
LRESULT CEDIEditGrid::SendCellRef(UINT message, int first, int second, int row, int col) {
    m_cellRef.Init(first, second, row, col);
    CWnd* page = GetParent();
    return page != nullptr ? page->SendMessage(message, 0, reinterpret_cast<LPARAM>(&m_cellRef)) : 0;
}

void CEDIEditGrid::ClearRows() {
    SetRowCount(0);
    // Entry 0 belongs to the header row and stays even in an empty grid.
    m_rowMap.assign(1, -1);
    Redraw();
}

BOOL CEDIEditGrid::LoadRows(CEDIJoinTable* table) {
    ClearRows();
    if (m_pTable == nullptr || table != m_pTable)
        return TRUE;
    // Rows deleted in the grid but not yet dropped by a save take no grid row of their own.
    std::vector<int> shown;
    shown.reserve(std::size_t(std::max(m_pTable->GetSize(), 0)));
    for (int i = 0; i < m_pTable->GetSize(); ++i)
        if (const CJoinRow* row = JoinRow(i); row != nullptr && row->IsVisible())
            shown.push_back(i);
    // All rows are sized and filled while locked: the view hears of them once, at the Redraw below, instead
    // of one relayout and repaint per row.
    const BOOL wasLocked = LockUpdate(TRUE);
    SetRowCount(int(shown.size()));
    // One entry more than rows, for the header. With table rows 0 to 3 and row 1 deleted, the map
    // becomes -1, 0, 2, 3, so grid row 3 shows data row 3 but grid row 2 shows data row 2.
    m_rowMap.assign(shown.size() + 1, -1);
    for (std::size_t i = 0; i < shown.size(); ++i)
        FillRow(int(i) + 1, shown[i], JoinRow(shown[i]), FALSE);
    // Restores the earlier state instead of unlocking, so a caller that had already locked the
    // grid stays locked.
    LockUpdate(wasLocked);
    Redraw();
    return TRUE;
}

BOOL CEDIEditGrid::LoadRow(int gridRow, int dataRow, CJoinRow* row) {
    if (!FillRow(gridRow, dataRow, row, TRUE))
        return FALSE;
    RedrawRowCol(gridRow);
    return TRUE;
}

// Writes one join row into a grid row and links the two in the map. It does not redraw: LoadRow
// does that for a single row and LoadRows once for all. With overwrite FALSE, empty texts are
// skipped, which suits only grid rows that are still blank.
BOOL CEDIEditGrid::FillRow(int gridRow, int dataRow, CJoinRow* row, BOOL overwrite) {
    if (row == nullptr || gridRow < 1)
        return FALSE;
    const int items = row->GetItemCount();
    SetColCount(items);
    for (int item = 0; item < items; ++item) {
        // An item stays read-only only if its column has a nonzero setting and the item was
        // read-only already. A column with setting 0, or with none, is opened here.
        const BOOL protectedColumn =
            std::size_t(item) < m_columnSettings.size() && m_columnSettings[item] != 0;
        row->SetItemReadOnly(item, protectedColumn && row->GetItemReadOnly(item));
    }
    // The page protects cells that depend on other cells of the row (an Occurs given by the field it depends
    // on) after the column settings are applied: before, an open column would open them again.
    SendCellRef(WM_EDITGRID_LOADROW, dataRow, -1, dataRow, -1);
    // The row's cells in one write; a freshly added grid row reads as empty already, so its empty cells are
    // left as they are.
    std::vector<std::optional<std::string_view>> values(std::size_t(std::max(items, 0)));
    // The views point into the join row's own texts, so the row must not change before
    // SetRowValues has run. An item without a text keeps an unset entry.
    for (int item = 0; item < items; ++item)
        if (const std::string* text = row->GetCellText(item);
            text != nullptr && (overwrite || !text->empty()))
            values[std::size_t(item)] = *text;
    SetRowValues(gridRow, values);
    // A grid row that was just the append row can lie beyond the map's end; the gap is filled with
    // -1, meaning no data row.
    if (std::size_t(gridRow) >= m_rowMap.size())
        m_rowMap.resize(std::size_t(gridRow) + 1, -1);
    m_rowMap[std::size_t(gridRow)] = dataRow;
    return TRUE;
}

BOOL CEDIEditGrid::Reload(BOOL saved) {
    // Dropping rows can shift the numbers of those behind them, so the map is rebuilt right after
    // by LoadRows. Without a save the deleted rows stay in the table and are merely not shown.
    if (saved && m_pTable != nullptr)
        m_pTable->RemoveDeletedRows();
    return LoadRows(m_pTable);
}

BOOL CEDIEditGrid::OnLoadCellStyle(int row, int col, CGXStyle& style, const std::string&) {
    // The length limit is applied before the data row is looked up, so it also holds in the append
    // row. Grid column 1 is item 0, and a length of 0 means no limit.
    if (row != 0 && col != 0 && std::size_t(col - 1) < m_columnLengths.size() && m_columnLengths[col - 1] > 0)
        style.SetMaxLength(m_columnLengths[col - 1]);
    CJoinRow* joinRow = JoinRow(DataRowOf(row));
    if (row == 0 || col == 0)
        return TRUE;
    // The append row offers the same choices as the rows above it: a new line is begun by picking one.
    if (joinRow == nullptr) {
        AskChoices(GetColBaseStyle(col).GetControl(), DataRowOf(row), col - 1, style);
        return TRUE;
    }
    if (joinRow->IsRemoved())
        return FALSE;
    const int item = col - 1;
    if (const std::string* text = joinRow->GetCellText(item))
        style.SetValue(*text);
    const BOOL protectedCell = joinRow->GetItemReadOnly(item);
    // Protection takes precedence over validity: a read-only cell is shown grey even if its value
    // is invalid. An invalid open cell gets only the red text and keeps its background.
    if (protectedCell)
        style.SetInterior(GetSysColor(COLOR_3DLIGHT)).SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    else if (joinRow->IsItemValid(item))
        style.SetTextColor(GetSysColor(COLOR_WINDOWTEXT)).SetInterior(GetSysColor(COLOR_WINDOW));
    else
        style.SetTextColor(kInvalidText);
    style.SetEnabled(!protectedCell).SetReadOnly(protectedCell);
    AskChoices(GetColBaseStyle(col).GetControl(), DataRowOf(row), item, style);
    return TRUE;
}

// Asks the page for the list of a combo column. The message carries the address of a pointer that
// first leads to the cell reference; the page reads the cell from it and replaces it with its
// list. A result of 0 or an unchanged pointer means there is no answer, and the style is left as
// it is.
void CEDIEditGrid::AskChoices(GridControl control, int dataRow, int item, CGXStyle& style) {
    if (!IsCombo(control) || GetParent() == nullptr)
        return;
    m_cellRef.Init(dataRow, item, dataRow, item);
    void* answer = &m_cellRef;
    const UINT message = control == GridControl::ComboBox ? WM_EDITGRID_CHOICES : WM_EDITGRID_LISTCHOICES;
    if (GetParent()->SendMessage(message, 0, reinterpret_cast<LPARAM>(&answer)) == 0 || answer == &m_cellRef)
        return;
    std::string choices;
    if (control == GridControl::ComboBox) {
        // For a combo box, a null list also clears the value shown; for a drop-down list it
        // changes nothing.
        if (answer == nullptr) {
            style.SetValue({});
            return;
        }
        for (const std::string& choice : *static_cast<const std::vector<std::string>*>(answer))
            choices += choice + "\n";
    } else {
        if (answer == nullptr)
            return;
        // Here the answer is an array of C strings that ends with a null pointer, not a vector as
        // for a combo box.
        for (auto* entry = static_cast<const char* const*>(answer); *entry != nullptr; ++entry)
            choices += std::string(*entry) + "\n";
    }
    // The entries have been joined into one string, each followed by a line feed, so the page's
    // own list is not needed after this call.
    style.SetChoiceList(choices);
}

BOOL CEDIEditGrid::OnValidateCell(int row, int col) {
    StoreCell(row, col);
    // The rules report a refused value themselves and leave it in the cell, marked invalid.
    return TRUE;
}

BOOL CEDIEditGrid::StoreCell(int row, int col) {
    if (row < 1 || col < 1 || m_pTable == nullptr)
        return FALSE;
    // Taken first, because loading a newly made row below rewrites the cells of this grid row,
    // including the one just typed in.
    const std::string text = GetCurrentCellText();
    int dataRow = DataRowOf(row);
    CJoinRow* joinRow = JoinRow(dataRow);
    if (joinRow == nullptr) {
        // Leaving the append row without typing in it makes no row.
        if (text.empty())
            return FALSE;
        if (SendCellRef(WM_EDITGRID_NEWROW, -1, -1, -1, -1) == 0)
            return FALSE;
        // Read at once: the LoadRow below sends another message, which reuses m_cellRef.
        dataRow = m_cellRef.GetRow();
        joinRow = JoinRow(dataRow);
        if (joinRow == nullptr)
            return FALSE;
        // The append row becomes a data row; a new append row follows it.
        if (row > GetRowCount() - (HasAppendRow() ? 1 : 0))
            SetRowCount(row);
        LoadRow(row, dataRow, joinRow);
    }
    joinRow->SetCellText(col - 1, text, TRUE, TRUE);
    // Sent even if the value was refused. A nonzero answer means that the page changed more of the
    // row, so all its cells are read again.
    if (SendCellRef(WM_EDITGRID_STORED, dataRow, col - 1, dataRow, col - 1) != 0)
        LoadRow(row, dataRow, joinRow);
    RedrawRowCol(row);
    return TRUE;
}

// Marks the document while the user is still typing, before the cell is stored.
void CEDIEditGrid::OnModifyCell(int, int) {
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(TRUE);
}

BOOL CEDIEditGrid::OnLButtonDblClkRowCol(int row, int col) {
    // The append row has no data row, so a double click on its header is not passed on.
    const int dataRow = DataRowOf(row);
    if (row != 0 && col == 0 && dataRow >= 0 && GetParent() != nullptr)
        GetParent()->SendMessage(WM_EDITGRID_ROWHEADER, WPARAM(dataRow), 0);
    return TRUE;
}

void CEDIEditGrid::OnClickedButtonRowCol(int row, int col) {
    // Check boxes take effect at once; combo buttons only open their list.
    if (row >= 1 && col >= 1 && !IsCombo(GetColBaseStyle(col).GetControl()))
        StoreCell(row, col);
}

BOOL CEDIEditGrid::OnTrackColWidthEnd(int col, int width) {
    // The page decides: without a parent, or if it answers 0, the result is FALSE.
    return GetParent() != nullptr &&
           GetParent()->SendMessage(WM_EDITGRID_COLWIDTH, WPARAM(col), LPARAM(width)) != 0;
}

BOOL CEDIEditGrid::OnTrackRowHeightEnd(int row, int height) {
    return GetParent() != nullptr &&
           GetParent()->SendMessage(WM_EDITGRID_ROWHEIGHT, WPARAM(row), LPARAM(height)) != 0;
}

void CEDIEditGrid::OnChangedSelection(const CGXRange* range, BOOL, BOOL) {
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_EDITGRID_SELECTION, 0, reinterpret_cast<LPARAM>(range));
}

void CEDIEditGrid::OnDeleteRecords() {
    DeleteSelectedRows();
}

void CEDIEditGrid::SetRowButtons(int insertButton, int deleteButton) {
    m_insertButton = insertButton;
    m_deleteButton = deleteButton;
}

BOOL CEDIEditGrid::OnInsertRowKey() {
    return PressPageButton(m_insertButton);
}

BOOL CEDIEditGrid::OnDeleteRowsKey() {
    return PressPageButton(m_deleteButton);
}

// The key does what the button does, and nothing while the page has the button disabled.
BOOL CEDIEditGrid::PressPageButton(int id) {
    CWnd* page = GetParent();
    // An id of 0, the mark for no button, leaves the key without effect.
    CWnd* button = page != nullptr && id != 0 ? page->GetDlgItem(id) : nullptr;
    if (button == nullptr || !button->IsWindowEnabled())
        return FALSE;
    page->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0);
    return TRUE;
}

BOOL CEDIEditGrid::InsertRow() {
    std::vector<int> selected;
    GetSelectedRows(selected, FALSE, FALSE);
    if (selected.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return FALSE;
    }
    if (SendCellRef(WM_EDITGRID_NEWROW, -1, -1, -1, -1) == 0)
        return FALSE;
    TransferCurrentCell();
    const int dataRow = m_cellRef.GetRow();
    CJoinRow* joinRow = JoinRow(dataRow);
    // The new row goes in at the first selected row, which moves down.
    const int at = selected.front();
    if (joinRow == nullptr || !InsertRows(at, 1))
        return FALSE;
    // Selecting the append row gives a position just past the mapped rows; the insertion below
    // needs the map to reach that far.
    if (std::size_t(at) > m_rowMap.size())
        m_rowMap.resize(std::size_t(at), -1);
    // Inserting shifts the later entries just as the grid shifted its rows. With the map -1, 0, 1
    // and data row 2 inserted at grid row 1, it becomes -1, 2, 0, 1.
    m_rowMap.insert(m_rowMap.begin() + at, dataRow);
    LoadRow(at, dataRow, joinRow);
    // Puts the cursor into the first column whose setting is 0, an open one, so that typing can
    // start there.
    const auto firstOpen = std::find(m_columnSettings.begin(), m_columnSettings.end(), 0);
    if (firstOpen != m_columnSettings.end()) {
        SetCurrentCell(at, int(firstOpen - m_columnSettings.begin()) + 1);
        SetCurrentCellActive();
    }
    Redraw();
    return TRUE;
}

BOOL CEDIEditGrid::DeleteSelectedRows() {
    std::vector<UINT> rows;
    GetSelectedDataRows(rows);
    if (rows.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return FALSE;
    }
    if (GetMessageLog().ReportMessage(__FILE__, __LINE__, kConfirmDelete) != IDOK)
        return FALSE;
    // The page hears of the deletion while the rows are still unmarked, and gets their data row
    // numbers.
    if (GetParent() != nullptr)
        GetParent()->SendMessage(WM_EDITGRID_DELETING, 0, reinterpret_cast<LPARAM>(&rows));
    // Data row numbers stay valid throughout the loop, since deleting hides and marks rows but
    // removes none from the grid or the table.
    for (UINT dataRow : rows)
        DeleteDataRow(int(dataRow));
    return TRUE;
}

BOOL CEDIEditGrid::DeleteDataRow(int dataRow) {
    const int gridRow = GridRowOf(dataRow);
    if (gridRow < 1)
        return FALSE;
    SelectRows(gridRow, gridRow, FALSE);
    HideRows(gridRow, gridRow, TRUE);
    if (CEDIJoinRow* row = m_pTable != nullptr ? m_pTable->GetRowAt(dataRow) : nullptr)
        row->MarkDeleted();
    // This flag makes later LoadRows calls skip the row; hiding the grid row alone would last only
    // until the next load.
    if (CJoinRow* row = JoinRow(dataRow))
        row->SetVisible(FALSE);
    return TRUE;
}

void CEDIEditGrid::StoreAllRows(CEDIJoinTable* table) {
    // The cell being edited is brought in first, otherwise the loop would read its old value from
    // the grid.
    TransferCurrentCell();
    if (table == nullptr || table != m_pTable)
        return;
    for (int gridRow = 1; gridRow <= GetRowCount(); ++gridRow) {
        CJoinRow* row = JoinRow(DataRowOf(gridRow));
        if (row == nullptr || row->IsRemoved())
            continue;
        // Validation is off, as the rules already ran when each cell was left, but the items are
        // marked modified. The append row has no join row and was skipped above.
        for (int item = 0; item < row->GetItemCount(); ++item)
            row->SetCellText(item, GetValueRowCol(gridRow, item + 1), FALSE, TRUE);
    }
}

// Computes an order of data rows and leaves the grid itself untouched. Up to three columns count,
// the first one most; a negative column number leaves that part of the key blank.
BOOL CEDIEditGrid::SortByColumns(std::vector<UINT>& order, int col1, int col2, int col3) {
    auto field = [&](int gridRow, int col) {
        return col < 0 ? std::string() : GetValueRowCol(gridRow, col).substr(0, kSortField);
    };
    std::vector<std::pair<std::string, int>> keys;
    // Only data rows take part: the append row, when shown, is the last grid row.
    const int dataRows = GetRowCount() - (HasAppendRow() ? 1 : 0);
    for (int gridRow = 1; gridRow <= dataRows; ++gridRow) {
        const int dataRow = DataRowOf(gridRow);
        // Three fields of 10 bytes, up to 11 for the signed row number and the terminator need 42
        // of the 46 bytes.
        char key[3 * kSortField + 16];
        // Fields are padded on the left, so whole numbers sort by size: 9 gets one blank more than
        // 10 and comes first. Texts are cut to their first 10 bytes.
        std::snprintf(key, sizeof key, "%10s%10s%10s%d", field(gridRow, col1).c_str(),
                      field(gridRow, col2).c_str(), field(gridRow, col3).c_str(), dataRow);
        keys.emplace_back(key, dataRow);
    }
    // Byte-wise ascending, as the keys compare unsigned; every key ends in its own data row.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    order.clear();
    for (const auto& [key, dataRow] : keys)
        if (dataRow >= 0)
            order.push_back(UINT(dataRow));
    return TRUE;
}

void CEDIEditGrid::GetSelectedDataRows(std::vector<UINT>& rows) const {
    std::vector<int> gridRows;
    GetSelectedRows(gridRows, FALSE, TRUE);
    rows.clear();
    // Selected grid rows without a data row, such as the append row, are left out.
    for (int gridRow : gridRows)
        if (const int dataRow = DataRowOf(gridRow); dataRow >= 0)
            rows.push_back(UINT(dataRow));
}

// Goes by the map alone: a row hidden by DeleteDataRow keeps its entry and is not filtered out
// here.
void CEDIEditGrid::GetAllDataRows(std::vector<UINT>& rows) const {
    rows.clear();
    for (int gridRow = 1; gridRow <= GetRowCount(); ++gridRow)
        if (const int dataRow = DataRowOf(gridRow); dataRow >= 0)
            rows.push_back(UINT(dataRow));
}

// The row is a grid row counted from 0 without the header, not a data row. Only the grid's text
// changes; the join row does not get the value here.
void CEDIEditGrid::SetCellText(int row, int item, const std::string& text) {
    SetValueRange(row + 1, item + 1, text);
    RedrawRowCol(row + 1);
}

BOOL CEDIEditGrid::SetColumnSetting(int item, int value) {
    if (item < 0 || item > kMaxColumnSetting)
        return FALSE;
    // Columns skipped by the growth get 0, which means open. A new setting reaches the rows when
    // they are next filled.
    if (std::size_t(item) >= m_columnSettings.size())
        m_columnSettings.resize(std::size_t(item) + 1, 0);
    m_columnSettings[std::size_t(item)] = value;
    return TRUE;
}

BOOL CEDIEditGrid::SetColumnMaxLength(int item, int length) {
    if (item < 0 || item > kMaxColumnSetting)
        return FALSE;
    if (std::size_t(item) >= m_columnLengths.size())
        m_columnLengths.resize(std::size_t(item) + 1, 0);
    m_columnLengths[std::size_t(item)] = length;
    return TRUE;
}

// Answers the item's read-only flag, not its text; a missing row gives 0 as well.
int CEDIEditGrid::GetRowValue(int item, int dataRow) const {
    const CJoinRow* row = JoinRow(dataRow);
    return row != nullptr ? row->GetItemReadOnly(item) : 0;
}

// Changes only the flag in the join row. Nothing is redrawn, and the next FillRow may open the
// item again through its column setting.
BOOL CEDIEditGrid::UpdateRowObject(int item, int dataRow, BOOL readOnly) {
    CJoinRow* row = JoinRow(dataRow);
    if (row == nullptr)
        return FALSE;
    row->SetItemReadOnly(item, readOnly);
    return TRUE;
}

void CEDIEditGrid::FitToParent(UINT, int cx, int cy) {
    CWnd* parent = GetParent();
    if (!IsWindow() || parent == nullptr || !parent->IsWindow())
        return;
    CRect rect;
    GetWindowRect(&rect);
    CPoint corner{rect.left, rect.top};
    // MoveWindow takes a child's position in the parent's client coordinates, whereas
    // GetWindowRect gives screen coordinates.
    parent->ScreenToClient(&corner);
    int width = rect.Width();
    int height = rect.Height();
    // The top left corner stays put and the right edge moves to the parent's: with cx 500 and the
    // grid at x 20, the width is 480. The height follows only if the anchors are exactly
    // kFollowSize.
    if ((m_nAnchors & kFollowWidth) != 0)
        width = cx - corner.x;
    if (m_nAnchors == kFollowSize)
        height = cy - corner.y;
    MoveWindow(corner.x, corner.y, width, height, TRUE);
}

void DDX_EDIEditGrid(CDataExchange* dx, int controlId, CEDIJoinTable* table) {
    auto* grid = dynamic_cast<CEDIEditGrid*>(dx->PrepareCtrl(controlId));
    if (grid == nullptr)
        return;
    // One call serves both directions of the page's data exchange. The table must be the one given
    // to SetTable: loading any other leaves the grid empty, and storing into any other writes
    // nothing to it.
    if (dx->m_bSaveAndValidate)
        grid->StoreAllRows(table);
    else
        grid->LoadRows(table);
}
