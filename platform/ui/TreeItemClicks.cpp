/*
 * Turns a tree item's handle into a point and sends Qt mouse events there, so the view reacts
 * through its own event handling. Both public functions start from visualItemRect and give FALSE
 * when the widget is not a tree view, the handle is null or the item has no valid rectangle. The
 * events are sent synchronously, so they have been delivered when ClickTreeItem returns.
 */
#include "platform/ui/TreeItemClicks.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {
void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& at) {
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    // On a release the button is named as the cause but is no longer among those held down.
    QMouseEvent event(type, local, global, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
} // namespace

namespace ui {
BOOL ClickTreeItem(CTreeCtrl& tree, HTREEITEM item, TreeClick click) {
    auto* view = dynamic_cast<QTreeWidget*>(tree.GetWidget());
    auto* treeItem = reinterpret_cast<QTreeWidgetItem*>(item);
    if (!view || !treeItem)
        return FALSE;
    const QRect area = view->visualItemRect(treeItem);
    if (!area.isValid())
        return FALSE;
    QWidget* target = view->viewport();
    // The sign sits in the indentation step just left of the item's rectangle: with a left edge at
    // 40 and an indentation of 20, the point is at x = 30.
    const QPoint at = click == TreeClick::ExpandSign
                          ? QPoint(area.left() - view->indentation() / 2, area.center().y())
                          : area.center();
    const Qt::MouseButton button = click == TreeClick::Right ? Qt::RightButton : Qt::LeftButton;
    SendMouse(target, QEvent::MouseButtonPress, button, at);
    SendMouse(target, QEvent::MouseButtonRelease, button, at);
    if (click == TreeClick::Double) {
        SendMouse(target, QEvent::MouseButtonDblClick, button, at);
        SendMouse(target, QEvent::MouseButtonRelease, button, at);
    }
    // Qt delivers a context menu request as an event of its own, which mouse events sent this way
    // do not bring about.
    if (click == TreeClick::Right) {
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &menu);
    }
    return TRUE;
}

BOOL ExpandSignPoint(CTreeCtrl& tree, HTREEITEM item, CPoint& point) {
    auto* view = dynamic_cast<QTreeWidget*>(tree.GetWidget());
    auto* treeItem = reinterpret_cast<QTreeWidgetItem*>(item);
    const QRect area = view && treeItem ? view->visualItemRect(treeItem) : QRect();
    if (!area.isValid())
        return FALSE;
    const QPoint at =
        view->viewport()->mapTo(view, QPoint(area.left() - view->indentation() / 2, area.center().y()));
    point = {at.x(), at.y()};
    return TRUE;
}
} // namespace ui
