// The built-in stored queries an import must not overwrite: by query type (a range of types), the one
// name protected, or every row of the types when no name is given.
#pragma once

struct ProtectedQuery {
    int firstType;
    int lastType;
    const char* name; // nullptr: every row
};

inline constexpr ProtectedQuery kProtectedQueries[] = {
    {202, 202, "TP Send Usages"},
    {203, 203, "TP Receive Usages"},
    {601, 601, "All"},
    {601, 601, "Find"},
    {110, 110, nullptr},
    {310, 310, nullptr},
    {312, 312, nullptr},
    {460, 461, nullptr},
    {501, 501, nullptr},
    {701, 705, nullptr},
    {5310, 5314, nullptr},
    {5320, 5324, nullptr},
    {5504, 5508, nullptr},
};
