/*
 * Hands out a node's child ids in the order they were added, from one position that FirstChild
 * rewinds and NextChild advances.
 */
#include "compile/language/MapCSTreeNode.h"

CMapCSTreeNode::CMapCSTreeNode(int id, int parentId, std::string type, std::string subType, std::string text)
    : m_id(id), m_parentId(parentId), m_type(std::move(type)), m_subType(std::move(subType)),
      m_text(std::move(text)) {}

int CMapCSTreeNode::FirstChild() {
    m_next = 0;
    return NextChild();
}

int CMapCSTreeNode::NextChild() {
    if (m_next >= m_children.size()) {
        return -1;
    }
    return m_children[m_next++];
}
