/*
 * Serves a flat list of texts with data words to Qt's views. Every change in the number of entries
 * stands between the begin and end calls by which Qt keeps views and indexes in step; leaving one
 * out would let a view read rows that are gone.
 */
#include "platform/ui/TextListModel.h"

#include <QString>

int TextListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is an entry, and entries have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    // The text is converted from UTF-8 anew at each request; nothing widened is kept.
    const Entry& entry = m_entries[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::fromStdString(entry.text);
    if (role == kDataRole)
        return entry.data;
    return {};
}

bool TextListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return false;
    Entry& entry = m_entries[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        entry.text = value.toString().toStdString();
    else if (role == kDataRole)
        entry.data = value.toULongLong();
    else
        return false;
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

bool TextListModel::insertRows(int row, int count, const QModelIndex& parent) {
    // A row equal to the size is allowed and appends.
    if (parent.isValid() || row < 0 || row > int(m_entries.size()) || count <= 0)
        return false;
    // Qt takes the last row inclusively: three rows inserted at 5 are announced as 5 to 7.
    beginInsertRows(parent, row, row + count - 1);
    m_entries.insert(m_entries.begin() + row, std::size_t(count), Entry{});
    endInsertRows();
    return true;
}

bool TextListModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > int(m_entries.size()))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_entries.erase(m_entries.begin() + row, m_entries.begin() + row + count);
    endRemoveRows();
    return true;
}

// The row is not checked here as in insertRows; it must lie between 0 and the number of entries.
void TextListModel::InsertText(int row, std::string text, qulonglong data) {
    beginInsertRows(QModelIndex(), row, row);
    m_entries.insert(m_entries.begin() + row, Entry{std::move(text), data});
    endInsertRows();
}

void TextListModel::Clear() {
    beginResetModel();
    m_entries.clear();
    endResetModel();
}
