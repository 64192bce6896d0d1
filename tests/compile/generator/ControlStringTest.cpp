/*
 * Checks how a stream of bytes is cut into numbered control string rows, and how those rows are
 * stored, refused and deleted. The fixture starts a record, appends the stream in pieces and marks
 * the final piece, which writes out what is still in the record. The fill position is shared
 * between the calls: it counts from the start of the record, including the 44-byte record header,
 * and must be carried unchanged from one append to the next. Later tests bypass the append and
 * call the store and the delete request directly with the same key.
 */
#include "compile/generator/ControlStringAppend.h"

#include "compile/generator/CtrlString.h"
#include "compile/generator/DatabaseRequest.h"
#include "tests/compile/generator/GeneratorTestSupport.h"
#include "tests/compile/generator/MemoryControlStrings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <vector>

namespace csgen::test {
namespace {

// Builds the 22-byte key: type padded to 4, name padded to 16, then two zero bytes. The zeros are
// set last because the blanks fill the whole structure first. Type and name must fit their fields,
// as their length is not checked.
ControlStringKey MakeKey(std::string_view type, std::string_view name) {
    ControlStringKey key;
    std::memset(&key, ' ', sizeof key);
    std::memcpy(key.recordType, type.data(), type.size());
    std::memcpy(key.name, name.data(), name.size());
    key.zero[0] = key.zero[1] = '\0';
    return key;
}

// The bytes repeat only roughly: k * 7 alone would start over every 256 bytes, and k / 251 shifts
// the pattern. Byte 256, for example, is 1792 + 1, which is 1 after the cut to 8 bits, while byte
// 0 is 0. A block stored twice or out of place therefore shows up in the comparison.
std::vector<std::byte> Stream(std::size_t length) {
    std::vector<std::byte> bytes(length);
    for (std::size_t k = 0; k < length; ++k) {
        bytes[k] = std::byte(k * 7 + k / 251);
    }
    return bytes;
}

class ControlStringTest : public ::testing::Test {
protected:
    // Starts a control string and appends the stream in the given pieces, `last` with the final one. A
    // first record with a 256-byte control-string header takes the stream's first 256 bytes as that header.
    void Generate(const std::vector<std::byte>& stream, const std::vector<std::size_t>& pieces,
                  bool withHeader) {
        ASSERT_EQ(StartControlStringRecord(e.env, record, "MP", "MAP1"), 0);
        used = kControlStringHeaderLength;
        std::size_t position = 0;
        if (withHeader) {
            std::memcpy(record.data, stream.data(), 256);
            // 44 bytes of record header plus the 256 bytes just copied, so the first record has
            // 3744 bytes left.
            used = 300;
            position = 256;
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            AppendControlStringData(e.env, key, record, used, std::span(stream).subspan(position, pieces[k]),
                                    k + 1 == pieces.size());
            position += pieces[k];
        }
    }

