/*
 * Checks the chunked WorkBuf buffer by running byte and record operations on it and comparing the
 * result with plain vectors that hold the expected bytes. A test initialises the fixture's
 * descriptor, writes through put, insert or record calls, then reads back through copy or locate;
 * the descriptor is freed before it is initialised again. Calls that change the buffer answer 0
 * when done and 4 when refused, while reads answer a pointer or null. Chunks requested at 1024
 * bytes hold 983 data bytes, so a few thousand bytes already cross chunk borders. The sort tests
 * add a comparison callback that looks up keys by record value.
 */
#include "compile/generator/WorkBuf.h"

#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace csgen::test {
namespace {

using Bytes = std::vector<unsigned char>;

// Reads the whole buffer back through WorkBufCopy, so a comparison covers the joins between chunks
// as well. An empty buffer skips the call, because data() of an empty vector may be null.
Bytes Contents(WorkBuf& buffer) {
    Bytes out(buffer.used);
    if (!out.empty()) {
        EXPECT_NE(WorkBufCopy(buffer, out.data(), 0, buffer.used), nullptr);
    }
    return out;
}

// Gives bytes that count up from the seed and wrap after 255, so Pattern(983, 0) has 0 again at
// index 256. Neighbouring bytes differ, which makes a shift by one visible.
Bytes Pattern(std::size_t length, unsigned char seed) {
    Bytes bytes(length);
    std::iota(bytes.begin(), bytes.end(), seed);
    return bytes;
}

class WorkBufTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, and after tests that have already freed the buffer, so
    // WorkBufFree has to accept a freed descriptor. The environment is still alive here, since
    // members are destroyed only after TearDown.
    void TearDown() override { WorkBufFree(buffer); }
    Environment e;
    // Zeroed, so that TearDown meets a defined descriptor even if a test fails before its first
    // successful init.
    WorkBuf buffer{};
};

// Requests of 0 and 20000 both end at 15360, 500 is raised to 1024, and 4096 is kept. The capacity
// is the chunk size less 41 bytes: 1024 gives 983 and 4096 gives 4055.
TEST_F(WorkBufTest, ChunkSizesAreClampedAndLoseTheirHeader) {
    struct Row {
        std::int32_t requested;
        std::int32_t chunkSize;
        std::int32_t capacity;
    } rows[] = {{0, 15360, 15319}, {20000, 15360, 15319}, {500, 1024, 983}, {4096, 4096, 4055}};
    for (const Row& row : rows) {
        ASSERT_EQ(WorkBufInit(e.env, buffer, 0, 0, ' ', row.requested), 0);
        EXPECT_EQ(buffer.chunkSize, row.chunkSize);
        EXPECT_EQ(buffer.first->capacity, row.capacity);
        EXPECT_EQ(buffer.first, buffer.last); // one empty chunk for size 0
        EXPECT_EQ(buffer.used, 0);
        WorkBufFree(buffer);
    }
}

TEST_F(WorkBufTest, InitialSizeIsUsedAndFilled) {
    // 2500 bytes do not fit in two chunks of 983 (1966 bytes), so the fill byte has to reach a
    // third chunk.
    ASSERT_EQ(WorkBufInit(e.env, buffer, 2500, '*', ' ', 1024), 0);
    EXPECT_EQ(buffer.used, 2500);
    EXPECT_EQ(buffer.escape, '\0'); // a blank escape means none
    EXPECT_EQ(Contents(buffer), Bytes(2500, '*'));
    WorkBufFree(buffer);
    // The starting size is record length times record count, here 12 * 3 = 36 bytes.
    ASSERT_EQ(WorkBufInitRecords(e.env, buffer, 12, 3, '\0', '\\', 1024), 0);
    EXPECT_EQ(buffer.used, 36);
    EXPECT_EQ(buffer.kind, kWorkBufFixedRecords);
    EXPECT_EQ(buffer.escape, '\\');
}

