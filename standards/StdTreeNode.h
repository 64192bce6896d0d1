// CStdTreeNode: one usage row of a transaction in the compiler's segment tree: where it stands (table,
// position, order read), its segment and loop attributes, its children in reading order, and after
// CountIncSegs the size and last node of its subtree. A node never frees its children; the tree does.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <vector>

class CStdTreeNode : public CObject {
public:
    CStdTreeNode(short table, short position, short sequence);
    ~CStdTreeNode() override = default;
    CStdTreeNode(const CStdTreeNode&) = delete;
    CStdTreeNode& operator=(const CStdTreeNode&) = delete;

    BOOL SetSegmentId(const char* id);
    BOOL SetRequirement(char requirement);
    BOOL SetMaxUseUnlimited(BOOL unlimited);
    BOOL SetMaxUse(long maxUse);
    BOOL SetLoopId(const char* id);
    BOOL SetLoopLevel(short level);
    BOOL SetLoopRepeat(long repeat);
    BOOL SetLoopRepeatUnlimited(BOOL unlimited);
    BOOL SetLastDescendant(CStdTreeNode* node);
    int AddChild(CStdTreeNode* child);

    short GetTable() const { return m_nTable; }
    short GetPosition() const { return m_nPosition; }
    short GetSequence() const { return m_nSequence; }
    short GetLoopLevel() const { return m_nLoopLevel; }
    short GetIncludedSegCount() const { return m_nIncludedSegs; }
    const char* GetSegmentId() const { return m_szSegmentId; }
    const char* GetLoopId() const { return m_szLoopId; }
    char GetRequirement() const { return m_cRequirement; }
    long GetMaxUse() const { return m_nMaxUse; }
    BOOL IsMaxUseUnlimited() const { return m_bMaxUseUnlimited; }
    long GetLoopRepeat() const { return m_nLoopRepeat; }
    BOOL IsLoopRepeatUnlimited() const { return m_bLoopRepeatUnlimited; }
    int GetChildCount() const { return int(m_children.size()); }
    CStdTreeNode* GetChildAt(int index) const { return m_children[std::size_t(index)]; }
    CStdTreeNode* GetLastDescendant() const { return m_pLastDescendant; }

    // Counts the nodes below this one, all levels, and records every subtree's last node in document order.
    short CountIncSegs();

private:
    short m_nTable;
    short m_nPosition;
    short m_nSequence;
    char m_szSegmentId[9] = {};
    char m_cRequirement = ' ';
    long m_nMaxUse = 0;
    BOOL m_bMaxUseUnlimited = FALSE;
    char m_szLoopId[8] = {};
    short m_nLoopLevel = 0;
    long m_nLoopRepeat = 0;
    BOOL m_bLoopRepeatUnlimited = FALSE;
    std::vector<CStdTreeNode*> m_children;
    short m_nIncludedSegs = 0;
    CStdTreeNode* m_pLastDescendant = nullptr;
};
