/*
 * Checks how a request number is turned into a handler call and how the handler's answer reaches
 * the caller. A fake stands in for the map and standard record handlers, notes what it was asked
 * and answers with numbered records, either behind the data block or in a work buffer. The number
 * of records it delivers and the number it claims are set apart, so the tests can give answers
 * that contradict themselves. The request has to compare the claimed count with its own limit, the
 * caller's area and the bytes received before it copies.
 */
#include "compile/generator/DatabaseRequest.h"

#include "compile/generator/RecordHandlers.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace csgen::test {
namespace {

using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;

// Answers every request with `delivered` records of the row's length (each filled with its number) and
// claims `claimed` records.
class FakeLoaders : public CMapRecordHandler, public CStandardRecordHandler {
public:
    BOOL rtprstp(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 264); }
    BOOL rtprasu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 104); }
    BOOL rtpradu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 112); }
    BOOL rtprssu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 104); }
    BOOL rtprsdd(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 112); }
    BOOL rtprrul(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 200); }
    CDataFormatRecordHandler* GetAdf() override { return nullptr; }
    BOOL rscrstd(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 126); }
    BOOL rscrtrd(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 75); }
    BOOL rscrsgd(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 66); }
    BOOL rscrded(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 90); }
    BOOL rscrasu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 44); }
    BOOL rscradu(ServiceEnvironment& e, RSCB& c, RSDB& d) override { return Answer(e, c, d, 40); }

    // Kept apart so that a test can claim more records than arrive, or a negative number.
    int delivered = 1;
    int claimed = 1;
    RSCB lastControl{};
    std::int32_t offeredCount = 0;

private:
    BOOL Answer(ServiceEnvironment&, RSCB& control, RSDB& data, int length) {
        // Control block and offered count are saved first, because the count field is overwritten
        // with the claimed number at the end.
        lastControl = control;
        offeredCount = data.recordCount;
        for (int n = 0; n < delivered; ++n) {
            std::vector<std::byte> record(length, std::byte(n + 1));
            if (control.collectInWorkBuf == 'Y') {
                // With this mark the caller has passed the list form of the data block, which
                // holds the work buffer; the cast is valid only then.
                WorkBuf& target = *reinterpret_cast<RSDBList&>(data).workBuf;
                WorkBufPut(target, record.data(), target.used, length);
            } else if (int(sizeof(RSDB)) + (n + 1) * length <= data.length) {
                // Records lie directly behind the data block. Its length includes the block
                // itself, so a record that would run over the end is left out, while the claimed
                // count stays as set.
                std::memcpy(reinterpret_cast<std::byte*>(&data + 1) + n * length, record.data(), length);
            }
        }
        data.recordCount = claimed;
        return TRUE;
    }
};

class DatabaseRequestTest : public ::testing::Test {
protected:
    // Declared before the environment, which takes its address for both handler roles.
    FakeLoaders loaders;
    Environment e{nullptr, &loaders, &loaders};
    // Starts at -1 so that a request which never sets the count can be recognised.
    std::int32_t count = -1;
};

