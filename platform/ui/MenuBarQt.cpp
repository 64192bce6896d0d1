#include "platform/ui/MenuBarQt.h"

#include "platform/base/StringTable.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MnemonicText.h"
#include "platform/ui/RunningCommand.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace {
// The status-bar prompt of a command: its string up to "\n".
QString Prompt(UINT id) {
    const std::string text = LoadString(id);
    return QString::fromStdString(text.substr(0, text.find('\n')));
}

// The command id an item of a popup carries (0 for separators and submenus).
constexpr const char* kCommandIdProperty = "vlCommandId";

UINT CommandIdOf(const QAction* action) {
    return action ? action->property(kCommandIdProperty).toUInt() : 0;
}

// F1 in an open menu asks the active frame for help on what is highlighted, as F1 elsewhere does; a frame
// that gives no help of its own gets its resource topic.
class MenuHelpKey : public QObject {
public:
    MenuHelpKey(QMenu* menu, CFrameWnd& frame) : QObject(menu), m_frame(frame) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        // The highlight as it is now: the mouse may have left the last command for a disabled one.
        m_frame.SetTrackedCommandId(CommandIdOf(static_cast<QMenu*>(watched)->activeAction()));
        RunGuarded([&] {
            CFrameWnd* target = m_frame.GetActiveFrame();
            if (!target)
                target = &m_frame;
            if (!target->SendMessage(WM_COMMANDHELP, 0, 0))
                if (CWinApp* app = AfxGetApp())
                    app->WinHelp(HID_BASE_RESOURCE + target->m_nIDHelp);
        });
        return true;
    }

private:
    CFrameWnd& m_frame;
};

// A letter typed in an open menu chooses among the items it underlines that can be chosen: the only one is
// run (a submenu opens), several are highlighted in turn, each press moving to the next, and Enter runs the
// highlighted one. Items that are disabled are passed over, so that one sharing the letter with an enabled
// item does not hold the highlight.
class MenuLetterKeys : public QObject {
public:
    explicit MenuLetterKeys(QMenu* menu) : QObject(menu) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier)) ||
            key->text().size() != 1 || !key->text().at(0).isLetterOrNumber())
            return false;
        auto* menu = static_cast<QMenu*>(watched);
        const QChar letter = key->text().at(0).toUpper();
        std::vector<QAction*> matches;
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
                MnemonicOfText(action->text()) == letter)
                matches.push_back(action);
        if (matches.empty())
            return true;
        if (matches.size() == 1) {
            menu->setActiveAction(matches.front());
            if (QMenu* sub = matches.front()->menu())
                sub->popup(menu->actionGeometry(matches.front()).topRight() + menu->pos());
            else
                RunGuarded([&] {
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(menu, &enter);
                });
            return true;
        }
        const auto current = std::find(matches.begin(), matches.end(), menu->activeAction());
        menu->setActiveAction(current == matches.end() || current + 1 == matches.end() ? matches.front()
                                                                                       : *(current + 1));
        return true;
    }
};

void FillPopup(QMenu& menu, CMenu& model, CFrameWnd& frame);

// What a menu bar shows: the menu it was filled from and that menu's entries as they were then. The
// entries hold the popups whose menus the bar's popups read each time they open.
class BarContents : public QObject {
public:
    static constexpr const char* kName = "vlBarContents";

    static BarContents& Of(QMenuBar& bar) {
        auto* contents = bar.findChild<BarContents*>(kName, Qt::FindDirectChildrenOnly);
        return contents ? *contents : *new BarContents(bar);
    }

    const CMenu* menu = nullptr;
    std::vector<CMenu::Item> entries;

private:
    explicit BarContents(QMenuBar& bar) : QObject(&bar) { setObjectName(kName); }
};

bool SameEntry(const CMenu::Item& a, const CMenu::Item& b) {
    return a.flags == b.flags && a.id == b.id && a.text == b.text && a.popup == b.popup;
}

// A popup that asks the frame to update its model and is rebuilt from the model every time it shows. The
// frame learns which command is highlighted while the popup is open.
QMenu* MakePopup(QWidget* parent, const std::string& title, CMenu& model, UINT index, CFrameWnd& frame) {
    auto* menu = new QMenu(QString::fromStdString(title), parent);
    QPointer<QMenu> guard(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [guard, &model, index, &frame] {
        RunGuarded([&] {
            frame.SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&model), index);
            if (guard)
                FillPopup(*guard, model, frame);
        });
    });
    QObject::connect(menu, &QMenu::hovered, menu,
                     [&frame](QAction* action) { frame.SetTrackedCommandId(CommandIdOf(action)); });
    // A submenu closing while its parent stays open clears only a command of its own.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [guard, &frame] {
        if (!guard)
            return;
        const UINT tracked = frame.GetTrackedCommandId();
        for (const QAction* action : guard->actions())
            if (tracked != 0 && CommandIdOf(action) == tracked)
                frame.SetTrackedCommandId(0);
    });
    menu->installEventFilter(new MenuHelpKey(menu, frame));
    menu->installEventFilter(new MenuLetterKeys(menu));
    FillPopup(*menu, model, frame);
    return menu;
}

// Takes an entry out of a menu or bar. Its handler may be running a command that is still on the stack (the
// command's own dialogs refill the menus when the user switches windows), so it is freed only after that.
void TakeOut(QWidget& shower, QAction* entry) {
    shower.removeAction(entry);
    // A submenu's entry is its own, and goes with it.
    if (QMenu* sub = entry->menu())
        FreeOnceNoCommandRuns(sub);
    else
        FreeOnceNoCommandRuns(entry);
}

void FillPopup(QMenu& menu, CMenu& model, CFrameWnd& frame) {
    for (QAction* old : menu.actions())
        TakeOut(menu, old);
    const auto& items = model.GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const CMenu::Item& item = items[i];
        if (item.flags & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        if (item.popup) {
            QMenu* sub = MakePopup(&menu, item.text, *item.popup, UINT(i), frame);
            sub->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
            menu.addMenu(sub);
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item.text));
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        action->setStatusTip(Prompt(item.id));
        action->setProperty(kCommandIdProperty, item.id);
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, &menu, [&frame, id] {
            RunGuarded([&] { frame.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
        });
    }
}
} // namespace

void FillMenuBar(QMenuBar& bar, CMenu* menu, CFrameWnd& frame) {
    BarContents& shown = BarContents::Of(bar);
    std::vector<CMenu::Item> entries;
    if (menu)
        entries = menu->GetItems();
    // Each popup fills itself from its menu when it opens, so a bar whose entries are the same stays as it
    // is: the MDI area reports an activation whenever the program is activated again, and the Help menu's
    // update redraws the bar while that menu opens.
    if (shown.menu == menu &&
        std::equal(entries.begin(), entries.end(), shown.entries.begin(), shown.entries.end(), SameEntry))
        return;
    for (QAction* old : bar.actions())
        TakeOut(bar, old);
    shown.menu = menu;
    shown.entries = entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].popup)
            bar.addMenu(MakePopup(&bar, entries[i].text, *entries[i].popup, UINT(i), frame));
        else if (!(entries[i].flags & MF_SEPARATOR))
            QObject::connect(bar.addAction(QString::fromStdString(entries[i].text)), &QAction::triggered,
                             &bar, [&frame, id = entries[i].id] {
                                 RunGuarded(
                                     [&] { frame.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
                             });
    }
}
