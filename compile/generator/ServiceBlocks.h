// The fixed byte layouts that the generator modules and their service layer exchange: the service entry and
// function block of every request, the record, message, profile and generation request blocks, and the
// host time record. Integers are in the client's own byte order; text fields are blank padded, never
// terminated. Fields that hold an address are pointer-sized, so the blocks that carry one are longer on a
// 64-bit build than on the host; every other offset is the host's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

#pragma pack(push, 1)

// Names the function of a service: {length 4, function code}.
struct FunctionBlock {
    std::int16_t length = 4;
    std::int16_t function = 0;
};

// The first argument of every request: the 8-character service name and the call's argument count.
struct ServiceEntry {
    std::int16_t length;
    char zeroHead[10];
    char name[8];
    char zeroAfterName[4];
    std::int16_t argumentCount;
    char zeroTail[6];
};

// Record services control block: which record group is asked and the key of the record.
struct RSCB {
    std::int16_t length;
    std::int16_t negativeIndex; // 1 when the request row was given as a negative index
    char eyeCatcher[8];
    std::int16_t recordGroup;
    char collectInWorkBuf; // 'Y': the handler appends the answer to the work buffer of the list block
    char reserved;
    char key[256];
};

// Record services data block head; the records follow it in the same area.
struct RSDB {
    std::int16_t length; // of the whole area, head included
    std::int16_t reserved;
    char eyeCatcher[8];
    std::int32_t recordCount;
};

struct WorkBuf;

// The list form of the data block: the records go to a work buffer instead of the area.
struct RSDBList {
    RSDB head;
    char reserved[8];
    WorkBuf* workBuf;
};

// Host message request: a six-character message id and up to five substitution values.
struct ERRORICB {
    static constexpr int kValueCount = 5;
    static constexpr int kValueWidth = 22;
    std::int16_t length;
    std::int16_t reserved;
    char eyeCatcher[8];
    char messageId[6];
    char reservedAfterId[266];
    std::int16_t valueCount;
    char reservedBeforeValues[4];
    char values[kValueCount][kValueWidth];
    char reservedTail[172];
};

// Profile services control block (built only by the literal checks, for a service this system lacks).
struct PSCB {
    std::int16_t length;
    std::int16_t reserved;
    char eyeCatcher[8];
    char profileKind[8];
    char key[284];
};

// Control-string generation control block, built by the compile drivers for a generator.
struct CSGCB {
    static constexpr int kTextAreaLength = 180;
    std::int16_t length;
    std::int16_t reserved;
    char eyeCatcher[8];
    char name[16];
    char* textArea; // kTextAreaLength blank-filled bytes receiving the values of the status message
    std::int16_t textValueCount;
    char reservedBeforePlatform[2];
    char platform[12];
};

// The local calendar time answered by ENVSERV 110.
struct HostTimeRecord {
    std::int32_t seconds;
    std::int32_t minutes;
    std::int32_t hours;
    std::int32_t dayOfMonth;
    std::int32_t monthFromZero;
    std::int32_t yearsSince1900;
    std::int32_t dayOfWeek;
    std::int32_t dayOfYear;
    std::int32_t daylightSaving;
};

#pragma pack(pop)

constexpr std::size_t kAddressGrowth = sizeof(void*) - 4;

static_assert(sizeof(FunctionBlock) == 4);
static_assert(sizeof(ServiceEntry) == 32 && offsetof(ServiceEntry, name) == 12 &&
              offsetof(ServiceEntry, argumentCount) == 24);
static_assert(sizeof(RSCB) == 272 && offsetof(RSCB, recordGroup) == 12 &&
              offsetof(RSCB, collectInWorkBuf) == 14 && offsetof(RSCB, key) == 16);
static_assert(sizeof(RSDB) == 16 && offsetof(RSDB, eyeCatcher) == 4 && offsetof(RSDB, recordCount) == 12);
static_assert(sizeof(RSDBList) == 28 + kAddressGrowth && offsetof(RSDBList, workBuf) == 24);
static_assert(sizeof(ERRORICB) == 572 && offsetof(ERRORICB, messageId) == 12 &&
              offsetof(ERRORICB, valueCount) == 284 && offsetof(ERRORICB, values) == 290 &&
              offsetof(ERRORICB, values) + 4 * ERRORICB::kValueWidth == 378);
static_assert(sizeof(PSCB) == 304 && offsetof(PSCB, profileKind) == 12 && offsetof(PSCB, key) == 20);
static_assert(sizeof(CSGCB) == 48 + kAddressGrowth && offsetof(CSGCB, name) == 12 &&
              offsetof(CSGCB, textArea) == 28 && offsetof(CSGCB, textValueCount) == 32 + kAddressGrowth &&
              offsetof(CSGCB, platform) == 36 + kAddressGrowth);
static_assert(sizeof(HostTimeRecord) == 36);

} // namespace csgen
