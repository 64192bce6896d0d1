// The user clicks the splash window away, as a first press after start-up does; a key typed while it is up
// would only take it away.
#pragma once

#include "platform/ui/UiApplication.h"
#include "shell/SplashWnd.h"

inline void ClickSplashAway() {
    MSG click{};
    click.message = WM_LBUTTONDOWN;
    CSplashWnd::PreTranslateAppMessage(&click);
    ui::ProcessPendingEvents();
}
