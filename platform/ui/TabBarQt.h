// The layer's private side of CTabCtrl: the window behind a tab control. It keeps the tabs of a Qt tab
// bar (texts, enabled state, current tab, the image index as tab data) but lays them out in rows of its
// own (TabRows) and paints them itself: the background through WM_ERASEBKGND, then each tab's frame and,
// for an owner-drawn control, the control's DrawItem, else the image and text. A single row that cannot
// show every tab gets two scroll arrows at its right end.
#pragma once

#include "platform/ui/QuietWidget.h"
#include "platform/ui/TabRows.h"

#include <QTabBar>

class CImageList;
class CTabCtrl;

class TabBarWidget : public QuietWidget<QTabBar> {
public:
    static constexpr int kArrowsWidth = 34;

    explicit TabBarWidget(QWidget* parent);

    // Where the tabs lie at the widget's width now.
    TabRows Rows() const;
    // Scrolls a single row so the tab shows.
    void EnsureVisible(int index);
    int ImageOf(int index) const;

    int settled = -1; // the tab before a user's change, to go back to when the change is refused
    int pending = -1; // the tab a user's change asks for while TCN_SELCHANGING is out
    int hot = -1;     // the tab under the mouse
    CImageList* imageList = nullptr;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CTabCtrl* Control() const;
    TabRows RowsAt(int width, int firstShown) const;
    bool MultiLine() const;
    CSize ImageSize() const;

    int m_firstShown = 0;
};
