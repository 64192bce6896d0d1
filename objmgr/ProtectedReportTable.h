// The built-in stored reports an import must not overwrite: by report type, the one name protected, or
// every row of the type when no name is given.
#pragma once

struct ProtectedReport {
    int type;
    const char* name; // nullptr: every row
};

inline constexpr ProtectedReport kProtectedReports[] = {
    {3, "Message  Log Detail Report"}, // two blanks between "Message" and "Log"
    {402, "All -Detail Report"},
    {500, "Map Implementation Guide"},
    {110, nullptr},
};
