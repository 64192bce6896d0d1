// CDocDefTreeCtl: one document definition shown as a tree in a document-definition pane. The root item names
// the definition; every other item is one use of an element, with its name, description, note and an image
// for its kind, repetition and errors. The tree never scrolls: it sizes itself to its items and tells its
// pane, which scrolls its trees as one surface. Items drag between the trees of one editor; the tree decides
// which drops it takes, opens hovered items and scrolls the pane near its edges during a drag, and hands
// accepted drops of a map editor to its pane. Elements that contain themselves are refused with a note, or
// expanded one level at a time, as the definition says. Subclasses load the images and may limit dragging.
#pragma once

#include "editor/CtlTitleTip.h"
#include "editor/CtlTree.h"
#include "editor/DocDefDropTarget.h"
#include "platform/ui/ImageList.h"

#include <memory>
#include <string>
#include <vector>

class CDocDefPane;
class CDocumentDetail;
class CDocumentItem;
class CElement;
class CElementChild;
class CElementNode;
class COleDataSource;
class CView;
struct DragEventInfo;
struct NMTREEVIEW;

// What a map editor's pane receives with WM_DOCDEF_DROPPED.
struct DocDefDropRecord {
    DWORD keyState = 0;
    LONG x = 0;
    LONG y = 0;
    DROPEFFECT effect = DROPEFFECT_NONE;
    CDocumentItem* dragged = nullptr;
    CDocumentItem* target = nullptr;
};

class CDocDefTreeCtl : public CCtlTree {
    DECLARE_DYNAMIC(CDocDefTreeCtl)

public:
    static constexpr UINT_PTR kScrollTimer = 1;
    static constexpr UINT_PTR kExpandTimer = 2;
    static constexpr UINT kScrollInterval = 75;
    static constexpr UINT kExpandDelay = 750;
    static constexpr const char* kRecursionNote = "Recursive - not allowed";
    static constexpr const char* kRecursionPlaceholder = "Recursive dummy node";
    static constexpr const char* kRootNotFound = " (Not found)";
    static constexpr int kMapObjectType = 500;

    CDocDefTreeCtl();
    ~CDocDefTreeCtl() override;

    // Makes the tree in the pane with a control id from the owner, its image list and title tip, and takes
    // drops. Failures are reported with the names.
    virtual BOOL Create(CDocDefPane* pane, CView* owner, const std::string& dictionaryName,
                        const std::string& definitionName);
    // Shows the definition: the root "prefix display name\dictionary\definition" and every use below it.
    virtual BOOL Load(const std::string& prefix, CDocumentDetail* definition);
    // Forgets the definition and removes every item.
    virtual void Clear();
    // Adds the subclass's images in the order of their indexes (AddIcon).
    virtual BOOL LoadImages() = 0;
    // Whether the item of the node (nullptr for the root) may be dragged.
    virtual BOOL CanDrag(CElementNode* node, CElement* element);
    // The item's label path and name path; "\\" for the root.
    virtual BOOL GetItemPath(HTREEITEM item, std::string& labelPath, std::string& namePath);
    virtual BOOL SetMode(int mode);
    virtual BOOL Refresh();
    virtual BOOL OnQueryTrees();
    virtual BOOL OnNotifyTrees();
    virtual int GetItemHeight() const;
    virtual void OnDragEnter(DragEventInfo* info);
    virtual void OnDragOver(DragEventInfo* info);
    virtual void OnDragLeave();
    virtual void OnDragEnd(DragEventInfo* info);
    virtual BOOL OnDrop(DragEventInfo* info);
    // Runs the drag of the item that OnBeginDrag prepared.
    virtual BOOL StartDrag(COleDataSource* data, HTREEITEM item);
    virtual void OnBeginDrag(const NMTREEVIEW* notice);

    // The node of an item: nullptr for the root and for the placeholder of a deferred item.
    CElementNode* GetNode(HTREEITEM item) const;
    // Sizes the tree to its shown items, keeping its place in the pane.
    BOOL FitToItems();

protected:
    // Appends the icon to the image list; a failure is reported with the icon id and the names.
    BOOL AddIcon(UINT iconId);
    // The element drag flag decides (TRUE) or the drag mode does; the shipped subclasses use the mode.
    void SetUseElementDragFlag(BOOL use) { m_bUseElementDragFlag = use; }
    BOOL IsMapEditor() const;

    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void MapTreeMessages();
    BOOL InsertNodeItem(const std::string& text, int image, CElementNode* node, HTREEITEM parent,
                        HTREEITEM& item);
    BOOL BuildChildren(CElement* element, HTREEITEM parent);
    // A use is recursive when an item above it shows an element of its type and name.
    BOOL IsRecursive(const CElementChild* use, HTREEITEM parent) const;
    // Whether the element is the root's or that of an item from the parent up: building it again below
    // itself would never end.
    BOOL IsOnItemPath(const CElement* element, HTREEITEM parent) const;
    void MarkErrorsUpward(HTREEITEM item);
    BOOL ItemText(const CElementChild* use, const CElementNode& node, std::string& text) const;
    void OnItemExpanding(const NMTREEVIEW* notice);
    void OnItemExpanded();
    void OnMouseMove(WPARAM keys, CPoint point);
    // The node and element of an item as a drag sees them; FALSE for the placeholder of a deferred item.
    BOOL ItemElement(HTREEITEM item, CElementNode*& node, CElement*& element) const;
    BOOL CreateDragItem(std::unique_ptr<CDocumentItem>& dragItem, HTREEITEM item);
    CDocumentItem* DraggedItem(const COleDataObject* data) const;
    void OnScrollTimer();
    void OnExpandTimer();
    void StopTimers();
    // Moves the drop highlight with the drag image hidden meanwhile (nullptr removes it).
    void MoveDropHighlight(HTREEITEM item);
    void ReportWithNames(UINT messageId, int line);

    UINT m_nControlId = 0;
    BOOL m_bLoading = FALSE;
    int m_nDragMode = 0;
    BOOL m_bDropTargetRegistered = FALSE;
    BOOL m_bUseElementDragFlag = TRUE;
    UINT_PTR m_nExpandTimer = 0;
    CPoint m_ptExpand;
    UINT_PTR m_nScrollTimer = 0;
    unsigned int m_nScrollTicks = 0;
    CDocDefPane* m_pPane = nullptr;
    CView* m_pOwner = nullptr;
    std::string m_strDictionaryName;
    std::string m_strDefinitionName;
    CDocumentDetail* m_pDefinition = nullptr; // not owned
    CImageList m_imageList;
    CCtlTitleTip m_titleTip;
    std::vector<std::unique_ptr<CElementNode>> m_nodes;
    CDocDefDropTarget m_dropTarget;
    std::unique_ptr<CDocumentItem> m_pDragItem;
    // The data of a drag that has begun and not yet run.
    std::unique_ptr<COleDataSource> m_pDragData;
    // Tells a drag still running in StartDrag that the tree has gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
