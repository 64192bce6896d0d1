// The Details page of send and receive maps on a stored system (offscreen; SQLite and PostgreSQL): both
// trees built from a map whose rows partly no longer match its standard or data format, a map without
// data format, a transaction whose loop levels skip one, deleting mappings by node, moving an element
// mapping, and the numbers the save stores.
#include "platform/ui/TreeItemClicks.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;

// Both trees of a map whose rows partly no longer fit: what each node shows, what was reported, what was
// marked deleted or cleared.
TEST_P(MapTabPageDetailsTest, TreesShowTheMappingsAndReportRowsThatNoLongerFit) {
    WriteSampleMap("SM1");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    ASSERT_NE(tree.GetRootNode(0), nullptr);
    EXPECT_EQ(tree.GetRootNode(0)->m_strText, "Application Control Fields");
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    ASSERT_NE(transaction, nullptr);
    EXPECT_EQ(transaction->m_strText, "850 [Purchase Order]");
    EXPECT_EQ(Children(tree, transaction),
              (std::vector<std::string>{
                  "\t10\tM\tBEG [Beginning Segment]", "\t20\tO\tREF: Qualified by Occurrence # 1",
                  "\t20\tO\tREF Repeated: Qualified by Occurrence # 2",
                  "\t20\tO\tREF Repeated: Qualified by Occurrence # 3",
                  "\t30\tO\tN1 Loop: Qualified by Path of ORDER\\ORDHDR",
                  "\t10\tM\tPO1 Loop: Qualified by UNQUALIFIED", "\t20\tO\tCTT [Totals]"}));
    CTreeNodeInfo* n1 = Child(tree, transaction, "N1 Loop");
    EXPECT_EQ(Children(tree, n1),
              (std::vector<std::string>{"\t30\tO\tN1 [Name]", "\t40\tO\tN3: Qualified by UNQUALIFIED"}));
    // The row whose loop is gone was reported and marked deleted; N3's lost path was reported and cleared.
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{15446, 15443})) << m_messages->AllTexts();
    EXPECT_TRUE(Deleted(SegmentRow(*page, 1, 5, 1)));
    CEDIObRow* n3 = SegmentRow(*page, 1, 40, 1);
    EXPECT_EQ(RowText(n3, detailfield::segPath), "");
    EXPECT_TRUE(n3->IsColumnModified(detailfield::segPath));
    EXPECT_EQ(page->GetFormatTree().GetRootNode(0) != nullptr, true);

    // BEG's element mappings: labels, a field the format lost, an element and a qualifier the segment lacks.
    CTreeNodeInfo* beg = Child(tree, transaction, "BEG");
    tree.ExpandItem(transaction->GetItem(), TRUE);
    tree.EnsureVisible(beg->GetItem());
    ui::ProcessPendingEvents();
    ASSERT_TRUE(ui::ClickTreeItem(tree, beg->GetItem(), ui::TreeClick::ExpandSign));
    ui::ProcessPendingEvents();
    CTreeNodeInfo* purpose = Child(tree, beg, "353");
    ASSERT_NE(purpose, nullptr) << "expand sign";
    CTreeNodeInfo* order = Child(tree, beg, "324");
    EXPECT_EQ(Children(tree, purpose),
              (std::vector<std::string>{"ORDNO in ORDER\\ORDHDR", "Literal of : &LIT X ",
                                        "ORDDATE in ORDER\\ORDHDR"}));
    EXPECT_EQ(Children(tree, order), (std::vector<std::string>{"Not Mapped"}));
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{15444, 15453, 15452})) << m_messages->AllTexts();
    for (CEDIObRow* row : page->GetElementMappingRows()) {
        const LONG position = RowInteger(row, detailfield::eleElePosNo);
        const LONG number = RowInteger(row, detailfield::eleMappingNo);
        EXPECT_EQ(Deleted(row), position == 7 || (position == 2 && number == 2)) << position << "/" << number;
        if (position == 2 && number == 1)
            EXPECT_EQ(RowText(row, detailfield::elePath) + RowText(row, detailfield::eleField), "");
    }

    // The composite's sub-elements are read when the first mapping below it is shown, and only then.
    const std::size_t before = m_statements.size();
    CTreeNodeInfo* ref = Child(tree, transaction, "REF: Qualified");
    ASSERT_TRUE(page->OnExpandNode(ref));
    CTreeNodeInfo* composite = Child(tree, ref, "C040");
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(Children(tree, Child(tree, composite, "127")),
              (std::vector<std::string>{"ORDDATE in ORDER\\ORDHDR"}));
    EXPECT_EQ(StatementsOn("EDISTDDEDDEHQ", before), 1);
    CTreeNodeInfo* secondRef = Child(tree, transaction, "Occurrence # 2");
    ASSERT_TRUE(page->OnExpandNode(secondRef));
    ASSERT_TRUE(page->OnExpandNode(Child(tree, secondRef, "C040")));
    EXPECT_EQ(StatementsOn("EDISTDDEDDEHQ", before), 1);
    EXPECT_EQ(StatementsOn("EDISTDSGDDEHQ", before), 1);

    // The repeating element of PO1 shows its two qualified occurrences, the first with its mapping.
    CTreeNodeInfo* po1 = Child(tree, Child(tree, transaction, "PO1 Loop"), "PO1");
    ASSERT_TRUE(page->OnExpandNode(po1));
    EXPECT_EQ(Children(tree, po1),
              (std::vector<std::string>{"\t1\tO\t350 [Line]", "\t2\tO\t234: Qualified by Occurrence # 1",
                                        "\t2\tO\t234 Repeated: Qualified by Occurrence # 2"}));
    EXPECT_EQ(Children(tree, Child(tree, po1, "# 1")),
              (std::vector<std::string>{"ITEMNO in ORDER\\LINES\\ORDLINE"}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
    ShowOpen(*page, {"BEG", "REF: Qualified", "N1 Loop", "PO1 Loop"});
    Screenshot("map_details_send");
    // The save writes what the build changed: the row whose loop is gone is deleted, N3's path is empty.
    Save();
    EXPECT_EQ(Select("SELECT POSNO, PATH FROM " + Qualified("EDIMAPSEG") +
                     " WHERE TABLENO = 1 AND POSNO IN (5, 40)"),
              (Table{{"40", ""}}));

    // A receive map shows the same trees.
    WriteSampleMap("RM1", "", "R");
    D* receive = OpenDetails("RM1");
    ASSERT_NE(receive, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(Children(receive->GetStandardTree(), receive->GetStandardTree().GetRootNode(1)).size(), 7u);
    ASSERT_TRUE(receive->OnExpandNode(
        Child(receive->GetStandardTree(), receive->GetStandardTree().GetRootNode(1), "BEG")));
    ShowOpen(*receive, {"BEG", "N1 Loop"});
    Screenshot("map_details_receive");
}

// A map opened read-only marks nothing: the rows that no longer fit are reported as ignored.
TEST_P(MapTabPageDetailsTest, AReadOnlyMapIgnoresRowsThatNoLongerFit) {
    WriteSampleMap("SM1", "OTHER");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    const std::vector<UINT> ids = TakeMessages();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 15461), 1) << m_messages->AllTexts();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 15446), 0);
    EXPECT_FALSE(Deleted(SegmentRow(*page, 1, 5, 1)));
}

