// Maps loaded in the running program, through its object manager over a system it opened: the sample map
// over the sample data format's own document definition and a map over a DTD whose element contains itself.
// Nodes and commands are added, the tree renumbered and saved; the stored rows are read back.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "objmgr/EDIObManager.h"
#include "shell/EDIApp.h"
#include "standards/DTDElementDetail.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapDocTestSupport.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dfapp;

constexpr int kDataFormat = 402;
constexpr int kDtd = 460;
constexpr int kMap = 500;

// A manager of the kind over the system, its object read on the key as an editor reads it (opened for
// editing when asked); `row` is the object's row, nullptr when it cannot be read.
std::unique_ptr<CEDIObManager> Open(CEDILogicalDB* system, int kind, const std::vector<std::string>& key,
                                    bool forEdit, CEDIObRow*& row) {
    row = nullptr;
    auto manager = LoadFirstObject(*system, kind, key);
    if (!manager)
        return nullptr;
    CEDIObject& object = *manager->GetObject();
    if (forEdit)
        row = object.OpenForEdit() ? object.GetCurrentRow() : nullptr;
    else if (!object.ReadFirstRow(row, FALSE, FALSE))
        row = nullptr;
    return manager;
}

// A new command node below the parent, after its last child, holding one command row.
CMapNode* AddCommandNode(CMapDetailDoc& doc, CMapNode& parent, const std::string& command) {
    CEDIObRow* nodeRow = nullptr;
    CMapNode* node = nullptr;
    CEDIObRow* commandRow = nullptr;
    if (!doc.AddNodeRow(nodeRow, parent.GetUniqueId(), "C", "A", TRUE) ||
        !doc.AddNode(nodeRow, node, nullptr) || !parent.InsertChild(node, parent.GetChildCount()) ||
        !doc.AddCommandRow(commandRow, node->GetUniqueId(), -1, command) ||
        !node->InsertCommandRow(commandRow, -1))
        return nullptr;
    return node;
}

// Stored rows of a map table, one text a row: the columns joined by blanks, in UNIQUEID order.
std::vector<std::string> Stored(const char* table, const char* columns, const std::string& map) {
    std::vector<std::string> rows;
    for (const auto& row : StoredRows(std::string("SELECT ") + columns + " FROM " + table +
                                      " WHERE MAPID = '" + map + "' ORDER BY UNIQUEID")) {
        std::string text;
        for (const std::string& value : row)
            text += (text.empty() ? "" : " ") + value;
        rows.push_back(text);
    }
    return rows;
}

// A map opened for editing in the running program's system and loaded over its definition, which is read
// from its own stored object. Members are destroyed from the last: the document before the rows it holds.
struct LoadedMap {
    std::unique_ptr<CEDIObManager> definitionManager;
    std::unique_ptr<CEDIObManager> mapManager;
    MapTestPage page;
    std::unique_ptr<CMapDetailDoc> doc;

    // The definition's stored object has the kind and the key {dictionary, name}.
    void Load(RunningApp<CEDIApp>& app, CDocumentDetail& definition, int kind, const std::string& dictionary,
              const std::string& name, const std::string& map) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIObRow* definitionRow = nullptr;
        definitionManager = Open(system, kind, {dictionary, name}, false, definitionRow);
        ASSERT_NE(definitionRow, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(definition.InitLabels(nullptr, dictionary, name, MapFixture::kSampleDocumentId));
        ASSERT_TRUE(definition.Load(definitionRow)) << ::testing::PrintToString(app.BoxTexts());
        CEDIObRow* mapRow = nullptr;
        mapManager = Open(system, kMap, {map}, true, mapRow);
        ASSERT_NE(mapRow, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page.definition = &definition;
        doc = std::make_unique<CMapDetailDoc>(&page);
        ASSERT_TRUE(doc->Load(&page, mapRow)) << ::testing::PrintToString(app.BoxTexts());
    }
};

class MapDetailDocAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteSample();
        maps.WriteDtdSample();
    }
};

