// The names of the service table's entries, in entry order, with the argument count each entry starts with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace csgen {

struct ServiceName {
    std::string_view name; // 8 characters, blank padded
    std::int16_t defaultArgumentCount;
};

inline constexpr std::array<ServiceName, 22> kServiceNameTable{{
    {"ENVSERV ", 0}, {"EDITS   ", 7}, {"TRANSSRV", 0}, {"ERRORS  ", 0}, {"PROFLESV", 5}, {"TPLXKSDS", 5},
    {"TPLXESDS", 5}, {"DATABASE", 5}, {"MGMTREP ", 5}, {"COMM    ", 0}, {"RDLXHDL ", 5}, {"MESSAGES", 0},
    {"SCREEN  ", 4}, {"PROMPTS ", 5}, {"GLBSERV ", 5}, {"SYNCSERV", 4}, {"PRTFILE ", 4}, {"FMTSRV  ", 12},
    {"PROSERV ", 0}, {"EVENTS  ", 5}, {"CRSSERV ", 4}, {"SAPSERV ", 4},
}};

static_assert([] {
    for (const ServiceName& row : kServiceNameTable) {
        if (row.name.size() != 8) {
            return false;
        }
    }
    return true;
}());

} // namespace csgen
