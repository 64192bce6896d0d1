// The editor view's per-user state and the page list it builds from the page registry.
#include "editor/EDIEditTabView.h"
#include "editor/EDIEditTabViewInfo.h"
#include "editor/PageRegistry.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// The archive buffers its output, so it is flushed before the bytes are taken from the file.
std::vector<BYTE> Store(CObject& object) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Flush();
    return file.GetBytes();
}

void Load(CObject& object, std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

// Builds a record from 32-bit values, four bytes each, through the same archive code the view
// uses. Leaving out values at the end gives a short record.
std::vector<BYTE> StateBytes(std::initializer_list<LONG> values) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (LONG value : values)
        ar << value;
    ar.Flush();
    return file.GetBytes();
}

TEST(EDIEditTabViewState, FrameRectangleRoundTripsAndAShortRecordLeavesItUnset) {
    CEDIEditTabView view;
    Load(view, StateBytes({0x4040, 10, 20, 300, 200}));
    EXPECT_EQ(view.GetSavedFrame().left, 10);
    EXPECT_EQ(view.GetSavedFrame().top, 20);
    EXPECT_EQ(view.GetSavedFrame().right, 300);
    EXPECT_EQ(view.GetSavedFrame().bottom, 200);

    // Without a frame the record says "unset"; its layout is tag plus four 32-bit values.
    EXPECT_EQ(Store(view), StateBytes({0x4040, -30000, -30000, -30000, -30000}));

    // The record ends after the top value. Though 10 and 20 could be read, the whole frame falls
    // back to unset, so a caller never sees a partly filled rectangle.
    EXPECT_THROW(Load(view, StateBytes({0x4040, 10, 20})), CException);
    EXPECT_EQ(view.GetSavedFrame().left, CEDIEditTabView::kUnsetFrameValue);
    EXPECT_EQ(view.GetSavedFrame().bottom, CEDIEditTabView::kUnsetFrameValue);
}

TEST(PageRegistry, EveryKindHasOneRowAndStartPagesInsideItsList) {
    std::set<int> kinds;
    for (const PageRegistryRow& row : PageRegistry()) {
        // The insert reports false for a kind already seen, which catches a duplicate row.
        EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
        // The start page is a zero-based index, so it must be below the page count: with three
        // pages, 2 is the highest.
        EXPECT_LT(row.startPageExisting, int(row.pages.size())) << row.kind;
    }
    EXPECT_EQ(kinds.size(), 47u);
    EXPECT_EQ(FindPageRegistryRow(302)->startPageExisting, 1);
    // An unknown kind gives null, so callers must test the result before using it.
    EXPECT_EQ(FindPageRegistryRow(4711), nullptr);
}

TEST(EDIEditTabViewInfo, KeepsThePagesTheProgramHoldsAndCountsTheOthers) {
    CEDIEditTabViewInfo info;
    // A send or receive map: General, Details and Comments, all in the program.
    ASSERT_TRUE(info.Load(500));
    ASSERT_EQ(info.m_pages.size(), 3u);
    EXPECT_EQ(info.m_pages[0]->m_strTitle, "General");
    EXPECT_EQ(info.m_pages[1]->m_strTitle, "Details");
    EXPECT_EQ(info.m_pages[1]->m_nDialogId, 173u);
    EXPECT_EQ(info.m_pages[2]->m_strTitle, "Comments");
    EXPECT_EQ(info.m_pages[2]->m_nDialogId, 257u);
    EXPECT_EQ(info.m_nMissingPages, 0);
    // A stored map opens on its Details page.
    EXPECT_EQ(info.m_nStartPageExisting, 1);

    // The same info is loaded again: each load replaces the pages of the one before, here three by
    // one.
    ASSERT_TRUE(info.Load(7));
    ASSERT_EQ(info.m_pages.size(), 1u);
    EXPECT_EQ(info.m_pages[0]->m_strTitle, "General");
    EXPECT_EQ(info.m_nMissingPages, 0);

    // A kind without a registry row is no failure: the load succeeds with an empty page list.
    ASSERT_TRUE(info.Load(4711));
    EXPECT_TRUE(info.m_pages.empty());
}
} // namespace
