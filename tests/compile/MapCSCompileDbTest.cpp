// The data transformation compile over maps stored in a system (SQLite and the PostgreSQL test server): the
// compile model read from the map's tables, and the walk of the map tree into symbols, element records and
// block records.
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/MapCSMapModel.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/DocumentDetail.h"
#include "tests/compile/MapCSCompileDbFixture.h"

#include <gtest/gtest.h>

namespace {

using Ref = MapFixture::Reference;

// The kind whose database the map is read from, used to hang a statement observer on the right
// connection.
constexpr int kMapKind = 500;

// Adds nothing to the fixture; it gives these tests a suite name of their own to be instantiated
// under.
class MapCSCompileDbTest : public MapCSCompileDbFixture {};

// The list runs over both sides, while a document's position starts again at 0 on each. The DTD is
// therefore entry 1 of the list but position 0 of side 1.
TEST_P(MapCSCompileDbTest, OneDocumentOnEachSideStandsFirstOnItsSide) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""}});
    ASSERT_TRUE(Load("MX")) << m_messages->AllTexts();
    const CMapCSDocList& documents = Model().GetDocList();
    ASSERT_EQ(documents.GetCount(), 2);
    EXPECT_EQ(documents.GetDocument(0)->side, 0);
    EXPECT_EQ(documents.GetDocument(0)->position, 0);
    EXPECT_EQ(documents.GetDocument(0)->docName, "ORDERS");
    EXPECT_EQ(documents.GetDocument(1)->side, 1);
    EXPECT_EQ(documents.GetDocument(1)->position, 0);
    EXPECT_EQ(documents.GetDocument(1)->docName, kDtd);
    EXPECT_EQ(documents.GetSideCount(0), 1);
    EXPECT_EQ(documents.GetSideCount(1), 1);
    EXPECT_NE(documents.GetDefinition(0)->GetRootElement(), nullptr);
    EXPECT_NE(documents.GetDefinition(1)->GetRootElement(), nullptr);
}

// The map holds a root node and nothing else, so the failure can come only from the document row:
// SAMPLE has no format NOSUCH. The message has to name both the dictionary and the document.
TEST_P(MapCSCompileDbTest, ADocumentWhoseDefinitionIsMissingFailsTheLoad) {
    m_maps->Header("MX", false);
    m_maps->Document("MX", 0, "S", 1, "F", "SAMPLE", "NOSUCH");
    m_maps->Nodes("MX", {{0, -1, 0, "R", ""}});
    EXPECT_FALSE(Load("MX"));
    EXPECT_EQ(m_messages->TextOf(16753), "16753 - Unable to load document detail for: SAMPLE/NOSUCH.");
}

// The compile reads a few columns of the map's node, command and reference tables: the others are not
// fetched for every row. The nodes still come in whole, with their commands.
TEST_P(MapCSCompileDbTest, TheLoadFetchesOnlyTheColumnsTheCompileReads) {
    // Node 1 is a mapping on reference 1 and node 2 a command below it, so that the node, command
    // and reference tables each have rows for the load to read.
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "L", -1, 1}, {2, 1, 10, "C", "A"}});
    m_maps->Commands("MX", {{1, 2, 10, "X = 1"}});
    std::vector<std::string> reads;
    CEDIDatabase* db = m_system->GetDatabaseFor(kMapKind);
    // A statement is kept once for each of the three table names found in it, so the count of 3
    // below also shows that no table is read a second time.
    db->SetStatementObserver([&reads](const std::string& sql) {
        for (const char* table : {"EDIMAPNODES", "EDIMAPCMDS", "EDIMAPREF"})
            if (sql.find(table) != std::string::npos)
                reads.push_back(sql);
    });
    const bool loaded = Load("MX");
    // The observer holds a reference to the local vector, so it is taken off before an ASSERT can
    // leave the test.
    db->SetStatementObserver(nullptr);
    ASSERT_TRUE(loaded) << m_messages->AllTexts();
    ASSERT_EQ(reads.size(), 3u);
    for (const std::string& sql : reads) {
        // Only the select list is searched. A column such as MAPID may still stand in the WHERE
        // clause, which comes after FROM.
        const std::string selected = sql.substr(0, sql.find(" FROM "));
        for (const char* column :
             {"MAPID", "ASSOCFWD", "ASSOCBCK", "POSNO", "COMMENTS", "SYNTAX", "DICTIONARYNAME", "DOCNAME"})
            EXPECT_EQ(selected.find(column), std::string::npos) << sql;
    }
    // Leaving columns out must not lose a node or its command: the parent, the command mark and
    // the text are still filled in.
    const CMapCSMapNode* command = Model().GetMapTree().FindMapNode(2);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetParentId(), 1);
    EXPECT_TRUE(command->HasCommand());
    EXPECT_EQ(command->GetText(), "X = 1");
}

