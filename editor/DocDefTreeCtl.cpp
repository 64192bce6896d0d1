/*
 * Builds a tree control from a document definition and runs drags from and onto it. Create comes
 * before Load, since it makes the window and images that the items need. Load walks the element
 * uses, keeps a CElementNode for each in m_nodes and stores its raw pointer as item data, which
 * the text, path and drag code reads back through GetNode. Opening an item fills deferred
 * children, refits the window and tells the pane. OnBeginDrag prepares a drag and posts it to
 * StartDrag, while drops on the tree pass through OnDragEnter, OnDragOver and OnDrop, which share
 * the highlight and two timers.
 */
#include "editor/DocDefTreeCtl.h"

#include "core/Element.h"
#include "editor/AppDragState.h"
#include "editor/DocDefAutoScroll.h"
#include "editor/DocDefDropRules.h"
#include "editor/DocDefDropSource.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefPane.h"
#include "editor/DocumentDetail.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DragEventInfo.h"
#include "editor/TabView.h"
#include "editor/TreeDragTimers.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/View.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocDefTreeCtl, CCtlTree)

namespace {
constexpr const char* kModule = "DocDefTree";
constexpr UINT kCannotAddImages = 16971;
constexpr UINT kCannotCreate = 16972;
constexpr UINT kCannotLoadIcon = 16973;
constexpr UINT kCannotAddIcon = 16974;
constexpr UINT kCannotExpand = 16975;
constexpr UINT kCannotAddNode = 16976;
constexpr UINT kRecursionFound = 16977;
constexpr UINT kCannotSize = 16978;
constexpr int kImageWidth = 32;
constexpr int kImageHeight = 16;
constexpr int kImagesAtFirst = 10;
constexpr int kImagesGrowth = 10;
constexpr CPoint kDragHotSpot{8, 8};
// How far the title tip's text sits inside an item's text rectangle, and how far its tracking area reaches
// to the left of the visible part of the item.
constexpr int kTextMargin = 3;
constexpr int kTipReachLeft = 32;
// The text rectangle already holds a margin on either side of the text: a right margin of a pixel lets the
// tip show only once the pane's edge cuts into the text itself, not over a label that fits.
constexpr int kTipRightMargin = 1;

DragEventInfo* InfoOf(LPARAM lParam) {
    return PointerOf<DragEventInfo>(std::uintptr_t(lParam));
}

UINT ClipboardFormat() {
    IAppDragState* state = GetAppDragState();
    return state ? state->GetClipboardFormat() : 0;
}
} // namespace

CDocDefTreeCtl::CDocDefTreeCtl() {
    MapTreeMessages();
}

// The flag is cleared first so that a StartDrag still on the stack can tell that the members are
// gone. The drag item is taken out of DocumentItemDrags while it still exists; m_pDragItem frees
// it only after this body.
CDocDefTreeCtl::~CDocDefTreeCtl() {
    *m_alive = false;
    StopTimers();
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    if (m_bDropTargetRegistered)
        m_dropTarget.Revoke();
    DocumentItemDrags::Remove(m_pDragItem.get());
    Clear();
}

