/*
 * Ties each widget item to a heap record, CTreeNodeInfo, and turns clicks, keys and drags into
 * WM_TREE_ messages for the parent window. The link runs three ways: the record holds the item's
 * handle, the item's data holds the record's address, and m_nodes maps handle to record. Code that
 * adds, moves or removes a node has to keep all three in agreement. A record belongs to the tree
 * once it is added, and RemoveNode or DeleteAllNodes frees it. Children can be loaded on demand:
 * opening an item without any sends WM_TREE_LOADCHILDREN, and the parent answers by adding nodes.
 */
#include "editor/Tree.h"

#include "editor/TreeImageTable.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/TreeAppend.h"
#include "services/MessageLog.h"

#include <memory>

namespace {
constexpr const char* kModule = "Tree";
constexpr UINT kNotificationsFailed = 13701;
constexpr UINT kFontFailed = 13702;
constexpr UINT kBitmapFailed = 13703;
constexpr UINT kCreateFailed = 13704;
constexpr UINT kNodeFailed = 13705;
constexpr UINT kTraceStep = 13706;
constexpr int kKeypadPlus = 107;
constexpr int kKeypadMinus = 109;
constexpr int kMarkPosition = 1;
} // namespace

CTree::CTree() = default;

CTree::~CTree() {
    // The quiet form frees the records without messages to the parent and without touching the
    // widget's items.
    DeleteBitmaps();
    DeleteAllNodes(TRUE);
}

BOOL CTree::Create(CWnd* parent, UINT id, DWORD style, int pointSize) {
    m_nPointSize = pointSize;
    m_nId = id;
    if (style == 0)
        style = kDefaultStyle;
    if (!CNodeCtrl::Create(parent, style, id)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed);
        return FALSE;
    }
    return Init();
}

BOOL CTree::Init() {
    // A failure here is reported but does not stop the setup, unlike a missing font size or
    // picture.
    if (!IsNotifying() && !EnableNotifications())
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotificationsFailed);
    if (m_nPointSize <= 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kFontFailed);
        return FALSE;
    }
    SetTreeFont("Arial", m_nPointSize);
    bool imagesLoaded = true;
    for (std::size_t index = 0; index < kTreeImageTable.size(); ++index) {
        auto bitmap = std::make_unique<CBitmap>();
        // The table index doubles as the image number under which nodes refer to a picture. One
        // failure drops the pictures already loaded, yet the emphasis style below is still added
        // before FALSE is returned.
        if (!bitmap->LoadBitmap(kTreeImageTable[index].bitmapId) || AddImage(int(index), bitmap.get()) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kBitmapFailed);
            DeleteBitmaps();
            GetMessageLog().ReportMessage(kModule, __LINE__, kTraceStep, 1);
            imagesLoaded = false;
            break;
        }
        m_bitmaps[index] = std::move(bitmap);
    }
    if (!imagesLoaded)
        GetMessageLog().ReportMessage(kModule, __LINE__, kTraceStep, 2);
    m_nEmphasisStyle = AddStyle();
    if (!imagesLoaded)
        GetMessageLog().ReportMessage(kModule, __LINE__, kTraceStep, 3);
    return imagesLoaded;
}

void CTree::DeleteBitmaps() {
    // Init fills the array from the front and stops at the first failure, so the first empty slot
    // ends the loaded pictures. Each image leaves the widget before its bitmap is freed.
    for (std::size_t index = 0; index < m_bitmaps.size() && m_bitmaps[index]; ++index) {
        RemoveImage(int(index));
        m_bitmaps[index].reset();
    }
}

BOOL CTree::AddNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode) {
    return InsertNode(node, [&](HITEMDESC desc) { return PlaceDesc(desc, relative, mode); });
}

BOOL CTree::AddDetachedNode(CTreeNodeInfo* node) {
    return InsertNode(node, [&](HITEMDESC desc) { return PlaceDescDetached(desc); });
}