// Node 7 is of type T and is dropped without a message of its own. Node 8 then has a parent the
// tree doesn't hold, and this is what fails the load. The tree can still be read afterwards.
TEST_P(MapCSCompileDbTest, NodesOfOtherTypesAreLeftOutAndTheirChildrenReported) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""},
                               {1, 0, 10, "M", "L", -1, 1},
                               {7, 0, 5, "T", "G", -1, -1, "N", "Notes"},
                               {8, 7, 10, "C", "A"}});
    EXPECT_FALSE(Load("MX"));
    EXPECT_EQ(m_messages->TextOf(16754),
              "16754 - Mapping database error: Node id 8 has invalid Parent id 7.");
    CMapCSMapTree& tree = Model().GetMapTree();
    EXPECT_EQ(tree.FindMapNode(7), nullptr);
    ASSERT_NE(tree.FindMapNode(0), nullptr);
    // With its sequence number 5, node 7 would have come before node 1 had it been kept.
    // FirstChild and NextChild are both called on the parent, and -1 ends the children.
    EXPECT_EQ(tree.GetRoot(), 0);
    EXPECT_EQ(tree.FindMapNode(0)->FirstChild(), 1);
    EXPECT_EQ(tree.FindMapNode(0)->NextChild(), -1);
}

// Command groups nested a thousand levels deep compile; one level more refuses the map, naming the first
// node past the bound, however deep the rows go.
TEST_P(MapCSCompileDbTest, NodesNestedPastAThousandLevelsRefuseTheMap) {
    // Each node hangs below the one before it, so node n stands n levels below the root;
    // chain(1000) gives 1001 nodes with the deepest just on the bound.
    auto chain = [](int levels) {
        std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}};
        for (int id = 1; id <= levels; ++id)
            nodes.push_back({id, id - 1, 10, "C", "G"});
        return nodes;
    };
    WriteFormatToDtdMap("MDEEP", chain(1000));
    EXPECT_TRUE(Generate("MDEEP")) << m_messages->AllTexts();
    // An empty text means that the message was not given.
    EXPECT_EQ(m_messages->TextOf(16755), "");

    // The dictionary and the DTD are already stored from the first map, so only the second map's
    // own rows are written.
    m_maps->Header("MDEEPER", false, "SAMPLE", "ORDERS");
    m_maps->Document("MDEEPER", 0, "S", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Document("MDEEPER", 1, "T", 2, "X", kXmlDictionary, kDtd);
    // Far past the bound, yet the message must name node 1001, the first one too deep, and not the
    // last node of the chain.
    m_maps->Nodes("MDEEPER", chain(100000));
    EXPECT_FALSE(Generate("MDEEPER"));
    EXPECT_EQ(m_messages->TextOf(16755),
              "16755 - Map command error: Node id 1001 is nested deeper than 1000 levels.");
}

