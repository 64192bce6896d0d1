/*
 * Turns values into text, either plain, as an SQL literal or as the user sees them.
 * FormatTypedValue goes by storage class, while FormatTypedValueDisplay first asks OwnDisplay,
 * which goes by the exact code because codes with the same representation can be shown
 * differently. Codes that OwnDisplay does not know fall back to FormatTypedValue. Counts of
 * seconds and digit texts both end in Strftime with a format from TheUserDateFormat, and counts
 * are broken down in the local time zone.
 */
#include "core/TypedValue.h"

#include "core/TextHelpers.h"
#include "core/TypedValueRep.h"
#include "platform/base/StrUtil.h"
#include "services/UserDateFormat.h"

#include <cctype>
#include <ctime>

namespace {

// No bytes give an empty text, which FormatTypedValue then writes as a bare "0x" in SQL.
std::string Hex(const BYTE* data, std::size_t size) {
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i)
        text += ByteToHex(data[i]);
    return text;
}

std::string Delimited(const std::string& text, const char* quote) {
    if (quote)
        return quote + text + quote;
    // Doubling keeps an inner quote from ending the literal: O'Brien becomes 'O''Brien'.
    return "'" + str::ReplaceAll(text, "'", "''") + "'";
}

std::string LocalTimeText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    // The layout is fixed and ignores the user's formats, since the same text goes into SQL
    // literals. std::tm counts years from 1900 and months from 0, hence the additions.
    return str::Format("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

std::string Strftime(const std::string& format, const std::tm& when) {
    if (format.empty())
        return {};
    // strftime returns 0 when the room is too small, which would look like an empty result, so the
    // buffer grows with the format: the 8 characters of "%m/%d/%y" get 64 + 64 = 128.
    std::string text(64 + format.size() * 8, '\0');
    const std::size_t size = std::strftime(text.data(), text.size(), format.c_str(), &when);
    text.resize(size);
    return text;
}

void FormatSeconds(LONG seconds, const std::string& format, std::string& text) {
    // Cleared before the test, so that a count of 0 or less does not leave the caller's old text
    // standing.
    text.clear();
    if (seconds <= 0)
        return;
    const std::time_t t = seconds;
    std::tm local{};
    localtime_r(&t, &local);
    text = Strftime(format, local);
}

int Digits(const std::string& text, std::size_t pos, std::size_t count) {
    return std::atoi(text.substr(pos, count).c_str());
}

// Dates and times held as digit texts are shown straight from their fields, so that midnight and the
// first day of 1970 show as themselves instead of as an empty count of seconds.
std::string DigitDateDisplay(const std::string& digits) {
    // Only the length and the first character are checked, so an empty or blank value shows as
    // nothing.
    if (digits.size() != 8 || !std::isdigit(static_cast<unsigned char>(digits[0])))
        return {};
    // "20240309" gives year 124, month 2 and day 9, as std::tm counts them.
    std::tm when{};
    when.tm_year = Digits(digits, 0, 4) - 1900;
    when.tm_mon = Digits(digits, 4, 2) - 1;
    when.tm_mday = Digits(digits, 6, 2);
    when.tm_isdst = -1;
    // mktime is called for what it does to the fields: it fills in the weekday and the day of the
    // year, which a format may print, and carries a day past the month's end, so "20240230" shows
    // as 1 March.
    std::tm normal = when;
    normal.tm_hour = 12; // noon keeps daylight-saving changes from moving the day
    std::mktime(&normal);
    normal.tm_hour = 0;
    return Strftime(TheUserDateFormat().m_strDateFormat, normal);
}

std::string DigitTimeDisplay(const std::string& digits) {
    if (digits.size() != 6 || !std::isdigit(static_cast<unsigned char>(digits[0])))
        return {};
    // The date is set to 1 January 1970 only to give strftime valid fields. Without mktime no time
    // zone can shift the hour: "134500" stays 13:45:00.
    std::tm when{};
    when.tm_year = 70;
    when.tm_mday = 1;
    when.tm_hour = Digits(digits, 0, 2);
    when.tm_min = Digits(digits, 2, 2);
    when.tm_sec = Digits(digits, 4, 2);
    return Strftime(TheUserDateFormat().m_strTimeFormat, when);
}

const char* YesNo(bool yes) {
    return yes ? "Yes" : "No";
}

// The display text of the codes that have one of their own; empty optional otherwise.
bool OwnDisplay(int type, const void* value, std::string& text) {
    // A true result means the text is final even when it is empty; only false sends the caller on
    // to FormatTypedValue.
    switch (type) {
    case tcFlag:
        text = YesNo(tv::Long(value) != 0);
        return true;
    case tcFlagYN:
        text = YesNo(tv::Text(value) == "Y");
        return true;
    // An empty text shows as yes here but as no for codes 35 and 37, matching how ToFlag reads
    // them.
    case tcFlagNotN:
        text = YesNo(tv::Text(value) != "N");
        return true;
    case tcFlag12:
        text = YesNo(tv::Text(value) == "1");
        return true;
    case tcDate8:
        text = DigitDateDisplay(tv::Text(value));
        return true;
    case tcTime6:
        text = DigitTimeDisplay(tv::Text(value));
        return true;
    case tcTimestamp: {
        // ODBC counts the fraction in billionths of a second, so dividing by 1000 leaves six
        // digits: 123000000 becomes 123000.
        const TypedTimestamp& ts = tv::Stamp(value);
        text = str::Format("%04d%02d%02d%02d%02d%02d%06lu", ts.year, ts.month, ts.day, ts.hour, ts.minute,
                           ts.second, static_cast<unsigned long>(ts.fraction / 1000));
        return true;
    }
    // A count of 0 gives an empty text and still returns true, so the user never sees a bare "0"
    // for a missing date.
    case tcDate:
    case tcDateStampWrite:
    case tcDateStampInsert:
        FormatUserDate(tv::Long(value), text);
        return true;
    case tcTimeOfDay:
    case tcTimeOfDayStampWrite:
    case tcTimeOfDayStampInsert:
        FormatUserTime(tv::Long(value), text);
        return true;
    case tcDateTime:
    case tcDateTimeStampWrite:
    case tcDateTimeStampInsert:
        FormatUserDateTime(tv::Long(value), text);
        return true;
    default:
        return false;
    }
}

} // namespace

