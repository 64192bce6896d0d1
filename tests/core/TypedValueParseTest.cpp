/*
 * Checks the conversion between what a user types and the literals put into SQL. ParseTypedValue
 * turns text into a literal or refuses it, ConvertTimestampText goes the other way, and the last
 * test chains the two. Both depend on the global user date format and on the time zone, so the
 * fixture sets these before each test, and some tests then change the format.
 */
#include "core/TypedValue.h"

#include "services/UserDateFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

class TypedValueParseTest : public ::testing::Test {
protected:
    // UTC makes the expected counts of seconds the same on every machine. The fresh format undoes
    // what an earlier test changed in the global object.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        TheUserDateFormat() = CUserDateFormat();
    }
};

struct ParseCase {
    int type;
    const char* text;
    const char* literal; // nullptr: refused
};

void ExpectParses(const ParseCase& c) {
    // The marker text shows that a refused input leaves the caller's literal untouched.
    std::string literal = "unchanged";
    const BOOL ok = ParseTypedValue(c.text, literal, c.type);
    if (c.literal) {
        EXPECT_TRUE(ok) << c.type << " [" << c.text << "]";
        EXPECT_EQ(literal, c.literal) << c.type << " [" << c.text << "]";
    } else {
        EXPECT_FALSE(ok) << c.type << " [" << c.text << "] gave " << literal;
        EXPECT_EQ(literal, "unchanged");
    }
}

// Two-digit years run from 70 as 1970 to 38 as 2038, and 1969 is refused in either spelling. A day
// one past the end of its month rolls over, so 4/31/99 gives May 1 and 2/29/99 gives March 1,
// while 2/30/99, two days past, is refused.
TEST_F(TypedValueParseTest, DatesWithTheUserFormat) {
    const ParseCase cases[] = {
        {tcDate8, "12/31/99", "'19991231'"},  {tcDate8, " 12/31/1999 ", "'19991231'"},
        {tcDate8, "4/31/99", "'19990501'"},   {tcDate8, "12/31/38", "'20381231'"},
        {tcDate8, "1/1/05", "'20050101'"},    {tcDate8, "12/14/26", "'20261214'"},
        {tcDate8, "1/1/70", "'19700101'"},    {tcDate8, "1/1/69", nullptr},
        {tcDate8, "1/1/1969", nullptr},       {tcDate8, "2/30/99", nullptr},
        {tcDate8, "12-31-99", nullptr},       {tcDate8, "13/1/99", nullptr},
        {tcDate8, "12//99", nullptr},         {tcDate8, "2/29/99", "'19990301'"},
        {tcDate8, "2/29/2000", "'20000229'"}, {tcDate8, "12/31/2038", "'20381231'"},
    };
    for (const auto& c : cases)
        ExpectParses(c);
}

// "%d.%m.%Y" is eight characters long and is accepted with its own separator and day-first order;
// "%x" has two, so the same text is refused.
TEST_F(TypedValueParseTest, DateFormatOtherThanEightCharactersRefusesDates) {
    TheUserDateFormat().m_strDateFormat = "%d.%m.%Y";
    TheUserDateFormat().m_cDateSeparator = '.';
    ExpectParses({tcDate8, "31.12.1999", "'19991231'"});
    TheUserDateFormat().m_strDateFormat = "%x";
    ExpectParses({tcDate8, "31.12.1999", nullptr});
}

// The marker is matched without regard to case. 12 AM becomes hour 00, 12 PM stays 12, and a time
// without a marker is read as 24-hour time. Seconds are required.
TEST_F(TypedValueParseTest, TimesWithTheUserMarkers) {
    const ParseCase cases[] = {
        {tcTime6, "1:05:09 pm", "'130509'"},  {tcTime6, "12:30:00 PM", "'123000'"},
        {tcTime6, "12:15:00 AM", "'001500'"}, {tcTime6, "23:59:59", "'235959'"},
        {tcTime6, "10:30", nullptr},          {tcTime6, "24:00:00", nullptr},
        {tcTime6, "10:60:00", nullptr},       {tcTime6, "1::00", nullptr},
    };
    for (const auto& c : cases)
        ExpectParses(c);
}

// An empty marker is contained in any text. If it counted as found, 1:05:09 could turn into
// 13:05:09, or 12:05:09 into 00:05:09.
TEST_F(TypedValueParseTest, EmptyDayHalfMarkerChangesNoHour) {
    TheUserDateFormat().m_strPM = "";
    TheUserDateFormat().m_strAM = "";
    ExpectParses({tcTime6, "1:05:09", "'010509'"});
    ExpectParses({tcTime6, "12:05:09", "'120509'"});
}

