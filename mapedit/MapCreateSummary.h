// The summary the Create a Map wizard shows before it stores the map: name, description, type, each
// document definition (syntax, dictionary, document) and, for a receive map, the compliance checking. Lines
// end in CR LF and the values are set off by tabs, as the summary's multi-line edit shows them.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct MapSummarySide {
    std::string syntax; // "F" data format, "E" EDI standard, anything else XML
    std::string dictionary;
    std::string document;
};

// mapType 0 send, 1 receive, 2 data transformation; compliance only counts for a receive map.
std::string BuildMapSummary(LONG mapType, const std::string& name, const std::string& description,
                            const MapSummarySide& source, const MapSummarySide& target, LONG compliance);

// The tab stops (dialog units) that put every value of the summary in one column: the first, narrower than
// "Description:" but wider than "Name:" and "Type:", indents the documents' labels; the second lies past
// the widest indented label ("Data Format Name:") and "Compliance Checking:", so each label's last tab
// reaches it, whether the label stands after one tab or none.
inline constexpr int kMapSummaryIndentStop = 32;
inline constexpr int kMapSummaryValueStop = 128;
