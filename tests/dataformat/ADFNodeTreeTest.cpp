// The compiler's data-format tree: one node per path with the values of each kind, loops that stand for
// their opening record unless kept, and a load that fails with the right message for missing and circular
// elements, without a crash; a load reads the format's own rows and no others, or takes them from rows it
// shares with the format's definition.
#include "core/EDIObject.h"
#include "core/RowsByName.h"
#include "dataformat/ADFDictionaryRows.h"
#include "dataformat/ADFHeaderDetails.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/OldADFTree.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

class ADFNodeTreeTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_context.system = m_system.get();
        DataFormatFixture& w = Writer();
        const std::string raw = DataFormatFixture::kRawIds;
        for (const char* field : {"F1", "F2", "F3", "F4"})
            w.Field(kDict, field, "AN", 7);
        w.Structure(kDict, "S1");
        w.Member(5204, kDict, "S1", 1, "F3", "FIELD");
        w.Record(kDict, "R1", raw, "11");
        w.Member(5203, kDict, "R1", 1, "F1", "");
        w.Record(kDict, "R2", raw, "12");
        w.Member(5203, kDict, "R2", 1, "F2", "FIELD");
        w.Member(5203, kDict, "R2", 2, "S1", "STRUCT", 3);
        w.Record(kDict, "R3", raw, "13");
        w.Member(5203, kDict, "R3", 1, "F4", "FIELD");
        w.Loop(kDict, "L1", raw);
        w.Member(5202, kDict, "L1", 1, "R2", "REC");
        w.Member(5202, kDict, "L1", 2, "R3", "RECORD", 9);
        w.Loop(kDict, "L2", raw);
        w.Member(5202, kDict, "L2", 1, "R3", "REC");
        w.Format(kDict, "TREE1", raw);
        w.Member(5201, kDict, "TREE1", 1, "R1", "REC");
        w.Member(5201, kDict, "TREE1", 2, "L1", "LOOP", 5);
        w.Member(5201, kDict, "TREE1", 3, "L2", "LOOP");
    }

    std::unique_ptr<COldADFTree> Load(const std::string& format, BOOL keepLoops, BOOL expected = TRUE) {
        auto tree = std::make_unique<COldADFTree>(&m_context, kDict, format);
        tree->SetKeepsLoopNodes(keepLoops);
        EXPECT_EQ(tree->LoadTree(), expected) << format;
        return tree;
    }

    static void Dump(const CADFTreeNode& node, int depth, std::string& out) {
        const char* key = node.GetKeyName();
        out += std::string(std::size_t(depth), ' ') + std::to_string(node.GetKind()) + " " + node.GetName() +
               " key=" + (key ? key : "(none)") + " " + node.GetPath() + "\n";
        for (int i = 0; i < node.GetChildCount(); ++i)
            Dump(*node.GetChild(i), depth + 1, out);
    }
    static std::string Dump(const COldADFTree& tree) {
        std::string out;
        Dump(*tree.GetRoot(), 0, out);
        return out;
    }

    EDIObjectContext m_context{nullptr, nullptr};
};

