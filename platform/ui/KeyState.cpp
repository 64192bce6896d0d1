/*
 * Remembers the keys as the latest reported events left them and answers GetKeyState from that.
 * Press and Release both replace all modifiers with those of their event, while F1 changes only on
 * its own events.
 */
#include "platform/ui/KeyState.h"

#include <Qt>

namespace {
struct Keys {
    bool f1 = false;
    int modifiers = 0;
};
Keys g_keys;

void Track(int qtKey, int qtModifiers, bool down) {
    if (qtKey == Qt::Key_F1)
        g_keys.f1 = down;
    g_keys.modifiers = qtModifiers;
}
} // namespace

SHORT GetKeyState(int virtualKey) {
    bool down = false;
    switch (virtualKey) {
    case VK_F1:
        down = g_keys.f1;
        break;
    case VK_SHIFT:
        down = (g_keys.modifiers & Qt::ShiftModifier) != 0;
        break;
    case VK_CONTROL:
        down = (g_keys.modifiers & Qt::ControlModifier) != 0;
        break;
    case VK_MENU:
        down = (g_keys.modifiers & Qt::AltModifier) != 0;
        break;
    // Other keys are reported as up.
    default:
        break;
    }
    // SHORT(0x8000) is -32768, which is what makes the result negative.
    return down ? SHORT(0x8000) : SHORT(0);
}

namespace KeyState {
void Press(int qtKey, int qtModifiers) {
    Track(qtKey, qtModifiers, true);
}
void Release(int qtKey, int qtModifiers) {
    Track(qtKey, qtModifiers, false);
}
} // namespace KeyState
