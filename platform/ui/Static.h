// CStatic: static text, icon or frame.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

// Icons are the system's standard icons, named by their IDI_* numbers.
using HICON = int;
inline constexpr int IDI_HAND = 32513;
inline constexpr int IDI_QUESTION = 32514;
inline constexpr int IDI_EXCLAMATION = 32515;
inline constexpr int IDI_ASTERISK = 32516;
inline HICON LoadStandardIcon(int id) {
    return id;
}

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);
    // A static control outside a dialog, at a rectangle of the parent's client area (pixels).
    BOOL Create(const char* text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);

    // Shows the icon (0 clears it); returns the previous one.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
