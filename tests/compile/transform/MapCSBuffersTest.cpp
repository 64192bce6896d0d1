/*
 * Checks the byte stores from which a transform image is put together: a growing buffer, the
 * constant pool, the instruction records, and the element and variable tables, which expose their
 * contents as that same buffer type. Tests fill a store through its add or emit calls and compare
 * sizes or raw bytes written as hex text. Where layout depends on the host, a PlatformScope is
 * opened first, because the bytes are already in host order when they are read back. Refused
 * writes leave the contents alone, raise a failure flag that stays set and send a report, which
 * RecordingMessageSink collects.
 */
#include "compile/transform/MapCSCodeBuffer.h"
#include "compile/transform/MapCSConstPool.h"
#include "compile/transform/MapCSElementTable.h"
#include "compile/transform/MapCSVariableTable.h"
#include "tests/compile/language/MapCSModelDouble.h"
#include "tests/compile/transform/TransformTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Does no bounds check of its own: offset plus count must stay within the buffer's size, so
// callers assert the size first where it could fall short.
std::string Bytes(const CMapCSByteBuffer& buffer, std::size_t offset, std::size_t count) {
    return HexBytes(buffer.GetData() + offset, count);
}

} // namespace

TEST(MapCSByteBuffer, GrowsGeometricallyFromItsFirstBlock) {
    const std::vector<uint8_t> bytes(300, 0x5A);
    CMapCSByteBuffer large;
    EXPECT_EQ(large.GetCapacity(), 256u);
    large.Append(bytes.data(), 300);
    EXPECT_EQ(large.GetCapacity(), 512u);

    // An exact fit must not move the block: 256 bytes stay in the first 256, and only byte 257
    // doubles it.
    CMapCSByteBuffer full;
    full.Append(bytes.data(), 256);
    EXPECT_EQ(full.GetCapacity(), 256u);
    full.Append(bytes.data(), 1);
    EXPECT_EQ(full.GetCapacity(), 512u);
    EXPECT_EQ(full.GetSize(), 257u);
    EXPECT_EQ(full.GetData()[256], 0x5A);

    // A megabyte in small appends moves the block a logarithmic number of times.
    CMapCSByteBuffer many;
    // Twelve doublings take 256 to 1,048,576, enough for the 1,000,000 bytes appended here; the
    // limit of 13 leaves room for counting the first block as well. Growth by a fixed step would
    // exceed it by far.
    for (int k = 0; k < 10000; ++k)
        many.Append(bytes.data(), 100);
    EXPECT_EQ(many.GetSize(), 1000000u);
    EXPECT_LE(many.GetReallocations(), 13u);
}

TEST(MapCSByteBuffer, AReservedBlockKeepsItsBytesAndGrowsGeometricallyPastIt) {
    const std::vector<uint8_t> bytes(1000, 0x5A);
    CMapCSByteBuffer buffer;
    const uint8_t three[3] = {1, 2, 3};
    buffer.Append(three, 3);
    buffer.Reserve(1000);
    // Reserve takes the figure exactly instead of rounding it up to the next doubling, 1024.
    EXPECT_EQ(buffer.GetCapacity(), 1000u);
    EXPECT_EQ(Bytes(buffer, 0, 3), "01 02 03");
    // A smaller figure than the block leaves it as it is.
    buffer.Reserve(500);
    EXPECT_EQ(buffer.GetCapacity(), 1000u);
    // Taken after the reserve, so the comparisons below count only moves caused by appends. The 3
    // bytes present plus 997 fill the 1000 exactly and must cause none.
    const std::size_t moves = buffer.GetReallocations();
    buffer.Append(bytes.data(), 997);
    EXPECT_EQ(buffer.GetReallocations(), moves);
    // Short by one byte: the block doubles instead of growing by what was missing.
    buffer.Append(bytes.data(), 1);
    EXPECT_EQ(buffer.GetCapacity(), 2000u);
    EXPECT_EQ(buffer.GetReallocations(), moves + 1);
    EXPECT_EQ(buffer.GetSize(), 1001u);
    EXPECT_EQ(Bytes(buffer, 0, 4), "01 02 03 5A");
}