// Random puts, inserts (inside, at the end and past it) and reads against a plain vector.
TEST_F(WorkBufTest, RandomEditsMatchAVectorModel) {
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        ASSERT_EQ(WorkBufInit(e.env, buffer, 0, '.', ' ', 1024), 0);
        Bytes model;
        // Both bounds are included, so pick(0, 3) chooses among four cases and an offset can equal
        // the current size.
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (int step = 0; step < 1500; ++step) {
            // Up to 2500 bytes can touch several chunks at once. Length 0 is possible too, and
            // then the calls must succeed although the data pointer may be null.
            const int length = pick(0, 2500);
            const Bytes data = Pattern(length, static_cast<unsigned char>(step));
            const int size = static_cast<int>(model.size());
            switch (pick(0, 3)) {
            case 0: { // put, possibly running past the end
                const int offset = pick(0, size);
                ASSERT_EQ(WorkBufPut(buffer, data.data(), offset, length), 0);
                // A put overwrites and grows the data only by what runs past the end: size 100,
                // offset 90 and length 30 give 120. The resize must come before the copy, which
                // writes through model.begin().
                model.resize(std::max<std::size_t>(model.size(), offset + length));
                std::copy(data.begin(), data.end(), model.begin() + offset);
                break;
            }
            case 1: { // insert inside the data or at its end
                const int offset = pick(0, size);
                ASSERT_EQ(WorkBufInsert(buffer, data.data(), offset, length), 0);
                model.insert(model.begin() + offset, data.begin(), data.end());
                break;
            }
            case 2: { // insert past the end: the gap takes the fill byte
                const int offset = size + pick(0, 50);
                ASSERT_EQ(WorkBufInsert(buffer, data.data(), offset, length), 0);
                // The gap is filled even when no data follows: with size 100, offset 120 and
                // length 0 the buffer must still grow to 120.
                model.resize(offset, '.');
                model.insert(model.end(), data.begin(), data.end());
                break;
            }
            default: { // locate or copy a range
                const int offset = pick(0, size);
                const int span = pick(0, size - offset);
                // The extra byte keeps area.data() usable when the span is 0, so a null result can
                // only mean a refused read.
                Bytes area(span + 1, 0xEE);
                // Locate may answer an address inside a chunk or the area itself, so the
                // comparison goes through the returned pointer and not through area.
                const auto* got = static_cast<const unsigned char*>(
                    pick(0, 1) ? WorkBufLocate(buffer, area.data(), offset, span)
                               : WorkBufCopy(buffer, area.data(), offset, span));
                ASSERT_NE(got, nullptr);
                ASSERT_TRUE(std::equal(got, got + span, model.begin() + offset));
                break;
            }
            }
            ASSERT_EQ(buffer.used, static_cast<std::int32_t>(model.size()));
            // Bounds the size the edits work on. Model and buffer are emptied together, otherwise
            // the check of used would fail at the next step.
            if (model.size() > 200000) {
                model.resize(0);
                WorkBufFree(buffer);
                ASSERT_EQ(WorkBufInit(e.env, buffer, 0, '.', ' ', 1024), 0);
            }
        }
        ASSERT_EQ(Contents(buffer), model) << seed;
        WorkBufFree(buffer);
    }
}

TEST_F(WorkBufTest, LocateHandsOutAChunkAddressOnlyWithinOneChunk) {
    ASSERT_EQ(WorkBufInit(e.env, buffer, 0, 0, ' ', 1024), 0);
    const Bytes data = Pattern(3000, 0);
    ASSERT_EQ(WorkBufPut(buffer, data.data(), 0, 3000), 0);
    Bytes area(20, 0xEE);
    void* inside = WorkBufLocate(buffer, area.data(), 10, 20);
    // Bytes 10 to 29 lie in the first chunk, so the answer points into the buffer and area keeps
    // its 0xEE filling.
    EXPECT_EQ(inside, buffer.first->data + 10);
    EXPECT_EQ(area, Bytes(20, 0xEE));
    // Bytes 975 to 994 take 8 from the first chunk and 12 from the next, so they must be gathered
    // in area to be contiguous.
    void* across = WorkBufLocate(buffer, area.data(), 975, 20); // the first chunk holds 983 bytes
    EXPECT_EQ(across, area.data());
    EXPECT_TRUE(std::equal(area.begin(), area.end(), data.begin() + 975));
    // A put through the located address copies nothing and changes nothing.
    auto* located = static_cast<unsigned char*>(WorkBufLocate(buffer, area.data(), 100, 10));
    // This writes straight into the chunk, so the change is in the buffer before the put is
    // called; the put then has the same source and destination.
    located[0] = 0xAB;
    EXPECT_EQ(WorkBufPut(buffer, located, 100, 10), 0);
    Bytes expected = data;
    expected[100] = 0xAB;
    EXPECT_EQ(Contents(buffer), expected);
}

