// The data format tree built from the overview rows: nodes in member order with their images and paths, and
// in the build with own rows each member's definition row and the summed record and structure lengths,
// which the other builds never read.
#include "dataformat/ADFTree.h"
#include "core/EDIObRow.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

// SetUp writes the formats, Build makes the tree of one of them in a given mode, and Dump turns it
// into text that shows order, path, flags and lengths in one comparison.
class ADFTreeTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // The base may have skipped or failed the test. Returning from its SetUp does not stop
        // this one, so the state is checked before the writer is used.
        if (IsSkipped() || HasFailure())
            return;
        DataFormatFixture& w = Writer();
        const std::string raw = DataFormatFixture::kRawIds;
        // Field lengths are chosen so that the sums tell which parts were counted: 10, 5, 4 and 8.
        w.Field(kDict, "FA", "AN", 10);
        w.Field(kDict, "FB", "AN", 5);
        w.Field(kDict, "FC", "AN", 4);
        w.Field(kDict, "F8", "AN", 8);
        w.Structure(kDict, "SX");
        w.Member(5204, kDict, "SX", 1, "FC", "FIELD");
        w.Record(kDict, "RL", raw, "41");
        w.Member(5203, kDict, "RL", 1, "FA", "FIELD");
        w.Member(5203, kDict, "RL", 2, "FB", "FIELD");
        // The last argument is the Occurs count. SX is 4 long and occurs 3 times, so it adds 12 to
        // RL.
        w.Member(5203, kDict, "RL", 3, "SX", "STRUCT", 3);
        w.Record(kDict, "RO", raw, "42");
        // Occurs 5 on a field, in contrast to the structure above: RO is expected to be 8 long,
        // not 40.
        w.Member(5203, kDict, "RO", 1, "F8", "FIELD", 5);
        // No field GONE is defined, so this member has no definition row to be found.
        w.Member(5203, kDict, "RO", 2, "GONE", "FIELD");
        w.Loop(kDict, "LP", raw);
        w.Member(5202, kDict, "LP", 1, "RO", "REC");
        w.Format(kDict, "LENGTHS", raw);
        w.Member(5201, kDict, "LENGTHS", 1, "RL", "REC");
        w.Member(5201, kDict, "LENGTHS", 2, "LP", "LOOP");
        w.Format(kDict, "NOMEMBERS", raw);
    }

    // Released in the reverse order of Build, because the nodes point to overview rows and the
    // overview was loaded from a row of the manager. It is done here since the fixture's members
    // would otherwise outlive the base's TearDown.
    void TearDown() override {
        m_tree.reset();
        m_overview.reset();
        m_manager.reset();
        DataFormatDbTest::TearDown();
    }

    // The tree of the format built in the mode; the statements sent by the build alone stay to be taken.
    const CADFTree& Build(const std::string& format, int mode) {
        CEDIObRow* row = nullptr;
        // A test may build more than once. The old tree has to go before the overview its nodes
        // point to.
        m_tree.reset();
        m_overview.reset();
        m_manager = OpenForEdit(adf::kFormatKind, {kDict, format}, row);
        EXPECT_NE(m_manager, nullptr);
        m_overview = std::make_unique<CADFHeaderOvrRow>();
        EXPECT_TRUE(m_overview->Load(row));
        // Discards the statements of opening and loading, so that a later TakeStatements returns
        // what Build itself sent.
        TakeStatements();
        m_tree = std::make_unique<CADFTree>();
        EXPECT_TRUE(m_tree->Build(m_overview.get(), mode));
        // The reference is valid until the next Build or TearDown, both of which reset the tree.
        return *m_tree;
    }

    // Writes the node before its children, one blank of indent per level. "own" is added when the
    // node has a definition row, so a missing definition can be seen in the text.
    static void Dump(const ADFTreeNodeInfo& node, int depth, std::string& out) {
        out += std::string(std::size_t(depth), ' ') + std::to_string(node.image) + " " + node.text + " [" +
               node.path + "] flags " + std::to_string(node.flags) + " length " +
               std::to_string(node.length) + (node.ownRow ? " own" : "") + "\n";
        for (const auto& child : node.children)
            Dump(*child, depth + 1, out);
    }

    std::unique_ptr<CEDIObManager> m_manager;
    std::unique_ptr<CADFHeaderOvrRow> m_overview;
    std::unique_ptr<CADFTree> m_tree;
};

