/*
 * Times the turns of one fill: YieldWhenDue asks IsDue, then calls Yield, which records when the
 * turn ended and the readying share the next IsDue uses.
 */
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
    if (!IsDue())
        return false;
    Yield();
    return true;
}

bool CFillPacer::IsDue() const {
    if (!m_lastTurn || Interval() <= Clock::duration::zero())
        return true;
    const double taking = double((Clock::now() - *m_lastTurn).count());
    // With a share of 0.25 and the default 20 ms, a turn is due after 16 ms of taking, as 16 *
    // 1.25 = 20.
    return taking * (1 + m_readyingShare) >= double(Interval().count());
}

bool CFillPacer::IsOverdue() const {
    return !m_lastTurn || Clock::now() - *m_lastTurn >= Interval();
}

void CFillPacer::Yield(Clock::duration readying) {
    if (m_lastTurn) {
        // Readying is taken out, leaving only the time spent on rows.
        const Clock::duration taking = Clock::now() - readying - *m_lastTurn;
        m_readyingShare =
            taking > Clock::duration::zero() ? double(readying.count()) / double(taking.count()) : 0;
    }
    PumpMessages();
    // Measured from the end of the turn: the interval is the time the window waits, not the turn itself.
    m_lastTurn = Clock::now();
}
