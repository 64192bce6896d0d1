/*
 * Tests CTime's formatting, field access and date arithmetic under a fixed time zone. The fixture
 * switches the process to UTC before each test and puts the former zone back afterwards.
 */
#include "platform/base/Time.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// Local time is UTC for these tests, so the expected texts do not depend on the machine's zone.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copies the text at once, because the setenv call below may invalidate the pointer. The
        // separate flag tells an unset variable from an empty one.
        m_savedTz = tz ? tz : "";
        m_hadTz = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // Makes the C library take over the changed variable.
        tzset();
    }
    // Restores the variable, or removes it if there was none, so later tests see the zone they
    // started with.
    void TearDown() override {
        if (m_hadTz)
            setenv("TZ", m_savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_savedTz;
    bool m_hadTz = false;
};
} // namespace

TEST_F(TimeTest, FormatsLocalTimeWithStrftimeCodes) {
    CTime t(2001, 1, 2, 13, 4, 5);
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"%m/%d/%y  %I:%M:%S %p", "01/02/01  01:04:05 PM"},
        {"%d.%m.%Y", "02.01.2001"},
        {"%H:%M:%S", "13:04:05"},
        {"%Y%m%d", "20010102"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(t.Format(c.format), c.text) << c.format;
    EXPECT_EQ(t.FormatGmt("%H"), "13");
    // Builds "%Y" 1500 times. Each becomes four digits, so the result of 6000 characters is twice
    // as long as the format. The empty format above matters as well, since strftime returns 0 both
    // for empty output and for a buffer that is too small.
    std::string longFormat(3000, '%');
    for (size_t i = 1; i < longFormat.size(); i += 2)
        longFormat[i] = 'Y';
    EXPECT_EQ(t.Format(longFormat).size(), 1500u * 4);
}

TEST_F(TimeTest, FieldsSecondsAndNormalisation) {
    EXPECT_EQ(CTime(1970, 1, 2, 0, 0, 0).GetTime(), 86400);
    CTime t(2001, 1, 2, 13, 4, 5);
    EXPECT_EQ(t.GetYear(), 2001);
    EXPECT_EQ(t.GetMonth(), 1);
    EXPECT_EQ(t.GetDay(), 2);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 4);
    EXPECT_EQ(t.GetSecond(), 5);
    // Days count from 1 for Sunday.
    EXPECT_EQ(t.GetDayOfWeek(), 3); // a Tuesday
    // 31 April runs over into 1 May, as typed dates are read.
    EXPECT_EQ(CTime(1999, 4, 31, 0, 0, 0).Format("%Y-%m-%d"), "1999-05-01");
    // Values past 2038 do not wrap.
    EXPECT_EQ(CTime(2040, 1, 1, 0, 0, 0).GetYear(), 2040);
    // The earlier date has the larger day number, so the year must decide.
    EXPECT_LT(CTime(2000, 1, 3, 0, 0, 0), CTime(2001, 1, 2, 0, 0, 0));
    CTime now = CTime::GetCurrentTime();
    EXPECT_GT(now.GetTime(), CTime(2020, 1, 1, 0, 0, 0).GetTime());
}
