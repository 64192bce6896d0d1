#include "platform/ui/DialogMnemonics.h"

#include "platform/ui/DialogWidget.h"
#include "platform/ui/MnemonicText.h"
#include "platform/ui/WidgetText.h"
#include "platform/ui/WndQt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>

#include <cstddef>
#include <vector>

namespace {
// The letter of a key pressed with Alt (Shift may be down as well), upper-cased; null for any other key.
QChar AltLetter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::MetaModifier)))
        return {};
    const int code = key.key();
    return code > ' ' && code <= 0xFFFF ? QChar(code).toUpper() : QChar();
}

// The underlined letter of a control's label, upper-cased: the one after the first single '&' ("&&" shows
// one '&'); null for a control without a label or a label without one.
QChar MnemonicOf(const QWidget* control) {
    if (!qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QLabel*>(control) &&
        !qobject_cast<const QGroupBox*>(control))
        return {};
    return MnemonicOfText(QString::fromStdString(WidgetText(control)));
}

// A title of the menu bar of the window around the control with the letter: a page or form view inside a
// window with a menu opens that menu, as the user expects of Alt and a menu's letter, rather than choose a
// control of its own with the same letter (whose button would also answer the key, making it ambiguous).
struct MenuTitle {
    QMenuBar* bar = nullptr;
    QAction* title = nullptr;
};

MenuTitle FindMenuTitle(QWidget* control, QChar letter) {
    QWidget* window = control->window();
    if (window == nullptr)
        return {};
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (!bar->isVisible() || bar->window() != window)
            continue;
        for (QAction* action : bar->actions())
            if (action->isVisible() && action->isEnabled() && action->menu() != nullptr &&
                MnemonicOfText(action->text()) == letter)
                return {bar, action};
    }
    return {};
}

bool Usable(const QWidget* control) {
    return control->isVisible() && control->isEnabled();
}

// The controls of a dialog in tab order (the order of its template). The focus chain runs through the
// whole window, so the walk ends once it has met every control.
std::vector<QWidget*> ControlsOf(QWidget* dialog) {
    std::size_t left = 0;
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        left += CWnd::FromWidget(child) != nullptr ? 1 : 0;
    std::vector<QWidget*> controls;
    for (QWidget* widget = dialog->nextInFocusChain(); widget != dialog && left > 0;
         widget = widget->nextInFocusChain()) {
        if (widget->parentWidget() == dialog && CWnd::FromWidget(widget)) {
            controls.push_back(widget);
            --left;
        }
    }
    return controls;
}

// A control found by its mnemonic, with the controls of its dialog around it.
struct Found {
    std::vector<QWidget*> controls;
    std::size_t index = 0;
    QWidget* control() const { return controls.empty() ? nullptr : controls[index]; }
};

// The first usable control after `from` (round to it) that passes `test`; controls.size() for none.
template <class Test> std::size_t NextAfter(const std::vector<QWidget*>& controls, std::size_t from, Test test) {
    for (std::size_t step = 1; step <= controls.size(); ++step) {
        const std::size_t index = (from + step) % controls.size();
        if (Usable(controls[index]) && test(controls[index]))
            return index;
    }
    return controls.size();
}

// The control with the letter in the dialog around the focus, searched from the control after the focused
// one round to it, so that a letter several controls share steps through them; then in the dialogs around
// that one, up to the window.
Found FindMnemonic(QWidget* focus, QChar letter) {
    QWidget* inside = nullptr;
    for (QWidget* widget = focus; widget; inside = widget, widget = widget->parentWidget()) {
        if (dynamic_cast<DialogWidget*>(widget)) {
            Found found{ControlsOf(widget), 0};
            std::size_t from = found.controls.size() - 1;
            for (std::size_t i = 0; i < found.controls.size(); ++i)
                if (found.controls[i] == inside)
                    from = i;
            found.index = NextAfter(found.controls, from,
                                    [letter](const QWidget* control) { return MnemonicOf(control) == letter; });
            if (found.index < found.controls.size())
                return found;
        }
        if (widget->isWindow())
            break;
    }
    return {};
}

void Choose(const Found& found) {
    QWidget* control = found.control();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return;
    }
    const std::size_t next = NextAfter(found.controls, found.index, [](const QWidget* candidate) {
        return (candidate->focusPolicy() & Qt::TabFocus) != 0;
    });
    if (next < found.controls.size())
        found.controls[next]->setFocus(Qt::ShortcutFocusReason);
}

// Sees Alt with a letter before the window's shortcuts and before the focused control. The shortcut
// override is answered for a letter a control of the dialog has, so that neither the menu bar nor the
// focused edit (which would type the letter) takes the key; the key press itself then chooses the control.
class MnemonicFilter : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !object->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QChar letter = AltLetter(*key);
        if (letter.isNull())
            return false;
        if (const MenuTitle menu = FindMenuTitle(static_cast<QWidget*>(object), letter); menu.title) {
            if (type == QEvent::ShortcutOverride)
                key->accept();
            else
                menu.bar->setActiveAction(menu.title);
            return true;
        }
        const Found found = FindMnemonic(static_cast<QWidget*>(object), letter);
        if (!found.control())
            return false;
        if (type == QEvent::ShortcutOverride)
            key->accept();
        else
            RunGuarded([&] { Choose(found); });
        return true;
    }
};
} // namespace

void InstallDialogMnemonics() {
    static MnemonicFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new MnemonicFilter;
        qApp->installEventFilter(filter);
    }
}
