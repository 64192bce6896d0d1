// Linking entries into the item tree: SYNC slack, FILLER names, merged and renamed fields, OCCURS
// wrappers, REDEFINES, record ids and lengths.
#include "tests/copybook/CopybookFixture.h"

#include <gtest/gtest.h>

using namespace copybooktest;
using Names = std::vector<std::string>;

namespace {
// Two fields in one record: one that sets the offset, and one with SYNC that may need slack before
// it. The children and the record's length show whether it was added.
struct SlackCase {
    const char* before;
    const char* syncItem;
    Names children;
    int recordLength;
};

void PrintTo(const SlackCase& c, std::ostream* out) {
    *out << c.before << " / " << c.syncItem;
}

// In the first case A ends at 3, one byte of slack moves B to 4, and 3 + 1 + 2 = 6. S9(9) COMP
// counts 8 bytes, so the third case is 6 + 2 + 8 = 16. Where A already ends on the boundary, as
// with X(4), no slack appears. The last case shows that SYNC on a text field gets slack as well.
const SlackCase kSlackCases[] = {
    {"PIC X(3)", "PIC S9(4) COMP SYNC", {"A", "FILLER-SIZE-1", "B"}, 6},
    {"PIC X(4)", "PIC S9(4) COMP SYNC", {"A", "B"}, 6},
    {"PIC X(6)", "PIC S9(9) COMP SYNC", {"A", "FILLER-SIZE-2", "B"}, 16},
    {"PIC X(8)", "PIC S9(9) COMP SYNC", {"A", "B"}, 16},
    {"PIC X(5)", "PIC S9(9) COMP SYNC LEFT", {"A", "FILLER-SIZE-3", "B"}, 16},
    {"PIC X(3)", "PIC X(4) SYNC", {"A", "FILLER-SIZE-1", "B"}, 8},
};

class SyncSlack : public testing::TestWithParam<SlackCase> {};
} // namespace

