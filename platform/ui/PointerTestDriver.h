// The pointer as the window system reports it, for GUI tests of what a user does with the mouse: each
// event reaches the program through the window under the pointer, with the buttons held as the window
// system keeps them, so mouse grabs, drag loops and the program's question "is the button still down?"
// see what they would see under a real pointer.
#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <vector>

class CWnd;

namespace ui {
// The pointer at a point of a window's client area: where it goes next and what happens there.
struct PointerStep {
    CWnd* window = nullptr;
    CPoint point;
    // What the test looks at once the program has handled the move, if anything.
    std::function<void()> then;
};

// The left button goes down at the point, the pointer moves there with the button held, and lets go.
void PointerPress(CWnd& window, CPoint point);
void PointerMove(CWnd& window, CPoint point);
void PointerRelease(CWnd& window, CPoint point);
// Two quick clicks of the left button at the point, as the window system makes a double click of them.
void PointerDoubleClick(CWnd& window, CPoint point);

// A drag as the user makes it: the left button goes down at `from` and the pointer moves past the drag
// distance, which starts the program's drag; the drag, however it waits for the pointer (a loop of its own
// or the window system's), then sees the pointer pass every step and the button let go at the last one.
// Returns once the button is up and the events it caused are handled.
void PointerDrag(CWnd& window, CPoint from, const std::vector<PointerStep>& path);

// Runs the steps one by one while the program waits for events, each a moment after the one before: for
// what happens while a loop of the program's own (a modal dialog, a drag) runs. Returns at once.
void WhileWaiting(std::vector<std::function<void()>> steps);
// The same for steps that need what the program is about to show (a menu opening): a step that returns
// FALSE is tried again a moment later, until it returns TRUE or a few seconds have passed.
void WhileWaitingFor(std::vector<std::function<BOOL()>> steps);
// Handles events until every step given to WhileWaiting has run (or a few seconds have passed).
void WaitForSteps();
} // namespace ui
