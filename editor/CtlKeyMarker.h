// CCtlKeyMarker: the small disabled picture button beside a field of an editor page that must still be
// filled in: a key field while the key may be typed, or a required field. The dialog item is an owner-drawn
// button captioned "BITBUT", whose pictures "BITBUTU", "BITBUTD", "BITBUTF" and "BITBUTX" it loads; a
// disabled button shows the last.
#pragma once

#include "platform/ui/BitmapButton.h"
#include "platform/ui/WindowStyles.h"

class CCtlKeyMarker : public CBitmapButton {
public:
    static constexpr UINT kLoadFailedMessage = 15040;

    // Takes over the page's item and loads its pictures; FALSE after reporting 15040.
    BOOL Load(UINT controlId, CWnd* page);
    // Shown while the field beside it can still be typed, hidden once its key is locked.
    void Show(BOOL show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }
};