// The root is the one node of id 0 and type R, for the editor and the compile alike: a map whose rows
// disagree about it is refused, naming the lowest node that disagrees. A node whose parents come back round
// to it never reaches the root: the map is refused, as the editor opens it read-only, naming the lowest node
// out of the tree. So is a map with a node of a type no map node has, whether or not nodes hang below it.
TEST_P(MapCSCompileDbTest, AMapWhoseRootRowsDisagreeOrWhoseParentsFormACircleIsRefused) {
    constexpr const char* kDisagrees = " disagrees with the root, the one node of id 0 and type R.";
    constexpr const char* kCircle = " does not reach the root: its parent rows form a circle.";
    constexpr const char* kTypeX = " has the type \"X\", which is no type of map node.";
    constexpr const char* kTypeU = " has the type \"U\", which is no type of map node.";
    // In MROOTC both node 0 (a command) and node 3 (type R) disagree, and 0 is named as the lower.
    // In MCIRCLE nodes 3 and 5 are each other's parent and node 4 hangs off 3, so all three are
    // out of the tree; 3 is named although 4 is written first. MTYPEX has a child below its odd
    // node and MTYPEU has none.
    const struct {
        const char* map;
        std::vector<MapFixture::Node> nodes;
        // The node id the message must give.
        int named;
        const char* reason;
    } cases[] = {
        {"MROOT5", {{5, -1, 0, "R", ""}, {1, 5, 10, "C", "G"}}, 5, kDisagrees},
        {"MROOTS2", {{0, -1, 0, "R", ""}, {7, 0, 10, "R", ""}, {1, 0, 10, "C", "G"}}, 7, kDisagrees},
        {"MROOTC", {{0, -1, 0, "C", "G"}, {3, -1, 0, "R", ""}, {1, 3, 10, "C", "G"}}, 0, kDisagrees},
        {"MSELF", {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {2, 2, 10, "C", "A"}}, 2, kCircle},
        {"MCIRCLE",
         {{0, -1, 0, "R", ""}, {4, 3, 10, "C", "A"}, {3, 5, 10, "C", "G"}, {5, 3, 10, "C", "G"}},
         3,
         kCircle},
        {"MTYPEX", {{0, -1, 0, "R", ""}, {2, 0, 10, "X", ""}, {3, 2, 10, "C", "A"}}, 2, kTypeX},
        {"MTYPEU", {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {4, 0, 20, "U", "G"}}, 4, kTypeU},
    };
    // Written once, since all the maps below share the dictionary and the DTD.
    m_maps->XmlDictionary(kXmlDictionary);
    m_maps->Dtd(kXmlDictionary, kDtd, "part", {"<!ELEMENT part (name, part*)>", "<!ELEMENT name (#PCDATA)>"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        m_maps->Header(c.map, false, "SAMPLE", "ORDERS");
        m_maps->Document(c.map, 0, "S", 1, "F", "SAMPLE", "ORDERS");
        m_maps->Document(c.map, 1, "T", 2, "X", kXmlDictionary, kDtd);
        m_maps->Nodes(c.map, c.nodes);
        EXPECT_FALSE(Load(c.map));
        // The cases use one message number and nothing takes the messages between them, so the
        // full sentence is searched for. Each case's node and reason differ from the others', so
        // an earlier message can't satisfy a later case.
        const std::string named =
            "16754 - Mapping database error: Node id " + std::to_string(c.named) + c.reason;
        EXPECT_NE(m_messages->AllTexts().find(named), std::string::npos) << m_messages->AllTexts();
    }
}

TEST_P(MapCSCompileDbTest, CommandRowsOfANodeAreJoinedInSeqNoOrderAndMarkItsAncestors) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""},
                               {1, 0, 20, "M", "L", -1, 1},
                               {2, 0, 10, "M", "L", -1, 1},
                               {3, 1, 10, "C", "A"}});
    // The rows are written in the order 2, 1, 3 of their sequence numbers, and their texts join
    // without a separator: "A", " B =" and " 1" give "A B = 1".
    m_maps->Commands("MX", {{1, 3, 2, " B =", 1001}, {2, 3, 1, "A", 1002}, {3, 3, 3, " 1", 1003}});
    ASSERT_TRUE(Load("MX")) << m_messages->AllTexts();
    CMapCSMapTree& tree = Model().GetMapTree();
    EXPECT_EQ(tree.FindMapNode(3)->GetText(), "A B = 1");
    // The version is that of the first row in sequence, neither the first written (1001) nor the
    // highest (1003).
    EXPECT_EQ(tree.FindMapNode(3)->GetVersion(), 1002);
    // The mark goes from node 3 up through its parent 1 to the root. Node 2 has no command below
    // it and stays unmarked.
    EXPECT_TRUE(tree.FindMapNode(3)->HasCommand());
    EXPECT_TRUE(tree.FindMapNode(1)->HasCommand());
    EXPECT_TRUE(tree.FindMapNode(0)->HasCommand());
    EXPECT_FALSE(tree.FindMapNode(2)->HasCommand());
    // Children in SEQNO order, whatever order the rows were written in.
    EXPECT_EQ(tree.FindMapNode(0)->FirstChild(), 2);
    EXPECT_EQ(tree.FindMapNode(0)->NextChild(), 1);
}

