// One node of a map's command tree (a row of EDIMAPNODES) as the compile sees it: its children in order
// with one shared first/next position, and the MapTo targets that wait for the node's occurrence records.
#pragma once

#include "compile/language/MapCSInstrOperand.h"

#include <string>
#include <vector>

class CMapCSTreeNode {
public:
    CMapCSTreeNode(int id, int parentId, std::string type, std::string subType, std::string text);

    int GetId() const { return m_id; }
    int GetParentId() const { return m_parentId; }
    // "R" root, "M" mapped document item, "S" simple item, "C" command.
    const std::string& GetType() const { return m_type; }
    // Of a command: "C" If, "D" ElseIf, "E" Else, "F" EndIf, "Q" Qualify, "O" Default, "G" group.
    const std::string& GetSubType() const { return m_subType; }
    const std::string& GetText() const { return m_text; }
    // A command stored over several rows is joined with nothing between its pieces.
    void AppendText(const std::string& text) { m_text += text; }

    void AddChild(int id) { m_children.push_back(id); }
    const std::vector<int>& GetChildren() const { return m_children; }
    // The id of the first (next) child, -1 after the last. The position lives in the node, so every walker
    // of this node shares it: a block that consumes siblings leaves its caller's walk behind them.
    int FirstChild();
    int NextChild();

    void AddMapToTarget(const CMapCSInstrOperand& operand) { m_mapToTargets.push_back(operand); }
    int GetMapToTargetCount() const { return static_cast<int>(m_mapToTargets.size()); }
    const CMapCSInstrOperand& GetMapToTarget(int index) const { return m_mapToTargets.at(index); }
    void ClearMapToTargets() { m_mapToTargets.clear(); }

private:
    int m_id;
    int m_parentId;
    std::string m_type;
    std::string m_subType;
    std::string m_text;
    std::vector<int> m_children;
    std::size_t m_next = 0;
    std::vector<CMapCSInstrOperand> m_mapToTargets;
};
