// Drags as the user makes them, for the GUI tests of drag and drop. While a script is installed, the
// program's drags (COleDataSource::DoDragDrop) run it instead of the window system's blocking drag loop:
// the script moves the drag through a DragSession, whose steps place the pointer and give the window under
// the drag the window system's drag event (enter, move, leave, drop), in the order the window system keeps;
// its drop target answers and the drag's source hears the effect. The drag's effect is the effect of the
// session's drop (none without a drop).
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/OleDataObject.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class CWnd;
class QMimeData;

namespace ui {
class DragSession {
public:
    DragSession(const QMimeData& data, DROPEFFECT allowed);

    // The drag comes over the window at a point of its client area, leaving the window it was over: the
    // effect the window's drop target answered (none for a window without one).
    DROPEFFECT Enter(CWnd& window, CPoint point, DWORD keyState);
    // The drag moves over the window it entered.
    DROPEFFECT Over(CPoint point, DWORD keyState);
    // The drag leaves the window it is over for a point of the screen where no drop target is.
    void LeaveTo(CPoint screenPoint);
    // The user lets go over the window the drag is over: the drop's effect.
    DROPEFFECT Drop();

    DROPEFFECT Result() const { return m_result; }

private:
    void MovePointer(CPoint screenPoint);

    const QMimeData& m_data;
    DROPEFFECT m_allowed;
    CWnd* m_window = nullptr;
    CPoint m_point;
    DWORD m_keyState = 0;
    DROPEFFECT m_result = DROPEFFECT_NONE;
};

using DragScript = std::function<void(DragSession& session)>;
// nullptr gives the drags back to the window system.
void SetDragScript(DragScript script);

// Saves the window as the user sees it during the drag, as a PNG file: the drag image, while shown, where
// the pointer holds it. FALSE when the window or the file fails.
BOOL SaveScreenshotWithDragImage(CWnd& window, const std::string& path);

// A script that plays the window system's drag loop: the drag follows the pointer's own events (as
// PointerDrag makes them), over the window under the pointer that takes drops, and drops where the button
// is let go.
void FollowPointer(DragSession& session);

// The data of a drag as a drop target receives it: data of the formats, as a drag of this process carries
// it or as one from another process would (the same formats under another process id).
class TestDragData {
public:
    enum class Origin { ThisProcess, OtherProcess };
    TestDragData(std::initializer_list<UINT> formats, Origin origin);
    ~TestDragData();
    TestDragData(const TestDragData&) = delete;
    TestDragData& operator=(const TestDragData&) = delete;

    COleDataObject& Object() { return m_object; }

private:
    std::uint64_t m_item;
    COleDataObject m_object;
};
} // namespace ui