// Without data format (or transaction) both trees stay empty and the map still saves; a transaction whose
// loop levels skip one, or are negative, stops the build and closes the editor.
TEST_P(MapTabPageDetailsTest, MissingDefinitionsLeaveEmptyTreesAndABadLoopLevelClosesTheEditor) {
    WriteMap("NOFMT", "NONE");
    WriteMap("NOTRN", "ORDERS", "", "999");
    for (const char* map : {"NOFMT", "NOTRN"}) {
        D* page = OpenDetails(map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        EXPECT_EQ(page->GetStandardTree().GetRootNode(0), nullptr) << map;
        EXPECT_EQ(page->GetFormatTree().GetRootNode(0), nullptr) << map;
        // The General page reports the missing definition; the Details page has nothing to say.
        EXPECT_TRUE(page->SavePage());
        for (UINT id : TakeMessages())
            EXPECT_TRUE(id < 15440 || id > 15468) << m_messages->AllTexts();
        CloseEditor();
    }
    // A loop level beyond the table, and negative ones as other clients or older releases can leave them.
    struct BadLevel {
        const char* transaction;
        int loopRepeat;
        int loopLevel;
        UINT message;
    };
    for (const BadLevel& c : {BadLevel{"855", 5, 2, 15207}, BadLevel{"856", 5, -1, 15207},
                              BadLevel{"857", 0, -1, 15440}, BadLevel{"858", 0, -3, 15440}}) {
        Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
               std::string("'X12', '") + c.transaction + "', 'PR', 'Acknowledgment', ''");
        Insert("EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP, UNLIMMAXUSE, UNLIMLOOPREP, "
               "LOOPLVL",
               std::string("'X12', '") + c.transaction + "', 1, 10, 'N1', 'O', 1, " +
                   std::to_string(c.loopRepeat) + ", 0, 0, " + std::to_string(c.loopLevel));
        const std::string key = std::string("BAD") + c.transaction;
        WriteMap(key, "ORDERS", "", c.transaction);
        TakeMessages();
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        ASSERT_TRUE(m_manager->Init(m_system.get(), kMapKind, nullptr));
        ASSERT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(m_manager->AddSelection({&key}));
        m_manager->OnOpenDocument(nullptr);
        ui::ProcessPendingEvents();
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{c.message}) << key << m_messages->AllTexts();
        EXPECT_EQ(m_manager->GetEditorPages(), nullptr) << key;
    }
}

