// CButton: push button, check box or radio button. Sends BN_CLICKED to its parent; BM_CLICK presses it.
#pragma once

#include "platform/ui/Wnd.h"

struct DialogControl;

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)

public:
    static QWidget* CreateWidget(const DialogControl& control, QWidget* parent);

    int GetCheck() const;
    void SetCheck(int check);
    // The BS_* type of the button.
    UINT GetButtonStyle() const;
    // TRUE for a default push button.
    BOOL IsDefault() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
