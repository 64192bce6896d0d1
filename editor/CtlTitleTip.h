// CCtlTitleTip: a small borderless window that shows the whole text of a cell (or a column title) whose
// text does not fit, over the cell, until the mouse leaves the tracking rectangle, a button is pressed or a
// key typed; that input then goes on to the window it was meant for.
#pragma once

#include "platform/ui/Wnd.h"

#include <string>

class CCtlTitleTip : public CWnd {
    DECLARE_DYNCREATE(CCtlTitleTip)

public:
    static constexpr const char* kClassName = "VLClientTitleTip";

    CCtlTitleTip();

    // Makes the tip window for the control it serves; TRUE without doing anything when the tip's window
    // class could not be registered.
    BOOL Create(CWnd* parent);
    // Shows the text over the cell (screen coordinates) when it does not fit the clip rectangle (nullptr:
    // the cell), with the mouse captured until it leaves the tracking rectangle (nullptr: the cell).
    void Show(const CRect& cell, const std::string& text, int textOffset, int rightMargin,
              const CRect* clip = nullptr, const CRect* tracking = nullptr);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnPaint() override;

private:
    void Hide();
    void OnMouseMove(WPARAM keys, CPoint point);

    BOOL m_bUsable = FALSE;
    CWnd* m_pParent = nullptr;
    CRect m_rectTracking;
    std::string m_strText;
    int m_nTextOffset = 0;
};
