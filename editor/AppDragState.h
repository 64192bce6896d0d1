// IAppDragState: the drag-and-drop state the application keeps for every window of the program (the image
// list of the drag in progress, whether its image is hidden, the window under the drag) and the program's
// private clipboard format. The application object installs itself; without it no drag is taken.
#pragma once

#include "platform/base/Types.h"

class CImageList;
class CWnd;

class IAppDragState {
public:
    virtual ~IAppDragState() = default;
    virtual CImageList* GetDragImageList() const = 0;
    virtual void SetDragImageList(CImageList* list) = 0;
    virtual BOOL IsDragImageHidden() const = 0;
    virtual void SetDragImageHidden(BOOL hidden) = 0;
    virtual CWnd* GetDragTarget() const = 0;
    virtual void SetDragTarget(CWnd* target) = 0;
    // The format "VLClient Data", registered on the first call; 0 when it cannot be.
    virtual UINT GetClipboardFormat() = 0;
};

// nullptr until the application installs its state.
IAppDragState* GetAppDragState();
void SetAppDragState(IAppDragState* state);
