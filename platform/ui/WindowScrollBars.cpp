// A plain window's scroll bars: two bar widgets over the window's right and bottom edges, kept in a
// helper object on the window together with what each bar holds. The bars themselves never move: a user's
// request goes to the window as its scroll message and the bar shows the position the window then sets.
#include "platform/ui/ScrollBarsQt.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WndQt.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// What one bar holds, in the window's own terms: max is the end of the range, not the furthest
// position, which Limit works out from the page. SetScrollInfo keeps pos between min and that
// limit. The widget stays null until the bar is first shown and belongs to the window as its
// child.
struct BarState {
    QScrollBar* widget = nullptr;
    int min = 0;
    int max = 0;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool shown = false;
};

// Tree and list controls scroll themselves: their own bars hold the position.
QScrollBar* ViewBar(const QWidget* widget, int bar) {
    const auto* view = qobject_cast<const QAbstractScrollArea*>(widget);
    if (!view)
        return nullptr;
    return bar == SB_VERT   ? view->verticalScrollBar()
           : bar == SB_HORZ ? view->horizontalScrollBar()
                            : nullptr;
}

// The furthest position, where the last page just fits: a range of 0 to 99 with a page of 10 gives
// 99 - 9 = 90. A page of 0 or 1 leaves max itself, and the result is never below min.
int Limit(const BarState& state) {
    return std::max(state.min, state.max - std::max(int(state.page) - 1, 0));
}

// A child object of the window, so it is deleted with it. Of finds it by object name among the
// direct children, so no other child may use that name.
class WindowScrollBars : public QObject {
public:
    explicit WindowScrollBars(QWidget* window) : QObject(window), m_window(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    static constexpr const char* kName = "vlWindowScrollBars";

    static WindowScrollBars* Of(const QWidget* window) {
        return window ? window->findChild<WindowScrollBars*>(kName, Qt::FindDirectChildrenOnly) : nullptr;
    }
    static WindowScrollBars* Make(QWidget* window) {
        WindowScrollBars* bars = Of(window);
        return bars ? bars : new WindowScrollBars(window);
    }

    // Whatever is not SB_VERT means the horizontal bar here, so values from outside must be
    // checked with IsOneBar first.
    BarState& State(int bar) { return bar == SB_VERT ? m_vertical : m_horizontal; }
    const BarState& State(int bar) const { return bar == SB_VERT ? m_vertical : m_horizontal; }
    bool IsBar(const QObject* object) const {
        return object && (object == m_vertical.widget || object == m_horizontal.widget);
    }

    // Shows the state on the bar widget (made when it first shows).
    void Apply(int bar) {
        BarState& state = State(bar);
        if (!state.widget && !state.shown)
            return;
        if (!state.widget)
            Make(bar);
        // These values come from the window, so the bar takes them without emitting signals.
        const QSignalBlocker quiet(state.widget);
        // The range goes first because setValue limits the value to the range in force.
        state.widget->setRange(state.min, Limit(state));
        state.widget->setPageStep(std::max(int(state.page), 1));
        state.widget->setValue(state.pos);
        state.widget->setVisible(state.shown);
        // Showing or hiding one bar also changes the length of the other.
        Place();
    }

    // Each bar stops short of the other's reserve, leaving the corner free. With both reserves at
    // 16, a 200 by 100 window gets a vertical bar at x 184, 84 high, and a horizontal one at y 84,
    // 184 wide. A hidden bar reserves 0. Raising keeps the bars above the window's other children.
    void Place() {
        const int width = m_window->width();
        const int height = m_window->height();
        const CSize reserve = Reserve();
        if (m_vertical.widget) {
            m_vertical.widget->setGeometry(width - reserve.cx, 0, reserve.cx, height - reserve.cy);
            m_vertical.widget->raise();
        }
        if (m_horizontal.widget) {
            m_horizontal.widget->setGeometry(0, height - reserve.cy, width - reserve.cx, reserve.cy);
            m_horizontal.widget->raise();
        }
    }

    CSize Reserve() const {
        return {m_vertical.shown ? GetSystemMetrics(SM_CXVSCROLL) : 0,
                m_horizontal.shown ? GetSystemMetrics(SM_CYHSCROLL) : 0};
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == m_window && event->type() == QEvent::Resize)
            Place();
        // The window still handles the event itself.
        return false;
    }

private:
    void Make(int bar) {
        BarState& state = State(bar);
        state.widget = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, m_window);
        state.widget->setSingleStep(1);
        QObject::connect(state.widget, &QAbstractSlider::actionTriggered, this,
                         [this, bar](int action) { OnAction(bar, action); });
        // Letting go of the thumb sends the final position and then the end of the scroll. The
        // position comes from trackPos because the slider has been set back to the window's
        // position by then.
        QObject::connect(state.widget, &QAbstractSlider::sliderReleased, this, [this, bar] {
            Send(bar, SB_THUMBPOSITION, State(bar).trackPos);
            Send(bar, SB_ENDSCROLL, 0);
        });
    }

    // Translates a slider action into a scroll code and sends it. Qt emits actionTriggered after
    // moving the slider position but before changing the value, which leaves room to replace the
    // position with the window's own.
    void OnAction(int bar, int action) {
        BarState& state = State(bar);
        UINT code = SB_ENDSCROLL;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            code = SB_LINEDOWN;
            break;
        case QAbstractSlider::SliderSingleStepSub:
            code = SB_LINEUP;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            code = SB_PAGEDOWN;
            break;
        case QAbstractSlider::SliderPageStepSub:
            code = SB_PAGEUP;
            break;
        case QAbstractSlider::SliderToMinimum:
            code = SB_TOP;
            break;
        case QAbstractSlider::SliderToMaximum:
            code = SB_BOTTOM;
            break;
        case QAbstractSlider::SliderMove:
            code = SB_THUMBTRACK;
            // Read before sending, since the window's handler may set the bar and so overwrite the
            // slider position.
            state.trackPos = state.widget->sliderPosition();
            break;
        default:
            return;
        }
        Send(bar, code, state.trackPos);
        // The bar shows what the window made of the request.
        state.widget->setSliderPosition(State(bar).pos);
        // A drag gets its SB_ENDSCROLL on release instead.
        if (code != SB_THUMBTRACK)
            Send(bar, SB_ENDSCROLL, 0);
    }

    // The message has only 16 bits for the position: 70000 arrives as 4464. A window with a longer
    // range reads the full value during a drag with GetScrollInfo and SIF_TRACKPOS. Without a CWnd
    // for the widget nothing is sent.
    void Send(int bar, UINT code, int position) {
        if (CWnd* wnd = CWnd::FromWidget(m_window))
            RunGuarded([&] {
                wnd->SendMessage(bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL,
                                 MAKEWPARAM(WORD(code), WORD(position)), 0);
            });
    }

    QWidget* m_window;
    BarState m_horizontal;
    BarState m_vertical;
};