TEST_F(MapDetailDocAppTest, TheSampleMapOverTheSampleFormatIsEditedRenumberedAndSaved) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CADFHeaderDetails definition;
        LoadedMap loaded;
        ASSERT_NO_FATAL_FAILURE(loaded.Load(app, definition, kDataFormat,
                                            DataFormatFixture::kSampleDictionary,
                                            DataFormatFixture::kSampleFormat, MapFixture::kSampleMap));
        CMapDetailDoc& doc = *loaded.doc;

        // A command at the end of the header record, one more row in the first command, then renumbered.
        ASSERT_NE(AddCommandNode(doc, *doc.LookupNode(2), "\\21\\\\ = 0"), nullptr);
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(doc.AddCommandRow(row, 3, -1, "\\21\\\\ = 1"));
        ASSERT_TRUE(doc.LookupNode(3)->InsertCommandRow(row, -1));
        ASSERT_TRUE(doc.Renumber());
        ASSERT_TRUE(loaded.mapManager->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        // Stored siblings keep their SEQNO while it rises and go on in steps of 10 where it does not; below a
        // new node the steps are 1000. The orphans are gone; an element's path has one reference wherever
        // it is used (RECTYPE 22, QTY 33).
        EXPECT_EQ(
            Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, REFID", MapFixture::kSampleMap),
            (std::vector<std::string>{
                "0 -1 0 R  -1",      "1 0 10 M L 1",      "2 1 10 M R 2",      "3 2 5 C A -1",
                "4 2 6 C C -1",      "5 2 7 C F -1",      "6 2 90 S Z 3",      "7 0 5 T G -1",
                "8 0 20 M R 4",      "9 8 10 C Q -1",     "10 8 20 C Q -1",    "12 2 17 S Z 22",
                "13 2 27 S Z 23",    "14 2 37 S Z 24",    "15 2 47 M S 25",    "16 15 1000 S Z 26",
                "17 15 2000 M S 27", "18 17 1000 S Z 28", "19 17 2000 S Z 29", "20 1 20 M L 30",
                "21 20 1000 M R 31", "22 21 1000 S Z 22", "23 21 2000 S Z 32", "24 21 3000 S Z 33",
                "25 21 4000 S Z 34", "26 20 2000 M R 35", "27 26 1000 S Z 22", "28 26 2000 S Z 36",
                "29 9 10 S Z 22",    "30 10 10 S Z 22",   "31 9 20 S Z 33",    "32 10 20 S Z 33",
                "33 2 100 C A -1"}));
        EXPECT_EQ(Stored("EDIMAPREF", "UNIQUEID, PATH", MapFixture::kSampleMap),
                  (std::vector<std::string>{"1 \\L ORDER\\\\",    "2 \\R ORDHDR\\\\",    "3 \\F OLDFIELD\\\\",
                                            "4 \\R ORDTRL\\\\",   "20 OUTFILE",          "21 COUNT",
                                            "22 \\F RECTYPE\\\\", "23 \\F ORDNO\\\\",    "24 \\F ORDDATE\\\\",
                                            "25 \\S PARTY\\\\",   "26 \\F CUSTNAME\\\\", "27 \\S ADDRESS\\\\",
                                            "28 \\F STREET\\\\",  "29 \\F CITY\\\\",     "30 \\L LINES\\\\",
                                            "31 \\R ORDLINE\\\\", "32 \\F ITEMNO\\\\",   "33 \\F QTY\\\\",
                                            "34 \\F PRICE\\\\",   "35 \\R LINENOTE\\\\", "36 \\F NOTE\\\\"}));
        // A new node's first command row is 999, a stored node's next one goes on from its last in tens.
        EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND", MapFixture::kSampleMap),
                  (std::vector<std::string>{"1 3 10 1000 \\20\\\\ = 'C:\\OUT\\ORD.TXT'",
                                            "2 4 10 1000 If (\\21\\\\ > 0)", "3 5 10 1000 EndIf",
                                            "4 9 10 1000 Qualify (\\21\\\\ = 1)",
                                            "5 10 10 1000 Qualify (\\21\\\\ = 2)",
                                            "7 33 999 1000 \\21\\\\ = 0", "8 3 20 1000 \\21\\\\ = 1"}));
    };
    EXPECT_EQ(RunProgram(), 0);
    // The load told once what the save was to remove: the orphan node and its command row.
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{
                                  "Map \"ORDMAP\": the next save removes 1 node rows and 1 command rows that "
                                  "have no place in its tree (rows without their parent node, and nodes not "
                                  "allowed below their parent), the first of them node 11 \"C/A\"."});
}

TEST_F(MapDetailDocAppTest, AMapOverADtdWhoseElementContainsItselfLinksTheRecursionAndSaves) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CDTDElementDetail definition;
        LoadedMap loaded;
        ASSERT_NO_FATAL_FAILURE(loaded.Load(app, definition, kDtd, MapFixture::kXmlDictionary,
                                            MapFixture::kSampleDtd, MapFixture::kDtdMap));
        CMapDetailDoc& doc = *loaded.doc;
        // The stored element binds; the definition's other elements come in before the command node, and the
        // inner `part` links to the outer one without children of its own.
        EXPECT_EQ(MapTreeText(*doc.GetRootNode()), "1 M/X =1 part\n"
                                                   " 3 M/X =1 name\n"
                                                   "  4 S/P =1 name.PCDATA\n"
                                                   " 5 M/X =1 part\n"
                                                   " 2 C/A {\\1 part\\\\ = 'C:\\PARTS\\P.XML'}\n");
        EXPECT_EQ(doc.LookupNode(5)->GetRecursionTarget(), doc.LookupNode(1));

        ASSERT_NE(AddCommandNode(doc, *doc.LookupNode(1), "\\1\\\\ = 'C:\\PARTS\\Q.XML'"), nullptr);
        ASSERT_TRUE(doc.Renumber());
        ASSERT_TRUE(loaded.mapManager->SaveObject(FALSE, FALSE)) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(
            Stored("EDIMAPNODES", "UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, REFID", MapFixture::kDtdMap),
            (std::vector<std::string>{"0 -1 0 R  -1", "1 0 10 M X 1", "2 1 30 C A -1", "3 1 10 M X 2",
                                      "4 3 1000 S P 3", "5 1 20 M X 1", "6 1 40 C A -1"}));
        EXPECT_EQ(Stored("EDIMAPREF", "UNIQUEID, TYPE, PARENTID, SYNTAX, PATH", MapFixture::kDtdMap),
                  (std::vector<std::string>{"1 P 0 X \\1 part\\\\", "2 P 0 X \\1 name\\\\",
                                            "3 P 0 X \\1 name.PCDATA\\\\"}));
        EXPECT_EQ(Stored("EDIMAPCMDS", "UNIQUEID, PARENTID, SEQNO, VERSION, COMMAND", MapFixture::kDtdMap),
                  (std::vector<std::string>{"1 2 10 1000 \\1\\\\ = 'C:\\PARTS\\P.XML'",
                                            "2 6 999 1000 \\1\\\\ = 'C:\\PARTS\\Q.XML'"}));
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