TEST_F(WorkBufTest, InsertAtTheStartOfAFullChunkKeepsEveryByteInOrder) {
    ASSERT_EQ(WorkBufInit(e.env, buffer, 0, 0, ' ', 1024), 0);
    const Bytes full = Pattern(983, 0);
    ASSERT_EQ(WorkBufPut(buffer, full.data(), 0, 983), 0);
    ASSERT_EQ(buffer.first, buffer.last);
    const Bytes inserted = Pattern(50, 100);
    // The only chunk has no room left, so the 50 new bytes need another one, and all 983 old bytes
    // must follow them.
    ASSERT_EQ(WorkBufInsert(buffer, inserted.data(), 0, 50), 0);
    EXPECT_EQ(buffer.used, 1033);
    Bytes expected = inserted;
    expected.insert(expected.end(), full.begin(), full.end());
    EXPECT_EQ(Contents(buffer), expected);
}

TEST_F(WorkBufTest, InsertingBytesLocatedInTheShiftedTail) {
    ASSERT_EQ(WorkBufInit(e.env, buffer, 0, 0, ' ', 1024), 0);
    Bytes model = Pattern(900, 0);
    ASSERT_EQ(WorkBufPut(buffer, model.data(), 0, 900), 0);
    Bytes area(300);
    const void* source = WorkBufLocate(buffer, area.data(), 500, 300);
    ASSERT_NE(source, area.data());
    // The source points into the buffer at 500, inside the tail 400 to 899 that the insert moves.
    // The bytes wanted are those found there before the move. The total of 1200 also exceeds one
    // chunk, so the tail has to be spread.
    ASSERT_EQ(WorkBufInsert(buffer, source, 400, 300), 0);
    // Copied out first, because a vector must not insert a range of its own elements.
    const Bytes copied(model.begin() + 500, model.begin() + 800);
    model.insert(model.begin() + 400, copied.begin(), copied.end());
    EXPECT_EQ(Contents(buffer), model);
}

TEST_F(WorkBufTest, WritesThatCannotGetTheirChunksChangeNothing) {
    ASSERT_EQ(WorkBufInit(e.env, buffer, 0, 0, ' ', 1024), 0);
    const Bytes start = Pattern(1500, 7);
    ASSERT_EQ(WorkBufPut(buffer, start.data(), 0, 1500), 0);
    const Bytes big = Pattern(5000, 1);
    // The 1500 bytes occupy two chunks, and each write below needs at least 6000 bytes in total,
    // which is seven chunks of 983. The first, second or third new request therefore fails while
    // the write is still incomplete, and chunks obtained before that must leave no trace in the
    // data.
    for (int failAt : {1, 2, 3}) {
        FailMemoryFrom failing(failAt);
        EXPECT_EQ(WorkBufInsert(buffer, big.data(), 10, 5000), 4);
        EXPECT_EQ(WorkBufPut(buffer, big.data(), 1000, 5000), 4);
        EXPECT_EQ(WorkBufInsert(buffer, big.data(), 1600, 5000), 4);
        EXPECT_EQ(Contents(buffer), start) << failAt;
    }
    EXPECT_EQ(e.env.returnCode, 0); // the buffer's memory requests keep the caller's codes
}

TEST_F(WorkBufTest, RecordsAppendOnlyDirectlyAfterTheLast) {
    ASSERT_EQ(WorkBufInitRecords(e.env, buffer, 8, 2, 0, ' ', 1024), 0);
    const Bytes record = Pattern(8, 1);
    // Records count from 1 and two exist, so record 3 lands at offset 16 and used becomes 24.
    // Record 5 would leave a hole at 4 and is refused.
    EXPECT_EQ(WorkBufPutRecord(buffer, record.data(), 3), 0);
    EXPECT_EQ(buffer.used, 24);
    EXPECT_EQ(WorkBufPutRecord(buffer, record.data(), 5), 4);
    Bytes area(8);
    EXPECT_NE(WorkBufCopyRecord(buffer, area.data(), 3), nullptr);
    EXPECT_EQ(area, record);
    EXPECT_EQ(WorkBufCopyRecord(buffer, area.data(), 4), nullptr);
    EXPECT_EQ(WorkBufLocateRecord(buffer, area.data(), 0), nullptr);
}

