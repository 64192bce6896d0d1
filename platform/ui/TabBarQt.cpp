/*
 * Lays out, paints and scrolls the tabs in place of Qt's own tab bar code. Rows computes the
 * rectangles from the tab texts, images and font, and painting and mouse handling both start from
 * it, so a click lands on what was drawn. A change of m_firstShown therefore moves the drawing and
 * the hit areas together. A click only sets the current index; the signal that follows carries the
 * change to the control.
 */
#include "platform/ui/TabBarQt.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/TabCtrl.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace {
constexpr int kPadding = 6;

void Line(COwnerDrawDC& dc, CPen& pen, CPoint from, CPoint to) {
    dc.SelectObject(&pen);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
}

// A raised tab: light on the left and top (with a cut corner), dark on the right.
void DrawTabFrame(COwnerDrawDC& dc, const CRect& r) {
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&r, &face);
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    Line(dc, light, {r.left, r.bottom}, {r.left, r.top + 2});
    Line(dc, light, {r.left, r.top + 2}, {r.left + 2, r.top});
    Line(dc, light, {r.left + 2, r.top}, {r.right - 2, r.top});
    Line(dc, shadow, {r.right - 2, r.top + 1}, {r.right - 1, r.top + 2});
    Line(dc, shadow, {r.right - 1, r.top + 2}, {r.right - 1, r.bottom});
}

// The raised frame of the page area below the tabs; its top edge opens under the selected tab.
void DrawDisplayFrame(COwnerDrawDC& dc, const CRect& area, const CRect& selected) {
    CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    Line(dc, light, {area.left, area.bottom - 1}, {area.left, area.top});
    // The light edge is drawn in two pieces around the selected tab: in an area from 0 to 300 with
    // a tab from 40 to 100, they run from 0 to 40 and from 100 to 300.
    Line(dc, light, {area.left, area.top}, {std::max(selected.left, area.left), area.top});
    Line(dc, light, {std::min(selected.right, area.right), area.top}, {area.right, area.top});
    Line(dc, shadow, {area.right - 1, area.top + 1}, {area.right - 1, area.bottom - 1});
    Line(dc, shadow, {area.left + 1, area.bottom - 1}, {area.right, area.bottom - 1});
}

