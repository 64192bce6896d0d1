// A point in time as seconds since 1 January 1970 (UTC), shown in local time. The program stores such
// values in 32-bit columns; the value itself is kept in 64 bits so nothing wraps in 2038 here.
#pragma once

#include "platform/base/Types.h"

#include <compare>
#include <ctime>
#include <string>

class CTime {
public:
    CTime() = default;
    CTime(LONGLONG seconds) : m_time(seconds) {}
    // Local date and time; out-of-range fields carry over as the C library normalises them (30 April + 1
    // day is 1 May). isDst < 0 lets the library decide whether summer time applies.
    CTime(int year, int month, int day, int hour, int minute, int second, int isDst = -1);

    static CTime GetCurrentTime();

    // Seconds since 1970.
    LONGLONG GetTime() const { return m_time; }

    // Local-time fields: month 1-12, day 1-31, day of week 1 (Sunday) to 7.
    std::tm GetLocalTm() const;
    int GetYear() const { return GetLocalTm().tm_year + 1900; }
    int GetMonth() const { return GetLocalTm().tm_mon + 1; }
    int GetDay() const { return GetLocalTm().tm_mday; }
    int GetHour() const { return GetLocalTm().tm_hour; }
    int GetMinute() const { return GetLocalTm().tm_min; }
    int GetSecond() const { return GetLocalTm().tm_sec; }
    int GetDayOfWeek() const { return GetLocalTm().tm_wday + 1; }

    // strftime formatting of the local time (FormatGmt: of UTC).
    std::string Format(const std::string& format) const;
    std::string FormatGmt(const std::string& format) const;

    auto operator<=>(const CTime&) const = default;

private:
    LONGLONG m_time = 0;
};