TEST(MapCSByteBuffer, WritesOnlyOverBytesAlreadyWritten) {
    RecordingMessageSink messages;
    CMapCSByteBuffer buffer;
    const uint8_t four[4] = {1, 2, 3, 4};
    buffer.Append(four, 4);
    const uint8_t two[2] = {9, 9};
    EXPECT_TRUE(buffer.WriteAt(2, two, 2));
    EXPECT_EQ(Bytes(buffer, 0, 4), "01 02 09 09");
    EXPECT_TRUE(messages.reports.empty());

    // Three ways to miss the 4 written bytes: starting inside but ending at 5, starting right at
    // the end, and an offset so large that offset plus count wraps round to 1. A check that merely
    // compared that sum with the size would let the last one through.
    const struct {
        std::size_t offset;
        std::size_t count;
    } outside[] = {{3, 2}, {4, 1}, {std::numeric_limits<std::size_t>::max(), 2}};
    for (const auto& c : outside) {
        EXPECT_FALSE(buffer.WriteAt(c.offset, two, c.count)) << c.offset;
    }
    EXPECT_EQ(Bytes(buffer, 0, 4), "01 02 09 09");
    EXPECT_EQ(buffer.GetSize(), 4u);
    EXPECT_TRUE(buffer.HasFailed());
    ASSERT_EQ(messages.reports.size(), 3u);
    EXPECT_EQ(messages.reports[0].id, 16754u);
}

TEST(MapCSConstPool, DescriptorsPointAtTheirValues) {
    const PlatformScope platform(kTargetLittleEndian);
    CMapCSConstPool pool;
    // An empty string still gets a descriptor and a 2-byte terminator in the data, which is why
    // "AB" starts at offset 2 below.
    EXPECT_EQ(pool.AddString(""), 0);
    EXPECT_EQ(pool.AddString("AB"), 1);
    EXPECT_EQ(pool.AddString("C"), 2);
    // Any nonzero boolean is meant here by 2: the data holds a single byte 01 for it.
    EXPECT_EQ(pool.AddBoolean(2), 3);
    EXPECT_EQ(pool.AddReal(1.0), 4);
    // Names share the data area but get no descriptor. The result is therefore a byte offset, 2 +
    // 6 + 4 + 1 + 8 = 21, and the count stays at 5.
    EXPECT_EQ(pool.AddName("N1"), 21);
    EXPECT_EQ(pool.GetCount(), 5);

    const auto& d = pool.GetDescriptors();
    ASSERT_EQ(d.GetSize(), 5u * 16);
    // A descriptor is four words: byte size without the terminator, zero, type and data offset.
    // "AB" thus has size 4 although it takes up 6 bytes.
    EXPECT_EQ(Bytes(d, 0, 16), "00 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00");
    EXPECT_EQ(Bytes(d, 16, 16), "04 00 00 00 00 00 00 00 05 00 00 00 02 00 00 00");
    // The second string starts 2 x (first length + 1) behind the first.
    EXPECT_EQ(Bytes(d, 32, 16), "02 00 00 00 00 00 00 00 05 00 00 00 08 00 00 00");
    EXPECT_EQ(Bytes(d, 48, 16), "01 00 00 00 00 00 00 00 01 00 00 00 0C 00 00 00");
    // Values are packed without alignment: the real follows the one-byte boolean directly, at
    // offset 13.
    EXPECT_EQ(Bytes(d, 64, 16), "08 00 00 00 00 00 00 00 03 00 00 00 0D 00 00 00");
    EXPECT_EQ(Bytes(pool.GetData(), 0, 23), "00 00 41 00 42 00 00 00 43 00 00 00 01 "
                                            "00 00 00 00 00 00 F0 3F 4E 00");
    EXPECT_EQ(pool.GetData().GetSize(), 27u);
    EXPECT_FALSE(pool.HasFailed());
}

