#include "platform/ui/Menu.h"

#include <QAction>
#include <QMenu>

namespace {
MenuScript& Script() {
    static MenuScript script;
    return script;
}

UINT ChooseFromRealMenu(const CMenu& menu, CPoint at, CWnd* owner) {
    QMenu popup(owner ? owner->GetWidget() : nullptr);
    for (const CMenu::Item& item : menu.GetItems()) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString::fromStdString(item.text));
        action->setData(item.id);
    }
    QAction* chosen = popup.exec(QPoint(at.x, at.y));
    return chosen ? chosen->data().toUInt() : 0;
}
} // namespace

void SetMenuScript(MenuScript script) {
    Script() = std::move(script);
}

BOOL CMenu::CreatePopupMenu() {
    if (m_created)
        return FALSE;
    m_created = true;
    m_items.clear();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const std::string& text) {
    if (!m_created)
        return FALSE;
    m_items.push_back({flags, id, text});
    return TRUE;
}

BOOL CMenu::DestroyMenu() {
    const BOOL was = m_created;
    m_created = false;
    m_items.clear();
    return was;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    if (!m_created || m_items.empty())
        return FALSE;
    const CPoint at{x, y};
    const UINT chosen = Script() ? Script()(*this, at) : ChooseFromRealMenu(*this, at, owner);
    if (flags & TPM_RETURNCMD)
        return BOOL(chosen);
    // The command arrives after tracking has returned, as the window system posts it.
    if (chosen != 0 && owner)
        owner->PostMessage(WM_COMMAND, MAKEWPARAM(WORD(chosen), 0), 0);
    return TRUE;
}
