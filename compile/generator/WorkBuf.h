// Segmented work buffers: a byte space of any length made of a chain of chunks obtained from the memory
// service, addressed by byte offset or, in a record buffer, by record number from 1. Reads copy out or, when
// the bytes lie within one chunk, hand back their address; writes extend the buffer; inserts shift the rest.
// Chunks never move, so an address handed out stays valid until its bytes are shifted or freed. Functions
// return 0 for success and 4 for failure; reads return null when the bytes are not all inside the data.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace csgen {

inline constexpr std::int32_t kWorkBufChunkHeader = 40;
inline constexpr std::int32_t kWorkBufMinChunk = 1024;
inline constexpr std::int32_t kWorkBufMaxChunk = 15360;

// Kind bytes of a descriptor.
inline constexpr char kWorkBufBytes = 'o';
inline constexpr char kWorkBufFixedRecords = '\0';
inline constexpr char kWorkBufVariableRecords = 'v';

struct WorkBufChunk {
    WorkBufChunk* next;
    WorkBufChunk* prev;
    std::byte* data;
    std::int32_t allocated; // the buffer's chunk size
    std::int32_t capacity;  // allocated less 41
    std::int32_t used;
};
static_assert(sizeof(WorkBufChunk) <= kWorkBufChunkHeader);

struct WorkBuf {
    WorkBufChunk* first;
    WorkBufChunk* last;
    std::int32_t used;
    std::int32_t recordLength; // fixed records; 8 for the index of a variable-record buffer; 0 for bytes
    ServiceEnvironment* environment;
    char fill;   // not zero: new chunks and gaps are filled with it
    char escape; // zero: none
    char kind;
    WorkBuf* inner; // the data of a variable-record buffer (this descriptor then holds the index)
    std::int32_t variableRecordCount;
    std::int32_t chunkSize;
    std::int32_t maxVariableRecordLength;
    ServiceEntry memoryEntry;
    WorkBufChunk* cursorChunk;
    std::int32_t cursorOffset;
    char mode;
};

// Initialisation: a chunk size of 0 or above 15360 becomes 15360, one below 1024 becomes 1024.
// A byte buffer whose initial size is allocated at once and counts as used (one empty chunk for size 0).
int WorkBufInit(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t initialSize, char fill,
                char escape, std::int32_t chunkSize);
// A fixed-record buffer holding `initialCount` records from the start.
int WorkBufInitRecords(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t recordLength,
                       std::int32_t initialCount, char fill, char escape, std::int32_t chunkSize);
// A variable-record buffer: an empty index here and an inner byte buffer with the given values.
int WorkBufInitVariable(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t initialSize, char fill,
                        char escape, std::int32_t chunkSize);

struct WorkBufDescription {
    std::int32_t initialSize;
    std::int32_t recordLength;
    std::int32_t initialCount;
    char fill;
    char escape;
    std::int32_t chunkSize;
    std::int32_t kind; // 0 bytes, 1 fixed records, 2 variable records
};
// Initialises each descriptor of the list (it ends at its first null) by its description; from the first
// failure on, descriptors are zero-filled instead. Returns the first failure.
int WorkBufInitList(ServiceEnvironment& environment, std::span<WorkBuf* const> descriptors,
                    std::span<const WorkBufDescription> descriptions);

// Frees every chunk (and a variable-record buffer's inner buffer); the descriptor is left empty.
int WorkBufFree(WorkBuf& buffer);
int WorkBufFreeList(std::span<WorkBuf* const> descriptors);

// Reading (byte operations on a variable-record buffer act on its data).
void* WorkBufCopy(WorkBuf& buffer, void* area, std::int32_t offset, std::int32_t length);
void* WorkBufLocate(WorkBuf& buffer, void* area, std::int32_t offset, std::int32_t length);
void* WorkBufCopyRecord(WorkBuf& buffer, void* area, std::int32_t record);
void* WorkBufLocateRecord(WorkBuf& buffer, void* area, std::int32_t record);

// Writing: a put may start at the used length (appending) but not after it; an insert past the used length
// first fills the gap with the fill byte. A write that cannot get its chunks changes nothing.
int WorkBufPut(WorkBuf& buffer, const void* source, std::int32_t offset, std::int32_t length);
int WorkBufPutRecord(WorkBuf& buffer, const void* source, std::int32_t record);
int WorkBufInsert(WorkBuf& buffer, const void* source, std::int32_t offset, std::int32_t length);

// The used length less the offset.
std::int32_t WorkBufRemaining(WorkBuf& buffer, std::int32_t offset);

// Orders records 1..count of a fixed-record buffer of 4-byte records. The comparison answers <0, 0, >0
// when i sorts before, with or after j; with flag 0 both are record numbers, with flag 1 `i` is the 4-byte
// record value being placed and `j` a record number.
using WorkBufCompare = std::int32_t (*)(WorkBuf& buffer, void* context, std::int32_t i, std::int32_t j,
                                        int flag);
int WorkBufSortRecords(WorkBuf& buffer, void* context, std::int32_t count, WorkBufCompare compare);

} // namespace csgen
