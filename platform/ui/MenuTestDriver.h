// What GUI tests need to work a frame's menus as the user does, without including the window system:
// open a menu of the bar and press keys in the menu that is open.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CFrameWnd;

namespace ui {
// The titles the menu bar showing the frame's menu (its outer frame's bar for an MDI child) shows, in order.
std::vector<std::string> MenuBarTitles(CFrameWnd& frame);
// Opens the popup at a position of the menu bar that shows the frame's menu (its outer frame's bar for an
// MDI child), as a click on its title does; FALSE when there is no such popup.
BOOL OpenMenuAsUser(CFrameWnd& frame, int index);
// Sends a key press and release to the innermost open menu: VK_UP, VK_DOWN, VK_F1, VK_ESCAPE, VK_RETURN or
// a letter ('A' to 'Z', typed without Shift); FALSE when no menu is open.
BOOL PressKeyInOpenMenu(int virtualKey);
// The text of the highlighted item of the innermost open menu; empty when none is.
std::string HighlightedMenuItem();
// Moves the mouse over the item of the innermost open menu whose text is given ("&" included), and with
// click presses and releases the left button there; FALSE when no open menu has the item.
BOOL PointAtMenuItem(const std::string& text, bool click = false);
} // namespace ui
