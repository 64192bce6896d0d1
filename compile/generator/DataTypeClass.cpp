/*
 * Maps two-character data-type codes to the numbers and types the host expects. A code is first
 * reduced to its alias group, and the group's position in the class list then gives the class. The
 * digit of the original code, which the group no longer holds, is read separately as the decimals.
 */
#include "compile/generator/DataTypeClass.h"

#include "compile/generator/DataTypeTables.h"

#include <algorithm>

namespace csgen {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The position from 0 of the two-character code in a list of such codes, or npos.
std::size_t PairIndex(std::string_view list, std::string_view code) {
    // Steps by two so that a match across two neighbouring codes does not count: "NA" is not found
    // in "ANAC".
    for (std::size_t k = 0; k + 1 < list.size(); k += 2)
        if (list.substr(k, 2) == code)
            return k / 2;
    return std::string_view::npos;
}

// The class from 1 of a (group) code, 0 when the class list does not hold it.
int ClassOf(std::string_view code) {
    const std::size_t k = PairIndex(kDataTypeClassList, code);
    return k == std::string_view::npos ? 0 : int(k) + 1;
}

} // namespace

std::string_view TypeAliasGroup(std::string_view code) {
    if (code.size() != 2)
        return code;
    for (const DataTypeAliasGroup& group : kDataTypeAliasGroups) {
        if (group.seriesLetter != 0 && code[0] == group.seriesLetter && (code[1] == ' ' || IsDigit(code[1])))
            return group.group;
        if (PairIndex(group.extraCodes, code) != std::string_view::npos)
            return group.group;
    }
    return code;
}

std::int32_t ClassifyDataType(std::string_view code, int dateFlag, int defaultDecimals) {
    // CH is looked up as itself, since its alias group AN would make it class 2 instead of 4.
    const int found = ClassOf(code == "CH" ? code : TypeAliasGroup(code));
    int typeClass = found == 0 ? kUnknownTypeClass : found;
    int decimals = 0;
    // Unknown codes are class 4 too, so a date flag turns them into dates as well.
    if (dateFlag != 0 && (typeClass == 2 || typeClass == 4)) {
        typeClass = 5;
        decimals = dateFlag;
    } else if (code.size() == 2 && IsDigit(code[1])) {
        decimals = code[1] - '0';
    } else if (defaultDecimals != 0 &&
               PairIndex(kCodesKeepingDefaultDecimals, code) != std::string_view::npos) {
        decimals = defaultDecimals;
    }
    // "N2" belongs to group "N?", class 8, and gives 0x0802; "PD" with 2 default decimals gives
    // 0x0902.
    return std::int32_t(typeClass) << 8 | decimals;
}

int ToStandardType(std::string_view code, char (&result)[2]) {
    std::string_view type = "AN";
    if (code != "HX") {
        const int found = ClassOf(TypeAliasGroup(code));
        // An unknown code takes the extra last entry, AN.
        const std::size_t entry = found == 0 ? kStandardTypeByClass.size() / 2 - 1 : std::size_t(found - 1);
        type = kStandardTypeByClass.substr(entry * 2, 2);
    }
    result[0] = type[0];
    // The code's own digit replaces the second character, so "N2" stays "N2" and "H4" becomes
    // "N4". No terminator is written.
    result[1] = code.size() == 2 && IsDigit(code[1]) ? code[1] : type[1];
    return 0;
}

std::int16_t HostTypeCode(std::string_view code) {
    constexpr int kUnreadClass = 18;
    constexpr std::int16_t kUnreadTypeCode = 0x1300;
    const std::int32_t classified = ClassifyDataType(code, 0, 0);
    // Class 18 is the group "H?"; its digit is dropped, so "H4" yields 0x1300 and not 0x1204.
    return (classified >> 8) == kUnreadClass ? kUnreadTypeCode : std::int16_t(classified);
}

} // namespace csgen
