// The item kind a data-format member names, by its member-type value: record, loop or structure. Any other
// value (a field) names an item that is never expanded.
#pragma once

#include <string_view>

struct DataFormatMemberKind {
    std::string_view memberType;
    int objectType;
};

inline constexpr DataFormatMemberKind kDataFormatMemberKinds[] = {
    {"REC", 404}, {"LOOP", 403}, {"STRUCT", 405}};
