/*
 * Serves a list's columns and rows to Qt views as a flat table and keeps the views in step as the
 * list changes. m_rows holds the whole list, and m_shown counts the leading rows that views know
 * of. Changes to those rows are signalled at once; rows added past them wait until ShowPendingRows
 * announces them in one insertion. Cell text comes from the row itself or, for callback rows, from
 * the owner through a notification.
 */
#include "platform/ui/ListViewQt.h"

#include <algorithm>
#include <utility>

namespace {
// The mask drops the other format bits before the comparison; whatever is neither right nor centre
// counts as left.
Qt::Alignment AlignmentOf(int format) {
    const int justify = format & LVCFMT_JUSTIFYMASK;
    const Qt::Alignment across = justify == LVCFMT_RIGHT    ? Qt::AlignRight
                                 : justify == LVCFMT_CENTER ? Qt::AlignHCenter
                                                            : Qt::AlignLeft;
    return across | Qt::AlignVCenter;
}
} // namespace

// A valid parent is a cell, and cells of a flat table have no children. Waiting rows are left out
// until beginInsertRows announces them.
int ListCtrlModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_shown;
}

int ListCtrlModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ListCtrlModel::data(const QModelIndex& index, int role) const {
    const Row* row = RowAt(index.row());
    if (!row || index.column() < 0 || index.column() >= int(m_columns.size()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(Text(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(m_columns[std::size_t(index.column())].format));
    case kDropHighlightRole:
        return (row->state & LVIS_DROPHILITED) != 0;
    default:
        return {};
    }
}

QVariant ListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    const Column& column = m_columns[std::size_t(section)];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(column.title);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(AlignmentOf(column.format));
    case kFormatRole:
        return column.format;
    default:
        return {};
    }
}

bool ListCtrlModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return false;
    Column& column = m_columns[std::size_t(section)];
    if (role == Qt::DisplayRole)
        column.title = value.toString().toStdString();
    else if (role == kFormatRole)
        column.format = value.toInt();
    else
        return false;
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

int ListCtrlModel::InsertColumn(int at, Column column) {
    at = std::clamp(at, 0, int(m_columns.size()));
    beginInsertColumns({}, at, at);
    m_columns.insert(m_columns.begin() + at, std::move(column));
    // texts may be shorter than the column list, as Text reads missing cells as empty. With two
    // texts, inserting at 1 puts an empty one between them, while inserting at 2 needs no change.
    for (Row& row : m_rows)
        if (int(row.texts.size()) > at)
            row.texts.insert(row.texts.begin() + at, std::string());
    endInsertColumns();
    return at;
}

void ListCtrlModel::RemoveColumn(int column) {
    beginRemoveColumns({}, column, column);
    m_columns.erase(m_columns.begin() + column);
    for (Row& row : m_rows)
        if (int(row.texts.size()) > column)
            row.texts.erase(row.texts.begin() + column);
    endRemoveColumns();
}

int ListCtrlModel::InsertRow(int at, Row row) {
    at = std::clamp(at, 0, int(m_rows.size()));
    // A row that lands among the announced ones shifts rows the view knows, so it cannot wait.
    // With m_shown 5, position 3 takes this path and position 5 waits.
    if (at < m_shown) {
        beginInsertRows({}, at, at);
        m_rows.insert(m_rows.begin() + at, std::move(row));
        ++m_shown;
        endInsertRows();
        return at;
    }
    m_rows.insert(m_rows.begin() + at, std::move(row));
    // One queued call covers a whole run of insertions. With the model as context object, Qt drops
    // the call if the model is destroyed first.
    if (!m_showQueued) {
        m_showQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { ShowPendingRows(); }, Qt::QueuedConnection);
    }
    return at;
}

