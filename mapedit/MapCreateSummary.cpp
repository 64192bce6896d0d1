/*
 * Builds the text of the wizard's last page from plain values, without touching rows or controls.
 * Name, description and type come first, then AppendSide adds the source and the target, and a
 * receive map gets a line on compliance checking.
 */
#include "mapedit/MapCreateSummary.h"

namespace {
const char* TypeText(LONG mapType) {
    if (mapType == 0)
        return "Send Map";
    if (mapType == 1)
        return "Receive Map";
    return "Data Transformation Map";
}

// Each label brings its own leading CR LF, so a value is never followed by one here. A side {"E",
// "D1", "T1"} gives the lines EDI Standard, D1 and T1, the last labelled "Transaction:".
void AppendSide(std::string& text, const char* heading, const MapSummarySide& side) {
    const char* syntax = "XML";
    const char* label = "\r\n\tDTD Name:\t";
    if (side.syntax == "F") {
        syntax = "Data Format";
        label = "\r\n\tData Format Name:\t";
    } else if (side.syntax == "E") {
        syntax = "EDI Standard";
        label = "\r\n\tTransaction:\t";
    }
    text += heading;
    text += "\r\n\tSyntax Type:\t";
    text += syntax;
    text += "\r\n\tDictionary Name:\t";
    text += side.dictionary;
    text += label;
    text += side.document;
}
} // namespace

std::string BuildMapSummary(LONG mapType, const std::string& name, const std::string& description,
                            const MapSummarySide& source, const MapSummarySide& target, LONG compliance) {
    std::string text =
        "Name:\t\t" + name + "\r\nDescription:\t" + description + "\r\nType:\t\t" + TypeText(mapType);
    AppendSide(text, "\r\n\r\nSource Document Definition:", source);
    AppendSide(text, "\r\n\r\nTarget Document Definition:", target);
    if (mapType == 1) {
        text += "\r\n\r\nCompliance Checking:\t";
        text += compliance != 0 ? "All EDI Data" : "Mapped EDI Data Only";
    }
    text += "\r\n";
    return text;
}
