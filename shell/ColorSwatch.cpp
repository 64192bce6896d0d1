/*
 * Fills a dialog's colour swatch from the dialog's own paint handler.
 */
#include "shell/ColorSwatch.h"

#include "platform/ui/DC.h"
#include "platform/ui/Wnd.h"

void PaintColorSwatch(CWnd& dialog, int swatchId, COLORREF color) {
    CPaintDC paint(&dialog);
    CWnd* swatch = dialog.GetDlgItem(swatchId);
    if (!swatch)
        return;
    // The control's own painting is forced through first; coming later, it would cover the colour.
    swatch->Invalidate();
    swatch->UpdateWindow();
    CRect area;
    swatch->GetClientRect(&area);
    CClientDC dc(swatch);
    CBrush brush(color);
    CBrush* previous = dc.SelectObject(&brush);
    dc.Rectangle(0, 0, area.Width(), area.Height());
    dc.SelectObject(previous);
}
