/*
 * Holds what was read for one usage row and, once the tree is complete, measures the subtree below
 * it. The setters copy or store and always return TRUE; AddChild keeps the reading order on which
 * CountIncSegs relies to find the last node.
 */
#include "standards/StdTreeNode.h"

#include <cstring>

namespace {
// Copies as much of the text as the buffer holds, always terminated.
template <std::size_t N> void CopyBounded(char (&buffer)[N], const char* text) {
    std::size_t length = text == nullptr ? 0 : std::strlen(text);
    // One byte is kept for the terminator: a segment id is cut to 8 characters, a loop id to 7.
    if (length > N - 1)
        length = N - 1;
    if (length > 0)
        std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}
} // namespace

CStdTreeNode::CStdTreeNode(short table, short position, short sequence)
    : m_nTable(table), m_nPosition(position), m_nSequence(sequence) {}

BOOL CStdTreeNode::SetSegmentId(const char* id) {
    CopyBounded(m_szSegmentId, id);
    return TRUE;
}

BOOL CStdTreeNode::SetRequirement(char requirement) {
    m_cRequirement = requirement;
    return TRUE;
}

BOOL CStdTreeNode::SetMaxUseUnlimited(BOOL unlimited) {
    m_bMaxUseUnlimited = unlimited;
    return TRUE;
}

BOOL CStdTreeNode::SetMaxUse(long maxUse) {
    m_nMaxUse = maxUse;
    return TRUE;
}

BOOL CStdTreeNode::SetLoopId(const char* id) {
    CopyBounded(m_szLoopId, id);
    return TRUE;
}

BOOL CStdTreeNode::SetLoopLevel(short level) {
    m_nLoopLevel = level;
    return TRUE;
}

BOOL CStdTreeNode::SetLoopRepeat(long repeat) {
    m_nLoopRepeat = repeat;
    return TRUE;
}

BOOL CStdTreeNode::SetLoopRepeatUnlimited(BOOL unlimited) {
    m_bLoopRepeatUnlimited = unlimited;
    return TRUE;
}

BOOL CStdTreeNode::SetLastDescendant(CStdTreeNode* node) {
    m_pLastDescendant = node;
    return TRUE;
}

int CStdTreeNode::AddChild(CStdTreeNode* child) {
    m_children.push_back(child);
    return int(m_children.size()) - 1;
}

// The node itself is not counted. With children A and B, and C under B, the count is 2 + 1 = 3 and
// the last descendant is C. Leaves are not recursed into, so the parent makes each its own last
// descendant; the final line needs that when the last child is a leaf.
short CStdTreeNode::CountIncSegs() {
    // The tree holds at most 32,767 rows, so every count fits.
    int count = int(m_children.size());
    for (CStdTreeNode* child : m_children) {
        if (child->GetChildCount() > 0)
            count += child->CountIncSegs();
        else
            child->SetLastDescendant(child);
    }
    m_nIncludedSegs = short(count);
    m_pLastDescendant = m_children.empty() ? this : m_children.back()->GetLastDescendant();
    return m_nIncludedSegs;
}
