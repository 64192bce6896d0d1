/*
 * Connects the model of a data transformation map to its tree window. The constructor registers a
 * handler for each message and menu command, Create builds the window with its images, and Fill
 * walks the document from its root, giving each shown node an item. Node and item point at each
 * other, so tree events find their node through the item data and model changes find their item
 * through the node. Images depend on error flags that must be computed from the leaves upwards
 * before an item is drawn. Reset cuts the tie to the document and must run before that document
 * goes away.
 */
#include "mapedit/MapTreeCtl.h"

#include "core/EDIObject.h"
#include "editor/AppDragState.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DragEventInfo.h"
#include "editor/MapItem.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTexts.h"
#include "mapedit/MapTreeIcons.h"
#include "mapedit/MapTreeMenu.h"
#include "mapedit/MapTreeMessageIds.h"
#include "mapedit/MapTreeRules.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <array>
#include <iterator>

IMPLEMENT_DYNCREATE(CMapTreeCtl, CCtlTree)

namespace {
constexpr int kImageWidth = 32;
constexpr int kImageHeight = 16;
constexpr int kImagesAtFirst = 10;
constexpr int kImagesGrowth = 10;
// How far the title tip's text sits inside an item's text rectangle, and how far its tracking area reaches
// to the left so that it covers the item's image.
constexpr int kTextMargin = 3;
constexpr int kTipReachLeft = 32;
// The text rectangle already holds a margin on either side of the text: a right margin of a pixel lets the
// tip show only once the client's edge cuts into the text itself, not over a label that fits.
constexpr int kTipRightMargin = 1;
// The command editors whose opening and closing count as editing in progress on the page.
constexpr std::array<UINT, 6> kEditorDialogs = {426, 427, 430, 431, 437, 438};

// The opening and the closing handler both ask this, so the pane's busy state is set and cleared
// for the same set of dialogs.
bool IsEditorDialog(WPARAM dialog) {
    return std::find(kEditorDialogs.begin(), kEditorDialogs.end(), UINT(dialog)) != kEditorDialogs.end();
}

// Everything after the first blank of a stored path without its backslashes (all of it without a blank).
std::string UndefinedPathLabel(const std::string& path) {
    // For example, the stored path "X \A\B" loses its backslashes and becomes "X AB"; the blank at
    // index 1 ends the prefix, erase(0, 2) leaves "AB", and the label reads "AB (Undefined in
    // document definition)".
    std::string text;
    std::copy_if(path.begin(), path.end(), std::back_inserter(text), [](char c) { return c != '\\'; });
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos)
        text.erase(0, blank + 1);
    return text + " (Undefined in document definition)";
}
} // namespace

CMapTreeCtl::CMapTreeCtl() {
    MapTreeMessages();
}

// Repeats part of the teardown in OnDestroy because the object can also go without its window ever
// having been created. The alive flag is shared, so a drag loop still on the stack can read it
// after the members are gone.
CMapTreeCtl::~CMapTreeCtl() {
    *m_alive = false;
    StopTimers();
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    // The drag item is taken off the list while it still exists; the unique_ptr member frees it
    // only after this body has ended.
    DocumentItemDrags::Remove(m_pDragItem.get());
    if (m_bDropTargetRegistered)
        m_dropTarget.Revoke();
}

// This is the last call the window makes on the object, which frees itself here. The tree must
// therefore be allocated with new, and nobody may use or delete it once its window has been
// destroyed.
void CMapTreeCtl::PostNcDestroy() {
    delete this;
}

void CMapTreeCtl::CloseOpenEditor() {
    if (m_pOpenEditor != nullptr) {
        // The member is cleared before the message goes out because SendMessage returns only after
        // the editor has handled it. A nested call to CloseOpenEditor during that time finds
        // nullptr and does not send a second WM_CLOSE.
        CWnd* editor = m_pOpenEditor;
        m_pOpenEditor = nullptr;
        editor->SendMessage(WM_CLOSE);
    }
}

void CMapTreeCtl::OnDestroy() {
    // A tree closed during a drag stops its timers and is no drag's target any more.
    StopTimers();
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    CloseOpenEditor();
    if (m_bDropTargetRegistered) {
        m_dropTarget.Revoke();
        m_bDropTargetRegistered = FALSE;
    }
    // Runs before the base class finishes the destruction, while there is still a window whose
    // items can be removed.
    Reset();
    CCtlTree::OnDestroy();
}

