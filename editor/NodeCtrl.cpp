/*
 * Adapts a tree control to a node interface built on item descriptors, numbered images and its own
 * notification codes. An item is made by NewItemDesc, the SetDesc calls, one PlaceDesc call and
 * InsertDesc, after which FreeItemDesc releases the descriptor; images must be registered with
 * AddImage first. Once EnableNotifications has succeeded, OnChildNotify translates window
 * notifications and Notify passes them to the handlers. Tab stops are kept per item handle, so
 * deletions have to go through DeleteNode or DeleteAllItems to clear them. Most int results are 0
 * for success and 1 for failure.
 */
#include "editor/NodeCtrl.h"

#include "editor/TreeColumns.h"

#include "platform/ui/ChildControl.h"
#include "platform/ui/DialogTemplate.h"

CNodeCtrl::CNodeCtrl() = default;
CNodeCtrl::~CNodeCtrl() = default;

BOOL CNodeCtrl::Create(CWnd* parent, DWORD style, UINT id) {
    if (parent == nullptr)
        return FALSE;
    CRect area;
    parent->GetClientRect(&area);
    // The template's position and size are zero because the control takes the parent's whole
    // client area.
    const DialogControl line{ControlKind::TreeView, int(id), "", style, 0, 0, 0, 0};
    if (!CreateChildControl(*this, &CTreeCtrl::CreateWidget, line, area, parent))
        return FALSE;
    SetOwnerOpensItems();
    return TRUE;
}

int CNodeCtrl::Notify(int code) {
    switch (code) {
    case kNodeNotifyOpen:
        return OnItemOpen();
    case kNodeNotifyClick:
        return OnItemClick();
    case kNodeNotifyBeginDrag:
        return OnBeginDrag();
    case kNodeNotifyRightClick:
        return OnItemRightClick();
    case 1234:
        return OnNotify1234();
    case 1244:
        return OnNotify1244();
    default:
        return 0;
    }
}

BOOL CNodeCtrl::EnableNotifications() {
    // Turns on only when the window exists, so call it after Create; until then notifications go
    // to the base class.
    m_notifying = IsWindow();
    return m_notifying;
}

// The layer's notifications become the node tree's codes; the tree's parent never sees them itself.
BOOL CNodeCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_NOTIFY || !m_notifying)
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Cleared before any handler runs, so a hit item left from an earlier notification is not
    // taken for this one.
    m_hitItem = nullptr;
    switch (header->code) {
    case NM_CLICK:
        Notify(kNodeNotifyClick);
        return TRUE;
    case NM_RCLICK:
        Notify(kNodeNotifyRightClick);
        return TRUE;
    case TVN_BEGINDRAG: {
        // The node library drags the selected node: the pressed one, even when the pointer left its row
        // before the move counted as a drag.
        const HTREEITEM pressed = reinterpret_cast<const NMTREEVIEW*>(lParam)->itemNew.hItem;
        if (pressed != nullptr && GetSelectedItem() != pressed)
            SelectItem(pressed);
        Notify(kNodeNotifyBeginDrag);
        return TRUE;
    }
    // Double click, Enter and an expansion about to happen all count as the same request to open.
    case NM_DBLCLK:
    case NM_RETURN:
    case TVN_ITEMEXPANDING:
        Notify(kNodeNotifyOpen);
        return TRUE;
    default:
        return CTreeCtrl::OnChildNotify(message, wParam, lParam, result);
    }
}

int CNodeCtrl::AddImage(int index, const CBitmap* bitmap) {
    if (bitmap == nullptr || index < 0)
        return -1;
    // Only the pointer is stored, so the bitmap must outlive its use here. Registering an index
    // again replaces the entry.
    m_imageTable[index] = bitmap;
    return index;
}

int CNodeCtrl::AddStyle() {
    // A style is only a number: InsertDesc and SetItemStyle look at nothing but whether it is
    // negative.
    return m_styles++;
}

