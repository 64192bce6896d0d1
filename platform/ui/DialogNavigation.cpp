#include "platform/ui/DialogNavigation.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/WndQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
// The dialog's control that has the focus, or nullptr.
const QWidget* FocusIn(const QWidget* dialog) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && dialog->isAncestorOf(focus) ? focus : nullptr;
}

// Grids take every key (Enter ends and Escape undoes a cell's edit), also in their cell editors.
bool InGrid(const QWidget* focus, const QWidget* dialog) {
    for (const QWidget* widget = focus; widget && widget != dialog; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(widget))
            return true;
    return false;
}

bool TakesEnter(const QWidget* focus) {
    return qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
           qobject_cast<const QAbstractButton*>(focus);
}
} // namespace

BOOL IsDialogMessage(CWnd& dialog, const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !dialog.GetWidget())
        return FALSE;
    const QWidget* focus = FocusIn(dialog.GetWidget());
    if (focus && InGrid(focus, dialog.GetWidget()))
        return FALSE;
    int command = 0;
    if (msg.wParam == VK_ESCAPE)
        command = IDCANCEL;
    else if (msg.wParam == VK_RETURN && !(focus && TakesEnter(focus)))
        command = IDOK;
    if (command == 0)
        return FALSE;
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(command), BN_CLICKED), 0);
    return TRUE;
}