// Called from the constructor, so the handlers are in place before Create makes the window.
// Requests arrive as raw pointers in lParam; the insert, change, lookup and document drop handlers
// answer FALSE to a null pointer without calling the method behind them.
void CMapTreeCtl::MapTreeMessages() {
    MapMessage(WM_MAP_SAVE, [](WPARAM, LPARAM) { return LRESULT(TRUE); });
    MapMessage(WM_MAP_SAVED, [](WPARAM, LPARAM) { return LRESULT(TRUE); });
    MapMessage(WM_MAP_RELEASE, [this](WPARAM, LPARAM) {
        Reset();
        return LRESULT(TRUE);
    });
    MapMessage(WM_MAP_EDITABLE, [this](WPARAM wParam, LPARAM) {
        m_bEditable = wParam != 0;
        return LRESULT(TRUE);
    });
    MapMessage(WM_DOCDEF_GETKIND, [](WPARAM, LPARAM) { return LRESULT(kDragKind); });
    // wParam holds the dialog number and lParam the editor window. Dialogs outside the list still
    // get TRUE but neither become the open editor nor change the busy state.
    MapMessage(WM_MAPCMD_EDITOROPENED, [this](WPARAM wParam, LPARAM lParam) {
        if (IsEditorDialog(wParam)) {
            m_pOpenEditor = PointerOf<CWnd>(std::uintptr_t(lParam));
            if (m_pParentPane)
                m_pParentPane->SendMessage(WM_MAP_BUSYCOUNT, 1);
        }
        return LRESULT(TRUE);
    });
    MapMessage(WM_MAPCMD_EDITORCLOSING, [this](WPARAM wParam, LPARAM) {
        if (IsEditorDialog(wParam)) {
            m_pOpenEditor = nullptr;
            if (m_pParentPane)
                m_pParentPane->SendMessage(WM_MAP_BUSYCOUNT, 0);
        }
        return LRESULT(TRUE);
    });
    const auto insertion = [](LPARAM lParam) {
        return PointerOf<MapCmdInsertRequest>(std::uintptr_t(lParam));
    };
    // WM_MAPCMD_INSERTELSEIF has no test of its own and falls through to OnInsertAfter. The
    // message is captured by value because the loop variable is gone by the time a handler runs.
    for (UINT message :
         {WM_MAPCMD_INSERTWITHIN, WM_MAPCMD_INSERTBEFORE, WM_MAPCMD_INSERTAFTER, WM_MAPCMD_INSERTELSEIF}) {
        MapMessage(message, [this, message, insertion](WPARAM, LPARAM lParam) {
            MapCmdInsertRequest* request = insertion(lParam);
            if (request == nullptr)
                return LRESULT(FALSE);
            if (message == WM_MAPCMD_INSERTWITHIN)
                return LRESULT(OnInsertWithin(*request));
            if (message == WM_MAPCMD_INSERTBEFORE)
                return LRESULT(OnInsertBefore(*request));
            return LRESULT(OnInsertAfter(*request));
        });
    }
    // One handler serves three positions, so the message itself is handed to OnInsertIf to tell it
    // where the If belongs.
    for (UINT message : {WM_MAPCMD_INSERTIFWITHIN, WM_MAPCMD_INSERTIFAFTER, WM_MAPCMD_INSERTIFBEFORE})
        MapMessage(message, [this, message, insertion](WPARAM, LPARAM lParam) {
            MapCmdInsertRequest* request = insertion(lParam);
            return LRESULT(request != nullptr && OnInsertIf(*request, message));
        });
    for (UINT message : {WM_MAPCMD_INSERTQUALIFY, WM_MAPCMD_INSERTQUALIFYAFTER})
        MapMessage(message, [this, insertion](WPARAM, LPARAM lParam) {
            MapCmdInsertRequest* request = insertion(lParam);
            return LRESULT(request != nullptr && OnInsertQualify(*request));
        });
    MapMessage(WM_MAPCMD_QUALIFYOCCURRENCE,
               [this](WPARAM, LPARAM lParam) { return LRESULT(OnQualifyOccurrence(int(lParam))); });
    MapMessage(WM_MAPCMD_CHANGE, [this](WPARAM, LPARAM lParam) {
        auto* request = PointerOf<MapCmdEditRequest>(std::uintptr_t(lParam));
        return LRESULT(request != nullptr && OnChangeCommand(*request));
    });
    for (UINT message : {WM_MAPCMD_REFERENCENAME, WM_MAPCMD_REFERENCEITEM})
        MapMessage(message, [this, message](WPARAM, LPARAM lParam) {
            auto* request = PointerOf<MapRefLookupRequest>(std::uintptr_t(lParam));
            return LRESULT(request != nullptr &&
                           OnReferenceRequest(*request, message == WM_MAPCMD_REFERENCEITEM));
        });
    const auto info = [](LPARAM lParam) { return PointerOf<DragEventInfo>(std::uintptr_t(lParam)); };
    MapMessage(WM_DRAG_ENTER, [this, info](WPARAM, LPARAM lParam) {
        OnDragEnter(info(lParam));
        return LRESULT(TRUE);
    });
    MapMessage(WM_DRAG_OVER, [this, info](WPARAM, LPARAM lParam) {
        OnDragOver(info(lParam));
        return LRESULT(TRUE);
    });
    MapMessage(WM_DRAG_DROP, [this, info](WPARAM, LPARAM lParam) {
        OnDrop(info(lParam));
        return LRESULT(TRUE);
    });
    MapMessage(WM_DRAG_DROPEX, [this, info](WPARAM, LPARAM lParam) {
        OnDragEnd(info(lParam));
        return LRESULT(TRUE);
    });
    MapMessage(WM_DRAG_LEAVE, [this](WPARAM, LPARAM) {
        OnDragLeave();
        return LRESULT(TRUE);
    });
    MapMessage(WM_DOCDEF_STARTDRAG, [this](WPARAM wParam, LPARAM lParam) {
        StartDrag(PointerOf<COleDataSource>(wParam), PointerOf<TreeItem>(std::uintptr_t(lParam)));
        return LRESULT(TRUE);
    });
    MapMessage(WM_MAP_DOCUMENTDROP, [this](WPARAM, LPARAM lParam) {
        const auto* record = PointerOf<const DocDefDropRecord>(std::uintptr_t(lParam));
        return LRESULT(record != nullptr && OnDocDefDrop(*record));
    });
    // The default procedure still gets the move after the tip is handled; without it the control
    // would lose its own mouse handling.
    MapMessage(WM_MOUSEMOVE, [this](WPARAM wParam, LPARAM lParam) {
        OnMouseMove(wParam, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return DefWindowProc(WM_MOUSEMOVE, wParam, lParam);
    });
    // The id is copied into the lambda, since the reference to the command is valid only during
    // its pass of the loop.
    for (const MapTreeCommand& command : MapTreeCommands())
        MapCommand(command.id, [this, id = command.id] { OnMenuCommand(id); });
    MapMessage(WM_KEYDOWN, [this](WPARAM wParam, LPARAM lParam) {
        OnKeyDown(UINT(wParam));
        return DefWindowProc(WM_KEYDOWN, wParam, lParam);
    });
}

// ---- creation and images ----

void CMapTreeCtl::ReportWithName(UINT messageId, int line) {
    GetMessageLog().ReportMessage(kModule, line, messageId, m_strMapName);
}

BOOL CMapTreeCtl::Create(CEDIObManager* manager, CWnd* parentPane, CView* editorView, UINT id,
                         const std::string& mapName) {
    // The members are set before the window exists because failure reports need the map name and
    // handlers may need the pane as soon as messages arrive.
    m_pManager = manager;
    m_pParentPane = parentPane;
    m_pEditorView = editorView;
    m_strMapName = mapName;
    CRect area;
    if (parentPane)
        parentPane->GetClientRect(&area);
    if (!CCtlTree::Create(WS_CHILD | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP, area, parentPane, id)) {
        ReportWithName(maptreemsg::kCannotCreateWindow, __LINE__);
        return FALSE;
    }
    SetKeysAndClicksToHandler();
    if (!m_imageList.Create(kImageWidth, kImageHeight, ILC_COLOR16, kImagesAtFirst, kImagesGrowth)) {
        ReportWithName(maptreemsg::kCannotCreateImages, __LINE__);
        return FALSE;
    }
    // The list is created without a mask, so the background colour has to be set before icons are
    // added: their transparent parts are filled with it.
    m_imageList.SetBkColor(GetSysColor(COLOR_WINDOW));
    if (!LoadImages())
        return FALSE;
    SetImageList(&m_imageList, TVSIL_NORMAL);
    // A failed registration does not fail Create. The result is kept so that teardown revokes only
    // a target that was registered.
    m_bDropTargetRegistered = m_dropTarget.Register(this);
    m_titleTip.Create(this);
    return TRUE;
}

// Icons are appended in the order of kMapTreeIcons, and an item's image number is its position in
// that list. Loading stops at the first failure, since a skipped icon would shift the number of
// each one after it.
BOOL CMapTreeCtl::LoadImages() {
    for (UINT iconId : kMapTreeIcons) {
        const HICON icon = LoadIcon(iconId);
        if (!icon) {
            GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCannotLoadIcon, int(iconId),
                                          m_strMapName);
            return FALSE;
        }
        if (m_imageList.Add(icon) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, maptreemsg::kCannotAddIcon, int(iconId),
                                          m_strMapName);
            return FALSE;
        }
    }
    return TRUE;
}