// Every read and write that reaches outside the data or the descriptor's kind is refused, and the caller's
// area is left as it was.
TEST_F(WorkBufTest, OutOfRangeRequestsFail) {
    ASSERT_EQ(WorkBufInit(e.env, buffer, 100, 0, ' ', 1024), 0);
    Bytes area(64, 0xEE);
    const Bytes data = Pattern(64, 0);
    EXPECT_EQ(WorkBufCopy(buffer, area.data(), 90, 11), nullptr);
    EXPECT_EQ(WorkBufLocate(buffer, area.data(), -1, 4), nullptr);
    EXPECT_EQ(WorkBufCopy(buffer, area.data(), 0, -1), nullptr);
    // Offset plus length exceeds the 32-bit range here, so a check that simply added them could
    // wrap and let the request through.
    EXPECT_EQ(WorkBufCopy(buffer, area.data(), 2147483647, 2), nullptr);
    EXPECT_EQ(area, Bytes(64, 0xEE));
    // A put may start at used (100) at the latest. Unlike an insert, it doesn't fill a gap.
    EXPECT_EQ(WorkBufPut(buffer, data.data(), 101, 4), 4);
    EXPECT_EQ(WorkBufPut(buffer, data.data(), -4, 4), 4);
    // An insert past the end is normally allowed, but here the resulting size would not fit in 32
    // bits.
    EXPECT_EQ(WorkBufInsert(buffer, data.data(), 2147483647, 4), 4);
    EXPECT_EQ(WorkBufPut(buffer, nullptr, 0, 4), 4);
    EXPECT_EQ(WorkBufPutRecord(buffer, data.data(), 1), 4); // a byte buffer has no records
    EXPECT_EQ(WorkBufCopyRecord(buffer, area.data(), 1), nullptr);
    EXPECT_EQ(buffer.used, 100);
    WorkBufFree(buffer);
    EXPECT_EQ(WorkBufPut(buffer, data.data(), 0, 4), 4); // a freed descriptor
    EXPECT_EQ(WorkBufCopy(buffer, area.data(), 0, 0), nullptr);
}

TEST_F(WorkBufTest, VariableBufferAndListInitialisation) {
    // The descriptor itself holds 8-byte records in 1024-byte chunks, while inner holds the data
    // with the requested chunk size. A byte put therefore raises inner->used and leaves the outer
    // used at 0.
    ASSERT_EQ(WorkBufInitVariable(e.env, buffer, 0, 0, ' ', 2048), 0);
    EXPECT_EQ(buffer.kind, kWorkBufVariableRecords);
    EXPECT_EQ(buffer.recordLength, 8);
    EXPECT_EQ(buffer.chunkSize, 1024);
    ASSERT_NE(buffer.inner, nullptr);
    EXPECT_EQ(buffer.inner->chunkSize, 2048);
    const Bytes data = Pattern(10, 0);
    EXPECT_EQ(WorkBufPut(buffer, data.data(), 0, 10), 0); // byte operations reach the data
    EXPECT_EQ(buffer.inner->used, 10);
    EXPECT_EQ(buffer.used, 0);
    WorkBufFree(buffer);

    WorkBuf a{}, b{}, c{};
    WorkBuf* list[] = {&a, &b, &c, nullptr};
    // Entries match the list by position, and the null pointer ends the list. The second entry
    // asks for 4 * 5 = 20 bytes.
    const WorkBufDescription descriptions[] = {
        {10, 0, 0, 0, ' ', 0, 0}, {0, 4, 5, 0, ' ', 0, 1}, {0, 0, 0, 0, ' ', 0, 2}};
    {
        FailMemoryFrom failing(3); // a's chunk, b's chunk, then c fails
        EXPECT_EQ(WorkBufInitList(e.env, list, descriptions), 4);
    }
    // Buffers made before the failure stay initialised and belong to the caller, who frees the
    // whole list. The untouched c must not disturb that.
    EXPECT_EQ(a.used, 10);
    EXPECT_EQ(b.used, 20);
    EXPECT_EQ(c.first, nullptr);
    EXPECT_EQ(c.environment, nullptr);
    EXPECT_EQ(WorkBufFreeList(list), 0);
    EXPECT_EQ(a.first, nullptr);
}

// Passed through the sort as an opaque pointer. The counters tell which form of comparison the
// sort used.
struct SortContext {
    std::vector<int> keys; // key of each record value
    int flagOneCalls = 0;
    int flagZeroCalls = 0;
};

