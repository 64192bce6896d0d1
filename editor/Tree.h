// CTree: the tree control of the client's hierarchies. It keeps a CTreeNodeInfo for every node it inserted,
// shows images from the fixed image table, marks and emphasizes nodes, and tells its parent window what
// happens to nodes by the WM_TREE_* messages.
#pragma once

#include "editor/NodeCtrl.h"
#include "editor/TreeMessages.h"
#include "editor/TreeNodeIndex.h"
#include "editor/TreeNodeInfo.h"
#include "objmgr/QueryTreeTarget.h"
#include "platform/ui/Bitmap.h"

#include <array>
#include <functional>
#include <vector>

class CTree : public CNodeCtrl, public IQueryTreeTarget {
public:
    static constexpr DWORD kDefaultStyle = 0x56B00420;

    CTree();
    ~CTree() override;

    BOOL Create(CWnd* parent, UINT id, DWORD style, int pointSize);
    BOOL Init() override;
    // The tree owns the node once this succeeds; on failure the node stays the caller's.
    BOOL AddNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode);
    // A node outside the view, to be filled with a whole branch of nodes that the view hears of only when
    // AttachNode places it as AddNode would: a big branch then costs the view one new row. Until then the
    // node has no parent and no siblings, and nothing below it opens.
    BOOL AddDetachedNode(CTreeNodeInfo* node);
    BOOL AttachNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode);
    // A query's result rows as new last children of the parent, joined to the view in one go.
    BOOL AddRowNodes(CTreeNodeInfo* parent, int objectType, int kind,
                     const std::vector<QueryRowNode>& rows) override;
    void EndRowNodes(CTreeNodeInfo* parent) override;
    // Takes the node's item (one without children) out and adds the node again at the new place; on
    // failure the node is out of the tree and the caller's.
    BOOL MoveNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode);
    // Deletes the node's item and the records of its branch, telling the parent of each.
    void RemoveNode(CTreeNodeInfo* node);
    void DeleteAllNodes(BOOL quiet);
    BOOL MarkBranch(CTreeNodeInfo* node, BOOL withAncestors);
    // With TRUE the user ticks a node's mark: a click on its mark picture or Space on the current node
    // reaches the parent as WM_TREE_TICK (the click then as no WM_TREE_CLICKED).
    void SetTicksMarks(BOOL ticks) { m_bTicksMarks = ticks; }
    BOOL UnmarkBranch(CTreeNodeInfo* node, BOOL withAncestors, UINT stopImage);
    BOOL SetNodeEmphasis(CTreeNodeInfo* node, BOOL on);
    // The node's text, kept in its record and shown in columns at its tab stops.
    BOOL SetNodeText(CTreeNodeInfo* node, const std::string& text);
    void SelectNode(CTreeNodeInfo* node);
    BOOL CollapseChildren(int n);
    BOOL ExpandAll(CTreeNodeInfo* node);

    CTreeNodeInfo* NodeFromHandle(HTREEITEM item) const;
    CTreeNodeInfo* GetParentNode(CTreeNodeInfo* node) const;
    CTreeNodeInfo* GetFirstChildNode(CTreeNodeInfo* node) const;
    CTreeNodeInfo* GetNextSiblingNode(CTreeNodeInfo* node) const;
    CTreeNodeInfo* GetPrevSiblingNode(CTreeNodeInfo* node) const;
    CTreeNodeInfo* GetRootNode(int n) const { return NodeFromHandle(GetRootItem(n)); }
    CTreeNodeInfo* GetSelectedNodeInfo() const { return NodeFromHandle(GetSelectedNode()); }
    int GetChildCount(CTreeNodeInfo* node) const;
    int GetNodePosition(CTreeNodeInfo* node) const { return GetItemPosition(node->m_hItem); }
    BOOL CheckNode(CTreeNodeInfo* node) const { return CheckItem(node->m_hItem); }
    // The record of the item under a point in screen coordinates, or nullptr.
    CTreeNodeInfo* NodeAtPoint(CPoint screen);
    void SetDropTarget(CTreeNodeInfo* node, BOOL flag);

    int OnItemOpen() override;
    int OnItemClick() override;
    int OnBeginDrag() override;
    int OnItemRightClick() override;
    virtual void DeleteBitmaps();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The node's item made by the description, which `place` places.
    BOOL InsertNode(CTreeNodeInfo* node, const std::function<int(HITEMDESC)>& place);
    int PlaceDesc(HITEMDESC desc, CTreeNodeInfo* relative, int mode);
    LRESULT SendToParent(UINT message, CTreeNodeInfo* node);
    LRESULT SendToParent(UINT message, DWORD_PTR data);
    BOOL SetMark(CTreeNodeInfo* node, BOOL marked);
    void CollectRecordsBelow(HTREEITEM item, std::vector<CTreeNodeInfo*>& records) const;
    void OnDeleteKey();
    BOOL IsOnMarkPicture(HTREEITEM item, CPoint point) const;
    void PostTick(HTREEITEM item);
    void OnSignKey(int ch);

    CTreeNodeIndex m_nodes;
    UINT m_nId = 0;
    BOOL m_bTicksMarks = FALSE;
    int m_nPointSize = 0;
    int m_nEmphasisStyle = -1;
    std::array<std::unique_ptr<CBitmap>, 30> m_bitmaps;
};
