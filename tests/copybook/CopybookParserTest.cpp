// The parser object as the client uses it: item list of a record, messages, file errors, repeated parses.
#include "tests/copybook/CopybookFixture.h"

#include "copybook/CopybookMessageIds.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace copybooktest;

namespace {
// The field sizes add up to the record length expected below: 6 for CUST-ID, 5 for the packed
// balance, 4 for the filler and 1 for CUST-STAT give 16. The level 88 entry adds nothing. The test
// also relies on the position of each string, because a string becomes one copybook line.
const std::vector<std::string> kCustomerRecord = {
    "01 CUST-REC.",
    "    05 CUST-ID PIC X(6).",
    "    05 CUST-BAL PIC S9(7)V99 COMP-3.",
    "    05 FILLER PIC X(4).",
    "    05 CUST-STAT PIC X.",
    "        88 ACTIVE VALUE 'A'.",
};

// One row per item in list order. The parent is compared by name, and only for levels above 0, so
// the root's row leaves it empty.
struct ExpectedItem {
    std::string name;
    int level;
    int kind;
    std::string dataType;
    int length;
    std::string idText;
    std::string picture;
    std::string parent;
};
} // namespace

TEST(CopybookParser, CustomerRecordGivesItsItemTree) {
    ParsedCopybook parsed(kCustomerRecord);
    ASSERT_EQ(parsed.status(), kStatusOk);
    // The balance has 7 + 2 digits, and with the sign that makes 10 half bytes, so its length is 5
    // and its type P2 carries the two decimals. The unnamed filler is listed under a name built
    // from its length, 4. The level 88 item hangs below the field it qualifies and keeps its
    // literal in idText.
    const std::vector<ExpectedItem> expected = {
        {"", 0, 402, "CH", 1, "", "", ""},
        {"CUST-REC", 1, 404, "CH", 16, "A", "", ""},
        {"CUST-ID", 5, 406, "CH", 6, "", "X(6)", "CUST-REC"},
        {"CUST-BAL", 5, 406, "P2", 5, "", "S9(7)V99", "CUST-REC"},
        {"FILLER-SIZE-4", 5, 406, "CH", 4, "", "X(4)", "CUST-REC"},
        {"CUST-STAT", 5, 406, "CH", 1, "0", "X", "CUST-REC"},
        {"ACTIVE", 88, 5400, "CH", 1, "A", "", "CUST-STAT"},
    };
    const CopybookItemList& items = *parsed.parser().GetItems();
    // This must stop the test on a mismatch, because the loop advances through the items by the
    // count of expected rows and would otherwise run past the end of a shorter list.
    ASSERT_EQ(items.size(), expected.size());
    auto item = items.begin();
    for (const ExpectedItem& e : expected) {
        // The list holds pointers, so one dereference gives the pointer and the second the item.
        // The iterator moves on within the same expression.
        const CCopybookItem& i = **item++;
        SCOPED_TRACE(e.name);
        EXPECT_EQ(i.name, e.name);
        EXPECT_EQ(i.level, e.level);
        EXPECT_EQ(i.kind, e.kind);
        EXPECT_STREQ(i.dataType, e.dataType.c_str());
        EXPECT_EQ(i.length, e.length);
        EXPECT_EQ(i.occurs, 1);
        EXPECT_EQ(i.idText, e.idText);
        EXPECT_EQ(i.picture, e.picture);
        EXPECT_TRUE(i.description.empty());
        // The root at level 0 is left out so that its parent pointer is not followed.
        if (e.level > 0) {
            EXPECT_EQ(i.parent->name, e.parent);
        }
    }
    // The root's name is empty, so an empty name asks for the records at the top.
    EXPECT_EQ(parsed.ChildNames(""), std::vector<std::string>{"CUST-REC"});
    EXPECT_EQ(parsed.ChildNames("CUST-REC"),
              (std::vector<std::string>{"CUST-ID", "CUST-BAL", "FILLER-SIZE-4", "CUST-STAT"}));
    EXPECT_EQ(parsed.ChildNames("CUST-STAT"), std::vector<std::string>{"ACTIVE"});
    EXPECT_EQ(parsed.Item("CUST-BAL")->flags, kFlagPicture | kUsagePacked);
    EXPECT_EQ(parsed.Item("ACTIVE")->flags, kFlagValueLiteral);
    // Lines count from 1: the condition is the sixth string of the record.
    EXPECT_EQ(parsed.Item("ACTIVE")->line, 6);
    EXPECT_TRUE(parsed.Messages().empty());
}

TEST(CopybookParser, UnopenableCopybookGivesOneErrorAndTheBareRoot) {
    const std::string missing = testenv::Root() + "/no-such.cbl";
    ParsedCopybook parsed = ParsedCopybook::FromPath(missing);
    EXPECT_EQ(parsed.status(), kStatusError);
    EXPECT_EQ(parsed.Messages(), (std::vector<MessageInfo>{{kMsgFileNotFound, true, 1, missing}}));
    ASSERT_EQ(parsed.parser().GetItems()->size(), 1u);
    EXPECT_EQ(parsed.Root().kind, 0); // not classified
    EXPECT_EQ(parsed.parser().copybook, nullptr);
}