TEST_P(ADFNodeTreeTest, KeptLoopsListTheirOwnMembersAndARecordInTwoLoopsLoadsTwice) {
    auto tree = Load("TREE1", TRUE);
    EXPECT_EQ(Dump(*tree), "402 TREE1 key=TREE1 \\TREE1\n"
                           " 404 R1 key=R1 \\TREE1\\R1\n"
                           "  406 F1 key=F1 \\TREE1\\R1\\F1\n"
                           " 403 L1 key=L1 \\TREE1\\L1\n"
                           "  404 R2 key=R2 \\TREE1\\L1\\R2\n"
                           "   406 F2 key=F2 \\TREE1\\L1\\R2\\F2\n"
                           "   405 S1 key=S1 \\TREE1\\L1\\R2\\S1\n"
                           "    406 F3 key=F3 \\TREE1\\L1\\R2\\S1\\F3\n"
                           "  404 R3 key=R3 \\TREE1\\L1\\R3\n"
                           "   406 F4 key=F4 \\TREE1\\L1\\R3\\F4\n"
                           " 403 L2 key=L2 \\TREE1\\L2\n"
                           "  404 R3 key=R3 \\TREE1\\L2\\R3\n"
                           "   406 F4 key=F4 \\TREE1\\L2\\R3\\F4\n");
    EXPECT_EQ(tree->GetNodeCount(), 13);
    EXPECT_EQ(tree->GetLoopCount(), 2);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_P(ADFNodeTreeTest, ATransparentLoopStandsForItsOpeningRecord) {
    auto tree = Load("TREE1", FALSE);
    EXPECT_EQ(Dump(*tree), "402 TREE1 key=TREE1 \\TREE1\n"
                           " 404 R1 key=R1 \\TREE1\\R1\n"
                           "  406 F1 key=F1 \\TREE1\\R1\\F1\n"
                           " 403 L1 key=R2 \\TREE1\\L1\\R2\n"
                           "  406 F2 key=F2 \\TREE1\\L1\\R2\\F2\n"
                           "  405 S1 key=S1 \\TREE1\\L1\\R2\\S1\n"
                           "   406 F3 key=F3 \\TREE1\\L1\\R2\\S1\\F3\n"
                           "  404 R3 key=R3 \\TREE1\\L1\\R3\n"
                           "   406 F4 key=F4 \\TREE1\\L1\\R3\\F4\n"
                           " 403 L2 key=R3 \\TREE1\\L2\\R3\n"
                           "  406 F4 key=F4 \\TREE1\\L2\\R3\\F4\n");
}

TEST_P(ADFNodeTreeTest, NodesHoldTheValuesOfTheirRows) {
    auto tree = Load("TREE1", TRUE);
    const auto& root = *tree->GetRoot();
    EXPECT_STREQ(root.m_szName, "TREE1");
    EXPECT_STREQ(root.m_szDescript, "Format");
    EXPECT_STREQ(root.m_szDDName, "APPFILE");
    EXPECT_STREQ(root.m_szFileType, "TD");
    const auto& loop = dynamic_cast<const CADFTreeLoopNode&>(*root.GetChild(1));
    EXPECT_EQ(loop.m_lMaxUse, 5);
    EXPECT_STREQ(loop.m_szArea, "Detail");
    const auto& record = dynamic_cast<const CADFTreeRecordNode&>(*loop.GetChild(0));
    EXPECT_STREQ(record.m_szRecordId, "12");
    EXPECT_STREQ(record.m_szArea, "") << "a loop's member rows have no area";
    const auto& structure = dynamic_cast<const CADFTreeStructNode&>(*record.GetChild(1));
    EXPECT_EQ(structure.m_lMaxUse, 3);
    const auto& field = dynamic_cast<const CADFTreeFieldNode&>(*structure.GetChild(0));
    EXPECT_STREQ(field.m_szDataType, "AN");
    EXPECT_EQ(field.m_lFieldLen, 7);
    EXPECT_EQ(dynamic_cast<const CADFTreeRecordNode&>(*loop.GetChild(1)).m_lMaxUse, 9);
}

// The infinite flag of a loop or record use is a small number that also has a display text: the node holds
// the number, in a format's members and in a loop's.
TEST_P(ADFNodeTreeTest, AnInfiniteUseKeepsItsFlag) {
    Execute("UPDATE " + Qualified("EDIADFHDRMEM") + " SET INFLOOP = 1 WHERE MEMBERNAME = 'L1'");
    Execute("UPDATE " + Qualified("EDIADFLOOPMEM") + " SET INFLOOP = 1 WHERE MEMBERNAME = 'R3'");
    auto tree = Load("TREE1", TRUE);
    const auto& root = *tree->GetRoot();
    const auto& loop = dynamic_cast<const CADFTreeLoopNode&>(*root.GetChild(1));
    EXPECT_EQ(loop.m_lInfinite, 1);
    EXPECT_EQ(dynamic_cast<const CADFTreeRecordNode&>(*loop.GetChild(1)).m_lInfinite, 1);
    EXPECT_EQ(dynamic_cast<const CADFTreeRecordNode&>(*loop.GetChild(0)).m_lInfinite, 0);
    EXPECT_EQ(dynamic_cast<const CADFTreeLoopNode&>(*root.GetChild(2)).m_lInfinite, 0);
}

// A compile loads a format's definition and then its tree over one store of rows: the tree is the one it
// reads alone, and it reads nothing the definition read already, only the format's header row and the
// record-ID information, which the definition does not read.
TEST_P(ADFNodeTreeTest, ATreeOverRowsItsDefinitionReadReadsOnlyWhatTheDefinitionDidNot) {
    // The definition knows member types by their full names only.
    Execute("UPDATE " + Qualified("EDIADFRECMEM") + " SET MEMBERTYPE = 'FIELD' WHERE MEMBERNAME = 'F1'");
    Execute("UPDATE " + Qualified("EDIADFLOOPMEM") + " SET MEMBERTYPE = 'REC' WHERE MEMBERNAME = 'R3'");
    const std::string alone = Dump(*Load("TREE1", TRUE));
    CADFDictionaryRows rows;
    CEDIObRow* row = nullptr;
    const auto manager = OpenForEdit(adf::kFormatKind, {kDict, "TREE1"}, row);
    ASSERT_NE(manager, nullptr);
    CADFHeaderDetails details;
    details.ShareRows(&rows);
    ASSERT_TRUE(details.InitLabels(nullptr, kDict, "TREE1", -1));
    ASSERT_TRUE(details.Load(row));
    TakeStatements();
    COldADFTree tree(&m_context, kDict, "TREE1");
    tree.ShareRows(&rows);
    tree.SetKeepsLoopNodes(TRUE);
    ASSERT_TRUE(tree.LoadTree());
    EXPECT_EQ(Dump(tree), alone);
    EXPECT_EQ(TakeStatements().size(), 2U);
}

// A load reads the format's own rows and no others, in statements that do not grow with the rest of the
// dictionary: a format beside it in the dictionary changes neither the rows read nor the statements.
TEST_P(ADFNodeTreeTest, ALoadReadsOnlyTheFormatsOwnRows) {
    const auto load = [this] {
        TakeStatements();
        auto tree = Load("TREE1", TRUE);
        return std::tuple{Dump(*tree), tree->GetRowsRead(), TakeStatements()};
    };
    const auto [tree, rows, statements] = load();
    // Header 1, its members 3, loops 2 and theirs 3, records 3 and theirs 4, structure 1 and its member,
    // fields 4, record-ID information 1.
    EXPECT_EQ(rows, 23U);
    // Header, its members, loops, theirs, records, theirs, structures, theirs, fields, record-ID information.
    EXPECT_EQ(statements.size(), 10U);

    DataFormatFixture& w = Writer();
    w.Format(kDict, "BESIDE", DataFormatFixture::kRawIds);
    w.Loop(kDict, "LB", DataFormatFixture::kRawIds);
    w.Member(5201, kDict, "BESIDE", 1, "LB", "LOOP");
    for (int r = 1; r <= 20; ++r) {
        const std::string record = "RB" + std::to_string(r);
        w.Record(kDict, record, DataFormatFixture::kRawIds, std::to_string(40 + r));
        w.Member(5202, kDict, "LB", r, record, "REC");
        for (int f = 1; f <= 5; ++f) {
            const std::string field = record + "F" + std::to_string(f);
            w.Field(kDict, field);
            w.Member(5203, kDict, record, f, field, "FIELD");
        }
    }
    const auto [treeBeside, rowsBeside, statementsBeside] = load();
    EXPECT_EQ(treeBeside, tree);
    EXPECT_EQ(rowsBeside, rows);
    EXPECT_EQ(statementsBeside, statements);
}

// A format that names more elements of a kind than one statement takes reads that kind's rows of the whole
// dictionary once: every node loads once, in member order, and the statements stay few.
TEST_P(ADFNodeTreeTest, AFormatNamingMoreFieldsThanAStatementTakesReadsThemAllOnce) {
    DataFormatFixture& w = Writer();
    const std::size_t many = kNamesPerStatement + 1;
    w.Record(kDict, "RBIG", DataFormatFixture::kRawIds, "99");
    w.Member(5203, kDict, "RBIG", 1, "F1", "FIELD");
    std::string expected = "402 BIG key=BIG \\BIG\n 404 RBIG key=RBIG \\BIG\\RBIG\n"
                           "  406 F1 key=F1 \\BIG\\RBIG\\F1\n";
    for (std::size_t f = 1; f <= many; ++f) {
        const std::string field = "G" + std::to_string(f);
        w.Field(kDict, field);
        w.Member(5203, kDict, "RBIG", int(f + 1), field, "FIELD");
        expected += "  406 " + field + " key=" + field + " \\BIG\\RBIG\\" + field + "\n";
    }
    w.Format(kDict, "BIG", DataFormatFixture::kRawIds);
    w.Member(5201, kDict, "BIG", 1, "RBIG", "REC");
    TakeStatements();
    auto tree = Load("BIG", TRUE);
    EXPECT_EQ(Dump(*tree), expected);
    // Header, its members, the record, its members, every field of the dictionary, record-ID information.
    EXPECT_EQ(TakeStatements().size(), 6U);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_P(ADFNodeTreeTest, AnEmptyLoopHasNoChildrenAndWhenTransparentNoKeyOrPath) {
    Writer().Loop(kDict, "LE", DataFormatFixture::kRawIds);
    Writer().Format(kDict, "EMPTY", DataFormatFixture::kRawIds);
    Writer().Member(5201, kDict, "EMPTY", 1, "LE", "LOOP");
    for (const BOOL keep : {TRUE, FALSE}) {
        auto tree = Load("EMPTY", keep);
        const CADFTreeNode& loop = *tree->GetRoot()->GetChild(0);
        EXPECT_EQ(loop.GetChildCount(), 0);
        EXPECT_EQ(loop.GetChild(0), nullptr);
        if (keep) {
            EXPECT_STREQ(loop.GetKeyName(), "LE");
            EXPECT_EQ(loop.GetPath(), "\\EMPTY\\LE");
        } else {
            EXPECT_EQ(loop.GetKeyName(), nullptr);
            EXPECT_EQ(loop.GetPath(), "");
        }
    }
}

// Formats that cannot load: the message and its text.
struct BrokenFormat {
    const char* name;
    UINT message;
    const char* text;
};

TEST_P(ADFNodeTreeTest, ALoadFailsWithTheMessageOfWhatIsMissingOrCircular) {
    DataFormatFixture& w = Writer();
    const std::string raw = DataFormatFixture::kRawIds;
    w.Record(kDict, "RS", raw, "21");
    w.Member(5203, kDict, "RS", 1, "F1", "FIELD");
    w.Member(5203, kDict, "RS", 2, "NOSTRUCT", "STRUCT");
    w.Format(kDict, "BADS", raw);
    w.Member(5201, kDict, "BADS", 1, "R1", "REC");
    w.Member(5201, kDict, "BADS", 2, "RS", "REC");
    w.Record(kDict, "RF", raw, "22");
    w.Member(5203, kDict, "RF", 1, "NOFIELD", "FIELD");
    w.Format(kDict, "BADF", raw);
    w.Member(5201, kDict, "BADF", 1, "RF", "REC");
    w.Format(kDict, "BADL", raw);
    w.Member(5201, kDict, "BADL", 1, "NOLOOP", "LOOP");
    // Imported rows can hold what the client refuses: a loop inside itself, a structure inside another
    // that contains it.
    w.Loop(kDict, "LC", raw);
    w.Member(5202, kDict, "LC", 1, "R1", "REC");
    w.Member(5202, kDict, "LC", 2, "LC", "LOOP");
    w.Format(kDict, "CYCLOOP", raw);
    w.Member(5201, kDict, "CYCLOOP", 1, "LC", "LOOP");
    w.Structure(kDict, "SA");
    w.Structure(kDict, "SB");
    w.Member(5204, kDict, "SA", 1, "SB", "STRUCT");
    w.Member(5204, kDict, "SB", 1, "F1", "FIELD");
    w.Member(5204, kDict, "SB", 2, "SA", "STRUCT");
    w.Record(kDict, "RC", raw, "23");
    w.Member(5203, kDict, "RC", 1, "SA", "STRUCT");
    w.Format(kDict, "CYCSTRUCT", raw);
    w.Member(5201, kDict, "CYCSTRUCT", 1, "RC", "REC");
    // A header whose record-ID information row is missing, or that names none, is as good as no format.
    w.Format(kDict, "NOIDINFO", "NOSUCHINFO");
    w.Format(kDict, "EMPTYIDINFO", "");

    const BrokenFormat cases[] = {
        {"NOFORMAT", 14382, "The data format no longer exists.  It was \"NOFORMAT\"."},
        {"NOIDINFO", 14382, "The data format no longer exists.  It was \"NOIDINFO\"."},
        {"EMPTYIDINFO", 14382, "The data format no longer exists.  It was \"EMPTYIDINFO\"."},
        {"BADL", 12083, "Loop \"NOLOOP\" was not found.  Full path is \"\\BADL\\NOLOOP\"."},
        {"BADS", 12085, "Structure \"NOSTRUCT\" was not found.  Full path is \"\\BADS\\RS\\NOSTRUCT\"."},
        {"BADF", 12086, "Field \"NOFIELD\" was not found.  Full path is \"\\BADF\\RF\\NOFIELD\"."},
        {"CYCLOOP", 16304, "The Data Format Loop, \"LC\" is part of a circular reference."},
        {"CYCSTRUCT", 16304, "The Data Format Structure, \"SA\" is part of a circular reference."},
    };
    TakeMessages();
    for (const BrokenFormat& broken : cases) {
        auto tree = Load(broken.name, TRUE, FALSE);
        EXPECT_EQ(tree->GetRoot(), nullptr) << broken.name;
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{broken.message}) << broken.name;
        EXPECT_NE(m_messages->AllTexts().find(broken.text), std::string::npos) << broken.name << "\n"
                                                                               << m_messages->AllTexts();
    }
}

TEST_P(ADFNodeTreeTest, ATreePastTheSixteenBitNodeCountFailsInsteadOfWrapping) {
    // A record of 16 uses of a structure of 16 uses of ... of 16 fields: 65,536 field nodes from 80 rows.
    DataFormatFixture& w = Writer();
    const char* levels[] = {"NEST1", "NEST2", "NEST3"};
    for (int i = 1; i <= 16; ++i) {
        const std::string field = "W" + std::to_string(i);
        w.Field(kDict, field);
        w.Member(5204, kDict, levels[0], i, field, "FIELD");
    }
    for (int level = 0; level < 3; ++level) {
        w.Structure(kDict, levels[level]);
        for (int i = 1; level > 0 && i <= 16; ++i)
            w.Member(5204, kDict, levels[level], i, levels[level - 1], "STRUCT");
    }
    w.Record(kDict, "HUGE", DataFormatFixture::kRawIds, "31");
    for (int i = 1; i <= 16; ++i)
        w.Member(5203, kDict, "HUGE", i, levels[2], "STRUCT");
    w.Format(kDict, "BIG", DataFormatFixture::kRawIds);
    w.Member(5201, kDict, "BIG", 1, "HUGE", "REC");
    TakeMessages();
    auto tree = Load("BIG", TRUE, FALSE);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16308});
    EXPECT_TRUE(WasLastShown("The data format, \"BIG\", has more than 65535 loops, records, structures and "
                             "fields to compile."));
    EXPECT_EQ(tree->GetRoot(), nullptr);
}

DATAFORMAT_DB_TEST_SUITE(ADFNodeTreeTest);

} // namespace
