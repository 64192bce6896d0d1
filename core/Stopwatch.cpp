/*
 * Measures elapsed time as the difference of two steady-clock readings, which setting the system
 * time does not disturb; the seconds are worked out only in Report, so Start and then Stop must
 * come before it.
 */
#include "core/Stopwatch.h"

#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"

#include <chrono>

namespace {
constexpr UINT kStopwatchMessage = 3;

long long MillisecondTicks() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

void CStopwatch::Start() {
    m_lStartTicks = MillisecondTicks();
}

void CStopwatch::Stop() {
    m_lEndTicks = MillisecondTicks();
}

void CStopwatch::Report(const std::string& label) {
    m_dSeconds = static_cast<double>(m_lEndTicks - m_lStartTicks) / 1000.0;
    GetMessageLog().ReportMessage("Utility", __LINE__, kStopwatchMessage,
                                  str::Format("%s %2.2f seconds", label.c_str(), m_dSeconds));
}
