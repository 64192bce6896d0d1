// The object actions a tree window offers on its current node, by the node's kind. A result row offers
// what the list windows offer for the object type of its query, except browsing and importing.
#pragma once

#include "shell/TreeNodeKind.h"

#include <array>

struct TreeNodeActions {
    int kind;
    // The actions the node offers; 0 ends the list.
    std::array<int, 3> actions;
    // The node offers the actions of its query's object type, but not the `actions` listed.
    bool byObjectType;
};

inline constexpr TreeNodeActions kTreeNodeActions[] = {
    {kDatabaseRoot, {50}, false},    {kObjectKindGroup, {1}, false}, {kStoredQueryNode, {1, 2, 50}, false},
    {kImportFileObject, {8}, false}, {kResultRow, {50, 8}, true},
};
