/*
 * Checks the texts and sequence numbers that the map details helpers return for fixed input, with
 * no database or window. The text cases chain the helpers as a tree item would: a node text is
 * built first, then handed to QualifiedText, and sometimes an already qualified text goes in
 * again. The numbering cases pass a whole sequence in display order and compare the whole vector
 * that comes back, so a number changed by mistake ahead of the changed entry fails as well.
 */
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapDetailsNumbering.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
using namespace mapdetails;

// Qualifying replaces whatever follows the node's code. The N1 segment goes in with its
// description in brackets and comes out as "N1: Qualified by ...", while a loop keeps its word
// "Loop". The flag puts "Repeated" before the colon.
TEST(MapDetailsTextsTest, NodeAndQualificationTexts) {
    const std::string n1Segment = DescribedText("010", "M", "N1", "Name");
    const std::string n1Loop = LoopText("010", "M", "N1");
    const std::string ref = DescribedText("020", "O", "REF", "Reference");
    struct Case {
        std::string shown;
        std::string expected;
    };
    // A subelement position or occurrence of "0" is left out of an element text, so "1", "0", "0"
    // gives just "Element in Position 1". For HL texts the path decides the form: "&H" gives the
    // generic wording, an empty path names none, and the parent's value appears where the flag is
    // set.
    const Case cases[] = {
        {TransactionText("850", "Purchase Order"), "850 [Purchase Order]"},
        {n1Loop, "\t010\tM\tN1 Loop"},
        {ref, "\t020\tO\tREF [Reference]"},
        {QualifiedText(kindSegment, n1Segment, false, PathText("HDR\\N1REC")),
         "\t010\tM\tN1: Qualified by Path of HDR\\N1REC"},
        {QualifiedText(kindSegment, ref, true, OccurrenceText("2")),
         "\t020\tO\tREF Repeated: Qualified by Occurrence # 2"},
        {QualifiedText(kindLoop, n1Loop, true, OccurrenceText("2")),
         "\t010\tM\tN1 Loop Repeated: Qualified by Occurrence # 2"},
        // A qualified text qualified again loses its earlier qualification.
        {QualifiedText(kindLoop, "\t010\tM\tN1 Loop: Qualified by Occurrence # 1", false, kUnqualified),
         "\t010\tM\tN1 Loop: Qualified by UNQUALIFIED"},
        {QualifiedText(kindElement, "\t01\tM\t98 [Code]: Qualified by Occurrence # 1", false,
                       OccurrenceText("2")),
         "\t01\tM\t98: Qualified by Occurrence # 2"},
        {ElementValueText("1", "2", "3", "ST"),
         "Element in Position 1 Subelement in Position 2, Occurrence # 3, with a Value of ST"},
        {ElementValueText("1", "0", "0", "BY"), "Element in Position 1, with a Value of BY"},
        {HLText("X", true, "1", "2", "S", "O"),
         "HL Logic - Qualified by Base Node 1, Node 2, HL03 Value of S, Parent's HL03 Value of O, Path of X"},
        {HLText("&H", false, "1", "2", "S", ""),
         "Generic HL Logic - Qualified by Base Node 1, Node 2, HL03 Value of S"},
        // A path no longer in the data format is not named.
        {HLText("", false, "0", "1", "I", ""),
         "HL Logic - Qualified by Base Node 0, Node 1, HL03 Value of I"},
        {MappingLabel("F", "P", "", false), "F in P"},
        {MappingLabel("", "", "&LIT X", false), "Literal of : &LIT X "},
        {MappingLabel("", "", "", true), "Special Handling"},
        {MappingLabel("", "", "", false), "Not Mapped"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.shown, c.expected);
}

// The kind is 2 for "&LIT ", 3 for "&VAR " and 1 for the rest. Leading blanks and case don't
// matter, but the blank after the word does: "&LITX" and a bare "&VAR" both count as 1.
TEST(MapDetailsTextsTest, ApplicationControlEntryKinds) {
    const std::pair<const char*, int> cases[] = {
        {"&LIT X", 2}, {"  &var y", 3}, {"&LITX", 1}, {"F1", 1},
        {"&lit ", 2},  {"", 1},         {"&VAR", 1},  {" &Lit", 2},
    };
    for (const auto& [field, kind] : cases)
        EXPECT_EQ(ApplControlEntryKind(field), kind) << field;
}

TEST(MapDetailsTextsTest, DataFormatTreeTakesFourTenthsOfThePage) {
    EXPECT_EQ(LeftTreeWidth(1000), 400);
    // Four tenths of 999 is 399.6, so the result is cut down, not rounded.
    EXPECT_EQ(LeftTreeWidth(999), 399);
    EXPECT_EQ(LeftTreeWidth(0), 0);
}

// The second argument is the moved mapping's index, from 0, in the new order. From there on
// numbers run up from the one before: in 1, 4, 2, 3 with index 1, the 4 becomes 2 and the rest 3
// and 4.
TEST(MapDetailsTextsTest, MovedMappingsAreRenumberedFromTheMovedOne) {
    // 4th of 1,2,3,4 before the 2nd: order 1,4,2,3.
    EXPECT_EQ(NumbersAfterMove({1, 4, 2, 3}, 1), (std::vector<LONG>{1, 2, 3, 4}));
    // 1st of 1,2,3 after the 3rd: order 2,3,1; those before keep their numbers.
    EXPECT_EQ(NumbersAfterMove({2, 3, 1}, 2), (std::vector<LONG>{2, 3, 4}));
    // With nothing ahead of the moved mapping the count starts at 1.
    EXPECT_EQ(NumbersAfterMove({3, 1, 2}, 0), (std::vector<LONG>{1, 2, 3}));
}

TEST(MapDetailsTextsTest, DepthSequenceOnlyGrows) {
    // A stored number is kept when it is larger than the one before it, otherwise it becomes that
    // number plus one. In 5, 2, 9 the 2 turns into 6, and 9 stays because it already exceeds 6.
    const std::pair<std::vector<LONG>, std::vector<LONG>> cases[] = {
        {{5, 2, 9}, {5, 6, 9}},
        {{0, 0, 0}, {1, 2, 3}},
        {{3, 3}, {3, 4}},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(DepthSequenceNumbers(stored), expected);
}

// A number that would pass the largest one the 2-byte columns hold, or a stored one past it, numbers the
// whole sequence afresh from 1 in its order; up to the largest number nothing changes.
TEST(MapDetailsTextsTest, NumbersNeverPassTheLargestOne) {
    constexpr LONG kMax = 32767;
    // Adding one to this value does not fit in a LONG, so these cases also cover the end of the
    // type's own range.
    constexpr LONG kIntMax = std::numeric_limits<LONG>::max();
    // In 1, 32767, 0 the last row would need 32768, so the whole sequence becomes 1, 2, 3. Moving
    // within 1, 32765, 7, 8 from index 2 ends exactly on 32767 and keeps the numbers before it.
    // Gaps such as the one from 2 to 5 survive as long as no restart is needed.
    const struct {
        const char* what;
        std::vector<LONG> got;
        std::vector<LONG> expected;
    } cases[] = {
        {"depth: 1, INT_MAX and a new row", DepthSequenceNumbers({1, kIntMax, 0}), {1, 2, 3}},
        {"depth: 1, the largest and a new row", DepthSequenceNumbers({1, kMax, 0}), {1, 2, 3}},
        {"depth: 1 and the largest", DepthSequenceNumbers({1, kMax}), {1, kMax}},
        {"depth: ordinary with a new row", DepthSequenceNumbers({1, 2, 5, 0}), {1, 2, 5, 6}},
        {"element: 1, INT_MAX and a new mapping", NumbersWithNewMapping({1, kIntMax}), {1, 2, 3}},
        {"element: 1, the largest and a new mapping", NumbersWithNewMapping({1, kMax}), {1, 2, 3}},
        {"element: ordinary and a new mapping", NumbersWithNewMapping({1, 2, 5}), {1, 2, 5, 6}},
        {"element: the first mapping", NumbersWithNewMapping({}), {1}},
        {"move after INT_MAX", NumbersAfterMove({1, kIntMax, 7}, 2), {1, 2, 3}},
        {"move up to the largest", NumbersAfterMove({1, kMax - 2, 7, 8}, 2), {1, kMax - 2, kMax - 1, kMax}},
        {"ordinary move", NumbersAfterMove({1, 2, 5, 3}, 3), {1, 2, 5, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}
} // namespace