// The handlers call their methods when a message arrives, not while mapping, so overrides of
// virtual ones are used although the constructor does the mapping. OnDragEnter and OnDragOver
// write dropEffect into the sender's own DragEventInfo, which is how the answer gets back.
void CDocDefTreeCtl::MapTreeMessages() {
    MapMessage(WM_DOCDEF_SETMODE, [this](WPARAM wParam, LPARAM) { return LRESULT(SetMode(int(wParam))); });
    MapMessage(WM_DOCDEF_REFRESH, [this](WPARAM, LPARAM) { return LRESULT(Refresh()); });
    MapMessage(WM_DOCDEF_QUERYTREES, [this](WPARAM, LPARAM) { return LRESULT(OnQueryTrees()); });
    MapMessage(WM_DOCDEF_NOTIFYTREES, [this](WPARAM, LPARAM) { return LRESULT(OnNotifyTrees()); });
    MapMessage(WM_DOCDEF_ITEMHEIGHT, [this](WPARAM, LPARAM) { return LRESULT(GetItemHeight()); });
    MapMessage(WM_DRAG_ENTER, [this](WPARAM, LPARAM lParam) {
        OnDragEnter(InfoOf(lParam));
        return LRESULT(0);
    });
    MapMessage(WM_DRAG_OVER, [this](WPARAM, LPARAM lParam) {
        OnDragOver(InfoOf(lParam));
        return LRESULT(0);
    });
    MapMessage(WM_DRAG_LEAVE, [this](WPARAM, LPARAM) {
        OnDragLeave();
        return LRESULT(0);
    });
    MapMessage(WM_DRAG_DROPEX, [this](WPARAM, LPARAM lParam) {
        OnDragEnd(InfoOf(lParam));
        return LRESULT(0);
    });
    MapMessage(WM_DRAG_DROP, [this](WPARAM, LPARAM lParam) { return LRESULT(OnDrop(InfoOf(lParam))); });
    MapMessage(WM_DOCDEF_STARTDRAG, [this](WPARAM wParam, LPARAM lParam) {
        return LRESULT(
            StartDrag(PointerOf<COleDataSource>(wParam), PointerOf<TreeItem>(std::uintptr_t(lParam))));
    });
    MapMessage(WM_MOUSEMOVE, [this](WPARAM wParam, LPARAM lParam) {
        OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return LRESULT(0);
    });
}

// ---- creation and images ----

BOOL CDocDefTreeCtl::Create(CDocDefPane* pane, CView* owner, const std::string& dictionaryName,
                            const std::string& definitionName) {
    m_pPane = pane;
    m_pOwner = owner;
    m_strDictionaryName = dictionaryName;
    m_strDefinitionName = definitionName;
    m_nControlId = owner ? UINT(owner->SendMessage(CTabView::kNextControlIdMessage)) : 0;
    if (!CCtlTree::Create(TVS_NOSCROLL, CRect{}, pane, m_nControlId)) {
        ReportWithNames(kCannotCreate, __LINE__);
        return FALSE;
    }
    if (!m_imageList.Create(kImageWidth, kImageHeight, ILC_COLOR4, kImagesAtFirst, kImagesGrowth)) {
        ReportWithNames(kCannotAddImages, __LINE__);
        return FALSE;
    }
    m_imageList.SetBkColor(GetSysColor(COLOR_WINDOW));
    // LoadImages appends to the image list through AddIcon, so the list is created before it and
    // attached to the control only after it has succeeded.
    if (!LoadImages())
        return FALSE;
    SetImageList(&m_imageList, TVSIL_NORMAL);
    m_bDropTargetRegistered = m_dropTarget.Register(this);
    m_titleTip.Create(this);
    return TRUE;
}

// Add returns the new image's index, or -1 on failure, so the order of these calls fixes the
// indexes the items use.
BOOL CDocDefTreeCtl::AddIcon(UINT iconId) {
    const HICON icon = LoadIcon(iconId);
    if (!icon) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoadIcon, int(iconId), m_strDefinitionName,
                                      m_strDictionaryName);
        return FALSE;
    }
    if (m_imageList.Add(icon) < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCannotAddIcon, int(iconId), m_strDefinitionName,
                                      m_strDictionaryName);
        return FALSE;
    }
    return TRUE;
}

void CDocDefTreeCtl::ReportWithNames(UINT messageId, int line) {
    GetMessageLog().ReportMessage(kModule, line, messageId, m_strDefinitionName, m_strDictionaryName);
}

// ---- loading ----

BOOL CDocDefTreeCtl::Load(const std::string& prefix, CDocumentDetail* definition) {
    m_pDefinition = definition;
    if (!definition)
        return FALSE;
    CElement* root = definition->GetRootElement();
    std::string rootText;
    // The lambda assigns rootText before appending, so a repeated run starts afresh and does not
    // double the text.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            rootText =
                prefix + definition->GetName() + '\\' + m_strDictionaryName + '\\' + m_strDefinitionName;
            if (!root || !root->IsDefined())
                rootText += std::string(" ") + kRootNotFound;
            return TRUE;
        }))
        return FALSE;
    // While this is set OnItemExpanded does nothing, so the pane gets no WM_DOCDEF_TREESIZED for a
    // half-built tree; FitToItems runs once at the end instead.
    m_bLoading = TRUE;
    HTREEITEM rootItem = nullptr;
    BOOL loaded = InsertNodeItem(rootText, definition->GetRootImage(FALSE), nullptr, TVI_ROOT, rootItem);
    if (loaded) {
        if (root)
            loaded = BuildChildren(root, rootItem);
        if (ItemHasChildren(rootItem) && !Expand(rootItem, TVE_EXPAND)) {
            ReportWithNames(kCannotExpand, __LINE__);
            loaded = FALSE;
        }
        if (!FitToItems())
            loaded = FALSE;
    }
    m_bLoading = FALSE;
    return loaded;
}