BOOL CTree::AttachNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode) {
    // A scratch description: PlaceDesc works out the parent and the preceding item, and AttachItem
    // uses these to place an item that already exists, such as one made by AddDetachedNode.
    ItemDesc place;
    return node != nullptr && node->m_hItem != nullptr && PlaceDesc(&place, relative, mode) == 0 &&
           AttachItem(node->m_hItem, place.parent, place.after);
}

// Returns 0 for success, as the widget's description calls do. TREE_ADD_TOP ignores the relative;
// TREE_ADD_CHILD and TREE_ADD_RELATIVE fail with 1 when it is null or has no item; an unknown mode
// leaves the description as it was and succeeds.
int CTree::PlaceDesc(HITEMDESC desc, CTreeNodeInfo* relative, int mode) {
    HTREEITEM relativeItem = relative != nullptr ? relative->m_hItem : nullptr;
    if (mode == TREE_ADD_TOP)
        return PlaceDescAtTop(1, desc);
    if (mode == TREE_ADD_BEFORE || mode == TREE_ADD_AFTER)
        return PlaceDescBeside(relativeItem, mode == TREE_ADD_BEFORE, 1, desc);
    if (mode == TREE_ADD_CHILD)
        return relativeItem != nullptr ? PlaceDescUnder(relativeItem, 1, desc) : 1;
    if (mode == TREE_ADD_RELATIVE)
        return relativeItem != nullptr ? PlaceDescRelative(relativeItem, 1, desc) : 1;
    return 0;
}

// Shared by AddNode and AddDetachedNode, which differ in the place callback alone. On failure the
// node is neither freed nor entered in m_nodes, so it stays with the caller.
BOOL CTree::InsertNode(CTreeNodeInfo* node, const std::function<int(HITEMDESC)>& place) {
    HITEMDESC desc = NewItemDesc();
    HTREEITEM item = nullptr;
    bool added = false;
    if (desc != nullptr) {
        // The lambda gives the steps a single exit, so the description is freed whether they
        // succeed or not.
        added = [&] {
            // A node joins the tree with its text in columns already: at its tab stops, or one blank apart
            // for a node without (the widget's own stops are far wider than a row's short columns).
            std::vector<int> stops;
            // The stops end with -1: {40, 90, -1} yields 40 and 90.
            for (int i = 0; node->m_pNumbers != nullptr && node->m_pNumbers[i] != -1; ++i)
                stops.push_back(node->m_pNumbers[i]);
            if (SetDescText(desc, InColumns(node->m_strText, stops)) != 0)
                return false;
            for (std::size_t position = 0; position < node->m_images.size(); ++position)
                if (SetDescImage(desc, int(position), int(node->m_images[position])) != 0)
                    return false;
            if ((node->m_wFlags & NODE_EMPHASIS) && SetDescStyle(desc, m_nEmphasisStyle) != 0)
                return false;
            // The click, key and open handlers read this pointer back with GetItemData and pass it
            // to the parent.
            if (SetDescData(desc, DWORD_PTR(node)) != 0)
                return false;
            if (place(desc) != 0)
                return false;
            item = InsertDesc(desc);
            if (item == nullptr)
                return false;
            if (node->m_pNumbers != nullptr && SetItemNumbers(item, int(stops.size()), stops.data()) != 0)
                return false;
            // Entered last, after the final step that can return false, so a failed insert leaves
            // no handle in the map.
            m_nodes.Insert(item, node);
            return true;
        }();
        FreeItemDesc(desc);
    }
    if (added) {
        node->m_hItem = item;
        return TRUE;
    }
    // Reached with an item when the insert worked but its tab stops were refused; the half-made
    // item is taken out again.
    if (item != nullptr)
        DeleteNode(item);
    GetMessageLog().ReportMessage(kModule, __LINE__, kNodeFailed);
    return FALSE;
}

