/*
 * Lets the user pick one of the window titles in Qt's input dialog and keeps the index of the
 * choice as the selection.
 */
#include "platform/ui/SelectWindowDialog.h"

#include "platform/ui/DialogScripts.h"

#include <QInputDialog>
#include <QStringList>

IMPLEMENT_DYNAMIC(CSelectWindowDialog, CCommonDialog)

CSelectWindowDialog::CSelectWindowDialog(std::vector<std::string> titles, int current, CWnd* parent)
    : CCommonDialog(parent), m_titles(std::move(titles)), m_selection(current) {}

BOOL CSelectWindowDialog::RunPlatformDialog() {
    QStringList items;
    for (const std::string& title : m_titles)
        items << QString::fromStdString(title);
    bool chosen = false;
    const QString item =
        QInputDialog::getItem(m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr, "Select Window",
                              "&Select Window:", items, std::max(0, m_selection), false, &chosen);
    if (!chosen)
        return FALSE;
    // The dialog returns the text, not its place, so equal titles give the first one's index:
    // choosing the last of A, B, B gives 1.
    m_selection = int(items.indexOf(item));
    return m_selection >= 0;
}

UINT CSelectWindowDialog::GetScriptId() const {
    return kSelectWindowScriptId;
}
