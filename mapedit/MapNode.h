// CMapNode: one node of a data transformation map's command tree, standing on one EDIMAPNODES row and
// holding, by reference, the EDIMAPCMDS rows of its command or comment text. Document nodes are bound to
// the CMapItem of the element they stand for; one without an item is an undefined element. The map-detail
// document owns every node; a node never deletes its children or rows.
#pragma once

#include "mapedit/MapNodeKind.h"
#include "platform/base/Object.h"

#include <string>
#include <string_view>
#include <vector>

class CEDIObRow;
class CMapItem;
struct TreeItem;

class CMapNode : public CObject {
    DECLARE_DYNCREATE(CMapNode)

public:
    CMapNode() = default;
    // A SUBTYPE "G" node takes its text from COMMENTS.
    explicit CMapNode(CEDIObRow* row);
    ~CMapNode() override;
    CMapNode(const CMapNode&) = delete;
    CMapNode& operator=(const CMapNode&) = delete;

    // Binds a new node to the item and fills TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, POSNO, EDIT, QUALIFIED,
    // REPEATS and REFID; the first failed write ends it.
    BOOL InitRow(CMapItem* item, int referenceId, BOOL markModified);
    // Binds a stored node to the item; only REPEATS is rewritten, and only when it differs, so a load of an
    // unchanged map leaves it unmodified.
    BOOL BindItem(CMapItem* item);

    void SetText(const std::string& text);
    const std::string& GetText() const { return m_strText; }
    void SetError(const std::string& text);
    void ClearError();
    BOOL HasError() const;
    std::string GetErrorText() const;
    BOOL HasErrorBelow() const;
    // Whether the node is an error to its ancestors: an error of its own, or an undefined element.
    BOOL ShowsError() const;
    // The error state below as the command tree keeps it, bottom up: walking the subtree for every node it
    // shows would make showing a map quadratic.
    BOOL GetErrorBelow() const { return m_bErrorBelow; }
    void SetErrorBelow(BOOL errorBelow) { m_bErrorBelow = errorBelow; }

    MapNodeKind GetNodeKind() const;
    BOOL IsRoot() const { return TypeIs("R"); }
    BOOL IsCompound() const { return TypeIs("M"); }
    BOOL IsSimple() const { return TypeIs("S"); }
    BOOL IsDocumentNode() const;
    BOOL IsComment() const { return TypeIs("T"); }
    BOOL IsCommand() const { return TypeIs("C"); }
    BOOL IsGroup() const { return SubTypeIs("G"); }
    BOOL IsHidden() const { return SubTypeIs("H"); }
    BOOL IsIf() const { return IsCommandOf("C"); }
    BOOL IsElseIfOrElse() const { return IsCommandOf("D") || IsCommandOf("E"); }
    BOOL IsEndIf() const { return IsCommandOf("F"); }
    BOOL IsQualify() const { return IsCommandOf("Q"); }
    BOOL IsMultiOccurrence() const { return IsCommandOf("O"); }
    // A qualification of either kind (SUBTYPE "Q" or "O"), as the merge and the tree rules see it.
    BOOL IsQualification() const { return SubTypeIs("Q") || SubTypeIs("O"); }
    BOOL IsBound() const { return m_pItem != nullptr; }
    BOOL IsDeleted() const;
    BOOL IsEditable() const;
    BOOL Repeats() const;

    std::string GetType() const;
    std::string GetSubType() const;
    int GetUniqueId() const;
    int GetParentId() const;
    int GetSeqNo() const;
    int GetPosNo() const;
    int GetRefId() const;
    BOOL SetSeqNo(int seqNo);
    BOOL SetParentId(int parentId, BOOL markModified);

    CMapItem* GetItem() const { return m_pItem; }
    int GetItemNumber() const;
    std::string GetItemName() const;
    std::string GetItemDisplayText() const;

    CEDIObRow* GetRow() const { return m_pRow; }
    CMapNode* GetParent() const { return m_pParent; }
    void SetParent(CMapNode* parent) { m_pParent = parent; }
    int GetChildCount() const { return int(m_children.size()); }
    CMapNode* GetChild(int index) const { return m_children[std::size_t(index)]; }
    int IndexOfChild(const CMapNode* child) const;
    // Places a child of a loaded map after every child whose SEQNO is not greater than its own.
    BOOL InsertChildSorted(CMapNode* child);
    // Inserts at the index, corrects the child's PARENTID and parent; a child of a deleted node is deleted.
    BOOL InsertChild(CMapNode* child, int index);
    // Takes the child out of the children, looking from `start` on.
    void RemoveChild(const CMapNode* child, int start);
    CMapNode* GetRecursionTarget() const { return m_pRecursionTarget; }
    void SetRecursionTarget(CMapNode* target) { m_pRecursionTarget = target; }
    TreeItem* GetTreeItem() const { return m_pTreeItem; }
    void SetTreeItem(TreeItem* item) { m_pTreeItem = item; }

    int GetCommandRowCount() const { return int(m_commandRows.size()); }
    CEDIObRow* GetCommandRow(int index) const { return m_commandRows[std::size_t(index)]; }
    BOOL InsertCommandSorted(CEDIObRow* row);
    // Appends for index -1.
    BOOL InsertCommandRow(CEDIObRow* row, int index);
    BOOL GetJoinedCommand(std::string& text) const;
    BOOL GetJoinedComment(std::string& text) const;

    int GetCommandCount() const { return m_nCommandCount; }
    void IncrementCommandCount();
    // Subtracts 1 from the node and every ancestor; a count never goes below 0.
    void DecrementCommandCount();
    // SEQNO 0, so that the renumbering before a save gives a moved node a fresh place among its siblings.
    BOOL ResetSeqNo();
    // Marks the node's row, its subtree and (on an editable row) its command rows; the command rows marked.
    int MarkDeleted(BOOL mark, BOOL notify);
    // Makes the target a copy of this node over the target row; ASSOCFWD and ASSOCBCK stay the caller's.
    BOOL CopyInto(CMapNode* target, CEDIObRow* targetRow, BOOL markModified) const;
    // Gives distinct, increasing SEQNO to the children and command rows that need one, then to the subtree.
    BOOL Renumber();
    int GetImageIndex() const;
    // The same with the error state below given.
    int GetImageIndex(BOOL errorBelow) const;

private:
    BOOL IsCommandOf(const char* subType) const { return IsCommand() && SubTypeIs(subType); }
    BOOL TypeIs(std::string_view type) const;
    BOOL SubTypeIs(std::string_view subType) const;
    void Bind(CMapItem* item);
    BOOL JoinCommandRows(std::string& text) const;

    int m_nCommandCount = 0;
    CMapItem* m_pItem = nullptr;
    BOOL m_bError = FALSE;
    BOOL m_bErrorBelow = FALSE;
    CEDIObRow* m_pRow = nullptr;
    CMapNode* m_pParent = nullptr;
    CMapNode* m_pRecursionTarget = nullptr;
    std::string m_strErrorText;
    std::string m_strText;
    TreeItem* m_pTreeItem = nullptr;
    std::vector<CMapNode*> m_children;
    std::vector<CEDIObRow*> m_commandRows;
};
