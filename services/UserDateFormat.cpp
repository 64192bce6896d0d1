/*
 * Turns the [Intl] settings into strftime formats. Derive reads the clock mode and the separators
 * before it calls DeriveShortDate, which splits the short date at the stored date separator and
 * joins the result with the same character. DeriveShortDate assigns the formats after its last
 * check, so a rejected short date leaves them as they were.
 */
#include "services/UserDateFormat.h"

#include "platform/base/IntlSettings.h"
#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

#include <array>

namespace {

constexpr std::size_t kMaxIntlText = 15;

std::string ReadIntlText(const IntlSettings& intl, const char* key, const std::string& defaultValue) {
    return intl.GetString(key, defaultValue).substr(0, kMaxIntlText);
}

// "m..." -> "%m", "d..." -> "%d", "yy" -> "%y", "yyyy" -> "%Y"; empty when the part names nothing.
std::string MapShortDatePart(const std::string& part) {
    switch (part[0]) {
    case 'm':
    case 'M':
        return "%m";
    case 'd':
    case 'D':
        return "%d";
    case 'y':
    case 'Y':
        // One or two letters give the short year: "yy" has size 2 and maps to "%y", while "yyy"
        // and "yyyy" map to "%Y".
        return part.size() < 3 ? "%y" : "%Y";
    default:
        return {};
    }
}

} // namespace

// Built in the body: the combined format is declared before the two it joins.
CUserDateFormat::CUserDateFormat() {
    m_strDateTimeFormat = m_strDateFormat + "  " + m_strTimeFormat;
}

int CUserDateFormat::Derive(const IntlSettings& intl) {
    try {
        // The current value is passed as the default, so a missing key changes nothing.
        m_n24Hour = intl.GetInt("iTime", m_n24Hour);
        std::string timeSeparator = ReadIntlText(intl, "sTime", std::string(1, m_cTimeSeparator));
        // An empty text has no first character to take; the previous separator stays.
        if (!timeSeparator.empty())
            m_cTimeSeparator = timeSeparator[0];
        std::string dateSeparator = ReadIntlText(intl, "sDate", std::string(1, m_cDateSeparator));
        if (!dateSeparator.empty())
            m_cDateSeparator = dateSeparator[0];
        m_strAM = str::Upper(intl.GetString("s1159", m_strAM));
        m_strPM = str::Upper(intl.GetString("s2359", m_strPM));
        DeriveShortDate(ReadIntlText(intl, "sShortDate", "m/d/yy"));
        return TRUE;
    } catch (...) {
        // Must run inside the handler, while the exception is still current. Separators and
        // markers read before the exception keep their new values; the three formats are replaced.
        ReportCurrentException("Appstate", __LINE__);
        m_strDateFormat = "%x";
        m_strTimeFormat = "%X";
        m_strDateTimeFormat = "%x  %X";
        return FALSE;
    }
}

void CUserDateFormat::DeriveShortDate(const std::string& shortDate) {
    // "m/d/yy" has exactly six characters and passes; "m/d/y" has five and is rejected.
    if (shortDate.size() < 6)
        return;
    std::size_t first = shortDate.find(m_cDateSeparator);
    std::size_t last = shortDate.rfind(m_cDateSeparator);
    // Two separators with text between them are required. "m/d/yy" gives first 1 and last 3 and
    // goes on; "m//yyyy" gives 1 and 2 and stops.
    if (first == std::string::npos || last <= first + 1)
        return;
    const std::array<std::string, 3> parts = {shortDate.substr(0, first),
                                              shortDate.substr(first + 1, last - first - 1),
                                              shortDate.substr(last + 1)};
    std::array<std::string, 3> mapped;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty())
            return;
        mapped[i] = MapShortDatePart(parts[i]);
        if (mapped[i].empty())
            return;
    }
    // A two-digit and a four-digit year are the same part: "%y" and "%Y" compare equal here.
    if (str::EqualsNoCase(mapped[0], mapped[1]) || str::EqualsNoCase(mapped[0], mapped[2]) ||
        str::EqualsNoCase(mapped[1], mapped[2]))
        return;
    const std::string separator(1, m_cDateSeparator);
    // With '.' as separator, "dd.MM.yyyy" becomes "%d.%m.%Y".
    m_strDateFormat = mapped[0] + separator + mapped[1] + separator + mapped[2];
    if (m_n24Hour != 0) {
        const std::string timeSeparator(1, m_cTimeSeparator);
        m_strTimeFormat = "%H" + timeSeparator + "%M" + timeSeparator + "%S";
    }
    // Joined last, because it copies both formats and would otherwise keep the old ones.
    m_strDateTimeFormat = m_strDateFormat + "  " + m_strTimeFormat;
}

CUserDateFormat& TheUserDateFormat() {
    static CUserDateFormat format;
    return format;
}