TEST(MapCSConstPool, AlignDataPadsToFourBytes) {
    const struct {
        int booleans;
        std::size_t aligned;
    } cases[] = {{0, 0}, {8, 8}, {9, 12}, {10, 12}, {11, 12}};
    // Each boolean takes one byte, so the count is also the unpadded length. An empty pool and one
    // already at a multiple of four must gain nothing.
    for (const auto& c : cases) {
        CMapCSConstPool pool;
        for (int k = 0; k < c.booleans; ++k)
            pool.AddBoolean(1);
        pool.AlignData();
        EXPECT_EQ(pool.GetData().GetSize(), c.aligned) << c.booleans;
        for (std::size_t k = c.booleans; k < c.aligned; ++k)
            EXPECT_EQ(pool.GetData().GetData()[k], 0) << k;
    }
}

TEST(MapCSConstPool, RealTheHostCannotHoldFailsTheCompile) {
    const PlatformScope platform(kTargetHexFloat);
    RecordingMessageSink messages;
    CMapCSConstPool pool;
    EXPECT_EQ(pool.AddReal(-2.5), 0);
    // In hexadecimal floating point 2.5 is 0.15625 x 16: fraction 28, exponent byte 41, and C1
    // once the sign bit is added.
    EXPECT_EQ(Bytes(pool.GetData(), 0, 8), "C1 28 00 00 00 00 00 00");
    EXPECT_FALSE(pool.HasFailed());
    // Infinity has no form in this format. The call still hands out the next index, so the failure
    // shows only in HasFailed and the report.
    EXPECT_EQ(pool.AddReal(std::numeric_limits<double>::infinity()), 1);
    EXPECT_TRUE(pool.HasFailed());
    ASSERT_EQ(messages.reports.size(), 1u);
    EXPECT_EQ(messages.reports[0].id, 16754u);
    EXPECT_NE(messages.reports[0].text.find("inf"), std::string::npos) << messages.reports[0].text;
}

TEST(MapCSCodeBuffer, RecordsInTheHostsByteOrder) {
    const PlatformScope platform(kTargetHexFloat);
    CMapCSCodeBuffer code;
    // Emit calls return the byte offset of the record they wrote. A record has an 8-byte head
    // (4-byte opcode, 2-byte length, 2-byte operand count), then 8 bytes per operand, then a
    // 4-byte word in those that carry a target: 8 + 8 + 4 = 20 for the begin record.
    EXPECT_EQ(code.EmitJump(0), 0);
    EXPECT_EQ(code.EmitBeginM({1, 0, 7}, 0), 12);
    EXPECT_EQ(code.EmitJumpIfFalse({3, -1, -2}, 5), 32);
    EXPECT_EQ(code.EmitMove({2, 0, 1}, {5, 0, 3}), 52);
    EXPECT_EQ(code.EmitPerform(-1), 76);
    EXPECT_EQ(code.EmitEndM(), 88);
    EXPECT_EQ(code.EmitEnd(), 96);
    const CMapCSInstrOperand three[] = {{5, 0, 1}, {5, 0, 2}, {3, 0, 3}};
    // The generic form derives length and count from the operands: 8 + 3 x 8 = 32, written as 00
    // 20, and 3.
    EXPECT_EQ(code.EmitGeneric(0xFFFF0032, three), 104);
    ASSERT_EQ(code.GetSize(), 136u);
    const auto& b = code.GetBuffer();
    EXPECT_EQ(Bytes(b, 0, 12), "FF FF 00 11 00 0C 00 00 00 00 00 00");
    EXPECT_EQ(Bytes(b, 12, 20), "FF FF 00 01 00 14 00 01 00 01 00 00 00 00 00 07 00 00 00 00");
    EXPECT_EQ(Bytes(b, 32, 20), "FF FF 00 13 00 14 00 01 00 03 FF FF FF FF FF FE 00 00 00 05");
    // The move keeps the command processor's order: destination first.
    EXPECT_EQ(Bytes(b, 52, 24), "FF FF 00 10 00 18 00 02 00 02 00 00 00 00 00 01 00 05 00 00 00 00 00 03");
    EXPECT_EQ(Bytes(b, 76, 12), "FF FF 00 17 00 0C 00 00 FF FF FF FF");
    EXPECT_EQ(Bytes(b, 88, 16), "FF FF 00 06 00 08 00 00 FF FF 00 00 00 08 00 00");
    EXPECT_EQ(Bytes(b, 104, 8), "FF FF 00 32 00 20 00 03");
}