// Reads a 4-byte record by its number, counted from 1. The value is an index into
// SortContext::keys, counted from 0.
std::int32_t RecordValue(WorkBuf& buffer, std::int32_t record) {
    std::int32_t value = 0;
    WorkBufCopyRecord(buffer, &value, record);
    return value;
}

// With a nonzero flag, i is a record value the sort holds outside the buffer; with 0 it is a
// record number to be read. j is a record number in both cases. For flag 1, i = 7 and j = 3,
// keys[7] is compared with the key of the value in record 3.
std::int32_t CompareKeys(WorkBuf& buffer, void* context, std::int32_t i, std::int32_t j, int flag) {
    auto& sort = *static_cast<SortContext*>(context);
    ++(flag ? sort.flagOneCalls : sort.flagZeroCalls);
    const int left = sort.keys[flag ? i : RecordValue(buffer, i)];
    const int right = sort.keys[RecordValue(buffer, j)];
    return left < right ? -1 : left > right ? 1 : 0;
}

TEST_F(WorkBufTest, SortOrdersLikeStableSort) {
    // Covers an empty buffer, a single record, and both sides of the step from 9 to 10 records,
    // above which the order of equal keys is not checked.
    for (int count : {0, 1, 2, 9, 10, 57, 3000}) {
        for (int distinctKeys : {3, 1000000}) {
            std::mt19937 random(count * 31 + distinctKeys);
            SortContext context;
            std::vector<std::int32_t> values(count);
            std::iota(values.begin(), values.end(), 0);
            // Keys run from 0 to distinctKeys inclusive, so the bound 3 gives many ties in the
            // larger counts and 1000000 gives few.
            for (int k = 0; k < count; ++k) {
                context.keys.push_back(std::uniform_int_distribution<int>(0, distinctKeys)(random));
            }
            ASSERT_EQ(WorkBufInitRecords(e.env, buffer, 4, 0, 0, ' ', 1024), 0);
            for (int k = 0; k < count; ++k) {
                ASSERT_EQ(WorkBufPutRecord(buffer, &values[k], k + 1), 0);
            }
            ASSERT_EQ(WorkBufSortRecords(buffer, &context, count, &CompareKeys), 0);
            std::stable_sort(values.begin(), values.end(), [&](std::int32_t a, std::int32_t b) {
                return context.keys[a] < context.keys[b];
            });
            std::vector<std::int32_t> sorted;
            for (int k = 1; k <= count; ++k) {
                sorted.push_back(RecordValue(buffer, k));
            }
            auto keysOf = [&](const std::vector<std::int32_t>& v) {
                std::vector<int> keys;
                for (std::int32_t value : v) {
                    keys.push_back(context.keys[value]);
                }
                return keys;
            };
            // Compares keys and not values, since records with equal keys may change places in
            // larger sorts.
            EXPECT_EQ(keysOf(sorted), keysOf(values)) << count;
            // Equal keys alone could hide a loss: if values 2 and 7 share a key, a result holding
            // 2 twice would pass the check above but not this one.
            std::vector<std::int32_t> permutation = sorted; // every record still there once
            std::sort(permutation.begin(), permutation.end());
            std::vector<std::int32_t> identity(count);
            std::iota(identity.begin(), identity.end(), 0);
            EXPECT_EQ(permutation, identity);
            if (count <= 9) { // insertion sort only: stable, and every comparison places a held record
                EXPECT_EQ(sorted, values) << count;
                EXPECT_EQ(context.flagZeroCalls, 0);
            }
            WorkBufFree(buffer);
        }
    }
}

TEST_F(WorkBufTest, SortRefusesWhatIsNotABufferOfFourByteRecords) {
    SortContext context;
    ASSERT_EQ(WorkBufInitRecords(e.env, buffer, 8, 4, 0, ' ', 1024), 0);
    EXPECT_EQ(WorkBufSortRecords(buffer, &context, 4, &CompareKeys), 4);
    WorkBufFree(buffer);
    ASSERT_EQ(WorkBufInitRecords(e.env, buffer, 4, 4, 0, ' ', 1024), 0);
    EXPECT_EQ(WorkBufSortRecords(buffer, &context, 5, &CompareKeys), 4); // more records than it holds
    // The refusal must come before any comparison; keys is empty, so a call would index outside
    // it.
    EXPECT_EQ(context.flagZeroCalls + context.flagOneCalls, 0);
}

} // namespace
} // namespace csgen::test
