// Transaction control-number masks: an optional I and G, each followed by widths, then C (last) or V (only
// widths after it).
#pragma once

#include "partner/ControlNumberMask.h"

inline constexpr MaskLetter kTransactionMaskLetters[] = {
    {'I', MaskFollow::Separated, "GCV"},
    {'G', MaskFollow::Separated, "CV"},
    {'C', MaskFollow::Last, ""},
    {'V', MaskFollow::NonLettersOnly, ""},
};
