// IMapItemNodes: the node tree of a map-detail document as a document definition fills it while it walks
// itself for the map (CDocumentDetail::BuildMapItems). The map editor's document implements it; the
// definition knows its nodes only by address.
#pragma once

#include "platform/base/Types.h"

class CMapItem;
class CMapNode;

class IMapItemNodes {
public:
    virtual ~IMapItemNodes() = default;
    // The node every walk starts from.
    virtual CMapNode* GetRootNode() = 0;
    // Places the item below the node bound to its parent number, searching from the start node; `expand`
    // tells whether the uses of the item's element are to be added below it, `found` whether its parent was
    // found. The two flags are the definition's recursion answers for the item's use. FALSE on failure.
    virtual BOOL InsertItemNode(CMapItem* item, CMapNode* startNode, BOOL& expand, BOOL checkRecursion,
                                BOOL allowRecursion, BOOL& found) = 0;
};
