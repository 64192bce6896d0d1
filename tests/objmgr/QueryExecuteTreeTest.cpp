// A query run into a tree: one node per listed row under the parent node, and the frame's loading flag
// that the run sets, watches and clears.
#include "editor/Tree.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"
#include "shell/TreeFrame.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/support/FillTurnsPerRow.h"

#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Qualifier, QueryTreeDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });
} // namespace