// A local and a global variable share the name COUNT, so a lookup by name alone would mix them up;
// the kind, L or G, tells them apart.
TEST_P(MapCSCompileDbTest, VariablesAreKeyedByKindAndName) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""}});
    m_maps->LocalVariable("MX", "COUNT", "N");
    m_maps->GlobalVariable("COUNT", "C");
    ASSERT_TRUE(Load("MX")) << m_messages->AllTexts();
    CMapCSVariableList& variables = Model().GetVariableList();
    const CMapCSVariable* local = variables.FindVariable("L", "COUNT");
    const CMapCSVariable* global = variables.FindVariable("G", "COUNT");
    ASSERT_TRUE(local && global);
    EXPECT_NE(local, global);
    EXPECT_EQ(local->length, 8);
    EXPECT_EQ(local->scope, "L");
    EXPECT_EQ(global->length, 128); // MAXLEN 64 of 16-bit text
    // This test adds no VLDOCID, yet it is found under kind S, with a length and a slot of its
    // own.
    const CMapCSVariable* special = variables.FindVariable("S", "VLDOCID");
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->length, 35);
    EXPECT_EQ(special->slot, 4);
}

// Node 1 has no command below it and so leaves no trace in the code. The jump takes 8 + 4 = 12
// bytes and leads to offset 12; the block takes 8 + 8 + 4 = 20 and leads to 12 + 20 = 32, where
// the end record stands.
TEST_P(MapCSCompileDbTest, AMapWithoutCommandsCompilesToTheJumpTheRootBlockAndTheEnd) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "L", -1, 1}});
    ASSERT_TRUE(Generate("MX")) << m_messages->AllTexts();
    EXPECT_EQ(Code(),
              (std::vector<std::string>{"@0 FFFF0011 -> 12", "@12 FFFF0001 (1,0,0) -> 32", "@32 FFFF0000"}));
    // Only the two bodies carry records.
    EXPECT_EQ(Model().GetSymbolTable().GetCount(), 2);
    EXPECT_EQ(Model().GetElementTable(0).GetCount(), 1);
    EXPECT_EQ(Model().GetElementTable(1).GetCount(), 1);
}