// Adds many query rows in one widget call instead of one InsertNode each. No rows counts as
// success; a parent that is null or has no item counts as failure.
BOOL CTree::AddRowNodes(CTreeNodeInfo* parent, int objectType, int kind,
                        const std::vector<QueryRowNode>& rows) {
    if (rows.empty())
        return TRUE;
    std::vector<std::unique_ptr<CTreeNodeInfo>> nodes;
    std::vector<TextAndData> items;
    nodes.reserve(rows.size());
    items.reserve(rows.size());
    for (const QueryRowNode& row : rows) {
        auto node = std::make_unique<CTreeNodeInfo>();
        node->SetTypeImage(objectType, -1);
        node->m_strText = row.text;
        // The record keeps the row's index, through which its row can be found again.
        node->m_dwData = DWORD_PTR(row.index);
        node->m_nKind = kind;
        // The item data is the record's address, which stays the same when the owning pointer
        // moves into nodes.
        items.push_back({node->m_strText, DWORD_PTR(node.get())});
        nodes.push_back(std::move(node));
    }
    // The rows share their image, so the first row's stands for all.
    ImageNumbers images{-1, -1, -1, -1};
    for (std::size_t position = 0; position < nodes.front()->m_images.size(); ++position)
        images[position] = int(nodes.front()->m_images[position]);
    const std::vector<HTREEITEM> added = parent != nullptr && parent->m_hItem != nullptr
                                             ? AppendItemsUnder(parent->m_hItem, images, items)
                                             : std::vector<HTREEITEM>();
    // The handles are matched to the records by position, so a differing count fails the whole
    // batch.
    if (added.size() != nodes.size()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNodeFailed);
        return FALSE;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->m_hItem = added[i];
        // Ownership passes from the local list to the tree here; until this point nodes would free
        // the records.
        m_nodes.Insert(added[i], nodes[i].release());
    }
    return TRUE;
}

void CTree::EndRowNodes(CTreeNodeInfo*) {
    // AddRowNodes leaves this step to its caller, so several batches can share one call.
    ShowAppendedItems(*this);
}

BOOL CTree::MoveNode(CTreeNodeInfo* node, CTreeNodeInfo* relative, int mode) {
    // The item is deleted and built anew, which would lose its children, so only a node without
    // any can be moved.
    if (node == nullptr || node->m_hItem == nullptr || HasChildItems(node->m_hItem))
        return FALSE;
    m_nodes.Erase(node->m_hItem);
    DeleteNode(node->m_hItem);
    node->m_hItem = nullptr;
    // The record survives but gets a new handle; a handle kept elsewhere from before the move is
    // stale.
    return AddNode(node, relative, mode);
}

// Removing an item removes its branch: the records below it go with it (deepest first, each announced), so
// no record is left behind under an item that no longer exists.
void CTree::RemoveNode(CTreeNodeInfo* node) {
    std::vector<CTreeNodeInfo*> below;
    // Collected first, because the child links can no longer be walked once the item is deleted.
    CollectRecordsBelow(node->m_hItem, below);
    DeleteNode(node->m_hItem);
    below.push_back(node);
    for (CTreeNodeInfo* record : below) {
        // When the message arrives, the item and its map entry are gone but the record can still
        // be read; it is freed right after. For A holding B holding C the order is C, B, A.
        m_nodes.Erase(record->m_hItem);
        SendToParent(WM_TREE_NODEDELETED, record);
        delete record;
    }
}

// An item without a record adds nothing itself, but the records below it are still collected.
void CTree::CollectRecordsBelow(HTREEITEM item, std::vector<CTreeNodeInfo*>& records) const {
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child)) {
        CollectRecordsBelow(child, records);
        if (CTreeNodeInfo* record = NodeFromHandle(child))
            records.push_back(record);
    }
}

BOOL CTree::SetNodeText(CTreeNodeInfo* node, const std::string& text) {
    // The record takes the new text only after the widget has accepted it, so the two do not drift
    // apart.
    if (node == nullptr || node->m_hItem == nullptr || !CNodeCtrl::SetNodeText(node->m_hItem, text))
        return FALSE;
    node->m_strText = text;
    return TRUE;
}

void CTree::DeleteAllNodes(BOOL quiet) {
    // Records freed earlier in the walk stay in m_nodes until Clear, so a handler of
    // WM_TREE_NODEDELETED must not look up other nodes.
    m_nodes.ForEach([&](CTreeNodeInfo* node) {
        if (!quiet)
            SendToParent(WM_TREE_NODEDELETED, node);
        delete node;
    });
    m_nodes.Clear();
    if (!quiet)
        DeleteAllItems();
}

