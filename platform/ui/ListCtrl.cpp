#include "platform/ui/ListCtrl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/QuietWidget.h"

#include <QHeaderView>
#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
constexpr int kDataRole = Qt::UserRole;

using ListViewWidget = QuietWidget<QTreeWidget>;

ListViewWidget* View(const CWnd* wnd) {
    return dynamic_cast<ListViewWidget*>(wnd->GetWidget());
}

Qt::Alignment AlignmentOf(int format) {
    return format == LVCFMT_RIGHT    ? Qt::AlignRight
           : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                     : Qt::AlignLeft;
}
} // namespace

QWidget* CListCtrl::CreateWidget(const DialogControl&, QWidget* parent) {
    auto* view = new ListViewWidget(parent);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setColumnCount(0);
    view->header()->setStretchLastSection(false);
    QObject::connect(view, &QTreeWidget::itemSelectionChanged, view,
                     [view] { NotifyUnlessQuiet(view, LVN_ITEMCHANGED); });
    QObject::connect(view, &QTreeWidget::itemClicked, view, [view] { NotifyUnlessQuiet(view, NM_CLICK); });
    QObject::connect(view, &QTreeWidget::itemDoubleClicked, view,
                     [view] { NotifyUnlessQuiet(view, NM_DBLCLK); });
    return view;
}

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
    ListViewWidget* view = View(this);
    if (!view || column < 0)
        return -1;
    const int at = std::min(column, view->columnCount());
    QTreeWidgetItem* header = view->headerItem();
    QStringList labels;
    for (int i = 0; i < view->columnCount(); ++i)
        labels << header->text(i);
    labels.insert(at, QString::fromStdString(heading));
    view->setColumnCount(int(labels.size()));
    view->setHeaderLabels(labels);
    header->setTextAlignment(at, AlignmentOf(format));
    if (width >= 0)
        view->setColumnWidth(at, width);
    return at;
}

BOOL CListCtrl::DeleteColumn(int column) {
    ListViewWidget* view = View(this);
    if (!view || column < 0 || column >= view->columnCount())
        return FALSE;
    QStringList labels;
    for (int i = 0; i < view->columnCount(); ++i)
        if (i != column)
            labels << view->headerItem()->text(i);
    for (int row = 0; row < view->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = view->topLevelItem(row);
        for (int i = column; i + 1 < view->columnCount(); ++i)
            item->setText(i, item->text(i + 1));
    }
    view->setColumnCount(int(labels.size()));
    view->setHeaderLabels(labels);
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    ListViewWidget* view = View(this);
    return view ? view->columnCount() : 0;
}

int CListCtrl::GetColumnWidth(int column) const {
    ListViewWidget* view = View(this);
    return view ? view->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    ListViewWidget* view = View(this);
    if (!view || column < 0 || column >= view->columnCount())
        return FALSE;
    view->setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::InsertItem(int item, const std::string& text) {
    ListViewWidget* view = View(this);
    if (!view || item < 0)
        return -1;
    const int at = std::min(item, view->topLevelItemCount());
    auto* row = new QTreeWidgetItem;
    row->setText(0, QString::fromStdString(text));
    view->insertTopLevelItem(at, row);
    return at;
}

BOOL CListCtrl::SetItemText(int item, int subItem, const std::string& text) {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    if (!row || subItem < 0 || subItem >= std::max(1, view->columnCount()))
        return FALSE;
    row->setText(subItem, QString::fromStdString(text));
    return TRUE;
}

std::string CListCtrl::GetItemText(int item, int subItem) const {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    return row ? row->text(subItem).toStdString() : std::string();
}

BOOL CListCtrl::DeleteItem(int item) {
    ListViewWidget* view = View(this);
    if (!view || item < 0 || item >= view->topLevelItemCount())
        return FALSE;
    Quietly(view, [&] { delete view->takeTopLevelItem(item); });
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    ListViewWidget* view = View(this);
    if (!view)
        return FALSE;
    Quietly(view, [&] { view->clear(); });
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    ListViewWidget* view = View(this);
    return view ? view->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    if (!row)
        return FALSE;
    row->setData(0, kDataRole, QVariant::fromValue(qulonglong(data)));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    return row ? DWORD_PTR(row->data(0, kDataRole).toULongLong()) : 0;
}

int CListCtrl::GetNextItem(int start, UINT flags) const {
    ListViewWidget* view = View(this);
    if (!view)
        return -1;
    for (int row = std::max(0, start + 1); row < view->topLevelItemCount(); ++row)
        if (!(flags & LVNI_SELECTED) || view->topLevelItem(row)->isSelected())
            return row;
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    ListViewWidget* view = View(this);
    return view ? UINT(view->selectedItems().size()) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    if (!row)
        return FALSE;
    if (mask & LVIS_SELECTED)
        Quietly(view, [&] { row->setSelected((state & LVIS_SELECTED) != 0); });
    return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    return row && (mask & LVIS_SELECTED) && row->isSelected() ? LVIS_SELECTED : 0;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL) {
    ListViewWidget* view = View(this);
    QTreeWidgetItem* row = view ? view->topLevelItem(item) : nullptr;
    if (!row)
        return FALSE;
    view->scrollToItem(row);
    return TRUE;
}
