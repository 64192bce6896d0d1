// Messages of the grammar and the scanner for malformed copybooks, and the clauses the grammar keeps.
#include "tests/copybook/CopybookFixture.h"

#include "copybook/CopybookMessageIds.h"

#include <gtest/gtest.h>

using namespace copybooktest;

namespace {
// One malformed or unusual copybook with the full list of messages it must give; an empty list
// means it is accepted silently.
struct MessageCase {
    const char* what;
    std::vector<std::string> lines;
    std::vector<MessageInfo> messages; // in list order: newest error first
};

// GoogleTest finds this by its name and prints the case's text in place of its raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << c.what;
}

const MessageCase kMessageCases[] = {
    {"reserved word in clause position", {"01 R.", "    05 X ACCEPT."}, {{16506, true, 2, "ACCEPT"}}},
    {"reserved word starting an entry",
     {"WORKING-STORAGE SECTION."},
     {{16507, true, 1, "WORKING-STORAGE"}, {16507, true, 1, "WORKING-STORAGE"}}},
    {"continuation line", {"01 R.", "-    'ABC'."}, {{16505, true, 2, "-    'ABC'."}}},
    {"missing period before the next entry",
     {"01 R.", "    05 A PIC X", "    05 B PIC X."},
     {{16508, true, 3, "05"}, {16507, true, 3, "05"}}},
    {"value without a value", {"01 R VALUE."}, {{16509, true, 1, "."}, {16507, true, 1, "."}}},
    {"picture at the end of the copybook", {"01 R PIC"}, {{16511, true, 2, ""}, {16507, true, 2, ""}}},
    {"entry without a data name", {"05 PIC X."}, {{16507, true, 1, "PIC"}, {16507, true, 1, "PIC"}}},
    {"REDEFINES without a name", {"05 REDEFINES."}, {{16507, true, 1, "."}, {16507, true, 1, "."}}},
    {"SIGN without a side", {"01 R SIGN X."}, {{16508, true, 1, "X"}, {16507, true, 1, "X"}}},
    {"OCCURS range without DEPENDING",
     {"01 R OCCURS 1 TO 5 PIC X."},
     {{16508, true, 1, "PIC"}, {16507, true, 1, "PIC"}}},
    {"TITLE without a literal", {"TITLE X."}, {{16507, true, 1, "X"}, {16507, true, 1, "X"}}},
    {"empty copybook", {}, {{16507, true, 1, ""}, {16507, true, 1, ""}}},
    {"only comments", {"* NOTHING HERE"}, {{16507, true, 2, ""}, {16507, true, 2, ""}}},
    {"value range", {"01 R.", "  05 F PIC 9.", "    88 LOW VALUE 1 THRU 4."}, {{16510, false, 3, "THRU"}}},
    {"several values keep the first",
     {"01 R.", "  05 F PIC X.", "    88 YES VALUE 'Y' 'J' 'O'."},
     {{16522, false, 3, "J"}}},
    {"unsupported keyword skips the rest of the entry",
     {"01 R PIC X BLANK WHEN ZERO ACCEPT 99."},
     {{16512, false, 1, "BLANK"}}},
    {"SYNC on a group", {"01 R.", "    05 G SYNC.", "        10 F PIC X."}, {{16512, false, 2, "SYNC"}}},
    {"compiler-directing statements", {"EJECT", "01 R.", "SKIP2", "TITLE 'T'.", "05 F PIC X.", "EJECT."}, {}},
    {"file description entry", {"FD CUST-FILE RECORDING MODE F.", "01 R PIC X."}, {}},
    {"stops at the first error", {"01 R ACCEPT.", "01 S ACCEPT."}, {{16506, true, 1, "ACCEPT"}}},
};

class CopybookMessages : public testing::TestWithParam<MessageCase> {};
} // namespace