// ---- filling ----

BOOL CMapTreeCtl::Fill(CMapDetailDoc* document) {
    // Existing items are not removed here, so a tree that was already filled needs Reset first or
    // it gets a second root. The document is stored before any label is built because labels of
    // undefined elements look up their path in it.
    m_pDocument = document;
    m_pMapObject = m_pManager ? m_pManager->GetObject() : nullptr;
    m_pMapRow = m_pMapObject ? m_pMapObject->GetCurrentRow() : nullptr;
    if (m_pMapRow)
        m_strMapName = RowText(m_pMapRow, mapfield::headMapId);
    CMapNode* root = document ? document->GetRootNode() : nullptr;
    if (root == nullptr)
        return FALSE;
    // Has to come before the first insertion, as the image of each item is chosen from the error
    // flag set here.
    ComputeErrorBelow(root);
    const HTREEITEM rootItem =
        InsertTreeItem(m_strMapName, root->GetImageIndex(root->GetErrorBelow()), root, TVI_ROOT, TVI_LAST);
    if (rootItem == nullptr)
        return FALSE;
    root->SetTreeItem(rootItem);
    if (!FillChildren(root, rootItem, FALSE))
        return FALSE;
    // Only the root is opened. The test for children keeps a map without shown nodes from being
    // reported as a failure, because an item with no children cannot be expanded.
    if (ItemHasChildren(rootItem) && !Expand(rootItem, TVE_EXPAND)) {
        ReportWithName(maptreemsg::kCannotExpand, __LINE__);
        return FALSE;
    }
    return TRUE;
}

