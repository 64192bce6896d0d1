/*
 * Keeps a growing byte sequence in a doubly linked chain of chunks that may be partly filled, so a
 * position is found by walking the used counts, not by division. An init call must come first;
 * reads and writes refuse a zero-filled descriptor. Record calls turn a number into a byte offset
 * and go on through the byte calls. Writes that need room build a separate chain, copy the bytes,
 * then link it and raise the total, which keeps the descriptor's used count equal to the sum over
 * its chunks. A cursor shared by reads and writes remembers the chunk found last.
 */
#include "compile/generator/WorkBuf.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace csgen {

namespace {

// Takes the environment's two codes when constructed and puts them back when it goes out of scope,
// on whichever path the function leaves.
struct SavedCodes {
    explicit SavedCodes(ServiceEnvironment& environment)
        : environment(environment), returnCode(environment.returnCode), reasonCode(environment.reasonCode) {}
    ~SavedCodes() {
        environment.returnCode = returnCode;
        environment.reasonCode = reasonCode;
    }
    ServiceEnvironment& environment;
    std::int32_t returnCode;
    std::int32_t reasonCode;
};

// Memory requests of this module keep the caller's codes: a failure shows only as the result.
void* GetMemory(WorkBuf& buffer, std::int32_t size) {
    SavedCodes saved(*buffer.environment);
    void* area = nullptr;
    buffer.environment->table->dispatcher(buffer.memoryEntry, *buffer.environment,
                                          MakeFunctionBlock(kFxxGetm), MemoryRequest{&area, &size});
    // The result is worked out before `saved` is destroyed, so this test still sees the code set
    // by the memory request and not the restored one.
    return buffer.environment->returnCode == kRcOk ? area : nullptr;
}

void FreeMemory(WorkBuf& buffer, void* area, std::int32_t size) {
    SavedCodes saved(*buffer.environment);
    buffer.environment->table->dispatcher(buffer.memoryEntry, *buffer.environment,
                                          MakeFunctionBlock(kFxxFrem), MemoryRequest{&area, &size});
}

// A zero-filled descriptor fails here, which is how a buffer that was freed or failed to
// initialise is recognised. An initialised buffer has at least one chunk, even when it holds no
// bytes.
bool Usable(const WorkBuf& buffer) {
    return buffer.environment && buffer.environment->table && buffer.first;
}

// Byte operations on a variable-record buffer act on its data.
WorkBuf& Bytes(WorkBuf& buffer) {
    return buffer.kind == kWorkBufVariableRecords && buffer.inner ? *buffer.inner : buffer;
}

// Header and data share one area: the data begins 40 bytes in, and one further byte is left out of
// the capacity, so a chunk of 1024 bytes holds 983. With a zero fill character the data bytes stay
// as the memory service delivered them.
WorkBufChunk* NewChunk(WorkBuf& buffer) {
    void* area = GetMemory(buffer, buffer.chunkSize);
    if (!area) {
        return nullptr;
    }
    auto* chunk = new (area) WorkBufChunk{};
    chunk->data = static_cast<std::byte*>(area) + kWorkBufChunkHeader;
    chunk->allocated = buffer.chunkSize;
    chunk->capacity = buffer.chunkSize - kWorkBufChunkHeader - 1;
    if (buffer.fill != 0) {
        std::memset(chunk->data, buffer.fill, chunk->capacity);
    }
    return chunk;
}

void FreeChain(WorkBuf& buffer, WorkBufChunk* chunk) {
    while (chunk) {
        // The link lies in the area about to be freed, so it has to be read first.
        WorkBufChunk* next = chunk->next;
        FreeMemory(buffer, chunk, chunk->allocated);
        chunk = next;
    }
}

struct Chain {
    WorkBufChunk* first = nullptr;
    WorkBufChunk* last = nullptr;
};

// New chunks for `bytes` bytes, each taking its capacity (the last the rest) into its used count; one empty
// chunk for 0 bytes. All or nothing: on a failed request the chunks obtained so far are freed again.
bool AllocateChain(WorkBuf& buffer, std::int32_t bytes, Chain& chain) {
    std::int32_t remaining = bytes;
    // The body runs before the test so that a request for 0 bytes still yields a chunk. With a
    // capacity of 983, 2000 bytes become chunks using 983, 983 and 34.
    do {
        WorkBufChunk* chunk = NewChunk(buffer);
        if (!chunk) {
            FreeChain(buffer, chain.first);
            chain = {};
            return false;
        }
        chunk->used = std::min(chunk->capacity, remaining);
        remaining -= chunk->used;
        chunk->prev = chain.last;
        (chain.last ? chain.last->next : chain.first) = chunk;
        chain.last = chunk;
    } while (remaining > 0);
    return true;
}

// Links the chain after `after` (null: into an empty buffer).
void LinkAfter(WorkBuf& buffer, WorkBufChunk* after, const Chain& chain) {
    // Only links change here; the caller adjusts the buffer's used count. The chain must hold at
    // least one chunk, since both of its ends are dereferenced below.
    if (!after) {
        buffer.first = chain.first;
        buffer.last = chain.last;
        return;
    }
    chain.last->next = after->next;
    (after->next ? after->next->prev : buffer.last) = chain.last;
    after->next = chain.first;
    chain.first->prev = after;
}

// The chunk that holds the offset and the offset at which it begins; null when the offset is outside the
// data. Starts from the cursor when that lies at or before the offset.
WorkBufChunk* Seek(WorkBuf& buffer, std::int32_t offset, std::int32_t& chunkStart) {
    if (offset < 0 || offset >= buffer.used) {
        buffer.cursorChunk = nullptr;
        buffer.cursorOffset = 0;
        return nullptr;
    }
    WorkBufChunk* chunk = buffer.first;
    std::int32_t start = 0;
    // The cursor helps only for offsets at or behind its chunk's start; for an earlier offset the
    // walk begins again at the first chunk. Sequential reading therefore does not rescan the chain
    // for each call.
    if (buffer.cursorChunk && offset >= buffer.cursorOffset) {
        chunk = buffer.cursorChunk;
        start = buffer.cursorOffset;
    }
    // Steps over whole chunks by used count, passing empty ones too. With counts 983, 983 and 34,
    // offset 1000 ends in the second chunk with start 983, thus at position 17. The check of the
    // offset against the total stops the walk from running off the chain.
    while (offset >= start + chunk->used) {
        start += chunk->used;
        chunk = chunk->next;
    }
    buffer.cursorChunk = chunk;
    buffer.cursorOffset = start;
    chunkStart = start;
    return chunk;
}

bool RangeInside(const WorkBuf& buffer, std::int32_t offset, std::int32_t length) {
    // Subtracting the length, instead of adding it to the offset, cannot overflow once both are
    // known not to be negative. A length of 0 at the very end of the data is accepted.
    return offset >= 0 && length >= 0 && offset <= buffer.used - length;
}

// Where the bytes of a write come from: a source, or the fill byte when `source` is null.
struct Segment {
    const std::byte* source;
    std::int32_t length;
};

// Writes the segments one after the other into the chunk from `position` up to its capacity, then into
// the chain's chunks (whose used counts are already set), raising the first chunk's used count.
void WriteSegments(WorkBuf& buffer, WorkBufChunk* chunk, std::int32_t position,
                   std::initializer_list<Segment> segments, const Chain& chain) {
    WorkBufChunk* target = chunk;
    std::int32_t at = position;
    for (const Segment& segment : segments) {
        std::int32_t done = 0;
        while (done < segment.length) {
            if (at == target->capacity) {
                // The chain is not linked to the chunk yet, so the first step goes to the chain's
                // head and later ones follow its links. The step is taken only when bytes are left
                // to write, so data that exactly fills the chunk needs no chain.
                target = target == chunk ? chain.first : target->next;
                at = 0;
            }
            const std::int32_t piece = std::min(segment.length - done, target->capacity - at);
            std::byte* to = target->data + at;
            if (!segment.source) {
                std::memset(to, buffer.fill, piece);
            } else if (to != segment.source + done) {
                // The source may itself lie in this buffer and overlap the target, hence a move
                // and not a plain copy.
                std::memmove(to, segment.source + done, piece);
            }
            done += piece;
            at += piece;
            if (target == chunk) {
                chunk->used = std::max(chunk->used, at);
            }
        }
    }
}

// Appends the segments behind the data: into the last chunk's free capacity, then into new chunks.
int AppendSegments(WorkBuf& buffer, std::initializer_list<Segment> segments) {
    std::int64_t total = 0;
    for (const Segment& segment : segments) {
        total += segment.length;
    }
    // The sum is kept in 64 bits and compared with what the 32-bit used count can still take,
    // before a chunk is requested or a byte written.
    if (total > std::numeric_limits<std::int32_t>::max() - buffer.used) {
        return 4;
    }
    // Only the last chunk's free space is used; gaps in earlier chunks stay. If it has used 900 of
    // 983 bytes and 200 arrive, 83 go there and 117 into a new chain.
    const std::int32_t room = buffer.last->capacity - buffer.last->used;
    Chain chain;
    if (total > room && !AllocateChain(buffer, static_cast<std::int32_t>(total - room), chain)) {
        return 4;
    }
    WriteSegments(buffer, buffer.last, buffer.last->used, segments, chain);
    if (chain.first) {
        LinkAfter(buffer, buffer.last, chain);
    }
    buffer.used += static_cast<std::int32_t>(total);
    return 0;
}

// Overwrites the descriptor without freeing what it held, so a buffer in use must be freed before
// it is initialised again. A blank escape character is stored as zero, meaning none.
void InitDescriptor(ServiceEnvironment& environment, WorkBuf& buffer, char fill, char escape,
                    std::int32_t chunkSize) {
    buffer = WorkBuf{};
    buffer.environment = &environment;
    buffer.fill = fill;
    buffer.escape = escape == ' ' ? '\0' : escape;
    buffer.kind = kWorkBufBytes;
    buffer.chunkSize = chunkSize == 0 || chunkSize > kWorkBufMaxChunk ? kWorkBufMaxChunk
                                                                      : std::max(chunkSize, kWorkBufMinChunk);
    buffer.memoryEntry = environment.table->entries[kEntryEnvServ];
    // The argument count is set in the descriptor's own copy of the entry, leaving the
    // environment's table unchanged.
    buffer.memoryEntry.argumentCount = 5;
    buffer.mode = ' ';
}

// The byte offset of a fixed record, or -1 when the buffer holds no fixed records or the number is invalid.
std::int32_t RecordOffset(const WorkBuf& buffer, std::int32_t record) {
    if (!Usable(buffer) || buffer.kind != kWorkBufFixedRecords || buffer.recordLength <= 0 || record < 1) {
        return -1;
    }
    // Records count from 1, so record 3 of length 108 begins at 216. The product is formed in 64
    // bits to catch overflow. Whether the record exists is not checked here but by the read or put
    // that receives the offset.
    const std::int64_t offset = std::int64_t(record - 1) * buffer.recordLength;
    return offset > std::numeric_limits<std::int32_t>::max() ? -1 : static_cast<std::int32_t>(offset);
}

} // namespace

