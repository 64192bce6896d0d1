/*
 * Drives the tab bar widget for the program and turns the user's tab changes into parent
 * notifications. Clicks and arrow keys both end in Qt's currentChanged signal, which OnUserChange
 * takes back, offers to the parent as TCN_SELCHANGING and, unless refused, carries out before
 * sending TCN_SELCHANGE. Changes made by the program run inside Quietly and send neither. The
 * bar's settled index has to match its current tab after each of them, since it is where a refused
 * change returns to.
 */
#include "platform/ui/TabCtrl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/TabBarQt.h"

#include <QKeyEvent>

#include <utility>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {
// Arrow keys go to the control's handler as WM_KEYDOWN instead of moving the tab bar directly.
class TabKeyFilter : public QObject {
public:
    using QObject::QObject;
    // An arrow key is swallowed even when no window belongs to the widget; otherwise QTabBar would
    // move the tab itself. Other keys pass through.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        WORD key = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
            key = VK_LEFT;
            break;
        case Qt::Key_Right:
            key = VK_RIGHT;
            break;
        case Qt::Key_Up:
            key = VK_UP;
            break;
        case Qt::Key_Down:
            key = VK_DOWN;
            break;
        default:
            return false;
        }
        if (CWnd* wnd = CWnd::FromWidget(qobject_cast<QWidget*>(object)))
            RunGuarded([&] { wnd->SendMessage(WM_KEYDOWN, key, 0); });
        return true;
    }
};

// Null when the window has no widget or one of another kind; the methods then return a neutral
// value such as -1, 0 or FALSE.
TabBarWidget* Bar(const CWnd* wnd) {
    return dynamic_cast<TabBarWidget*>(wnd->GetWidget());
}

void SetQuietly(TabBarWidget* bar, int index) {
    Quietly(bar, [&] { bar->setCurrentIndex(index); });
    // Read back instead of copied from index, because Qt keeps the current tab when the index is
    // out of range.
    bar->settled = bar->currentIndex();
    bar->EnsureVisible(bar->settled);
}

// With tab 0 settled and a click on tab 2, the bar goes back to 0, pending becomes 2 and the
// parent is asked. A nonzero answer leaves tab 0 current; zero moves the bar to 2 and reports it.
void OnUserChange(TabBarWidget* bar, int index) {
    if (bar->programmatic)
        return;
    CWnd* wnd = CWnd::FromWidget(bar);
    const int wanted = index;
    // Qt reports a change after making it. Going back first lets a TCN_SELCHANGING handler read
    // the old tab from GetCurSel and the new one from GetPendingSel.
    SetQuietly(bar, bar->settled);
    if (!wnd)
        return;
    RunGuarded([&] {
        NMHDR changing{nullptr, 0, TCN_SELCHANGING};
        bar->pending = wanted;
        const LRESULT refused = wnd->NotifyParent(changing);
        // Cleared before the answer is looked at, so both outcomes leave no tab pending.
        bar->pending = -1;
        if (refused != 0)
            return;
        SetQuietly(bar, wanted);
        NMHDR changed{nullptr, 0, TCN_SELCHANGE};
        wnd->NotifyParent(changed);
    });
}
} // namespace

QWidget* CTabCtrl::CreateWidget(const DialogControl&, QWidget* parent) {
    auto* bar = new TabBarWidget(parent);
    // The bar is the connection's context and the filter's parent, so both end with it.
    QObject::connect(bar, &QTabBar::currentChanged, bar, [bar](int index) { OnUserChange(bar, index); });
    bar->installEventFilter(new TabKeyFilter(bar));
    return bar;
}

int CTabCtrl::InsertItem(int index, const std::string& text) {
    TabBarWidget* bar = Bar(this);
    if (!bar)
        return -1;
    int at = -1;
    // Qt makes the first tab inserted the current one and would signal it, hence the quiet call.
    // An index out of range appends the tab, so the true position is returned.
    Quietly(bar, [&] { at = bar->insertTab(index, QString::fromStdString(text)); });
    // Inserting before the current tab shifts it: with tab 1 current, a new tab at 0 makes it 2.
    bar->settled = bar->currentIndex();
    return at;
}

BOOL CTabCtrl::DeleteItem(int index) {
    TabBarWidget* bar = Bar(this);
    if (!bar || index < 0 || index >= bar->count())
        return FALSE;
    // Removing the current tab makes Qt pick another, without any notice to the parent.
    Quietly(bar, [&] { bar->removeTab(index); });
    bar->settled = bar->currentIndex();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    // Taking the first tab each time needs no index upkeep. Without a widget the count is 0 and
    // the loop does not start.
    while (GetItemCount() > 0)
        DeleteItem(0);
    return TRUE;
}

int CTabCtrl::GetItemCount() const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->count() : 0;
}

std::string CTabCtrl::GetItemText(int index) const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->tabText(index).toStdString() : std::string();
}