void ListCtrlModel::ShowPendingRows() {
    // Cleared before the early return, so that the next waiting row queues a call again. A queued
    // call that finds the rows already shown does nothing.
    m_showQueued = false;
    if (m_shown == int(m_rows.size()))
        return;
    // The view's own reactions to new rows are no user's changes.
    auto* view = dynamic_cast<ListViewWidget*>(QObject::parent());
    const auto announce = [this] {
        // The rows are already in m_rows; only the reported count grows here. With m_shown 2 and
        // five rows, rows 2 to 4 are announced.
        beginInsertRows({}, m_shown, int(m_rows.size()) - 1);
        m_shown = int(m_rows.size());
        endInsertRows();
    };
    if (view != nullptr)
        Quietly(view, announce);
    else
        announce();
}

void ListCtrlModel::RemoveRow(int row) {
    if (row >= m_shown) {
        m_rows.erase(m_rows.begin() + row);
        return;
    }
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    --m_shown;
    endRemoveRows();
}

void ListCtrlModel::Clear() {
    beginResetModel();
    m_rows.clear();
    m_shown = 0;
    endResetModel();
}

// Finds waiting rows too. The pointer goes stale once rows are inserted, removed or sorted, and a
// change made through it needs RowChanged to reach the view.
ListCtrlModel::Row* ListCtrlModel::RowAt(int row) {
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

const ListCtrlModel::Row* ListCtrlModel::RowAt(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
}

void ListCtrlModel::SetText(int row, int column, const std::string& text) {
    Row& target = m_rows[std::size_t(row)];
    if (int(target.texts.size()) <= column)
        target.texts.resize(std::size_t(column) + 1);
    target.texts[std::size_t(column)] = text;
    // index() gives an invalid index for a row beyond rowCount, so a waiting row changes without a
    // signal.
    if (row >= m_shown)
        return;
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}

std::string ListCtrlModel::Text(int row, int column) const {
    const Row* target = RowAt(row);
    if (!target)
        return {};
    if (target->callback)
        return AskOwner(row, column);
    return column >= 0 && column < int(target->texts.size()) ? target->texts[std::size_t(column)]
                                                             : std::string();
}

// Sends LVN_GETDISPINFO to the list's parent with the cell's place and the row's item data, then
// copies the text the handler left in pszText. The row must exist, which Text has checked. Without
// a list window or a text from the handler the result is empty.
std::string ListCtrlModel::AskOwner(int row, int column) const {
    CWnd* list = CWnd::FromWidget(qobject_cast<QWidget*>(QObject::parent()));
    if (!list)
        return {};
    NMLVDISPINFO info;
    info.hdr.code = LVN_GETDISPINFO;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.lParam = LPARAM(m_rows[std::size_t(row)].data);
    std::string text;
    RunGuarded([&] {
        list->NotifyParent(info.hdr);
        if (info.item.pszText && info.item.pszText != LPSTR_TEXTCALLBACK)
            text = info.item.pszText;
    });
    return text;
}

void ListCtrlModel::RowChanged(int row) {
    if (row >= m_shown)
        return;
    emit dataChanged(index(row, 0), index(row, std::max(0, int(m_columns.size()) - 1)));
}

void ListCtrlModel::Sort(PFNLVCOMPARE compare, DWORD_PTR sortData) {
    // Sorting mixes all rows, so the waiting ones are announced first; otherwise the first m_shown
    // rows would no longer be those the view was told of.
    ShowPendingRows();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each row's item data beside its place: the comparison reads the data without a detour through the rows.
    std::vector<std::pair<LPARAM, int>> order;
    order.reserve(m_rows.size());
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        order.emplace_back(LPARAM(m_rows[row].data), int(row));
    // A stable merge sort stays safe with a comparison that is not a strict order.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        return compare(a.first, b.first, LPARAM(sortData)) < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    // order gives the old row for each new place, newPlace the new place of each old row: an order
    // of 2, 0, 1 makes newPlace 1, 2, 0.
    std::vector<int> newPlace(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_rows[std::size_t(order[i].second)]));
        newPlace[std::size_t(order[i].second)] = int(i);
    }
    m_rows.swap(sorted);
    // Views hold the selection and current item as persistent indexes. Moving each to its row's
    // new place, before layoutChanged goes out, keeps them on the same items.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.push_back(index(newPlace[std::size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
