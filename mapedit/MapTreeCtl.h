// CMapTreeCtl: the mapping-command tree of a data transformation map's Details page. Each item stands for one
// node of the map-detail document (its data is the node, and the node remembers its item); the only other
// item is the placeholder under a recursive element that was never expanded. The tree is where the user
// changes the structure of the map: it inserts, changes, copies, moves and deletes nodes in the model and in
// its items together, keeps the command counts and the images of the nodes current, and offers per node the
// context menu its kind allows.
#pragma once

#include "editor/CtlTitleTip.h"
#include "editor/CtlTree.h"
#include "editor/DocDefDropTarget.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PreTranslate.h"

#include <memory>
#include <string>
#include <vector>

class CDocumentItem;
class CEDIObManager;
class CEDIObject;
class CEDIObRow;
class CMapDetailDoc;
class CMapNode;
class CMenu;
class COleDataObject;
class COleDataSource;
class CView;
struct DocDefDropRecord;
struct DragEventInfo;
struct MapCmdEditRequest;
struct MapCmdInsertRequest;
struct MapRefLookupRequest;
struct MapTreeCommand;
struct NMTREEVIEW;

class CMapTreeCtl : public CCtlTree, public CPreTranslateTarget {
    DECLARE_DYNCREATE(CMapTreeCtl)

public:
    // Enter on a node that can be opened opens it.
    BOOL PreTranslateMessage(MSG* msg) override;
    static constexpr const char* kRecursionPlaceholder = "Recursive dummy node";
    static constexpr const char* kModule = "maptreectl";
    // What a drag that starts here carries (WM_DOCDEF_GETKIND).
    static constexpr int kDragKind = 7;
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT_PTR kExpandTimer = 2;
    static constexpr UINT kScrollInterval = 75;
    static constexpr UINT kExpandDelay = 750;

    CMapTreeCtl();
    ~CMapTreeCtl() override;

    // ---- the control ----
    // Makes the window over the pane's client area with its images, drop target and title tip.
    BOOL Create(CEDIObManager* manager, CWnd* parentPane, CView* editorView, UINT id,
                const std::string& mapName);
    // Shows the document's tree from its root.
    BOOL Fill(CMapDetailDoc* document);
    // Removes every item and forgets the document and the map.
    void Reset();
    std::string BuildNodeLabel(CMapNode* node);
    // The new item (the node as its data), or nullptr after message 15666.
    HTREEITEM InsertTreeItem(const std::string& text, int image, CMapNode* node, HTREEITEM parent,
                             HTREEITEM after);
    // Items for the shown children of the node under its item; with `restore`, an item opens again when the
    // child's previous item was open.
    BOOL FillChildren(CMapNode* node, HTREEITEM item, BOOL restore);
    // The node's image and those of its ancestors, their error states below taken again on the way up.
    void RefreshImages(CMapNode* node);
    // Copies the element children of a recursive element's target into it, once.
    BOOL ExpandRecursiveNode(CMapNode* node);
    // The node of an item: nullptr for the placeholder and for no item.
    CMapNode* GetNode(HTREEITEM item) const;
    CMapDetailDoc* GetDocument() const { return m_pDocument; }
    BOOL IsEditable() const { return m_bEditable; }
    BOOL HasOpenEditor() const { return m_pOpenEditor != nullptr; }
    CWnd* GetOpenEditor() const { return m_pOpenEditor; }
    HTREEITEM GetContextItem() const { return m_hContextItem; }
    const std::string& GetMapName() const { return m_strMapName; }

    // ---- copy and move ----
    // A copy of the node with its subtree under the new parent at the index; nullptr on failure.
    CMapNode* CopyNode(CMapNode* source, CMapNode* newParent, int index, BOOL elementsOnly, BOOL lock);
    // The items of a node already in the model, under its parent's item after `after`.
    BOOL AddNodeItem(CMapNode* node, CMapNode* parent, HTREEITEM after, BOOL select);
    BOOL CopyChildren(HTREEITEM source, HTREEITEM target, BOOL elementsOnly, BOOL select, BOOL lock);
    // Moves the node under the new parent at the index; `hint` is where its old entry is sought from.
    BOOL MoveNode(CMapNode* node, CMapNode* newParent, int hint, int newIndex, HTREEITEM after);
    // Moves an If with its ElseIf, Else and EndIf nodes.
    BOOL MoveIfChain(CMapNode* ifNode, CMapNode* newParent, int hint, int newIndex, HTREEITEM after);
    // Moves every other child of the parent item under the target item, in order.
    BOOL MoveChildrenUnder(HTREEITEM parent, HTREEITEM target);
    // Adds the subtree's commands to the counts or takes them off.
    void UpdateCommandCounts(CMapNode* node, BOOL add, BOOL refresh);