int WorkBufInit(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t initialSize, char fill,
                char escape, std::int32_t chunkSize) {
    if (initialSize < 0 || !environment.table) {
        buffer = WorkBuf{};
        return 4;
    }
    InitDescriptor(environment, buffer, fill, escape, chunkSize);
    Chain chain;
    if (!AllocateChain(buffer, initialSize, chain)) {
        // Zero-filling makes a later free of the failed buffer do nothing, so callers can free it
        // without tracking which initialisation succeeded.
        buffer = WorkBuf{};
        return 4;
    }
    LinkAfter(buffer, nullptr, chain);
    buffer.used = initialSize;
    return 0;
}

int WorkBufInitRecords(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t recordLength,
                       std::int32_t initialCount, char fill, char escape, std::int32_t chunkSize) {
    const std::int64_t size = std::int64_t(recordLength) * initialCount;
    // The two sign tests are needed beside the size test, because two negative values would give a
    // positive product.
    if (recordLength < 0 || initialCount < 0 || size > std::numeric_limits<std::int32_t>::max() ||
        WorkBufInit(environment, buffer, static_cast<std::int32_t>(size), fill, escape, chunkSize) != 0) {
        buffer = WorkBuf{};
        return 4;
    }
    // The buffer starts as a byte buffer and changes kind only now; record calls depend on this
    // kind together with a positive record length.
    buffer.kind = kWorkBufFixedRecords;
    buffer.recordLength = recordLength;
    return 0;
}

