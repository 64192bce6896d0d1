// CStdTree: the segment tree of one standard transaction that the compiler walks while it writes the host's
// segment records. Loops hang under their openers as the level stack places them; a preorder walk visits
// the rows in document order, and each node knows how many rows its subtree holds and which comes last.
#pragma once

#include "platform/base/Object.h"
#include "standards/StdTreeNode.h"

#include <string>

class CEDILogicalDB;
class CEDIObSet;

class CStdTree : public CObject {
public:
    // Sequence numbers and counts are 16-bit: a transaction of more rows is refused.
    static constexpr long kMaxRows = 32767;

    CStdTree() = default;
    ~CStdTree() override;
    CStdTree(const CStdTree&) = delete;
    CStdTree& operator=(const CStdTree&) = delete;

    // Builds the tree of the transaction from its usage rows, read in table and position order. A failed
    // load leaves the tree empty.
    BOOL LoadTree(CEDILogicalDB* db, const char* stdid, const char* trnid);
    // Deletes the subtree at *node, children first, and empties the pointer. With the root, empties the tree.
    BOOL UnloadStdTree(CStdTreeNode** node);

    short GetSegmentCount() const { return m_nSegmentCount; }
    CStdTreeNode* GetRoot() const { return m_pRoot; }

private:
    BOOL ReadRows(CEDIObSet& set);
    // The node of the set's current row, its attributes filled.
    CStdTreeNode* NewNode(CEDIObSet& set, short sequence);
    void Empty();

    CEDILogicalDB* m_pDB = nullptr;
    std::string m_strDictionary;
    std::string m_strTransaction;
    CStdTreeNode* m_pRoot = nullptr;
    short m_nSegmentCount = 0;
};
