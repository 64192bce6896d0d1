// IQueryTreeTarget: the tree a query run adds its result rows to, one child node of a given node per row.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <string>
#include <vector>

class CTreeNodeInfo;

// A result row as a tree node: its text and the row's index as the node's data.
struct QueryRowNode {
    std::string text;
    std::size_t index = 0;
};

class IQueryTreeTarget {
public:
    virtual ~IQueryTreeTarget() = default;
    // Adds the rows, in order, as the last children of `parent`, each with the image of the object type
    // and the node kind; FALSE when the nodes could not be added (then none is).
    virtual BOOL AddRowNodes(CTreeNodeInfo* parent, int objectType, int kind,
                             const std::vector<QueryRowNode>& rows) = 0;
    // The run added its last rows under `parent` (it may add them in many steps): the tree shows them all.
    virtual void EndRowNodes(CTreeNodeInfo* parent) = 0;
};
