/*
 * Checks how an error block with a host message id and up to five values becomes a report to the
 * message service. Most tests fill a block, pass it to the log directly and read the report from a
 * recording sink; the last one takes the way through the service dispatcher. The id is looked up
 * in a table of message numbers, and an id not found there is itself reported under message 16717.
 * The return and reason codes of the error types and the bounds of the table are tested on their
 * own.
 */
#include "compile/generator/HostMsgLog.h"

#include "compile/generator/ServiceDispatcher.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace csgen::test {
namespace {

// The count is set apart from the number of values, so that a test can claim fewer or far more
// than it fills. Areas without a value stay blank, a value is cut at 22 bytes, and at most five
// may be passed.
ERRORICB Block(const char* hostId, std::int16_t count, const std::vector<std::string>& values) {
    ERRORICB block;
    std::memset(&block, ' ', sizeof block);
    block.length = sizeof block;
    std::memcpy(block.eyeCatcher, "ERRORICB", 8);
    std::memcpy(block.messageId, hostId, 6);
    block.valueCount = count;
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::memcpy(block.values[k], values[k].data(), std::min<std::size_t>(values[k].size(), 22));
    }
    return block;
}

// Expects text arguments only: std::get throws on an argument of another type, which fails the
// test.
std::vector<std::string> Texts(const Report& report) {
    std::vector<std::string> texts;
    for (const MessageArgument& argument : report.arguments) {
        texts.push_back(std::get<std::string>(argument));
    }
    return texts;
}

// An area that the block's count does not cover is reported in its full width, blanks included.
const std::string k22Blanks(22, ' ');

struct MessageCase {
    const char* label;
    const char* hostId;
    std::int16_t count;
    std::vector<std::string> values;
    UINT expectedMessage;
    int expectedLine;
    std::vector<std::string> expectedArguments;
};

TEST(HostMsgLog, ReportsTheMessageOfTheHostIdWithItsValues) {
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    const MessageCase cases[] = {
        {"value cut at its first blank",
         "CS0010",
         1,
         {"MAP1 trailing"},
         16708,
         460,
         {"MAP1", k22Blanks, k22Blanks, k22Blanks, k22Blanks}},
        {"twenty characters without blanks keep 18",
         "CS0010",
         1,
         {twenty},
         16708,
         460,
         {twenty.substr(0, 18), k22Blanks, k22Blanks, k22Blanks, k22Blanks}},
        {"values past the count pass unchanged",
         "CS0031",
         2,
         {"TRX1", "STD1", "THIRD VALUE"},
         16712,
         460,
         {"TRX1", "STD1", "THIRD VALUE" + std::string(11, ' '), k22Blanks, k22Blanks}},
        {"dispatcher's own message row",
         "SD0002",
         0,
         {},
         16747,
         460,
         {k22Blanks, k22Blanks, k22Blanks, k22Blanks, k22Blanks}},
        {"id the table skips", "CS0004", 1, {"X"}, 16717, 478, {"CS0004"}},
        {"id of another family", "ZZ9999", 0, {}, 16717, 478, {"ZZ9999"}},
    };
    for (const MessageCase& c : cases) {
        // A sink of its own for each case keeps the reports apart, so exactly one must be there.
        // The expected line differs too: 460 for an id found in the table, 478 for an unknown one.
        RecordingSink sink;
        CHostMsgLog log;
        ERRORICB block = Block(c.hostId, c.count, c.values);
        EXPECT_EQ(log.ediceml(block), 1);
        ASSERT_EQ(sink.reports.size(), 1u) << c.label;
        EXPECT_EQ(sink.reports[0].source, "Hstmsglg") << c.label;
        EXPECT_EQ(sink.reports[0].messageId, c.expectedMessage) << c.label;
        EXPECT_EQ(sink.reports[0].line, c.expectedLine) << c.label;
        EXPECT_EQ(Texts(sink.reports[0]), c.expectedArguments) << c.label;
    }
}

TEST(HostMsgLog, AValueCountBeyondFiveTouchesNothingPastTheValueAreas) {
    RecordingSink sink;
    CHostMsgLog log;
    ERRORICB block = Block("CS0001", 32000, {"A", "B", "C", "D", "E"});
    // The marked tail shows a write beyond the fifth value, which a loop trusting the count of
    // 32000 would make.
    std::memset(block.reservedTail, 'Z', sizeof block.reservedTail);
    log.ediceml(block);
    EXPECT_EQ(Texts(sink.reports.at(0)), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(std::string(block.reservedTail, sizeof block.reservedTail), std::string(172, 'Z'));
    // With a count of zero or less no value is cut at its blank: the 7 characters come back with
    // 15 blanks, 22 in all.
    for (std::int16_t count : {std::int16_t(-1), std::int16_t(0)}) {
        ERRORICB untouched = Block("CS0001", count, {"NOT CUT"});
        log.ediceml(untouched);
        EXPECT_EQ(std::get<std::string>(sink.reports.back().arguments[0]), "NOT CUT" + std::string(15, ' '));
    }
}

TEST(HostMsgLog, EdirserSetsTheCodesOfEachErrorType) {
    struct Row {
        int type;
        std::int32_t returnCode;
        std::int32_t reasonCode;
    } rows[] = {{1, 8, 4}, {2, 8, 8}, {3, 12, -1}, {4, 8, 0}, {0, 8, 0}};
    // Types without codes of their own, here 0 and 4, get 8 and 0. A new environment for each row
    // keeps the codes of the row before from passing the check.
    for (const Row& row : rows) {
        Environment e;
        EXPECT_EQ(CHostMsgLog::edirser(e.env, row.type), 1);
        EXPECT_EQ(e.env.returnCode, row.returnCode) << row.type;
        EXPECT_EQ(e.env.reasonCode, row.reasonCode) << row.type;
    }
}

TEST(HostMsgLog, TableRowsByNumber) {
    EXPECT_EQ(GetHostMessageId(0), 16701u);
    // The message number can't be computed from the row: row 14 has 16717, not 16715. Rows end at
    // 93, and a number outside the table gives 0.
    EXPECT_EQ(GetHostMessageId(14), 16717u); // MS0020
    EXPECT_EQ(GetHostMessageId(90), 16746u);
    EXPECT_EQ(GetHostMessageId(91), 16747u);
    EXPECT_EQ(GetHostMessageId(93), 16749u);
    EXPECT_EQ(GetHostMessageId(94), 0u);
    EXPECT_EQ(GetHostMessageId(-1), 0u);
}

TEST(HostMsgLog, AnswersTheErrorsServiceAndHasItsRuntimeClass) {
    RecordingSink sink;
    CHostMsgLog log;
    // The log is declared before the environment that refers to it, so it is destroyed after it.
    Environment e(nullptr, nullptr, nullptr, nullptr, &log);
    ERRORICB block = Block("TP0320", 0, {});
    e.table.entries[kEntryErrors].argumentCount = 4;
    fxxzc(e.table.entries[kEntryErrors], e.env, MakeFunctionBlock(kReportHostMessage), ErrorRequest{&block});
    EXPECT_EQ(e.env.returnCode, 0);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].messageId, 16748u);
    EXPECT_STREQ(log.GetRuntimeClass()->m_lpszClassName, "CHostMsgLog");
    EXPECT_EQ(log.GetRuntimeClass()->CreateObject(), nullptr);
}

} // namespace
} // namespace csgen::test
