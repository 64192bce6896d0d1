// Dragging with the mouse button held, as a tree drags its selected items onto another window: the pointer
// is followed until the left button is released, the window under it decides the cursor, and messages keep
// being dispatched meanwhile. Tests script the drag instead of moving a mouse.
#pragma once

#include <functional>
#include <vector>

class CWnd;

// The cursor of a drag: no drop here, a drop of one object, a drop of several.
enum class DragCursor { noDrop, one, several };

// The cursor to show over a window (nullptr: over no window of the program).
using DragCursorChoice = std::function<DragCursor(CWnd* under)>;

// Follows the mouse from `source` until the left button is up; returns the window under the pointer at the
// release, nullptr over no window of the program.
CWnd* TrackMouseDrag(CWnd& source, const DragCursorChoice& cursorOver);

// While an object of this class exists, TrackMouseDrag passes the pointer over the queued windows, asking
// each for its cursor, and releases it over the last one.
class ScriptedMouseDrags {
public:
    ScriptedMouseDrags();
    ~ScriptedMouseDrags();
    ScriptedMouseDrags(const ScriptedMouseDrags&) = delete;
    ScriptedMouseDrags& operator=(const ScriptedMouseDrags&) = delete;

    // The windows of the next drag, in the order the pointer passes them.
    void Queue(std::vector<CWnd*> path) { m_drags.push_back(std::move(path)); }
    // Runs the next queued drag; nullptr when none is queued.
    CWnd* Run(const DragCursorChoice& cursorOver);

    // The cursors shown, over every window of every drag run.
    std::vector<DragCursor> cursors;

private:
    std::vector<std::vector<CWnd*>> m_drags;
    ScriptedMouseDrags* m_previous;
};
