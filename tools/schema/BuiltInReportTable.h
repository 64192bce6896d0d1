// The stored reports a configuration database starts with that have layouts of their own; each is
// read-only and offered in the report lists. Every kind that prints also gets a "Detail Format" row
// (BuiltInReportRows).
#pragma once

struct BuiltInReport {
    int type;
    const char* name;
    const char* layoutName;
    const char* layoutFile;
};

// Read-only and offered in the report lists.
inline constexpr int kBuiltInReportFlags = 1;

inline constexpr BuiltInReport kBuiltInReports[] = {
    // Two blanks between "Message" and "Log": the name the protected row carries.
    {3, "Message  Log Detail Report", "Message  Log Detail Report", "MSGLOGD.RPT"},
    {402, "All -Detail Report", "All -Detail Report", "ADFALL.RPT"},
    // A data format prints over the data file the client writes for it, not through the generic layout.
    {402, "Detail Format", "Detail Format", "ADFHDRO.RPT"},
    {500, "Map Implementation Guide", "Map Implementation Guide", "MAPGUIDE.RPT"},
    // A map prints its own mappings; a data transformation map switches to MAPDTHDR.RPT when printed.
    {500, "Detail Format", "Detail Format", "MAPO.RPT"},
};
