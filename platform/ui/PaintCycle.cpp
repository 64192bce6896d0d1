#include "platform/ui/PaintCycle.h"

#include "platform/ui/Wnd.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {
struct PaintFrame {
    QWidget* widget;
    QPaintEvent* event;
    bool defaultDone;
};

std::vector<PaintFrame>& Frames() {
    static std::vector<PaintFrame> frames;
    return frames;
}

// Kept for the program's life: widgets may still go (and drop their entry) while statics are destroyed.
std::unordered_map<const QWidget*, QImage>& Drawings() {
    static auto* drawings = new std::unordered_map<const QWidget*, QImage>;
    return *drawings;
}

// Ties the frame to a scope, so it is popped even when the handler throws.
class FramePush {
public:
    FramePush(QWidget& widget, QPaintEvent& event) { Frames().push_back({&widget, &event, false}); }
    ~FramePush() { Frames().pop_back(); }
    FramePush(const FramePush&) = delete;
    FramePush& operator=(const FramePush&) = delete;
};

bool InsidePaintOfSelfOrAncestor(const QWidget& widget) {
    const auto& frames = Frames();
    return std::any_of(frames.begin(), frames.end(), [&](const PaintFrame& frame) {
        return frame.widget == &widget || frame.widget->isAncestorOf(&widget);
    });
}
} // namespace

void RunPaintCycle(QWidget& widget, CWnd& wnd, QPaintEvent& event) {
    {
        FramePush frame(widget, event);
        wnd.SendMessage(WM_PAINT);
    }
    // Looked up after the handler has returned, so client drawing stored during WM_PAINT is shown
    // too.
    if (auto it = Drawings().find(&widget); it != Drawings().end() && !it->second.isNull()) {
        QPainter painter(&widget);
        painter.drawImage(0, 0, it->second);
    }
}

void PaintDefault(QWidget* widget) {
    auto& frames = Frames();
    if (frames.empty() || frames.back().widget != widget || frames.back().defaultDone)
        return;
    // Set before the event is passed on, so a nested call returns above instead of recursing. The
    // cast is needed because QWidget makes event() protected while QObject has it public.
    frames.back().defaultDone = true;
    // Straight to the widget's own handler: the layer's event filter has already seen this event.
    static_cast<QObject*>(widget)->event(frames.back().event);
}

bool InPaintCycle(const QWidget* widget) {
    return !Frames().empty() && Frames().back().widget == widget;
}

void InvalidateWidget(QWidget& widget) {
    if (InsidePaintOfSelfOrAncestor(widget))
        return;
    if (auto it = Drawings().find(&widget); it != Drawings().end())
        it->second = QImage();
    widget.update();
}

void RepaintWidget(QWidget& widget) {
    if (!InsidePaintOfSelfOrAncestor(widget))
        widget.repaint();
}

QImage ClientDrawing(const QWidget& widget) {
    auto it = Drawings().find(&widget);
    return it == Drawings().end() ? QImage() : it->second;
}

void SetClientDrawing(QWidget& widget, const QImage& drawing) {
    auto [it, added] = Drawings().try_emplace(&widget, drawing);
    if (added)
        QObject::connect(&widget, &QObject::destroyed, [key = &widget] { Drawings().erase(key); });
    else if (it->second == drawing)
        return;
    else
        it->second = drawing;
    widget.update();
}
