/*
 * Checks the lists that hold an element's content groups and their children. Both lists keep
 * insertion order and are walked by first and next with a position stored in the list itself.
 * Names may repeat, and children are attached by looking up a group's name.
 */
#include "schemaloom/XMLDictionaryContent.h"

#include <gtest/gtest.h>

namespace {

TEST(ChildListTest, NextAfterTheEndStartsOverAtTheFirstEntry) {
    ChildList children;
    children.append("a", true, false);
    children.append("b", false, true);
    ChildEntry entry;
    ASSERT_TRUE(children.first(entry));
    EXPECT_STREQ("a", entry.name.text());
    ASSERT_TRUE(children.next(entry));
    EXPECT_STREQ("b", entry.name.text());
    EXPECT_TRUE(entry.repeating);
    EXPECT_FALSE(children.next(entry));
    // The failed call before this one reset the position, so a walk must stop at the first false.
    ASSERT_TRUE(children.next(entry));
    EXPECT_STREQ("a", entry.name.text());

    ChildList empty;
    EXPECT_FALSE(empty.first(entry));
    EXPECT_FALSE(empty.next(entry));
}

TEST(DicContSpecTest, LoopFlagSurvivesClearUntilAssigned) {
    DicContSpec specs;
    specs.append("order", "");
    EXPECT_FALSE(specs.hasLoop());
    // The group name "$SQ0000" raises the flag, which the plain name "order" did not.
    specs.append("$SQ0000", "order");
    EXPECT_TRUE(specs.hasLoop());
    specs.clear();
    EXPECT_EQ(0, specs.count());
    EXPECT_TRUE(specs.hasLoop());
    // Assignment takes over the flag of the right side, unlike clear.
    specs = DicContSpec();
    EXPECT_FALSE(specs.hasLoop());
}

TEST(DicContSpecTest, ChildrenGoToTheFirstEntryOfThatName) {
    DicContSpec specs;
    specs.append("g", "");
    specs.append("$CH0001", "g");
    specs.append("$CH0001", "g");
    EXPECT_TRUE(specs.addChild("$CH0001", "a", false, false));
    EXPECT_TRUE(specs.addChild("$CH0001", "b", false, true));
    EXPECT_FALSE(specs.addChild("missing", "c", true, false));
    // A string without text equals nothing, so it finds no entry.
    EXPECT_FALSE(specs.addChild(cString(), "c", true, false));
    ASSERT_EQ(3, specs.count());
    EXPECT_EQ(2, specs.entries()[1].children.count());
    EXPECT_EQ(0, specs.entries()[2].children.count());
}

TEST(DicContSpecTest, CopiesAreDeepAndKeepTheOrder) {
    DicContSpec specs;
    specs.append("g", "");
    specs.append("$SQ0001", "g");
    specs.addChild("g", "$SQ0001", true, false);
    DicContSpec copy(specs);
    DicContSpec assigned;
    // Gives the target an entry of its own, which the assignment must drop.
    assigned.append("other", "");
    assigned = specs;
    // Added after copying: a shared child list would show two children below.
    specs.addChild("g", "later", true, false);

    for (DicContSpec* list : {&copy, &assigned}) {
        ContentSpecEntry entry;
        ASSERT_TRUE(list->first(entry));
        EXPECT_STREQ("g", entry.name.text());
        EXPECT_EQ(1, entry.children.count());
        ASSERT_TRUE(list->next(entry));
        EXPECT_STREQ("$SQ0001", entry.name.text());
        EXPECT_STREQ("g", entry.parent.text());
        EXPECT_FALSE(list->next(entry));
        EXPECT_TRUE(list->hasLoop());
    }
}

TEST(DicContSpecTest, RemoveFirstKeepsChildLookupOnTheRemainingEntries) {
    DicContSpec specs;
    specs.append("x", "");
    specs.append("y", "x");
    specs.append("x", "y");
    // Leaves "y" and the second "x". The lookup must now find "x" at index 1 and not at the
    // removed entry's place.
    specs.removeFirst();
    EXPECT_TRUE(specs.addChild("x", "z", true, false));
    EXPECT_EQ(1, specs.entries()[1].children.count());
}

} // namespace
