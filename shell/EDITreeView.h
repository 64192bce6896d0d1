// CEDITreeView: the view of a tree window. It shows a system's definitions as a tree: the system, the
// object-kind groups of the document's list definition, the stored queries of each kind and the rows each
// query returns, loading every level when it is first opened; or the objects of an export/import file by
// their kinds, dictionaries with their members. The frame's object actions run on the selected nodes:
// browsing, new objects of a group's kind, the list actions on a query's rows, and importing the file's
// objects into a system, chosen or dropped on.
#pragma once

#include "editor/Tree.h"
#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

class CEDILogicalDB;
class CEIFile;
class CListDocSection;
class CWnd;
struct CEIFileKeyItem;
class CTreeDoc;
class CTreeQuery;

class CEDITreeView : public CView {
    DECLARE_DYNCREATE(CEDITreeView)

public:
    static constexpr UINT kTreeId = 2000;
    static constexpr DWORD kTreeStyle = 0x56B00430;
    static constexpr int kTreePointSize = 10;
    static constexpr int kMargin = 10;
    static constexpr DWORD kHelpContext = 0x20007;
    static constexpr UINT kRefreshCommand = 32824;

    CEDITreeView();
    ~CEDITreeView() override;

    // Creates the tree with the database root, whose groups are loaded at once, or the import-file root
    // with the file's kinds; FALSE with neither a system nor a file.
    BOOL Create(CFrameWnd* frame, UINT id, CCreateContext* context) override;

    // The tree takes its place once the frame has laid the new window out.
    void OnInitialUpdate() override;

    CTreeDoc* GetDocument() const;
    CTree& GetTree() { return m_tree; }
    // The node last clicked, collapsed or made the root; the action checks look at it.
    CTreeNodeInfo* GetCurrentNode() const { return m_pCurrentNode; }
    // Object imports running from this view; the window does not close while there are any.
    int GetImportCount() const { return m_nImportCount; }

    // Runs the action on the selected nodes (nothing while none is selected).
    void DoAction(int action);
    // Refresh: the rows of the current query (the current node, or the query of the current row) are read
    // again, so objects added since show; the rows selected before stay selected, found by their text.
    void RefreshRows();
    // Whether the current node offers the action.
    BOOL IsNodeActionAllowed(int action) const;

    // Imports the selected objects of the file, each on its own, into the target (nullptr: the user
    // chooses the system), with the outcome in the Execution Status Window; stops at the first failure.
    void ImportSelected(CEDILogicalDB* target);
    // The selected result rows, dropped on a window of another system, go there.
    void ExportSelectedToSystem(CEDILogicalDB* target);
    // The system a drop on the window lands in: that of the document of the tree or list frame the
    // window belongs to; nullptr for any other window.
    static CEDILogicalDB* DropTargetOf(CWnd* window);

protected:
    // The view hands the focus to its tree, so the keys work on the nodes as soon as the window opens.
    void OnFocusChange(BOOL gained) override;

private:
    BOOL BuildDatabaseRoot();
    BOOL BuildImportRoot(CEIFile& file);
    void LoadImportObjects(CTreeNodeInfo* group);
    // The object node of the key item (its members below it when it has any); nullptr when not added.
    CTreeNodeInfo* AddObjectNode(const CEIFileKeyItem& item, CTreeNodeInfo* parent, BOOL emphasized);
    void OnBeginDrag(CTreeNodeInfo* node);
    BOOL IsImportTree() const;
    void Layout();
    // The WM_TREE_* messages of the tree.
    void OnLoadChildren(CTreeNodeInfo* node);
    void OnCollapsed(CTreeNodeInfo* node);
    void OnClicked(CTreeNodeInfo* node);
    BOOL OnDoubleClick(CTreeNodeInfo* node);

    void LoadGroups(CTreeNodeInfo* root);
    void LoadQueries(CTreeNodeInfo* group);
    // The query's rows under its node; `again` runs a query that ran before (Refresh).
    void LoadRows(CTreeNodeInfo* queryNode, BOOL again = FALSE);
    // A query node for the stored query, placed by the insert mode; nullptr when it could not be added.
    CTreeNodeInfo* AddQueryNode(std::unique_ptr<CTreeQuery> query, CTreeNodeInfo* relative, int mode);
    void NewQueryAfter(CTreeNodeInfo* queryNode);
    void EditStoredQuery(const CTreeQuery& query);
    // Adds the node; the tree owns it on success, else it is freed here.
    CTreeNodeInfo* AddNode(std::unique_ptr<CTreeNodeInfo> node, CTreeNodeInfo* relative, int mode);
    void RunOnRows(CTreeNodeInfo* firstRow, int action);

    void SelectAlone(CTreeNodeInfo* node);
    // An import file's object ticked or unticked by the user; ticked objects stay selected for the import.
    void OnTick(HTREEITEM item);
    void SelectTicked();
    std::vector<CTreeNodeInfo*> SelectedNodes() const;
    static CTreeQuery* QueryOf(const CTreeNodeInfo* queryNode);
    static CListDocSection* SectionOf(const CTreeNodeInfo* node);

    CTree m_tree;
    CTreeNodeInfo* m_pCurrentNode = nullptr;
    // The query of each query node, each in a section of its own: actions on its rows run through the
    // list document's dispatch as a list tab's do. Node data is the query, the second data word its section.
    std::vector<std::unique_ptr<CListDocSection>> m_queries;
    // The import file's objects of the object nodes; node data is the item.
    std::vector<std::unique_ptr<CEIFileKeyItem>> m_keyItems;
    // The objects ticked and not yet imported, in the order they were ticked.
    std::vector<CTreeNodeInfo*> m_ticked;
    int m_nImportCount = 0;
    // Expires with the view: a handler whose work dispatched messages leaves a view gone meanwhile alone.
    const std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