void CMapTreeCtl::Reset() {
    // An open editor holds nodes of the document that goes now.
    CloseOpenEditor();
    // The window may not exist yet or any more. The manager, the pane and the editable flag are
    // left as they are, so the same tree can be filled again.
    if (IsWindow())
        DeleteAllItems();
    m_pDocument = nullptr;
    m_pMapObject = nullptr;
    m_pMapRow = nullptr;
    m_strMapName.clear();
    m_hContextItem = nullptr;
}

HTREEITEM CMapTreeCtl::InsertTreeItem(const std::string& text, int image, CMapNode* node, HTREEITEM parent,
                                      HTREEITEM after) {
    // The same image serves the normal and the selected state. The item data is a plain pointer
    // that the tree does not own, so an item must not outlive its node.
    const HTREEITEM item = InsertItem(text, image, image, reinterpret_cast<DWORD_PTR>(node), parent, after);
    if (item == nullptr)
        ReportWithName(maptreemsg::kCannotAddNode, __LINE__);
    return item;
}

// The null node is what marks a placeholder: GetNode returns nullptr for it. Its presence gives
// the recursive element a child and so an expand button, though the model holds no children yet.
BOOL CMapTreeCtl::AddPlaceholder(CMapNode* node, HTREEITEM item) {
    const int image = node->GetImageIndex(node->GetErrorBelow());
    return InsertTreeItem(kRecursionPlaceholder, image, nullptr, item, TVI_FIRST) != nullptr;
}

