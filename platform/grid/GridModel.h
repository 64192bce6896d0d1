// GridModel: the Qt model over a grid window. It asks the grid for a cell's style only when the view draws
// the cell, and tells the view of new rows in blocks, so rows arriving one by one cost the view one update
// per block rather than one per row.
#pragma once

#include "platform/grid/GXStyle.h"
#include "platform/grid/GridRowNumbers.h"

#include <QAbstractTableModel>
#include <QTimer>

class CGXBrowserWnd;

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(CGXBrowserWnd& grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The grid's row or column counts changed in a way the view cannot follow by appending: the view is
    // rebuilt when the grid is next drawn.
    void MarkReset();
    // Rows were added at the end; the view learns of them at the next block.
    void MarkAppended();
    // Rows inserted before grid row `at`.
    void NotifyInserted(int at, int count);
    // Brings the view up to the grid's counts now.
    void Flush();
    // Forgets the cell style kept for the current paint.
    void Invalidate() { ++m_generation; }
    // Rows from `row` on were hidden or shown: their headers are numbered again.
    void RenumberFrom(int row);

private:
    // The style of the data cell (1-based), computed once per paint.
    const CGXStyle* CellStyle(int row, int col) const;
    void Reset();
    void ShowAppended();

    CGXBrowserWnd& m_grid;
    int m_shownRows = 0;
    int m_shownCols = 0;
    bool m_resetPending = false;
    QTimer m_appendTimer;
    unsigned m_generation = 0;
    mutable GridRowNumbers m_rowNumbers;
    mutable struct {
        unsigned generation = ~0u;
        int row = -1;
        int col = -1;
        bool shown = false;
        CGXStyle style;
    } m_cache;
};
