// The segment and data element layers of a standard transaction's definition: each segment and element is
// read once however many uses it has, composites inside composites are read in the same phase, missing
// headers leave undefined elements, member rows come in position order whatever order the table keeps.
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "standards/StandardsKinds.h"
#include "standards/StdChildOfDE.h"
#include "standards/StdSegmentDetails.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class StdSegmentDetailsTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        // Three segments share the composite CX; CX holds the composite CY; SC names an element without a
        // header; SM has element rows but no header. Rows go in out of position order.
        Execute("INSERT INTO " + Qualified("EDISTDSGH") +
                " (STDID, SEGID, DESCRIPT) VALUES ('D1', 'SA', 'Seg A'), ('D1', 'SB', 'Seg B'), "
                "('D1', 'SC', 'Seg C'), ('D1', 'S''Q', 'Quoted')");
        Execute("INSERT INTO " + Qualified("EDISTDSGD") +
                " (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES "
                "('D1', 'SA', 2, 'E0002', 'O', 5), ('D1', 'SA', 1, 'CX', 'M', 1), ('D1', 'SB', 1, 'CX', 'O', 1), "
                "('D1', 'SC', 10, 'ZZ', 'O', 1), ('D1', 'SC', 9, 'CX', 'O', 1), "
                "('D1', 'SM', 1, 'E0001', 'O', 1), ('D1', 'S''Q', 1, 'E0003', 'O', 1)");
        Execute("INSERT INTO " + Qualified("EDISTDDEH") +
                " (STDID, DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT) VALUES "
                "('D1', 'CX', 'CD', 1, 1, 'Comp X'), ('D1', 'CY', 'CD', 1, 1, 'Comp Y')");
        Execute("INSERT INTO " + Qualified("EDISTDDED") +
                " (STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE) VALUES "
                "('D1', 'CX', 2, 'E0001', '', 0), ('D1', 'CX', 1, 'CY', 'M', 1), ('D1', 'CY', 1, 'E0004', 'M', 1)");
    }

    void TearDown() override {
        m_transaction.reset();
        StandardsDbTest::TearDown();
    }

    // A detail of dictionary D1 with the segments entered as the transaction layer enters them; the hook
    // hears the number of each statement as it runs.
    BOOL Load(CStdSegmentDetails& detail, std::initializer_list<const char*> segments,
              std::function<void(long)> onStatement = {}) {
        CEDIObRow* header = nullptr;
        m_transaction = NewObject(stdkind::kTransaction, header);
        EXPECT_TRUE(m_transaction) << m_messages->AllTexts();
        m_statements = 0;
        m_system->GetDatabaseFor(stdkind::kTransaction)->SetStatementObserver([this, onStatement](const std::string&) {
            ++m_statements;
            if (onStatement)
                onStatement(m_statements);
        });
        EXPECT_TRUE(detail.InitLabels(nullptr, kDictionary, "T001", 0));
        for (const char* id : segments) {
            CElement* segment = nullptr;
            EXPECT_TRUE(detail.FindOrCreateSegment(segment, id));
        }
        return detail.LoadReferences(header);
    }

    static CElement* Segment(CStdSegmentDetails& detail, const char* id) {
        CElement* segment = nullptr;
        return detail.FindOrCreateSegment(segment, id) ? segment : nullptr;
    }

    static std::vector<std::string> Labels(const CElement& element) {
        std::vector<std::string> labels;
        for (int i = 0; i < element.GetChildCount(); ++i) {
            std::string label, name;
            EXPECT_TRUE(element.GetChild(i)->GetElementDisplayText(label, name));
            labels.push_back(label + " | " + name);
        }
        return labels;
    }

    std::unique_ptr<CEDIObManager> m_transaction;
    long m_statements = 0;
};

