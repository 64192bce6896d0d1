// The conversion of a stored value into the text a report shows, named by a column's format in a layout
// (for example a code shown as its meaning, a time count shown as a date). The program installs the
// conversion it knows; without one, or for a format it does not know, values show as stored. A format
// that lists codes with their words ("1=Format;2=Loop") is the layout's own: a code shows as its word.
#pragma once

#include <functional>
#include <string>

using ReportValueFormatter = std::function<std::string(const std::string& format, const std::string& stored)>;

void SetReportValueFormatter(ReportValueFormatter formatter);
// The text of a stored value under the format (the value itself when the format is empty).
std::string FormatReportValue(const std::string& format, const std::string& stored);
