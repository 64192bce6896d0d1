// Maps written straight into the tables, loaded into the map-detail document on SQLite and PostgreSQL (with
// and without qualifier): rows without their parent, the root, the load dialog's labels, a stopped load,
// saving and reloading, and the merge of a document definition's items into the tree with its pruning.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "editor/DocumentDetail.h"
#include "editor/MapItem.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "standards/DTDElementDetail.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/mapedit/MapDocTestSupport.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMapKind = 500;
constexpr UINT kRemovedRowsMessage = 16940;
const std::string kMap = MapFixture::kSampleMap;

class MapDetailDocDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
    }
    void TearDown() override {
        m_doc.reset();
        m_manager.reset();
        m_maps.reset();
        DataFormatDbTest::TearDown();
    }

    // Opens the map (for editing or for browsing) and loads it into a new document.
    BOOL Load(bool editable = true, const std::string& map = kMap) {
        m_doc.reset();
        m_manager.reset();
        CEDIObRow* row = nullptr;
        if (editable) {
            m_manager = OpenForEdit(kMapKind, {map}, row);
        } else {
            // Opened to be looked at, as a user without the right to change it opens it.
            m_manager = std::make_unique<CEDIObManager>();
            m_manager->m_bAutoDelete = FALSE;
            const std::string key = map;
            std::vector<const void*> values{&key};
            std::vector<CEDIObRow*> rows;
            if (m_manager->Init(m_system.get(), kMapKind, nullptr) &&
                (m_manager->GetObject()->SetOperation(CEDIObject::opBrowse), true) &&
                m_manager->InitSelectionKeys(nullptr, nullptr, FALSE) && m_manager->AddSelection(values) &&
                m_manager->LoadFirst(FALSE) && m_manager->GetObject()->ReadAllRows(rows) && !rows.empty())
                row = rows.front();
        }
        EXPECT_NE(row, nullptr) << m_messages->AllTexts();
        if (!row)
            return FALSE;
        m_mapRow = row;
        m_doc = std::make_unique<CMapDetailDoc>(&m_page);
        return m_doc->Load(&m_page, row);
    }

    std::string Tree(bool commandErrors = true) const {
        return MapTreeText(*m_doc->GetRootNode(), commandErrors);
    }

    // Stored rows of a map table, "UNIQUEID PARENTID ..." in key order.
    TextRows Stored(const char* table, const char* columns, const std::string& map = kMap) {
        return Query(std::string("SELECT ") + columns + " FROM " + Qualified(table) +
                     " WHERE MAPID = " + SqlText(map) + " ORDER BY UNIQUEID");
    }

    BOOL Save() {
        m_statements.clear();
        return m_manager->SaveObject(FALSE, FALSE);
    }

    ScriptedDefinition SampleDefinition() {
        return ScriptedDefinition(
            {{1, 0, 3, -1, "L ORDER"}, {2, 1, 4, -1, "R ORDHDR"}, {3, 0, 4, -1, "R ORDTRL"}}, true, false);
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_mapRow = nullptr;
    MapTestPage m_page;
    std::unique_ptr<CMapDetailDoc> m_doc;
};

