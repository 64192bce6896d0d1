// The user's date and time formats: strftime formats, separators and day-half markers derived once at
// start from the [Intl] settings; every date and time the program shows or reads goes through them.
#pragma once

#include <string>

class IntlSettings;

class CUserDateFormat {
public:
    CUserDateFormat();

    // Reads [Intl] and derives the formats. A missing or malformed value keeps the defaults silently.
    // An exception is reported and leaves the locale's own formats ("%x", "%X"); the result is then FALSE.
    int Derive(const IntlSettings& intl);

    std::string m_strDateTimeFormat;
    std::string m_strDateFormat = "%m/%d/%y";
    std::string m_strTimeFormat = "%I:%M:%S %p";
    int m_n24Hour = 0;
    char m_cTimeSeparator = ':';
    char m_cDateSeparator = '/';
    std::string m_strAM = "AM";
    std::string m_strPM = "PM";

private:
    void DeriveShortDate(const std::string& shortDate);
};

// The formats in use by this program run (held for the application state, read by the typed values).
CUserDateFormat& TheUserDateFormat();
