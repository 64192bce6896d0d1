#include "objmgr/FillPacer.h"

#include "platform/base/Seams.h"

namespace {
// Well under what a user notices as a stalled window, and long enough that a turn's fixed cost is spread
// over hundreds of rows.
constexpr CFillPacer::Clock::duration kDefaultInterval = std::chrono::milliseconds(20);

CFillPacer::Clock::duration& Interval() {
    static CFillPacer::Clock::duration interval = kDefaultInterval;
    return interval;
}
} // namespace

CFillPacer::Clock::duration CFillPacer::GetInterval() {
    return Interval();
}

void CFillPacer::SetInterval(Clock::duration interval) {
    Interval() = interval;
}

bool CFillPacer::YieldWhenDue() {
    if (m_lastTurn && Interval() > Clock::duration::zero() && Clock::now() - *m_lastTurn < Interval())
        return false;
    PumpMessages();
    // Measured from the end of the turn: the interval is the time the window waits, not the turn itself.
    m_lastTurn = Clock::now();
    return true;
}
