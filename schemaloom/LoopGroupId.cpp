/*
 * Builds seven-character ids for numbers of up to seven digits.
 */
#include "schemaloom/LoopGroupId.h"

#include <string>

cString MakeLoopGroupId(LoopGroupKind kind, int number) {
    const std::string base = kind == LoopGroupKind::Choice ? "$CH0000" : "$SQ0000";
    std::string digits = std::to_string(number);
    // Number 12 keeps five characters of the base and gives $CH0012.
    size_t keep = digits.size() < base.size() ? base.size() - digits.size() : 0;
    return cString(base.substr(0, keep) + digits);
}

cString UnknownLoopGroupId(LoopGroupKind kind) {
    return cString(kind == LoopGroupKind::Choice ? "$CHXXXX" : "$SQXXXX");
}
