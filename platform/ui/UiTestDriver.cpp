#include "platform/ui/UiTestDriver.h"

#include "platform/ui/KeyState.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/Wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTabBar>
#include <QWidget>

#include <cstdlib>

namespace {
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;

int QtKey(int virtualKey) {
    switch (virtualKey) {
    case VK_F1:
        return Qt::Key_F1;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    default:
        return virtualKey;
    }
}

void SendKey(QWidget* widget, int virtualKey, Qt::KeyboardModifiers modifiers) {
    const int key = QtKey(virtualKey);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}
} // namespace

namespace ui {
void StartHeadless() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnsureApplication();
}

BOOL SaveScreenshot(CWnd& window, const std::string& path) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return FALSE;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    return widget->grab().save(QString::fromStdString(path), "PNG");
}

HorizontalScroll HorizontalScrollOf(CWnd& control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(control.GetWidget());
    if (!area)
        return {};
    const QScrollBar* bar = area->horizontalScrollBar();
    return {bar->isVisible() ? TRUE : FALSE, area->viewport()->width() + bar->maximum()};
}

BOOL PressKeyInActiveWindow(int virtualKey) {
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (!target)
        return FALSE;
    SendKey(target, virtualKey, Qt::NoModifier);
    return TRUE;
}

void PressKey(CWnd& window, int virtualKey, bool shift, bool control, bool alt) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return;
    Qt::KeyboardModifiers modifiers;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    if (control)
        modifiers |= Qt::ControlModifier;
    if (alt)
        modifiers |= Qt::AltModifier;
    const int key = QtKey(virtualKey);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}
void TypeText(CWnd& window, const std::string& text) {
    QWidget* widget = window.GetWidget();
    if (!widget)
        return;
    for (const uint ch : QString::fromStdString(text).toUcs4()) {
        const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1);
        // A key's code is its upper-case character where it has one of 16 bits; the text is what it types.
        const int key = typed.size() == 1 ? typed.toUpper()[0].unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &release);
    }
}

void SelectTabAsUser(CWnd& tabControl, int index) {
    if (auto* bar = qobject_cast<QTabBar*>(tabControl.GetWidget()))
        bar->setCurrentIndex(index);
}
} // namespace ui
