// The node tree of a data transformation map (EDIMAPNODES with the command texts of EDIMAPCMDS): every
// node by UNIQUEID, each parent's children in SEQNO order, and the root.
#pragma once

#include "compile/language/MapCSModel.h"
#include "compile/transform/MapCSMapNode.h"
#include "platform/base/Types.h"

#include <memory>
#include <unordered_map>
#include <utility>

class CEDIObRow;

class CMapCSMapTree : public IMapCSMapTree {
public:
    // The nodes, their links and their commands; comments (type T) are left out, and a node of a type no
    // map node has is reported (16754) and fails the load. A node whose parent is not in the tree is
    // reported (16754) and left unlinked; the load then fails once every node is linked. A node nested
    // deeper than the command processor's bound is reported (16755) and fails the load, so no walk of the
    // tree goes deeper.
    BOOL Load(CEDIObRow& mapRow);
    // The root's UNIQUEID, -1 while the tree has none.
    int32_t GetRoot() const { return m_rootId; }
    CMapCSMapNode* FindMapNode(int32_t uniqueId) const;
    CMapCSTreeNode* FindNode(int id) override { return FindMapNode(id); }
    // Every node of the tree, in no particular order.
    template <typename Visit> void ForEachNode(Visit&& visit) const {
        for (const auto& entry : m_nodes)
            visit(std::as_const(*entry.second));
    }

private:
    BOOL LoadNodes(CEDIObRow& mapRow);
    BOOL CheckNesting() const;
    BOOL LoadCommands(CEDIObRow& mapRow);

    int32_t m_rootId = -1;
    std::unordered_map<int32_t, std::unique_ptr<CMapCSMapNode>> m_nodes;
};
