// Where layouts come from: a layout name is looked up as a file in the layout folder first (a site's own
// layouts), then among the layouts built into the program. Names are plain file names; the case of a
// built-in name does not matter.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct BuiltInReportLayout {
    const char* name; // the file name the layout is known by, e.g. "MSGLOGD.RPT"
    std::string_view text;
};

// The program's resources register the built-in layouts once at start-up (later calls add nothing new).
void RegisterBuiltInReportLayouts(std::span<const BuiltInReportLayout> layouts);
// The names of the built-in layouts, in registration order.
std::vector<std::string> BuiltInReportLayoutNames();

// A layout file name keeps to its folder: no folder part, not "." or "..", not empty.
bool IsReportLayoutName(const std::string& name);

// The text of the layout at path (folder + name): the file when it exists, else the built-in layout of
// that name. False when neither exists or the name is not a layout name.
bool ReadReportLayoutText(const std::string& path, std::string& text);
