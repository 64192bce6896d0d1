#include "editor/TreeNodeIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace {
// Handles and records are only compared, never followed.
HTREEITEM Item(std::uintptr_t n) {
    return reinterpret_cast<HTREEITEM>((n + 1) * 16);
}
CTreeNodeInfo* Node(std::uintptr_t n) {
    return reinterpret_cast<CTreeNodeInfo*>((n + 1) * 32);
}

// Across the size steps of its tables (each growing at its own sizes), every record stays
// found, replaced, erased and visited as a plain map of the same changes says.
TEST(TreeNodeIndexTest, KeepsEveryRecordWhileItGrows) {
    CTreeNodeIndex index;
    std::map<HTREEITEM, CTreeNodeInfo*> expected;
    constexpr std::uintptr_t kItems = 50000;
    for (std::uintptr_t n = 0; n < kItems; ++n) {
        index.Insert(Item(n), Node(n));
        expected[Item(n)] = Node(n);
        if (n % 7 == 3) {
            index.Erase(Item(n - 2));
            expected.erase(Item(n - 2));
        }
        if (n % 11 == 5) {
            index.Insert(Item(n / 2), Node(n + kItems)); // a handle used again gets the new record
            expected[Item(n / 2)] = Node(n + kItems);
        }
    }
    ASSERT_EQ(index.Size(), expected.size());
    for (std::uintptr_t n = 0; n < kItems; ++n) {
        const auto found = expected.find(Item(n));
        ASSERT_EQ(index.Find(Item(n)), found != expected.end() ? found->second : nullptr) << n;
    }
    std::map<CTreeNodeInfo*, int> visited;
    index.ForEach([&](CTreeNodeInfo* node) { ++visited[node]; });
    EXPECT_EQ(visited.size(), expected.size());
    for (const auto& [node, times] : visited)
        EXPECT_EQ(times, 1);
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(Item(kItems - 1)), nullptr);
}
} // namespace
