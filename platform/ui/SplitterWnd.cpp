/*
 * Lays out a grid of cell windows with bars between them and lets the user drag the bars.
 * CreateStatic sets the size of the grid and makes the window, and CreateView then fills the cells
 * one by one. Sizes are kept per row and column: callers and drags change the ideal sizes, and
 * RecalcLayout turns these into current ones and moves the cells. It runs on each WM_SIZE and on
 * each step of a drag, so hit testing works from the sizes last laid out.
 */
#include "platform/ui/SplitterWnd.h"

#include "platform/base/Object.h"
#include "platform/ui/SizeMessages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

CSplitterWnd::CSplitterWnd() {
    MapSplitterMessages();
}

CSplitterWnd::~CSplitterWnd() = default;

void CSplitterWnd::MapSplitterMessages() {
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        RecalcLayout();
        return result;
    });
    MapMessage(WM_LBUTTONDOWN, [this](WPARAM, LPARAM lParam) {
        const CPoint at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        m_nDragColumn = HitBar(m_columns, at.x);
        // Columns are tested first, so where two bars cross only the column bar moves. At most one
        // of the two drag indices is ever set.
        m_nDragRow = m_nDragColumn < 0 ? HitBar(m_rows, at.y) : -1;
        if (m_nDragColumn >= 0 || m_nDragRow >= 0) {
            m_dragStart = at;
            // The drag starts from the current size, not the ideal one, which may be larger than
            // the room allowed; the bar would otherwise jump at the first move.
            m_nDragStartSize = m_nDragColumn >= 0 ? m_columns[std::size_t(m_nDragColumn)].current
                                                  : m_rows[std::size_t(m_nDragRow)].current;
            // With the capture the moves and the release arrive here even when the pointer is over
            // a cell or outside the window.
            SetCapture();
        }
        return LRESULT(0);
    });
    MapMessage(WM_MOUSEMOVE, [this](WPARAM, LPARAM lParam) {
        if (m_nDragColumn >= 0 || m_nDragRow >= 0)
            DragTo({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return LRESULT(0);
    });
    MapMessage(WM_LBUTTONUP, [this](WPARAM, LPARAM lParam) {
        if (m_nDragColumn >= 0 || m_nDragRow >= 0) {
            DragTo({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // DragTo reads the indices, so they are cleared only after the last step.
            m_nDragColumn = m_nDragRow = -1;
            ReleaseCapture();
        }
        return LRESULT(0);
    });
}

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int columns, DWORD style, UINT id) {
    if (parent == nullptr || rows < 1 || columns < 1 || rows > kMaxRows || columns > kMaxColumns)
        return FALSE;
    m_rows.assign(std::size_t(rows), Track{});
    m_columns.assign(std::size_t(columns), Track{});
    // The bars between the cells show in the face colour, as do cells that draw nothing themselves.
    WNDCLASS splitterClass;
    splitterClass.backgroundSysColor = COLOR_BTNFACE;
    splitterClass.lpszClassName = kWindowClass;
    CRect area;
    parent->GetClientRect(&area);
    if (!AfxRegisterClass(&splitterClass) ||
        !CreateEx(0, kWindowClass, "", style | WS_CHILD, area, parent, id))
        return FALSE;
    SendSizeMessages(*this);
    return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int column, const CRuntimeClass* viewClass, CSize size) {
    if (!IsWindow() || row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount() ||
        viewClass == nullptr || GetPane(row, column) != nullptr)
        return FALSE;
    auto* cell = dynamic_cast<CWnd*>(viewClass->CreateObject());
    if (cell == nullptr)
        return FALSE;
    // The ideal sizes belong to the whole row and column, so the cell created last decides:
    // heights 50 and then 80 in one row leave 80. Nothing is moved here; the sizes show at the
    // next RecalcLayout.
    m_rows[std::size_t(row)].ideal = size.cy;
    m_columns[std::size_t(column)].ideal = size.cx;
    const CRect rect{0, 0, std::max<LONG>(size.cx, 0), std::max<LONG>(size.cy, 0)};
    // A cell whose window failed was never anyone's: it goes here.
    if (!cell->CreateEx(0, "", WS_CHILD | WS_VISIBLE, rect, this, IdFromRowCol(row, column))) {
        delete cell;
        return FALSE;
    }
    return TRUE;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum) {
    // The current size is kept until the next RecalcLayout, so hit testing still matches what is
    // on screen.
    if (row >= 0 && row < GetRowCount())
        m_rows[std::size_t(row)] = {ideal, minimum, m_rows[std::size_t(row)].current};
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
    if (column >= 0 && column < GetColumnCount())
        m_columns[std::size_t(column)] = {ideal, minimum, m_columns[std::size_t(column)].current};
}

void CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const {
    // A row outside the grid reads as zero for both values.
    const Track track = row >= 0 && row < GetRowCount() ? m_rows[std::size_t(row)] : Track{};
    current = track.current;
    minimum = track.minimum;
}

void CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const {
    const Track track = column >= 0 && column < GetColumnCount() ? m_columns[std::size_t(column)] : Track{};
    current = track.current;
    minimum = track.minimum;
}

CWnd* CSplitterWnd::GetPane(int row, int column) const {
    if (row < 0 || column < 0 || row >= GetRowCount() || column >= GetColumnCount())
        return nullptr;
    return GetDlgItem(int(IdFromRowCol(row, column)));
}

// The bars come off the length first, then each track takes the larger of ideal and minimum, but
// no more than what is left. Length 312 with three tracks leaves 300: ideals of 100 and 250 give
// 100, 200 and 0. The last track ignores its own ideal and minimum, and a length shorter than the
// bars gives zeros.
void CSplitterWnd::Distribute(std::vector<Track>& tracks, int length) {
    int left = length - kBarSize * (int(tracks.size()) - 1);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const bool last = i + 1 == tracks.size();
        const int wanted = last ? left : std::max(tracks[i].ideal, tracks[i].minimum);
        tracks[i].current = std::max(0, std::min(wanted, left));
        left -= tracks[i].current;
    }
}

void CSplitterWnd::RecalcLayout() {
    if (!IsWindow())
        return;
    CRect client;
    GetClientRect(&client);
    Distribute(m_rows, client.Height());
    Distribute(m_columns, client.Width());
    int top = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        int left = 0;
        const int height = m_rows[std::size_t(r)].current;
        for (int c = 0; c < GetColumnCount(); ++c) {
            const int width = m_columns[std::size_t(c)].current;
            // A cell that does not exist yet is skipped but keeps its space, so the others stay in
            // place.
            if (CWnd* cell = GetPane(r, c); cell && cell->IsWindow())
                cell->MoveWindow(left, top, width, height);
            left += width + kBarSize;
        }
        top += height + kBarSize;
    }
}