// Delete on the transaction asks once: No keeps everything, Yes removes every mapping and the save
// deletes the rows.
TEST_P(MapTabPageDetailsTest, DeletingTheTransactionAsksOnceAndRemovesEveryMapping) {
    WriteSampleMap("SM1");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    ASSERT_TRUE(page->OnExpandNode(Child(tree, transaction, "BEG")));
    Questions();
    m_messages->Answer(IDNO);
    EXPECT_FALSE(page->OnDeleteMappings(transaction));
    EXPECT_EQ(Questions(), Texts{kDeleteTransaction});
    EXPECT_EQ(Children(tree, transaction).size(), 7u);

    m_messages->Answer(IDYES);
    EXPECT_TRUE(page->OnDeleteMappings(transaction));
    EXPECT_EQ(Questions(), Texts{kDeleteTransaction}) << m_messages->AllTexts();
    EXPECT_EQ(Children(tree, transaction),
              (std::vector<std::string>{"\t10\tM\tBEG [Beginning Segment]", "\t20\tO\tREF [Reference]",
                                        "\t30\tO\tN1 Loop", "\t10\tM\tPO1 Loop", "\t20\tO\tCTT [Totals]"}));
    EXPECT_EQ(Children(tree, Child(tree, Child(tree, transaction, "BEG"), "353")),
              std::vector<std::string>{});
    for (CEDIObRow* row : page->GetSegmentMappingRows())
        EXPECT_TRUE(Deleted(row));
    Save();
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, OCCURNO FROM " + Qualified("EDIMAPSEG")), (Table{}));
    EXPECT_EQ(Select("SELECT TABLENO, POSNO, ELEPOSNO, ELEOCCURNO FROM " + Qualified("EDIMAPELE")),
              (Table{}));
}

// One of three occurrences goes with its node; the last one left stays, unmarked, with its plain text. A
// plain element deletes nothing itself; its mappings go one by one, the last one unmarks it; a segment
// without mapping asks nothing.
TEST_P(MapTabPageDetailsTest, DeletingOccurrencesAndElementMappings) {
    WriteSampleMap("SM1");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    Questions();
    EXPECT_FALSE(page->OnDeleteMappings(Child(tree, transaction, "CTT")));
    for (const char* occurrence : {"# 2", "# 3"}) {
        m_messages->Answer(IDYES);
        EXPECT_TRUE(page->OnDeleteMappings(Child(tree, transaction, occurrence)));
    }
    m_messages->Answer(IDYES);
    EXPECT_TRUE(page->OnDeleteMappings(Child(tree, transaction, "REF")));
    EXPECT_EQ(Questions(), Texts(3, kDeleteSegment));
    CTreeNodeInfo* ref = Child(tree, transaction, "REF");
    EXPECT_EQ(ref->m_strText, "\t20\tO\tREF [Reference]");
    EXPECT_FALSE(ref->m_wFlags & NODE_MARKED);
    EXPECT_EQ(D::MappingRow(ref), nullptr);
    EXPECT_EQ(Children(tree, transaction).size(), 5u);

    CTreeNodeInfo* beg = Child(tree, transaction, "BEG");
    ASSERT_TRUE(page->OnExpandNode(beg));
    CTreeNodeInfo* purpose = Child(tree, beg, "353");
    EXPECT_FALSE(page->OnDeleteMappings(purpose));
    EXPECT_EQ(Children(tree, purpose).size(), 3u);
    while (CTreeNodeInfo* mapping = tree.GetFirstChildNode(purpose)) {
        EXPECT_TRUE(purpose->m_wFlags & NODE_MARKED);
        EXPECT_TRUE(page->OnDeleteMappings(mapping));
    }
    EXPECT_FALSE(purpose->m_wFlags & NODE_MARKED);
    EXPECT_FALSE(purpose->m_wFlags & NODE_EMPHASIS);
    EXPECT_EQ(TakeMessages(), (std::vector<UINT>{15444, 15453, 15452})) << m_messages->AllTexts();

    // The qualified occurrences of a repeating element: the one with a mapping asks first; the first goes
    // with its node, the last one left keeps its node with its plain text.
    CTreeNodeInfo* po1 = Child(tree, Child(tree, transaction, "PO1 Loop"), "PO1");
    ASSERT_TRUE(page->OnExpandNode(po1));
    Questions();
    m_messages->Answer(IDYES);
    EXPECT_TRUE(page->OnDeleteMappings(Child(tree, po1, "# 1")));
    EXPECT_EQ(Questions(),
              Texts{"Are you sure you want to delete all of the mappings for this repeating element?"});
    EXPECT_TRUE(page->OnDeleteMappings(Child(tree, po1, "# 2")));
    EXPECT_EQ(Questions(), Texts{});
    EXPECT_EQ(Children(tree, po1),
              (std::vector<std::string>{"\t1\tO\t350 [Line]", "\t2\tO\t234 [Product ID]"}));
    EXPECT_EQ(D::MappingRow(Child(tree, po1, "234")), nullptr);
}

