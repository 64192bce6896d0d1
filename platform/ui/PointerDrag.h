// A drag the program follows point by point with cursors of its own, as a page that drops the nodes of
// one tree on another: the source grabs the mouse, each pass reads the pointer's place on the screen and
// lets the caller choose the cursor (or stop), the waiting events are dispatched between passes (a nested
// event loop, so the windows repaint), and the drag ends when the left button is up. Tests script the
// points instead of moving a mouse.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/ResourceRegistry.h"

#include <functional>
#include <span>
#include <vector>

class CWnd;

// A cursor of the program: a PNG picture and its hot spot.
struct CursorResource {
    UINT id = 0;
    int hotX = 0;
    int hotY = 0;
    std::span<const unsigned char> png;
};
using CursorResources = ResourceRegistry<CursorResource>;

// What one pass decides: go on showing the cursor of that id, or end the drag now.
struct PointerDragPass {
    BOOL goOn = TRUE;
    UINT cursor = 0;
};
using PointerDragStep = std::function<PointerDragPass(CPoint screen)>;

// Follows the pointer from `source` until the left button is up (TRUE) or a pass ends the drag or the
// source goes while events are dispatched (FALSE). An unknown cursor id shows the no-drop cursor.
BOOL TrackPointerDrag(CWnd& source, const PointerDragStep& step);

// While an object of this class exists, TrackPointerDrag passes the pointer over the queued points and
// lets the button go at the last one; a point may first run an action, as the user would between moves.
class ScriptedPointerDrags {
public:
    struct Point {
        CPoint screen;
        std::function<void()> before;
    };
    ScriptedPointerDrags();
    ~ScriptedPointerDrags();
    ScriptedPointerDrags(const ScriptedPointerDrags&) = delete;
    ScriptedPointerDrags& operator=(const ScriptedPointerDrags&) = delete;

    void Queue(std::vector<Point> points) { m_drags.push_back(std::move(points)); }
    BOOL Run(CWnd& source, const PointerDragStep& step);

    // The cursors chosen, over every point of every drag run.
    std::vector<UINT> cursors;

private:
    std::vector<std::vector<Point>> m_drags;
    ScriptedPointerDrags* m_previous;
};