TEST_P(MapDetailDocDbTest, SampleMapLoadsWithItsOrphansMarkedForDeletionAndOneLogLine) {
    m_maps->WriteSample();
    ScriptedDefinition definition = SampleDefinition();
    m_page.definition = &definition;
    ASSERT_TRUE(Load()) << m_messages->AllTexts();
    EXPECT_EQ(Tree(), "7 T/G {Notes}\n"
                      "1 M/L =L ORDER\n"
                      " 2 M/R =R ORDHDR\n"
                      "  3 C/A {OUTFILE = 'C:\\OUT\\ORD.TXT'}\n"
                      "  4 C/C {If (COUNT > 0)}\n"
                      "  5 C/F {EndIf}\n"
                      "  6 S/Z (undefined)\n"
                      "8 M/R =R ORDTRL\n"
                      " 9 C/Q {Qualify (COUNT = 1)}\n"
                      " 10 C/Q {Qualify (COUNT = 2)}\n");
    EXPECT_EQ(definition.answers, (std::vector<std::string>{"L ORDER+", "R ORDHDR+", "R ORDTRL+"}));
    EXPECT_TRUE(m_doc->LookupNode(11)->IsDeleted());
    EXPECT_TRUE(m_doc->LookupCommand(6)->IsGone());
    EXPECT_FALSE(m_doc->LookupCommand(1)->IsGone());
    // The undefined element shows as an error up to the root; commands count toward their ancestors.
    EXPECT_EQ(m_doc->LookupNode(2)->GetImageIndex(), 14);
    EXPECT_EQ(m_doc->LookupNode(8)->GetImageIndex(), 11);
    EXPECT_EQ(m_doc->GetRootNode()->GetCommandCount(), 5);
    EXPECT_EQ(m_messages->BoxTexts().size(), 1u);
    EXPECT_EQ(
        m_messages->TextOf(kRemovedRowsMessage),
        "Map \"ORDMAP\": the next save removes 1 node rows and 1 command rows that have no place in its tree "
        "(rows without their parent node, and nodes not allowed below their parent), the first of them node "
        "11 "
        "\"C/A\".");
    // The load marked nothing modified; the next save of the map, after an edit, removes the orphans.
    EXPECT_FALSE(m_doc->GetNodesObject()->IsModified());
    EXPECT_FALSE(m_doc->GetCommandsObject()->IsModified());
    m_doc->LookupNode(7)->SetText("Order notes");
    CEDIObRow* added = nullptr;
    ASSERT_TRUE(m_doc->AddCommandRow(added, 3, 7, "B = 1"));
    ASSERT_TRUE(m_doc->LookupNode(3)->InsertCommandRow(added, -1));
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID").size(), 11u);
    EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND"),
              (TextRows{{"1", "3", "10", "1000", "\\20\\\\ = 'C:\\OUT\\ORD.TXT'"},
                        {"2", "4", "10", "1000", "If (\\21\\\\ > 0)"},
                        {"3", "5", "10", "1000", "EndIf"},
                        {"4", "9", "10", "1000", "Qualify (\\21\\\\ = 1)"},
                        {"5", "10", "10", "1000", "Qualify (\\21\\\\ = 2)"},
                        {"7", "3", "20", "7", "B = 1"}}));
}

TEST_P(MapDetailDocDbTest, AReadOnlyMapLeavesItsOrphansUntouchedAndOutOfTheTree) {
    m_maps->WriteSample();
    ASSERT_TRUE(Load(false)) << m_messages->AllTexts();
    EXPECT_FALSE(m_doc->LookupNode(11)->IsDeleted());
    EXPECT_EQ(m_doc->LookupNode(11)->GetParent(), nullptr);
    EXPECT_FALSE(m_doc->LookupCommand(6)->IsGone());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    // Without a base definition the root names the map's side.
    EXPECT_EQ(m_doc->GetRootNode()->GetErrorText(), "Invalid source document definition");
}

TEST_P(MapDetailDocDbTest, TheLoadDialogHearsThePhasesAndEachNodesLabel) {
    m_maps->Header("SMALL", true);
    m_maps->References("SMALL", {{1, "P", 0, "\\ORDHDR\\\\"}});
    m_maps->Nodes("SMALL", {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "R", 1, 1}, {2, 0, 20, "C", "A"}});
    ASSERT_TRUE(Load(true, "SMALL")) << m_messages->AllTexts();
    EXPECT_EQ(m_page.heard, (std::vector<std::string>{"95 Map Data - References", "94 \\ORDHDR\\\\",
                                                      "95 Map Data - Nodes", "94 SMALL", "94 \\ORDHDR\\\\",
                                                      "94 Undefined", "95 Map Data - Commands"}));
    EXPECT_EQ(m_doc->GetRootNode()->GetErrorText(), "Invalid target document definition");
}

TEST_P(MapDetailDocDbTest, AMapWithoutNodeRowsGetsARootAtTheNextSave) {
    m_maps->Header("NOROOT", false);
    ASSERT_TRUE(Load(true, "NOROOT")) << m_messages->AllTexts();
    EXPECT_FALSE(m_doc->IsDamaged());
    CEDIObRow* nodeRow = nullptr;
    ASSERT_TRUE(m_doc->AddNodeRow(nodeRow, 0, "C", "A", TRUE));
    CMapNode* node = nullptr;
    ASSERT_TRUE(m_doc->AddNode(nodeRow, node, nullptr));
    ASSERT_TRUE(m_doc->GetRootNode()->InsertChild(node, 0));
    // A new command row takes the next id, VERSION 1000 and SEQNO -1 until the renumbering.
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(m_doc->AddCommandRow(row, 1, -1, "B = 2"));
    ASSERT_TRUE(node->InsertCommandRow(row, -1));
    EXPECT_EQ(RowInteger(row, mapfield::cmdUniqueId), 0);
    EXPECT_EQ(RowInteger(row, mapfield::cmdSeqNo), -1);
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID, PARENTID, TYPE", "NOROOT"),
              (TextRows{{"0", "-1", "R"}, {"1", "0", "C"}}));
    EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, SEQNO, VERSION, COMMAND", "NOROOT"),
              (TextRows{{"0", "999", "1000", "B = 2"}}));
}

