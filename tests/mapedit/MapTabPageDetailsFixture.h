// The fixture of the send/receive map Details page tests on a stored system (offscreen; SQLite and
// PostgreSQL): an X12 850 with a plain segment, a repeating one, two loops and a composite, the sample data
// format, maps written row by row, and looks at the page's trees, rows, questions and statements.
#pragma once

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace mapdetailstest {

using namespace profilepages;
using D = CMapTabPageDetails;
constexpr int kMapKind = 500;
const std::string kDeleteTransaction =
    "Are you sure you want to delete all of the mappings for this EDI standard "
    "transaction?  This action deletes mappings for all loops, segments and "
    "elements in this transaction.";
const std::string kDeleteSegment =
    "Are you sure you want to delete all of the mappings for this segment?  This "
    "action deletes mappings for all elements in this segment.";

class MapTabPageDetailsTest : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        DataFormatFixture(m_db->Direct(), m_db->Qualifier()).WriteSample();
        Insert("EDISTDSTH", "STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
               "'X12', 'X', '004010', '1', 'X', 'Standard', ''");
        Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK",
               "'X12', '850', 'PO', 'Purchase Order', ''");
        // BEG; REF repeating; the N1 loop (N1, N3); the PO1 loop of table 2 (PO1 with a repeating element);
        // CTT.
        const char* details[] = {"1, 10, 'BEG', 'M', 1, 0",   "1, 20, 'REF', 'O', 12, 0",
                                 "1, 30, 'N1', 'O', 1, 200",  "1, 40, 'N3', 'O', 2, 0",
                                 "2, 10, 'PO1', 'M', 1, 999", "2, 20, 'CTT', 'O', 1, 0"};
        const int levels[] = {0, 0, 1, 1, 1, 0};
        for (int i = 0; i < 6; ++i)
            Insert(
                "EDISTDTXD",
                "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, LOOPREP, UNLIMMAXUSE, UNLIMLOOPREP, "
                "LOOPLVL",
                std::string("'X12', '850', ") + details[i] + ", 0, 0, " + std::to_string(levels[i]));
        for (const char* segment : {"'BEG', 'Beginning Segment'", "'REF', 'Reference'", "'N1', 'Name'",
                                    "'N3', 'Address'", "'PO1', 'Baseline Item'", "'CTT', 'Totals'"})
            Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT, LOGLOCK", std::string("'X12', ") + segment + ", ''");
        for (const char* row :
             {"'BEG', 1, '353', 'M', 1", "'BEG', 2, '324', 'M', 1", "'REF', 1, '128', 'M', 1",
              "'REF', 2, '127', 'O', 1", "'REF', 3, 'C040', 'O', 1", "'N1', 1, '98', 'M', 1",
              "'PO1', 1, '350', 'O', 1", "'PO1', 2, '234', 'O', 5"})
            Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE", std::string("'X12', ") + row);
        for (const char* element :
             {"'353', 'ID', 'Purpose'", "'324', 'AN', 'Order Number'", "'128', 'ID', 'Qualifier'",
              "'127', 'AN', 'Identification'", "'C040', 'CD', 'Reference Identifier'", "'98', 'ID', 'Entity'",
              "'350', 'AN', 'Line'", "'234', 'AN', 'Product ID'"})
            Insert("EDISTDDEH", "STDID, DEID, DATATYPE, DESCRIPT, MINLEN, MAXLEN, LOGLOCK",
                   std::string("'X12', ") + element + ", 1, 30, ''");
        for (const char* part : {"1, '128', 'M', 1", "2, '127', 'M', 1"})
            Insert("EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
                   std::string("'X12', 'C040', ") + part);
    }

    void WriteMap(const std::string& map, const std::string& format = "ORDERS", const std::string& lock = "",
                  const std::string& transaction = "850", const std::string& type = "S") {
        Insert("EDIMAPHEAD",
               "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
               "CMPCHK",
               SqlText(map) + ", " + SqlText(lock) + ", 'Map', 'X12', " + SqlText(transaction) +
                   ", 'SAMPLE', " + SqlText(format) + ", " + SqlText(type) + ", 'S', 'N', 'N'");
    }
    // A loop or segment mapping: table, position, occurrence, the parent's three and the qualification.
    void Segment(const std::string& map, const std::string& key, const std::string& parent, int deepSeqNo = 0,
                 int qualOccurNo = 0, const std::string& path = "") {
        Insert("EDIMAPSEG",
               "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
               "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL",
               SqlText(map) + ", " + key + ", " + parent + ", " + std::to_string(deepSeqNo) + ", " +
                   std::to_string(qualOccurNo) + ", 0, 0, 0, " + SqlText(path) + ", ''");
    }
    // An element mapping: the segment's key, element position, repeat, sub-position, mapping number.
    void Element(const std::string& map, const std::string& key, const std::string& element,
                 const std::string& path, const std::string& field, const std::string& snippet = "",
                 int qualifyingPosition = 0) {
        Insert("EDIMAPELE",
               "MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, PATH, FIELD, "
               "QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID, ELEMENTQUAL, SNIPET",
               SqlText(map) + ", " + key + ", " + element + ", " + SqlText(path) + ", " + SqlText(field) +
                   ", " + std::to_string(qualifyingPosition) + ", 0, 0, '', 0, 'X', " + SqlText(snippet));
    }
    // The sample map: a mapping led by one whose loop is gone, three occurrences of REF, the N1 loop by a
    // path, N3 by a path the data format lost, the PO1 loop unqualified with two qualified occurrences of
    // its repeating element, and element mappings on BEG and on REF's composite.
    void WriteSampleMap(const std::string& map, const std::string& lock = "", const std::string& type = "S") {
        WriteMap(map, "ORDERS", lock, "850", type);
        Segment(map, "1, 5, 1", "9, 9, 1");
        Segment(map, "1, 10, 1", "0, 0, 0", 5);
        Segment(map, "1, 20, 1", "0, 0, 0", 2, 1);
        Segment(map, "1, 20, 2", "0, 0, 0", 9, 2);
        Segment(map, "1, 20, 3", "0, 0, 0", 0, 3);
        Segment(map, "1, 30, 1", "0, 0, 0", 0, 0, "ORDER\\ORDHDR");
        Segment(map, "1, 40, 1", "1, 30, 1", 0, 0, "GONE\\PATH");
        Segment(map, "2, 10, 1", "0, 0, 0");
        Element(map, "1, 10, 1", "1, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO");
        Element(map, "1, 10, 1", "1, 0, 0, 2", "", "", "&LIT X");
        Element(map, "1, 10, 1", "1, 0, 0, 3", "ORDER\\ORDHDR", "ORDDATE");
        Element(map, "1, 10, 1", "2, 0, 0, 1", "ORDER\\ORDHDR", "GONE");
        Element(map, "1, 10, 1", "2, 0, 0, 2", "ORDER\\ORDHDR", "ORDNO", "", 9);
        Element(map, "1, 10, 1", "7, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO");
        Element(map, "1, 20, 1", "3, 0, 2, 1", "ORDER\\ORDHDR", "ORDDATE");
        Element(map, "2, 10, 1", "2, 1, 0, 0", "", "");
        Element(map, "2, 10, 1", "2, 2, 0, 0", "", "");
        Element(map, "2, 10, 1", "2, 1, 0, 1", "ORDER\\LINES\\ORDLINE", "ITEMNO");
    }

    D* OpenDetails(const std::string& map) {
        TakeMessages();
        if (Open<CEDIEditTabPage>(kMapKind, {map}) == nullptr)
            return nullptr;
        return PageOf<D>();
    }
    // The texts of the node's children, each with its children in brackets when it has any.
    static std::vector<std::string> Children(CTree& tree, CTreeNodeInfo* node) {
        std::vector<std::string> texts;
        for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
             child = tree.GetNextSiblingNode(child))
            texts.push_back(child->m_strText);
        return texts;
    }
    // The first child whose text holds the needle.
    static CTreeNodeInfo* Child(CTree& tree, CTreeNodeInfo* node, const std::string& needle) {
        for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
             child = tree.GetNextSiblingNode(child))
            if (child->m_strText.find(needle) != std::string::npos)
                return child;
        return nullptr;
    }
    // Opens the transaction, the named children and the data format's first level in a wide editor, for a
    // look.
    void ShowOpen(D& page, const std::vector<std::string>& children) {
        m_view->GetParentFrame()->MoveWindow(0, 0, 1400, 700);
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        tree.ExpandItem(transaction->m_hItem, TRUE);
        for (const std::string& child : children)
            if (CTreeNodeInfo* node = Child(tree, transaction, child))
                tree.ExpandItem(node->m_hItem, TRUE);
        CTree& format = page.GetFormatTree();
        if (CTreeNodeInfo* root = format.GetRootNode(0)) {
            format.ExpandItem(root->m_hItem, TRUE);
            for (CTreeNodeInfo* node = format.GetFirstChildNode(root); node;
                 node = format.GetNextSiblingNode(node))
                format.ExpandItem(node->m_hItem, TRUE);
        }
        ui::ProcessPendingEvents();
    }
    static CEDIObRow* SegmentRow(D& page, int table, int position, int occurrence) {
        for (CEDIObRow* row : page.GetSegmentMappingRows())
            if (RowInteger(row, detailfield::segTableNo) == table &&
                RowInteger(row, detailfield::segPosNo) == position &&
                RowInteger(row, detailfield::segOccurNo) == occurrence)
                return row;
        return nullptr;
    }
    // The questions asked since the last look.
    Texts Questions() {
        const Texts boxes = m_messages->BoxTexts();
        Texts asked(boxes.begin() + std::ptrdiff_t(std::min(m_questionsSeen, boxes.size())), boxes.end());
        m_questionsSeen = boxes.size();
        TakeMessages();
        return asked;
    }
    std::size_t m_questionsSeen = 0;
    static bool Deleted(const CEDIObRow* row) {
        return row != nullptr && (row->GetState() & CEDIObRow::kDeletePending);
    }
    int StatementsOn(const std::string& table, std::size_t from = 0) const {
        int count = 0;
        for (std::size_t i = from; i < m_statements.size(); ++i)
            count += m_statements[i].find(table) != std::string::npos ? 1 : 0;
        return count;
    }
};

} // namespace mapdetailstest