bool IsOneBar(int bar) {
    return bar == SB_HORZ || bar == SB_VERT;
}
} // namespace

// Zero for a window whose bars were never set or shown; asking does not create the helper.
CSize ScrollBarReserve(const QWidget* widget) {
    const WindowScrollBars* bars = WindowScrollBars::Of(widget);
    return bars ? bars->Reserve() : CSize{0, 0};
}

// Takes the fields named in fMask, keeps the others, and then fits page and position to the
// result. The range must be set before or with the position: on a fresh bar, whose range is 0 to
// 0, a position of 50 becomes 0.
BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL) {
    QWidget* widget = GetWidget();
    if (!widget || !info || !IsOneBar(bar))
        return FALSE;
    BarState& state = WindowScrollBars::Make(widget)->State(bar);
    if (info->fMask & SIF_RANGE) {
        state.min = info->nMin;
        // Keeps max from falling below min, which the clamp of the position relies on.
        state.max = std::max(info->nMax, info->nMin);
    }
    if (info->fMask & SIF_PAGE)
        state.page = info->nPage;
    // Runs even when no page is given, as a smaller range may leave the old one too large: a page
    // of 200 in 0 to 99 becomes 100.
    state.page = std::min<UINT>(state.page, UINT(state.max - state.min + 1));
    if (info->fMask & SIF_POS)
        state.pos = info->nPos;
    // With 0 to 99 and a page of 10, a request for 120 ends at 90.
    state.pos = std::clamp(state.pos, state.min, Limit(state));
    WindowScrollBars::Make(widget)->Apply(bar);
    return TRUE;
}

// The mask argument decides what is filled in and replaces the record's fMask. A window without
// bar state reports zeros and still gets TRUE.
BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
    const WindowScrollBars* bars = WindowScrollBars::Of(GetWidget());
    if (!GetWidget() || !info || !IsOneBar(bar))
        return FALSE;
    const BarState state = bars ? bars->State(bar) : BarState{};
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if (mask & SIF_PAGE)
        info->nPage = state.page;
    if (mask & SIF_POS)
        info->nPos = state.pos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = state.trackPos;
    return TRUE;
}

int CWnd::GetScrollPos(int bar) const {
    if (const QScrollBar* own = ViewBar(GetWidget(), bar))
        return own->value();
    const WindowScrollBars* bars = WindowScrollBars::Of(GetWidget());
    return bars && IsOneBar(bar) ? bars->State(bar).pos : 0;
}

int CWnd::SetScrollPos(int bar, int position, BOOL redraw) {
    // Read first, because SetScrollInfo overwrites it.
    const int before = GetScrollPos(bar);
    SCROLLINFO info;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(bar, &info, redraw);
    return before;
}

int CWnd::GetScrollLimit(int bar) const {
    if (const QScrollBar* own = ViewBar(GetWidget(), bar))
        return own->maximum();
    const WindowScrollBars* bars = WindowScrollBars::Of(GetWidget());
    return bars && IsOneBar(bar) ? Limit(bars->State(bar)) : 0;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    WindowScrollBars* bars = WindowScrollBars::Make(widget);
    // SB_BOTH matches neither constant, so it is tested for each bar in turn.
    for (int one : {SB_HORZ, SB_VERT}) {
        if (int(bar) == one || int(bar) == SB_BOTH) {
            bars->State(one).shown = show != FALSE;
            bars->Apply(one);
        }
    }
}

void CWnd::ScrollWindow(int dx, int dy) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    const WindowScrollBars* bars = WindowScrollBars::Of(widget);
    // Dialogs and other top-level children keep their place, and so do the bars, which belong to
    // the window's edges rather than its contents.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !(bars && bars->IsBar(child)))
            child->move(child->pos() + QPoint(dx, dy));
    widget->update();
}

// Works only on a control that scrolls itself, by triggering a step on its own bar. A plain window
// or any code other than the two line steps gives FALSE.
BOOL ScrollViewByLine(QWidget* widget, int bar, int code) {
    QScrollBar* own = ViewBar(widget, bar);
    if (!own || (code != SB_LINEUP && code != SB_LINEDOWN))
        return FALSE;
    own->triggerAction(code == SB_LINEUP ? QAbstractSlider::SliderSingleStepSub
                                         : QAbstractSlider::SliderSingleStepAdd);
    return TRUE;
}
