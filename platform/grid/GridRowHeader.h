// GridRowHeader: the row headers of a grid view. Headers that show their row's number are measured once per
// number of digits, not once per row: a grid of thousands of rows would otherwise lay out the texts of two
// hundred of them to size its header column on its first show. Headers with a text of the program's own are
// measured as Qt measures them.
#pragma once

#include <QHeaderView>
#include <QSize>

#include <vector>

class GridRowHeader : public QHeaderView {
public:
    // Clickable and highlighting its current row, as the table view's own row header is.
    explicit GridRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    // A new font or style changes every size.
    bool event(QEvent* event) override;

private:
    mutable std::vector<QSize> m_numberSizes; // by digit count; empty where not measured yet
};
