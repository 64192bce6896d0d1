/*
 * Translates between a usage's packed validation byte and the separate flag and level fields that
 * pages edit. Unpacking and packing follow the same layout, and an edited field reaches the byte
 * only when PackValidationByte runs.
 */
#include "partner/UsageValidationByte.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "partner/UsageFields.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "usagebyte";
// The level sits unshifted in these bits, so no flag in a layout may use 0x01 or 0x02.
constexpr BYTE kLevelBits = 0x03;
constexpr UINT kOutOfRange = 16041;
} // namespace

// 0xF2 becomes 0x02, while 0xE2 stays as it is because its high bits are not all set.
BYTE NormalizeValidationByte(BYTE stored) {
    return (stored & 0xF0) == 0xF0 ? BYTE(stored & 0x0F) : stored;
}

BOOL UnpackValidationByte(CEDIObRow* row, const ValidationByteLayout& layout) {
    const auto* bytes = static_cast<const TypedBytes*>(row->GetValue(layout.byteField));
    const BYTE value = NormalizeValidationByte(bytes && !bytes->empty() ? bytes->front() : BYTE(0));
    for (const ValidationFlagBit& flag : layout.flags) {
        // A flag field holds 0 or 1, not the bit's value: bit 0x40 set gives 1. A failed write
        // ends the loop with the earlier fields already filled.
        const LONG set = (value & flag.bit) != 0 ? 1 : 0;
        if (!row->SetValueAndOriginal(flag.field, tcInteger, &set))
            return FALSE;
    }
    const LONG level = value & kLevelBits;
    return row->SetValueAndOriginal(layout.levelField, tcInteger, &level);
}

BOOL PackValidationByte(CEDIObRow* row, const ValidationByteLayout& layout) {
    const LONG level = UsageFieldNumber(row, layout.levelField);
    if (level < 0 || level > kHighestValidationLevel) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kOutOfRange, row->GetFieldCaption(layout.levelField),
                                      0, kHighestValidationLevel);
        return FALSE;
    }
    // Level 2 with one flag of bit 0x10 set gives 0x12.
    BYTE value = BYTE(level);
    for (const ValidationFlagBit& flag : layout.flags)
        if (UsageFieldNumber(row, flag.field) != 0)
            value |= flag.bit;
    const TypedBytes bytes{value};
    return row->SetValue(layout.byteField, tcBinary, &bytes, FALSE, TRUE);
}

LONG ValidationLevelOfText(const std::string& text) {
    LONG level = 0;
    // The limit ends the loop before the number can overflow: the result is at most 9999. "2x"
    // gives 2.
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9' && level < 1000; ++i)
        level = level * 10 + (text[i] - '0');
    return level;
}
