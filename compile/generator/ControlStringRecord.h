// The control-string record: a 44-byte header and up to 4000 bytes of the control-string stream; one record
// is one row of a control-string detail table. Integers are in the client's byte order, never the host's.
#pragma once

#include "compile/generator/ServiceBlocks.h"

#include <cstddef>
#include <cstdint>

namespace csgen {

inline constexpr std::int32_t kControlStringHeaderLength = 44;
inline constexpr std::int32_t kControlStringDataLength = 4000;
inline constexpr std::int32_t kControlStringRecordLength =
    kControlStringHeaderLength + kControlStringDataLength;

#pragma pack(push, 1)

struct ControlStringRecord {
    char recordType[4]; // "MP  ", "AD  ", "DF  ", "STD ", "EV  "
    char name[16];      // blank or zero padded
    std::int32_t usedLength;
    std::int16_t sequenceNumber;
    char continuation;      // '1' more records follow, '0' the last
    char generationDate[8]; // CCYYMMDD
    char generationTime[4]; // HHMM
    char ready;             // 'Y'
    char reserved[2];
    std::int16_t dataLength; // used length less the header
    std::byte data[kControlStringDataLength];
};

// The key of a group-64 request: record type, name, two zero bytes.
struct ControlStringKey {
    char recordType[4];
    char name[16];
    char zero[2];
};

// The data block of a group-64 request: a 16-byte head (length 4060) and the record.
struct ControlStringArea {
    RSDB head;
    ControlStringRecord record;
};

#pragma pack(pop)

static_assert(sizeof(ControlStringRecord) == kControlStringRecordLength);
static_assert(offsetof(ControlStringRecord, name) == 4 && offsetof(ControlStringRecord, usedLength) == 20 &&
              offsetof(ControlStringRecord, sequenceNumber) == 24 &&
              offsetof(ControlStringRecord, continuation) == 26 &&
              offsetof(ControlStringRecord, generationDate) == 27 &&
              offsetof(ControlStringRecord, generationTime) == 35 &&
              offsetof(ControlStringRecord, ready) == 39 && offsetof(ControlStringRecord, dataLength) == 42 &&
              offsetof(ControlStringRecord, data) == kControlStringHeaderLength);
static_assert(sizeof(ControlStringKey) == 22);
static_assert(sizeof(ControlStringArea) == 4060);

} // namespace csgen