// Trees this program never writes (no root, a circle of parents, a node of a type no map node has, with
// or without nodes below it) open read-only with one message naming the map and the first node at fault;
// nothing is marked, no row can be added, and a save after an edit leaves every stored node and command as
// it was.
TEST_P(MapDetailDocDbTest, ATreeThisProgramNeverWritesOpensReadOnlyAndLosesNothing) {
    const std::string readOnly =
        "  Its nodes and commands are shown read-only and none of them is changed or "
        "deleted.";
    const struct {
        const char* map;
        std::vector<MapFixture::Node> nodes;
        std::string message;
    } cases[] = {
        {"TOPS",
         {{1, -1, 10, "C", "A"}, {2, -1, 20, "C", "A"}},
         "Map \"TOPS\" is damaged: it has no root node (id 0, type \"R\"), though it has node rows, the "
         "first "
         "of them node 1." +
             readOnly},
        {"UNDER0",
         {{1, 0, 10, "C", "A"}, {2, 0, 20, "C", "G"}, {3, 2, 10, "C", "A"}},
         "Map \"UNDER0\" is damaged: it has no root node (id 0, type \"R\"), though it has node rows, the "
         "first of them node 1." +
             readOnly},
        {"SELF",
         {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {2, 2, 10, "C", "A"}},
         "Map \"SELF\" is damaged: node 2 is its own ancestor (its parent rows form a circle)." + readOnly},
        {"CIRCLE",
         {{0, -1, 0, "R", ""},
          {1, 0, 10, "C", "A"},
          {3, 2, 10, "C", "G"},
          {2, 3, 10, "C", "G"},
          {4, 3, 10, "C", "A"}},
         "Map \"CIRCLE\" is damaged: node 2 is its own ancestor (its parent rows form a circle)." + readOnly},
        {"TYPEX",
         {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {2, 0, 20, "X", ""}, {3, 2, 10, "C", "A"}},
         "Map \"TYPEX\" is damaged: node 2 has the type \"X\", which is no type of map node." + readOnly},
        {"TYPEU",
         {{0, -1, 0, "R", ""},
          {1, 0, 10, "C", "A"},
          {2, 0, 20, "T", "G"},
          {3, 2, 10, "T", ""},
          {4, 0, 30, "U", "G"}},
         "Map \"TYPEU\" is damaged: node 4 has the type \"U\", which is no type of map node." + readOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        m_maps->Header(c.map, false);
        m_maps->Nodes(c.map, c.nodes);
        m_maps->Commands(c.map, {{1, 1, 10, "A = 1"}, {2, 2, 10, "B = 1"}, {3, 99, 10, "C = 1"}});
        const TextRows nodes = Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE", c.map);
        const TextRows commands = Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, COMMAND", c.map);
        m_messages->Clear();
        ASSERT_TRUE(Load(true, c.map)) << m_messages->AllTexts();
        EXPECT_TRUE(m_doc->IsDamaged());
        EXPECT_EQ(m_messages->BoxTexts(), std::vector<std::string>{c.message});
        for (const auto& node : c.nodes)
            EXPECT_FALSE(m_doc->LookupNode(node.id)->IsDeleted()) << node.id;
        for (int id : {1, 2, 3})
            EXPECT_FALSE(m_doc->LookupCommand(id)->IsGone()) << id;
        CEDIObRow* added = nullptr;
        EXPECT_FALSE(m_doc->AddCommandRow(added, 1, -1, "E = 1"));

        m_doc->LookupNode(1)->SetText("A = 2");
        ASSERT_TRUE(m_doc->Renumber());
        ASSERT_TRUE(Save()) << m_messages->AllTexts();
        EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE", c.map), nodes);
        EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, COMMAND", c.map), commands);
    }
}

// Rows the next save removes (without their parent node, or below a node the tree rules give no
// children) are named to the user once at the load: how many of each, and the first node by its text. The
// map stays editable and the save removes exactly those.
TEST_P(MapDetailDocDbTest, TheRowsTheNextSaveRemovesAreToldAtTheLoad) {
    const struct {
        const char* map;
        std::vector<MapFixture::Node> nodes;
        std::vector<MapFixture::Command> commands;
        std::string message;
        TextRows keptNodes;
        TextRows keptCommands;
    } cases[] = {
        {"UNDERCMD",
         {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {2, 1, 10, "C", "A"}},
         {{1, 1, 10, "A = 1"}, {2, 2, 10, "B = 1"}},
         "1 node rows and 1 command rows that have no place in its tree (rows without their parent node, and "
         "nodes not allowed below their parent), the first of them node 2 \"B = 1\".",
         {{"0"}, {"1"}},
         {{"1"}, {"3"}}},
        {"NEGATIVE",
         {{0, -1, 0, "R", ""},
          {1, 0, 10, "C", "A"},
          {-5, -1, 10, "C", "G", -1, -1, "N", "Totals"},
          {6, -5, 10, "C", "A"},
          {7, 6, 10, "T", ""}},
         {{1, 1, 10, "A = 1"}, {2, 6, 10, "B = 1"}, {4, 6, 20, " + 2"}},
         "3 node rows and 2 command rows that have no place in its tree (rows without their parent node, and "
         "nodes not allowed below their parent), the first of them node -5 \"Totals\".",
         {{"0"}, {"1"}},
         {{"1"}, {"5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        m_maps->Header(c.map, false);
        m_maps->Nodes(c.map, c.nodes);
        m_maps->Commands(c.map, c.commands);
        m_messages->Clear();
        ASSERT_TRUE(Load(true, c.map)) << m_messages->AllTexts();
        EXPECT_FALSE(m_doc->IsDamaged());
        EXPECT_EQ(m_messages->BoxTexts(), std::vector<std::string>{"Map \"" + std::string(c.map) +
                                                                   "\": the next save removes " + c.message});
        CEDIObRow* added = nullptr;
        ASSERT_TRUE(m_doc->AddCommandRow(added, 1, -1, "D = 1"));
        ASSERT_TRUE(m_doc->LookupNode(1)->InsertCommandRow(added, -1));
        ASSERT_TRUE(m_doc->Renumber());
        ASSERT_TRUE(Save()) << m_messages->AllTexts();
        EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID", c.map), c.keptNodes);
        EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID", c.map), c.keptCommands);
    }
}

// Stored nesting past the bound opens: the command nested too deep shows its error, the groups nested too
// deep stay out of the tree untouched, their last ancestor in the tree names the first of them, and a save
// after an edit deletes none of their rows.
TEST_P(MapDetailDocDbTest, NestingPastTheBoundOpensWithErrorsAndLosesNoRows) {
    constexpr int kLevels = 100000;
    std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}};
    for (int id = 2; id <= kLevels + 1; ++id)
        nodes.push_back({id, id == 2 ? 0 : id - 1, 20, "C", "G", -1, -1, "N", "Group"});
    m_maps->Header("DEEP", false);
    m_maps->Nodes("DEEP", nodes);
    // The deep command is stored as the editor stores it, in rows of 100 characters.
    const std::string deep = "A = " + std::string(30000, '(') + "1" + std::string(30000, ')');
    std::vector<MapFixture::Command> commands{{1, kLevels + 1, 10, "B = 1"}};
    for (std::size_t at = 0; at < deep.size(); at += 100)
        commands.push_back({int(commands.size()) + 1, 1, int(commands.size()) * 10, deep.substr(at, 100)});
    m_maps->Commands("DEEP", commands);
    ASSERT_TRUE(Load(true, "DEEP")) << m_messages->AllTexts();
    EXPECT_EQ(m_doc->LookupNode(1)->GetErrorText(),
              "Parentheses and functions nested deeper than 1000 levels");
    // Group 2 stands at level 1, so group 1001 is the last one in the tree.
    EXPECT_EQ(m_doc->LookupNode(1001)->GetErrorText(), "Node 1002 below is nested deeper than 1000 levels");
    EXPECT_EQ(m_doc->LookupNode(1001)->GetChildCount(), 0);
    EXPECT_EQ(m_doc->LookupNode(1002)->GetParent(), nullptr);
    EXPECT_FALSE(m_doc->LookupNode(kLevels + 1)->IsDeleted());
    EXPECT_FALSE(m_doc->LookupCommand(1)->IsGone());
    EXPECT_EQ(m_messages->TextOf(kRemovedRowsMessage), "");

    m_doc->LookupNode(2)->SetText("Renamed");
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDIMAPNODES") + " WHERE MAPID = 'DEEP'"),
              (TextRows{{std::to_string(kLevels + 2)}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM " + Qualified("EDIMAPCMDS") + " WHERE MAPID = 'DEEP'"),
              (TextRows{{std::to_string(commands.size())}}));
}

// The log line of a load names every row the next save deletes: the command rows of a node without its
// parent go with it and are counted with it.
TEST_P(MapDetailDocDbTest, TheOrphanLogLineCountsEveryRowTheSaveDeletes) {
    m_maps->Header("ORPH", false);
    m_maps->Nodes("ORPH", {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}, {3, 99, 10, "C", "A"}});
    m_maps->Commands("ORPH",
                     {{1, 1, 10, "A = 1"}, {2, 3, 10, "B = 1"}, {3, 3, 20, " + 2"}, {5, 77, 10, "C = 1"}});
    ASSERT_TRUE(Load(true, "ORPH")) << m_messages->AllTexts();
    EXPECT_EQ(
        m_messages->TextOf(kRemovedRowsMessage),
        "Map \"ORPH\": the next save removes 1 node rows and 3 command rows that have no place in its tree "
        "(rows without their parent node, and nodes not allowed below their parent), the first of them node "
        "3 "
        "\"B = 1 + 2\".");
    m_doc->LookupNode(1)->SetText("A = 1");
    CEDIObRow* added = nullptr;
    ASSERT_TRUE(m_doc->AddCommandRow(added, 1, -1, "D = 1"));
    ASSERT_TRUE(m_doc->LookupNode(1)->InsertCommandRow(added, -1));
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID", "ORPH"), (TextRows{{"0"}, {"1"}}));
    EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID", "ORPH"), (TextRows{{"1"}, {"6"}}));
}

// A map whose node 0 is not its row of type R opens read-only: the log names the map, nothing is marked
// for deletion (not even rows without their parent), no row can be added, and a save after an edit leaves
// every stored node and command as it was.
TEST_P(MapDetailDocDbTest, AMapWhoseRootRowsDisagreeOpensReadOnlyAndLosesNothing) {
    m_maps->Header("TWOROOTS", false);
    m_maps->Nodes("TWOROOTS", {{0, -1, 0, "C", "G", -1, -1, "N", "Totals"},
                               {5, -1, 0, "R", ""},
                               {1, 5, 10, "C", "A"},
                               {2, 0, 10, "C", "A"},
                               {9, 99, 10, "C", "A"}});
    m_maps->Commands("TWOROOTS",
                     {{1, 1, 10, "A = 1"}, {2, 2, 10, "B = 1"}, {3, 9, 10, "C = 1"}, {4, 77, 10, "D = 1"}});
    const TextRows nodes = Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE", "TWOROOTS");
    const TextRows commands = Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, COMMAND", "TWOROOTS");
    ASSERT_TRUE(Load(true, "TWOROOTS")) << m_messages->AllTexts();
    EXPECT_TRUE(m_doc->IsDamaged());
    // Shown and logged; nothing is marked, so no orphan line.
    EXPECT_EQ(m_messages->BoxTexts().size(), 1u);
    EXPECT_EQ(m_messages->TextOf(kRemovedRowsMessage), "");
    EXPECT_EQ(
        m_messages->TextOf(16941),
        "Map \"TWOROOTS\" is damaged: its node of id 0 and its root node row of type \"R\" are not the "
        "same row.  Its nodes and commands are shown read-only and none of them is changed or deleted.");
    for (int id : {1, 5, 9})
        EXPECT_FALSE(m_doc->LookupNode(id)->IsDeleted()) << id;
    for (int id : {1, 2, 3, 4})
        EXPECT_FALSE(m_doc->LookupCommand(id)->IsGone()) << id;
    CEDIObRow* added = nullptr;
    EXPECT_FALSE(m_doc->AddCommandRow(added, 2, -1, "E = 1"));
    EXPECT_FALSE(m_doc->AddNodeRow(added, 0, "C", "A", TRUE));

    m_doc->LookupNode(0)->SetText("Renamed");
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    EXPECT_EQ(Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE", "TWOROOTS"), nodes);
    EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, COMMAND", "TWOROOTS"), commands);
    EXPECT_EQ(Stored("EDIMAPNODES", "COMMENTS", "TWOROOTS").front(), (std::vector<std::string>{"Totals"}));
}

// The database hands the rows over in its own order: siblings and the parts of a command still come in
// SEQNO order, whatever order the rows were stored in.
TEST_P(MapDetailDocDbTest, RowsStoredOutOfTreeOrderLoadInSequenceOrder) {
    m_maps->Header("SHUFFLED", false);
    m_maps->Nodes("SHUFFLED", {{3, 2, 10, "C", "A"},
                               {1, 0, 20, "C", "A"},
                               {2, 0, 10, "C", "G", -1, -1, "N", "Totals"},
                               {0, -1, 0, "R", ""}});
    m_maps->Commands("SHUFFLED", {{3, 1, 20, " + 2"}, {2, 3, 10, "B = 1"}, {1, 1, 10, "A = 1"}});
    ASSERT_TRUE(Load(true, "SHUFFLED")) << m_messages->AllTexts();
    EXPECT_EQ(Tree(), "2 C/G {Totals}\n 3 C/A {B = 1}\n1 C/A {A = 1 + 2}\n");
}

TEST_P(MapDetailDocDbTest, AStopAfterTheFirstNodeRowEndsTheLoadWithSuccess) {
    m_maps->WriteSample();
    m_page.onHeard = [this](const std::string& heard) {
        if (heard == "94 " + kMap && m_doc && m_doc->IsLoading())
            m_doc->StopLoading();
    };
    ASSERT_TRUE(Load()) << m_messages->AllTexts();
    EXPECT_EQ(m_doc->GetNodeCount(), 1);
    EXPECT_EQ(Tree(), "");
    EXPECT_FALSE(m_doc->IsLoading());
}

TEST_P(MapDetailDocDbTest, ASavedMapReloadsAsTheSameTreeAndAnUnchangedSaveWritesNothing) {
    m_maps->WriteSample();
    ScriptedDefinition definition({{1, 0, 3, -1, "L ORDER"},
                                   {2, 1, 4, -1, "R ORDHDR"},
                                   {4, 1, 3, -1, "L LINES"},
                                   {3, 0, 4, -1, "R ORDTRL"}},
                                  true, false);
    m_page.definition = &definition;
    ASSERT_TRUE(Load()) << m_messages->AllTexts();
    const std::string first = Tree();
    // The new element's node and reference are written with the next save.
    EXPECT_NE(first.find("=L LINES"), std::string::npos) << first;
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    ASSERT_TRUE(Load()) << m_messages->AllTexts();
    EXPECT_EQ(Tree(), first);
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    for (const std::string& sql : m_statements)
        EXPECT_EQ(sql.find("EDIMAP"), std::string::npos) << sql;
}

TEST_P(MapDetailDocDbTest, TheSampleMapOverTheSampleFormatTakesNewElementsAndSavesAnAddedCommand) {
    m_maps->WriteSample();
    const std::string dictionary = DataFormatFixture::kSampleDictionary;
    const std::string format = DataFormatFixture::kSampleFormat;
    CEDIObRow* formatRow = nullptr;
    auto formatManager = OpenForEdit(402, {dictionary, format}, formatRow);
    ASSERT_NE(formatRow, nullptr) << m_messages->AllTexts();
    CADFHeaderDetails definition;
    ASSERT_TRUE(definition.InitLabels(nullptr, dictionary, format, MapFixture::kSampleDocumentId));
    ASSERT_TRUE(definition.Load(formatRow));
    m_page.definition = &definition;
    ASSERT_TRUE(Load()) << m_messages->AllTexts();
    // The format gives its elements no position (-1): new elements go before the undefined element that
    // has one and after the last bound node; the trailer's fields go into each qualification.
    EXPECT_EQ(Tree(false), "7 T/G {Notes}\n"
                           "1 M/L =L ORDER\n"
                           " 2 M/R =R ORDHDR\n"
                           "  3 C/A {OUTFILE = 'C:\\OUT\\ORD.TXT'}\n"
                           "  4 C/C {If (COUNT > 0)}\n"
                           "  5 C/F {EndIf}\n"
                           "  12 S/Z =F RECTYPE\n"
                           "  13 S/Z =F ORDNO\n"
                           "  14 S/Z =F ORDDATE\n"
                           "  15 M/S =S PARTY\n"
                           "   16 S/Z =F CUSTNAME\n"
                           "   17 M/S =S ADDRESS\n"
                           "    18 S/Z =F STREET\n"
                           "    19 S/Z =F CITY\n"
                           "  6 S/Z (undefined)\n"
                           " 20 M/L =L LINES\n"
                           "  21 M/R =R ORDLINE\n"
                           "   22 S/Z =F RECTYPE\n"
                           "   23 S/Z =F ITEMNO\n"
                           "   24 S/Z =F QTY\n"
                           "   25 S/Z =F PRICE\n"
                           "  26 M/R =R LINENOTE\n"
                           "   27 S/Z =F RECTYPE\n"
                           "   28 S/Z =F NOTE\n"
                           "8 M/R =R ORDTRL\n"
                           " 9 C/Q {Qualify (COUNT = 1)}\n"
                           "  29 S/Z =F RECTYPE\n"
                           "  31 S/Z =F QTY\n"
                           " 10 C/Q {Qualify (COUNT = 2)}\n"
                           "  30 S/Z =F RECTYPE\n"
                           "  32 S/Z =F QTY\n");

    CEDIObRow* nodeRow = nullptr;
    ASSERT_TRUE(m_doc->AddNodeRow(nodeRow, 9, "C", "A", TRUE));
    CMapNode* command = nullptr;
    ASSERT_TRUE(m_doc->AddNode(nodeRow, command, nullptr));
    CMapNode* qualification = m_doc->LookupNode(9);
    ASSERT_TRUE(qualification->InsertChild(command, qualification->GetChildCount()));
    CEDIObRow* commandRow = nullptr;
    ASSERT_TRUE(m_doc->AddCommandRow(commandRow, command->GetUniqueId(), -1, "\\21\\\\ = 3"));
    ASSERT_TRUE(command->InsertCommandRow(commandRow, -1));
    ASSERT_TRUE(m_doc->Renumber());
    ASSERT_TRUE(Save()) << m_messages->AllTexts();
    const std::string newNodes =
        "SELECT UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, POSNO, REFID, REPEATS FROM " +
        Qualified("EDIMAPNODES") + " WHERE MAPID = 'ORDMAP' AND UNIQUEID >= 29 ORDER BY UNIQUEID";
    EXPECT_EQ(Query(newNodes), (TextRows{{"29", "9", "10", "S", "Z", "-1", "22", "N"},
                                         {"30", "10", "10", "S", "Z", "-1", "22", "N"},
                                         {"31", "9", "20", "S", "Z", "-1", "33", "N"},
                                         {"32", "10", "20", "S", "Z", "-1", "33", "N"},
                                         {"33", "9", "30", "C", "A", "-1", "-1", "N"}}));
    EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND").back(),
              (std::vector<std::string>{"7", "33", "999", "1000", "\\21\\\\ = 3"}));
    EXPECT_EQ(Query("SELECT UNIQUEID, TYPE, PARENTID, PATH FROM " + Qualified("EDIMAPREF") +
                    " WHERE MAPID = 'ORDMAP' AND UNIQUEID IN (22, 33) ORDER BY UNIQUEID"),
              (TextRows{{"22", "P", "0", "\\F RECTYPE\\\\"}, {"33", "P", "0", "\\F QTY\\\\"}}));
}

TEST_P(MapDetailDocDbTest, TheDtdSampleMapLoadsOverItsDtdWithTheInnerElementLinkedToTheOuter) {
    m_maps->WriteDtdSample();
    CEDIObRow* dtdRow = nullptr;
    auto dtdManager = OpenForEdit(460, {MapFixture::kXmlDictionary, MapFixture::kSampleDtd}, dtdRow);
    ASSERT_NE(dtdRow, nullptr) << m_messages->AllTexts();
    CDTDElementDetail definition;
    ASSERT_TRUE(definition.InitLabels(nullptr, MapFixture::kXmlDictionary, MapFixture::kSampleDtd,
                                      MapFixture::kSampleDocumentId));
    ASSERT_TRUE(definition.Load(dtdRow)) << m_messages->AllTexts();
    m_page.definition = &definition;
    ASSERT_TRUE(Load(true, MapFixture::kDtdMap)) << m_messages->AllTexts();
    EXPECT_EQ(Tree(), "1 M/X =1 part\n"
                      " 3 M/X =1 name\n"
                      "  4 S/P =1 name.PCDATA\n"
                      " 5 M/X =1 part\n"
                      " 2 C/A {\\1 part\\\\ = 'C:\\PARTS\\P.XML'}\n");
    EXPECT_EQ(m_doc->LookupNode(5)->GetRecursionTarget(), m_doc->LookupNode(1));
}

// The merge cases: stored nodes below the root, the elements offered, the tree after the load.
struct MergeCase {
    const char* name;
    std::vector<MapFixture::Reference> references;
    std::vector<MapFixture::Node> nodes;
    std::vector<ElementSpec> elements;
    bool checks;
    bool allows;
    const char* tree;
};

class MapMergeDbTest : public MapDetailDocDbTest {
protected:
    void Run(const MergeCase& c) {
        SCOPED_TRACE(c.name);
        const std::string map = c.name;
        m_maps->Header(map, false);
        std::vector<MapFixture::Reference> references = c.references;
        for (auto& r : references)
            r.parentId = MapFixture::kSampleDocumentId;
        m_maps->References(map, references);
        std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}};
        nodes.insert(nodes.end(), c.nodes.begin(), c.nodes.end());
        m_maps->Nodes(map, nodes);
        ScriptedDefinition definition(c.elements, c.checks, c.allows);
        m_page.definition = &definition;
        ASSERT_TRUE(Load(true, map)) << m_messages->AllTexts();
        EXPECT_EQ(Tree(false), c.tree);
    }
};