// Compares the complete list, so an additional message fails as well as a missing one.
TEST_P(CopybookMessages, AreRecordedWithIdLineAndToken) {
    const MessageCase& c = GetParam();
    ParsedCopybook parsed(c.lines);
    EXPECT_EQ(parsed.Messages(), c.messages);
    // Looking at the first message is enough, since errors come before warnings in the list.
    // Warnings alone leave the status at ok.
    const bool anyError = !c.messages.empty() && c.messages.front().isError;
    EXPECT_EQ(parsed.status(), anyError ? kStatusError : kStatusOk);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopybookMessages, testing::ValuesIn(kMessageCases),
                         [](const testing::TestParamInfo<MessageCase>& info) {
                             // Test names may hold just letters, digits and underscores, so blanks
                             // and hyphens are replaced: "value range" becomes value_range. The
                             // texts must still differ after that, because duplicate names are
                             // rejected.
                             std::string name = info.param.what;
                             for (char& c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Parses one record that holds a variant of each stored clause and then reads the items back by
// name. The entry F runs over two lines, which needs no continuation sign because a period ends an
// entry, not the line.
TEST(CopybookGrammar, StoresTheClausesOfAnEntry) {
    ParsedCopybook parsed({
        "01 R.",
        "    05 A PIC X(5) VALUE 'Y'.",
        "    05 B PIC X.",
        "        88 OK VALUE 'A' 'B'.",
        "        88 NUM VALUES ARE -1.5 2.",
        "        88 BLANKS VALUE SPACES 'X'.",
        "    05 C OCCURS 1 TO 50 TIMES DEPENDING ON N PIC X.",
        "    05 D OCCURS 7 TIMES DEPENDING ON N PIC X.",
        "    05 E PIC X OCCURS 4 TIMES INDEXED BY IX.",
        "    05 REDEFINES A PIC 9(5).",
        "    05 F PICTURE IS S9(4) USAGE IS COMPUTATIONAL SYNC RIGHT",
        "         SIGN IS LEADING SEPARATE.",
    });
    ASSERT_EQ(parsed.status(), kStatusOk);
    // Only the first value of a list is kept, and the list is said to be cut.
    EXPECT_EQ(
        parsed.Messages(),
        (std::vector<MessageInfo>{{16522, false, 4, "B"}, {16522, false, 5, "2"}, {16522, false, 6, "X"}}));
    const CCopybookItem* a = parsed.Item("A");
    EXPECT_EQ(a->picture, "X(5)");
    // The flags tell what kind of value was given: a quoted one here, a number for NUM below. The
    // text itself has lost its quotes.
    EXPECT_EQ(a->flags, kFlagPicture | kFlagValueLiteral);
    EXPECT_EQ(a->idText, "Y");
    EXPECT_EQ(parsed.Item("OK")->idText, "A");
    EXPECT_EQ(parsed.Item("OK")->flags, kFlagValueLiteral);
    // Kept as text, with its sign and decimal point. The second value, 2, is the one reported as
    // cut.
    EXPECT_EQ(parsed.Item("NUM")->idText, "-1.5");
    EXPECT_EQ(parsed.Item("NUM")->flags, kFlagValueNumber);
    // SPACES is stored as an empty text, not as the word or as blanks.
    EXPECT_EQ(parsed.Item("BLANKS")->idText, "");
    // A range keeps its upper bound, so 1 TO 50 gives 50. DEPENDING ON doesn't change the number,
    // as the 7 of D shows.
    EXPECT_EQ(parsed.Item("C")->occurs, 50);
    EXPECT_EQ(parsed.Item("D")->occurs, 7);
    EXPECT_EQ(parsed.Item("E")->occurs, 4);
    EXPECT_EQ(parsed.Item("A1")->redefines, "A"); // the unnamed entry is named after its target
    const CCopybookItem* f = parsed.Item("F");
    // The long word COMPUTATIONAL means the same as COMP, and LEADING SEPARATE is stored as one
    // sign value.
    EXPECT_EQ(f->GetUsage(), kUsageBinary);
    EXPECT_EQ(f->GetSync(), kSyncRight);
    EXPECT_EQ(f->GetSign(), kSignLeadingSeparate);
}

// Columns 1 to 6 and those from 73 on are skipped, and so are lines marked *, / or D in column 7
// and lines too short to reach it. Items from such lines would show among the children of R.
TEST(CopybookGrammar, KeepsOnlyTheProgramTextColumns) {
    std::string withIdentification = "000600     05 A PIC X(2).";
    // Pads the line to 72 characters, so that IGNORED. starts in column 73. If it were read, it
    // would follow the period of the entry and stop the parse with an error.
    withIdentification += std::string(72 - withIdentification.size(), ' ') + "IGNORED.\n";
    const std::string path = WriteFile("000100 01 R.\n"
                                       "000200* 05 COMMENTED PIC X.\n"
                                       "000300/ 05 PAGE-COMMENT PIC X.\n"
                                       "000400D 05 DEBUGGING PIC X.\n"
                                       "short\n" +
                                       withIdentification +
                                       "000700     05 B PIC X.\r\n"
                                       "000800* LAST LINE WITHOUT A LINE END");
    ParsedCopybook parsed = ParsedCopybook::FromPath(path);
    ASSERT_EQ(parsed.status(), kStatusOk);
    EXPECT_TRUE(parsed.Messages().empty());
    EXPECT_EQ(parsed.ChildNames("R"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(parsed.Item("A")->line, 6);
    EXPECT_EQ(parsed.Item("B")->line, 7);
}

TEST(CopybookGrammar, ScansLiteralsAcrossLinesAndLongLinesInPieces) {
    // A literal left open continues on the next line (from its indicator column on); a physical line of
    // more than 127 characters is read as several lines.
    std::string longLine = "000200     05 B PIC X.";
    // Fills the first piece up to exactly 127 characters, so that the second begins with a
    // sequence number of its own and has its columns in the right places. With another width the
    // entry C would be cut at the wrong column.
    longLine += std::string(127 - longLine.size(), ' ') + "000300     05 C PIC X.";
    const std::string path = WriteFile("000100 01 R.\n"
                                       "000110     05 F PIC X(4) VALUE 'AB\n"
                                       "000150 CD'.\n" +
                                       longLine + "\n");
    ParsedCopybook parsed = ParsedCopybook::FromPath(path);
    ASSERT_EQ(parsed.status(), kStatusOk);
    // The stored text ends with the first line. The CD' of the next line still belongs to the
    // literal, since it would otherwise be read as an entry and fail.
    EXPECT_EQ(parsed.Item("F")->idText, "AB");
    EXPECT_EQ(parsed.ChildNames("R"), (std::vector<std::string>{"F", "B", "C"}));
    EXPECT_EQ(parsed.Item("C")->line, 5);
}