BOOL CTree::SetMark(CTreeNodeInfo* node, BOOL marked) {
    if (marked)
        node->m_wFlags |= NODE_MARKED;
    else
        node->m_wFlags &= WORD(~NODE_MARKED);
    // Position 1 is the second picture, counted from 0. The flag above has changed even if the
    // widget refuses the image.
    return SetItemImage(node->m_hItem, kMarkPosition, marked ? kTreeImageMarked : kTreeImageUnmarked) == 0;
}

// Marks the node and, if asked, the chain above it; nodes below are not touched.
BOOL CTree::MarkBranch(CTreeNodeInfo* node, BOOL withAncestors) {
    if (node->m_hItem == nullptr || !SetMark(node, TRUE))
        return FALSE;
    if (!withAncestors)
        return TRUE;
    for (HTREEITEM item = GetParentItem(node->m_hItem); item != nullptr && CheckItem(item);
         item = GetParentItem(item)) {
        CTreeNodeInfo* ancestor = NodeFromHandle(item);
        if (ancestor == nullptr)
            continue;
        // A marked ancestor is taken to mean that those above it are marked too, so the climb
        // ends. With N under F under R and R marked, N and F are marked and R stops it.
        if (ancestor->m_wFlags & NODE_MARKED)
            break;
        if (!SetMark(ancestor, TRUE))
            return FALSE;
    }
    return TRUE;
}

BOOL CTree::UnmarkBranch(CTreeNodeInfo* node, BOOL withAncestors, UINT stopImage) {
    // Cleared first, so that the search for marked children in the parent does not count this
    // node.
    if (!SetMark(node, FALSE))
        return FALSE;
    if (!withAncestors)
        return TRUE;
    for (HTREEITEM item = GetParentItem(node->m_hItem); item != nullptr && CheckItem(item);
         item = GetParentItem(item)) {
        CTreeNodeInfo* ancestor = NodeFromHandle(item);
        if (ancestor == nullptr || (!ancestor->m_images.empty() && ancestor->m_images[0] == stopImage))
            break;
        // An ancestor keeps its mark while any direct child has one. If F holds marked N1 and N2,
        // unmarking N1 leaves F alone; unmarking N2 then clears F and climbs on.
        bool childMarked = false;
        for (HTREEITEM child = GetChildItem(item); child != nullptr && !childMarked;
             child = GetNextSiblingItem(child)) {
            const CTreeNodeInfo* record = NodeFromHandle(child);
            childMarked = record != nullptr && (record->m_wFlags & NODE_MARKED);
        }
        if (childMarked)
            break;
        if (!SetMark(ancestor, FALSE))
            return FALSE;
    }
    return TRUE;
}

// The flag is kept in the record as well, so InsertNode can give the style back when MoveNode
// rebuilds the item. Switching off returns TRUE whatever the widget answers.
BOOL CTree::SetNodeEmphasis(CTreeNodeInfo* node, BOOL on) {
    if (on) {
        node->m_wFlags |= NODE_EMPHASIS;
        return SetItemStyle(node->m_hItem, m_nEmphasisStyle) == 0;
    }
    node->m_wFlags &= WORD(~NODE_EMPHASIS);
    SetItemStyle(node->m_hItem, -1);
    return TRUE;
}

void CTree::SelectNode(CTreeNodeInfo* node) {
    if (node->m_hItem != nullptr)
        SelectItem(node->m_hItem, TRUE);
}

// Closes the items directly below root number n but not the root itself; a missing root counts as
// success.
BOOL CTree::CollapseChildren(int n) {
    CTreeNodeInfo* root = GetRootNode(n);
    if (root == nullptr)
        return TRUE;
    for (HTREEITEM child = GetChildItem(root->m_hItem); child != nullptr; child = GetNextSiblingItem(child))
        if (ExpandItem(child, FALSE) != 0)
            return FALSE;
    return TRUE;
}