BOOL CMapTreeCtl::FillChildren(CMapNode* node, HTREEITEM item, BOOL restore) {
    for (int i = 0; i < node->GetChildCount(); ++i) {
        CMapNode* child = node->GetChild(i);
        if (!maptreerules::IsShown(*child))
            continue;
        const HTREEITEM childItem = InsertTreeItem(
            BuildNodeLabel(child), child->GetImageIndex(child->GetErrorBelow()), child, item, TVI_LAST);
        if (childItem == nullptr)
            return FALSE;
        // The old handle has to be read before SetTreeItem replaces it. With restore set, the
        // previous items must still be in the control; without it the handle is never queried, so
        // a stale one does no harm.
        const HTREEITEM previous = child->GetTreeItem();
        const BOOL wasExpanded = restore && previous != nullptr && IsExpanded(previous);
        child->SetTreeItem(childItem);
        if (child->GetChildCount() > 0) {
            if (!FillChildren(child, childItem, restore))
                return FALSE;
            // Opened only after its children are in, because expanding an item that has none does
            // nothing.
            if (wasExpanded)
                Expand(childItem, TVE_EXPAND);
        } else if (child->GetRecursionTarget() != nullptr && !AddPlaceholder(child, childItem)) {
            return FALSE;
        }
    }
    return TRUE;
}

CMapNode* CMapTreeCtl::GetNode(HTREEITEM item) const {
    return item != nullptr ? PointerOf<CMapNode>(GetItemData(item)) : nullptr;
}

std::string CMapTreeCtl::BuildNodeLabel(CMapNode* node) {
    std::string label;
    // The step may be run more than once, so the label is cleared at the start of each attempt;
    // otherwise text from a failed attempt would stay in front.
    RunWithRetry(kModule, __LINE__, [&] {
        label.clear();
        if (node->IsRoot()) {
            label = m_strMapName;
        } else if (node->IsGroup() && (node->IsCommand() || node->IsComment())) {
            // Groups are tested before plain commands and comments because a group can also be
            // either; it shows its own text, with no error text added.
            label = node->GetText();
        } else if (node->IsCommand()) {
            label = node->GetText();
            if (label.empty())
                node->GetJoinedCommand(label);
            if (node->HasError())
                label += " (" + node->GetErrorText() + ")";
        } else if (node->IsComment()) {
            node->GetJoinedComment(label);
        } else if (node->IsDocumentNode() && node->IsBound()) {
            // A bound element with display text "A", description "note" and error text "E" becomes
            // "A [note] (E)"; empty parts leave no brackets behind.
            label = node->GetItemDisplayText();
            if (const std::string note = node->GetItem()->GetDescription(); !note.empty())
                label += " [" + note + "]";
            if (node->HasError())
                label += " (" + node->GetErrorText() + ")";
        } else if (node->IsDocumentNode()) {
            // This label stands unless the node has a reference (an id of 0 or more), a document
            // is set and the path is found.
            label = std::string("(") + maptext::kUndefined + ")";
            std::string path;
            BOOL found = FALSE;
            if (node->GetRefId() >= 0 && m_pDocument != nullptr &&
                m_pDocument->GetReferencePath(node->GetRefId(), path, found) && found)
                label = UndefinedPathLabel(path);
        } else {
            label = node->GetText();
        }
        return TRUE;
    });
    return label;
}

// ---- images ----

void CMapTreeCtl::ComputeErrorBelow(CMapNode* node) {
    // Children are settled before their parent. In a chain root, A, B where only B shows an error,
    // B gets FALSE, since a node's own error does not count, while A and the root get TRUE. The
    // loop does not stop at the first hit because each child needs its own flag, and deleted
    // children are left out with their whole subtree.
    BOOL below = FALSE;
    for (int i = 0; i < node->GetChildCount(); ++i) {
        CMapNode* child = node->GetChild(i);
        if (child->IsDeleted())
            continue;
        ComputeErrorBelow(child);
        if (child->ShowsError() || child->GetErrorBelow())
            below = TRUE;
    }
    node->SetErrorBelow(below);
}

void CMapTreeCtl::RefreshOwnImage(CMapNode* node) {
    // Unlike ComputeErrorBelow, this looks one level down and relies on the children's stored
    // flags being current, so it can stop at the first error. A node without an item still gets
    // its flag.
    BOOL below = FALSE;
    for (int i = 0; i < node->GetChildCount() && !below; ++i) {
        const CMapNode* child = node->GetChild(i);
        below = !child->IsDeleted() && (child->ShowsError() || child->GetErrorBelow());
    }
    node->SetErrorBelow(below);
    if (const HTREEITEM item = node->GetTreeItem()) {
        const int image = node->GetImageIndex(below);
        SetItemImage(item, image, image);
    }
}

