#include "platform/report/ReportValueFormat.h"

namespace {
ReportValueFormatter& Formatter() {
    static ReportValueFormatter formatter;
    return formatter;
}
} // namespace

void SetReportValueFormatter(ReportValueFormatter formatter) {
    Formatter() = std::move(formatter);
}

std::string FormatReportValue(const std::string& format, const std::string& stored) {
    if (format.empty() || !Formatter())
        return stored;
    return Formatter()(format, stored);
}