// The items hold raw pointers to the nodes, so they are deleted before m_nodes is emptied. The
// IsWindow test lets the destructor call this when there is no window.
void CDocDefTreeCtl::Clear() {
    m_bLoading = FALSE;
    m_strDictionaryName.clear();
    m_strDefinitionName.clear();
    m_pDefinition = nullptr;
    if (IsWindow())
        DeleteAllItems();
    m_nodes.clear();
}

BOOL CDocDefTreeCtl::InsertNodeItem(const std::string& text, int image, CElementNode* node, HTREEITEM parent,
                                    HTREEITEM& item) {
    // The node pointer becomes the item data that GetNode reads; the root and placeholders pass
    // nullptr. TVI_LAST keeps the uses in the definition's order.
    item = InsertItem(text, image, image, reinterpret_cast<DWORD_PTR>(node), parent, TVI_LAST);
    if (!item) {
        ReportWithNames(kCannotAddNode, __LINE__);
        return FALSE;
    }
    return TRUE;
}

// Goes down depth first. A failure ends the whole walk with FALSE and leaves the items already
// inserted; a null element adds nothing and counts as success. OnItemExpanding calls this too, to
// fill a deferred item.
BOOL CDocDefTreeCtl::BuildChildren(CElement* element, HTREEITEM parent) {
    for (int i = 0; element && i < element->GetChildCount(); ++i) {
        CElementChild* use = element->GetChild(i);
        CElementNode* node = nullptr;
        if (!RunWithRetry(kModule, __LINE__, [&] {
                // Each node has its own heap block, so the pointers kept as item data stay valid
                // when the vector grows.
                m_nodes.push_back(std::make_unique<CElementNode>(use));
                node = m_nodes.back().get();
                return TRUE;
            }))
            return FALSE;
        BOOL recursive = FALSE;
        // If A holds B and B holds A again, all below the root item, the inner A is recursive.
        // Where the definition allows it, the item is deferred until opened; otherwise it is
        // logged, noted and left without children, and the items above it take error images.
        if (m_pDefinition->ChecksRecursion(use) && IsRecursive(use, parent)) {
            recursive = TRUE;
            if (m_pDefinition->AllowsRecursion(use)) {
                node->SetDeferred();
            } else {
                std::string name;
                use->GetElementName(name);
                GetMessageLog().ReportMessage(kModule, __LINE__, kRecursionFound, m_strDefinitionName,
                                              m_strDictionaryName, name);
                // The note has to be set before ItemText runs, which puts it into the item's
                // label.
                node->SetNote(kRecursionNote);
                MarkErrorsUpward(parent);
            }
        }
        std::string text;
        HTREEITEM item = nullptr;
        if (!ItemText(use, *node, text) || !InsertNodeItem(text, node->GetImage(), node, parent, item))
            return FALSE;
        // The placeholder gives a deferred item a child, so that it can be opened at all. Other
        // items are filled at once unless their element is already on the path; that test also
        // ends a loop where the definition does not check recursion.
        if (node->IsDeferred()) {
            HTREEITEM placeholder = nullptr;
            if (!InsertNodeItem(kRecursionPlaceholder, node->GetImage(), nullptr, item, placeholder))
                return FALSE;
        } else if (!recursive && use->GetElement() && !IsOnItemPath(use->GetElement(), parent) &&
                   !BuildChildren(use->GetElement(), item)) {
            return FALSE;
        }
    }
    return TRUE;
}

// Matches by type and name, so two different element objects can count as the same one. The climb
// stops before the root item, which has no node to compare.
BOOL CDocDefTreeCtl::IsRecursive(const CElementChild* use, HTREEITEM parent) const {
    std::string name;
    use->GetElementName(name);
    const int type = use->GetElementType();
    const HTREEITEM root = GetRootItem();
    for (HTREEITEM item = parent; item && item != root; item = GetParentItem(item)) {
        const CElementNode* node = GetNode(item);
        if (!node || node->GetElementType() != type)
            continue;
        std::string shown;
        node->GetElementName(shown);
        if (shown == name)
            return TRUE;
    }
    return FALSE;
}

