// A standard transaction's definition: tables, loops nested by their levels and ids, segment uses linked to
// the segment layer, the texts and images of each use, and the edge cases of the loop stack.
#include "standards/StdTrxDetails.h"
#include "core/EDIObRow.h"
#include "standards/StandardsKinds.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

namespace {

struct Usage {
    int table;
    int position;
    const char* segment;
    int level;
    const char* loopId;
    int loopRepeat;
    int unlimitedRepeat;
};

// The purchase order of the examples: a loop N1 of N1 and N3, a loop PO1 holding a loop SLN, a second table.
const std::vector<Usage> kPurchaseOrder = {
    {1, 10, "BEG", 0, "", 0, 0},    {1, 20, "N1", 1, "N1", 200, 0}, {1, 30, "N3", 1, "N1", 0, 0},
    {1, 40, "PO1", 1, "PO1", 0, 1}, {1, 50, "SLN", 2, "SLN", 0, 0}, {2, 10, "CTT", 0, "", 0, 0},
};

class StdTrxDetailsTest : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Execute("INSERT INTO " + Qualified("EDISTDSGH") +
                " (STDID, SEGID, DESCRIPT) VALUES ('D1', 'BEG', 'Beginning'), ('D1', 'N1', 'Name'), "
                "('D1', 'N3', 'Address'), ('D1', 'PO1', 'Item'), ('D1', 'SLN', 'Subline'), ('D1', 'CTT', "
                "'Totals')");
    }

    void TearDown() override {
        m_transaction.reset();
        StandardsDbTest::TearDown();
    }

    // Stores the transaction with the usages (out of order, as a table may keep them) and loads its
    // definition.
    BOOL Load(CStdTrxDetails& detail, const std::string& id, const std::vector<Usage>& usages) {
        Execute("INSERT INTO " + Qualified("EDISTDTXH") + " (STDID, TRNID, DESCRIPT) VALUES ('D1', '" + id +
                "', 'Purchase order')");
        for (auto usage = usages.rbegin(); usage != usages.rend(); ++usage)
            Execute("INSERT INTO " + Qualified("EDISTDTXD") +
                    " (STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
                    "UNLIMLOOPREP, LOOPLVL) VALUES ('D1', '" +
                    id + "', " + std::to_string(usage->table) + ", " + std::to_string(usage->position) +
                    ", '" + usage->segment + "', 'M', 1, 0, '" + usage->loopId + "', " +
                    std::to_string(usage->loopRepeat) + ", " + std::to_string(usage->unlimitedRepeat) + ", " +
                    std::to_string(usage->level) + ")");
        m_transaction = std::make_unique<CEDIObManager>();
        m_transaction->m_bAutoDelete = FALSE;
        const std::string dictionary = kDictionary;
        if (!m_transaction->Init(m_system.get(), stdkind::kTransaction, nullptr) ||
            !m_transaction->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !m_transaction->AddSelection({&dictionary, &id}) || !m_transaction->LoadFirst(FALSE) ||
            !m_transaction->GetObject()->OpenForEdit())
            return FALSE;
        return detail.InitLabels(nullptr, kDictionary, id, 0) &&
               detail.Load(m_transaction->GetObject()->GetCurrentRow());
    }

    // "label | name" of every use below the element, depth first through tables and loops.
    static void Walk(const CElement& element, std::vector<std::string>& texts) {
        for (int i = 0; i < element.GetChildCount(); ++i) {
            const CElementChild* use = element.GetChild(i);
            std::string label, name;
            EXPECT_TRUE(use->GetElementDisplayText(label, name));
            texts.push_back(label + " | " + name);
            const CElement* below = use->GetElement();
            if (below->GetType() == etTable || below->GetType() == etLoop)
                Walk(*below, texts);
        }
    }

    static std::vector<std::string> Walk(const CElement& element) {
        std::vector<std::string> texts;
        Walk(element, texts);
        return texts;
    }

    std::unique_ptr<CEDIObManager> m_transaction;
};