TEST_P(StdSegmentDetailsTest, SegmentsAndElementsAreReadOnceInPositionOrder) {
    CStdSegmentDetails detail;
    ASSERT_TRUE(Load(detail, {"SA", "SB", "SC", "SM", "S'Q"})) << m_messages->AllTexts();
    // Segment headers and rows, then three rounds of element headers (CX's members hold the composite CY,
    // CY's the element E0004) with the members of the composites found in the first two: however many uses.
    EXPECT_EQ(m_statements, 7);

    struct Case {
        const char* segment;
        const char* description;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"SA", "Seg A", {"C 1 CX | 1 M CX", "E 2 E0002 | 2 O E0002"}},
        {"SB", "Seg B", {"C 1 CX | 1 O CX"}},
        {"SC", "Seg C", {"C 9 CX | 9 O CX", "C 10 ZZ | 10 O ZZ"}},
        {"SM", "", {}},
        {"S'Q", "Quoted", {"E 1 E0003 | 1 O E0003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        CElement* segment = Segment(detail, c.segment);
        ASSERT_TRUE(segment);
        EXPECT_EQ(segment->GetDescription(), c.description);
        EXPECT_EQ(Labels(*segment), c.labels);
        EXPECT_TRUE(segment->IsLoaded());
        EXPECT_EQ(segment->IsDefined(), std::string(c.segment) != "SM");
    }

    // One CX for all three segments, its members (the inner composite too) read in the same phase.
    CElement* cx = Segment(detail, "SA")->GetChild(0)->GetElement();
    EXPECT_EQ(Segment(detail, "SB")->GetChild(0)->GetElement(), cx);
    EXPECT_EQ(Segment(detail, "SC")->GetChild(0)->GetElement(), cx);
    EXPECT_EQ(cx->GetType(), etStructure);
    EXPECT_EQ(Labels(*cx), (std::vector<std::string>{"C 1 CY | 1 M CY", "E 2 E0001 | 2   E0001"}));
    CElement* cy = cx->GetChild(0)->GetElement();
    EXPECT_TRUE(cy->IsLoaded());
    ASSERT_EQ(Labels(*cy), std::vector<std::string>{"E 1 E0004 | 1 M E0004"});
    EXPECT_EQ(cy->GetChild(0)->GetElement()->GetDescription(), "Element");
    EXPECT_EQ(cy->GetChild(0)->GetElement()->GetType(), etField);

    // MAXUSE 0 is 1; 5 repeats. A composite's images are the fixed ones; a missing element is type 0, error.
    const CElementChild* e0001 = cx->GetChild(1);
    EXPECT_EQ(e0001->GetDeclaredMaxUse(), 1);
    EXPECT_EQ(e0001->GetImage(FALSE, FALSE), 0);
    const CElementChild* e0002 = Segment(detail, "SA")->GetChild(1);
    EXPECT_EQ(e0002->GetDeclaredMaxUse(), 5);
    EXPECT_EQ(e0002->GetImage(FALSE, FALSE), 1);
    EXPECT_EQ(e0002->GetImage(TRUE, FALSE), 3);
    EXPECT_EQ(Segment(detail, "SA")->GetChild(0)->GetImage(FALSE, FALSE), 5);
    EXPECT_EQ(Segment(detail, "SA")->GetChild(0)->GetImage(TRUE, FALSE), 6);
    const CElementChild* missing = Segment(detail, "SC")->GetChild(1);
    EXPECT_EQ(missing->GetElement()->GetType(), 0);
    EXPECT_FALSE(missing->GetElement()->IsDefined());
    EXPECT_EQ(missing->GetImage(FALSE, FALSE), 9);
}

TEST_P(StdSegmentDetailsTest, ASecondPhaseReadsOnlyWhatWasAddedAndCancelReadsNothing) {
    CStdSegmentDetails detail;
    ASSERT_TRUE(Load(detail, {"SA"})) << m_messages->AllTexts();
    CElement* sb = Segment(detail, "SB");
    CEDIObRow* header = m_transaction->GetObject()->GetCurrentRow();
    ASSERT_TRUE(detail.LoadReferences(header));
    EXPECT_EQ(Labels(*Segment(detail, "SA")).size(), 2u);
    EXPECT_EQ(Labels(*sb).size(), 1u);

    CStdSegmentDetails cancelled;
    cancelled.Cancel();
    ASSERT_TRUE(Load(cancelled, {"SA"}));
    EXPECT_FALSE(Segment(cancelled, "SA")->IsLoaded());
    EXPECT_EQ(Segment(cancelled, "SA")->GetChildCount(), 0);
}

// The user cancels while the element rows of the segments are read: the headers read before stay, no
// element row is taken, the segments stay unloaded and the element phase never runs.
TEST_P(StdSegmentDetailsTest, CancelDuringAReadStopsAtTheNextRowAndSkipsTheElementPhase) {
    constexpr long kMemberStatement = 2;
    CStdSegmentDetails detail;
    ASSERT_TRUE(Load(detail, {"SA", "SB"}, [&detail](long statement) {
        if (statement == kMemberStatement)
            detail.Cancel();
    })) << m_messages->AllTexts();
    EXPECT_EQ(m_statements, kMemberStatement);
    for (const auto& [id, description] : {std::pair{"SA", "Seg A"}, std::pair{"SB", "Seg B"}}) {
        CElement* segment = Segment(detail, id);
        EXPECT_EQ(segment->GetDescription(), description) << id;
        EXPECT_FALSE(segment->IsLoaded()) << id;
        EXPECT_EQ(segment->GetChildCount(), 0) << id;
    }
}

STANDARDS_DB_TEST_SUITE(StdSegmentDetailsTest);

} // namespace
