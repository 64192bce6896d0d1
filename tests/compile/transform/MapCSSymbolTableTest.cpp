// The compile symbol table over a standard transaction's definition built in memory: the names of the
// element records, the record tree past grouping elements, the record positions as symbols arrive out of
// document order; and the variable lengths of the compile model.
#include "compile/transform/MapCSSymbolTable.h"
#include "compile/transform/MapCSTypeRules.h"
#include "core/Element.h"
#include "standards/StdChildOfDE.h"
#include "standards/StdChildOfTrx.h"
#include "tests/compile/language/MapCSModelDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Transaction
//   T 1 (table)
//     S 10 N1 (segment): E 1 98, E 2 93, E 3 67 (data elements), C 4 C040 (composite)
//     L 20 LIN_LOOP (loop)
class StandardDefinition {
public:
    // Builds the tree from the root down. A node's type is set when it is made, its position when
    // it is placed under a parent, and a label such as "S 10 N1" joins position 10 with the name
    // N1.
    StandardDefinition() {
        root.SetTypeAndLabel(etRoot, 0);
        table = Element(etTable, "1");
        segment = Element(etRecord, "N1");
        loop = Element(etLoop, "LIN");
        Use<CStdChildOfTrx>(root, *table, 1);
        Use<CStdChildOfTrx>(*table, *segment, 10);
        Use<CStdChildOfTrx>(*table, *loop, 20);
        // The labels "E 1 98", "E 2 93" and "E 3 67" depend on these pairs: the position is the
        // middle part and the name the last. Changing one here means changing the labels in the
        // tests.
        for (const auto& [id, position] : {std::pair{"98", 1}, {"93", 2}, {"67", 3}})
            Use<CStdChildOfSeg>(*segment, *Element(etField, id), position);
        Use<CStdChildOfSeg>(*segment, *Element(etStructure, "C040"), 4);
    }

    CElement root;
    CElement* table;
    CElement* segment;
    CElement* loop;

private:
    // The vector owns the elements through unique_ptr, so the raw pointers handed out stay valid
    // when it grows and moves its entries.
    CElement* Element(int type, const std::string& name) {
        auto element = std::make_unique<CElement>();
        element->SetTypeAndLabel(type, 0);
        element->SetName(name);
        m_elements.push_back(std::move(element));
        return m_elements.back().get();
    }
    // UseKind is the class of the link between parent and element: one class for what hangs under
    // the root or the table, another for what hangs under the segment. This is a void function
    // because ASSERT_TRUE returns from the function it stands in, which a constructor doesn't
    // allow. On failure the constructor still goes on with the next use.
    template <class UseKind> static void Use(CElement& parent, CElement& element, int position) {
        auto use = std::make_unique<UseKind>();
        use->SetElement(&element);
        use->SetPosition(position);
        ASSERT_TRUE(parent.AddChild(use.release()));
    }

    std::vector<std::unique_ptr<CElement>> m_elements;
};

class MapCSSymbolTableTest : public ::testing::Test {
protected:
    // Adds by hand the two symbols that the tests hang their elements under. Both are records and
    // both point to the root definition, so the labels below the message are looked up from the
    // transaction's root. They take the record indexes 0 and 1, which the expected indexes in the
    // tests count on.
    MapCSSymbolTableTest() {
        CMapCSSymbol symbol;
        symbol.documentId = 7;
        symbol.position = 0;
        symbol.nodeKind = etRoot;
        symbol.definition = &definition.root;
        symbol.hasRecord = true;
        symbol.uniqueName = "body";
        symbol.path = "(body)";
        body = table.AddSymbol(symbol, nullptr);
        symbol.uniqueName = "EDIMSG";
        // The same struct serves for both symbols, so the path of the body must be emptied. Paths
        // below the message then start at the table, as in "\T 1\S 10 N1".
        symbol.path.clear();
        message = table.AddSymbol(symbol, body);
    }

    StandardDefinition definition;
    CMapCSSymbolTable table;
    CMapCSSymbol* body;
    CMapCSSymbol* message;
    // It isn't passed to the table, yet the table's reports arrive here, as the test of the
    // unknown label shows.
    RecordingMessageSink messages;
};

// A segment or loop takes its record name from the last part of its label. A data element or
// composite takes the segment's name and its own position in two digits: N1 with position 3 gives
// N103, with position 4 N104.
TEST_F(MapCSSymbolTableTest, RecordNamesOfAStandardsElements) {
    CMapCSSymbol* group = table.AddElementSymbol("T 1", message);
    CMapCSSymbol* segment = table.AddElementSymbol("S 10 N1", group);
    CMapCSSymbol* loop = table.AddElementSymbol("L 20 LIN_LOOP", group);
    CMapCSSymbol* element = table.AddElementSymbol("E 3 67", segment);
    CMapCSSymbol* composite = table.AddElementSymbol("C 4 C040", segment);
    // An assertion that stops the test, because the lines below follow these pointers.
    ASSERT_TRUE(group && segment && loop && element && composite);
    EXPECT_EQ(segment->uniqueName, "N1");
    EXPECT_EQ(loop->uniqueName, "LIN_LOOP");
    EXPECT_EQ(element->uniqueName, "N103");
    EXPECT_EQ(composite->uniqueName, "N104");
    EXPECT_EQ(element->path, "\\T 1\\S 10 N1\\E 3 67");
    // The 3 in the label counts from 1, the stored position from 0.
    EXPECT_EQ(element->position, 2);
    // A path is looked up together with the document id, the 7 given in the fixture and passed
    // down to the children.
    EXPECT_EQ(table.FindSymbol(7, "\\T 1\\S 10 N1\\E 3 67"), element);
}