// Midnight of 12/31/99 UTC is 946598400; 13 hours add 46800 and give 946645200.
TEST_F(TypedValueParseTest, CountsOfSeconds) {
    const ParseCase cases[] = {
        {tcDateTime, "12/31/99 1:00:00 PM", "946645200"}, {tcDate, "12/31/99", "946598400"},
        {tcTimeValue, "12/31/99 13:00:00", "946645200"},  {tcDateTime, "12/31/99 1:00", nullptr},
        {tcDateTime, "2/30/99 1:00:00", nullptr},
    };
    for (const auto& c : cases)
        ExpectParses(c);

    // A time alone counts from today.
    std::string literal;
    ASSERT_TRUE(ParseTypedValue("1:00:00 AM", literal, tcTimeOfDay));
    const long long seconds = std::atoll(literal.c_str());
    // One in the morning is 3600 seconds into a UTC day, whichever day the test runs on.
    EXPECT_EQ(seconds % 86400, 3600);
    // One o'clock today lies less than a day before or after the present moment, hence the
    // tolerance of 86400 seconds.
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(std::time(nullptr)), 86400.0);
}

// Literals go into SQL text, so quotes inside a text are doubled, and a number must be a number
// from end to end: "1 OR 1=1" is refused and not cut to 1. Numbers beyond the integer range, "nan"
// and hex notation are refused too. Binary text needs whole pairs of hex digits, so "0AB" fails. A
// timestamp of just "2001" is filled up to the first of January at midnight.
TEST_F(TypedValueParseTest, TextsAreQuotedAndNumbersMustBeNumbers) {
    const ParseCase cases[] = {
        {tcTrimmedText, "O'Neil", "'O''Neil'"},
        {tcText, "  a b  ", "'a b'"},
        {tcFixedText, "x' OR '1'='1", "'x'' OR ''1''=''1'"},
        {tcSmallInt, " 42 ", "42"},
        {tcInteger, "-7", "-7"},
        {tcInteger, "1; DELETE FROM TMsgLog", nullptr},
        {tcInteger, "99999999999", nullptr},
        {tcSmallInt, "", nullptr},
        {tcFlag, "1 OR 1=1", nullptr},
        {tcDouble, "1.5e3", "1.5e3"},
        {tcDouble, "nan", nullptr},
        {tcFloat16, "0x10", nullptr},
        {tcByte, "4F", "4F"},
        {tcByte, "4F'", nullptr},
        {tcBinary, "00AB", "00AB"},
        {tcBinary, "0AB", nullptr},
        {tcTimestamp, "20010102030405000006", "{ts '2001-01-02 03:04:05.6'}"},
        {tcTimestamp, "2001", "{ts '2001-01-01 00:00:00.0'}"},
        {38, "1", nullptr},
    };
    for (const auto& c : cases)
        ExpectParses(c);
}

// Times come back with two-digit hours and the marker, and a date and its time are separated by
// two blanks.
TEST_F(TypedValueParseTest, LiteralsBackToUserText) {
    const struct {
        int type;
        const char* literal;
        const char* text; // nullptr: refused
    } cases[] = {
        {tcTrimmedText, "'O''Neil'", "O'Neil"},
        {tcTrimmedText, "'", nullptr},
        {tcDate8, "'19991231'", "12/31/99"},
        {tcTime6, "'130509'", "01:05:09 PM"},
        {tcTime6, "'1305'", nullptr},
        {tcDateTime, "946645200", "12/31/99  01:00:00 PM"},
        {tcTimestamp, "{ts '2001-01-02 03:04:05.6'}", "200101020304056"},
        {tcTimestamp, "{ts '2001-01-02'}", nullptr},
        {tcSmallInt, "42", "42"},
    };
    for (const auto& c : cases) {
        // The text starts empty and must still be empty after a refusal.
        std::string text;
        const BOOL ok = ConvertTimestampText(c.literal, text, c.type);
        if (c.text) {
            EXPECT_TRUE(ok) << c.literal;
            EXPECT_EQ(text, c.text) << c.literal;
        } else {
            EXPECT_FALSE(ok) << c.literal;
            EXPECT_EQ(text, "") << c.literal;
        }
    }
}

// The texts are already in the form that ConvertTimestampText writes. Another accepted spelling
// would not come back unchanged: "1:05:09 pm" parses to '130509', which returns as "01:05:09 PM".
TEST_F(TypedValueParseTest, TypedTextRoundTrips) {
    const struct {
        int type;
        const char* text;
    } cases[] = {{tcTrimmedText, "O'Neil"},
                 {tcDate8, "12/31/99"},
                 {tcTime6, "01:05:09 PM"},
                 {tcDateTime, "12/31/99  01:00:00 PM"},
                 {tcTimeOfDay, "01:00:00 PM"}};
    for (const auto& c : cases) {
        std::string literal, text;
        ASSERT_TRUE(ParseTypedValue(c.text, literal, c.type)) << c.text;
        ASSERT_TRUE(ConvertTimestampText(literal, text, c.type)) << literal;
        EXPECT_EQ(text, c.text);
    }
}

} // namespace
