#include "mapedit/MapTabPageDetails.h"
#include "platform/base/Exceptions.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

// The page's per-user state: the marker word, then the open-automatically flag (on by default); a state cut
// short clears the flag and is passed on.
TEST(MapTabPageDetailsStateTest, OpenAutomaticallyFlagIsStoredAfterTheMarker) {
    CMapTabPageDetails page;
    EXPECT_TRUE(page.GetOpenAutomatically());
    EXPECT_EQ(StoreObject(page), (std::vector<BYTE>{0x40, 0x40, 0, 0, 1, 0, 0, 0}));

    LoadObject(page, {0x40, 0x40, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(page.GetOpenAutomatically());
    LoadObject(page, {0x40, 0x40, 0, 0, 1, 0, 0, 0});
    EXPECT_TRUE(page.GetOpenAutomatically());
    EXPECT_THROW(LoadObject(page, {0x40, 0x40, 0, 0, 1}), CArchiveException);
    EXPECT_FALSE(page.GetOpenAutomatically());
}

} // namespace
