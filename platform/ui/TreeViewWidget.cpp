/*
 * Delays the layout of rows appended to an open item and caches the bold font and the icons. The
 * delayed rows are counted in m_waiting by rowsInserted, and doItemsLayout sets it back to zero
 * once they are laid out. ShowWaitingRows schedules that layout when rows are still waiting.
 */
#include "platform/ui/TreeViewWidget.h"

#include <QImage>
#include <QPixmap>

namespace treectrl {

void TreeViewWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    const bool appendedToOpen = m_appendingTo != nullptr && parent.isValid() &&
                                itemFromIndex(parent) == m_appendingTo && isExpanded(parent) &&
                                end == model()->rowCount(parent) - 1;
    if (appendedToOpen) {
        m_waiting += end - start + 1;
        const int shownBefore = model()->rowCount(parent) - m_waiting;
        // With 100 rows shown, appending 60 leaves 60 waiting, fewer than 100, so the layout is
        // put off. Another 60 make 120 waiting of 220 rows, no longer fewer than the 100 shown,
        // and the view handles them as usual.
        if (m_waiting < shownBefore) {
            // What the view does for new rows besides laying out (editors, lazy fetching).
            QAbstractItemView::rowsInserted(parent, start, end);
            return;
        }
    }
    QuietWidget<QTreeWidget>::rowsInserted(parent, start, end);
}

void TreeViewWidget::doItemsLayout() {
    QuietWidget<QTreeWidget>::doItemsLayout();
    m_waiting = 0;
}

const QFont& TreeViewWidget::BoldFont() {
    if (!m_boldOf || !(*m_boldOf == font())) {
        m_boldOf = font();
        m_bold = font();
        m_bold.setBold(true);
    }
    return m_bold;
}

void TreeViewWidget::SetImageList(CImageList* images) {
    m_pImages = images;
    m_icons.clear();
}

QIcon TreeViewWidget::IconOf(const QImage& normal, const QImage& selected) {
    auto [entry, added] = m_icons.try_emplace({normal.cacheKey(), selected.cacheKey()});
    if (added) {
        entry->second.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
        entry->second.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
    }
    return entry->second;
}

void TreeViewWidget::ShowWaitingRows() {
    if (m_waiting > 0)
        scheduleDelayedItemsLayout();
}

} // namespace treectrl