// Matches by object identity, unlike IsRecursive. The root element is compared on its own because
// the root item has no node that leads to it.
BOOL CDocDefTreeCtl::IsOnItemPath(const CElement* element, HTREEITEM parent) const {
    if (element == m_pDefinition->GetRootElement())
        return TRUE;
    for (HTREEITEM item = parent; item; item = GetParentItem(item))
        if (const CElementNode* node = GetNode(item); node && node->GetChild()->GetElement() == element)
            return TRUE;
    return FALSE;
}

// The climb includes the root, whose error image comes from the definition because it has no node.
// Another item without a node keeps its image and the climb goes on.
void CDocDefTreeCtl::MarkErrorsUpward(HTREEITEM item) {
    const HTREEITEM root = GetRootItem();
    for (; item; item = GetParentItem(item)) {
        int image = 0;
        if (const CElementNode* node = GetNode(item))
            image = node->GetImage(TRUE);
        else if (item == root)
            image = m_pDefinition->GetRootImage(TRUE);
        else
            continue;
        SetItemImage(item, image, image);
    }
}

// A use named N1 with description Party and usage text X reads N1 [Party] (X). A note takes the
// place of the usage text, and an empty description leaves out its brackets.
BOOL CDocDefTreeCtl::ItemText(const CElementChild* use, const CElementNode& node, std::string& text) const {
    std::string label;
    std::string name;
    if (!use->GetElementDisplayText(label, name))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        text = name;
        std::string description;
        use->GetElementDescription(description);
        if (!description.empty())
            text += " [" + description + "]";
        std::string suffix;
        if (node.HasNote())
            node.GetNote(suffix);
        else if (node.GetChildUsageChar() != 0)
            node.GetChildUsageText(suffix);
        else
            return TRUE;
        text += " (" + suffix + ")";
        return TRUE;
    });
}

// A placeholder's item data is null, so it gives nullptr just as the root does; callers that must
// tell them apart compare with GetRootItem.
CElementNode* CDocDefTreeCtl::GetNode(HTREEITEM item) const {
    if (!item || item == GetRootItem())
        return nullptr;
    return PointerOf<CElementNode>(GetItemData(item));
}

// Climbs from the item and puts each name in front, so C under B under the root gives \B\C
// followed by the two backslashes the path began with. The root gives just those two.
BOOL CDocDefTreeCtl::GetItemPath(HTREEITEM item, std::string& labelPath, std::string& namePath) {
    labelPath = "\\\\";
    namePath = "\\\\";
    const HTREEITEM root = GetRootItem();
    for (; item && item != root; item = GetParentItem(item)) {
        const CElementNode* node = GetNode(item);
        if (!node)
            continue;
        std::string label;
        std::string name;
        if (!node->GetChild()->GetElementDisplayText(label, name) || !RunWithRetry(kModule, __LINE__, [&] {
                labelPath.insert(0, '\\' + label);
                namePath.insert(0, '\\' + name);
                return TRUE;
            }))
            return FALSE;
    }
    return TRUE;
}

// ---- expansion and size ----

BOOL CDocDefTreeCtl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* notice = PointerOf<const NMTREEVIEW>(std::uintptr_t(lParam));
    if (message != WM_NOTIFY || !notice)
        return CCtlTree::OnChildNotify(message, wParam, lParam, result);
    // A handled notice answers 0, which for TVN_ITEMEXPANDING lets the control go on and expand
    // the item.
    switch (notice->hdr.code) {
    case TVN_ITEMEXPANDING:
        OnItemExpanding(notice);
        break;
    case TVN_ITEMEXPANDED:
        OnItemExpanded();
        break;
    case TVN_BEGINDRAG:
    case TVN_BEGINRDRAG:
        OnBeginDrag(notice);
        break;
    default:
        return CCtlTree::OnChildNotify(message, wParam, lParam, result);
    }
    *result = 0;
    return TRUE;
}