TEST(MapCSCodeBuffer, PatchesLandBehindTheOperandsOfTheirRecord) {
    const PlatformScope platform(kTargetLittleEndian);
    RecordingMessageSink messages;
    CMapCSCodeBuffer code;
    const int jump = code.EmitJump(0);
    const int begin = code.EmitBeginM({1, 0, 0}, 0);
    const int reference = code.EmitReference({2, 0, 4});
    // The last argument is the record's operand count. The target word lies at record + 8 + 8 x
    // count, so at +16 for the begin record and +8 for the plain jump.
    code.PatchJump(0x11223344, begin, 1);
    code.PatchJump(0x55667788, jump, 0);
    code.PatchOperand({9, 8, 7}, reference);
    const auto& b = code.GetBuffer();
    EXPECT_EQ(Bytes(b, jump + 8, 4), "88 77 66 55");
    EXPECT_EQ(Bytes(b, begin + 16, 4), "44 33 22 11");
    EXPECT_EQ(Bytes(b, begin + 8, 8), "01 00 00 00 00 00 00 00");
    EXPECT_EQ(Bytes(b, reference + 8, 8), "09 00 08 00 07 00 00 00");
    EXPECT_TRUE(messages.reports.empty());
    EXPECT_FALSE(b.HasFailed());

    const std::string before = Bytes(b, 0, code.GetSize());
    code.PatchJump(1, reference, 1); // its trailing word would lie behind the code
    // Here and in the next line the sum alone looks valid: -12 + 8 + 8 is 4, and 0 + 8 - 8 is 0,
    // both inside the code. Record position and operand count must each be refused when negative,
    // or a record head would be overwritten.
    code.PatchJump(1, -12, 1);
    code.PatchJump(1, 0, -1);
    // Adding these two in int would overflow, so the range check has to work without that sum.
    code.PatchJump(1, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    code.PatchOperand({1, 1, 1}, reference + 8);
    code.PatchOperand({1, 1, 1}, -8);
    EXPECT_EQ(Bytes(b, 0, code.GetSize()), before);
    EXPECT_TRUE(b.HasFailed());
    EXPECT_EQ(messages.reports.size(), 6u);
}

TEST(MapCSRecordTables, ElementAndVariableRecords) {
    const PlatformScope platform(kTargetBigEndian);
    CMapCSElementTable elements;
    EXPECT_EQ(elements.AddElementRecord(6, 2, -1, 1, -1, 0, 5, 0x03000000), 0);
    EXPECT_EQ(elements.AddElementRecord(0, 0, 0, -1, -1, 1, 0, 0x01000000), 1);
    EXPECT_EQ(elements.GetCount(), 2);
    // The document position is not kept: word 1 stays zero.
    EXPECT_EQ(Bytes(elements.GetRecords(), 0, 36), "00 00 00 06 00 00 00 00 FF FF FF FF 00 00 00 01 "
                                                   "FF FF FF FF 00 00 00 00 00 00 00 05 03 00 00 00 "
                                                   "00 00 00 00");

    CMapCSVariableTable variables;
    EXPECT_EQ(variables.AddVariableRecord("TOTAL", 3, 1, 8), 0);
    // A variable record is 80 bytes: 64 for the name, three words for the numbers and a zero word.
    // With 40 characters only 31 are kept, so the last unit of the name field remains zero.
    EXPECT_EQ(variables.AddVariableRecord(std::string(40, 'V'), 5, 4, 80), 1);
    ASSERT_EQ(variables.GetRecords().GetSize(), 160u);
    EXPECT_EQ(Bytes(variables.GetRecords(), 0, 12), "00 54 00 4F 00 54 00 41 00 4C 00 00");
    EXPECT_EQ(Bytes(variables.GetRecords(), 60, 20),
              "00 00 00 00 00 00 00 03 00 00 00 01 00 00 00 08 00 00 00 00");
    // A long name fills its 31 units and is cut there.
    EXPECT_EQ(Bytes(variables.GetRecords(), 80 + 58, 22),
              "00 56 00 56 00 00 00 00 00 05 00 00 00 04 00 00 00 50 00 00 00 00");
}