BOOL CTree::ExpandAll(CTreeNodeInfo* node) {
    if (node == nullptr)
        node = GetRootNode(0);
    if (node == nullptr)
        return TRUE;
    // The load request is sent, not posted, so children the parent adds while handling it are
    // visited by the loop below. A null node means the first root.
    if (HasChildItems(node->m_hItem))
        ExpandItem(node->m_hItem, TRUE);
    else
        SendToParent(WM_TREE_LOADCHILDREN, node);
    for (HTREEITEM child = GetChildItem(node->m_hItem); child != nullptr; child = GetNextSiblingItem(child))
        if (CTreeNodeInfo* record = NodeFromHandle(child))
            ExpandAll(record);
    return TRUE;
}

// A null handle gives nullptr, so the navigation methods below can pass on the result at the end
// of a branch or list.
CTreeNodeInfo* CTree::NodeFromHandle(HTREEITEM item) const {
    return item != nullptr ? m_nodes.Find(item) : nullptr;
}

CTreeNodeInfo* CTree::GetParentNode(CTreeNodeInfo* node) const {
    return NodeFromHandle(GetParentItem(node->m_hItem));
}

CTreeNodeInfo* CTree::GetFirstChildNode(CTreeNodeInfo* node) const {
    return node->m_hItem != nullptr ? NodeFromHandle(GetChildItem(node->m_hItem)) : nullptr;
}

CTreeNodeInfo* CTree::GetNextSiblingNode(CTreeNodeInfo* node) const {
    return NodeFromHandle(GetNextSiblingItem(node->m_hItem));
}

CTreeNodeInfo* CTree::GetPrevSiblingNode(CTreeNodeInfo* node) const {
    return NodeFromHandle(GetPrevSiblingItem(node->m_hItem));
}

// Counts items directly below the node, whether or not they have a record.
int CTree::GetChildCount(CTreeNodeInfo* node) const {
    int count = 0;
    if (node->m_hItem != nullptr)
        for (HTREEITEM child = GetChildItem(node->m_hItem); child != nullptr;
             child = GetNextSiblingItem(child))
            ++count;
    return count;
}

CTreeNodeInfo* CTree::NodeAtPoint(CPoint screen) {
    ScreenToClient(&screen);
    // The hit is read back through GetNotifyNode, the same place from which the notification
    // handlers take their item.
    HitTestPoint(screen);
    return NodeFromHandle(GetNotifyNode());
}

void CTree::SetDropTarget(CTreeNodeInfo* node, BOOL) {
    SetDropHighlight(node->m_hItem);
}

// The tree's id lets one parent tell several trees apart. Without a parent the result is 0, which
// OnItemOpen and OnDeleteKey treat as not handled.
LRESULT CTree::SendToParent(UINT message, CTreeNodeInfo* node) {
    CWnd* parent = GetParent();
    return parent != nullptr ? parent->SendMessage(message, WPARAM(m_nId), LPARAM(node)) : 0;
}

LRESULT CTree::SendToParent(UINT message, DWORD_PTR data) {
    return SendToParent(message, reinterpret_cast<CTreeNodeInfo*>(data));
}

int CTree::OnItemClick() {
    const HTREEITEM item = GetNotifyNode();
    // A click on the mark sends a tick in place of WM_TREE_CLICKED, not both.
    if (m_bTicksMarks && IsOnMarkPicture(item, GetLastPressPoint()))
        PostTick(item);
    else
        SendToParent(WM_TREE_CLICKED, GetItemData(item));
    return 0;
}

// The mark is the last picture before the text, on trees that mark their nodes.
BOOL CTree::IsOnMarkPicture(HTREEITEM item, CPoint point) const {
    const CTreeNodeInfo* node = NodeFromHandle(item);
    if (node == nullptr || node->m_images.size() <= std::size_t(kMarkPosition) ||
        !m_bitmaps[kTreeImageUnmarked])
        return FALSE;
    UINT where = 0;
    CRect text;
    BITMAP mark{};
    // The hit test limits the point to the item's pictures, so only the left edge of the mark
    // remains to be checked.
    if (HitTest(point, &where) != item || (where & TVHT_ONITEMICON) == 0 || !GetItemRect(item, &text, TRUE) ||
        m_bitmaps[kTreeImageUnmarked]->GetBitmap(&mark) == 0)
        return FALSE;
    // The style leaves a few pixels between the picture and the text.
    constexpr int kPictureGap = 6;
    // With the text at 60 and a mark 16 wide, the mark is hit from x = 38 on.
    return point.x >= text.left - mark.bmWidth - kPictureGap;
}

