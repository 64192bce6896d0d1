/*
 * Checks how the date and time formats are derived from the international settings, and that a
 * short date picture which can't be used leaves the defaults in place.
 */
#include "services/UserDateFormat.h"

#include "platform/base/IntlSettings.h"
#include "platform/base/ProfileStore.h"

#include <gtest/gtest.h>

namespace {

struct IntlCase {
    const char* shortDate;
    const char* dateSeparator;
    const char* iTime;
    const char* dateFormat;
    const char* timeFormat;
};

// Writes the case into a profile of its own and returns the format by value, so the result
// outlives the profile. The time separator and the AM/PM markers are the same for each case.
CUserDateFormat DeriveFrom(const IntlCase& c) {
    ProfileStore profile("QRV", "UserDateFormatTest");
    profile.WriteProfileString("Intl", "sShortDate", c.shortDate);
    profile.WriteProfileString("Intl", "sDate", c.dateSeparator);
    profile.WriteProfileString("Intl", "iTime", c.iTime);
    profile.WriteProfileString("Intl", "sTime", ".");
    profile.WriteProfileString("Intl", "s1159", "am");
    profile.WriteProfileString("Intl", "s2359", "pm");
    CUserDateFormat format;
    EXPECT_TRUE(format.Derive(IntlSettings(&profile)));
    return format;
}

TEST(UserDateFormatTest, ShortDatePictures) {
    const IntlCase cases[] = {
        {"M/d/yy", "/", "0", "%m/%d/%y", "%I:%M:%S %p"},
        {"yyyy-MM-dd", "-", "0", "%Y-%m-%d", "%I:%M:%S %p"},
        {"dd.MM.yyyy", ".", "1", "%d.%m.%Y", "%H.%M.%S"},
        // Each of these keeps the defaults, 24-hour clock or not.
        {"d/M/yy", ".", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"MM/yyyy", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"d/d/yy", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"yy/yyyy/M", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"M/d/y", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"M//yy", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
        {"M/x/yyyy", "/", "1", "%m/%d/%y", "%I:%M:%S %p"},
    };
    // The rejected pictures come with iTime "1", so their 12-hour result shows that a bad date
    // picture keeps the default time format too. The yyyy-MM-dd row is accepted yet keeps ':'
    // although sTime is "."; the 24-hour row uses it.
    for (const auto& c : cases) {
        const CUserDateFormat format = DeriveFrom(c);
        EXPECT_EQ(format.m_strDateFormat, c.dateFormat) << c.shortDate;
        EXPECT_EQ(format.m_strTimeFormat, c.timeFormat) << c.shortDate;
        EXPECT_EQ(format.m_strDateTimeFormat, std::string(c.dateFormat) + "  " + c.timeFormat) << c.shortDate;
    }
}

TEST(UserDateFormatTest, SeparatorsAndMarkersAreTaken) {
    const CUserDateFormat format = DeriveFrom({"dd.MM.yyyy", ".", "1", "", ""});
    EXPECT_EQ(format.m_cDateSeparator, '.');
    EXPECT_EQ(format.m_cTimeSeparator, '.');
    EXPECT_EQ(format.m_n24Hour, 1);
    // The profile holds "am" and "pm", so the markers are put in upper case on the way.
    EXPECT_EQ(format.m_strAM, "AM");
    EXPECT_EQ(format.m_strPM, "PM");
}

} // namespace
