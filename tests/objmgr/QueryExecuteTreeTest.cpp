// A query run into a tree: one node per listed row under the parent node, and the frame's loading flag
// that the run sets, watches and clears; a long fill whose rows join the open node between event runs.
#include "editor/Tree.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "shell/TreeFrame.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace {
constexpr int kCodeLists = 304;
constexpr int kQueryRowKind = 11;

class QueryTreeDb : public QueryDbTest {
protected:
    void SetUp() override {
        QueryDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // 12 listed rows, one unlisted among them.
        for (int i = 0; i < 12; ++i)
            AddCodeList(str::Format("L%02d", i), "listed", 0);
        AddCodeList("L05X", "unlisted", 0x21);
        InstallClientImages();
        ASSERT_TRUE(m_window.CreateEx(0, "tree", WS_POPUP, CRect{0, 0, 200, 200}, nullptr));
        ASSERT_TRUE(m_tree.Create(&m_window, 1, 0, 9));
        m_root = new CTreeNodeInfo;
        m_root->m_strText = "Codes";
        ASSERT_TRUE(m_tree.AddNode(m_root, nullptr, TREE_ADD_TOP));
        ASSERT_TRUE(m_query.Load());
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        QueryDbTest::TearDown();
    }

    std::vector<CTreeNodeInfo*> Children() const {
        std::vector<CTreeNodeInfo*> children;
        for (CTreeNodeInfo* node = m_tree.GetFirstChildNode(m_root); node != nullptr;
             node = m_tree.GetNextSiblingNode(node))
            children.push_back(node);
        return children;
    }

    CWnd m_window;
    CTree m_tree;
    CTreeNodeInfo* m_root = nullptr;
    CQuery m_query{kCodeLists};
    // The tests act at chosen rows.
    FillTurnsPerRow m_perRow;
};

TEST_P(QueryTreeDb, AddsOneNodePerListedRow) {
    CTreeFrame frame;
    int pumps = 0;
    SetMessagePump([&] {
        ++pumps;
        EXPECT_TRUE(frame.IsLoading());
    });
    ASSERT_TRUE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, &frame)) << m_messages->AllTexts();
    EXPECT_FALSE(frame.IsLoading());
    EXPECT_EQ(pumps, 13) << "messages are dispatched before every row, the unlisted one included";
    const std::vector<CTreeNodeInfo*> children = Children();
    ASSERT_EQ(children.size(), 12u);
    ASSERT_EQ(m_query.GetRowCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const CTreeNodeInfo& node = *children[i];
        EXPECT_EQ(node.m_strText, str::Format("L%02d\t", i)) << "the key texts, each followed by a TAB";
        EXPECT_EQ(node.m_nKind, kQueryRowKind);
        EXPECT_EQ(node.m_dwData, DWORD_PTR(i));
        EXPECT_EQ(node.m_wFlags, 0);
        EXPECT_EQ(node.m_images, std::vector<UINT>{kTreeImageOtherObject});
    }
}

TEST_P(QueryTreeDb, StopLoadingEndsTheRunKeepingNodesAdded) {
    CTreeFrame frame;
    int pumps = 0;
    SetMessagePump([&] {
        if (++pumps == 5)
            frame.SetLoading(FALSE);
    });
    EXPECT_FALSE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, &frame));
    EXPECT_FALSE(frame.IsLoading());
    EXPECT_EQ(Children().size(), 4u);
    EXPECT_FALSE(m_query.IsMissing());
}

TEST_P(QueryTreeDb, FrameClosedWhileRowsArriveStopsTheRun) {
    auto frame = std::make_unique<CTreeFrame>();
    SetMessagePump([&] { frame.reset(); });
    EXPECT_FALSE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, frame.get()));
    EXPECT_TRUE(Children().empty());
}

