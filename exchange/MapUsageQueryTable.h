// The stored queries that list a map's usages for the usage export, by the map's type: a send map (0)
// offers its send usages, a receive map (1) its receive usages and a data transformation map (2) its map
// rules; each with the title of the "Export Usages" dialog.
#pragma once

struct MapUsageQuery {
    int mapType;
    int kind;
    const char* queryName;
    const char* title;
};

inline constexpr MapUsageQuery kMapUsageQueries[] = {
    {0, 202, "Map EI Send Usages", "Export Send Usages"},
    {1, 203, "Map EI Receive Usages", "Export Receive Usages"},
    {2, 222, "Map EI Data Transformation Rules", "Export Data Transformation Map Rules"},
};
