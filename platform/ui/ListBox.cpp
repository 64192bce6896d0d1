#include "platform/ui/ListBox.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/QuietWidget.h"
#include "platform/ui/WindowStyles.h"

#include <QListWidget>
#include <QStyledItemDelegate>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {
constexpr int kDataRole = Qt::UserRole;

// Entries as wide as the program's horizontal extent. The list's own layout then makes the scroll range
// follow the extent, not the entries' texts; setting the range behind the layout's back would fight it,
// the scroll bar coming and going with every relayout.
class ExtentWideEntries : public QStyledItemDelegate {
public:
    ExtentWideEntries(const int& extent, QObject* parent) : QStyledItemDelegate(parent), m_extent(extent) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {m_extent, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    const int& m_extent;
};

class ListBoxWidget : public QuietWidget<QListWidget> {
public:
    explicit ListBoxWidget(QWidget* parent) : QuietWidget<QListWidget>(parent) {
        setItemDelegate(new ExtentWideEntries(extent, this));
    }

    int extent = 0;

    void SetExtent(int pixels) {
        extent = pixels;
        doItemsLayout();
    }
};

ListBoxWidget* List(const CWnd* wnd) {
    return dynamic_cast<ListBoxWidget*>(wnd->GetWidget());
}

std::string ItemText(const QListWidget* list, int index) {
    return list->item(index)->text().toStdString();
}
} // namespace

QWidget* CListBox::CreateWidget(const DialogControl& control, QWidget* parent) {
    auto* list = new ListBoxWidget(parent);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    list->setSelectionMode((control.style & LBS_NOSEL)         ? QAbstractItemView::NoSelection
                           : (control.style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                           : (control.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    if (control.style & LBS_NOTIFY) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
            if (list->programmatic == 0)
                NotifyFromWidget(list, LBN_SELCHANGE);
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list] { NotifyFromWidget(list, LBN_DBLCLK); });
    }
    return list;
}

int CListBox::AddString(const std::string& text) {
    ListBoxWidget* list = List(this);
    if (!list)
        return LB_ERR;
    int index = list->count();
    if (GetStyle() & LBS_SORT)
        index = SortedInsertPosition(
            list->count(), [list](int i) { return ItemText(list, i); }, text);
    list->insertItem(index, QString::fromStdString(text));
    return index;
}

int CListBox::InsertString(int index, const std::string& text) {
    ListBoxWidget* list = List(this);
    if (!list || index > list->count())
        return LB_ERR;
    const int at = index < 0 ? list->count() : index;
    list->insertItem(at, QString::fromStdString(text));
    return at;
}

int CListBox::InsertStrings(int index, const std::vector<std::string>& texts) {
    ListBoxWidget* list = List(this);
    if (!list || index > list->count())
        return LB_ERR;
    QStringList labels;
    labels.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts)
        labels.append(QString::fromStdString(text));
    list->insertItems(index < 0 ? list->count() : index, labels);
    return list->count();
}

int CListBox::DeleteString(UINT index) {
    ListBoxWidget* list = List(this);
    if (!list || int(index) >= list->count())
        return LB_ERR;
    Quietly(list, [&] { delete list->takeItem(int(index)); });
    return list->count();
}

void CListBox::ResetContent() {
    if (ListBoxWidget* list = List(this))
        Quietly(list, [&] { list->clear(); });
}

int CListBox::GetCount() const {
    ListBoxWidget* list = List(this);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const {
    ListBoxWidget* list = List(this);
    if (!list || list->selectionMode() != QAbstractItemView::SingleSelection)
        return list ? list->currentRow() : LB_ERR;
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int index) {
    ListBoxWidget* list = List(this);
    if (!list || index >= list->count())
        return LB_ERR;
    Quietly(list, [&] {
        if (index < 0) {
            list->clearSelection();
            return;
        }
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        // A hidden list scrolls to its current entry when shown; scrolling now would lay out every entry
        // on each call.
        if (list->isVisible())
            list->scrollToItem(list->item(index));
    });
    return index < 0 ? LB_ERR : index;
}

int CListBox::GetText(int index, std::string& text) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    text = ItemText(list, index);
    return int(text.size());
}

std::string CListBox::GetText(int index) const {
    std::string text;
    GetText(index, text);
    return text;
}

std::vector<std::string> CListBox::GetTexts() const {
    std::vector<std::string> texts;
    if (ListBoxWidget* list = List(this)) {
        texts.reserve(std::size_t(list->count()));
        for (int i = 0; i < list->count(); ++i)
            texts.push_back(ItemText(list, i));
    }
    return texts;
}

int CListBox::GetTextLen(int index) const {
    std::string text;
    return GetText(index, text);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kDataRole, QVariant::fromValue(qulonglong(data)));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return DWORD_PTR(LB_ERR);
    return DWORD_PTR(list->item(index)->data(kDataRole).toULongLong());
}

int CListBox::FindString(int startAfter, const std::string& prefix) const {
    ListBoxWidget* list = List(this);
    return list ? FindListEntry(
                      list->count(), [list](int i) { return ItemText(list, i); }, startAfter, prefix, false)
                : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const std::string& text) const {
    ListBoxWidget* list = List(this);
    return list ? FindListEntry(
                      list->count(), [list](int i) { return ItemText(list, i); }, startAfter, text, true)
                : LB_ERR;
}

int CListBox::SelectString(int startAfter, const std::string& prefix) {
    const int index = FindString(startAfter, prefix);
    if (index >= 0)
        SetCurSel(index);
    return index;
}

int CListBox::GetSel(int index) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
    ListBoxWidget* list = List(this);
    if (!list || index >= list->count())
        return LB_ERR;
    Quietly(list, [&] {
        if (index < 0) {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setSelected(select);
        } else {
            list->item(index)->setSelected(select);
        }
    });
    return 0;
}

int CListBox::GetSelCount() const {
    ListBoxWidget* list = List(this);
    return list ? int(list->selectedItems().size()) : LB_ERR;
}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> rows;
    if (ListBoxWidget* list = List(this))
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                rows.push_back(i);
    return rows;
}

int CListBox::GetTopIndex() const {
    ListBoxWidget* list = List(this);
    if (!list || list->count() == 0)
        return 0;
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CListBox::SetTopIndex(int index) {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

int CListBox::GetHorizontalExtent() const {
    ListBoxWidget* list = List(this);
    return list ? list->extent : 0;
}

void CListBox::SetHorizontalExtent(int pixels) {
    if (ListBoxWidget* list = List(this))
        list->SetExtent(pixels);
}
