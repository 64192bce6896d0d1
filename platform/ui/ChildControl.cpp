/*
 * Builds one control outside a dialog: the factory makes the widget, which is then placed, bound
 * to the control object and given its id, styles and enabled state before it is shown.
 */
#include "platform/ui/ChildControl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

#include <QComboBox>
#include <QWidget>

BOOL CreateChildControl(CWnd& control, ControlWidgetFactory factory, const DialogControl& line,
                        const CRect& rect, CWnd* parent) {
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    // A control that already has a window is refused, so it is never bound to a second one.
    if (!parentWidget || control.IsWindow())
        return FALSE;
    QWidget* widget = factory(line, parentWidget);
    QRect pixels(int(rect.left), int(rect.top), int(rect.Width()), int(rect.Height()));
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && (line.style & 0x3) != CBS_SIMPLE)
        pixels.setHeight(combo->sizeHint().height());
    widget->setGeometry(pixels);
    // The object owns its window: a control made here has no dialog that would destroy it.
    control.AttachWidget(widget, true);
    control.SetDlgCtrlID(line.id);
    control.ModifyStyle(0, line.style);
    if (line.style & WS_DISABLED)
        widget->setEnabled(false);
    // Qt keeps a child added to a visible parent hidden until it is shown explicitly.
    widget->setVisible((line.style & WS_VISIBLE) != 0);
    return TRUE;
}
