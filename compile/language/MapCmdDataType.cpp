/*
 * Maps data type letters to codes and codes to display names, with an unknown answer for
 * everything else instead of an error.
 */
#include "compile/language/MapCmdDataType.h"

int DataTypeCode(std::string_view letter) {
    // Reading letter[0] of an empty view is undefined, so this case is settled first.
    if (letter.empty()) {
        return kTypeUnknown;
    }
    switch (letter[0]) {
    case 'C':
        return kTypeCharacter;
    case 'N':
        return kTypeInteger;
    case 'R':
        return kTypeReal;
    case 'B':
        return kTypeBoolean;
    case 'X':
        return kTypeBinary;
    default:
        return kTypeUnknown;
    }
}

const char* MapCmdTypeName(int code) {
    switch (code) {
    case kTypeBoolean:
        return "Boolean";
    case kTypeInteger:
        return "Integer";
    case kTypeReal:
        return "Real";
    case kTypeCharacter:
        return "Character";
    case kTypeBinary:
        return "Binary";
    default:
        return "Unknown";
    }
}