TEST_P(MapMergeDbTest, ElementsBindToTheirStoredNodesOrGetNewOnesInPositionOrder) {
    const MergeCase cases[] = {
        {"BETWEEN",
         {{1, "P", 0, "\\A\\\\"}, {3, "P", 0, "\\C\\\\"}},
         {{1, 0, 10, "S", "Z", 1, 1}, {3, 0, 20, "S", "Z", 3, 3}},
         {{1, 0, 6, 1, "A"}, {2, 0, 6, 2, "B"}, {3, 0, 6, 3, "C"}},
         true,
         false,
         "1 S/Z =A\n4 S/Z =B\n3 S/Z =C\n"},
        {"FIRST",
         {{1, "P", 0, "\\OLD1\\\\"}, {2, "P", 0, "\\OLD2\\\\"}},
         {{1, 0, 10, "S", "Z", 1, 1}, {2, 0, 20, "S", "Z", 2, 2}},
         {{1, 0, 6, 5, "X"}},
         true,
         false,
         "3 S/Z =X\n1 S/Z (undefined)\n2 S/Z (undefined)\n"},
        {"OTHERPATH",
         {{1, "P", 0, "\\OLD\\\\"}},
         {{1, 0, 10, "S", "Z", 1, 1}},
         {{1, 0, 6, 1, "NEW"}},
         true,
         false,
         "2 S/Z =NEW\n1 S/Z (undefined)\n"},
        {"OTHERKIND",
         {{1, "P", 0, "\\A\\\\"}},
         {{1, 0, 10, "M", "R", 1, 1}},
         {{1, 0, 6, 1, "A"}},
         true,
         false,
         "2 S/Z =A\n1 M/R (undefined)\n"},
        // A repeating record qualified twice: its fields go into each qualification, none below it.
        {"QUALIFIED",
         {{1, "P", 0, "\\R\\\\"}, {5, "P", 0, "\\F1\\\\"}},
         {{1, 0, 10, "M", "R", 1, 1, "Y"},
          {2, 1, 10, "C", "Q"},
          {3, 1, 20, "C", "Q"},
          {4, 2, 10, "S", "Z", 1, 5}},
         {{1, 0, 4, 1, "R", true}, {2, 1, 6, 1, "F1"}, {3, 1, 6, 2, "F2"}},
         true,
         false,
         "1 M/R =R\n 2 C/Q\n  4 S/Z =F1\n  6 S/Z =F2\n 3 C/Q\n  5 S/Z =F1\n  7 S/Z =F2\n"},
        // An XML element that contains itself links to the outer one; its children are not offered.
        {"XMLSELF",
         {},
         {},
         {{1, 0, 14, 1, "E"}, {2, 1, 14, 1, "E"}, {3, 2, 17, 1, "T"}},
         true,
         true,
         "1 M/X =E\n 2 M/X =E\n"},
        {"ADFSELF",
         {},
         {},
         {{1, 0, 5, 1, "S"}, {2, 1, 5, 1, "S"}, {3, 2, 6, 1, "F"}},
         true,
         false,
         "1 M/S =S\n 2 M/S =S !Recursive - not allowed\n"},
        // A qualified record keeps its qualifications up to the first multi-occurrence one.
        {"PRUNED",
         {{1, "P", 0, "\\R\\\\"}},
         {{1, 0, 10, "M", "R", 1, 1},
          {2, 1, 10, "C", "Q"},
          {3, 1, 20, "C", "O"},
          {4, 1, 30, "C", "Q"},
          {5, 1, 40, "C", "A"},
          {6, 2, 10, "C", "Q"},
          {7, 0, 20, "C", "F"},
          {8, 7, 10, "C", "A"}},
         {{1, 0, 4, 1, "R"}},
         true,
         false,
         "1 M/R =R\n 2 C/Q\n 3 C/O\n7 C/F\n"},
    };
    for (const MergeCase& c : cases)
        Run(c);
}

TEST_P(MapMergeDbTest, TheRecursionTargetIsTheOuterElement) {
    Run({"TARGET", {}, {}, {{1, 0, 14, 1, "E"}, {2, 1, 14, 1, "E"}}, true, true, "1 M/X =E\n 2 M/X =E\n"});
    EXPECT_EQ(m_doc->LookupNode(2)->GetRecursionTarget(), m_doc->LookupNode(1));
    EXPECT_EQ(m_doc->LookupNode(1)->GetRecursionTarget(), nullptr);
    // A stored node's reference is found again: a second element of the same path in another place gets its
    // own node but shares the reference.
    EXPECT_EQ(m_doc->LookupNode(1)->GetRefId(), m_doc->LookupNode(2)->GetRefId());
}

DATAFORMAT_DB_TEST_SUITE(MapDetailDocDbTest);
DATAFORMAT_DB_TEST_SUITE(MapMergeDbTest);

} // namespace
