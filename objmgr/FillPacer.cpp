#include "objmgr/FillPacer.h"

#include "platform/base/Seams.h"

namespace {
CFillPacer::Clock::duration& Interval() {
    static CFillPacer::Clock::duration interval = CFillPacer::kDefaultInterval;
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
