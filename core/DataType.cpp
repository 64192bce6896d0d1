/*
 * Classifies data type codes by case-sensitive character comparison and keeps no state; an unknown
 * code raises no error but gets a default answer.
 */
#include "core/DataType.h"

#include <array>
#include <cstring>

namespace {

// A missing character counts as a blank.
char CharAt(std::string_view code, std::size_t index) {
    return index < code.size() ? code[index] : ' ';
}

bool IsIn(char c, const char* set) {
    // strchr also finds the terminating zero, so without the first test a NUL character would
    // belong to every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

} // namespace

char GetDataTypeClass(std::string_view code) {
    const char c = CharAt(code, 0);
    const char d = CharAt(code, 1);
    // Must precede the switch: "B2" gives 'R' here, while "B0" goes on to 'X'.
    if (IsIn(c, "BHI") && IsIn(d, "123456789"))
        return 'R';
    switch (c) {
    case 'B':
        return 'X';
    case 'I':
        return IsIn(d, "DRS") ? 'C' : (d == 'V' ? 'R' : 'N');
    case 'H':
        return 'C';
    case 'C':
        return IsIn(d, "HO") ? 'C' : 'R';
    case 'L':
        return d == 'V' ? 'C' : 'R';
    case 'N':
    case 'Z':
        return 'R';
    case 'P':
        return d == 'W' ? 'C' : 'R';
    case 'R':
        return IsIn(d, "RS") ? 'C' : 'R';
    case 'T':
        return IsIn(d, "CIM") ? 'C' : 'R';
    default:
        return 'C';
    }
}

BOOL IsNumericEdiType(std::string_view code) {
    // "ID" passes by its first letter, although GetDataTypeClass gives it 'C'.
    return IsIn(CharAt(code, 0), "BHILNPRZ");
}

BOOL IsNumericEdiTypeNotId(std::string_view code) {
    static constexpr std::array<std::string_view, 5> kIdCodes = {"ID", "IV", "IR", "IS", "PW"};
    if (!IsIn(CharAt(code, 0), "BIP"))
        return FALSE;
    // Cut to two characters, so "ID10" is excluded like "ID".
    const std::string_view head = code.substr(0, 2);
    for (std::string_view id : kIdCodes) {
        if (head == id)
            return FALSE;
    }
    return TRUE;
}

BOOL IsAlphanumericOrIdType(std::string_view code) {
    return code == "AN" || code == "ID";
}