// Moving mappings renumbers them from the moved one; the save stores the numbers, also when a copy takes
// the number of a row marked deleted (the save deletes before it inserts); the depth sequence only grows,
// a loop's row numbered once though its first segment shares it.
TEST_P(MapTabPageDetailsTest, MovedMappingsAndDepthSequenceAreSavedRenumbered) {
    WriteSampleMap("SM1");
    D* page = OpenDetails("SM1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* beg = Child(tree, tree.GetRootNode(1), "BEG");
    ASSERT_TRUE(page->OnExpandNode(beg));
    CTreeNodeInfo* purpose = Child(tree, beg, "353");
    // 1 ORDNO, 2 literal, 3 ORDDATE: the third before the first gives ORDDATE, ORDNO, literal as 1, 2, 3.
    CTreeNodeInfo* first = tree.GetFirstChildNode(purpose);
    CTreeNodeInfo* third = tree.GetNextSiblingNode(tree.GetNextSiblingNode(first));
    ASSERT_TRUE(page->ReorderMapping(third, first));
    EXPECT_EQ(Children(tree, purpose),
              (std::vector<std::string>{"ORDDATE in ORDER\\ORDHDR", "ORDNO in ORDER\\ORDHDR",
                                        "Literal of : &LIT X "}));
    m_statements.clear();
    Save();
    const auto deleteAt = std::find_if(m_statements.begin(), m_statements.end(), [](const std::string& sql) {
        return sql.find("DELETE") != std::string::npos && sql.find("EDIMAPELE") != std::string::npos;
    });
    const auto insertAt = std::find_if(m_statements.begin(), m_statements.end(), [](const std::string& sql) {
        return sql.find("INSERT") != std::string::npos && sql.find("EDIMAPELE") != std::string::npos;
    });
    EXPECT_LT(deleteAt, insertAt);
    EXPECT_EQ(Select("SELECT ELEOCCURNO, FIELD, SNIPET FROM " + Qualified("EDIMAPELE") +
                     " WHERE TABLENO = 1 AND POSNO = 10 AND ELEPOSNO = 1 ORDER BY ELEOCCURNO"),
              (Table{{"1", "ORDDATE", ""}, {"2", "ORDNO", ""}, {"3", "", "&LIT X"}}));
    // Tree order BEG 5, REF 2, REF 9, REF 0, the N1 loop 0 (its row also N1's), N3 0: 5, 6, 9, 10, 11, 12;
    // saved again they stay.
    const std::string depths = "SELECT DEEPSEQNO FROM " + Qualified("EDIMAPSEG") +
                               " WHERE TABLENO = 1 AND POSNO IN (10, 20, 30, 40) ORDER BY POSNO, OCCURNO";
    const Table numbered = {{"5"}, {"6"}, {"9"}, {"10"}, {"11"}, {"12"}};
    EXPECT_EQ(Select(depths), numbered);
    Save();
    EXPECT_EQ(Select(depths), numbered);
}

// A depth sequence number that would pass the largest number numbers the map's loop and segment mappings
// afresh from 1 in tree order.
TEST_P(MapTabPageDetailsTest, DepthSequencePastTheLargestNumberStartsAfreshInTreeOrder) {
    WriteSampleMap("SM2");
    Execute("UPDATE " + Qualified("EDIMAPSEG") +
            " SET DEEPSEQNO = 1 WHERE MAPID = 'SM2' AND TABLENO = 1 AND POSNO = 10");
    Execute("UPDATE " + Qualified("EDIMAPSEG") +
            " SET DEEPSEQNO = 32767 WHERE MAPID = 'SM2' AND TABLENO = 1 AND POSNO = 20 AND OCCURNO = 1");
    D* page = OpenDetails("SM2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(Select("SELECT DEEPSEQNO FROM " + Qualified("EDIMAPSEG") +
                     " WHERE TABLENO = 1 AND POSNO IN (10, 20, 30, 40) ORDER BY POSNO, OCCURNO"),
              (Table{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}));
}