int WorkBufInitVariable(ServiceEnvironment& environment, WorkBuf& buffer, std::int32_t initialSize, char fill,
                        char escape, std::int32_t chunkSize) {
    // The index is set up first because the inner descriptor's memory is requested through it. It
    // has the smallest chunk size and no fill; the caller's fill, escape and chunk size apply to
    // the inner buffer.
    if (WorkBufInit(environment, buffer, 0, '\0', ' ', kWorkBufMinChunk) != 0) {
        return 4;
    }
    void* area = GetMemory(buffer, sizeof(WorkBuf));
    if (!area) {
        WorkBufFree(buffer);
        return 4;
    }
    auto* inner = new (area) WorkBuf{};
    if (WorkBufInit(environment, *inner, initialSize, fill, escape, chunkSize) != 0) {
        // Undone in reverse order: the inner area must go back while the outer descriptor still
        // holds its environment and memory entry, which the next call clears.
        FreeMemory(buffer, area, sizeof(WorkBuf));
        WorkBufFree(buffer);
        return 4;
    }
    buffer.kind = kWorkBufVariableRecords;
    buffer.recordLength = 8;
    buffer.inner = inner;
    return 0;
}

int WorkBufInitList(ServiceEnvironment& environment, std::span<WorkBuf* const> descriptors,
                    std::span<const WorkBufDescription> descriptions) {
    int result = 0;
    // The loop goes on after a failure so that the remaining descriptors are zero-filled. Buffers
    // initialised before it stay allocated and are the caller's to free. A descriptor without a
    // matching description counts as a failure with 4.
    for (std::size_t i = 0; i < descriptors.size() && descriptors[i]; ++i) {
        WorkBuf& buffer = *descriptors[i];
        if (result == 0 && i < descriptions.size()) {
            const WorkBufDescription& d = descriptions[i];
            switch (d.kind) {
            case 0:
                result = WorkBufInit(environment, buffer, d.initialSize, d.fill, d.escape, d.chunkSize);
                break;
            case 1:
                result = WorkBufInitRecords(environment, buffer, d.recordLength, d.initialCount, d.fill,
                                            d.escape, d.chunkSize);
                break;
            case 2:
                result =
                    WorkBufInitVariable(environment, buffer, d.initialSize, d.fill, d.escape, d.chunkSize);
                break;
            default:
                result = 4;
                break;
            }
        } else {
            result = 4;
        }
        if (result != 0) {
            buffer = WorkBuf{};
        }
    }
    return result;
}

