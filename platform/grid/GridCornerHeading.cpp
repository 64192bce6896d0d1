/*
 * Takes over the painting of the table's corner button through an event filter. Each paint reads
 * cell (0, 0) afresh, so a changed heading shows at the next repaint of the corner with no further
 * call.
 */
#include "platform/grid/GridCornerHeading.h"

#include "platform/grid/GXBrowserWnd.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableView>

namespace {
// Paints the corner button as a header section carrying the grid's text.
class CornerHeading : public QObject {
public:
    // The corner owns the filter as its QObject parent and deletes it; the grid is only referenced
    // and must outlive it.
    CornerHeading(QAbstractButton& corner, const CGXBrowserWnd& grid) : QObject(&corner), m_grid(grid) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* corner = qobject_cast<QAbstractButton*>(watched);
        if (corner == nullptr || event->type() != QEvent::Paint)
            return false;
        const std::string text = m_grid.GetValueRowCol(0, 0);
        // False lets the button paint itself; true, below, keeps its own painting out.
        if (text.empty())
            return false;
        QStylePainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.text = QString::fromStdString(text);
        option.textAlignment = Qt::AlignCenter;
        painter.drawControl(QStyle::CE_Header, option);
        return true;
    }

private:
    const CGXBrowserWnd& m_grid;
};
} // namespace

void ShowCornerHeading(QTableView& view, const CGXBrowserWnd& grid) {
    // The table's corner is its one button among its own children.
    auto* corner = view.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner != nullptr)
        corner->installEventFilter(new CornerHeading(*corner, grid));
}
