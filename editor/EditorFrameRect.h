// What an editor view asks of the frame around it: the frame's last normal rectangle, which the view keeps
// in its saved window state, and taking the frame's new rectangle after the view sized it. The editor
// frames implement it; a view in any other frame keeps no rectangle.
#pragma once

#include "platform/ui/Geometry.h"

class IEditorFrameRect {
public:
    virtual ~IEditorFrameRect() = default;
    // The last rectangle in normal state, in the MDI client's coordinates.
    virtual CRect GetNormalRect() = 0;
    // Takes the frame's window rectangle as the normal rectangle.
    virtual void StoreWindowRect() = 0;
};
