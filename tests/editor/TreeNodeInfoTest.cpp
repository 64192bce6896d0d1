/*
 * Checks how a node record keeps its list of images, on bare records without a tree: SetImage is
 * run on given lists, and SetTypeImage on a fresh record for each object type.
 */
#include "editor/TreeNodeInfo.h"

#include <gtest/gtest.h>

namespace {
// Position -1 appends, while a filled position is replaced: 18 at position 1 turns {5, 19} into
// {5, 18}. A refused call must leave the list alone, so there after equals before.
struct ImageCase {
    std::vector<UINT> before;
    UINT image;
    int position;
    BOOL accepted;
    std::vector<UINT> after;
};

TEST(TreeNodeInfo, SetImageAppendsReplacesAndKeepsToFourPositions) {
    const ImageCase cases[] = {
        {{}, 5, -1, TRUE, {5}},
        {{5, 19}, 3, -1, TRUE, {5, 19, 3}},
        {{5, 19}, 18, 1, TRUE, {5, 18}},
        {{5}, 7, 2, FALSE, {5}},                    // a position not yet filled
        {{1, 2, 3}, 7, 4, FALSE, {1, 2, 3}},        // above position 3
        {{1, 2, 3, 4}, 7, -1, FALSE, {1, 2, 3, 4}}, // a fifth image
        {{1, 2, 3, 4}, 7, 0, FALSE, {1, 2, 3, 4}},  // nor a replacement once full
    };
    for (const ImageCase& c : cases) {
        CTreeNodeInfo node;
        node.m_images = c.before;
        EXPECT_EQ(node.SetImage(c.image, c.position), c.accepted) << c.position << " on " << c.before.size();
        EXPECT_EQ(node.m_images, c.after) << c.position << " on " << c.before.size();
    }
}

TEST(TreeNodeInfo, TypeImageFollowsTheObjectType) {
    const std::pair<int, UINT> cases[] = {{300, 0}, {301, 1}, {302, 3},  {303, 5},  {402, 7}, {403, 2},
                                          {404, 8}, {405, 9}, {406, 10}, {500, 17}, {0, 17}};
    for (const auto& [type, image] : cases) {
        CTreeNodeInfo node;
        ASSERT_TRUE(node.SetTypeImage(type, -1));
        EXPECT_EQ(node.m_images, std::vector<UINT>{image}) << "object type " << type;
    }
}
} // namespace