int WorkBufFree(WorkBuf& buffer) {
    if (!Usable(buffer)) {
        buffer = WorkBuf{};
        return 0;
    }
    if (buffer.inner) {
        WorkBuf* inner = buffer.inner;
        // The inner chunks go first, as their chain is reached through the inner descriptor, which
        // is then returned through the outer buffer that obtained it.
        FreeChain(*inner, inner->first);
        FreeMemory(buffer, inner, sizeof(WorkBuf));
    }
    FreeChain(buffer, buffer.first);
    // Clearing the descriptor makes a second free harmless: it is no longer usable and the call
    // returns 0 at once.
    buffer = WorkBuf{};
    return 0;
}

int WorkBufFreeList(std::span<WorkBuf* const> descriptors) {
    int result = 0;
    for (std::size_t i = 0; i < descriptors.size() && descriptors[i]; ++i) {
        const int freed = WorkBufFree(*descriptors[i]);
        result = result != 0 ? result : freed;
    }
    return result;
}

void* WorkBufCopy(WorkBuf& descriptor, void* area, std::int32_t offset, std::int32_t length) {
    WorkBuf& buffer = Bytes(descriptor);
    if (!Usable(buffer) || !RangeInside(buffer, offset, length)) {
        return nullptr;
    }
    auto* to = static_cast<std::byte*>(area);
    std::int32_t start = 0;
    // A length of 0 skips the search, since an offset at the end of the data lies in no chunk; the
    // area is then returned untouched.
    WorkBufChunk* chunk = length > 0 ? Seek(buffer, offset, start) : nullptr;
    std::int32_t position = offset - start;
    for (std::int32_t done = 0; done < length; chunk = chunk->next, position = 0) {
        // The limit is the chunk's used count, not its capacity, because inserts leave partly
        // filled chunks in mid-chain. With two full chunks of 983, 200 bytes from offset 900 come
        // as 83 and 117.
        const std::int32_t piece = std::min(length - done, chunk->used - position);
        std::memcpy(to + done, chunk->data + position, piece);
        done += piece;
    }
    return area;
}