// A bar lies just after its track: with sizes 100 and 194 bar 0 covers 100 to 105. The last track
// has no bar.
int CSplitterWnd::HitBar(const std::vector<Track>& tracks, int coordinate) const {
    int edge = 0;
    for (std::size_t i = 0; i + 1 < tracks.size(); ++i) {
        edge += tracks[i].current;
        if (coordinate >= edge && coordinate < edge + kBarSize)
            return int(i);
        edge += kBarSize;
    }
    return -1;
}

void CSplitterWnd::DragTo(CPoint point) {
    m_bMovedByUser = TRUE;
    // The size is worked out from the start of the drag, not from the previous step: a column of
    // 100 grabbed at x 102 and now at 132 gets an ideal of 130. Distribute then applies the
    // minimum and the room.
    if (m_nDragColumn >= 0)
        m_columns[std::size_t(m_nDragColumn)].ideal =
            std::max(0, m_nDragStartSize + int(point.x - m_dragStart.x));
    else if (m_nDragRow >= 0)
        m_rows[std::size_t(m_nDragRow)].ideal = std::max(0, m_nDragStartSize + int(point.y - m_dragStart.y));
    RecalcLayout();
}

BOOL CSplitterWnd::DestroyWindow() {
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (CWnd* cell = GetPane(r, c))
                cell->DestroyWindow();
    // GetPane finds the cells through this window, so it has to go last.
    return CWnd::DestroyWindow();
}