// Hierarchical loops: a generic one in the normal font, one by a path, one whose path the data format lost;
// a repeating element's occurrences qualified by a path, one of them lost.
TEST_P(MapTabPageDetailsTest, HierarchicalLoopsAndElementsQualifiedByPath) {
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'X12', '856', 'SH', 'Ship Notice', ''");
    for (const char* detail : {"1, 10, 'HL', 'M', 1, 200, 1", "1, 20, 'PO1', 'O', 1, 0, 0"})
        Insert("EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP, LOOPLVL, UNLIMMAXUSE, "
               "UNLIMLOOPREP",
               std::string("'X12', '856', ") + detail + ", 0, 0");
    Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK", "'X12', 'HL', 'Hierarchical Level', ''");
    WriteMap("SM2", "ORDERS", "", "856");
    for (const char* hl : {"1, 1, 'S', '', '&H'", "2, 2, 'O', 'S', 'ORDER\\ORDHDR'", "3, 3, 'I', '', 'GONE'"})
        Insert(
            "EDIMAPSEG",
            "MAPID, TABLENO, POSNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, QUALELEPOS, "
            "QUALELEREPEATNO, QUALSUBELEPOS, HLPARENTNODENO, OCCURNO, HLNODENO, HL03CODE, HLPARENTHL03, PATH",
            std::string("'SM2', 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, ") + hl);
    Segment("SM2", "1, 20, 1", "0, 0, 0");
    for (const char* path : {"'ORDER\\LINES'", "'GONE'"})
        Insert("EDIMAPELE",
               "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, "
               "QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID",
               std::string("'SM2', 1, 20, 1, 2, 0, 0, 0, '', '', 0, 0, 0, ") + path + ", 0");
    D* page = OpenDetails("SM2");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTree& tree = page->GetStandardTree();
    CTreeNodeInfo* transaction = tree.GetRootNode(1);
    EXPECT_EQ(Children(tree, transaction),
              (std::vector<std::string>{"\t10\tM\tHL Loop: Qualified by Generic HL Logic - Qualified by Base "
                                        "Node 0, Node 1, HL03 Value of S",
                                        "\t10\tM\tHL Loop Repeated: Qualified by HL Logic - Qualified by "
                                        "Base Node 0, Node 2, HL03 Value of "
                                        "O, Parent's HL03 Value of S, Path of ORDER\\ORDHDR",
                                        "\t10\tM\tHL Loop Repeated: Qualified by HL Logic - Qualified by "
                                        "Base Node 0, Node 3, HL03 Value of I",
                                        "\t20\tO\tPO1 [Baseline Item]"}));
    CTreeNodeInfo* generic = tree.GetFirstChildNode(transaction);
    EXPECT_FALSE(generic->m_wFlags & NODE_EMPHASIS);
    EXPECT_TRUE(tree.GetNextSiblingNode(generic)->m_wFlags & NODE_EMPHASIS);
    // Only the generic HL occurrence stays closed when the tree would open it by itself.
    EXPECT_TRUE(page->OnIsGenericHLLoop(generic));
    EXPECT_FALSE(page->OnIsGenericHLLoop(tree.GetNextSiblingNode(generic)));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15443}) << m_messages->AllTexts();
    EXPECT_EQ(RowText(SegmentRow(*page, 1, 10, 3), detailfield::segPath), "");

    CTreeNodeInfo* po1 = Child(tree, transaction, "PO1");
    ASSERT_TRUE(page->OnExpandNode(po1));
    EXPECT_EQ(Children(tree, po1),
              (std::vector<std::string>{"\t1\tO\t350 [Line]", "\t2\tO\t234: Qualified by UNQUALIFIED",
                                        "\t2\tO\t234 Repeated: Qualified by Path of ORDER\\LINES"}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15443}) << m_messages->AllTexts();
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapTabPageDetailsTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
