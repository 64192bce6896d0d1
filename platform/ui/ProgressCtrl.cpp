/*
 * Implements the progress bar control on a QProgressBar, which itself holds the range and
 * position. Qt's bar has no step, so the step is kept as a dynamic property on the widget.
 * OffsetPos and StepIt move the bar through SetPos, and without a widget the calls change nothing
 * and the getters give 0.
 */
#include "platform/ui/ProgressCtrl.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WndQt.h"

#include <QProgressBar>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {
constexpr const char* kStep = "vlStep";

QProgressBar* Bar(const CWnd* wnd) {
    return qobject_cast<QProgressBar*>(wnd->GetWidget());
}
} // namespace

QWidget* CProgressCtrl::CreateWidget(const DialogControl&, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setProperty(kStep, 10);
    return bar;
}

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (QProgressBar* bar = Bar(this))
        bar->setRange(lower, upper);
}

int CProgressCtrl::SetPos(int position) {
    QProgressBar* bar = Bar(this);
    if (!bar)
        return 0;
    const int previous = bar->value();
    // QProgressBar ignores a value outside its range, so the position is clamped: 120 in a range
    // of 0 to 100 fills the bar.
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    return previous;
}

int CProgressCtrl::OffsetPos(int delta) {
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::StepIt() {
    QProgressBar* bar = Bar(this);
    if (!bar)
        return 0;
    // Stepping past the end starts again at the beginning.
    int next = bar->value() + bar->property(kStep).toInt();
    // The overshoot is carried over: in a range of 0 to 100, stepping by 10 from 95 gives 105 and
    // so 5. Landing exactly on the maximum stays there.
    if (next > bar->maximum())
        next = bar->minimum() + (next - bar->maximum());
    return SetPos(next);
}

int CProgressCtrl::SetStep(int step) {
    QProgressBar* bar = Bar(this);
    if (!bar)
        return 0;
    const int previous = bar->property(kStep).toInt();
    bar->setProperty(kStep, step);
    return previous;
}

int CProgressCtrl::GetPos() const {
    QProgressBar* bar = Bar(this);
    return bar ? bar->value() : 0;
}
