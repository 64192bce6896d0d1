/*
 * Keeps the wait and busy cursors on QApplication's one stack of override cursors, so begin and
 * end calls must pair up in reverse order, whichever of the two kinds they are.
 */
#include "platform/ui/Cursor.h"

#include <QApplication>
#include <QCursor>

namespace {
bool HasWindowSystem() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

void BeginWaitCursor() {
    if (HasWindowSystem())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndWaitCursor() {
    // An end without a matching begin finds no override cursor and changes nothing.
    if (HasWindowSystem() && QApplication::overrideCursor() != nullptr)
        QApplication::restoreOverrideCursor();
}

BOOL IsWaitCursorShown() {
    const QCursor* cursor = HasWindowSystem() ? QApplication::overrideCursor() : nullptr;
    // Only the top of the stack counts: a busy cursor begun over the hourglass makes this FALSE.
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
}

void BeginBusyCursor() {
    if (HasWindowSystem())
        QApplication::setOverrideCursor(Qt::BusyCursor);
}

void EndBusyCursor() {
    EndWaitCursor();
}

BOOL IsBusyCursorShown() {
    const QCursor* cursor = HasWindowSystem() ? QApplication::overrideCursor() : nullptr;
    return cursor != nullptr && cursor->shape() == Qt::BusyCursor;
}
