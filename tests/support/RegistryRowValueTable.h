// The values a generated fixture row takes where its column's generic value is outside what the column
// means (a code, a flag byte, a number) or where rows of two object types belong together, by object type
// and column.
#pragma once

struct RegistryRowValue {
    int objectType;
    const char* column;
    const char* value; // the value as text; a number column takes its digits, a byte column its bytes
};

inline constexpr RegistryRowValue kRegistryRowValues[] = {
    {103, "ELFLAG", "N"},
    {109, "LOGFLAG", "\x01"},
    {200, "TPTYPE", "E"},
    {202, "TESTIND", "P"},
    {203, "TESTIND", "P"},
    {222, "USGIND", "P"},
    {500, "MAPTYPE", "R"},
    {500, "MAPBASE", "T"},
    {5504, "TYPE", "T"},
    {5508, "VERSION", "3"},
    // Control-string details belong to their header (the same map or envelope family and generation) and
    // name their kind by their type; an envelope's control strings are named by its one-letter family.
    {701, "GENDATE", "20240131"},
    {701, "GENTIME", "1015"},
    {702, "MAPID", "M701"},
    {702, "GENDATE", "20240131"},
    {702, "GENTIME", "1015"},
    {702, "CSTYPE", "MP"},
    {703, "CSTYPE", "AD"},
    {704, "MAPID", "X"},
    {704, "GENDATE", "20240131"},
    {704, "GENTIME", "1015"},
    {705, "MAPID", "X"},
    {705, "GENDATE", "20240131"},
    {705, "GENTIME", "1015"},
    {705, "CSTYPE", "EV"},
};