TEST_P(ADFTreeTest, OwnRowsGiveRecordAndStructureLengths) {
    const CADFTree& tree = Build("LENGTHS", CADFTree::modeOwnRows);
    std::string dump;
    Dump(*tree.GetRoot(), 0, dump);
    // Structure SX (Occurs 3) of one 4-byte field: 10 + 5 + 3 * 4; field F8 (Occurs 5) counts its length
    // once; the missing field GONE keeps its node without an own row.
    EXPECT_EQ(dump, "7 LENGTHS [] flags 1 length 0\n"
                    " 8 RL [RL] flags 1 length 27 own\n"
                    "  10 FA [RL\\FA] flags 0 length 0 own\n"
                    "  10 FB [RL\\FB] flags 0 length 0 own\n"
                    "  9 SX [RL\\SX] flags 1 length 4 own\n"
                    "   10 FC [RL\\SX\\FC] flags 0 length 0 own\n"
                    " 2 LP [LP] flags 1 length 0 own\n"
                    "  8 RO [LP\\RO] flags 1 length 8 own\n"
                    "   10 F8 [LP\\RO\\F8] flags 0 length 0 own\n"
                    "   10 GONE [LP\\RO\\GONE] flags 0 length 0\n");
    // One read per element table (loops, records, structures, fields), not one per member.
    const std::vector<std::string> reads = TakeStatements();
    // Four statements in all and one for each of the four tables below, so there is no room for a
    // further read. The blank after each table name keeps it from matching a longer name that
    // starts the same way.
    EXPECT_EQ(reads.size(), 4U);
    for (const char* table : {"EDIADFLOOP ", "EDIADFRECORD ", "EDIADFSTRUCT ", "EDIADFFIELD "})
        EXPECT_EQ(std::count_if(reads.begin(), reads.end(),
                                [&](const std::string& sql) { return sql.find(table) != std::string::npos; }),
                  1)
            << table;
    // Paths start below the root, so the format's own name is not part of them.
    const ADFTreeNodeInfo* field = tree.FindPath("RL\\SX\\FC");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(CtlFieldText(field->ownRow, 3), "AN");
    // A path has to be complete: SX exists under RL but is not found by its name alone.
    EXPECT_EQ(tree.FindPath("SX"), nullptr);
}

TEST_P(ADFTreeTest, OtherModesReadNothingBeyondTheOverview) {
    // Build resets the previous tree, so the second mode does not see nodes of the first.
    for (const int mode : {CADFTree::modeOverview, CADFTree::modeMapDetails}) {
        const CADFTree& tree = Build("LENGTHS", mode);
        EXPECT_EQ(TakeStatements(), std::vector<std::string>{}) << mode;
        const ADFTreeNodeInfo* record = tree.FindPath("RL");
        ASSERT_NE(record, nullptr);
        // The record still has its three children FA, FB and SX, but its length stays 0 because
        // lengths need the definition rows.
        EXPECT_EQ(record->length, 0);
        EXPECT_EQ(record->ownRow, nullptr);
        EXPECT_EQ(record->children.size(), 3U);
    }
}

TEST_P(ADFTreeTest, AFormatWithoutMembersIsTheRootAlone) {
    const CADFTree& tree = Build("NOMEMBERS", CADFTree::modeOwnRows);
    EXPECT_EQ(tree.GetRoot()->text, "NOMEMBERS");
    // The root has the flag although its child list is empty, so the flag alone does not prove
    // that there are children.
    EXPECT_EQ(tree.GetRoot()->flags, CADFTree::kHasChildren);
    EXPECT_TRUE(tree.GetRoot()->children.empty());
}

// Reading stops at the first character that is not a digit, so "7x9" gives 7. A sign is no digit
// either, which makes "-3" 0, and text without leading digits gives 0 too.
TEST(LeadingNumber, ReadsTheLeadingDigits) {
    const std::pair<const char*, long> cases[] = {{"", 0},    {"abc", 0}, {"12", 12},
                                                  {"7x9", 7}, {"-3", 0},  {"0032767", 32767}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(LeadingNumber(text), value) << text;
}

DATAFORMAT_DB_TEST_SUITE(ADFTreeTest);

} // namespace
