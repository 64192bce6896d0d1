// The colour swatch of the system and preferences dialogs: a static frame filled with the system's display
// colour whenever its dialog paints.
#pragma once

#include "platform/base/Types.h"

class CWnd;

// Called from the dialog's paint handler: the swatch repaints itself, then gets the colour over its whole
// client area (outlined with the default pen). Nothing happens when the dialog has no such control.
void PaintColorSwatch(CWnd& dialog, int swatchId, COLORREF color);
