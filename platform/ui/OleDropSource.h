// COleDropSource: the side of a drag that started it. GiveFeedback is called whenever the drag enters,
// moves over or leaves a drop target of the program, with the effect the target answered.
#pragma once

#include "platform/ui/OleDataObject.h"

using SCODE = LONG;
inline constexpr SCODE S_OK = 0;
inline constexpr SCODE DRAGDROP_S_USEDEFAULTCURSORS = 0x00040102;

class COleDropSource {
public:
    virtual ~COleDropSource() = default;
    // DRAGDROP_S_USEDEFAULTCURSORS lets the window system show its own drag cursors.
    virtual SCODE GiveFeedback(DROPEFFECT effect) { return DRAGDROP_S_USEDEFAULTCURSORS; }
};
