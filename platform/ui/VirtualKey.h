// The virtual-key code of a key press as the class library's key messages carry it in wParam.
#pragma once

#include "platform/base/Types.h"

// The VK_* code of a Qt key code ('A'-'Z' and '0'-'9' stand for themselves); 0 for keys without one.
WORD VirtualKeyOfQtKey(int qtKey);