void CDocDefTreeCtl::OnItemExpanding(const NMTREEVIEW* notice) {
    const HTREEITEM item = notice->itemNew.hItem;
    // Collapsing and items opened before need no work here; the next test also turns away items
    // that were filled when they were built.
    if (notice->action != TVE_EXPAND || IsExpandedOnce(item))
        return;
    CElementNode* node = GetNode(item);
    if (!node || !node->IsDeferred() || node->AreChildrenBuilt())
        return;
    // The placeholder is looked up while it is the first child and deleted only after the real
    // children have been added behind it. A use that recurs again further down is deferred in
    // turn, which gives one level per opening.
    const HTREEITEM placeholder = GetChildItem(item);
    BuildChildren(node->GetChild()->GetElement(), item);
    if (placeholder)
        DeleteItem(placeholder);
    node->SetChildrenBuilt();
}

// The message goes out after the resize, so the pane finds the tree at its new size.
void CDocDefTreeCtl::OnItemExpanded() {
    if (!m_bLoading && FitToItems() && m_pPane)
        m_pPane->SendMessage(WM_DOCDEF_TREESIZED, 0, reinterpret_cast<LPARAM>(this));
}

// Right edges of 120 and 180 and a last row ending at 48 give a window of 180 by 48. Width comes
// from the text rectangles, height from the full row of the last item not hidden under a collapsed
// parent. A tree without items becomes 0 by 0.
BOOL CDocDefTreeCtl::FitToItems() {
    int width = 0;
    HTREEITEM last = nullptr;
    CRect rect;
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item)) {
        if (!GetItemRect(item, &rect, TRUE)) {
            ReportWithNames(kCannotSize, __LINE__);
            return FALSE;
        }
        width = std::max(width, int(rect.right));
        last = item;
    }
    int height = 0;
    if (last) {
        if (!GetItemRect(last, &rect, FALSE)) {
            ReportWithNames(kCannotSize, __LINE__);
            return FALSE;
        }
        height = rect.bottom;
    }
    // GetWindowRect gives screen coordinates while MoveWindow takes the parent's, so the corner is
    // converted; otherwise the tree would jump from its place in the pane.
    CRect place;
    GetWindowRect(&place);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&place);
    MoveWindow(place.left, place.top, width, height, TRUE);
    return TRUE;
}

// Read by CanDrag when the element drag flag is off: 0 then refuses every item.
BOOL CDocDefTreeCtl::SetMode(int mode) {
    m_nDragMode = mode;
    return TRUE;
}

BOOL CDocDefTreeCtl::Refresh() {
    Clear();
    return TRUE;
}

BOOL CDocDefTreeCtl::OnQueryTrees() {
    return TRUE;
}

BOOL CDocDefTreeCtl::OnNotifyTrees() {
    return TRUE;
}

int CDocDefTreeCtl::GetItemHeight() const {
    return CCtlTree::GetItemHeight();
}

// ---- title tips ----

void CDocDefTreeCtl::OnMouseMove(WPARAM keys, CPoint point) {
    if ((keys & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) || !m_pPane)
        return;
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    CRect cell;
    if (!item || !(flags & TVHT_ONITEM) || !GetItemRect(item, &cell, TRUE))
        return;
    ClientToScreen(&cell);
    CRect pane;
    m_pPane->GetClientRect(&pane);
    m_pPane->ClientToScreen(&pane);
    // The tree is as wide as its items, so what the user can see of a cell is found by cutting it
    // to the pane, not to the tree's own client area.
    const CRect visible{std::max(cell.left, pane.left), std::max(cell.top, pane.top),
                        std::min(cell.right, pane.right), std::min(cell.bottom, pane.bottom)};
    CRect tracking = visible;
    // With the visible part starting at 50 and the pane at 30, 50 - 32 is 18, so the tracking area
    // is held to 30.
    tracking.left = std::max(visible.left - kTipReachLeft, pane.left);
    m_titleTip.Show(cell, GetItemText(item), kTextMargin, kTipRightMargin, &visible, &tracking);
}

// ---- dragging from this tree ----

BOOL CDocDefTreeCtl::ItemElement(HTREEITEM item, CElementNode*& node, CElement*& element) const {
    // On FALSE the element may still have been set to the root's, so the results count only with
    // TRUE.
    node = GetNode(item);
    if (node) {
        element = node->GetChild()->GetElement();
        return TRUE;
    }
    element = m_pDefinition ? m_pDefinition->GetRootElement() : nullptr;
    return item && item == GetRootItem();
}

