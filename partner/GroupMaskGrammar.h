// Group control-number masks: C, V, I, I followed by widths, and that followed by a final C or V.
#pragma once

#include "partner/ControlNumberMask.h"

inline constexpr MaskLetter kGroupMaskLetters[] = {
    {'I', MaskFollow::Separated, "CV"},
    {'C', MaskFollow::Last, ""},
    {'V', MaskFollow::Last, ""},
};
