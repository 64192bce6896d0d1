// What GUI tests need of the window system without including it: screenshots of windows, key presses
// and the offscreen platform.
#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <string>

class CWnd;
class QObject;

namespace ui {
// Selects the offscreen platform (unless QT_QPA_PLATFORM is set) and creates the application object.
void StartHeadless();
// Saves the window as a PNG file, creating the folder; FALSE when the window or the file fails.
BOOL SaveScreenshot(CWnd& window, const std::string& path);
// Sends a key press and release (a VK_ code or a character) to the window, with modifier keys down.
void PressKey(CWnd& window, int virtualKey, bool shift = false, bool control = false, bool alt = false);
// Sends a key press and release to the window the user would type into now (a modal box when one is up);
// FALSE when no window is active.
BOOL PressKeyInActiveWindow(int virtualKey);
// The horizontal scroll bar of a scrolling control as the user meets it: whether it shows, and the
// widest scrolled width it reaches (its last position plus its page), in pixels.
struct HorizontalScroll {
    BOOL visible = FALSE;
    int reach = 0;
};
HorizontalScroll HorizontalScrollOf(CWnd& control);
// Switches a tab control to another tab as a mouse click would (with its notifications).
void SelectTabAsUser(CWnd& tabControl, int index);
// The mouse as the user moves it, at points of a window's client area: the pointer goes there and the
// window (or the part of it under the point) gets the mouse events.
enum class MouseButton { Left, Right };
void MoveMouse(CWnd& window, CPoint point);
void ClickMouse(CWnd& window, CPoint point, MouseButton button = MouseButton::Left);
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
