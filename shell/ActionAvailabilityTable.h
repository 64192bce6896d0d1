// Which object actions a list window offers for the rows of each object type. A row covers a range of
// object types and lists its action codes as a bit set (bit n: action code n); a type in no row allows
// nothing.
#pragma once

#include "platform/base/Types.h"

#include <initializer_list>

struct ActionAvailabilityRow {
    int firstType;
    int lastType;
    DWORD actions;
};

// The bit set of the listed action codes, each either one code or an inclusive {first, last} range.
struct ActionCodes {
    int first;
    int last;
    constexpr ActionCodes(int code) : first(code), last(code) {}
    constexpr ActionCodes(int from, int to) : first(from), last(to) {}
};

constexpr DWORD ActionSet(std::initializer_list<ActionCodes> codes) {
    DWORD set = 0;
    for (const ActionCodes& range : codes)
        for (int code = range.first; code <= range.last; ++code)
            set |= DWORD(1) << code;
    return set;
}

namespace action_sets {
inline constexpr DWORD kStandard = ActionSet({{1, 10}, 15});
inline constexpr DWORD kWithUsages = ActionSet({{1, 10}, 13, 15});
inline constexpr DWORD kUsageLists = ActionSet({1, 2, 3, 5, 6, 8, 9, 10});
inline constexpr DWORD kDictionaryMembers = ActionSet({{1, 6}, 9, 10});
inline constexpr DWORD kPrintOnly = ActionSet({9, 10});
inline constexpr DWORD kCustomisations = ActionSet({5, 7, 14, 15});
inline constexpr DWORD kNotes = ActionSet({1, 2, 5, 9, 10});
} // namespace action_sets

inline constexpr ActionAvailabilityRow kActionAvailability[] = {
    {0, 0, ActionSet({1, 2, 5})},
    {3, 3, ActionSet({2, 9, 10})},
    {7, 7, ActionSet({2, 6})},
    {101, 106, action_sets::kStandard},
    {107, 107, ActionSet({1, 2, {5, 10}, 15})},
    {108, 109, action_sets::kStandard},
    {111, 111, action_sets::kStandard},
    {112, 116, action_sets::kWithUsages},
    {117, 117, action_sets::kStandard},
    {120, 120, ActionSet({2, 9, 10})},
    {131, 131, action_sets::kStandard},
    {151, 151, action_sets::kStandard},
    {200, 200, action_sets::kWithUsages},
    {201, 201, action_sets::kStandard},
    {202, 203, action_sets::kUsageLists},
    {204, 204, ActionSet({1, 2, 3, 5, 6})},
    {205, 205, action_sets::kStandard},
    {222, 222, action_sets::kUsageLists},
    {300, 300, action_sets::kStandard},
    {301, 301, ActionSet({{1, 10}, 15, 17})},
    {302, 303, ActionSet({{1, 6}, 9, 10, 17})},
    {304, 304, action_sets::kStandard},
    {305, 305, ActionSet({2, {5, 10}, 14, 15})},
    {400, 400, ActionSet({1, 2, {4, 10}, 15})},
    {401, 401, action_sets::kDictionaryMembers},
    {402, 402, ActionSet({{1, 10}, 15, 16})},
    {403, 406, action_sets::kDictionaryMembers},
    {460, 460, ActionSet({{2, 10}, 15})},
    {462, 462, action_sets::kStandard},
    {500, 500, ActionSet({{1, 10}, 13, 14, 15})},
    {508, 509, action_sets::kStandard},
    {600, 601, action_sets::kPrintOnly},
    {701, 701, action_sets::kCustomisations},
    {704, 704, action_sets::kCustomisations},
    {5304, 5306, action_sets::kNotes},
};
