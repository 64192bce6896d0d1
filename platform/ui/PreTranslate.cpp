/*
 * Offers each key press with a known virtual key to the windows around its widget before Qt
 * delivers it, and turns a frame's accelerator keys into commands. An application-wide event
 * filter builds a WM_KEYDOWN message, OfferUpwards carries it from the widget to the top-level
 * window, and a TRUE on the way makes the filter swallow the event. TranslateFrameAccelerator
 * reads the modifiers through GetKeyState, so the filter records them before the walk starts.
 */
#include "platform/ui/PreTranslate.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/VirtualKey.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWhatsThis>

namespace {
BOOL OfferUpwards(QWidget* widget, MSG& msg) {
    for (; widget; widget = widget->parentWidget()) {
        if (auto* target = dynamic_cast<CPreTranslateTarget*>(CWnd::FromWidget(widget))) {
            BOOL taken = FALSE;
            RunGuarded([&] { taken = target->PreTranslateMessage(&msg); });
            if (taken)
                return TRUE;
        }
        // The top-level window has had its turn by now. Going on would offer a dialog's keys to
        // its owner, which is its Qt parent.
        if (widget->isWindow())
            break;
    }
    return FALSE;
}

class PreTranslateWalk : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !object->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const WORD virtualKey = VirtualKeyOfQtKey(key->key());
        if (virtualKey == 0)
            return false;
        // The modifier keys held with this key, for the translators that ask GetKeyState.
        KeyState::Press(key->key(), int(key->modifiers().toInt()));
        auto* widget = static_cast<QWidget*>(object);
        MSG msg;
        msg.hwnd = CWnd::FromWidget(widget);
        msg.message = WM_KEYDOWN;
        msg.wParam = virtualKey;
        return OfferUpwards(widget, msg) != FALSE;
    }
};
} // namespace

void InstallPreTranslateWalk() {
    static PreTranslateWalk* walk = nullptr;
    // Before the application object exists nothing is installed and walk stays null, so a later
    // call can still do it.
    if (!walk && qApp) {
        walk = new PreTranslateWalk;
        qApp->installEventFilter(walk);
    }
}

BOOL InContextHelpMode() {
    return QWhatsThis::inWhatsThisMode() ? TRUE : FALSE;
}

BOOL TranslateFrameAccelerator(CFrameWnd& frame, const MSG& msg) {
    if (msg.message != WM_KEYDOWN)
        return FALSE;
    BYTE modifiers = 0;
    // GetKeyState reports a held key in its top bit, which makes the value negative.
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= FSHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= FCONTROL;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= FALT;
    const UINT command = frame.TranslateAccelerator(WORD(msg.wParam), modifiers);
    if (command == 0)
        return FALSE;
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(command), 0), 0);
    return TRUE;
}
