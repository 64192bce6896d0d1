// The fill rules of the map host records on their own: cut and padded texts, flags of empty columns, the
// three-digit segment position, the loop key, and the qualifier and node numbers that must fit their text.
#include "compile/maploader/MapRecordFill.h"
#include "tests/compile/maploader/MapRecordPrinter.h"

#include <gtest/gtest.h>

namespace {

using maploader::FieldOf;
using maploader::kSegmentUsageFields;

TEST(MapRecordFill, TextsAreCutAtTheWidthAndBlankPadded) {
    maprec::SegmentUsageRecord r;
    maprec::Blank(r);
    maprec::PutText(r.STDID, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"); // 30 characters
    maprec::PutText(r.SEGID, "N1");
    maprec::PutText(r.LOOPQUAL, "");
    EXPECT_EQ(FieldOf(r, kSegmentUsageFields, "STDID"), "[ABCDEFGH]");
    EXPECT_EQ(FieldOf(r, kSegmentUsageFields, "SEGID"), "[N1      ]");
    EXPECT_EQ(FieldOf(r, kSegmentUsageFields, "LOOPQUAL"), "[" + std::string(16, ' ') + "]");
    EXPECT_EQ(maprec::Flag(""), '\0');
    EXPECT_EQ(maprec::Flag("Send"), 'S');
}

TEST(MapRecordFill, SegmentPositionAndLoopKey) {
    struct Case {
        long sequence;
        const char* digits;
    };
    for (const Case c : {Case{1234, "234"}, Case{7, "007"}, Case{1000, "000"}, Case{999, "999"}}) {
        char field[3];
        maprec::PutSequenceDigits(field, c.sequence);
        EXPECT_EQ(std::string(field, 3), c.digits) << c.sequence;
    }
    maprec::SegmentUsageRecord r;
    maprec::Blank(r);
    maprec::PutText(r.LOOPID, maprec::LoopKey(1, "N1"));
    EXPECT_EQ(std::string(r.LOOPID, 8), "&1N1    ");
    maprec::PutText(r.LOOPID, maprec::LoopKey(0, ""));
    EXPECT_EQ(std::string(r.LOOPID, 8), "&0      ");
    maprec::PutText(r.LOOPID, maprec::LoopKey(11, "ABCDEF"));
    EXPECT_EQ(std::string(r.LOOPID, 8), "&bABCDEF");
}

TEST(MapRecordFill, QualifierTexts) {
    char text[16];
    maprec::PutOccurrenceQualifier(text, 3);
    EXPECT_EQ(std::string(text, 16), "3" + std::string(15, ' '));

    ASSERT_TRUE(maprec::PutElementQualifier(text, "98", 12, 6));
    EXPECT_EQ(std::string(text, 16), "98      00120006");
    ASSERT_TRUE(maprec::PutElementQualifier(text, "LONGERID9", 9999, 9999));
    EXPECT_EQ(std::string(text, 16), "LONGERID99999999");
    // A sequence past four digits is refused and leaves the text as it was.
    for (const auto& [segment, element] : {std::pair{10000L, 1L}, std::pair{1L, 10000L}}) {
        EXPECT_FALSE(maprec::PutElementQualifier(text, "98", segment, element)) << segment << " " << element;
        EXPECT_EQ(std::string(text, 16), "LONGERID99999999");
    }
}

// The reader refuses a node number past 16 bits, so every number that comes here fits five characters.
TEST(MapRecordFill, HLNodeNumbers) {
    struct Case {
        std::int16_t node;
        const char* text;
    };
    for (const Case c : {Case{7, "    7"}, Case{32767, "32767"}, Case{-1, "     "}}) {
        char field[5] = {'x', 'x', 'x', 'x', 'x'};
        maprec::PutNodeNumber(field, c.node);
        EXPECT_EQ(std::string(field, 5), c.text) << c.node;
    }
}

} // namespace
