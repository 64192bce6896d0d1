/*
 * Checks where international settings come from: a key in the profile's Intl section wins, then
 * the C library's locale, then the caller's default. The first test covers the translation of
 * strftime date formats into date pictures.
 */
#include "platform/base/IntlSettings.h"
#include "platform/base/ProfileStore.h"

#include <cstdlib>
#include <gtest/gtest.h>

TEST(IntlSettings, ShortDatePictureOfLocaleFormats) {
    struct Case {
        const char* format;
        const char* picture;
    } cases[] = {
        {"%m/%d/%y", "MM/dd/yy"}, {"%d.%m.%Y", "dd.MM.yyyy"}, {"%D", "MM/dd/yy"},
        {"%F", "yyyy-MM-dd"},     {"%e/%m/%Y", "d/MM/yyyy"},  {"%Od-%Om-%Ey", "dd-MM-yy"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntlSettings::ShortDatePicture(c.format), c.picture) << c.format;
}

TEST(IntlSettings, ProfileKeysOverrideTheLocaleOneByOne) {
    // The expected separators and AM/PM texts are those of the C locale, so it is set before the
    // settings are read.
    setenv("LC_ALL", "C", 1);
    ProfileStore profile("QRV", "IntlTest");
    profile.SetRegistryKey("QRV", "Intl Test");
    ASSERT_TRUE(profile.WriteProfileString("Intl", "sShortDate", "dd.MM.yyyy"));
    ASSERT_TRUE(profile.WriteProfileString("Intl", "iTime", "0"));
    IntlSettings intl(&profile);
    EXPECT_EQ(intl.GetString("sShortDate", "m/d/yy"), "dd.MM.yyyy");
    // The default of 7 differs from the stored 0, so a fallback would show.
    EXPECT_EQ(intl.GetInt("iTime", 7), 0);
    // Not in the profile: from the C locale.
    EXPECT_EQ(intl.GetString("sDate", ""), "/");
    EXPECT_EQ(intl.GetString("sTime", ""), ":");
    EXPECT_EQ(intl.GetString("s1159", ""), "AM");
    EXPECT_EQ(intl.GetString("s2359", ""), "PM");
    EXPECT_EQ(intl.GetString("sLanguage", "ENU"), "ENU");

    IntlSettings localeOnly(nullptr);
    EXPECT_EQ(localeOnly.GetString("sShortDate", ""), "MM/dd/yy");
    EXPECT_EQ(localeOnly.GetInt("iTime", 7), 1); // the C locale's clock is %H:%M:%S
}