// Posted, so the parent acts after the current click or key is finished. It carries the handle
// rather than the record, which could be deleted before the message is read.
void CTree::PostTick(HTREEITEM item) {
    if (CWnd* parent = GetParent(); parent != nullptr && item != nullptr)
        parent->PostMessage(WM_TREE_TICK, WPARAM(m_nId), reinterpret_cast<LPARAM>(item));
}

int CTree::OnItemRightClick() {
    SendToParent(WM_TREE_RCLICK, GetItemData(GetNotifyNode()));
    return 0;
}

int CTree::OnBeginDrag() {
    SendToParent(WM_TREE_BEGINDRAG, GetSelectedNodeInfo());
    return 0;
}

int CTree::OnItemOpen() {
    HTREEITEM item = GetNotifyNode();
    if (item == nullptr)
        return 0;
    const int key = GetNotifyKey();
    // A nonzero answer means the parent has dealt with the double click, and the item is neither
    // opened nor closed. The keypad signs and a set notify flag skip this question.
    if (key != kKeypadPlus && key != kKeypadMinus && !GetNotifyFlag() &&
        SendToParent(WM_TREE_DBLCLICK, GetItemData(item)) != 0)
        return 0;
    if (IsNotifyItemOpen()) {
        ExpandItem(item, FALSE);
        SendToParent(WM_TREE_COLLAPSED, NodeFromHandle(item));
        return 0;
    }
    // Only 0 lets the item open; another answer prevents that, but the selection below still moves
    // to the item.
    if (SendToParent(WM_TREE_BEFOREEXPAND, GetItemData(item)) == 0) {
        if (HasChildItems(item))
            ExpandItem(item, TRUE);
        else
            SendToParent(WM_TREE_LOADCHILDREN, NodeFromHandle(item));
    }
    if (HTREEITEM selected = GetSelectedNode())
        SelectItem(selected, FALSE);
    SelectItem(item, TRUE);
    return 0;
}

void CTree::OnDeleteKey() {
    HTREEITEM selected = GetSelectedNode();
    CTreeNodeInfo* node = NodeFromHandle(selected);
    // Deleting is left to the parent; the beep tells the user that no node was selected or that
    // the parent answered 0.
    if (node != nullptr && SendToParent(WM_TREE_DELETEKEY, GetItemData(selected)) != 0)
        return;
    MessageBeep(MB_ICONEXCLAMATION);
}

void CTree::OnSignKey(int ch) {
    HTREEITEM item = GetSelectedNode();
    if (item == nullptr)
        return;
    // Minus acts on an open item and plus on a closed one; other combinations do nothing.
    // WM_TREE_BEFOREEXPAND is not sent on this path.
    if (IsItemExpanded(item)) {
        if (ch == '-') {
            ExpandItem(item, FALSE);
            SelectItem(item, TRUE);
            SendToParent(WM_TREE_COLLAPSED, NodeFromHandle(item));
        }
    } else if (ch == '+') {
        if (HasChildItems(item))
            ExpandItem(item, TRUE);
        else
            SendToParent(WM_TREE_LOADCHILDREN, NodeFromHandle(item));
    }
}

LRESULT CTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Delete is caught as a key press because it produces no WM_CHAR, while the signs are taken as
    // characters, whichever key typed them.
    if (message == WM_KEYDOWN && wParam == VK_DELETE)
        OnDeleteKey();
    else if (message == WM_CHAR && (wParam == '+' || wParam == '-'))
        OnSignKey(int(wParam));
    else if (message == WM_CHAR && wParam == ' ' && m_bTicksMarks)
        PostTick(GetCaretItem());
    // The base class sees every message, including the keys handled above.
    return CNodeCtrl::WindowProc(message, wParam, lParam);
}
