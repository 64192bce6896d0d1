// The validation byte of a usage: check flags in single bits, the validation level (0-3) in the two low
// bits. A byte whose high four bits are all set is a digit of the host code page and reads as its low four.
#pragma once

#include "platform/base/Types.h"

#include <span>
#include <string>

class CEDIObRow;

struct ValidationFlagBit {
    int field;
    BYTE bit;
};

struct ValidationByteLayout {
    int byteField;
    std::span<const ValidationFlagBit> flags;
    int levelField;
};

inline constexpr int kHighestValidationLevel = 3;

// The byte as stored, reduced when it is a host digit.
BYTE NormalizeValidationByte(BYTE stored);

// Fills the flag and level fields from the row's byte, as value and original value (a missing byte reads
// as 0).
BOOL UnpackValidationByte(CEDIObRow* row, const ValidationByteLayout& layout);
// Composes the byte from the flag and level fields into byte 0 of the byte field, marked modified. FALSE
// (reported, nothing written) when the level is above the highest: it would spill into the flag bits.
BOOL PackValidationByte(CEDIObRow* row, const ValidationByteLayout& layout);

// The level a page's level text names: its leading decimal digits; 0 for an empty text.
LONG ValidationLevelOfText(const std::string& text);
