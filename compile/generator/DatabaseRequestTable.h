// The DATABASE requests of the generator modules by index: record group, function, records asked, record
// length, key length and whether the records are sent (input) rather than answered. Rows the system does not
// use are all zero and reach no handler.
#pragma once

#include <array>
#include <cstdint>

namespace csgen {

struct DatabaseRequestRow {
    std::int16_t group;
    std::int16_t function;
    std::int16_t recordCount;
    std::int16_t recordLength;
    std::int16_t keyLength;
    std::int16_t input;
};

inline constexpr std::array<DatabaseRequestRow, 30> kDatabaseRequestTable{{
    {},                       // 0
    {},                       // 1
    {48, 3, 1, 264, 184, 0},  // 2 map header
    {48, 9, 1, 112, 184, 0},  // 3 element mapping
    {48, 7, 1, 104, 184, 0},  // 4 one segment usage
    {48, 5, 64, 104, 184, 0}, // 5 segment usages of a map (list form)
    {48, 6, 64, 112, 184, 0}, // 6 element usages of a segment usage (list form)
    {},                       // 7
    {64, 40, 1, 4044, 22, 1}, // 8 delete the stored rows of a control string
    {48, 29, 1, 200, 184, 0}, // 9 element rule or HL qualification
    {},                       // 10
    {},                       // 11
    {16, 4, 1, 90, 40, 0},    // 12 data element definition
    {},                       // 13
    {},                       // 14
    {},                       // 15
    {},                       // 16
    {},                       // 17
    {},                       // 18
    {},                       // 19
    {},                       // 20
    {16, 1, 1, 126, 40, 0},   // 21 standard record
    {16, 2, 1, 75, 40, 0},    // 22 transaction record
    {16, 3, 1, 66, 40, 0},    // 23 segment definition
    {},                       // 24
    {},                       // 25
    {16, 7, 99, 40, 40, 0},   // 26 data-element usages of a segment (the generators' 3960-byte area)
    {16, 17, 409, 40, 40, 0}, // 27 component usages of a composite
    {16, 5, 99, 44, 40, 0},   // 28 segment usages of a transaction
    {},                       // 29
}};

} // namespace csgen