// The flag or the mode alone decides for a root that has an element. For a use, a usage character
// refuses the drag under either rule, while a note matters only when the mode decides.
BOOL CDocDefTreeCtl::CanDrag(CElementNode* node, CElement* element) {
    if (!element)
        return FALSE;
    if (!node)
        return m_bUseElementDragFlag ? element->MayBeDragged() : m_nDragMode != 0;
    if (node->GetChildUsageChar() != 0)
        return FALSE;
    if (m_bUseElementDragFlag)
        return element->MayBeDragged();
    return !node->HasNote() && m_nDragMode != 0;
}

void CDocDefTreeCtl::OnBeginDrag(const NMTREEVIEW* notice) {
    const UINT format = ClipboardFormat();
    const HTREEITEM item = notice->itemNew.hItem;
    CElementNode* node = nullptr;
    CElement* element = nullptr;
    if (format == 0 || !m_pDefinition || !ItemElement(item, node, element))
        return;
    SelectItem(item);
    if (!CanDrag(node, element))
        return;
    SetDropHighlight(item);
    std::unique_ptr<CDocumentItem> dragItem;
    std::unique_ptr<COleDataSource> data;
    if (!CreateDragItem(dragItem, item) || !RunWithRetry(kModule, __LINE__, [&] {
            data = std::make_unique<COleDataSource>();
            return TRUE;
        })) {
        SetDropHighlight(nullptr);
        return;
    }
    // The previous item leaves DocumentItemDrags before the assignment below destroys it. The new
    // one is registered by raw pointer, so m_pDragItem has to stay alive until it is removed
    // again.
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem = std::move(dragItem);
    data->CacheGlobalData(format, DocumentItemDrags::Add(m_pDragItem.get()));
    m_pDragData = std::move(data);
    // The drag runs once the notification has returned.
    PostMessage(WM_DOCDEF_STARTDRAG, reinterpret_cast<WPARAM>(m_pDragData.get()),
                reinterpret_cast<LPARAM>(item));
}

BOOL CDocDefTreeCtl::CreateDragItem(std::unique_ptr<CDocumentItem>& dragItem, HTREEITEM item) {
    CElementNode* node = nullptr;
    CElement* element = nullptr;
    std::string labelPath;
    std::string namePath;
    if (!m_pDefinition || !ItemElement(item, node, element) || !GetItemPath(item, labelPath, namePath))
        return FALSE;
    const int kind = m_pPane ? int(m_pPane->SendMessage(WM_DOCDEF_GETKIND)) : dkNone;
    // The record is built in full before dragItem takes it, so an attempt that breaks off leaves
    // the caller's pointer unchanged.
    return RunWithRetry(kModule, __LINE__, [&] {
        auto made = std::make_unique<CDocumentItem>();
        made->SetOrigin(kind, m_pOwner, m_pPane);
        made->SetDocumentInfo(m_pDefinition->GetDocumentValue(), m_pDefinition->GetTypeName(),
                              m_strDictionaryName, m_strDefinitionName);
        made->SetElementInfo(element ? element->GetType() : 0, element ? element->GetName() : std::string(),
                             labelPath, namePath, node ? node->HasNote() : FALSE);
        // The root item is no use of an element, so it carries neither occurrence nor properties.
        // The data type class is read only for fields; other types get a blank.
        if (node && element) {
            const CElementChild* use = node->GetChild();
            made->SetOccurrence(use->GetMemberType(), use->GetFlags(), use->IsRepeating(),
                                use->GetDeclaredMaxUse());
            made->SetProperties(element->GetType() == etField ? element->GetDataTypeClass() : ' ',
                                element->GetMinLength(), element->GetMaxLength(), use->GetRequirement(),
                                &element->GetFirstExtraText(), &element->GetSecondExtraText(),
                                element->GetUserValue());
        }
        dragItem = std::move(made);
        return TRUE;
    });
}

