// Test support of the drag relay: a window that records the drag messages it gets (with their records as
// they came in) and answers each with the effect set for it, and a drag state of the application's kind
// whose clipboard format the test chooses.
#pragma once

#include "editor/AppDragState.h"
#include "editor/DragEventInfo.h"
#include "platform/ui/Wnd.h"

#include <map>
#include <optional>
#include <vector>

struct ReceivedDragMessage {
    UINT message;
    std::optional<DragEventInfo> info; // as it came in; none for a message without a record
};

template <class Window> class DragRecordingWindow : public Window {
public:
    DragRecordingWindow() {
        for (UINT message : {WM_DRAG_ENTER, WM_DRAG_OVER, WM_DRAG_DROP, WM_DRAG_DROPEX, WM_DRAG_LEAVE})
            this->MapMessage(message, [this, message](WPARAM, LPARAM lParam) -> LRESULT {
                auto* info = reinterpret_cast<DragEventInfo*>(lParam);
                received.push_back({message, info ? std::optional<DragEventInfo>(*info) : std::nullopt});
                if (message == WM_DRAG_DROP && info && info->pDataObject)
                    info->pDataObject->GetGlobalData(droppedFormat, dropped);
                if (info && answers.count(message))
                    info->dropEffect = answers[message];
                return 0;
            });
    }
    std::vector<UINT> Messages() const {
        std::vector<UINT> messages;
        for (const auto& entry : received)
            messages.push_back(entry.message);
        return messages;
    }

    std::vector<ReceivedDragMessage> received;
    std::map<UINT, DROPEFFECT> answers;
    // The data of this format a drop brought.
    UINT droppedFormat = 0;
    std::vector<BYTE> dropped;
};

class TestDragState : public IAppDragState {
public:
    explicit TestDragState(UINT format) : format(format) { SetAppDragState(this); }
    ~TestDragState() override { SetAppDragState(nullptr); }
    CImageList* GetDragImageList() const override { return imageList; }
    void SetDragImageList(CImageList* list) override { imageList = list; }
    BOOL IsDragImageHidden() const override { return hidden; }
    void SetDragImageHidden(BOOL value) override { hidden = value; }
    CWnd* GetDragTarget() const override { return target; }
    void SetDragTarget(CWnd* window) override { target = window; }
    UINT GetClipboardFormat() override { return format; }

    UINT format;
    CImageList* imageList = nullptr;
    BOOL hidden = FALSE;
    CWnd* target = nullptr;
};
