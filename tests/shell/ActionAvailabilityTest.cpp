// Which object actions a list offers, by the object type of its rows.
#include "shell/ActionAvailability.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {
// The sets are exhaustive: an action missing from a type's set must be refused, so a newly allowed
// action fails here until it is added to the table.
TEST(ActionAvailabilityTest, EachTypeOffersExactlyItsActions) {
    const std::map<int, std::set<int>> offered = {
        {0, {1, 2, 5}},
        {3, {2, 9, 10}},
        {120, {2, 9, 10}},
        {7, {2, 6}},
        {101, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}},
        {106, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}},
        {509, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}},
        {107, {1, 2, 5, 6, 7, 8, 9, 10, 15}},
        {112, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15}},
        {200, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15}},
        {203, {1, 2, 3, 5, 6, 8, 9, 10}},
        {204, {1, 2, 3, 5, 6}},
        {301, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 17}},
        {303, {1, 2, 3, 4, 5, 6, 9, 10, 17}},
        {305, {2, 5, 6, 7, 8, 9, 10, 14, 15}},
        {400, {1, 2, 4, 5, 6, 7, 8, 9, 10, 15}},
        {405, {1, 2, 3, 4, 5, 6, 9, 10}},
        {402, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 16}},
        {460, {2, 3, 4, 5, 6, 7, 8, 9, 10, 15}},
        {500, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}},
        {601, {9, 10}},
        {704, {5, 7, 14, 15}},
        {5305, {1, 2, 5, 9, 10}},
        // Types between listed ones, and the list windows' own tables, offer nothing.
        {1, {}},
        {110, {}},
        {311, {}},
        {5307, {}},
    };
    // Each type is tried with the 52 actions 0 to 51, and the answer must match membership in its
    // set both ways. For type 601 that means yes for 9 and 10 and no for the other 50. Actions
    // above 17 are in no set, so they must be refused for every listed type.
    for (const auto& [type, actions] : offered)
        for (int action = 0; action <= 51; ++action)
            EXPECT_EQ(IsActionAllowed(type, action) != FALSE, actions.count(action) == 1)
                << "type " << type << ", action " << action;
}
} // namespace