CNodeCtrl::HITEMDESC CNodeCtrl::NewItemDesc() {
    auto desc = std::make_unique<ItemDesc>();
    // The address is taken before the move, which leaves desc empty. The map owns the descriptor,
    // and the handle is good until FreeItemDesc.
    HITEMDESC handle = desc.get();
    m_descs.emplace(handle, std::move(desc));
    return handle;
}

int CNodeCtrl::SetDescText(HITEMDESC desc, const std::string& text) {
    desc->text = text;
    return 0;
}

int CNodeCtrl::SetDescImage(HITEMDESC desc, int position, int image) {
    // Refusing unregistered images here is what lets InsertDesc look up its bitmaps without a
    // check.
    if (position < 0 || position >= int(desc->images.size()) || !m_imageTable.contains(image))
        return 1;
    desc->images[position] = image;
    return 0;
}

int CNodeCtrl::SetDescStyle(HITEMDESC desc, int style) {
    desc->style = style;
    return 0;
}

int CNodeCtrl::SetDescData(HITEMDESC desc, DWORD_PTR data) {
    desc->data = data;
    return 0;
}

int CNodeCtrl::PlaceDescUnder(HTREEITEM parent, int, HITEMDESC desc) {
    desc->parent = parent != nullptr ? parent : TVI_ROOT;
    desc->after = TVI_LAST;
    return 0;
}

int CNodeCtrl::PlaceDescBeside(HTREEITEM sibling, BOOL before, int, HITEMDESC desc) {
    if (sibling == nullptr)
        return 1;
    HTREEITEM parent = GetParentItem(sibling);
    desc->parent = parent != nullptr ? parent : TVI_ROOT;
    if (!before) {
        desc->after = sibling;
    } else {
        HTREEITEM previous = GetPrevSiblingItem(sibling);
        // An item can only be inserted after another, so "before" means after the previous
        // sibling. With siblings A and B, before B is after A, and before A, which has none, is
        // TVI_FIRST.
        desc->after = previous != nullptr ? previous : TVI_FIRST;
    }
    return 0;
}

// A relative item goes right after the item, at its level.
int CNodeCtrl::PlaceDescRelative(HTREEITEM item, int flag, HITEMDESC desc) {
    return PlaceDescBeside(item, FALSE, flag, desc);
}

int CNodeCtrl::PlaceDescDetached(HITEMDESC desc) {
    desc->parent = TVI_DETACHED;
    desc->after = TVI_LAST;
    return 0;
}

HTREEITEM CNodeCtrl::InsertDesc(HITEMDESC desc) {
    // The descriptor is only read, so it remains allocated and can be inserted again until it is
    // freed.
    return InsertItem(desc->text, desc->data, Bitmaps(desc->images), desc->images, desc->style >= 0,
                      desc->parent, desc->after);
}

std::vector<HTREEITEM> CNodeCtrl::AppendItemsUnder(HTREEITEM parent, const ImageNumbers& images,
                                                   const std::vector<TextAndData>& items) {
    // All images are checked before anything is added, so an unknown number adds no items at all.
    // Negative numbers mark unused positions and pass.
    for (int image : images)
        if (image >= 0 && !m_imageTable.contains(image))
            return {};
    return AppendItems(parent != nullptr ? parent : TVI_ROOT, items, Bitmaps(images), images);
}

void CNodeCtrl::FreeItemDesc(HITEMDESC desc) {
    m_descs.erase(desc);
}

int CNodeCtrl::SetItemNumbers(HTREEITEM item, int count, const int* numbers) {
    if (item == nullptr || count < 0 || (count > 0 && numbers == nullptr))
        return 1;
    // The numbers are copied, and a count of 0 removes the entry. Text already shown is not laid
    // out again, so set the numbers before calling SetNodeText.
    if (count == 0)
        m_tabStops.erase(item);
    else
        m_tabStops[item].assign(numbers, numbers + count);
    return 0;
}