TEST(CopybookParser, UnreadableCopybookIsDeniedAccess) {
    // Permission bits do not stop the superuser from opening the file, so the denial cannot be
    // provoked there.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const std::string path = WriteCopybook(kCustomerRecord);
    // With all permission bits gone the file still exists, so this tells denied access apart from
    // a file that was not found.
    chmod(path.c_str(), 0);
    ParsedCopybook parsed = ParsedCopybook::FromPath(path);
    EXPECT_EQ(parsed.Messages(), (std::vector<MessageInfo>{{kMsgAccessDenied, true, 1, path}}));
}

// A folder opens but cannot be read: the read error is the only message, not a parse error after it.
TEST(CopybookParser, FolderGivesOnlyTheReadError) {
    // Opening a directory for reading succeeds on Linux and the first read fails, so the failure
    // comes from the scanner rather than from the open. That is why the token is empty here and
    // not the path.
    ParsedCopybook parsed = ParsedCopybook::FromPath(testenv::MakeTempDir("folder"));
    EXPECT_EQ(parsed.status(), kStatusError);
    EXPECT_EQ(parsed.Messages(), (std::vector<MessageInfo>{{kMsgScannerReadError, true, 1, ""}}));
}

TEST(CopybookParser, SecondParseDiscardsTheFirst) {
    CCopybookParser parser;
    // The first parse has to leave something of every kind behind: two records and one warning.
    // The warning does not spoil the status.
    ASSERT_EQ(parser.Parse(WriteCopybook({"01 R1 PIC X BLANK WHEN ZERO.", "01 R2."}).c_str()), kStatusOk);
    ASSERT_EQ(parser.GetMessages()->size(), 1u);
    ASSERT_EQ(parser.Parse(WriteCopybook({"01 ANOTHER."}).c_str()), kStatusOk);
    std::vector<std::string> names;
    for (const auto& item : *parser.GetItems())
        names.push_back(item->name);
    // Only the new root, with its empty name, and the new record remain. Leftovers of the first
    // parse would show up as R1 or R2.
    EXPECT_EQ(names, (std::vector<std::string>{"", "ANOTHER"}));
    EXPECT_TRUE(parser.GetMessages()->empty());
    EXPECT_EQ(parser.GetItems()->back()->idText, "A"); // record ids start again
}

TEST(CopybookParser, WarningsAloneKeepStatusZeroInTheOrderFound) {
    ParsedCopybook parsed({
        "01 R.",
        "    05 A PIC X BLANK WHEN ZERO.",
        "    05 B PIC 9(3) JUSTIFIED RIGHT.",
        "    05 C PIC $9.",
    });
    EXPECT_EQ(parsed.status(), kStatusOk);
    EXPECT_EQ(parsed.Messages(),
              (std::vector<MessageInfo>{
                  {16512, false, 2, "BLANK"}, {16512, false, 3, "JUSTIFIED"}, {16521, false, 4, "$9"}}));
    // A warning does not cost the field its place in the tree.
    EXPECT_EQ(parsed.ChildNames("R"), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(CopybookParser, ErrorsGoToTheHeadNewestFirstBeforeTheWarnings) {
    ParsedCopybook parsed({"01 R PIC X BLANK WHEN ZERO.", "01 S ACCEPT."});
    EXPECT_EQ(parsed.status(), kStatusError);
    EXPECT_EQ(parsed.Messages(),
              (std::vector<MessageInfo>{{16506, true, 2, "ACCEPT"}, {16512, false, 1, "BLANK"}}));
}

// The scanner function takes no parser argument, so parsers are tied to state outside the object.
// Destroying one of them must therefore leave the items of another intact and later parses
// working.
TEST(CopybookParser, ObjectsCanBeDestroyedInAnyOrder) {
    auto first = std::make_unique<CCopybookParser>();
    auto second = std::make_unique<CCopybookParser>();
    ASSERT_EQ(first->Parse(WriteCopybook(kCustomerRecord).c_str()), kStatusOk);
    second.reset(); // never parsed
    // Seven items are the root and the six entries of the customer record.
    EXPECT_EQ(first->GetItems()->size(), 7u);
    ASSERT_EQ(first->Parse(WriteCopybook({"01 R."}).c_str()), kStatusOk);
    first.reset();
    // A parser created after the others are gone must start from a usable state, not from one that
    // the destroyed object left behind.
    CCopybookParser third;
    EXPECT_EQ(third.Parse(WriteCopybook(kCustomerRecord).c_str()), kStatusOk);
    EXPECT_EQ(third.GetItems()->size(), 7u);
}
