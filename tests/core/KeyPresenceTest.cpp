/*
 * Checks that ClassifyKeyPresence goes by the first argument that is set, in order: nonzero
 * number, non-null pointer, first text, second text.
 */
#include "core/KeyPresence.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyPresenceTest, FirstSetValueInPriorityOrder) {
    const int pointee = 0;
    EXPECT_EQ(ClassifyKeyPresence(7, &pointee, "a", "b"), 2);
    EXPECT_EQ(ClassifyKeyPresence(0, &pointee, "a", "b"), 3);
    EXPECT_EQ(ClassifyKeyPresence(0, nullptr, "a", "b"), 4);
    EXPECT_EQ(ClassifyKeyPresence(0, nullptr, "", "b"), 1);
    EXPECT_EQ(ClassifyKeyPresence(0, nullptr, "", ""), 0);
}

} // namespace
