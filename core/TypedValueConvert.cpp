/*
 * Converts a value of one type code into a value of another, and tells which whole numbers a code
 * can take. ConvertTypedValue checks both codes, Convert picks a helper by the target's storage
 * class, and the helper reads the source by the source's own code. A helper without a conversion
 * for the pair returns false and writes nothing; Convert drops that result, so the caller sees the
 * target unchanged. GetConvertedNumber reads texts through the same LeadingNumber as ToLong, so it
 * shows the very number that the store is about to cut.
 */
#include "core/TypedValue.h"

#include "core/EDIObSetBindTypes.h"
#include "core/TypedValueRep.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// The text of a text-like source: a character type's string or a plain NUL-terminated text (kind 3).
bool SourceText(int sourceType, const void* source, std::string& text) {
    if (IsCharacterType(sourceType)) {
        text = tv::Text(source);
        return true;
    }
    if (sourceType == tcFixedText) {
        text = tv::Fixed(source);
        return true;
    }
    // Numbers, bytes and time values have no text here. The text stays as it was, which lets
    // ToText pass its own target straight in.
    return false;
}

// A text's leading decimal integer (0 when it has none), whole: the store cuts it to 32 bits.
std::int64_t LeadingNumber(const std::string& text) {
    // strtoll stops at the first non-digit and holds at the 64-bit limits: "12 pcs" gives 12, and
    // "4294967297" comes back whole where a LONG would keep only 1.
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A text gives its characters one for one, without a terminator: "AB" becomes two bytes.
bool ToBytes(TypedBytes& target, int sourceType, const void* source) {
    std::string text;
    if (IsByteArrayType(sourceType))
        target = tv::Bytes(source);
    else if (SourceText(sourceType, source, text))
        target.assign(text.begin(), text.end());
    else // any other source is a single byte
        target.assign(1, tv::Byte(source));
    return true;
}

// Numbers are taken over unchanged, so an integer 5 leaves 5 in the flag, not 1.
bool ToFlag(LONG& target, int sourceType, const void* source) {
    if (tv::IsLongType(sourceType)) {
        target = tv::Long(source);
        return true;
    }
    if (tv::IsByteType(sourceType)) {
        target = tv::Byte(source);
        return true;
    }
    std::string text;
    if (!SourceText(sourceType, source, text))
        return false;
    // What counts as yes depends on the source's code: "Y" is yes from codes 3 and 35 but no from
    // 37, and for plain strings only "0" is no.
    switch (sourceType) {
    case tcFixedText:
        target = (text == "1" || text == "Y") ? 1 : 0;
        break;
    case tcFlagYN:
        target = text == "Y";
        break;
    case tcFlagNotN:
        target = text != "N";
        break;
    case tcFlag12:
        target = text == "1";
        break;
    default:
        target = text != "0";
        break;
    }
    return true;
}

// A text without a leading number stores 0 instead of being refused.
bool ToLong(LONG& target, int sourceType, const void* source) {
    std::string text;
    if (tv::IsLongType(sourceType))
        target = tv::Long(source);
    else if (SourceText(sourceType, source, text))
        target = static_cast<LONG>(LeadingNumber(text));
    else
        return false;
    return true;
}

// Yes/no texts of codes 35-37 from their own code or from a 32-bit flag or integer.
bool ToFlagText(std::string& target, int targetType, int sourceType, const void* source) {
    // Indexed by the target code minus 35 with the yes word first, so the rows must keep the order
    // of the codes: 37 picks row 2, "1" and "2".
    static const char* const kYesNo[][2] = {{"Y", "N"}, {"Y", "N"}, {"1", "2"}};
    const char* const* words = kYesNo[targetType - tcFlagYN];
    bool yes = false;
    if (tv::IsLongType(sourceType))
        yes = tv::Long(source) != 0;
    else if (sourceType == targetType)
        yes = targetType == tcFlagNotN ? tv::Text(source) != "N" : tv::Text(source) == words[0];
    else
        return false;
    // A text of the same code is brought to one of its two words: "X" becomes "Y" under code 36
    // and "N" under code 35.
    target = words[yes ? 0 : 1];
    return true;
}

// The two early returns must come first: codes 35 to 37 accept only their yes/no words, and digit
// dates and times accept only a text, copied unchecked.
bool ToText(std::string& target, int targetType, int sourceType, const void* source) {
    if (targetType >= tcFlagYN)
        return ToFlagText(target, targetType, sourceType, source);
    if (targetType == tcDate8 || targetType == tcTime6)
        return SourceText(sourceType, source, target);
    // A flag has no conversion into a trimmed text: both number branches pass it by and SourceText
    // refuses it.
    if (sourceType == tcFlag && targetType != tcTrimmedText)
        target = tv::Long(source) != 0 ? "1" : "0";
    else if (tv::IsLongType(sourceType) && sourceType != tcFlag)
        target = std::to_string(tv::Long(source));
    else if (IsByteArrayType(sourceType))
        target.assign(tv::Bytes(source).begin(), tv::Bytes(source).end());
    else if (!SourceText(sourceType, source, target))
        return false;
    // In place: a copy of every trimmed value read would cost an allocation for each longer text.
    if (targetType == tcTrimmedText)
        target.erase(target.find_last_not_of(' ') + 1);
    // An all-blank trimmed text is empty by now: the search gives npos, npos + 1 wraps to 0, and
    // the erase starts at the first character.
    return true;
}

bool ToFixedText(void* target, int sourceType, const void* source) {
    std::string text;
    if (IsByteArrayType(sourceType)) {
        // Byte data need not end in a NUL, so its size is passed along.
        const TypedBytes& bytes = tv::Bytes(source);
        tv::StoreFixedText(target, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } else if (SourceText(sourceType, source, text)) {
        tv::StoreFixedText(target, text.data(), text.size());
    } else {
        return false;
    }
    return true;
}

// Codes that share one representation copy it as it is.
bool SameRepresentation(int targetType, void* target, int sourceType, const void* source) {
    // CopyTypedValue reads both pointers by the one code it is given, so a source of another
    // representation must be stopped here.
    if (GetStorageClass(targetType) != GetStorageClass(sourceType))
        return false;
    return CopyTypedValue(targetType, target, source) != FALSE;
}

// Conversions the table of conversions does not define leave the target as it was.
void Convert(int targetType, void* target, int sourceType, const void* source) {
    switch (GetStorageClass(targetType)) {
    case tcBinary:
        ToBytes(tv::Bytes(target), sourceType, source);
        break;
    case tcFlag:
        ToFlag(tv::Long(target), sourceType, source);
        break;
    case tcSmallInt:
    case tcInteger:
        ToLong(tv::Long(target), sourceType, source);
        break;
    case tcText:
        ToText(tv::Text(target), targetType, sourceType, source);
        break;
    case tcFixedText:
        ToFixedText(target, sourceType, source);
        break;
    default:
        // Classes without a helper, such as single bytes, doubles and timestamps, take a value
        // only from their own class.
        SameRepresentation(targetType, target, sourceType, source);
        break;
    }
}

} // namespace

std::optional<WholeNumberRange> GetColumnNumberRange(int type) {
    // What the statement parameter of the code carries: its SQL type's width, not the value's.
    const ParameterBinding* binding = FindParameterBinding(type);
    if (binding == nullptr || binding->cType != SQL_C_LONG)
        return std::nullopt;
    // The parameter is narrower than the value: 40000 fits the 32-bit value but not this range of
    // -32768 to 32767.
    if (binding->sqlType == SQL_SMALLINT)
        return WholeNumberRange{std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max()};
    return GetValueNumberRange(type);
}

std::optional<WholeNumberRange> GetValueNumberRange(int type) {
    if (!tv::IsLongType(type))
        return std::nullopt;
    return WholeNumberRange{std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};
}

std::optional<std::int64_t> GetConvertedNumber(int targetType, int sourceType, const void* source) {
    if (!tv::IsLongType(targetType) || !tv::IsKnownType(sourceType))
        return std::nullopt;
    if (tv::IsLongType(sourceType))
        return tv::Long(source);
    std::string text;
    if (targetType == tcFlag || !SourceText(sourceType, source, text))
        return std::nullopt;
    return LeadingNumber(text);
}

bool IsWholeNumberText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return true;
    // For " -12 " the first non-blank is at 1 and the last at 3, which leaves the three characters
    // "-12".
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    // A sign alone leaves nothing and is refused, as is a blank between sign and digits.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BOOL ConvertTypedValue(int targetType, void* target, int sourceType, const void* source) {
    // TRUE does not prove that something was stored: unknown codes are passed over without
    // touching either pointer.
    if (!tv::IsKnownType(targetType) || !tv::IsKnownType(sourceType))
        return TRUE;
    // The block can run again after a retry, so it must start afresh from the source and not build
    // on a half-written target.
    return RunWithRetry("Typeval", __LINE__, [&] {
        Convert(targetType, target, sourceType, source);
        return TRUE;
    });
}
