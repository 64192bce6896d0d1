#include "platform/base/Time.h"

#include <vector>

namespace {
std::string FormatTm(const std::string& format, const std::tm& tm) {
    if (format.empty())
        return std::string();
    // strftime gives 0 both for an empty result and for a buffer too small; grow until the result fits or
    // the buffer is far larger than any expansion of the format could need.
    std::vector<char> buffer(format.size() * 4 + 64);
    for (;;) {
        size_t n = std::strftime(buffer.data(), buffer.size(), format.c_str(), &tm);
        if (n > 0 || buffer.size() > format.size() * 64 + 1024)
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 4);
    }
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int isDst) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = isDst;
    m_time = LONGLONG(std::mktime(&tm));
}

CTime CTime::GetCurrentTime() {
    return CTime(LONGLONG(std::time(nullptr)));
}

std::tm CTime::GetLocalTm() const {
    std::time_t t = std::time_t(m_time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

std::string CTime::Format(const std::string& format) const {
    return FormatTm(format, GetLocalTm());
}

std::string CTime::FormatGmt(const std::string& format) const {
    std::time_t t = std::time_t(m_time);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return FormatTm(format, tm);
}
