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

// A grid's cell editor takes every key (Enter stores and Escape undoes the cell's edit); a grid whose cells
// are not being edited leaves Enter and Escape to the dialog's buttons, so that Enter after the last value
// answers OK.
bool InGridEditor(const QWidget* focus, const QWidget* dialog) {
    for (const QWidget* widget = focus; widget && widget != dialog; widget = widget->parentWidget())
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            return focus != view && focus != view->viewport();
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
    if (focus && InGridEditor(focus, dialog.GetWidget()))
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
