// CControlBar: a bar docked on a side of its frame (tool bar, status bar). The bar style carries its side
// and the behaviour bits; on WM_IDLEUPDATECMDUI the bar updates its items through the frame's routing.
#pragma once

#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

class CFrameWnd;

inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x1000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x4000;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0080;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)

public:
    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD style) { m_dwStyle = style; }
    // The frame the bar belongs to and sends its commands to.
    CFrameWnd* GetDockingFrame() const { return m_pDockSite; }
    // Updates the bar's items; an item whose command has no handler is disabled when asked.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Registers the bar with the frame of `parent` and docks its widget there by the style's side; FALSE
    // when `parent` is no frame.
    BOOL AttachToFrame(CWnd* parent, QWidget* widget, DWORD style, UINT id);

    DWORD m_dwStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;
};