BOOL CDocDefTreeCtl::StartDrag(COleDataSource* data, HTREEITEM item) {
    // The posted pointer is compared before anything is done with it, so a message for data since
    // replaced, or already moved out by an earlier run, is turned away.
    if (!data || data != m_pDragData.get())
        return FALSE;
    // The drag's data, image and source live on this frame: the drag loop may outlast the tree.
    const std::unique_ptr<COleDataSource> source = std::move(m_pDragData);
    // This copy shares the flag with the tree and can still be read after the destructor has set
    // it to false.
    const std::shared_ptr<bool> alive = m_alive;
    IAppDragState* state = GetAppDragState();
    std::unique_ptr<CImageList> image(CreateDragImage(item));
    CPoint cursor;
    GetCursorPos(&cursor);
    if (image && image->BeginDrag(0, kDragHotSpot))
        CImageList::DragEnter(nullptr, cursor);
    if (state)
        state->SetDragImageList(image.get());
    CDocDefDropSource dropSource;
    const DROPEFFECT allowed = IsMapEditor() ? DROPEFFECT_COPY : DROPEFFECT_COPY | DROPEFFECT_MOVE;
    if (source->DoDragDrop(allowed, &dropSource) == DROPEFFECT_NONE)
        CImageList::EndDrag();
    // The shared state holds a raw pointer to the image, which is freed when this method returns,
    // so it is cleared even when the tree has gone.
    if (state) {
        state->SetDragImageList(nullptr);
        state->SetDragTarget(nullptr);
        state->SetDragImageHidden(FALSE);
    }
    CImageList::EndDrag();
    // DoDragDrop handles messages while it runs, and the tree can be destroyed meanwhile. The
    // lines below use members, so a tree that has gone must leave here.
    if (!*alive)
        return TRUE;
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem.reset();
    SetDropHighlight(nullptr);
    return TRUE;
}

// ---- drops on this tree ----

BOOL CDocDefTreeCtl::IsMapEditor() const {
    // The cast gives null for a missing document or one of another class, and both count as no map
    // editor.
    const auto* manager = m_pOwner ? dynamic_cast<const CEDIObManager*>(m_pOwner->GetDocument()) : nullptr;
    return manager && manager->GetObjectType() == kMapObjectType;
}

CDocumentItem* CDocDefTreeCtl::DraggedItem(const COleDataObject* data) const {
    return DocumentItemDrags::Find(data, ClipboardFormat());
}

// The drag image is drawn over the window, so it is hidden while the highlight changes.
// UpdateWindow paints at once, before the image returns; a later repaint could leave traces of it.
void CDocDefTreeCtl::MoveDropHighlight(HTREEITEM item) {
    CImageList::DragShowNolock(FALSE);
    SetDropHighlight(item);
    UpdateWindow();
    CImageList::DragShowNolock(TRUE);
}

void CDocDefTreeCtl::OnDragEnter(DragEventInfo* info) {
    StopDragTimer(*this, m_nExpandTimer);
    info->dropEffect = DROPEFFECT_NONE;
    // Started on entry, not near an edge: OnScrollTimer asks at every tick whether to scroll,
    // until StopTimers ends it.
    m_nScrollTimer = SetTimer(kScrollTimer, kScrollInterval);
}

void CDocDefTreeCtl::OnDragOver(DragEventInfo* info) {
    const CPoint point{info->x, info->y};
    // Moving to another point cancels the wait, so an item opens only after the pointer has rested
    // on one spot for kExpandDelay, 750 ms.
    if (m_nExpandTimer && (point.x != m_ptExpand.x || point.y != m_ptExpand.y))
        StopDragTimer(*this, m_nExpandTimer);
    UINT flags = 0;
    const HTREEITEM hit = HitTest(point, &flags);
    if (hit && !m_nExpandTimer && ItemHasChildren(hit) && !IsExpanded(hit)) {
        m_nExpandTimer = SetTimer(kExpandTimer, kExpandDelay);
        m_ptExpand = point;
    }
    const BOOL map = IsMapEditor();
    // A refusal leaves dragged null, so the drop is not accepted, yet the highlight still follows
    // the pointer.
    const BOOL refused = m_pPane && m_pPane->SendMessage(WM_DOCDEF_REFUSEDROPS) != 0;
    BOOL accepted = FALSE;
    if (const CDocumentItem* dragged = refused ? nullptr : DraggedItem(info->pDataObject); dragged && hit) {
        const CElementNode* node = GetNode(hit);
        DocDefDrop drop;
        drop.kind = dragged->GetKind();
        drop.sameOwner = dragged->GetSourceOwner() == m_pOwner;
        drop.samePane = dragged->GetSourcePane() == m_pPane;
        drop.mapEditor = map;
        drop.itemType = dragged->GetItemType();
        // 0 is left for a placeholder, which has no node and is not the root.
        drop.targetType = node ? node->GetElementType() : hit == GetRootItem() ? etRoot : 0;
        drop.targetRepeats =
            node && (node->GetChild()->IsRepeating() || node->GetChild()->GetDeclaredMaxUse() > 1);
        accepted = AcceptsDocDefDrop(drop);
    }
    if (hit != GetDropHilightItem())
        MoveDropHighlight(hit);
    info->dropEffect = DocDefDropEffect(accepted, info->dwKeyState, map);
}

