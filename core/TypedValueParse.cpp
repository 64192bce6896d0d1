/*
 * Turns text typed by the user into SQL literals and literals back into user text. ParseTypedValue
 * hands the text to ParseLiteral, which trims it and picks a parser by type code: dates and times
 * are split at the user's separators and range-checked, character texts are quoted, and numbers
 * and bytes must already be valid as typed. ConvertTimestampText goes the other way, for dates and
 * times of day by rebuilding a value in the code's own representation and letting
 * FormatTypedValueDisplay write it. ParseUserDate and ParseUserTime write their result only on
 * success, so a caller can set defaults beforehand.
 */
#include "core/TypedValue.h"

#include "core/TypedValueRep.h"
#include "platform/base/StrUtil.h"
#include "services/UserDateFormat.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Fields as people write them, with month 1 to 12 and the full year; ParseSeconds shifts them to
// what std::tm expects.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

// On a 24-hour clock once ParseUserTime has applied the day-half marker. The zeros are midnight,
// the default when no time was typed.
struct TimeParts {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Cuts text at the first and the last separator into three non-empty parts with something between the
// two separators.
bool SplitThree(const std::string& text, char separator, std::string parts[3]) {
    const std::size_t first = text.find(separator);
    const std::size_t last = text.rfind(separator);
    // One separator alone has first equal to last and fails here too. "3/9/2024" has them at 1 and
    // 3 and gives "3", "9" and "2024".
    if (first == std::string::npos || last <= first + 1)
        return false;
    parts[0] = text.substr(0, first);
    parts[1] = text.substr(first + 1, last - first - 1);
    parts[2] = text.substr(last + 1);
    return !parts[0].empty() && !parts[1].empty() && !parts[2].empty();
}

// atoi ignores what follows the digits, so the last part of "01:00:00 PM", which is "00 PM", still
// reads as 0 seconds.
int Leading(const std::string& text) {
    return std::atoi(text.c_str());
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A day past the month's end rolls over into the next month (4/31 is 5/1).
void RollOverDay(DateParts& date) {
    // The month must already be 1 to 12, as it indexes this table, and the year must be complete
    // for the leap-year test. 2/29/2023 has 28 days to compare with, so 29 - 28 = 1 makes it
    // 3/1/2023.
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int days = kDays[date.month - 1] + (date.month == 2 && IsLeapYear(date.year) ? 1 : 0);
    if (date.day <= days)
        return;
    date.day -= days;
    if (++date.month > 12) {
        date.month = 1;
        ++date.year;
    }
}

bool ParseUserDate(const std::string& text, DateParts& date) {
    const CUserDateFormat& user = TheUserDateFormat();
    const std::string& format = user.m_strDateFormat;
    std::string parts[3];
    // The format is read by position: "%m/%d/%y" has its letters at 1, 4 and 7, so it must be
    // eight characters long, and part i belongs to the letter at 1 + 3 * i.
    if (format.size() != 8 || !SplitThree(text, user.m_cDateSeparator, parts))
        return false;
    DateParts read;
    for (int i = 0; i < 3; ++i) {
        switch (format[1 + 3 * i]) {
        case 'm':
        case 'M':
            read.month = Leading(parts[i]);
            break;
        case 'd':
        case 'D':
            read.day = Leading(parts[i]);
            break;
        case 'y':
        case 'Y':
            read.year = Leading(parts[i]);
            break;
        default:
            break;
        }
    }
    // A year typed with two digits lies in the window the dates can hold (1970-2038): 70-99 are of the
    // 1900s, 00-69 of the 2000s, so today's dates shown as "yy" read back as themselves.
    if (read.year < 100)
        read.year += read.year < 70 ? 2000 : 1900;
    // February 30 and 31 are refused, but February 29 passes in every year and 31 in every other
    // month; RollOverDay then settles them. This test must come first, since it also guards the
    // table index there.
    if (read.year < 1970 || read.year > 2038 || read.month < 1 || read.month > 12 || read.day < 1 ||
        read.day > 31 || (read.month == 2 && read.day > 29))
        return false;
    RollOverDay(read);
    date = read;
    return true;
}

// True when marker is set and occurs in the upper-cased text.
bool HasMarker(const std::string& upperText, const std::string& marker) {
    return !marker.empty() && upperText.find(marker) != std::string::npos;
}

bool ParseUserTime(const std::string& text, TimeParts& time) {
    const CUserDateFormat& user = TheUserDateFormat();
    std::string parts[3];
    if (!SplitThree(text, user.m_cTimeSeparator, parts))
        return false;
    TimeParts read{Leading(parts[0]), Leading(parts[1]), Leading(parts[2])};
    const std::string upper = str::Upper(text);
    // 1 PM becomes 13 and 12 AM becomes 0, while 12 PM stays 12. An hour already above 12 is left
    // alone, so "13:00:00 PM" is still 13.
    if (HasMarker(upper, user.m_strPM) && read.hour < 12)
        read.hour += 12;
    else if (HasMarker(upper, user.m_strAM) && read.hour == 12)
        read.hour = 0;
    if (read.hour < 0 || read.hour > 23 || read.minute < 0 || read.minute > 59 || read.second < 0 ||
        read.second > 59)
        return false;
    time = read;
    return true;
}

bool IsTimeOfDayType(int type) {
    return type == tcTimeOfDayValue || (type >= tcTimeOfDay && type <= tcTimeOfDayStampInsert);
}

// Both CTime codes and the 32-bit counts 24 to 32 are written to SQL as a plain count of seconds,
// so they share one parser.
bool IsSecondsType(int type) {
    return type == tcTimeValue || type == tcTimeOfDayValue ||
           (type >= tcDate && type <= tcDateTimeStampInsert);
}

// A missing time means midnight and a missing date means today, so an empty text gives today at
// midnight. The literal is an undelimited number.
bool ParseSeconds(const std::string& text, int type, std::string& literal) {
    std::string datePart;
    std::string timePart;
    const std::size_t blank = text.find(' ');
    // A time of day shown with its day-half marker ("01:00:00 AM") holds a blank but no date.
    const bool timeWithMarker = IsTimeOfDayType(type) && blank != std::string::npos &&
                                text.find(TheUserDateFormat().m_cDateSeparator) == std::string::npos;
    // Cut at the first blank only, so a marker stays with the time: "03/09/2024 01:00:00 PM" gives
    // "03/09/2024" and "01:00:00 PM".
    if (blank != std::string::npos && !timeWithMarker) {
        datePart = text.substr(0, blank);
        timePart = text.substr(blank + 1);
    } else if (IsTimeOfDayType(type)) {
        timePart = text;
    } else {
        datePart = text;
    }
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // Today in local time is the default that ParseUserDate overwrites when a date was typed.
    DateParts date{today.tm_year + 1900, today.tm_mon + 1, today.tm_mday};
    TimeParts time;
    if (!datePart.empty() && !ParseUserDate(datePart, date))
        return false;
    if (!timePart.empty() && !ParseUserTime(timePart, time))
        return false;
    std::tm when{};
    when.tm_year = date.year - 1900;
    when.tm_mon = date.month - 1;
    when.tm_mday = date.day;
    when.tm_hour = time.hour;
    when.tm_min = time.minute;
    when.tm_sec = time.second;
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 would
    // put summer times an hour off.
    when.tm_isdst = -1;
    literal = std::to_string(static_cast<long long>(std::mktime(&when)));
    return true;
}

bool ParseTimestamp(const std::string& text, std::string& literal) {
    // sscanf stops at the first field it cannot read and leaves the rest at these defaults, so
    // "20240309" means midnight of that day.
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    long fraction = 0;
    std::sscanf(text.c_str(), "%04d%02d%02d%02d%02d%02d%06ld", &year, &month, &day, &hour, &minute, &second,
                &fraction);
    literal = str::Format("{ts '%04d-%02d-%02d %02d:%02d:%02d.%ld'}", year, month, day, hour, minute, second,
                          fraction);
    return true;
}

bool IsHexText(const std::string& text) {
    // A "0x" prefix is refused, because x is not among the digits.
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool IsIntegerText(const std::string& text) {
    if (text.empty())
        return false;
    // strtoll sets errno on overflow but does not reset it on success, so an old error would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The number must use up the whole text and fit 32 bits: "12a" and "2147483648" are refused.
    // Blanks need their own test because strtoll skips leading ones.
    return errno == 0 && *end == '\0' && end != text.c_str() && value >= INT32_MIN && value <= INT32_MAX &&
           text.find_first_of(" \t") == std::string::npos;
}

bool IsRealText(const std::string& text) {
    // strtod also reads "nan", "inf" and hexadecimal numbers, none of which is a plain SQL number;
    // these letters shut them out while the e of "1.5e3" stays allowed.
    if (text.empty() || text.find_first_of(" \tnNiIxXpP") != std::string::npos)
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A number too large for a double, such as "1e400", comes back infinite and is refused.
    return *end == '\0' && end != text.c_str() && std::isfinite(value);
}

// Numbers and bytes go into statements as they were typed, so only text that is such a number passes.
bool IsLiteralOf(int type, const std::string& text) {
    switch (GetStorageClass(type)) {
    case tcBinary:
        // Two digits make one byte, so an odd count such as "ABC" is refused, while a single byte
        // below may be written with one digit.
        return IsHexText(text) && text.size() % 2 == 0;
    case tcByte:
        return IsHexText(text) && text.size() <= 2;
    case tcDouble:
    case tcFloat16:
        return IsRealText(text);
    default:
        return IsIntegerText(text);
    }
}

bool ParseLiteral(const std::string& typed, std::string& literal, int type) {
    const std::string text = str::Trim(typed, " ");
    // Codes 7 and 8 are held as strings too, so they must be caught before the character branch,
    // which would quote the typed text without checking it.
    if (type == tcDate8) {
        DateParts date;
        if (!ParseUserDate(text, date))
            return false;
        literal = str::Format("'%04d%02d%02d'", date.year, date.month, date.day);
        return true;
    }
    if (type == tcTime6) {
        TimeParts time;
        if (!ParseUserTime(text, time))
            return false;
        literal = str::Format("'%02d%02d%02d'", time.hour, time.minute, time.second);
        return true;
    }
    if (IsSecondsType(type))
        return ParseSeconds(text, type, literal);
    if (type == tcTimestamp)
        return ParseTimestamp(text, literal);
    if (IsCharacterType(type) || type == tcFixedText) {
        // The trimmed text is a std::string, so it is formatted as code 4 even when the type is
        // the fixed text of code 3. Inner quotes are doubled there.
        literal = FormatTypedValue(tcText, &text, TRUE);
        return true;
    }
    if (!tv::IsKnownType(type) || !IsLiteralOf(type, text))
        return false;
    literal = text;
    return true;
}

} // namespace

BOOL ParseTypedValue(const std::string& text, std::string& literal, int type) {
    try {
        return ParseLiteral(text, literal, type) ? TRUE : FALSE;
    } catch (...) {
        // Exhausted memory ends here as well, with no retry offered, unlike ConvertTypedValue.
        literal.clear();
        return FALSE;
    }
}

BOOL ConvertTimestampText(const std::string& literal, std::string& text, int type) {
    try {
        if (IsSecondsType(type)) {
            const long long seconds = std::strtoll(literal.c_str(), nullptr, 10);
            // The display reads its pointer by the type code, so the local value must have the
            // matching representation: a CTime for codes 5 and 19, a LONG for 24 to 32.
            if (GetStorageClass(type) == tcTimeValue) {
                const CTime time(seconds);
                text = FormatTypedValueDisplay(type, &time, FALSE);
            } else {
                const LONG value = static_cast<LONG>(seconds);
                text = FormatTypedValueDisplay(type, &value, FALSE);
            }
            return TRUE;
        }
        if (type == tcDate8 || type == tcTime6) {
            // Eight characters are the shortest valid case, a time such as '134500' with its two
            // delimiters; a date has ten.
            if (literal.size() < 8)
                return FALSE;
            const std::string digits = literal.substr(1, literal.size() - 2);
            text = FormatTypedValueDisplay(type, &digits, FALSE);
            return TRUE;
        }
        if (type == tcTimestamp) {
            // 26 is the length of the literal without a fraction: 5 for the opening, 19 for date
            // and time, 2 for the close.
            if (literal.size() < 26)
                return FALSE;
            int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
            long fraction = 0;
            std::sscanf(literal.c_str(), "{ts '%04d-%02d-%02d %02d:%02d:%02d.%06ld'}", &year, &month, &day,
                        &hour, &minute, &second, &fraction);
            text =
                str::Format("%04d%02d%02d%02d%02d%02d%ld", year, month, day, hour, minute, second, fraction);
            return TRUE;
        }
        if (IsCharacterType(type) || type == tcFixedText) {
            if (literal.size() < 2)
                return FALSE;
            // Drops the two delimiters and undoes the doubling of ParseLiteral: 'O''Brien' adds
            // O'Brien to the text.
            text += str::ReplaceAll(literal.substr(1, literal.size() - 2), "''", "'");
            return TRUE;
        }
        // Numbers and bytes were taken as typed, so their literal is already the user's text.
        text = literal;
        return TRUE;
    } catch (...) {
        text.clear();
        return FALSE;
    }
}