BOOL CTabCtrl::SetItemText(int index, const std::string& text) {
    TabBarWidget* bar = Bar(this);
    if (!bar || index < 0 || index >= bar->count())
        return FALSE;
    bar->setTabText(index, QString::fromStdString(text));
    return TRUE;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    TabBarWidget* bar = Bar(this);
    if (!bar || !item || index < 0 || index >= bar->count())
        return FALSE;
    // The mask says which fields are filled in; the others keep what the caller had there.
    if (item->mask & TCIF_TEXT)
        item->text = bar->tabText(index).toStdString();
    if (item->mask & TCIF_IMAGE)
        item->iImage = bar->ImageOf(index);
    return TRUE;
}

BOOL CTabCtrl::SetItem(int index, const TCITEM* item) {
    TabBarWidget* bar = Bar(this);
    if (!bar || !item || index < 0 || index >= bar->count())
        return FALSE;
    if (item->mask & TCIF_TEXT)
        bar->setTabText(index, QString::fromStdString(item->text));
    if (item->mask & TCIF_IMAGE)
        bar->setTabData(index, item->iImage);
    // Qt does not repaint for tab data, so a new image needs this.
    bar->update();
    return TRUE;
}

int CTabCtrl::GetCurSel() const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->currentIndex() : -1;
}

// Returns the tab that was current before, or -1 with nothing changed for a bad index. The parent
// is not notified.
int CTabCtrl::SetCurSel(int index) {
    TabBarWidget* bar = Bar(this);
    if (!bar || index < 0 || index >= bar->count())
        return -1;
    const int previous = bar->currentIndex();
    SetQuietly(bar, index);
    return previous;
}

void CTabCtrl::GetItemRect(int index, CRect* rect) const {
    TabBarWidget* bar = Bar(this);
    *rect = {};
    // The rectangle is the tab's place at the current scroll position, so it changes as the row
    // scrolls.
    if (bar && index >= 0 && index < bar->count())
        *rect = bar->Rows().items[std::size_t(index)];
}

int CTabCtrl::GetRowCount() const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->Rows().rowCount : 0;
}

// The mouse check keeps a remembered hot tab from being reported once the pointer is elsewhere.
int CTabCtrl::GetHotItem() const {
    TabBarWidget* bar = Bar(this);
    return bar && bar->underMouse() ? bar->hot : -1;
}

// The bar keeps only the pointer, so the list must outlive its use here; the previous list goes
// back to the caller.
CImageList* CTabCtrl::SetImageList(CImageList* images) {
    TabBarWidget* bar = Bar(this);
    if (!bar)
        return nullptr;
    CImageList* previous = std::exchange(bar->imageList, images);
    bar->update();
    return previous;
}

CImageList* CTabCtrl::GetImageList() const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->imageList : nullptr;
}

BOOL CTabCtrl::SetItemEnabled(int index, BOOL enabled) {
    TabBarWidget* bar = Bar(this);
    if (!bar || index < 0 || index >= bar->count())
        return FALSE;
    // Disabling the current tab makes Qt move to another one; this too stays quiet, and settled
    // follows.
    Quietly(bar, [&] { bar->setTabEnabled(index, enabled != FALSE); });
    bar->settled = bar->currentIndex();
    return TRUE;
}

// Gives a tab only while the parent is handling TCN_SELCHANGING, otherwise -1.
int CTabCtrl::GetPendingSel() const {
    TabBarWidget* bar = Bar(this);
    return bar ? bar->pending : -1;
}

LRESULT CTabCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    TabBarWidget* bar = Bar(this);
    if (!bar)
        return CWnd::DefWindowProc(message, wParam, lParam);
    if (message == TCM_SETCURSEL)
        return SetCurSel(int(wParam));
    if (message == WM_ERASEBKGND) {
        // The bar's paintEvent sends the address of its own DC here, so another sender must pass
        // the same type or 0.
        auto* dc = reinterpret_cast<COwnerDrawDC*>(wParam);
        CRect client;
        GetClientRect(&client);
        CBrush face(GetSysColor(COLOR_BTNFACE));
        if (dc)
            dc->FillRect(&client, &face);
        return TRUE;
    }
    if (message == WM_KEYDOWN) {
        const bool back = wParam == VK_LEFT || wParam == VK_UP;
        const bool forward = wParam == VK_RIGHT || wParam == VK_DOWN;
        const int target = bar->currentIndex() + (back ? -1 : forward ? 1 : 0);
        // There is no wrapping: left on tab 0 gives -1 and right on the last tab gives the count,
        // and both are dropped. Other keys leave the target equal to the current tab.
        if (target != bar->currentIndex() && target >= 0 && target < bar->count())
            bar->setCurrentIndex(target); // a user's change, with its notifications
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

// A switch between one row and several changes the size the bar asks for, so the layout has to be
// told before the current tab is scrolled into view.
void CTabCtrl::ApplyStyles() {
    CWnd::ApplyStyles();
    if (TabBarWidget* bar = Bar(this)) {
        bar->updateGeometry();
        bar->EnsureVisible(bar->currentIndex());
    }
}
