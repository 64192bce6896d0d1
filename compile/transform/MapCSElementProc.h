// The element walk of a data transformation compile: visits the map's node tree in order, writes the
// block records of every mapped ("M") and source ("S") node whose element carries a record, and hands
// every command node to the command processor. A failing node fails the walk, but its siblings are still
// compiled, so that one compile reports every fault of the tree.
#pragma once

#include "compile/language/MapCSModel.h"

#include <string>

class CMapCSModel;
class CMapCSMapNode;

class CMapCSElementProc : public IMapCSElementProc {
public:
    explicit CMapCSElementProc(CMapCSModel& model) : m_model(model) {}

    // The root node's walk, or one element's; a Cancel in the status window afterwards fails it.
    int ProcessNode(CMapCSMapNode& node, CMapCSSymbol* parent);
    int ProcessRoot(CMapCSMapNode& root);
    int ProcessElement(CMapCSMapNode& node, CMapCSSymbol& parent);
    int ProcessChildren(CMapCSTreeNode& node, const CMapCSSymbol& parent) override;
    // The node's symbol: found by document id and path, else added below the parent.
    CMapCSSymbol* LookupSymbol(CMapCSMapNode& node, CMapCSSymbol* parent);
    // The reference row of the id; reported (16754) and nullptr when the map has none.
    const CMapCSRefRow* ResolveRef(int32_t refId);

private:
    CMapCSModel& m_model;
};
