// The special-use data types that the elements of the envelope dictionaries (E, I, T, U, X) may have, added
// to the type list of such an element.
#pragma once

#include <array>

namespace stdpart {

inline constexpr std::array kSpecialUseTypes = {
    "CT = count",           "FG = functional group",     "IR = interchange receiver", "IS = interchange sender",
    "IV = incrementing value", "LV = release level",     "RS = routing sender",       "RR = routing receiving",
    "PW = password",        "TC = transaction code",     "TI = test indicator",       "TS = total segments",
    "TT = total transactions", "AG = responsible agency code", "AP = application reference",
    "AR = application receiver", "AS = application sender", "CN = control number", "CO = company name",
    "VR = version",
};

} // namespace stdpart