TEST_P(SyncSlack, AlignsTheItemInItsRecord) {
    const SlackCase& c = GetParam();
    ParsedCopybook parsed(
        {"01 REC.", std::string("05 A ") + c.before + ".", std::string("05 B ") + c.syncItem + "."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("REC"), c.children);
    EXPECT_EQ(parsed.Item("REC")->length, c.recordLength);
    // Three children mean that slack was added in the middle. It is an ordinary field at the level
    // of its neighbours, with a text picture as long as itself.
    if (c.children.size() == 3) {
        const CCopybookItem* slack = parsed.Item(c.children[1]);
        EXPECT_EQ(slack->kind, kKindField);
        EXPECT_EQ(slack->level, 5);
        EXPECT_EQ(slack->picture, "X(" + std::to_string(slack->length) + ")");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SyncSlack, testing::ValuesIn(kSlackCases),
                         [](const testing::TestParamInfo<SlackCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// In R1 both slack items are one byte long. The parent can't hold two children of one name, so the
// second one gets its place in the list, 5, counted from 1 with the first slack included. R2 is
// another parent, so it takes the plain name again and shares the item with R1.
TEST(ItemTree, SlackOfTheSameSizeIsSharedAndNamedByPositionWithinOneParent) {
    ParsedCopybook parsed({"01 R1.", "05 A PIC X.", "05 B PIC S9(4) COMP SYNC.", "05 C PIC X.",
                           "05 D PIC S9(4) COMP SYNC.", "01 R2.", "05 E PIC X.",
                           "05 F PIC S9(4) COMP SYNC."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("R1"), (Names{"A", "FILLER-SIZE-1", "B", "C", "FILLER-SIZE-1-POS-5", "D"}));
    EXPECT_EQ(parsed.ChildNames("R2"), (Names{"E", "FILLER-SIZE-1", "F"}));
    // The pointers are compared, not the names: it is one item in two child lists. A change to it
    // through one record shows in the other.
    EXPECT_EQ(parsed.Item("R1")->children[1], parsed.Item("R2")->children[1]);
}

// A and B stand at the top without a level 01 record, so B gets no slack although A is one byte
// long. X leaves R for the separate record of redefinitions and gets none there.
TEST(ItemTree, SlackOnlyInsideLevel01Records) {
    ParsedCopybook parsed({"05 A PIC X.", "05 B PIC S9(4) COMP SYNC.", "01 R.", "05 C PIC X(3).",
                           "05 X REDEFINES C PIC S9(4) COMP SYNC."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames(""), (Names{"A", "B", "R", "VELTRANE-REDEFINES"}));
    EXPECT_EQ(parsed.ChildNames("VELTRANE-REDEFINES"), Names{"X"});
}

// A filler's name is made from its length, so equal fillers in different records become one item,
// while a second one in the same record is told apart by its position.
TEST(ItemTree, FillersAreNamedBySizeAndSharedAcrossRecords) {
    ParsedCopybook parsed({"01 R1.", "05 FILLER PIC X(5).", "05 FILLER PIC X(5).", "01 R2.",
                           "05 FILLER PIC X(5).", "01 R3.", "05 FILLER PIC S9(9) COMP-3."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("R1"), (Names{"FILLER-SIZE-5", "FILLER-SIZE-5-POS-2"}));
    EXPECT_EQ(parsed.ChildNames("R2"), Names{"FILLER-SIZE-5"});
    EXPECT_EQ(parsed.Item("R1")->children[0], parsed.Item("R2")->children[0]);
    // This is not a size of 51. Nine packed digits and a sign take 5 bytes, which gives the name
    // FILLER-SIZE-5 again, but the data type differs from the text filler's. It can't be shared,
    // so a 1 is added to the name.
    EXPECT_EQ(parsed.ChildNames("R3"), Names{"FILLER-SIZE-51"});
    EXPECT_EQ(parsed.Item("FILLER-SIZE-51")->picture, "X(5)");
    EXPECT_STREQ(parsed.Item("FILLER-SIZE-51")->dataType, "PD");
    EXPECT_EQ(parsed.Item("R2")->length, 5);
}

// The three fields NAME-A have different pictures, so they can't be merged and get the numbers 1
// and 2 instead. Names are cut to 30 characters, and a number has to fit within these: the second
// long name ends in C1 where the first ends in CH. The name of a condition keeps its case.
TEST(ItemTree, NamesAreUpperCasedAndMadeUnique) {
    ParsedCopybook parsed({"01 r1.", "05 name-a PIC X.", "05 NAME-A PIC 9.", "05 NAME-A PIC X(2).",
                           "05 A-VERY-LONG-DATA-NAME-OF-32-CHAR PIC X.",
                           "05 A-VERY-LONG-DATA-NAME-OF-32-CHAR PIC 9.", "05 F PIC X.",
                           "88 Lower-Case VALUE 'x'."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("R1"),
              (Names{"NAME-A", "NAME-A1", "NAME-A2", "A-VERY-LONG-DATA-NAME-OF-32-CH",
                     "A-VERY-LONG-DATA-NAME-OF-32-C1", "F"}));
    EXPECT_EQ(parsed.ChildNames("F"), Names{"Lower-Case"});
}

// Same name and same picture make one item, which stays in the list once and hangs under both
// records. Its parent remains the first of them, R1, so a walk up from the item never reaches R2.
// The length still counts in both: 2 + 1 = 3 for R2.
TEST(ItemTree, IdenticalFieldOfTheSameNameIsMerged) {
    ParsedCopybook parsed(
        {"01 R1.", "05 PART-CODE PIC X(2).", "01 R2.", "05 PART-CODE PIC X(2).", "05 KEY-NO PIC 9."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.Item("R1")->children[0], parsed.Item("R2")->children[0]);
    EXPECT_EQ(parsed.Item("PART-CODE")->parent->name, "R1");
    EXPECT_EQ(parsed.ItemNames(), (Names{"", "R1", "PART-CODE", "R2", "KEY-NO"}));
    EXPECT_EQ(parsed.Item("R2")->length, 3);
}

// An elementary item that occurs more than once gets a structure around it that carries the number
// of occurrences. G is a group already and needs no wrapper, and neither does V, which occurs
// once.
TEST(ItemTree, ElementaryItemsThatOccurAreWrapped) {
    ParsedCopybook parsed({"01 R.", "05 T PIC X(2) OCCURS 3.", "05 U PIC X OCCURS 2.", "05 G OCCURS 3.",
                           "10 H PIC X.", "05 V PIC X OCCURS 1."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("R"),
              (Names{"VL-MULTI-OCCUR-FLD-PARENT", "VL-MULTI-OCCUR-FLD-PARENT1", "G", "V"}));
    const CCopybookItem* wrapper = parsed.Item("VL-MULTI-OCCUR-FLD-PARENT");
    EXPECT_EQ(wrapper->kind, kKindStructure);
    EXPECT_EQ(wrapper->level, 5);
    EXPECT_EQ(wrapper->occurs, 3);
    // The wrapper's own length is 1 although T is two bytes long, so it can't be used as the size
    // of what it holds.
    EXPECT_EQ(wrapper->length, 1);
    EXPECT_EQ(parsed.ChildNames("VL-MULTI-OCCUR-FLD-PARENT"), Names{"T"});
    EXPECT_EQ(parsed.Item("T")->occurs, 3);
    EXPECT_EQ(parsed.Item("G")->occurs, 3);
    EXPECT_EQ(parsed.Item("G")->kind, kKindStructure);
    // The sum is T 2, U 1, G 1 and V 1. It takes T with its own two bytes and leaves the number of
    // occurrences out.
    EXPECT_EQ(parsed.Item("R")->length, 5); // one occurrence of each member
    // Wrappers are put at the end of the items list, behind the entries they enclose, so the list
    // isn't in tree order.
    EXPECT_EQ(parsed.ItemNames().back(), "VL-MULTI-OCCUR-FLD-PARENT1");
}

// X at level 05 moves out of R1, so that its bytes aren't counted twice: R1 is 4 + 1 = 5. R2
// redefines at level 01 and stays a record of its own.
TEST(ItemTree, RedefinitionsGoToTheRedefinesRecord) {
    ParsedCopybook parsed({"01 R1.", "05 Y PIC X(4).", "05 X REDEFINES Y PIC 9(4).", "05 Z PIC X.",
                           "01 R2 REDEFINES R1.", "05 W PIC X(5)."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames(""), (Names{"R1", "R2", "VELTRANE-REDEFINES"}));
    EXPECT_EQ(parsed.ChildNames("R1"), (Names{"Y", "Z"}));
    EXPECT_EQ(parsed.ChildNames("VELTRANE-REDEFINES"), Names{"X"});
    const CCopybookItem* record = parsed.Item("VELTRANE-REDEFINES");
    EXPECT_EQ(record->kind, kKindRecord);
    EXPECT_EQ(record->level, 1);
    // The record of redefinitions has the id 0 and uses up no letter, so R1 and R2 are A and B.
    EXPECT_EQ(record->idText, "0");
    EXPECT_EQ(record->length, 4);
    EXPECT_EQ(parsed.Item("R2")->idText, "B");
    EXPECT_EQ(parsed.Item("R1")->length, 5);
}

TEST(ItemTree, Level66And77EntriesAreDropped) {
    ParsedCopybook parsed({"77 CNT PIC S9(5) COMP SYNC.", "01 R.", "05 A PIC X.", "66 ALIAS RENAMES A."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ItemNames(), (Names{"", "R", "A"}));
    // The dropped level 77 entry comes first and has USAGE and SYNC clauses. None of them may pass
    // to the record that follows, nor may the entry take the id A.
    EXPECT_EQ(parsed.Item("R")->flags, 0u);
    EXPECT_EQ(parsed.Item("R")->idText, "A");
    EXPECT_EQ(parsed.Messages().size(), 1u); // RENAMES
}

// The letters count like spreadsheet columns, without a zero. Index 26 follows Z with AA; 675 - 26
// = 649 = 24 * 26 + 25 gives YZ. The two-letter ids end at 26 + 676 - 1 = 701, so 702 is the first
// with three letters, and 703 records are needed to reach it.
TEST(ItemTree, RecordIdsRunThroughTheAlphabetThenTwoLetters) {
    std::vector<std::string> lines;
    for (int i = 0; i < 703; ++i)
        lines.push_back("01 R" + std::to_string(i) + ".");
    ParsedCopybook parsed(lines);
    ASSERT_EQ(parsed.status(), 0);
    const std::vector<std::pair<int, std::string>> ids = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {675, "YZ"}, {676, "ZA"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [index, id] : ids)
        EXPECT_EQ(parsed.Item("R" + std::to_string(index))->idText, id) << index;
}

// A and B each have a condition and are numbered from 0 in their order. A condition under a group
// has length 0, one under a field has length 1 even for a value of three characters. Neither adds
// to the sums: G and R are 3 + 2 = 5.
TEST(ItemTree, FieldsWithConditionsAreNumberedAndGroupConditionsWeighNothing) {
    ParsedCopybook parsed({"01 R.", "88 R-EMPTY VALUE SPACE.", "05 G.", "88 G-SET VALUE 'Y'.",
                           "10 A PIC X(3).", "88 A-ONE VALUE 'ONE'.", "10 B PIC X(2).",
                           "88 B-NO VALUE 'NO'."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.Item("A")->idText, "0");
    EXPECT_EQ(parsed.Item("B")->idText, "1");
    EXPECT_EQ(parsed.Item("G-SET")->length, 0);
    EXPECT_EQ(parsed.Item("A-ONE")->length, 1);
    EXPECT_EQ(parsed.Item("A-ONE")->idText, "ONE");
    EXPECT_EQ(parsed.Item("G")->length, 5);
    EXPECT_EQ(parsed.Item("R")->length, 5);
    EXPECT_EQ(parsed.Item("G-SET")->kind, kKindCodeListValue);
}

// A field merged into the item that becomes its own parent would make the tree loop.
TEST(ItemTree, NeverLinksAnItemBelowItself) {
    // The second F equals the first, but it is to hang below it, so merging would make F its own
    // child; it becomes F1 instead. In the other record the slack would take the name of the
    // record it lies in, so it gets a 1 added to FILLER-SIZE-1.
    ParsedCopybook parsed({"01 R.", "05 F PIC X.", "10 F PIC X.", "01 FILLER-SIZE-1.", "05 A PIC X(3).",
                           "05 B PIC S9(4) COMP SYNC."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_EQ(parsed.ChildNames("F"), Names{"F1"});
    // An entry with entries below it becomes a structure even if it has a picture.
    EXPECT_EQ(parsed.Item("F")->kind, kKindStructure);
    EXPECT_EQ(parsed.ChildNames("FILLER-SIZE-1"), (Names{"A", "FILLER-SIZE-11", "B"}));
}

// Fields merged twice under themselves nest one level deeper each time; summing must not walk every path.
TEST(ItemTree, DeeplySharedFieldsAreSummedOnce) {
    std::vector<std::string> lines = {"01 R."};
    // The two equal entries of a level become one item, listed twice in its parent, and the next
    // level hangs below that item. The number of paths doubles with each level while the number of
    // items grows by one, so a walk along all paths would not finish.
    for (int level = 2; level <= 80; ++level) {
        const std::string entry = std::to_string(level) + " F" + std::to_string(level) + " PIC X.";
        lines.push_back(entry);
        lines.push_back(entry);
    }
    ParsedCopybook parsed(lines);
    ASSERT_EQ(parsed.status(), 0);
    // The sum stays at the largest 32-bit value; wrapping round would give a negative or small
    // length.
    EXPECT_EQ(parsed.Item("R")->length, 2147483647); // 2^79 occurrences of the last field, saturated
}
