// The field lengths a choice gives each table kind: the record holds at most 68 characters.
#include "standards/XLationLengths.h"

#include <gtest/gtest.h>

namespace {

TEST(XLationLengths, AChoiceKeepsTheRecordWithinSixtyEightCharacters) {
    // For 304 the cases choose no second length and get as much as fits: a first of 5 gives 63, a
    // first of 35 gives 68 - 35 = 33. For 508 and 509 a chosen second is kept until it meets a
    // limit, 63 for 508 and 35 for 509, or the 68. A 0 is raised to 1.
    const struct {
        int kind;
        int first, second;         // chosen
        int wantFirst, wantSecond; // given
    } cases[] = {
        {304, 5, 0, 5, 63},    {304, 35, 0, 35, 33},  {304, 1, 0, 1, 63},  {304, 36, 0, 35, 33},
        {304, 0, 0, 1, 63},    {508, 35, 63, 35, 33}, {508, 5, 63, 5, 63}, {508, 34, 34, 34, 34},
        {508, 1, 64, 1, 63},   {508, 40, 1, 35, 1},   {509, 5, 63, 5, 35}, {509, 35, 35, 35, 33},
        {509, 33, 35, 33, 35}, {509, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + ": " + std::to_string(c.first) + "/" +
                     std::to_string(c.second));
        const XLationLengths lengths = ChooseXLationLengths(XLationTableKindOf(c.kind), c.first, c.second);
        EXPECT_EQ(lengths.first, c.wantFirst);
        EXPECT_EQ(lengths.second, c.wantSecond);
        EXPECT_LE(lengths.RecordLength(), 68);
    }
}

} // namespace
