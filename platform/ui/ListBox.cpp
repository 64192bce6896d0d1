/*
 * Runs a list box on a Qt list view whose entries sit in one text model. CreateWidget turns the
 * style bits into view settings and connects the notifications; the other methods find that widget
 * again through List and give an error, zero or empty result when there is none. The program's own
 * selection changes and removals run inside Quietly, and the selection handler notifies only while
 * programmatic is 0. Searching and sorted insertion go to shared helpers that read the texts
 * through a callback.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/QuietWidget.h"
#include "platform/ui/TextListModel.h"
#include "platform/ui/WindowStyles.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStyledItemDelegate>

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {
// Entries as wide as the program's horizontal extent. The list's own layout then makes the scroll range
// follow the extent, not the entries' texts; setting the range behind the layout's back would fight it,
// the scroll bar coming and going with every relayout.
class ExtentWideEntries : public QStyledItemDelegate {
public:
    ExtentWideEntries(const int& extent, QObject* parent) : QStyledItemDelegate(parent), m_extent(extent) {}

    // Only the width is replaced; the height still comes from the entry's own size hint.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {m_extent, QStyledItemDelegate::sizeHint(option, index).height()};
    }

private:
    // Refers to the widget's own field, so a new extent is seen at the next layout without
    // replacing the delegate.
    const int& m_extent;
};

// The entries live in a plain model rather than one item object each: lists of thousands of values are
// filled, moved and emptied as a whole.
class ListBoxWidget : public QuietWidget<QListView> {
public:
    explicit ListBoxWidget(QWidget* parent) : QuietWidget<QListView>(parent), entries(new TextListModel(this)) {
        setModel(entries);
        setItemDelegate(new ExtentWideEntries(extent, this));
    }

    TextListModel* entries;
    int extent = 0;

    int Count() const { return entries->rowCount(); }
    QModelIndex At(int row) const { return entries->index(row, 0); }
    std::string Text(int row) const { return entries->Text(row); }

    // Setting the field alone would leave the old layout standing, as the view asks for size hints
    // only when it lays out its entries.
    void SetExtent(int pixels) {
        extent = pixels;
        doItemsLayout();
    }
};

// Gives nullptr when the window has no widget or one of another kind, so callers test the result
// before using it.
ListBoxWidget* List(const CWnd* wnd) {
    return dynamic_cast<ListBoxWidget*>(wnd->GetWidget());
}
} // namespace

QWidget* CListBox::CreateWidget(const DialogControl& control, QWidget* parent) {
    auto* list = new ListBoxWidget(parent);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view take one entry's size for all, which spares long lists the measuring; the
    // delegate gives every entry the same width anyway.
    list->setUniformItemSizes(true);
    // The order settles combined styles: LBS_NOSEL wins over LBS_MULTIPLESEL, which wins over
    // LBS_EXTENDEDSEL.
    list->setSelectionMode((control.style & LBS_NOSEL)         ? QAbstractItemView::NoSelection
                           : (control.style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                           : (control.style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                    : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    // The connection is to the selection model that setModel made in the constructor. Giving the
    // view another model later would replace that object and silence LBN_SELCHANGE.
    if (control.style & LBS_NOTIFY) {
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list, [list] {
            if (list->programmatic == 0)
                NotifyFromWidget(list, LBN_SELCHANGE);
        });
        QObject::connect(list, &QListView::doubleClicked, list, [list] { NotifyFromWidget(list, LBN_DBLCLK); });
    }
    return list;
}

int CListBox::AddString(const std::string& text) {
    ListBoxWidget* list = List(this);
    if (!list)
        return LB_ERR;
    int index = list->Count();
    // Only this method looks at LBS_SORT. InsertString and InsertStrings put texts where they are
    // told, even in a sorted list.
    if (GetStyle() & LBS_SORT)
        index = SortedInsertPosition(
            list->Count(), [list](int i) { return list->Text(i); }, text);
    list->entries->InsertText(index, text);
    return index;
}

// A negative index appends, and so does one equal to the count: with 3 entries, index 3 is
// accepted and 4 gives LB_ERR.
int CListBox::InsertString(int index, const std::string& text) {
    ListBoxWidget* list = List(this);
    if (!list || index > list->Count())
        return LB_ERR;
    const int at = index < 0 ? list->Count() : index;
    list->entries->InsertText(at, text);
    return at;
}

// The texts from `index` on, copied or moved as the iterators give them.
template <class TextIterator>
static int InsertTextsAt(const CWnd* wnd, int index, TextIterator first, TextIterator last) {
    // The answer is the entry count after the insertion, where InsertString gives the position of
    // the new entry.
    ListBoxWidget* list = List(wnd);
    if (!list || index > list->Count())
        return LB_ERR;
    list->entries->InsertTexts(index < 0 ? list->Count() : index, first, last);
    return list->Count();
}

int CListBox::InsertStrings(int index, const std::vector<std::string>& texts) {
    return InsertTextsAt(this, index, texts.begin(), texts.end());
}

// Moves the strings out, so the caller's vector keeps its length but should not be read for its
// texts afterwards.
int CListBox::InsertStrings(int index, std::vector<std::string>&& texts) {
    return InsertTextsAt(this, index, std::make_move_iterator(texts.begin()),
                         std::make_move_iterator(texts.end()));
}

int CListBox::DeleteString(UINT index) {
    ListBoxWidget* list = List(this);
    if (!list || int(index) >= list->Count())
        return LB_ERR;
    // Removing a selected row changes the selection, so it is done quietly. The answer is the
    // number of entries left.
    Quietly(list, [&] { list->entries->removeRows(int(index), 1); });
    return list->Count();
}

void CListBox::ResetContent() {
    if (ListBoxWidget* list = List(this))
        Quietly(list, [&] {
            // Drops the selection and the current entry while their rows still exist.
            list->selectionModel()->clear();
            list->entries->Clear();
        });
}

int CListBox::GetCount() const {
    ListBoxWidget* list = List(this);
    return list ? list->Count() : LB_ERR;
}

// With single selection this is the selected row, or LB_ERR when nothing is selected, even if some
// entry is current. In the other modes it is the current entry, selected or not, and -1 when there
// is none.
int CListBox::GetCurSel() const {
    ListBoxWidget* list = List(this);
    if (!list || list->selectionMode() != QAbstractItemView::SingleSelection)
        return list ? list->currentIndex().row() : LB_ERR;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? LB_ERR : selected.first().row();
}

int CListBox::SetCurSel(int index) {
    ListBoxWidget* list = List(this);
    if (!list || index >= list->Count())
        return LB_ERR;
    Quietly(list, [&] {
        if (index < 0) {
            // This leaves the current entry in place, so in a multiple-selection list GetCurSel
            // still answers with it.
            list->clearSelection();
            return;
        }
        list->selectionModel()->setCurrentIndex(list->At(index), QItemSelectionModel::ClearAndSelect);
        // A hidden list scrolls to its current entry when shown; scrolling now would lay out every entry
        // on each call.
        if (list->isVisible())
            list->scrollTo(list->At(index));
    });
    // Clearing the selection also answers LB_ERR, so a caller that passes -1 cannot read it as a
    // failure.
    return index < 0 ? LB_ERR : index;
}

// The result is the length in bytes, not characters. On LB_ERR the caller's string is left
// untouched.
int CListBox::GetText(int index, std::string& text) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->Count())
        return LB_ERR;
    text = list->Text(index);
    return int(text.size());
}

// A bad index gives an empty string, which looks the same as an empty entry; use the other
// overload to tell them apart.
std::string CListBox::GetText(int index) const {
    std::string text;
    GetText(index, text);
    return text;
}

std::vector<std::string> CListBox::GetTexts() const {
    std::vector<std::string> texts;
    if (ListBoxWidget* list = List(this)) {
        texts.reserve(std::size_t(list->Count()));
        for (int i = 0; i < list->Count(); ++i)
            texts.push_back(list->Text(i));
    }
    return texts;
}

int CListBox::GetTextLen(int index) const {
    std::string text;
    return GetText(index, text);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->Count())
        return LB_ERR;
    list->entries->SetData(index, qulonglong(data));
    return 0;
}

// The failure value has all bits set, so an entry that stores that same value cannot be told from
// a bad index.
DWORD_PTR CListBox::GetItemData(int index) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->Count())
        return DWORD_PTR(LB_ERR);
    return DWORD_PTR(list->entries->Data(index));
}

// Shares its search with FindStringExact and differs only in the last argument, which is false for
// a prefix.
int CListBox::FindString(int startAfter, const std::string& prefix) const {
    ListBoxWidget* list = List(this);
    return list ? FindListEntry(
                      list->Count(), [list](int i) { return list->Text(i); }, startAfter, prefix, false)
                : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const std::string& text) const {
    ListBoxWidget* list = List(this);
    return list ? FindListEntry(
                      list->Count(), [list](int i) { return list->Text(i); }, startAfter, text, true)
                : LB_ERR;
}

// When nothing matches, the selection stays as it was and the negative result is passed on.
int CListBox::SelectString(int startAfter, const std::string& prefix) {
    const int index = FindString(startAfter, prefix);
    if (index >= 0)
        SetCurSel(index);
    return index;
}

int CListBox::GetSel(int index) const {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->Count())
        return LB_ERR;
    return list->selectionModel()->isSelected(list->At(index)) ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select) {
    ListBoxWidget* list = List(this);
    if (!list || index >= list->Count())
        return LB_ERR;
    // An empty list has no rows for the range below to start and end at; selecting all of nothing
    // counts as success.
    if (index < 0 && list->Count() == 0)
        return 0;
    // -1: every entry, as one range.
    const QItemSelection entries(list->At(index < 0 ? 0 : index),
                                 list->At(index < 0 ? list->Count() - 1 : index));
    Quietly(list, [&] {
        // Select and Deselect touch only the given range and leave other entries as they are,
        // unlike the ClearAndSelect in SetCurSel.
        list->selectionModel()->select(entries,
                                       select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    });
    return 0;
}

// Builds the whole sorted row list to count it, so the cost grows with the selection.
int CListBox::GetSelCount() const {
    return List(this) ? int(GetSelItems().size()) : LB_ERR;
}

std::vector<int> CListBox::GetSelItems() const {
    std::vector<int> rows;
    if (ListBoxWidget* list = List(this)) {
        for (const QItemSelectionRange& range : list->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        // The ranges come in the order they were selected and may meet.
        std::sort(rows.begin(), rows.end());
        // unique drops only equal neighbours, so it needs the sort first: ranges 5 to 6 and 4 to 5
        // give 5, 6, 4, 5, then 4, 5, 5, 6 and finally 4, 5, 6.
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    return rows;
}

int CListBox::GetTopIndex() const {
    ListBoxWidget* list = List(this);
    if (!list || list->Count() == 0)
        return 0;
    // The entry just inside the viewport's top left corner is the top one, even when its upper
    // part is scrolled away.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CListBox::SetTopIndex(int index) {
    ListBoxWidget* list = List(this);
    if (!list || index < 0 || index >= list->Count())
        return LB_ERR;
    // The view scrolls no further than its range allows, so an entry near the end may stay below
    // the top and GetTopIndex then gives a smaller index.
    list->scrollTo(list->At(index), QAbstractItemView::PositionAtTop);
    return 0;
}

int CListBox::GetHorizontalExtent() const {
    ListBoxWidget* list = List(this);
    return list ? list->extent : 0;
}

// With WS_HSCROLL, an extent of 400 in a viewport 300 pixels wide brings up the scroll bar;
// without that style CreateWidget has turned the bar off.
void CListBox::SetHorizontalExtent(int pixels) {
    if (ListBoxWidget* list = List(this))
        list->SetExtent(pixels);
}