// Nodes 2 and 4 both use reference 2, each with a command of its own. The element must be entered
// once, while the code still handles both nodes.
TEST_P(MapCSCompileDbTest, TwoSourceNodesOfOneElementShareItsSymbolAndRecord) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""},
                               {1, 0, 10, "M", "L", -1, 1, "Y"},
                               {2, 1, 10, "S", "R", -1, 2},
                               {3, 2, 10, "C", "A"},
                               {4, 1, 20, "S", "R", -1, 2, "Y"},
                               {5, 4, 10, "C", "A"}});
    // The commands write the variable as \20\\, its reference id. The fixture's map has reference
    // 20 but not the variable, so it is added here.
    m_maps->LocalVariable("MX", "COUNT", "N");
    m_maps->Commands("MX", {{1, 3, 10, "\\20\\\\ = 1"}, {2, 5, 10, "\\20\\\\ = 2"}});
    ASSERT_TRUE(Generate("MX")) << m_messages->AllTexts();
    const CMapCSSymbolTable& symbols = Model().GetSymbolTable();
    // The two bodies, the loop and the record.
    ASSERT_EQ(symbols.GetCount(), 4);
    EXPECT_EQ(symbols.GetSymbol(3)->path, "\\L ORDER\\R ORDHDR");
    // The source side's elements are the body at 0, the loop at 1 and the record at 2; the last
    // value of an operand below is this index.
    EXPECT_EQ(symbols.GetSymbol(3)->elementIndex, 2);
    EXPECT_EQ(Model().GetElementTable(0).GetCount(), 3);
    const std::vector<std::string> code = Code();
    // Counts the lines that contain the text. The closing bracket matters: without it, "(1,0,1"
    // would also match an element 10.
    const auto count = [&code](const std::string& part) {
        return std::count_if(code.begin(), code.end(), [&part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(count("FFFF0001 (1,0,1)"), 1) << ::testing::PrintToString(code);
    EXPECT_EQ(count("FFFF0002 (1,0,1)"), 1) << ::testing::PrintToString(code);
    EXPECT_EQ(count("FFFF0006"), 1) << ::testing::PrintToString(code);
    EXPECT_EQ(count("FFFF0003 (1,0,2)"), 2) << ::testing::PrintToString(code);
    EXPECT_EQ(count("FFFF0004 (1,0,2)"), 1) << ::testing::PrintToString(code);
    // The loop's block is local: its begin and its end run the routines of the local variables.
    EXPECT_EQ(count("FFFF0017"), 2) << ::testing::PrintToString(code);
}

// Node 1 uses reference 99, which no row defines, and comes before node 3 in sequence. Node 3 is
// sound and has a command below it, without which it would get no symbol.
TEST_P(MapCSCompileDbTest, AMissingReferenceFailsTheCompileAfterItsSiblingsCompiled) {
    WriteFormatToDtdMap("MX", {{0, -1, 0, "R", ""},
                               {1, 0, 10, "M", "L", -1, 99},
                               {2, 1, 10, "C", "A"},
                               {3, 0, 20, "M", "L", -1, 1},
                               {4, 3, 10, "C", "A"}});
    m_maps->LocalVariable("MX", "COUNT", "N");
    m_maps->Commands("MX", {{1, 2, 10, "\\20\\\\ = 1"}, {2, 4, 10, "\\20\\\\ = 2"}});
    EXPECT_FALSE(Generate("MX"));
    EXPECT_EQ(m_messages->TextOf(16754), "16754 - Mapping database error: Refid 99 not found.");
    // Only node 3 can have entered this symbol, so the walk went on past the failed node and the
    // compile failed as a whole afterwards.
    EXPECT_NE(Model().GetSymbolTable().FindSymbol(0, "\\L ORDER"), nullptr);
}

// Unlike a map from a data format, this one has no block record for the root: the jump leads
// straight to the end record at 12. The second symbol is not another document's body but the
// message, with the source's body as its record parent.
TEST_P(MapCSCompileDbTest, AnEdiSourceStandsForItsMessageWithoutARootBlock) {
    WriteStandard("X1");
    m_maps->Header("ME", false);
    m_maps->Document("ME", 0, "S", 1, "E", "X1", "T001");
    m_maps->Nodes("ME", {{0, -1, 0, "R", ""}});
    ASSERT_TRUE(Generate("ME")) << m_messages->AllTexts();
    EXPECT_EQ(Code(), (std::vector<std::string>{"@0 FFFF0011 -> 12", "@12 FFFF0000"}));
    const CMapCSSymbolTable& symbols = Model().GetSymbolTable();
    ASSERT_EQ(symbols.GetCount(), 2);
    EXPECT_EQ(symbols.GetSymbol(0)->uniqueName, "body");
    EXPECT_EQ(symbols.GetSymbol(0)->path, "(body)");
    EXPECT_EQ(symbols.GetSymbol(1)->uniqueName, "EDIMSG");
    EXPECT_EQ(symbols.GetSymbol(1)->recordParent, symbols.GetSymbol(0));
}

// TEST_P bodies run only in a suite that is instantiated. This one line does it for the whole
// suite, so a test added above needs nothing more.
DATAFORMAT_DB_TEST_SUITE(MapCSCompileDbTest);

} // namespace
