// The date formats a mapped element's date edit can ask for, with the code that names each on send maps
// and on receive maps (0: not offered on receive maps).
#pragma once

#include <array>

struct DateEditFormat {
    const char* format;
    int sendCode;
    int receiveCode;
};

inline constexpr std::array<DateEditFormat, 16> DateEditFormats = {{
    {"ddmmyy", 1, 17},
    {"ddyymm", 2, 18},
    {"yymmdd", 3, 0},
    {"yyddmm", 4, 19},
    {"mmddyy", 5, 20},
    {"mmyydd", 6, 21},
    {"ddmmyyyy", 7, 22},
    {"ddyyyymm", 8, 23},
    {"yyyymmdd", 9, 24},
    {"yyyyddmm", 10, 25},
    {"mmddyyyy", 11, 26},
    {"mmyyyydd", 12, 27},
    {"dddyyyy", 13, 28},
    {"yyyyddd", 14, 29},
    {"yyddd", 15, 30},
    {"dddyy", 16, 31},
}};
