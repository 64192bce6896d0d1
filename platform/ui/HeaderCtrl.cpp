/*
 * Puts the class library's header control on a Qt header view, turning width changes, right clicks
 * and owner-drawn sections into parent notifications and DrawItem calls. CHeaderCtrl reads and
 * writes the sections of the HeaderViewQt behind it, and that view holds the mouse state of a
 * divider drag. A resize arrives in OnSectionResized, where the parent may refuse or alter the
 * width, and releasing the left button after a drag asks once more. Widths set by ApplyWidth skip
 * the question.
 */
#include "platform/ui/HeaderCtrl.h"

#include "platform/ui/ListViewQt.h"

#include <QMouseEvent>
#include <QPainter>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {
HeaderViewQt* HeaderOf(const CWnd* wnd) {
    return dynamic_cast<HeaderViewQt*>(wnd->GetWidget());
}

// A null header, which HeaderOf gives for a missing widget or one of another kind, counts as an
// invalid item, so callers need no separate check.
bool ValidItem(const QHeaderView* header, int index) {
    return header && index >= 0 && index < header->count();
}
} // namespace

int CHeaderCtrl::GetItemCount() const {
    HeaderViewQt* header = HeaderOf(this);
    return header ? header->count() : 0;
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    HeaderViewQt* header = HeaderOf(this);
    if (!ValidItem(header, index) || !item)
        return FALSE;
    if (item->mask & HDI_WIDTH)
        item->cxy = header->sectionSize(index);
    if (item->mask & HDI_TEXT)
        item->text = header->model()->headerData(index, Qt::Horizontal).toString().toStdString();
    if (item->mask & HDI_FORMAT)
        item->fmt = header->model()->headerData(index, Qt::Horizontal, ListCtrlModel::kFormatRole).toInt();
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int index, const HDITEM* item) {
    HeaderViewQt* header = HeaderOf(this);
    if (!ValidItem(header, index) || !item)
        return FALSE;
    // A new width makes the view emit sectionResized, so the parent is asked about the program's
    // changes too; TRUE does not promise that the width was taken.
    if (item->mask & HDI_WIDTH)
        header->resizeSection(index, item->cxy);
    if (item->mask & HDI_TEXT)
        header->model()->setHeaderData(index, Qt::Horizontal, QString::fromStdString(item->text));
    if (item->mask & HDI_FORMAT)
        header->model()->setHeaderData(index, Qt::Horizontal, item->fmt, ListCtrlModel::kFormatRole);
    return TRUE;
}

BOOL CHeaderCtrl::GetItemRect(int index, CRect* rect) const {
    HeaderViewQt* header = HeaderOf(this);
    if (!ValidItem(header, index) || !rect)
        return FALSE;
    // The viewport position allows for scrolling, so left is negative for a column partly scrolled
    // out on that side.
    const int left = header->sectionViewportPosition(index);
    *rect = {left, 0, left + header->sectionSize(index), header->height()};
    return TRUE;
}

HeaderViewQt::HeaderViewQt(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setHighlightSections(false);
    setStretchLastSection(false);
    // The owner decides how narrow a column may get.
    setMinimumSectionSize(0);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QHeaderView::sectionResized, this, [this](int logicalIndex, int oldSize, int newSize) {
        OnSectionResized(logicalIndex, oldSize, newSize);
    });
}

void HeaderViewQt::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    auto* header = dynamic_cast<CHeaderCtrl*>(CWnd::FromWidget(this));
    const int format =
        model() ? model()->headerData(logicalIndex, Qt::Horizontal, ListCtrlModel::kFormatRole).toInt() : 0;
    if (!header || !(format & HDF_OWNERDRAW)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // QRect::right() is the last pixel inside, while CRect's right lies one beyond: left 10 and
    // width 50 must give 60, where rect.right() gives 59.
    const CRect item{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    COwnerDrawDC dc(header, *painter, item);
    DRAWITEMSTRUCT draw;
    draw.CtlType = ODT_HEADER;
    draw.CtlID = UINT(header->GetDlgCtrlID());
    draw.itemID = UINT(logicalIndex);
    draw.itemState = logicalIndex == m_pressed ? ODS_SELECTED : 0;
    draw.hwndItem = header;
    draw.hDC = &dc;
    draw.rcItem = item;
    RunGuarded([&] { header->DrawItem(&draw); });
}

void HeaderViewQt::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftDown = true;
        m_pressed = logicalIndexAt(event->position().toPoint());
        m_resized = -1;
    }
    QHeaderView::mousePressEvent(event);
}

void HeaderViewQt::mouseReleaseEvent(QMouseEvent* event) {
    QHeaderView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        if (CWnd* header = CWnd::FromWidget(this))
            RunGuarded([&] {
                NMHDR click{nullptr, 0, NM_RCLICK};
                header->NotifyParent(click);
            });
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The drag state is cleared before the parent is told, so a width its handler sets is not
    // taken for another step of the drag.
    const int resized = m_resized;
    m_leftDown = false;
    m_pressed = -1;
    m_resized = -1;
    // An owner-drawn item that was pressed has to be painted again without ODS_SELECTED.
    viewport()->update();
    if (resized < 0)
        return;
    const int width = sectionSize(resized);
    // The old width here is the one the whole drag began with: if a drag from 80 to 120 is
    // refused, the column goes back to 80.
    const int kept = NotifyWidth(HDN_ENDTRACK, resized, m_resizedFrom, width);
    if (kept != width)
        ApplyWidth(resized, kept);
}

// A drag arrives as many small steps, and m_resizedFrom is taken only at the first, while
// m_resized is still -1: steps from 80 to 90 and 90 to 100 leave it at 80.
void HeaderViewQt::OnSectionResized(int logicalIndex, int oldSize, int newSize) {
    if (m_applying)
        return;
    if (m_leftDown) {
        // A divider drag: the press was on a divider, not an item.
        if (m_resized < 0)
            m_resizedFrom = oldSize;
        m_resized = logicalIndex;
        m_pressed = -1;
    }
    const int kept = NotifyWidth(HDN_ITEMCHANGING, logicalIndex, oldSize, newSize);
    if (kept != newSize)
        ApplyWidth(logicalIndex, kept);
}

// Gives the width to keep. For a change from 80 to 120, a nonzero answer yields 80, and a handler
// that writes 100 into cxy and answers 0 yields 100. The records live on the stack, so a handler
// must not hold on to pitem.
int HeaderViewQt::NotifyWidth(UINT code, int logicalIndex, int oldWidth, int newWidth) {
    CWnd* header = CWnd::FromWidget(this);
    if (!header)
        return newWidth;
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = newWidth;
    NMHEADER notice;
    notice.hdr.code = code;
    notice.iItem = logicalIndex;
    notice.pitem = &item;
    LRESULT refused = 0;
    RunGuarded([&] { refused = header->NotifyParent(notice.hdr); });
    return refused ? oldWidth : item.cxy;
}

// resizeSection emits sectionResized before it returns; without the flag the corrected width would
// go to the parent as a new change.
void HeaderViewQt::ApplyWidth(int logicalIndex, int width) {
    m_applying = true;
    resizeSection(logicalIndex, width);
    m_applying = false;
}