std::string CNodeCtrl::InColumns(const std::string& text, const std::vector<int>& stops) {
    if (text.find('\t') == std::string::npos)
        return text;
    // A tree of many nodes measures its font once, not per node.
    const CFont font = GetFont();
    // The measures are rebuilt only when the font has changed; the lambda holds its own copy of
    // the font because it outlives this call.
    if (!m_pMeasures || !(m_measuredFont == font)) {
        m_measuredFont = font;
        m_pMeasures = std::make_unique<TreeFontMeasures>(
            [font](const std::string& part) { return int(font.GetTextExtent(part).cx); });
    }
    return LayOutTreeColumns(text, stops, *m_pMeasures);
}

BOOL CNodeCtrl::SetNodeText(HTREEITEM item, const std::string& text) {
    const auto stops = m_tabStops.find(item);
    // An item without stops of its own is laid out with an empty list.
    return SetItemText(item, InColumns(text, stops == m_tabStops.end() ? std::vector<int>{} : stops->second));
}

void CNodeCtrl::ForgetTabStops(HTREEITEM item) {
    if (m_tabStops.empty())
        return;
    // Entries of the whole subtree go, since deleting the item deletes its children too and a
    // later item could get the same handle and inherit old stops. This must run before DeleteItem,
    // while the children can still be walked.
    for (HTREEITEM child = GetChildItem(item); child != nullptr; child = GetNextSiblingItem(child))
        ForgetTabStops(child);
    m_tabStops.erase(item);
}

void CNodeCtrl::DeleteNode(HTREEITEM item) {
    if (item == nullptr)
        return;
    ForgetTabStops(item);
    DeleteItem(item);
}

void CNodeCtrl::DeleteAllItems() {
    m_tabStops.clear();
    CTreeCtrl::DeleteAllItems();
}

int CNodeCtrl::SetItemImage(HTREEITEM item, int position, int image) {
    ImageNumbers images;
    // The image numbers are fetched first because the range check depends on their size.
    if (!GetItemImageNumbers(item, images) || position < 0 || position >= int(images.size()) ||
        !m_imageTable.contains(image))
        return 1;
    images[position] = image;
    SetItemImageNumbers(item, images);
    // The numbers and the bitmaps are stored separately and must be updated together, or the next
    // change would start from outdated numbers.
    SetItemImages(item, Bitmaps(images));
    return 0;
}

std::vector<const CBitmap*> CNodeCtrl::Bitmaps(const ImageNumbers& images) {
    std::vector<const CBitmap*> bitmaps;
    // Unused positions are skipped, so the result can be shorter: {3, -1, 5} gives the bitmaps of
    // 3 and 5. Numbers must be registered beforehand, because the lookup would add a null entry
    // for an unknown one.
    for (int image : images)
        if (image >= 0)
            bitmaps.push_back(m_imageTable[image]);
    return bitmaps;
}

int CNodeCtrl::SetItemStyle(HTREEITEM item, int style) {
    return SetItemBold(item, style >= 0) ? 0 : 1;
}

HTREEITEM CNodeCtrl::GetRootItem(int n) const {
    HTREEITEM item = CTreeCtrl::GetRootItem();
    // Counts from 0 along the top level; an n past the last item gives null, and a negative one
    // gives the first item.
    for (int i = 0; i < n && item != nullptr; ++i)
        item = GetNextSiblingItem(item);
    return item;
}

int CNodeCtrl::ExpandItem(HTREEITEM item, BOOL open) {
    return Expand(item, open ? TVE_EXPAND : TVE_COLLAPSE) ? 0 : 1;
}

void CNodeCtrl::SelectItem(HTREEITEM item, BOOL select) {
    if (select)
        CTreeCtrl::SelectItem(item);
    else if (GetSelectedItem() == item)
        CTreeCtrl::SelectItem(nullptr);
}
