#include "platform/ui/MenuBarQt.h"

#include "platform/base/StringTable.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WndQt.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace {
// The status-bar prompt of a command: its string up to "\n".
QString Prompt(UINT id) {
    const std::string text = LoadString(id);
    return QString::fromStdString(text.substr(0, text.find('\n')));
}

void FillPopup(QMenu& menu, CMenu& model, CFrameWnd& frame);

// A popup that asks the frame to update its model and is rebuilt from the model every time it shows.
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
    FillPopup(*menu, model, frame);
    return menu;
}

void FillPopup(QMenu& menu, CMenu& model, CFrameWnd& frame) {
    for (QAction* old : menu.actions()) {
        menu.removeAction(old);
        if (old->menu())
            old->menu()->deleteLater();
        old->deleteLater();
    }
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
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, &menu, [&frame, id] {
            RunGuarded([&] { frame.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
        });
    }
}
} // namespace

void FillMenuBar(QMenuBar& bar, CMenu* menu, CFrameWnd& frame) {
    for (QAction* old : bar.actions()) {
        bar.removeAction(old);
        if (old->menu())
            old->menu()->deleteLater();
    }
    if (!menu)
        return;
    const auto& items = menu->GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].popup)
            bar.addMenu(MakePopup(&bar, items[i].text, *items[i].popup, UINT(i), frame));
        else if (!(items[i].flags & MF_SEPARATOR))
            QObject::connect(bar.addAction(QString::fromStdString(items[i].text)), &QAction::triggered, &bar,
                             [&frame, id = items[i].id] {
                                 RunGuarded(
                                     [&] { frame.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
                             });
    }
}
