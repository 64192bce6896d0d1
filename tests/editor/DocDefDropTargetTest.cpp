// The drop target of the program's trees: a drag it does not take is refused without a message; a drag it
// takes reaches the window as drag messages whose answers it returns.
#include "editor/DocDefDropTarget.h"
#include "platform/ui/ClipboardFormat.h"
#include "platform/ui/DragTestDriver.h"
#include "tests/editor/DragRelayWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using ui::TestDragData;
using Window = DragRecordingWindow<CWnd>;

// Registering the same name again yields the same number, so separate calls for the drag state and
// the drag data agree on the format.
UINT AppFormat() {
    return RegisterClipboardFormat("VLClient Data");
}

// The data is built by a function, so a case creates its drag object only when its turn comes in
// the loop.
struct RefusedCase {
    const char* name;
    UINT stateFormat; // the format the application registered (0: none)
    std::function<std::unique_ptr<TestDragData>()> data;
};

// Each case breaks one condition and keeps the others: the first has no registered format though
// the data is local, the second has matching data from another process, and the third has local
// data in a different format.
TEST(DocDefDropTargetTest, ADragTheProgramDoesNotTakeIsRefusedWithoutAMessage) {
    const UINT format = AppFormat();
    const UINT other = RegisterClipboardFormat("Other Data");
    const RefusedCase cases[] = {
        {"format not registered", 0,
         [&] {
             return std::make_unique<TestDragData>(std::initializer_list<UINT>{format},
                                                   TestDragData::Origin::ThisProcess);
         }},
        {"from another process", format,
         [&] {
             return std::make_unique<TestDragData>(std::initializer_list<UINT>{format},
                                                   TestDragData::Origin::OtherProcess);
         }},
        {"without the format", format,
         [&] {
             return std::make_unique<TestDragData>(std::initializer_list<UINT>{other},
                                                   TestDragData::Origin::ThisProcess);
         }},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // State, window and target are new for each case, so nothing recorded by one case can hide
        // a failure in the next.
        TestDragState state(c.stateFormat);
        Window window;
        CDocDefDropTarget target;
        const auto data = c.data();
        COleDataObject* object = &data->Object();
        // The whole run of events is played although the entry was already refused, because the
        // later calls must refuse by themselves too and the final leave must not reach the window.
        EXPECT_EQ(target.OnDragEnter(&window, object, MK_LBUTTON, {5, 5}), DROPEFFECT_NONE);
        EXPECT_EQ(target.OnDragOver(&window, object, MK_LBUTTON, {6, 6}), DROPEFFECT_NONE);
        // The answer is DROPEFFECT_NONE and not -1, since -1 would ask the framework to carry on
        // with OnDrop.
        EXPECT_EQ(target.OnDropEx(&window, object, DROPEFFECT_COPY, DROPEFFECT_COPY, {6, 6}),
                  DROPEFFECT_NONE);
        EXPECT_FALSE(target.OnDrop(&window, object, DROPEFFECT_COPY, {6, 6}));
        target.OnDragLeave(&window);
        EXPECT_TRUE(window.received.empty());
        EXPECT_EQ(state.target, nullptr);
    }
}

// The data alone would be acceptable: it is local and has the right format. What differs from the
// accepted drags below is that no TestDragState exists here.
TEST(DocDefDropTargetTest, WithoutTheApplicationsStateEveryDragIsRefused) {
    Window window;
    CDocDefDropTarget target;
    TestDragData data({AppFormat()}, TestDragData::Origin::ThisProcess);
    EXPECT_EQ(target.OnDragEnter(&window, &data.Object(), MK_LBUTTON, {5, 5}), DROPEFFECT_NONE);
    EXPECT_TRUE(window.received.empty());
}