TEST_P(StdTrxDetailsTest, UsagesBecomeTablesNestedLoopsAndSegmentUses) {
    CStdTrxDetails detail;
    ASSERT_TRUE(Load(detail, "PO", kPurchaseOrder)) << m_messages->AllTexts();
    EXPECT_EQ(detail.GetTypeName(), "E");
    const CElement& root = *detail.GetRootElement();
    EXPECT_EQ(root.GetName(), "PO");
    EXPECT_EQ(root.GetType(), etRoot);
    EXPECT_EQ(root.GetLabelId(), elStandardTransaction);
    EXPECT_EQ(root.GetDescription(), "Purchase order");
    EXPECT_EQ(detail.GetRootImage(FALSE), 23);
    EXPECT_EQ(Walk(root), (std::vector<std::string>{
                              "T 1 | Table 1", "S 10 BEG | 10 M BEG", "L 20 N1_LOOP | 20 M N1 Loop",
                              "S 20 N1 | 20 M N1", "S 30 N3 | 30 M N3", "L 40 PO1_LOOP | 40 M PO1 Loop",
                              "S 40 PO1 | 40 M PO1", "L 50 SLN_LOOP | 50 M SLN Loop", "S 50 SLN | 50 M SLN",
                              "T 2 | Table 2", "S 10 CTT | 10 M CTT"}));
    EXPECT_FALSE(detail.ChecksRecursion(root.GetChild(0)));

    const CElement& table1 = *root.GetChild(0)->GetElement();
    const CElementChild& n1Loop = *table1.GetChild(1);
    const CElementChild& po1Loop = *table1.GetChild(2);
    // A loop is described by its first segment once the segments are read; the segments share one element.
    EXPECT_EQ(n1Loop.GetElement()->GetDescription(), "Name");
    EXPECT_EQ(po1Loop.GetElement()->GetChild(1)->GetElement()->GetDescription(), "Subline");
    CElement* n1 = nullptr;
    ASSERT_TRUE(detail.FindOrCreateSegment(n1, "N1"));
    EXPECT_EQ(n1Loop.GetElement()->GetChild(0)->GetElement(), n1);
    EXPECT_EQ(n1->GetDescription(), "Name");
    // Loop repeats: 200 counts (and repeats), the unlimited flag repeats, 0 is 1 (a single loop).
    const struct {
        const CElementChild* use;
        int maxUse;
        BOOL repeating;
        int image;
        int expandedImage;
    } loops[] = {{&n1Loop, 200, FALSE, 17, 18},
                 {&po1Loop, 1, TRUE, 17, 18},
                 {po1Loop.GetElement()->GetChild(1), 1, FALSE, 15, 16}};
    for (const auto& c : loops) {
        SCOPED_TRACE(c.use->GetElement()->GetName());
        EXPECT_EQ(c.use->GetDeclaredMaxUse(), c.maxUse);
        EXPECT_EQ(c.use->IsRepeating(), c.repeating);
        EXPECT_EQ(c.use->GetImage(FALSE, FALSE), c.image);
        EXPECT_EQ(c.use->GetImage(TRUE, FALSE), c.expandedImage);
    }
    EXPECT_EQ(root.GetChild(0)->GetImage(FALSE, FALSE), 20);
    EXPECT_EQ(table1.GetChild(0)->GetImage(FALSE, FALSE), 10);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StdTrxDetailsTest, LoopLevelsOpenAndCloseLoops) {
    const struct {
        const char* name;
        std::vector<Usage> usages;
        std::vector<std::string> labels;
    } cases[] = {
        {"a level 2 right after level 0 opens its loop under the table",
         {{1, 10, "BEG", 0, "", 0, 0}, {1, 20, "SLN", 2, "SLN", 1, 0}},
         {"T 1", "S 10 BEG", "L 20 SLN_LOOP", "S 20 SLN"}},
        {"a new loop id at the same level ends the loop before",
         {{1, 10, "N1", 1, "N1", 1, 0}, {1, 20, "PO1", 1, "PO1", 1, 0}},
         {"T 1", "L 10 N1_LOOP", "S 10 N1", "L 20 PO1_LOOP", "S 20 PO1"}},
        {"a lower level returns to the loop open there",
         {{1, 10, "N1", 1, "N1", 1, 0}, {1, 20, "SLN", 2, "SLN", 1, 0}, {1, 30, "N3", 1, "N1", 0, 0}},
         {"T 1", "L 10 N1_LOOP", "S 10 N1", "L 20 SLN_LOOP", "S 20 SLN", "S 30 N3"}},
        {"a new table closes every loop",
         {{1, 10, "N1", 1, "N1", 1, 0}, {2, 10, "N3", 1, "N1", 1, 0}},
         {"T 1", "L 10 N1_LOOP", "S 10 N1", "T 2", "L 10 N3_LOOP", "S 10 N3"}},
        {"no usages leave the root alone", {}, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStdTrxDetails detail;
        const std::string id = "T" + std::to_string(++n);
        ASSERT_TRUE(Load(detail, id, c.usages)) << m_messages->AllTexts();
        std::vector<std::string> labels;
        for (const std::string& text : Walk(*detail.GetRootElement()))
            labels.push_back(text.substr(0, text.find(" | ")));
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(detail.GetRootElement()->GetDescription(), "Purchase order");
    }
}

// Loops nested one in the other, each opened by its N1: the deepest N1 stands two levels below its loop's
// level (the table, then the loops). A definition whose uses pass the bound is marked, and loops nested
// past it are not read at all, so a load of any depth stays short.
TEST_P(StdTrxDetailsTest, NestingPastTheBoundMarksTheDefinitionAndIsNotRead) {
    const struct {
        int levels;
        bool tooDeep;
        int loopsRead;
    } cases[] = {{998, false, 998}, {999, true, 999}, {1500, true, 1000}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        std::vector<Usage> usages;
        for (int level = 1; level <= c.levels; ++level)
            usages.push_back({1, level * 10, "N1", level, "N1", 1, 0});
        CStdTrxDetails detail;
        ASSERT_TRUE(Load(detail, "DEEP" + std::to_string(++n), usages)) << m_messages->AllTexts();
        EXPECT_EQ(bool(detail.CheckNesting()), c.tooDeep);
        // Each loop holds its N1, then the next loop.
        int loops = 0;
        for (const CElement* element = detail.GetRootElement()->GetChild(0)->GetElement();
             element->GetChildCount() > 0 &&
             element->GetChild(element->GetChildCount() - 1)->GetElement()->GetType() == etLoop;
             element = element->GetChild(element->GetChildCount() - 1)->GetElement())
            ++loops;
        EXPECT_EQ(loops, c.loopsRead);
    }
}

TEST_P(StdTrxDetailsTest, WithoutARowTheRootIsUndefinedAndAReloadStartsAfresh) {
    CStdTrxDetails detail;
    ASSERT_TRUE(detail.InitLabels(nullptr, kDictionary, "NONE", 0));
    ASSERT_TRUE(detail.Load(nullptr));
    EXPECT_FALSE(detail.GetRootElement()->IsDefined());
    EXPECT_EQ(detail.GetRootElement()->GetChildCount(), 0);
    EXPECT_EQ(detail.GetRootImage(FALSE), 25);

    ASSERT_TRUE(Load(detail, "PO", kPurchaseOrder)) << m_messages->AllTexts();
    detail.Reset();
    ASSERT_TRUE(detail.InitLabels(nullptr, kDictionary, "PO", 0));
    ASSERT_TRUE(detail.Load(m_transaction->GetObject()->GetCurrentRow())) << m_messages->AllTexts();
    EXPECT_EQ(Walk(*detail.GetRootElement()).size(), 11u);
}

STANDARDS_DB_TEST_SUITE(StdTrxDetailsTest);

} // namespace