    // ---- menus, keys and opening ----
    void ShowContextMenu(CPoint screenPoint, HTREEITEM item);
    BOOL OpenNode(HTREEITEM item);
    // New-node editors at the context item: a command, group or comment (dialog 431 or 438); an If or ElseIf
    // with its keyword apart (430); a Qualify of the context item's element (430).
    BOOL InsertCommandNode(const char* templateText, UINT positionMessage, BOOL isCommand, BOOL isGroup);
    BOOL InsertSpecialNode(const char* keyword, const char* templateText, UINT positionMessage);
    BOOL QualifyByText(const char* templateText);
    BOOL CanDelete(HTREEITEM item) const;
    BOOL CanOpen(HTREEITEM item) const;

    // ---- inserting and changing ----
    CMapNode* CreateCommandNode(CMapNode* parent, const std::string& stored, const std::string& display,
                                const std::string& type, const std::string& subType, int version);
    BOOL SetCommandText(CMapNode* node, const std::string& stored, const std::string& display, int version,
                        BOOL updateItem);
    BOOL InsertNodeAt(CMapNode* parent, CMapNode* node, int index, HTREEITEM after);
    BOOL OnInsertWithin(MapCmdInsertRequest& request);
    BOOL OnInsertBefore(MapCmdInsertRequest& request);
    BOOL OnInsertAfter(MapCmdInsertRequest& request);
    // An If placed by the position message, then its EndIf right after it.
    BOOL OnInsertIf(MapCmdInsertRequest& request, UINT positionMessage);
    BOOL OnChangeCommand(MapCmdEditRequest& request);
    // A variable name (or, from a dragged item, a document path) made a reference of the map.
    BOOL OnReferenceRequest(MapRefLookupRequest& request, BOOL fromItem);

    // ---- qualification of repeating elements ----
    // The element a qualification belongs to: the context item's node, or the element of a Qualify node.
    BOOL GetQualifiedElement(HTREEITEM& item, CMapNode*& node) const;
    BOOL OnQualifyByOccurrence();
    // A Qualify by occurrence number `number`, from the Qualify by Occurrence Number dialog.
    BOOL OnQualifyOccurrence(int number);
    // A Qualify whose texts the Qualify editor sends.
    BOOL OnInsertQualify(MapCmdInsertRequest& request);
    BOOL OnMultiOccurrence();
    // Before its first qualification, an element with commands keeps them (and its structure) in a new
    // "Default" qualification.
    BOOL PrepareQualifiedElement(HTREEITEM elementItem);
    // The element's structure into a new qualification: moved there, or copied from the first qualification.
    BOOL FillQualification(HTREEITEM elementItem, CMapNode* qualification);
    // The occurrence numbers of the element's Qualify nodes.
    void CollectOccurrences(HTREEITEM elementItem, std::vector<DWORD>& numbers);
    // The numbers one Qualify command selects: "Occurrence() EQ n" or "Occurrence() = n" with n above 0.
    static void ReadOccurrences(const std::string& command, std::vector<DWORD>& numbers);
    // A Qualify node dropped on another element: a new Qualify with its command and the new element's
    // structure (the commands under the source stay behind), the source deleted when it was moved.
    BOOL MoveQualification(CMapNode* source, CMapNode* newElement, int index, HTREEITEM after,
                           BOOL deleteSource);

    // ---- dragging nodes ----
    // A drag of the item's node begins (TVN_BEGINDRAG); it runs once the notification has returned.
    void OnBeginDrag(HTREEITEM item);
    BOOL StartDrag(COleDataSource* data, HTREEITEM item);
    void OnDragEnter(DragEventInfo* info);
    void OnDragOver(DragEventInfo* info);
    BOOL OnDrop(DragEventInfo* info);
    void OnDragEnd(DragEventInfo* info);
    void OnDragLeave();
    // Whether the drag's data may be dropped onto the item.
    BOOL EvaluateDrop(HTREEITEM item, const COleDataObject* data);
    // The element a definition item (the other document's element, a variable) dropped onto the item maps
    // to: the nearest bound element at or above the item's node; nullptr when the item takes no such drop.
    CMapNode* DefinitionDropElement(HTREEITEM item, const CDocumentItem& dragged) const;
    // The definition item dropped onto the item mapped to its element, as a drop between the panes would.
    BOOL DropDefinitionItem(HTREEITEM item, CDocumentItem& dragged);
    // Moves or copies the dragged node onto the target node.
    BOOL PlaceDraggedNode(CMapNode* dragged, CMapNode* target, BOOL copy);

