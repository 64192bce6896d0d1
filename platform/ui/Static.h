// CStatic: static text, icon or frame.
#pragma once

#include "platform/ui/ImageResource.h"
#include "platform/ui/Wnd.h"

struct DialogControl;

// The system's standard icons by their IDI_* numbers: icons without pictures of the program's own, drawn
// from the desktop's style.
inline constexpr UINT IDI_HAND = 32513;
inline constexpr UINT IDI_QUESTION = 32514;
inline constexpr UINT IDI_EXCLAMATION = 32515;
inline constexpr UINT IDI_ASTERISK = 32516;
// nullptr for a number that names no standard icon.
HICON LoadStandardIcon(UINT id);

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);
    // A static control outside a dialog, at a rectangle of the parent's client area (pixels).
    BOOL Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);

    // Shows the icon (nullptr clears it); returns the previous one.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
