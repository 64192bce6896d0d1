/*
 * Builds a frame's status bar out of labels and reads their texts back. SetIndicators must run
 * before there are panes to address; it makes one label per id, in the order of the ids, and later
 * calls find a pane by its place among the bar's direct child labels. An event filter on the main
 * window puts the idle text back into the first label when a prompt ends.
 */
#include "platform/ui/StatusBar.h"

#include "platform/base/StringTable.h"
#include "platform/ui/StandardIds.h"

#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {
// The labels are made in the order of m_ids, so an index from CommandToIndex fits here too.
// Looking only at direct children keeps labels nested in other widgets out of the count. Without a
// widget, or with an index out of range, the result is nullptr.
QLabel* PaneLabel(const CStatusBar& bar, int index) {
    QWidget* widget = bar.GetWidget();
    const QList<QLabel*> panes =
        widget ? widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly) : QList<QLabel*>();
    return index >= 0 && index < panes.size() ? panes[index] : nullptr;
}
// When a menu item's or a button's prompt ends (the menu closed, the mouse left the button), the message
// pane says the idle text again: a note a command left there (a help topic's number) is not shown under
// every later prompt as if it were current.
class PromptEnd : public QObject {
public:
    explicit PromptEnd(QStatusBar* bar) : QObject(bar), m_bar(bar) {}

    // An empty tip marks the end of a prompt. Returning false lets the window handle the event as
    // well, which it must do to show and clear the prompts.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
            if (auto* pane = m_bar->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                pane->setText(QString::fromStdString(LoadString(AFX_IDS_IDLEMESSAGE)));
        return false;
    }

private:
    QStatusBar* m_bar;
};
} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(true);
    if (!AttachToFrame(parent, bar, style, id))
        return FALSE;
    // Prompts reach the frame's window, which shows them over the message pane.
    if (auto* host = qobject_cast<QMainWindow*>(bar->parentWidget()))
        host->installEventFilter(new PromptEnd(bar));
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (!bar)
        return FALSE;
    // The old labels are deleted at once, not later, because PaneLabel counts the bar's children
    // and a leftover label would shift every index.
    for (QLabel* old : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        bar->removeWidget(old);
        delete old;
    }
    // The ids are copied, so the caller's array need not outlive the call.
    m_ids.assign(ids, ids + count);
    for (UINT id : m_ids) {
        auto* pane = new QLabel(bar);
        if (id == ID_SEPARATOR) {
            pane->setText(QString::fromStdString(LoadString(AFX_IDS_IDLEMESSAGE)));
            // The stretch of 1 gives this pane the spare width. Qt covers widgets added this way
            // while a temporary message shows, but not the permanent ones below.
            bar->addWidget(pane, 1);
        } else {
            pane->setText(QString::fromStdString(LoadString(id)));
            pane->setFrameShape(QFrame::Panel);
            pane->setFrameShadow(QFrame::Sunken);
            pane->setAlignment(Qt::AlignCenter);
            // Room for "SCRL" in the pane's font plus 12 pixels, so shorter texts do not make
            // narrower panes.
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
    // With a repeated id, such as two separators, the first pane wins.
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

std::string CStatusBar::GetShownMessage() const {
    const auto* bar = qobject_cast<const QStatusBar*>(GetWidget());
    // A temporary message lies over the pane without changing its text, so it has to be asked for
    // first.
    if (bar != nullptr && !bar->currentMessage().isEmpty())
        return bar->currentMessage().toStdString();
    return GetPaneText(0);
}
