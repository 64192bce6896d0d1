// What GUI tests need of the window system without including it: screenshots of windows, key presses
// and the offscreen platform.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMDIFrameWnd;
class CWnd;
class QObject;

namespace ui {
// Selects the offscreen platform (unless QT_QPA_PLATFORM is set) and creates the application object.
void StartHeadless();
// Saves the window as a PNG file, creating the folder; FALSE when the window or the file fails.
BOOL SaveScreenshot(CWnd& window, const std::string& path);
// The same, with the open pop-ups (a combo box's dropped list) drawn over the window where they stand.
BOOL SaveScreenshotWithPopups(CWnd& window, const std::string& path);
// Whether a pop-up window (a combo box's dropped list, a menu) is open.
BOOL IsPopupOpen();
// Sends a key press and release (a function key's or control character's VK_ code, or a character) to the
// window, with modifier keys down.
void PressKey(CWnd& window, int virtualKey, bool shift = false, bool control = false, bool alt = false);
// Sends a press and release (with modifier keys down) of a moving or editing key (VK_LEFT, VK_RIGHT, VK_UP,
// VK_DOWN, VK_HOME, VK_END, VK_INSERT, VK_DELETE, VK_APPS), whose codes PressKey would take as characters.
void PressMovingKey(CWnd& window, int virtualKey, bool shift = false, bool control = false);
// Presses and releases the context-menu key on the window as an X keyboard delivers it: the window system's
// own context-menu request at the pointer first, then the key itself.
void PressContextMenuKey(CWnd& window);
// Types the text (UTF-8) into the window character by character, each as the key press of a keyboard
// that has that character.
void TypeText(CWnd& window, const std::string& text);
// Sends a key press and release to the window the user would type into now (a modal box when one is up);
// FALSE when no window is active.
BOOL PressKeyInActiveWindow(int virtualKey);
// Types the text, or presses the key, where the keyboard focus is at each key (a cell's editing control once
// the first character opened it); FALSE when no widget has the focus.
// The control is as wide as its text needs (a button's label with its margins, a label's text): nothing
// of the text is cut.
BOOL TextFits(CWnd& control);
// Whether a column of a list view is as wide as its widest text and its title need.
BOOL ColumnTextFits(CWnd& list, int column);
// Where a multi-line edit draws the character at the index (client coordinates of its text area).
CPoint CharacterPosition(CWnd& edit, int index);
BOOL TypeWhereFocused(const std::string& text);
BOOL PressKeyWhereFocused(int virtualKey);
// Presses the key of a character where the keyboard focus is, with Alt down when asked, as a keyboard's key
// reaches the program: the focused widget may claim the key first, then the window's shortcuts (the menu
// bar's and buttons' mnemonics) take it, and only then does the focused widget receive it with its
// character. FALSE when no widget has the focus.
BOOL PressCharacterKey(char character, bool alt = false);
// The title and the outer rectangle (screen coordinates) of the window the user would type into now (a
// modal box when one is up); empty when there is none.
std::string ActiveWindowTitle();
CRect ActiveWindowRect();
// The horizontal scroll bar of a scrolling control as the user meets it: whether it shows, and the
// widest scrolled width it reaches (its last position plus its page), in pixels.
struct HorizontalScroll {
    BOOL visible = FALSE;
    int reach = 0;
};
HorizontalScroll HorizontalScrollOf(CWnd& control);
// The visible part of an MDI frame's client area, at the origin (the area's own coordinates).
CRect MdiClientRect(CMDIFrameWnd& frame);
// A child frame's outer rectangle in its client area's coordinates.
CRect MdiChildRect(CWnd& child);
// Whether the client area shows a scroll bar.
BOOL MdiClientScrolls(CMDIFrameWnd& frame);
// The visible child frames of the client area as they lie on one another, the one in front last.
std::vector<CWnd*> MdiChildrenBackToFront(CMDIFrameWnd& frame);
// Whether the window system is told that the top-level window belongs to the owner's window, which it then
// keeps above the owner's.
BOOL IsOwnedWindowOf(CWnd& window, CWnd& owner);
// Runs `meanwhile` while another top-level window holds the activation (a dialog closing, another program),
// then the window system hands the main window its activation back: the widget it remembers as last
// focused takes the focus again.
void WhileAnotherWindowIsActive(CWnd& mainWindow, const std::function<void()>& meanwhile);
// Runs `what` as an event of the program's next turn, as the window system's own events come (a click that
// brings a child window forward), and runs the pending events.
void AtNextTurn(const std::function<void()>& what);
// The user clicks into another program and then back into this one: the window system tells the program
// that it has lost the activation and then that the window active before has it again, each as an event of
// its next turn.
void SwitchToAnotherProgramAndBack();
// Switches a tab control to another tab as a mouse click would (with its notifications).
void SelectTabAsUser(CWnd& tabControl, int index);
// The mouse as the user moves it, at points of a window's client area: the pointer goes there and the
// window (or the part of it under the point) gets the mouse events.
enum class MouseButton { Left, Right };
void MoveMouse(CWnd& window, CPoint point);
void ClickMouse(CWnd& window, CPoint point, MouseButton button = MouseButton::Left);
// A double click of the left button, as the window system delivers it: a click, then the second press.
void DoubleClickMouse(CWnd& window, CPoint point);
// A click of the right button followed by the context-menu request the window system makes of it.
void RightClickMouse(CWnd& window, CPoint point);
// Presses the left button at one point, moves to the other and lets go there.
void DragMouse(CWnd& window, CPoint from, CPoint to);
// How many warning beeps the program has given so far.
int BeepsHeard();

// Calls `painted` each time the window is about to be painted, while the watch lives: a test sees what the
// window showed, in the order the user saw it.
class PaintWatch {
public:
    PaintWatch(CWnd& window, std::function<void()> painted);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

private:
    std::unique_ptr<QObject> m_filter;
};
} // namespace ui
