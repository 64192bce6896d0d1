#include "platform/base/IntervalPump.h"

#include "platform/base/Seams.h"

void CIntervalPump::Run() {
    PumpMessages();
    // The interval counts from the end of the run: a slow run of events still leaves the loop its time.
    m_next = std::chrono::steady_clock::now() + m_interval;
}
