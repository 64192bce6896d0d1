// Controls made outside a dialog template: a child window of one kind at a pixel rectangle of its parent's
// client area, with its control id and styles, as the dialog builder makes them from a template line.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/Wnd.h"

struct DialogControl;

// The widget maker of a control class (CStatic::CreateWidget, CComboBox::CreateWidget, ...).
using ControlWidgetFactory = QWidget* (*)(const DialogControl& control, QWidget* parent);

// Makes the control's window from the line's text and style and binds `control` to it; FALSE without a
// parent window. The height of a drop-down combo box is its list's, so its window keeps its own height.
BOOL CreateChildControl(CWnd& control, ControlWidgetFactory factory, const DialogControl& line,
                        const CRect& rect, CWnd* parent);