// There are two trees over the same symbols. In the document tree the segment is below the table;
// in the record tree it skips the table and is the first child of the message.
TEST_F(MapCSSymbolTableTest, ATableCarriesNoRecordAndItsSegmentHangsUnderTheMessage) {
    CMapCSSymbol* group = table.AddElementSymbol("T 1", message);
    CMapCSSymbol* segment = table.AddElementSymbol("S 10 N1", group);
    ASSERT_TRUE(group && segment);
    EXPECT_FALSE(group->hasRecord);
    EXPECT_EQ(group->elementIndex, -1);
    EXPECT_EQ(group->uniqueName, "");
    EXPECT_EQ(group->recordParent, message);
    EXPECT_EQ(segment->recordParent, message);
    EXPECT_EQ(message->firstRecordChild, segment);
    EXPECT_EQ(segment->recordPosition, 0);
    // body 0, EDIMSG 1, the segment 2: the table took no record index, nor room for a record's name.
    EXPECT_EQ(segment->elementIndex, 2);
    EXPECT_EQ(table.GetRecordCount(0), 3);
    EXPECT_EQ(table.GetRecordCount(1), 0);
    // The names are summed without separators or end marks: 4 + 6 + 2 = 12.
    EXPECT_EQ(table.GetRecordNameLength(), std::string("bodyEDIMSGN1").size());
}

// Adds the positions 3, 1 and 2 in that order. After each arrival the later siblings have to move
// up, or two records would share a position.
TEST_F(MapCSSymbolTableTest, RecordsArrivingOutOfOrderKeepDocumentOrder) {
    CMapCSSymbol* segment = table.AddElementSymbol("S 10 N1", table.AddElementSymbol("T 1", message));
    ASSERT_NE(segment, nullptr);
    CMapCSSymbol* third = table.AddElementSymbol("E 3 67", segment);
    CMapCSSymbol* first = table.AddElementSymbol("E 1 98", segment);
    // Checked between the arrivals: the element at position 1 has come in before this one and
    // pushed it from 0 to 1. The next arrival pushes it to 2.
    ASSERT_EQ(third->recordPosition, 1);
    CMapCSSymbol* second = table.AddElementSymbol("E 2 93", segment);
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->recordPosition, 0);
    EXPECT_EQ(second->recordPosition, 1);
    EXPECT_EQ(third->recordPosition, 2);
    EXPECT_EQ(segment->firstRecordChild, first);
    EXPECT_EQ(first->nextRecordSibling, second);
    EXPECT_EQ(second->nextRecordSibling, third);
    EXPECT_EQ(third->nextRecordSibling, nullptr);
    // The chain of all children is sorted too, not just the chain of records.
    EXPECT_EQ(segment->firstChild, first);
    EXPECT_EQ(first->nextSibling, second);
    // Record indexes go by arrival, positions by document order.
    EXPECT_EQ(third->elementIndex, 3);
    EXPECT_EQ(first->elementIndex, 4);
    EXPECT_EQ(second->elementIndex, 5);
}

// A label that the definition lacks gives nullptr and one report, and leaves no symbol behind: the
// count stays at body and message. The text ends in "parent ." because the path of the message is
// empty.
TEST_F(MapCSSymbolTableTest, AnUnknownLabelIsReportedWithItsParent) {
    EXPECT_EQ(table.AddElementSymbol("S 99 XX", message), nullptr);
    ASSERT_EQ(messages.reports.size(), 1u);
    EXPECT_EQ(messages.reports[0].id, 16754u);
    EXPECT_EQ(messages.reports[0].text,
              "Mapping database error: Unable to get detail for element S 99 XX, parent .");
    EXPECT_EQ(table.GetCount(), 2);
}

// Type C doubles the maximum length, 20 to 40, while X keeps it, 7 to 7. B gives 1 and N and R
// give 8 whatever the maximum is. A maximum of 0 gives 64 for C and X alike, so C isn't doubled
// there.
TEST(MapCSTypeRules, VariableLengths) {
    const struct {
        int32_t maximumLength;
        const char* dataType;
        int32_t length;
    } cases[] = {{20, "C", 40}, {0, "X", 64}, {5, "B", 1}, {12, "N", 8},
                 {12, "R", 8},  {7, "X", 7},  {0, "C", 64}};
    for (const auto& c : cases)
        EXPECT_EQ(GetVariableLength(c.maximumLength, c.dataType), c.length) << c.maximumLength << c.dataType;
}

} // namespace
