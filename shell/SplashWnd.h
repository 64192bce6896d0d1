// CSplashWnd: the borderless picture shown while the client starts. It closes itself after three seconds
// or at the first key press or mouse click, which it swallows.
#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Msg.h"
#include "platform/ui/Wnd.h"

class CSplashWnd : public CWnd {
    DECLARE_DYNAMIC(CSplashWnd)

public:
    static constexpr UINT kBitmapId = 219;
    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kShowMilliseconds = 3000;

    ~CSplashWnd() override;

    // Whether the splash may be shown at all; set once at start-up from the command line.
    static void EnableSplashScreen(BOOL enable = TRUE);
    // Shows the splash once, centred over `parent` (the main frame); does nothing when showing is off or a
    // splash is already up.
    static void ShowSplashScreen(CWnd* parent = nullptr);
    // Called first for every message the application pre-translates: a key press or mouse button press
    // hides the splash and is used up (TRUE); anything else goes on (FALSE).
    static BOOL PreTranslateAppMessage(MSG* msg);

    // The splash on the screen, or nullptr.
    static CSplashWnd* GetLiveSplash() { return c_pSplashWnd; }

protected:
    CSplashWnd() = default;
    BOOL Create(CWnd* parent);
    void HideSplashScreen();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    // The object goes with its window.
    void PostNcDestroy() override;

    CBitmap m_bitmap;

    static BOOL c_bShowSplashWnd;
    static CSplashWnd* c_pSplashWnd;
};