void* WorkBufLocate(WorkBuf& descriptor, void* area, std::int32_t offset, std::int32_t length) {
    WorkBuf& buffer = Bytes(descriptor);
    if (!Usable(buffer) || !RangeInside(buffer, offset, length)) {
        return nullptr;
    }
    std::int32_t start = 0;
    WorkBufChunk* chunk = length > 0 ? Seek(buffer, offset, start) : nullptr;
    // The caller must use the returned address, not its own area, which stays unfilled in this
    // case. The address points into the buffer itself, so writing through it changes the stored
    // data.
    if (chunk && offset - start + length <= chunk->used) {
        return chunk->data + (offset - start);
    }
    return WorkBufCopy(buffer, area, offset, length);
}

void* WorkBufCopyRecord(WorkBuf& buffer, void* area, std::int32_t record) {
    const std::int32_t offset = RecordOffset(buffer, record);
    return offset < 0 ? nullptr : WorkBufCopy(buffer, area, offset, buffer.recordLength);
}

void* WorkBufLocateRecord(WorkBuf& buffer, void* area, std::int32_t record) {
    const std::int32_t offset = RecordOffset(buffer, record);
    return offset < 0 ? nullptr : WorkBufLocate(buffer, area, offset, buffer.recordLength);
}

int WorkBufPut(WorkBuf& descriptor, const void* source, std::int32_t offset, std::int32_t length) {
    WorkBuf& buffer = Bytes(descriptor);
    if (!Usable(buffer) || offset < 0 || length < 0 || offset > buffer.used || (!source && length > 0)) {
        return 4;
    }
    const auto* from = static_cast<const std::byte*>(source);
    // Splits the write at the end of the data: with 100 bytes used, 30 bytes at offset 90
    // overwrite 10 and append 20. At an offset equal to the used length everything is appended.
    const std::int32_t overwrite = std::min(length, buffer.used - offset);
    // The part past the end goes first: when it cannot get its chunks nothing has been overwritten yet.
    if (overwrite < length && AppendSegments(buffer, {{from + overwrite, length - overwrite}}) != 0) {
        return 4;
    }
    std::int32_t start = 0;
    WorkBufChunk* chunk = overwrite > 0 ? Seek(buffer, offset, start) : nullptr;
    std::int32_t position = offset - start;
    for (std::int32_t done = 0; done < overwrite; chunk = chunk->next, position = 0) {
        const std::int32_t piece = std::min(overwrite - done, chunk->used - position);
        // Equal addresses occur when a located piece was changed in place and is put back; there
        // is nothing to copy then.
        if (chunk->data + position != from + done) {
            std::memmove(chunk->data + position, from + done, piece);
        }
        done += piece;
    }
    return 0;
}

