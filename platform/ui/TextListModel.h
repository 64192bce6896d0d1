// The entries of a combo box or a list box: a text and an item data word each. Qt's default list models make
// an item object with a map of roles for every entry; a list of thousands of names filled at its first
// drop-down, or moved between two list boxes, spent most of its time there. The texts are kept as the
// program gives them and widened only when the view asks for one, and a run of texts is taken in one
// insertion.
#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

class TextListModel : public QAbstractListModel {
public:
    // The role that holds an entry's item data.
    static constexpr int kDataRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The texts as new entries from `row` on, without item data, announced as one insertion (moved from
    // when the iterators move).
    template <class TextIterator> void InsertTexts(int row, TextIterator first, TextIterator last) {
        const auto count = std::size_t(std::distance(first, last));
        if (count == 0)
            return;
        beginInsertRows(QModelIndex(), row, row + int(count) - 1);
        if (std::size_t(row) == m_entries.size()) {
            // A fill appends: each entry is made where it lands, not made empty and then overwritten. The
            // room grows at least twofold, so that many small appends stay linear.
            if (m_entries.capacity() < m_entries.size() + count)
                m_entries.reserve(std::max(m_entries.size() + count, 2 * m_entries.capacity()));
            for (; first != last; ++first)
                m_entries.push_back(Entry{std::string(*first), 0});
        } else {
            const auto at = m_entries.insert(m_entries.begin() + row, count, Entry{});
            std::transform(first, last, at, [](auto&& text) {
                return Entry{std::forward<decltype(text)>(text), 0};
            });
        }
        endInsertRows();
    }
    // One new entry at `row` with its item data.
    void InsertText(int row, std::string text, qulonglong data = 0);
    const std::string& Text(int row) const { return m_entries[std::size_t(row)].text; }
    qulonglong Data(int row) const { return m_entries[std::size_t(row)].data; }
    // Item data is never shown, so no view is told of the change.
    void SetData(int row, qulonglong data) { m_entries[std::size_t(row)].data = data; }
    // Drops every entry, announced as one reset.
    void Clear();

private:
    struct Entry {
        std::string text;
        qulonglong data = 0;
    };
    std::vector<Entry> m_entries;
};
