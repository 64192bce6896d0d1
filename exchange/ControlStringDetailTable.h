// Control-string detail records ("C2") by the marker of their control-string type, tried in this order;
// a record with none of them is an envelope control string (705).
#pragma once

#include <string_view>

struct ControlStringDetailEntry {
    std::string_view marker;
    int objectType;
};

inline constexpr ControlStringDetailEntry kControlStringDetails[] = {
    {"(MP)", 702}, {"(AD)", 703}, {"(STD)", 707}, {"(DF)", 706}};
inline constexpr int kEnvelopeControlStringDetail = 705;