std::string FormatTypedValue(int type, const void* value, BOOL forSql, const char* quote) {
    if (!tv::IsKnownType(type))
        return {};
    // The quote argument matters only for CTime values and texts; the other classes have fixed
    // literal forms or none.
    switch (GetStorageClass(type)) {
    case tcBinary: {
        const TypedBytes& bytes = tv::Bytes(value);
        std::string digits = Hex(bytes.data(), bytes.size());
        return forSql ? "0x" + digits : digits;
    }
    case tcByte: {
        const BYTE byte = tv::Byte(value);
        std::string digits = Hex(&byte, 1);
        return forSql ? "x'" + digits + "'" : digits;
    }
    case tcTimeValue: {
        std::string text = LocalTimeText(tv::Time(value).GetTime());
        return forSql ? Delimited(text, quote) : text;
    }
    case tcTimestamp: {
        const TypedTimestamp& ts = tv::Stamp(value);
        std::string text =
            str::Format("%04d-%02d-%02d %02d:%02d:%02d.%06lu", ts.year, ts.month, ts.day, ts.hour, ts.minute,
                        ts.second, static_cast<unsigned long>(ts.fraction));
        return forSql ? "{ts '" + text + "'}" : text;
    }
    case tcDouble:
    case tcFloat16:
        return {};
    case tcText:
        return forSql ? Delimited(tv::Text(value), quote) : tv::Text(value);
    case tcFixedText:
        return forSql ? Delimited(tv::Fixed(value), quote) : std::string(tv::Fixed(value));
    default:
        // The LONG codes end here, counts of seconds included, so the plain text of a date is its
        // number, such as 86400, and SQL gets it without delimiters.
        return std::to_string(tv::Long(value));
    }
}

std::string FormatTypedValueDisplay(int type, const void* value, BOOL quoted, const char* quote) {
    if (!tv::IsKnownType(type))
        return {};
    std::string text;
    // On this path quoted acts as forSql, so an integer 5 stays 5 while a flag, which has its own
    // display, comes out as 'Yes'.
    if (!OwnDisplay(type, value, text))
        return FormatTypedValue(type, value, quoted, quote);
    if (!quoted)
        return text;
    const std::string delimiter = quote ? quote : "'";
    return delimiter + text + delimiter;
}

void FormatUserDateTime(LONG seconds, std::string& text) {
    FormatSeconds(seconds, TheUserDateFormat().m_strDateTimeFormat, text);
}

void FormatUserDate(LONG seconds, std::string& text) {
    FormatSeconds(seconds, TheUserDateFormat().m_strDateFormat, text);
}

void FormatUserTime(LONG seconds, std::string& text) {
    FormatSeconds(seconds, TheUserDateFormat().m_strTimeFormat, text);
}
