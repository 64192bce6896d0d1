// Which keys are down, as the class library's GetKeyState tells it: help requests ask for F1 and the
// modifier keys. The layer's event filter keeps it up to date.
#pragma once

#include "platform/base/Types.h"

inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_F1 = 0x70;

// Negative (high bit set) while the key is down.
SHORT GetKeyState(int virtualKey);

namespace KeyState {
// Qt key code and Qt::KeyboardModifiers of a key event.
void Press(int qtKey, int qtModifiers);
void Release(int qtKey, int qtModifiers);
} // namespace KeyState
