/*
 * Plays the user's part in on-screen menus by sending Qt key and mouse events, and reads titles
 * and the highlighted item back as text. The functions share no state but Qt's active popup:
 * OpenMenuAsUser has to bring one up before keys, pointing or highlight queries have anything to
 * act on. Those that act on a menu also process pending events before returning, so the effects
 * can be read next.
 */
#include "platform/ui/MenuTestDriver.h"

#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/KeyState.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {
constexpr int kUp = 0x26;
constexpr int kDown = 0x28;
constexpr int kEscape = 0x1B;

int MenuKey(int virtualKey) {
    switch (virtualKey) {
    case kUp:
        return Qt::Key_Up;
    case kDown:
        return Qt::Key_Down;
    case kEscape:
        return Qt::Key_Escape;
    case VK_F1:
        return Qt::Key_F1;
    case VK_RETURN:
        return Qt::Key_Return;
    // Qt numbers its letter keys by their ASCII capitals, so letters pass unchanged; 0 marks a key
    // that PressKeyInOpenMenu refuses.
    default:
        // A letter: its virtual key is its capital.
        return virtualKey >= 'A' && virtualKey <= 'Z' ? virtualKey : 0;
    }
}
} // namespace

namespace {
// The bar that shows the frame's menu: its own, or its outer frame's.
QMenuBar* BarShowing(CFrameWnd& frame) {
    CFrameWnd* shower = &frame;
    while (CFrameWnd* outer = shower->GetParentFrame())
        shower = outer;
    QMainWindow* host = shower->DockHost();
    return host ? host->menuBar() : nullptr;
}
} // namespace

namespace ui {
std::vector<std::string> MenuBarTitles(CFrameWnd& frame) {
    std::vector<std::string> titles;
    if (QMenuBar* bar = BarShowing(frame))
        for (const QAction* title : bar->actions())
            titles.push_back(title->text().toStdString());
    return titles;
}

BOOL OpenMenuAsUser(CFrameWnd& frame, int index) {
    QMenuBar* bar = BarShowing(frame);
    if (!bar)
        return FALSE;
    const QList<QAction*> titles = bar->actions();
    // A title that runs a command directly has no menu and is refused, as it would open nothing.
    if (index < 0 || index >= titles.size() || !titles[index]->menu())
        return FALSE;
    bar->setActiveAction(titles[index]);
    QApplication::processEvents();
    return QApplication::activePopupWidget() != nullptr;
}

BOOL PressKeyInOpenMenu(int virtualKey) {
    QWidget* menu = QApplication::activePopupWidget();
    const int key = MenuKey(virtualKey);
    if (!menu || key == 0)
        return FALSE;
    // The menus' letter filter reads the typed text, not the key code: 'F' sends the text "f",
    // while an arrow or F1, outside A to Z, sends none.
    const QString text = key >= 'A' && key <= 'Z' ? QString(QChar(key).toLower()) : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(menu, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(menu, &release);
    QApplication::processEvents();
    return TRUE;
}

std::string HighlightedMenuItem() {
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr && menu->activeAction() != nullptr ? menu->activeAction()->text().toStdString()
                                                              : std::string();
}

BOOL PointAtMenuItem(const std::string& text, bool click) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return FALSE;
    const QList<QAction*> actions = menu->actions();
    // The comparison takes the whole text as the action holds it, including any & marker, and the
    // first of equal texts is used.
    const auto found = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().toStdString() == text;
    });
    if (found == actions.end())
        return FALSE;
    const QPointF at = menu->actionGeometry(*found).center();
    const QPointF global = menu->mapToGlobal(at);
    // The move goes first so that the menu highlights the item before any click, as with a real
    // mouse.
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &move);
    QApplication::processEvents();
    if (click) {
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(menu, &press);
        // A release names the left button as its cause but lists no button as still held, as Qt
        // reports it.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(menu, &release);
        QApplication::processEvents();
    }
    return TRUE;
}
} // namespace ui