// The rows' tree as a tree closed together with its frame: nothing may reach it once it is gone.
class ClosingTreeTarget : public IQueryTreeTarget {
public:
    BOOL AddRowNodes(CTreeNodeInfo*, int, int, const std::vector<QueryRowNode>&) override {
        EXPECT_FALSE(gone) << "rows handed to a closed tree";
        return TRUE;
    }
    void EndRowNodes(CTreeNodeInfo*) override { EXPECT_FALSE(gone) << "a closed tree told of the end"; }
    bool gone = false;
};

TEST_P(QueryTreeDb, ATreeClosedWithItsFrameHearsNothingMore) {
    auto frame = std::make_unique<CTreeFrame>();
    ClosingTreeTarget closing;
    int pumps = 0;
    SetMessagePump([&] {
        if (++pumps == 3) {
            frame.reset();
            closing.gone = true;
        }
    });
    EXPECT_FALSE(m_query.ExecuteIntoTree(m_system.get(), &closing, m_root, frame.get()));
    EXPECT_EQ(pumps, 3);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, QueryTreeDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

// A tree that notes, in order, each handing over of rows ('R', one per slice) and each run of window events
// ('E'). After its slowFrom-th event run it takes perRow for every row, as a tree whose heap must grow: it
// notes the most rows a turn handed over before that, and the longest it kept the window waiting after.
class TurnTree : public CTree {
public:
    BOOL AddRowNodes(CTreeNodeInfo* parent, int objectType, int kind,
                     const std::vector<QueryRowNode>& rows) override {
        turns.push_back('R');
        rowsSinceEventRun += rows.size();
        if (slowFrom > 0 && int(std::count(turns.begin(), turns.end(), 'E')) >= slowFrom) {
            // Slow enough that the rows of a fast turn, whatever this machine's pace, take twice the longest
            // the window may wait.
            if (perRow == std::chrono::microseconds{})
                perRow = std::max(std::chrono::microseconds(1),
                                  2 * std::chrono::microseconds(kLongestWait) /
                                      long(std::max<std::size_t>(1, mostRowsOfATurn)));
            std::this_thread::sleep_for(perRow * rows.size());
            slowSinceEventRun += perRow * rows.size();
            longestSlowWait = std::max(longestSlowWait, slowSinceEventRun);
        } else {
            mostRowsOfATurn = std::max(mostRowsOfATurn, rowsSinceEventRun);
        }
        return CTree::AddRowNodes(parent, objectType, kind, rows);
    }
    void NoteEventRun() {
        turns.push_back('E');
        rowsSinceEventRun = 0;
        slowSinceEventRun = {};
    }
    // The longest a slow handing over may keep the window waiting.
    static constexpr std::chrono::milliseconds kLongestWait{60};
    std::string turns;
    int slowFrom = 0;
    std::chrono::microseconds perRow{};
    std::size_t rowsSinceEventRun = 0;
    std::size_t mostRowsOfATurn = 0;
    std::chrono::microseconds slowSinceEventRun{};
    std::chrono::microseconds longestSlowWait{};
};

// A long fill at the pace of a real window: the node is open while its 100,000 rows arrive.
class LongTreeFill : public QueryDbTest {
protected:
    static constexpr int kRows = 100000;

    void SetUp() override {
        QueryDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AddCodeLists(kRows);
        InstallClientImages();
        ASSERT_TRUE(m_window.CreateEx(0, "tree", WS_POPUP, CRect{0, 0, 300, 400}, nullptr));
        ASSERT_TRUE(m_tree.Create(&m_window, 1, CTree::kDefaultStyle, 9));
        m_tree.MoveWindow(0, 0, 300, 400);
        m_window.ShowWindow(SW_SHOW);
        m_root = new CTreeNodeInfo;
        m_root->m_strText = "Codes";
        ASSERT_TRUE(m_tree.AddNode(m_root, nullptr, TREE_ADD_TOP));
        m_tree.ExpandItem(m_root->m_hItem, TRUE);
        ASSERT_TRUE(m_query.Load());
        SetMessagePump([this] {
            m_tree.NoteEventRun();
            ui::ProcessPendingEvents();
            if (++m_eventRuns == stopAtEventRun)
                m_frame.SetLoading(FALSE);
        });
    }
    void TearDown() override {
        SetMessagePump(nullptr);
        QueryDbTest::TearDown();
    }

    // The items under the node, read as the view shows them from top to bottom, are the query's rows in
    // order: each the row's key and a TAB, its data the row's index.
    void ExpectItemsAreTheRows() {
        const int rows = m_query.GetRowCount();
        EXPECT_EQ(int(m_tree.GetCount()), rows + 1);
        int row = 0;
        for (HTREEITEM item = m_tree.GetNextVisibleItem(m_root->m_hItem); item != nullptr;
             item = m_tree.GetNextVisibleItem(item), ++row) {
            ASSERT_LT(row, rows);
            const CTreeNodeInfo* node = m_tree.NodeFromHandle(item);
            ASSERT_NE(node, nullptr);
            ASSERT_EQ(node->m_dwData, DWORD_PTR(row));
            ASSERT_EQ(m_tree.GetItemText(item), m_query.GetCellText(row, 0) + "\t");
        }
        EXPECT_EQ(row, rows) << "every row is laid out in the open node";
    }

    CWnd m_window;
    TurnTree m_tree;
    CTreeNodeInfo* m_root = nullptr;
    CQuery m_query{kCodeLists};
    CTreeFrame m_frame;
    int m_eventRuns = 0;
    int stopAtEventRun = -1;
};

TEST_P(LongTreeFill, RowsJoinInTurnsBetweenEventRuns) {
    ASSERT_TRUE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, &m_frame)) << m_messages->AllTexts();
    ASSERT_EQ(m_query.GetRowCount(), kRows);
    ExpectItemsAreTheRows();
    // Events run before the first row and then between the turns; each handing over of rows (its slices
    // one after the other) but the last comes just before an event run, so the window shows every row
    // taken when it answers.
    std::string turns;
    for (const char turn : m_tree.turns)
        if (turn != 'R' || turns.empty() || turns.back() != 'R')
            turns.push_back(turn);
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns.front(), 'E');
    EXPECT_GT(std::count(turns.begin(), turns.end(), 'R'), 1);
    for (std::size_t at = turns.find('R'); at != std::string::npos; at = turns.find('R', at + 1))
        EXPECT_TRUE(at + 1 == turns.size() || turns[at + 1] == 'E') << turns;
}

