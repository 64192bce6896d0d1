// The attribute values an envelope standard of each envelope type starts from when its header is imported.
// The delimiter bytes are EBCDIC character codes; DELIMSEG is empty where the type has no delimiter segment.
#pragma once

#include <array>

struct StdEnvelopeDefault {
    char type;
    const char* groupOptional;
    unsigned char elementDelimiter;
    unsigned char subelementDelimiter;
    unsigned char segmentTerminator;
    const char* decimalNotation;
    unsigned char releaseCharacter;
    unsigned char segmentIdSeparator;
    const char* delimiterSegment;
    const char* interchangeHeader;
    const char* groupHeader;
    const char* transactionHeader;
    const char* transactionTrailer;
    const char* groupTrailer;
    const char* interchangeTrailer;
};

inline constexpr std::array<StdEnvelopeDefault, 5> kStdEnvelopeDefaults = {{
    {'E', "0", 0x4E, 0x7A, 0x7D, ".", 0x6F, 0x40, "UNA", "UNB", "UNG", "UNH", "UNT", "UNE", "UNZ"},
    {'I', "0", 0x5C, 0x7A, 0x5A, ".", 0x6C, 0x40, "", "ICS", "GS", "ST", "SE", "GE", "ICE"},
    {'T', "0", 0x4E, 0x7A, 0x7D, ".", 0x6F, 0x40, "", "STX", "BAT", "MHD", "MTR", "EOB", "END"},
    {'U', "0", 0x5C, 0x7A, 0x15, ".", 0x5E, 0x40, "", "BG", "GS", "ST", "SE", "GE", "EG"},
    {'X', "0", 0x5C, 0x7A, 0x5A, ".", 0x40, 0x40, "", "ISA", "GS", "ST", "SE", "GE", "IEA"},
}};