int WorkBufPutRecord(WorkBuf& buffer, const void* source, std::int32_t record) {
    const std::int32_t offset = RecordOffset(buffer, record);
    // The record just behind the last one is appended; a number beyond that is refused, because
    // its offset lies past the used length.
    return offset < 0 ? 4 : WorkBufPut(buffer, source, offset, buffer.recordLength);
}

int WorkBufInsert(WorkBuf& descriptor, const void* source, std::int32_t offset, std::int32_t length) {
    WorkBuf& buffer = Bytes(descriptor);
    if (!Usable(buffer) || offset < 0 || length < 0 || (!source && length > 0) ||
        std::int64_t(offset) + length > std::numeric_limits<std::int32_t>::max()) {
        return 4;
    }
    const auto* from = static_cast<const std::byte*>(source);
    // This test comes before the one for length 0, so an empty insert past the end still extends
    // the buffer with fill bytes up to the offset.
    if (offset >= buffer.used) {
        return AppendSegments(buffer, {{nullptr, offset - buffer.used}, {from, length}});
    }
    if (length == 0) {
        return 0;
    }
    std::int32_t start = 0;
    WorkBufChunk* chunk = Seek(buffer, offset, start);
    const std::int32_t position = offset - start;
    const std::int32_t tailLength = chunk->used - position;
    const std::byte* tailStart = chunk->data + position;
    // The tail of the chunk is moved behind the new bytes. The chunk is overwritten from the offset on, so
    // the part of a source that lies in that tail is read from the tail's saved copy.
    auto* tail = static_cast<std::byte*>(GetMemory(buffer, tailLength));
    if (!tail) {
        return 4;
    }
    // Room counts from the insert position, as the tail is rewritten too. Inserting 100 bytes at
    // 900 of a full 983-byte chunk gives tail 83, room 83 and total 183, so the chain takes 100:
    // the last 17 new bytes and the tail.
    const std::int32_t room = chunk->capacity - position;
    const std::int64_t total = std::int64_t(length) + tailLength;
    Chain chain;
    // Both memory requests are made before the chunk is altered, so a failure here leaves the data
    // as it was.
    if (total > room && !AllocateChain(buffer, static_cast<std::int32_t>(total - room), chain)) {
        FreeMemory(buffer, tail, tailLength);
        return 4;
    }
    std::memcpy(tail, tailStart, tailLength);
    const std::byte* tailEnd = tailStart + tailLength;
    const std::byte* sourceEnd = from + length;
    // Clamping the source to the tail's bounds splits it in three. If the tail lies at addresses
    // 100 to 149 and the source at 90 to 169, 10 bytes come before it, 50 from the saved copy and
    // 20 after it. A source outside the tail falls wholly into the first or last part.
    const std::byte* savedFrom = std::clamp(from, tailStart, tailEnd);
    const std::byte* savedTo = std::clamp(sourceEnd, tailStart, tailEnd);
    const auto before =
        static_cast<std::int32_t>(std::max<std::ptrdiff_t>(0, std::min(sourceEnd, tailStart) - from));
    const auto saved = static_cast<std::int32_t>(std::max<std::ptrdiff_t>(0, savedTo - savedFrom));
    const std::int32_t after = length - before - saved;
    // The count drops to the insert position because the write only ever raises it; left alone, it
    // would still include the old tail.
    chunk->used = position;
    WriteSegments(buffer, chunk, position,
                  {{from, before},
                   {tail + (savedFrom - tailStart), saved},
                   {sourceEnd - after, after},
                   {tail, tailLength}},
                  chain);
    if (chain.first) {
        // Later chunks are not touched, since the new ones go between this chunk and its former
        // successor. The cursor stays valid as well: it names this chunk, whose start has not
        // moved.
        LinkAfter(buffer, chunk, chain);
    }
    buffer.used += length;
    FreeMemory(buffer, tail, tailLength);
    return 0;
}

std::int32_t WorkBufRemaining(WorkBuf& descriptor, std::int32_t offset) {
    // Negative when the offset lies past the used length; for a variable-record buffer the inner
    // data is measured, not the index.
    return Bytes(descriptor).used - offset;
}

} // namespace csgen