TEST_F(DatabaseRequestTest, RecordsOfOneRequestReachTheCaller) {
    loaders.delivered = loaders.claimed = 1;
    std::vector<std::byte> records(126);
    ReadDatabaseRecord(e.env, 21, "STD1    TRX1", records, &count);
    EXPECT_EQ(e.env.returnCode, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(records, std::vector<std::byte>(126, std::byte(1)));
    EXPECT_EQ(loaders.lastControl.recordGroup, 16);
    EXPECT_EQ(loaders.lastControl.negativeIndex, 0);
    EXPECT_EQ(loaders.offeredCount, 1);
    // The 12 characters of the key are padded with 32 blanks to the full 44.
    EXPECT_EQ(std::string(loaders.lastControl.key, 44), "STD1    TRX1" + std::string(32, ' '));
}

TEST_F(DatabaseRequestTest, ListAnswersPassThroughAWorkBuffer) {
    loaders.delivered = loaders.claimed = 3;
    std::vector<std::byte> records(400 * 104);
    // The negative number asks for the same list as 5, but is noted in the control block by the
    // negative index mark.
    ReadDatabaseRecord(e.env, -5, "MAP1", records, &count);
    EXPECT_EQ(e.env.returnCode, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(loaders.lastControl.collectInWorkBuf, 'Y');
    EXPECT_EQ(loaders.lastControl.negativeIndex, 1);
    EXPECT_EQ(records[2 * 104], std::byte(3));
    // Only the three counted records are copied; the area behind them keeps its zeros.
    EXPECT_EQ(records[3 * 104], std::byte(0));
}

// Counts that the caller's area (or the request) cannot take are refused without copying anything.
TEST_F(DatabaseRequestTest, TooManyRecordsAreRefused) {
    // Each refusal has its own cause: 401 and 1601 exceed the limits of 400 and 1600 although the
    // area has room, while 10 records fail on an area for 9. Three records claimed with two
    // delivered give the heavier code 12.
    struct Row {
        const char* label;
        int index;
        int delivered;
        int claimed;
        std::size_t areaBytes;
        std::int32_t returnCode;
        std::int32_t reasonCode;
    } rows[] = {
        {"401 segment usages", 5, 401, 401, 500 * 104, 8, 12},
        {"1601 element usages", 6, 1601, 1601, 1700 * 112, 8, 12},
        {"400 segment usages", 5, 400, 400, 400 * 104, 0, 0},
        {"more usages than the area holds", 5, 10, 10, 9 * 104, 8, 12},
        {"more records than the row asks", 21, 1, 2, 2 * 126, 8, 12},
        {"more records than the data block holds", 27, 409, 500, 500 * 40, 8, 12},
        {"a negative count", 22, 0, -1, 75, 8, 12},
        {"counted but not delivered", 5, 2, 3, 400 * 104, 12, -1},
    };
    for (const Row& row : rows) {
        loaders.delivered = row.delivered;
        loaders.claimed = row.claimed;
        // Records are filled with their number starting at 1, so even one copied record would
        // change this pattern.
        std::vector<std::byte> records(row.areaBytes, std::byte(0xEE));
        ReadDatabaseRecord(e.env, row.index, "K", records, &count);
        EXPECT_EQ(e.env.returnCode, row.returnCode) << row.label;
        EXPECT_EQ(e.env.reasonCode, row.reasonCode) << row.label;
        if (row.returnCode == kRcRecordError) {
            EXPECT_EQ(records, std::vector<std::byte>(row.areaBytes, std::byte(0xEE))) << row.label;
        }
    }
}

// Gaps in the table and numbers beyond it, of either sign, are treated alike: a return code and
// one report for each of the five.
TEST_F(DatabaseRequestTest, UnusedRowsReachNoHandler) {
    RecordingSink sink;
    std::vector<std::byte> records(100);
    for (int index : {0, 7, 29, 30, -31}) {
        ReadDatabaseRecord(e.env, index, "K", records, &count);
        EXPECT_EQ(e.env.returnCode, kRcNotRecognised) << index;
    }
    EXPECT_EQ(sink.reports.size(), 5u);
}

TEST_F(DatabaseRequestTest, TheListFormFillsTheCallersBuffer) {
    loaders.delivered = loaders.claimed = 4;
    WorkBuf target{};
    ASSERT_EQ(WorkBufInit(e.env, target, 0, 0, ' ', 4096), 0);
    ReadDatabaseRecordList(e.env, 6, "MAP1", target, &count);
    EXPECT_EQ(e.env.returnCode, 0);
    EXPECT_EQ(count, 4);
    // Four records of 112 bytes, 448 in all, are appended to the empty buffer.
    EXPECT_EQ(target.used, 4 * 112);
    WorkBufFree(target);
}

// Request 8 takes a whole control string record as input, and 100 bytes are too few. It is refused
// before the count is touched, which therefore keeps its -1.
TEST_F(DatabaseRequestTest, AnInputRowNeedsAllItsRecords) {
    std::vector<std::byte> shortRecord(100);
    ReadDatabaseRecord(e.env, 8, "MP  MAP1", shortRecord, &count);
    EXPECT_EQ(e.env.returnCode, kRcSevereError);
    EXPECT_EQ(count, -1);
}

} // namespace
} // namespace csgen::test
