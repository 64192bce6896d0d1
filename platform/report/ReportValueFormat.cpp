/*
 * Turns a stored value into shown text: a format with an equals sign is read here as a code list,
 * another non-empty format goes to the one installed function, and otherwise the value passes
 * through unchanged.
 */
#include "platform/report/ReportValueFormat.h"

namespace {
ReportValueFormatter& Formatter() {
    static ReportValueFormatter formatter;
    return formatter;
}

// A code list "1=Format;2=Loop": the word of the stored code, the code itself when the list lacks it.
std::string CodeWord(const std::string& list, const std::string& stored) {
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string entry = list.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        // With "1=Format;2=Loop" and the code 2, the second entry has its sign at index 1, the
        // code's length, so "Loop" is returned; an entry without a sign never matches.
        if (equals == stored.size() && entry.compare(0, equals, stored) == 0)
            return entry.substr(equals + 1);
        start = end + 1;
    }
    return stored;
}
} // namespace

void SetReportValueFormatter(ReportValueFormatter formatter) {
    Formatter() = std::move(formatter);
}

std::string FormatReportValue(const std::string& format, const std::string& stored) {
    if (format.find('=') != std::string::npos)
        return CodeWord(format, stored);
    if (format.empty() || !Formatter())
        return stored;
    return Formatter()(format, stored);
}
