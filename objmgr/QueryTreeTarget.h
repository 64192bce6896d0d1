// IQueryTreeTarget: the tree a query run adds its result rows to, one child node of a given node per row.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>
#include <string>

class CTreeNodeInfo;

// A result row as a tree node: its text, the image of its object type, the row's index as the node's data
// and the node kind of query rows.
struct QueryRowNode {
    std::string text;
    int objectType = 0;
    std::size_t index = 0;
    int kind = 0;
};

class IQueryTreeTarget {
public:
    virtual ~IQueryTreeTarget() = default;
    // Adds the row as the last child of `parent`; FALSE when the node could not be added.
    virtual BOOL AddRowNode(CTreeNodeInfo* parent, const QueryRowNode& row) = 0;
};