void CMapTreeCtl::RefreshImages(CMapNode* node) {
    // The order from the node upwards matters: each parent reads the flag its child was given one
    // step before.
    for (; node != nullptr; node = node->GetParent())
        RefreshOwnImage(node);
}

// ---- recursive elements ----

BOOL CMapTreeCtl::ExpandRecursiveNode(CMapNode* node) {
    // TRUE means there is nothing to do as well as success; FALSE comes only from a failed copy.
    // The child count makes the copy happen once, since a filled element no longer passes.
    if (node == nullptr || node->IsRoot() || !node->IsDocumentNode() ||
        node->GetRecursionTarget() == nullptr || node->GetChildCount() > 0)
        return TRUE;
    const HTREEITEM item = node->GetTreeItem();
    const HTREEITEM target = node->GetRecursionTarget()->GetTreeItem();
    if (item == nullptr || target == nullptr)
        return TRUE;
    // The placeholder is looked up before copying, while it is still the first child, and removed
    // only after the copy succeeds. On failure it stays, and the element keeps its expand button.
    // The later check for a null node protects a real item from being deleted.
    const HTREEITEM placeholder = GetChildItem(item);
    if (!CopyChildren(target, item, TRUE, FALSE, FALSE))
        return FALSE;
    if (placeholder != nullptr && GetNode(placeholder) == nullptr)
        DeleteItem(placeholder);
    return TRUE;
}

BOOL CMapTreeCtl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Only the header may be read until the code is known: the click notifications carry just an
    // NMHDR, not a whole NMTREEVIEW.
    const auto* notice = PointerOf<const NMTREEVIEW>(std::uintptr_t(lParam));
    if (message != WM_NOTIFY || notice == nullptr)
        return CCtlTree::OnChildNotify(message, wParam, lParam, result);
    switch (notice->hdr.code) {
    case TVN_ITEMEXPANDING:
        OnItemExpanding(notice, result);
        return TRUE;
    case TVN_BEGINDRAG:
    case TVN_BEGINRDRAG:
        OnBeginDrag(notice->itemNew.hItem);
        *result = TRUE;
        return TRUE;
    case NM_RCLICK:
        OnRightClick();
        *result = TRUE;
        return TRUE;
    // A nonzero result keeps the control from its default action, which would expand or collapse
    // the item on a double click.
    case NM_DBLCLK:
        OnDoubleClick();
        *result = TRUE;
        return TRUE;
    default:
        return CCtlTree::OnChildNotify(message, wParam, lParam, result);
    }
}

void CMapTreeCtl::OnItemExpanding(const NMTREEVIEW* notice, LRESULT* result) {
    *result = 0;
    const HTREEITEM item = notice->itemNew.hItem;
    // Collapsing needs no work, and an item that was expanded before has had its turn. The flag
    // turns away expansions set off by the copying itself. When the copy fails, the result TRUE
    // stops the item from opening.
    if (m_bExpanding || notice->action != TVE_EXPAND || IsExpandedOnce(item))
        return;
    m_bExpanding = TRUE;
    const BOOL expanded = ExpandRecursiveNode(GetNode(item));
    m_bExpanding = FALSE;
    *result = expanded ? 0 : TRUE;
}

// ---- title tip ----

void CMapTreeCtl::OnMouseMove(WPARAM keys, CPoint point) {
    // Nonzero keys mean a mouse button, Shift or Ctrl is held, so no tip appears in the middle of
    // a drag.
    if (keys != 0)
        return;
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    CRect cell;
    // TVHT_ONITEM covers the image and the label but not the indent or the button. The TRUE asks
    // for the rectangle of the text alone, which is why the image needs the extra reach added
    // below.
    if (item == nullptr || !(flags & TVHT_ONITEM) || !GetItemRect(item, &cell, TRUE))
        return;
    ClientToScreen(&cell);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The part of the label inside the client area. With a client from 0 to 200 and a label from
    // 180 to 260, 180 to 200 is visible and tracking starts at 180 - 32 = 148; for a label
    // starting at 10 it would be -22 and is held at the client's edge, 0.
    const CRect visible{std::max(cell.left, client.left), std::max(cell.top, client.top),
                        std::min(cell.right, client.right), std::min(cell.bottom, client.bottom)};
    CRect tracking = visible;
    tracking.left = std::max(visible.left - kTipReachLeft, client.left);
    m_titleTip.Show(cell, GetItemText(item), kTextMargin, kTipRightMargin, &visible, &tracking);
}