    MemoryWriter writer;
    Environment e{nullptr, nullptr, nullptr, &writer};
    ControlStringKey key = MakeKey("MP", "MAP1");
    ControlStringRecord record{};
    std::int32_t used = 0;
};

TEST_F(ControlStringTest, StreamsAreCutIntoRecordsOfAtMost4000DataBytes) {
    // Used lengths include the 44-byte header: 4001 bytes give 4044 and 44 + 1 = 45. An exact fit
    // leaves no empty record behind, and a final call without bytes still writes the 10 bytes
    // waiting in the record, as 54.
    struct Row {
        const char* label;
        std::size_t streamLength; // header included
        std::vector<std::size_t> pieces;
        bool withHeader;
        std::vector<std::int32_t> usedLengths;
    } rows[] = {
        {"exactly 4000 bytes", 4000, {4000}, false, {4044}},
        {"4001 bytes", 4001, {4001}, false, {4044, 45}},
        {"4001 bytes in pieces", 4001, {1000, 1000, 1000, 1000, 1}, false, {4044, 45}},
        {"3744 bytes after a 256-byte header", 4000, {3744}, true, {4044}},
        {"3745 bytes after a 256-byte header", 4001, {3745}, true, {4044, 45}},
        {"two full records", 8000, {5000, 3000}, false, {4044, 4044}},
        {"a closing call without bytes", 10, {10, 0}, false, {54}},
    };
    for (const Row& row : rows) {
        writer.set.rows.clear();
        const std::vector<std::byte> stream = Stream(row.streamLength);
        Generate(stream, row.pieces, row.withHeader);
        ASSERT_EQ(e.env.returnCode, 0) << row.label;
        // After the final piece the fill is back at the header length, so the record is empty for
        // further data.
        EXPECT_EQ(used, kControlStringHeaderLength) << row.label;
        const auto& rows = writer.set.rows;
        ASSERT_EQ(rows.size(), row.usedLengths.size()) << row.label;
        std::vector<std::byte> stored;
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const bool last = n + 1 == rows.size();
            EXPECT_EQ(rows[n].csBytes, row.usedLengths[n]) << row.label;
            EXPECT_EQ(rows[n].csLinum, static_cast<std::int16_t>(n + 1)) << row.label;
            // The continuation mark is 1 on a row that another one follows and 0 on the last.
            EXPECT_EQ(rows[n].csCont, last ? "0" : "1") << row.label;
            EXPECT_EQ(rows[n].strings.size(), std::size_t(row.usedLengths[n] - 44)) << row.label;
            EXPECT_EQ(rows[n].mapId, "MAP1");
            EXPECT_EQ(rows[n].csType, "MP  ");
            stored.insert(stored.end(), rows[n].strings.begin(), rows[n].strings.end());
        }
        EXPECT_EQ(stored, stream) << row.label;
    }
}

// 9000 bytes make rows of 4000, 4000 and 1000. Their date and time must be equal, since the rows
// form one string.
TEST_F(ControlStringTest, EveryRecordCarriesTheGenerationDateAndTime) {
    Generate(Stream(9000), {9000}, false);
    ASSERT_EQ(writer.set.rows.size(), 3u);
    for (const ControlStringRow& row : writer.set.rows) {
        EXPECT_EQ(row.genDate, writer.set.rows[0].genDate);
        EXPECT_EQ(row.genTime, writer.set.rows[0].genTime);
        EXPECT_EQ(row.genDate.size(), 8u);
        ASSERT_EQ(row.genTime.size(), 4u);
        EXPECT_TRUE(std::all_of(row.genTime.begin(), row.genTime.end(), ::isdigit));
    }
    EXPECT_EQ(record.ready, 'Y');
    EXPECT_EQ(writer.keys.at(0), std::string("MP  MAP1") + std::string(12, ' ') + std::string(2, '\0'));
}

// 10000 bytes need three rows. The second write fails, so one row is stored, the third is not
// tried, and the fill stays at the full record instead of going back to the header length.
TEST_F(ControlStringTest, AFailedWriteStopsTheString) {
    writer.set.failAtRow = 2;
    Generate(Stream(10000), {10000}, false);
    EXPECT_EQ(e.env.returnCode, kRcRecordError);
    EXPECT_EQ(writer.set.rows.size(), 1u);
    EXPECT_EQ(used, kControlStringRecordLength);
}

TEST_F(ControlStringTest, AFillOutsideTheRecordIsRefused) {
    ASSERT_EQ(StartControlStringRecord(e.env, record, "MP", "MAP1"), 0);
    const ControlStringRecord before = record;
    const std::vector<std::byte> data = Stream(10);
    // A fill may run from 44 to 4044; 43 and 4045 are the nearest values outside it. A refused
    // call changes neither the fill nor a byte of the record.
    for (std::int32_t bad : {43, 4045, -5, 100000}) {
        used = bad;
        AppendControlStringData(e.env, key, record, used, data, 1);
        EXPECT_EQ(e.env.returnCode, kRcSevereError) << bad;
        EXPECT_EQ(e.env.reasonCode, kReasonSevere) << bad;
        EXPECT_EQ(used, bad);
    }
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    EXPECT_TRUE(writer.set.rows.empty());
}

// A record whose lengths do not describe it is not stored: nothing is read past its data area.
TEST_F(ControlStringTest, TheStoreRefusesARecordThatClaimsMoreThanItHolds) {
    // Each row breaks one limit: a data length above 4000, a negative one, and a block one byte
    // short of 4060. The last is refused although its 10 data bytes would fit.
    struct Row {
        std::int16_t dataLength;
        std::int16_t blockLength;
    } rows[] = {{4001, 4060}, {-1, 4060}, {10, 4059}};
    for (const Row& row : rows) {
        RSCB control{};
        control.recordGroup = kGroupControlString;
        std::memcpy(control.key, &key, sizeof key);
        ControlStringArea area{};
        area.head.length = row.blockLength;
        area.record.dataLength = row.dataLength;
        // A marker value: the store sets the return code but must leave the reason code as it was.
        e.env.reasonCode = 5;
        EXPECT_EQ(writer.rcsisrt(e.env, control, area.head), FALSE);
        EXPECT_EQ(e.env.returnCode, kRcRecordError);
        EXPECT_EQ(e.env.reasonCode, 5);
    }
    EXPECT_TRUE(writer.set.rows.empty());
}

TEST_F(ControlStringTest, DeletingTheRowsOfAKey) {
    Generate(Stream(5000), {5000}, false);
    ControlStringRecord request{};
    std::int32_t count = 0;
    // The view takes its length from the structure, so the two zero bytes at the end of the key
    // are kept.
    const std::string_view keyText(reinterpret_cast<const char*>(&key), sizeof key);
    const auto requestBytes = std::as_writable_bytes(std::span(&request, 1));
    // Request 8 deletes, despite the name of the function. 5000 bytes were stored as two rows, and
    // a second delete that finds nothing is still a success.
    ReadDatabaseRecord(e.env, 8, keyText, requestBytes, &count);
    EXPECT_EQ(e.env.returnCode, 0);
    EXPECT_EQ(writer.set.deletedRows, 2);
    ReadDatabaseRecord(e.env, 8, keyText, requestBytes, &count); // a key without rows
    EXPECT_EQ(e.env.returnCode, 0);
    writer.set.readFails = true;
    ReadDatabaseRecord(e.env, 8, keyText, requestBytes, &count);
    EXPECT_EQ(e.env.returnCode, kRcSevereError);
    EXPECT_EQ(e.env.reasonCode, kReasonSevere);
    // Without a row set, both the insert and the delete handler answer FALSE.
    writer.hasSet = false;
    RSCB control{};
    RSDB data{};
    EXPECT_EQ(writer.rcsisrt(e.env, control, data), FALSE);
    EXPECT_EQ(writer.rcsdlet(e.env, control, data), FALSE);
}

} // namespace
} // namespace csgen::test