void CDocDefTreeCtl::OnDragLeave() {
    StopTimers();
    MoveDropHighlight(nullptr);
}

void CDocDefTreeCtl::OnDragEnd(DragEventInfo* info) {
    // With any other effect nothing is done here; OnDrop does the same cleanup itself.
    if (info->dropEffect != DROPEFFECT_NONE)
        return;
    StopTimers();
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    SetDropHighlight(nullptr);
}

BOOL CDocDefTreeCtl::OnDrop(DragEventInfo* info) {
    StopTimers();
    // The highlight that OnDragOver last set is the drop target, so it is read before
    // SetDropHighlight clears it.
    const HTREEITEM target = GetDropHilightItem();
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    SetDropHighlight(nullptr);
    SelectItem(target);
    SetFocus();
    CDocumentItem* dragged = DraggedItem(info->pDataObject);
    if (!dragged || !target || !IsMapEditor() || !m_pPane)
        return FALSE;
    std::unique_ptr<CDocumentItem> targetItem;
    if (!CreateDragItem(targetItem, target))
        return FALSE;
    // The record and the target item live on this frame. SendMessage returns once the pane has
    // handled the message, so the pane must not keep these pointers.
    DocDefDropRecord record{info->dwKeyState, info->x, info->y, info->dropEffect, dragged, targetItem.get()};
    return BOOL(m_pPane->SendMessage(WM_DOCDEF_DROPPED, 1, reinterpret_cast<LPARAM>(&record)));
}

// ---- timers ----

void CDocDefTreeCtl::OnTimer(UINT_PTR id) {
    // A timer message still queued when its timer was stopped finds the field at 0 and goes to the
    // base class.
    if (id == kExpandTimer && m_nExpandTimer)
        OnExpandTimer();
    else if (id == kScrollTimer && m_nScrollTimer)
        OnScrollTimer();
    else
        CCtlTree::OnTimer(id);
}

void CDocDefTreeCtl::OnExpandTimer() {
    // Stopped first so that one wait opens one item. The hit test is made again because the item
    // at that point may have changed since the wait began.
    StopDragTimer(*this, m_nExpandTimer);
    UINT flags = 0;
    const HTREEITEM item = HitTest(m_ptExpand, &flags);
    if (!item || !ItemHasChildren(item))
        return;
    CImageList::DragShowNolock(FALSE);
    // An expansion by the program is not notified: it runs as the user's would.
    NMTREEVIEW notice;
    notice.action = TVE_EXPAND;
    notice.itemNew.hItem = item;
    OnItemExpanding(&notice);
    Expand(item, TVE_EXPAND);
    OnItemExpanded();
    UpdateWindow();
    CImageList::DragShowNolock(TRUE);
}

void CDocDefTreeCtl::OnScrollTimer() {
    ++m_nScrollTicks;
    // The tick count is not reset between drags. A nonzero answer also cancels a pending
    // expansion, which OnDragOver can start again.
    if (m_pPane && ScrollTreeDuringDrag(*this, *m_pPane, m_nScrollTicks, &AutoScrollDivisor))
        StopDragTimer(*this, m_nExpandTimer);
}

void CDocDefTreeCtl::StopTimers() {
    StopDragTimer(*this, m_nExpandTimer);
    StopDragTimer(*this, m_nScrollTimer);
}

void CDocDefTreeCtl::OnDestroy() {
    // A tree closed during a drag stops its timers and is no drag's target any more.
    StopTimers();
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    CCtlTree::OnDestroy();
}