// A tree that turns slow part way (a turn took rows at the fast pace, their nodes now cost far more) gets
// them in slices with event runs between: the window never waits for the whole handing over. The waits
// are counted in the tree's own slowness, not read from the clock, so a loaded machine cannot blur them.
TEST_P(LongTreeFill, ASlowHandingOverLetsTheWindowAnswerPartWay) {
    m_tree.slowFrom = 10;
    ASSERT_TRUE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, &m_frame)) << m_messages->AllTexts();
    ASSERT_EQ(m_query.GetRowCount(), kRows);
    ExpectItemsAreTheRows();
    EXPECT_LT(m_tree.longestSlowWait, TurnTree::kLongestWait)
        << m_tree.mostRowsOfATurn << " rows in a fast turn";
}

TEST_P(LongTreeFill, StopLoadingKeepsTheRowsTaken) {
    stopAtEventRun = 4;
    EXPECT_FALSE(m_query.ExecuteIntoTree(m_system.get(), &m_tree, m_root, &m_frame));
    EXPECT_FALSE(m_frame.IsLoading());
    EXPECT_GT(m_query.GetRowCount(), 0);
    EXPECT_LT(m_query.GetRowCount(), kRows);
    ExpectItemsAreTheRows();
}

INSTANTIATE_TEST_SUITE_P(Qualifier, LongTreeFill, ::testing::Values(""), [](const auto&) { return "none"; });
} // namespace