// The look of a tab that its control does not draw itself: the image, then the text.
void DrawContent(COwnerDrawDC& dc, const TabBarWidget& bar, int index, const CRect& r) {
    int x = r.left + kPadding;
    IMAGEINFO info;
    const int image = bar.ImageOf(index);
    // When the list gives no information for the tab's image, x stays put and the text starts
    // right after the padding.
    if (bar.imageList && bar.imageList->GetImageInfo(image, &info)) {
        const int y = r.top + (r.Height() - info.rcImage.Height()) / 2;
        if (bar.isTabEnabled(index))
            bar.imageList->Draw(&dc, image, {x, y}, ILD_TRANSPARENT);
        else
            bar.imageList->DrawDisabled(&dc, image, {x, y});
        x += info.rcImage.Width() + 2;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(bar.isTabEnabled(index) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    CRect text{x, r.top, r.right, r.bottom};
    dc.DrawText(bar.tabText(index).toStdString(), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

// The selected tab grows over its neighbours and one pixel down: {10, 4, 60, 24} becomes {8, 2,
// 62, 25}.
CRect Raised(const CRect& r) {
    return {r.left - 2, r.top - 2, r.right + 2, r.bottom + 1};
}

void DrawArrows(QWidget& bar, const TabRows& rows, int firstShown) {
    QPainter painter(&bar);
    const int left = bar.width() - TabBarWidget::kArrowsWidth;
    const int half = TabBarWidget::kArrowsWidth / 2;
    const QRect area(left, TabRows::kTop, TabBarWidget::kArrowsWidth, rows.bottom - TabRows::kTop);
    painter.fillRect(area, bar.palette().button());
    // Left works while tabs are scrolled off, right while the last tab still ends beyond the
    // arrows' left edge. mousePressEvent applies the same two tests, so keep them alike. Reading
    // the last item needs at least one tab.
    const bool enabled[] = {firstShown > 0, rows.items.back().right > left};
    const QStyle::PrimitiveElement arrows[] = {QStyle::PE_IndicatorArrowLeft, QStyle::PE_IndicatorArrowRight};
    for (int i = 0; i < 2; ++i) {
        QStyleOption option;
        option.initFrom(&bar);
        option.rect = QRect(left + i * half, area.top(), half, area.height()).adjusted(1, 1, -1, -1);
        if (!enabled[i])
            option.state &= ~QStyle::State_Enabled;
        bar.style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, &bar);
        bar.style()->drawPrimitive(arrows[i], &option, &painter, &bar);
    }
}
} // namespace

TabBarWidget::TabBarWidget(QWidget* parent) : QuietWidget<QTabBar>(parent) {
    // Qt's own scroll buttons and base line are off because this class draws both itself. Mouse
    // tracking makes move events arrive with no button held, which the hot tab depends on.
    setUsesScrollButtons(false);
    setDrawBase(false);
    setExpanding(false);
    setMouseTracking(true);
}

// Null while no CTabCtrl is attached to the widget, so callers check the result.
CTabCtrl* TabBarWidget::Control() const {
    return dynamic_cast<CTabCtrl*>(CWnd::FromWidget(this));
}

bool TabBarWidget::MultiLine() const {
    const CTabCtrl* control = Control();
    return control && (control->GetStyle() & TCS_MULTILINE);
}

int TabBarWidget::ImageOf(int index) const {
    const QVariant data = tabData(index);
    return data.isValid() ? data.toInt() : -1;
}

// The first image's size stands for the whole list when tabs are measured; without a list or a
// first image it is empty.
CSize TabBarWidget::ImageSize() const {
    IMAGEINFO info;
    if (!imageList || !imageList->GetImageInfo(0, &info))
        return {};
    return {info.rcImage.Width(), info.rcImage.Height()};
}

TabRows TabBarWidget::RowsAt(int width, int firstShown) const {
    const QFontMetrics metrics(font());
    const CSize image = ImageSize();
    std::vector<int> widths;
    widths.reserve(std::size_t(count()));
    for (int i = 0; i < count(); ++i) {
        const int picture = ImageOf(i) >= 0 && image.cx > 0 ? image.cx + 2 : 0;
        // A text 40 pixels wide with a 16 pixel image takes 40 + 12 + 18 = 70 pixels: padding on
        // both sides, and a gap of 2 after the image.
        widths.push_back(metrics.horizontalAdvance(tabText(i)) + 2 * kPadding + picture);
    }
    // The taller of font and image sets the height of all rows: a font of 15 and an image of 16
    // give 22.
    const int rowHeight = std::max(metrics.height(), int(image.cy)) + 6;
    return TabRows::Layout(widths, width, rowHeight, MultiLine(), currentIndex(), firstShown);
}

// The layout from the first tab serves as the test for overflow. The stored offset is not reset
// when all tabs fit, only passed over, so it counts again once the bar gets too narrow.
TabRows TabBarWidget::Rows() const {
    // A row that shows every tab from the first needs no scrolling.
    if (MultiLine() || !RowsAt(width(), 0).overflow)
        return RowsAt(width(), 0);
    return RowsAt(width(), m_firstShown);
}

void TabBarWidget::EnsureVisible(int index) {
    if (MultiLine() || index < 0 || index >= count())
        return;
    if (index < m_firstShown)
        m_firstShown = index;
    // Each step lays the row out again, since a new first tab moves all the others. The loop stops
    // at the tab itself at the latest, so one wider than the free space cannot make it run on.
    while (m_firstShown < index &&
           RowsAt(width(), m_firstShown).items[std::size_t(index)].right > width() - kArrowsWidth)
        ++m_firstShown;
    update();
}

QSize TabBarWidget::sizeHint() const {
    // Measured at Qt's largest widget width and without scrolling, so the hint does not depend on
    // the present size.
    const TabRows rows = RowsAt(QWIDGETSIZE_MAX, 0);
    const int right = rows.items.empty() ? 0 : int(rows.items.back().right);
    return QSize(right + TabRows::kSide, rows.bottom + 2);
}

QSize TabBarWidget::minimumSizeHint() const {
    return sizeHint();
}

void TabBarWidget::paintEvent(QPaintEvent* event) {
    CTabCtrl* control = Control();
    if (!control) {
        QTabBar::paintEvent(event);
        return;
    }
    const TabRows rows = Rows();
    const int selected = currentIndex();
    {
        // The inner block closes this DC before DrawArrows opens a painter of its own, as Qt
        // allows one painter at a time on a widget.
        COwnerDrawDC dc(control);
        // The message carries the DC's address in wParam, and CTabCtrl::DefWindowProc casts it
        // back to the same type. The address is good only inside this block.
        control->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
        const CRect raised = selected >= 0 ? Raised(rows.items[std::size_t(selected)]) : CRect{};
        // A bar no taller than its tabs and the 2 extra pixels of sizeHint has no page area to
        // frame.
        if (height() > rows.bottom + 2)
            DrawDisplayFrame(dc, {0, rows.bottom, width(), height()}, raised);
        const bool ownerDraw = (control->GetStyle() & TCS_OWNERDRAWFIXED) != 0;
        // The selected tab goes last because its raised rectangle overlaps its neighbours: with
        // three tabs and the second selected, the order is 0, 2, 1.
        std::vector<int> order;
        for (int i = 0; i < count(); ++i)
            if (i != selected)
                order.push_back(i);
        if (selected >= 0)
            order.push_back(selected);
        for (int i : order) {
            const CRect item = i == selected ? raised : rows.items[std::size_t(i)];
            // Such a tab lies wholly left of the widget, so an owner-drawn control gets no
            // DrawItem for it.
            if (item.right <= 0)
                continue;
            DrawTabFrame(dc, item);
            if (!ownerDraw) {
                DrawContent(dc, *this, i, item);
                continue;
            }
            // The structure and the DC it points to end with this pass, so DrawItem must not keep
            // them.
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_TAB;
            draw.CtlID = UINT(control->GetDlgCtrlID());
            draw.itemID = UINT(i);
            draw.itemState = (i == selected ? ODS_SELECTED : 0) | (isTabEnabled(i) ? 0 : ODS_DISABLED);
            draw.hwndItem = control;
            draw.hDC = &dc;
            draw.rcItem = item;
            control->DrawItem(&draw);
        }
    }
    if (rows.overflow)
        DrawArrows(*this, rows, m_firstShown);
}

void TabBarWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const TabRows rows = Rows();
    // The arrows are tested before the tabs because a tab may run on beneath them. In a bar 300
    // wide they start at 266, and x below 283 means back. A click on a disabled arrow moves
    // nothing but still does not reach the tab below.
    if (rows.overflow && at.x() >= width() - kArrowsWidth && at.y() < rows.bottom) {
        const bool back = at.x() < width() - kArrowsWidth / 2;
        if (back && m_firstShown > 0)
            --m_firstShown;
        else if (!back && rows.items.back().right > width() - kArrowsWidth)
            ++m_firstShown;
        update();
        return;
    }
    const int hit = rows.HitTest({at.x(), at.y()});
    // Setting the index emits currentChanged, which the control treats as a user's change and may
    // take back.
    if (hit >= 0 && hit != currentIndex() && isTabEnabled(hit))
        setCurrentIndex(hit);
}

// Left empty so that QTabBar does not act on a release whose press it never saw.
void TabBarWidget::mouseReleaseEvent(QMouseEvent*) {}

void TabBarWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int under = Rows().HitTest({at.x(), at.y()});
    // Repaints only when the mouse passes to another tab, not at each move.
    if (under != hot) {
        hot = under;
        update();
    }
}

void TabBarWidget::leaveEvent(QEvent*) {
    if (hot != -1) {
        hot = -1;
        update();
    }
}

// QTabBar would switch tabs on the wheel; ignoring the event passes it on to the parent.
void TabBarWidget::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
