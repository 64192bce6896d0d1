/*
 * Answers requests for [Intl] values, asking the profile first and the user's locale second. The
 * locale describes dates and times as strftime formats, so these are first expanded into single
 * conversions and then turned into a picture, a separator or a clock type. GetString and GetInt
 * both go through Find and add only the caller's default. Nothing is cached: a locale value is
 * worked out anew on each request.
 */
#include "platform/base/IntlSettings.h"

#include "platform/base/ProfileStore.h"
#include "platform/base/StrUtil.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {
constexpr const char* kSection = "Intl";

// The locale's text for one langinfo item; the C locale when the user's cannot be loaded.
std::string LangInfo(nl_item item) {
    // A separate locale object is used, so the program's own locale setting stays untouched.
    locale_t locale = ::newlocale(LC_TIME_MASK, "", locale_t(0));
    if (!locale)
        locale = ::newlocale(LC_TIME_MASK, "C", locale_t(0));
    // Copied into a string before freelocale, because the returned text may belong to the locale
    // object.
    std::string text = locale ? ::nl_langinfo_l(item, locale) : "";
    if (locale)
        ::freelocale(locale);
    return text;
}

// Replaces the composite conversions by their parts so that fields and separators can be read one by one.
std::string ExpandComposites(const std::string& format) {
    // "%D" becomes "%m/%d/%y", and the E and O modifiers are dropped, so "%Od" becomes "%d". Other
    // conversions pass through, as does a lone '%' at the end.
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        size_t conv = i + 1;
        if (format[conv] == 'E' || format[conv] == 'O') // alternative-representation modifiers
            ++conv;
        char c = conv < format.size() ? format[conv] : '\0';
        switch (c) {
        case 'D':
            out += "%m/%d/%y";
            break;
        case 'F':
            out += "%Y-%m-%d";
            break;
        case 'T':
            out += "%H:%M:%S";
            break;
        case 'R':
            out += "%H:%M";
            break;
        case 'r':
            out += "%I:%M:%S %p";
            break;
        default:
            out += '%', out += c;
            break;
        }
        i = conv;
    }
    return out;
}

// The first character that is not part of a conversion, as the locale's separator.
std::string FirstSeparator(const std::string& format) {
    // Expects an expanded format, since a bare "%T" shows no separator. "%H:%M:%S" gives ":".
    // Spaces are passed over, and a format with nothing else between its fields gives an empty
    // string.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%') {
            ++i;
            continue;
        }
        if (format[i] != ' ')
            return std::string(1, format[i]);
    }
    return std::string();
}
} // namespace

// Expanding first lets composite formats work too: "%D" becomes "%m/%d/%y" and then "MM/dd/yy".
// Characters outside conversions are copied as they are.
std::string IntlSettings::ShortDatePicture(const std::string& strftimeFormat) {
    std::string format = ExpandComposites(strftimeFormat);
    std::string picture;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            picture += format[i];
            continue;
        }
        switch (format[++i]) {
        case 'd':
            picture += "dd";
            break;
        case 'e':
            picture += "d";
            break;
        case 'm':
            picture += "MM";
            break;
        case 'y':
            picture += "yy";
            break;
        case 'Y':
            picture += "yyyy";
            break;
        default:
            break; // weekday names and the like have no short-date picture
        }
    }
    return picture;
}

std::optional<std::string> IntlSettings::FromLocale(const std::string& key) {
    if (str::EqualsNoCase(key, "sShortDate"))
        return ShortDatePicture(LangInfo(D_FMT));
    if (str::EqualsNoCase(key, "sDate"))
        return FirstSeparator(ExpandComposites(LangInfo(D_FMT)));
    if (str::EqualsNoCase(key, "sTime"))
        return FirstSeparator(ExpandComposites(LangInfo(T_FMT)));
    if (str::EqualsNoCase(key, "iTime")) {
        std::string format = ExpandComposites(LangInfo(T_FMT));
        // "0" stands for the 12-hour clock and "1" for the 24-hour clock. A format of "%r" is
        // recognised as well, because its expansion contains "%I".
        bool twelveHour = format.find("%I") != std::string::npos || format.find("%l") != std::string::npos;
        return std::string(twelveHour ? "0" : "1");
    }
    if (str::EqualsNoCase(key, "s1159"))
        return LangInfo(AM_STR);
    if (str::EqualsNoCase(key, "s2359"))
        return LangInfo(PM_STR);
    return std::nullopt;
}

std::optional<std::string> IntlSettings::Find(const std::string& key) const {
    if (m_profile)
        if (std::optional<std::string> value = m_profile->FindProfileString(kSection, key))
            return value;
    return FromLocale(key);
}

// The default applies only when neither source knows the key. An empty text from the locale counts
// as found and is returned.
std::string IntlSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return Find(key).value_or(defaultValue);
}

// A value found without a leading number gives the default; the locale is not asked as a second
// try.
int IntlSettings::GetInt(const std::string& key, int defaultValue) const {
    std::optional<std::string> value = Find(key);
    return value ? str::LeadingInt(*value).value_or(defaultValue) : defaultValue;
}