TEST(DocDefDropTargetTest, EachEventReachesTheWindowWhoseEffectIsReturned) {
    TestDragState state(AppFormat());
    TestDragData data({AppFormat()}, TestDragData::Origin::ThisProcess);
    COleDataObject* object = &data.Object();
    Window window;
    // Entering and moving get different answers, copy and move, so returning a stale effect from
    // the entry would show up in the second call.
    window.answers = {{WM_DRAG_ENTER, DROPEFFECT_COPY}, {WM_DRAG_OVER, DROPEFFECT_MOVE}};
    CDocDefDropTarget target;

    EXPECT_EQ(target.OnDragEnter(&window, object, MK_LBUTTON, {10, 20}), DROPEFFECT_COPY);
    EXPECT_EQ(state.target, &window);
    EXPECT_EQ(target.OnDragOver(&window, object, MK_LBUTTON | MK_SHIFT, {11, 21}), DROPEFFECT_MOVE);
    // The extended drop goes on to the ordinary one while the window leaves an effect.
    window.answers[WM_DRAG_DROPEX] = DROPEFFECT_MOVE;
    // The window answers with an effect, yet the caller gets -1, the value that tells the
    // framework to call OnDrop next. The test makes that call itself.
    EXPECT_EQ(target.OnDropEx(&window, object, DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE, {12, 22}),
              DROPEFFECT(-1));
    EXPECT_TRUE(target.OnDrop(&window, object, DROPEFFECT_MOVE, {12, 22}));
    // The completed drop ends the drag, so the target set on entry is cleared again.
    EXPECT_EQ(state.target, nullptr);

    // This has to hold before the loop below, which indexes the received messages without a check
    // of its own.
    ASSERT_EQ(window.Messages(),
              (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_DROPEX, WM_DRAG_DROP}));
    // One row per message, in the order sent. The effect and the list are none where the event
    // passes none: entering and moving have neither, and the ordinary drop has an effect but no
    // list. The drop calls take no key state, so their rows repeat MK_LBUTTON | MK_SHIFT from the
    // move at 11, 21, not the plain MK_LBUTTON of the entry.
    struct Expected {
        DWORD keys;
        LONG x, y;
        DROPEFFECT effectIn, dropList;
    };
    // The drops carry the last key state seen while the drag moved.
    const Expected expected[] = {
        {MK_LBUTTON, 10, 20, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {MK_LBUTTON | MK_SHIFT, 11, 21, DROPEFFECT_NONE, DROPEFFECT_NONE},
        {MK_LBUTTON | MK_SHIFT, 12, 22, DROPEFFECT_MOVE, DROPEFFECT_COPY | DROPEFFECT_MOVE},
        {MK_LBUTTON | MK_SHIFT, 12, 22, DROPEFFECT_MOVE, DROPEFFECT_NONE}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const DragEventInfo& info = *window.received[i].info;
        EXPECT_EQ(info.pDataObject, object);
        EXPECT_EQ(info.dwKeyState, expected[i].keys);
        EXPECT_EQ(info.x, expected[i].x);
        EXPECT_EQ(info.y, expected[i].y);
        EXPECT_EQ(info.dropEffect, expected[i].effectIn);
        EXPECT_EQ(info.dropList, expected[i].dropList);
    }
}

TEST(DocDefDropTargetTest, AnExtendedDropTheWindowRefusesEndsTheDrop) {
    TestDragState state(AppFormat());
    TestDragData data({AppFormat()}, TestDragData::Origin::ThisProcess);
    Window window;
    window.answers = {{WM_DRAG_ENTER, DROPEFFECT_COPY}, {WM_DRAG_DROPEX, DROPEFFECT_NONE}};
    CDocDefDropTarget target;
    // The entry must be accepted first; otherwise the target would be null from the start and the
    // last check would prove nothing.
    target.OnDragEnter(&window, &data.Object(), MK_LBUTTON, {1, 1});
    // A window answer of none is returned as it is, not turned into -1, so no ordinary drop is
    // requested.
    EXPECT_EQ(target.OnDropEx(&window, &data.Object(), DROPEFFECT_COPY, DROPEFFECT_COPY, {1, 1}),
              DROPEFFECT_NONE);
    // No window stays the drag's target once its drop was refused.
    EXPECT_EQ(state.target, nullptr);
}

TEST(DocDefDropTargetTest, OnlyTheWindowThatTookTheDragHearsItLeave) {
    TestDragState state(AppFormat());
    TestDragData data({AppFormat()}, TestDragData::Origin::ThisProcess);
    Window taking;
    Window other;
    CDocDefDropTarget target;
    target.OnDragEnter(&taking, &data.Object(), MK_LBUTTON, {1, 1});
    // A leave for a window that is not the target is ignored and does not end the drag either: the
    // next leave still reaches the window that took it.
    target.OnDragLeave(&other);
    EXPECT_TRUE(other.received.empty());
    target.OnDragLeave(&taking);
    ASSERT_EQ(taking.Messages(), (std::vector<UINT>{WM_DRAG_ENTER, WM_DRAG_LEAVE}));
    // A leave carries no event details, unlike the enter, move and drop messages, so a receiver
    // must check before reading them.
    EXPECT_FALSE(taking.received[1].info.has_value());
    EXPECT_EQ(state.target, nullptr);
}
} // namespace
