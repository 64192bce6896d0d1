// The layer's side of the list view: its rows and columns as a Qt model, the header that draws owner-drawn
// items and reports width changes, and the view widget that holds both.
#pragma once

#include "platform/ui/ListCtrl.h"
#include "platform/ui/QuietWidget.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTreeView>

#include <string>
#include <vector>

// Rows appended or inserted below the rows the view knows of wait unannounced: a fill of many rows is
// announced to the view once, at the next turn of the event loop or as soon as anything needs the view's
// indexes (ShowPendingRows). rowCount is what the view knows; ItemCount every row the list holds.
class ListCtrlModel : public QAbstractTableModel {
public:
    // The header format of a column (HDF_* bits; the low bits are the alignment).
    static constexpr int kFormatRole = Qt::UserRole;
    static constexpr int kDropHighlightRole = Qt::UserRole + 1;

    struct Column {
        std::string title;
        int format = LVCFMT_LEFT;
        int subItem = 0;
    };
    struct Row {
        std::vector<std::string> texts;
        bool callback = false;
        DWORD_PTR data = 0;
        UINT state = 0; // LVIS_DROPHILITED; selection lives in the view's selection model
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

    const std::vector<Column>& Columns() const { return m_columns; }
    Column& ColumnAt(int column) { return m_columns[std::size_t(column)]; }
    int InsertColumn(int at, Column column);
    void RemoveColumn(int column);
    int InsertRow(int at, Row row);
    void RemoveRow(int row);
    int ItemCount() const { return int(m_rows.size()); }
    // Announces the waiting rows to the view in one insertion.
    void ShowPendingRows();
    void Clear();
    Row* RowAt(int row);
    const Row* RowAt(int row) const;
    void SetText(int row, int column, const std::string& text);
    // The text the list shows in the cell (asking the owner of a callback row).
    std::string Text(int row, int column) const;
    void RowChanged(int row);
    void Sort(PFNLVCOMPARE compare, DWORD_PTR sortData);

    DWORD extendedStyle = 0;

private:
    std::string AskOwner(int row, int column) const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    // The rows the view has been told of: the first m_shown of m_rows.
    int m_shown = 0;
    bool m_showQueued = false;
};

// The header of a list view: items the owner draws, the pressed item, and the user's width changes as
// notifications of the header window.
class HeaderViewQt : public QHeaderView {
public:
    explicit HeaderViewQt(QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);
    // Sends a width notification; the width the handler leaves (the old one when it refuses).
    int NotifyWidth(UINT code, int logicalIndex, int oldWidth, int newWidth);
    void ApplyWidth(int logicalIndex, int width);

    bool m_leftDown = false;
    int m_pressed = -1;
    int m_resized = -1;
    int m_resizedFrom = 0;
    bool m_applying = false;
};

using ListViewWidget = QuietWidget<QTreeView>;

ListViewWidget* ListViewOf(const CWnd* wnd);
ListCtrlModel* ListModelOf(const CWnd* wnd);
