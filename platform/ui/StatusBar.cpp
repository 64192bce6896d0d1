#include "platform/ui/StatusBar.h"

#include "platform/base/StringTable.h"
#include "platform/ui/StandardIds.h"

#include <QLabel>
#include <QStatusBar>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {
QLabel* PaneLabel(const CStatusBar& bar, int index) {
    QWidget* widget = bar.GetWidget();
    const QList<QLabel*> panes =
        widget ? widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : QList<QLabel*>();
    return index >= 0 && index < panes.size() ? panes[index] : nullptr;
}
} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(true);
    return AttachToFrame(parent, bar, style, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (!bar)
        return FALSE;
    for (QLabel* old : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->removeWidget(old);
        delete old;
    }
    m_ids.assign(ids, ids + count);
    for (UINT id : m_ids) {
        auto* pane = new QLabel(bar);
        if (id == ID_SEPARATOR) {
            pane->setText(QString::fromStdString(LoadString(AFX_IDS_IDLEMESSAGE)));
            bar->addWidget(pane, 1);
        } else {
            pane->setText(QString::fromStdString(LoadString(id)));
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
            bar->addPermanentWidget(pane);
        }
    }
    return TRUE;
}

int CStatusBar::GetCount() const {
    return int(m_ids.size());
}

int CStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == id)
            return int(i);
    return -1;
}

BOOL CStatusBar::SetPaneText(int index, const std::string& text) {
    QLabel* pane = PaneLabel(*this, index);
    if (!pane)
        return FALSE;
    pane->setText(QString::fromStdString(text));
    return TRUE;
}

std::string CStatusBar::GetPaneText(int index) const {
    QLabel* pane = PaneLabel(*this, index);
    return pane ? pane->text().toStdString() : std::string();
}