    // ---- mapping by dropping document-definition items ----
    // A source or target item dropped onto an item of the other (or a variable onto one), from the panes.
    BOOL OnDocDefDrop(const DocDefDropRecord& record);
    // The bound element node the stored path names, searched from the node; nullptr after message 15667.
    CMapNode* FindNodeByPath(const std::string& path, CMapNode* node);
    // The qualification of the element a new command goes into; nullptr after message 15671.
    CMapNode* PickQualification(CMapNode* element);
    // The map's reference to the item; -1 on failure.
    int RegisterItemReference(const CDocumentItem& item);
    // TRUE when the command is not to be made: the parent holds one of the same text and the user said No,
    // or a command's text could not be read.
    BOOL CheckDuplicateCommand(CMapNode* parent, const std::string& stored);

    // ---- deleting ----
    void DeleteNode(HTREEITEM item, BOOL confirm, BOOL reselect);
    BOOL ConfirmDelete(CMapNode* node);
    // Settles the element of a qualification about to be deleted; the item to select afterwards.
    HTREEITEM RemoveQualification(HTREEITEM item);
    // Deletes the commands, comments and qualifications of a qualification, keeping its element nodes.
    void ClearQualification(HTREEITEM item);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void PostNcDestroy() override;

private:
    void MapTreeMessages();
    // Closes the open command editor at once.
    void CloseOpenEditor();
    BOOL LoadImages();
    void ReportWithName(UINT messageId, int line);
    // The error states below of the subtree, bottom up.
    void ComputeErrorBelow(CMapNode* node);
    // The node's own item and image after its error state below was taken again.
    void RefreshOwnImage(CMapNode* node);
    BOOL AddPlaceholder(CMapNode* node, HTREEITEM item);
    void OnItemExpanding(const NMTREEVIEW* notice, LRESULT* result);
    void OnMouseMove(WPARAM keys, CPoint point);
    void OnKeyDown(UINT key);
    void OnRightClick();
    void OnDoubleClick();
    void OnMenuCommand(UINT id);
    // The one step that opens a command editor: for the node it changes, or (node null) for new nodes going
    // by the target. A failed opening deletes the editor and forgets the open editor and the context item.
    BOOL OpenEditor(UINT dialog, CMapNode* node, UINT positionMessage, CMapNode* target, const char* keyword,
                    const char* templateText, BOOL isCommand, BOOL isGroup);
    BOOL InsertElse();
    BOOL InsertAt(MapCmdInsertRequest& request, CMapNode* parent, int index, HTREEITEM after);
    // The qualified element prepared, then a new Qualify with the texts placed under it at the index and
    // filled with its structure; nullptr on failure.
    CMapNode* PlaceQualification(HTREEITEM elementItem, const std::string& stored, const std::string& display,
                                 int index, HTREEITEM after);
    // A Qualify of the context item's element: right after the context item when that is one of its Qualify
    // nodes, else first; it becomes the context item.
    CMapNode* InsertQualification(const std::string& stored, const std::string& display);
    // A "Default" qualification as the element's last child; nullptr on failure.
    CMapNode* AddMultiOccurrence(CMapNode* element);
    // Deletes the node with its subtree from the counts, the model and the items.
    void DropNode(CMapNode* node);
    void DeleteIfBranches(HTREEITEM ifItem);
    BOOL IsMapRowEditable() const;
    CDocumentItem* DraggedItem(const COleDataObject* data) const;
    void MoveDropHighlight(HTREEITEM item);
    void OnScrollTimer();
    void OnExpandTimer();
    void StopTimers();
    // The parent and index where a command made from a drop goes for the anchor item; FALSE when reported.
    BOOL DropPosition(const CDocumentItem& anchor, CMapNode*& parent, int& index);
    // Goes into the qualification of an element whose first shown child is one, expanding it lazily.
    BOOL EnterQualification(CMapNode*& node);
    CPoint KeyboardMenuPoint() const;

    BOOL m_bEditable = FALSE;
    BOOL m_bDropTargetRegistered = FALSE;
    BOOL m_bExpanding = FALSE;
    CWnd* m_pOpenEditor = nullptr;
    CWnd* m_pParentPane = nullptr;
    CView* m_pEditorView = nullptr;
    CEDIObManager* m_pManager = nullptr;
    CEDIObject* m_pMapObject = nullptr;
    CEDIObRow* m_pMapRow = nullptr;
    std::string m_strMapName;
    HTREEITEM m_hContextItem = nullptr;
    CMapDetailDoc* m_pDocument = nullptr;
    CImageList m_imageList;
    CCtlTitleTip m_titleTip;
    CDocDefDropTarget m_dropTarget;
    UINT_PTR m_nScrollTimer = 0;
    unsigned int m_nScrollTicks = 0;
    UINT_PTR m_nExpandTimer = 0;
    CPoint m_ptExpand;
    std::unique_ptr<CDocumentItem> m_pDragItem;
    // The data of a drag that has begun and not yet run.
    std::unique_ptr<COleDataSource> m_pDragData;
    // Tells a drag still running in StartDrag that the tree has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
