/*
 * Runs the window around a variable list: it creates the list, answers the map pane's messages and
 * handles both ends of a drag. A drag begins with a list notice that builds a document item and a
 * data source, then posts a message from which the drag loop runs. A drop becomes a record of the
 * dragged item and the item of the line under the pointer, sent to the owner pane. Both ends share
 * the hovered line, and every way out of a drag over the list has to clear it. Create must come
 * before Load, and derived classes supply the lines and their values through the virtual methods.
 */
#include "mapedit/MapPaneVar.h"

#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/AppDragState.h"
#include "editor/DocDefAutoScroll.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DragEventInfo.h"
#include "editor/TabView.h"
#include "editor/TreeDragTimers.h"
#include "mapedit/MapPaneMessages.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/SizeMessages.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <cerrno>
#include <cstring>

IMPLEMENT_DYNCREATE(CMapPaneVar, CWnd)

namespace {
constexpr int kSourceKind = 4;
constexpr int kTargetKind = 5;
constexpr int kGlobalKind = 8;
constexpr int kLocalKind = 9;
constexpr int kSpecialKind = 10;
// The point of the drag image the pointer holds.
constexpr CPoint kDragHotSpot{8, 8};

// The field is a pointer to a member because the table is shared by all panes, while each derived
// class sets its own field numbers in its constructor.
struct VariableColumn {
    const char* title; // nullptr: the pane's name-column title
    int CMapPaneVar::*field;
    int valueType;
    int flag;
    DWORD number;
    BOOL hidden;
};

// Without a drag state the format is 0, and OnBeginDrag then starts no drag.
UINT ClipboardFormat() {
    IAppDragState* state = GetAppDragState();
    return state ? state->GetClipboardFormat() : 0;
}

DragEventInfo* InfoOf(LPARAM lParam) {
    return PointerOf<DragEventInfo>(std::uintptr_t(lParam));
}

// Simple uses of the definitions: fields, attributes and simple XML elements.
bool IsSimpleItemType(int type) {
    return type == 6 || type == 15 || type == 17;
}
} // namespace

CMapPaneVar::CMapPaneVar() {
    PaneMessages();
}

// The flag is cleared first, so that a StartDrag still on the stack sees that the pane has gone.
// The drag item is taken out of DocumentItemDrags before its owner frees it, and the drag state
// must not go on naming this pane as its target.
CMapPaneVar::~CMapPaneVar() {
    *m_alive = false;
    DocumentItemDrags::Remove(m_pDragItem.get());
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    // OnDestroy clears the flag once it has revoked the target, so a window destroyed earlier is
    // not revoked a second time.
    if (m_bDropRegistered)
        m_dropTarget.Revoke();
}

// A pane of special variables takes source items, globals and locals, but neither target items nor
// other special variables. A dragged global with the element name COUNT is refused by the global
// line COUNT, yet taken by the global line TOTAL and by a local line COUNT, where the kinds
// differ.
BOOL CMapPaneVar::AcceptsItem(int paneKind, const CDocumentItem& item, const std::string& lineKey) {
    switch (item.GetKind()) {
    case kSourceKind:
        return IsSimpleItemType(item.GetItemType());
    case kTargetKind:
        return paneKind != kSpecialKind && IsSimpleItemType(item.GetItemType());
    case kGlobalKind:
    case kLocalKind:
        // Only a variable onto its own line means nothing.
        return item.GetKind() != paneKind || lineKey != item.GetElementName();
    case kSpecialKind:
        return paneKind != kSpecialKind;
    default:
        return FALSE;
    }
}

// Registered once from the constructor. The save, release and editable handlers call virtual
// methods, so a derived class changes those answers by overriding the method, without mapping the
// message again.
void CMapPaneVar::PaneMessages() {
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        // Create sends sizes before it makes the list, so there may be no list window yet. The low
        // and high words of lParam are the new client width and height.
        if (m_list.IsWindow())
            m_list.MoveWindow(0, 0, LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return result;
    });
    MapMessage(WM_MAP_SAVE, [this](WPARAM, LPARAM) { return LRESULT(Save()); });
    MapMessage(WM_MAP_SAVED, [this](WPARAM wParam, LPARAM) { return LRESULT(Saved(BOOL(wParam))); });
    MapMessage(WM_MAP_RELEASE, [this](WPARAM, LPARAM) { return LRESULT(Release()); });
    MapMessage(WM_MAP_EDITABLE, [this](WPARAM wParam, LPARAM) { return LRESULT(SetEditable(BOOL(wParam))); });
    MapMessage(WM_DOCDEF_GETKIND, [this](WPARAM, LPARAM) { return LRESULT(m_nKind); });
    // wParam is the raw pointer posted by OnBeginDrag; StartDrag compares it with m_pDragData
    // before using it.
    MapMessage(WM_DOCDEF_STARTDRAG, [this](WPARAM wParam, LPARAM lParam) {
        StartDrag(PointerOf<COleDataSource>(wParam), int(lParam));
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_ENTER, [this](WPARAM, LPARAM lParam) {
        OnDragEnter(InfoOf(lParam));
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_OVER, [this](WPARAM, LPARAM lParam) {
        OnDragOver(InfoOf(lParam));
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_LEAVE, [this](WPARAM, LPARAM) {
        OnDragLeave();
        return LRESULT(1);
    });
    MapMessage(WM_DRAG_DROPEX, [this](WPARAM, LPARAM lParam) { return LRESULT(OnDragEnd(InfoOf(lParam))); });
    MapMessage(WM_DRAG_DROP, [this](WPARAM, LPARAM lParam) {
        OnDrop(InfoOf(lParam));
        return LRESULT(1);
    });
}

// ---- creation ----

void CMapPaneVar::ReportSystemError(UINT messageId, int line) {
    // Read before anything else, since the calls that follow could change errno.
    const int error = errno;
    GetMessageLog().ReportMessage(kModule, line, messageId, unsigned(error), std::strerror(error));
}

BOOL CMapPaneVar::Create(CEDIObManager* document, CWnd* ownerPane, CView* editorView, UINT id) {
    m_pDocument = document;
    m_pOwnerPane = ownerPane;
    m_pEditorView = editorView;
    CRect area;
    if (ownerPane != nullptr)
        ownerPane->GetClientRect(&area);
    // Cleared so that a failure below does not report an error left over from an earlier call.
    errno = 0;
    if (!CreateEx(0, kWindowClass, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | WS_TABSTOP, area,
                  ownerPane, id)) {
        ReportSystemError(kCannotCreatePane, __LINE__);
        return FALSE;
    }
    // The owner pane only sets the geometry; the list follows each size through WM_SIZE.
    SendSizeMessages(*this);
    // OnNotify compares each notice with this id and takes 0 to mean that there is no list.
    // Without an editor view the list gets the id 1.
    m_nListId = editorView != nullptr ? UINT(editorView->SendMessage(CTabView::kNextControlIdMessage)) : 1;
    if (!m_list.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_GROUP |
                           WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                       CRect{0, 0, area.Width(), area.Height()}, this, m_nListId)) {
        ReportSystemError(kCannotCreateList, __LINE__);
        return FALSE;
    }
    // The variable lists sort and lay out like the editor's other lists.
    m_list.SetFullRowSelect(TRUE);
    if (!AddColumns() || !m_list.Initialize())
        return FALSE;
    m_bCreated = TRUE;
    // A failed registration does not fail Create: the pane then shows its list without taking
    // drops, and the flag records that there is nothing to revoke.
    m_bDropRegistered = m_dropTarget.Register(this);
    return TRUE;
}

BOOL CMapPaneVar::AddColumns() {
    // The name must stay the first column, because CompareLineKeys in the variable lists reads the
    // first cell as the name. The rest of the order is free to differ from LineColumnIds, which
    // FillList gives to the list separately.
    static constexpr VariableColumn kColumns[] = {
        {nullptr, &CMapPaneVar::m_nNameField, tcText, 0, 2302, FALSE},
        {"Scope", &CMapPaneVar::m_nScopeField, tcText, 0, 2304, FALSE},
        {"Data Type", &CMapPaneVar::m_nDataTypeField, tcText, 0, 2305, FALSE},
        {"Description", &CMapPaneVar::m_nDescriptionField, tcText, 0, 2306, TRUE},
        {"Maximum Length", &CMapPaneVar::m_nMaxLengthField, tcSmallInt, 1, 2307, TRUE},
        {"Initial Value", &CMapPaneVar::m_nInitialValueField, tcText, 0, 2308, TRUE},
    };
    // The field number doubles as the column id, so later calls address a column by its field
    // wherever it stands in the list.
    for (const VariableColumn& column : kColumns)
        if (!m_list.AddColumn(UINT(this->*column.field), column.title ? column.title : m_strNameTitle,
                              column.valueType, column.flag, column.number, -1, -1, column.hidden))
            return FALSE;
    return TRUE;
}

BOOL CMapPaneVar::Load(CDocumentList* list) {
    // Object and row are read again on each load, and both become null when there is no document.
    // The row has to be set before FillList, as the commands of the lists work on it.
    m_pObject = m_pDocument != nullptr ? m_pDocument->GetObject() : nullptr;
    m_pCurrentRow = m_pObject != nullptr ? m_pObject->GetCurrentRow() : nullptr;
    return FillList(list);
}

// The version word comes before the list's layout in both directions; reading must consume it, or
// the list would start at the wrong place in the archive.
void CMapPaneVar::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << kStateVersion;
    } else {
        LONG version = 0;
        ar >> version;
    }
    m_list.Serialize(ar);
}

// The window still exists here, so the timer and the drop target are released before the base
// class finishes the destruction. The flags are reset because the destructor tests the drop
// registration again.
void CMapPaneVar::OnDestroy() {
    StopScrollTimer();
    if (IAppDragState* state = GetAppDragState(); state && state->GetDragTarget() == this)
        state->SetDragTarget(nullptr);
    if (m_bDropRegistered) {
        m_dropTarget.Revoke();
        m_bDropRegistered = FALSE;
    }
    if (m_bMenuLoaded) {
        m_menu.DestroyMenu();
        m_bMenuLoaded = FALSE;
    }
    CWnd::OnDestroy();
}

// ---- the base's answers ----

BOOL CMapPaneVar::FillList(CDocumentList*) {
    return FALSE;
}
BOOL CMapPaneVar::CanDrag(int) {
    return TRUE;
}
BOOL CMapPaneVar::OnDoubleClick(int) {
    return FALSE;
}
BOOL CMapPaneVar::IsCommandEnabled(UINT, int) {
    return FALSE;
}
BOOL CMapPaneVar::GetDataType(int, char&) {
    return FALSE;
}
BOOL CMapPaneVar::GetMaxLength(int, int&) {
    return FALSE;
}
BOOL CMapPaneVar::GetInitialValue(int, std::string&) {
    return FALSE;
}
BOOL CMapPaneVar::SetEditable(BOOL editable) {
    // Only the commands look at this flag. Dragging out of the list asks the object itself in
    // OnBeginDrag.
    m_bEditable = editable;
    return TRUE;
}
BOOL CMapPaneVar::Release() {
    return TRUE;
}
BOOL CMapPaneVar::Save() {
    return TRUE;
}
BOOL CMapPaneVar::Saved(BOOL) {
    return TRUE;
}

// ---- the list's notices ----

BOOL CMapPaneVar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = PointerOf<const NMHDR>(std::uintptr_t(lParam));
    if (header == nullptr || m_nListId == 0 || UINT(wParam) != m_nListId)
        return CWnd::OnNotify(wParam, lParam, result);
    // The click notices carry an NMITEMACTIVATE, whose fields up to ptAction lie as in NMLISTVIEW,
    // so one cast serves all the codes handled here.
    const auto* notice = PointerOf<const NMLISTVIEW>(std::uintptr_t(lParam));
    switch (header->code) {
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
        OnBeginDrag(notice->iItem);
        *result = 1;
        return TRUE;
    case NM_RCLICK: {
        // ptAction is in the list's client coordinates, whereas the popup menu wants screen
        // coordinates.
        CPoint point = notice->ptAction;
        m_list.ClientToScreen(&point);
        ShowContextMenu(notice->iItem, point);
        *result = 1;
        return TRUE;
    }
    case NM_DBLCLK:
        // The double click selected the line it names.
        if (OnDoubleClick(m_list.GetSelectionMark())) {
            *result = 1;
            return TRUE;
        }
        return CWnd::OnNotify(wParam, lParam, result);
    default:
        return CWnd::OnNotify(wParam, lParam, result);
    }
}

void CMapPaneVar::ShowContextMenu(int row, CPoint screenPoint) {
    // The menu is loaded on the first right click and kept until OnDestroy; a negative id means
    // that the pane has no menu.
    if (!m_bMenuLoaded && m_nMenuId >= 0)
        m_bMenuLoaded = m_menu.LoadMenu(UINT(m_nMenuId));
    CMenu* popup = m_bMenuLoaded ? m_menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        // Separators report the id 0 and submenus report -1, so neither has a command to enable.
        if (id == 0 || id == UINT(-1))
            continue;
        // The row is -1 for a click beside the lines, and it is up to IsCommandEnabled to grey the
        // commands that need one.
        popup->EnableMenuItem(id, MF_BYCOMMAND | (IsCommandEnabled(id, row) ? MF_ENABLED : MF_GRAYED));
    }
    // The pane owns the popup, so the chosen command comes back to it through OnCommand.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, screenPoint.x, screenPoint.y, this);
}

// ---- dragging a variable ----

std::string CMapPaneVar::LineKey(int row) const {
    return str::Upper(m_list.GetColumnText(row, UINT(m_nNameField)));
}

BOOL CMapPaneVar::BuildRowItem(int row, std::unique_ptr<CDocumentItem>& item) {
    // Emptied first, so that a FALSE answer never leaves the caller with an item from an earlier
    // line.
    item.reset();
    if (row < 0 || row >= m_list.GetItemCount())
        return FALSE;
    const std::string name = m_list.GetColumnText(row, UINT(m_nNameField));
    const std::string key = str::Upper(name);
    char dataType = 'C';
    int maxLength = 0;
    std::string initialValue;
    // The base class answers FALSE to all three questions, so only a derived class that knows its
    // variables can give an item.
    if (!GetDataType(row, dataType) || !GetMaxLength(row, maxLength) || !GetInitialValue(row, initialValue))
        return FALSE;
    // The item is built in a local and handed over at the end. A repeated attempt therefore starts
    // afresh, and the caller never receives a half-filled item.
    return RunWithRetry(kModule, __LINE__, [&] {
        auto made = std::make_unique<CDocumentItem>();
        const std::string noText;
        made->SetOrigin(m_nKind, m_pEditorView, this);
        made->SetElementInfo(0, key, key, name, FALSE);
        made->SetOccurrence(0, 1, FALSE, 1);
        made->SetProperties(dataType, 0, maxLength, 'O', &noText, &initialValue, 0);
        item = std::move(made);
        return TRUE;
    });
}

void CMapPaneVar::OnBeginDrag(int row) {
    const UINT format = ClipboardFormat();
    if (format == 0 || row < 0)
        return;
    // The line is selected even if the drag is refused just below, as a plain click would do.
    m_list.SelectItem(row);
    if (m_pObject == nullptr || !m_pObject->IsEditable() || !CanDrag(row))
        return;
    m_list.SetDropHilightItem(row, TRUE);
    std::unique_ptr<CDocumentItem> item;
    std::unique_ptr<COleDataSource> data;
    if (!BuildRowItem(row, item) || !RunWithRetry(kModule, __LINE__, [&] {
            data = std::make_unique<COleDataSource>();
            return TRUE;
        })) {
        m_list.SetDropHilightItem(row, FALSE);
        return;
    }
    // The old item must leave DocumentItemDrags before the assignment frees it. The new one is
    // registered once the member owns it, and what Add returns travels in the data source.
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem = std::move(item);
    data->CacheGlobalData(format, DocumentItemDrags::Add(m_pDragItem.get()));
    m_pDragData = std::move(data);
    // Posted, not called, so that the list's notice returns before the drag loop starts. The data
    // source stays in m_pDragData until then.
    PostMessage(WM_DOCDEF_STARTDRAG, reinterpret_cast<WPARAM>(m_pDragData.get()), LPARAM(row));
}

BOOL CMapPaneVar::StartDrag(COleDataSource* data, int row) {
    // A message left over from a drag that has since been replaced no longer matches m_pDragData;
    // the pointer is compared without being followed.
    if (data == nullptr || data != m_pDragData.get())
        return FALSE;
    // The drag's data lives on this frame: the drag loop may outlast the pane.
    const std::unique_ptr<COleDataSource> source = std::move(m_pDragData);
    // This copy of the shared flag outlives the pane, so it can still be read after the destructor
    // has set it to false.
    const std::shared_ptr<bool> alive = m_alive;
    IAppDragState* state = GetAppDragState();
    const std::unique_ptr<CImageList> image(m_list.CreateDragImage(row, nullptr));
    CPoint cursor;
    GetCursorPos(&cursor);
    // The picture is optional: without an image the drag runs all the same.
    if (image && image->BeginDrag(0, kDragHotSpot))
        CImageList::DragEnter(nullptr, cursor);
    if (state)
        state->SetDragImageList(image.get());
    if (source->DoDragDrop(DROPEFFECT_COPY, &m_dropSource) == DROPEFFECT_NONE) {
        CImageList::DragLeave(nullptr);
        CImageList::EndDrag();
    }
    // The drag state must let go of the image list before `image` frees it on return.
    if (state) {
        state->SetDragImageList(nullptr);
        state->SetDragTarget(nullptr);
        state->SetDragImageHidden(FALSE);
    }
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    // Everything after this uses members, so it may run only while the pane exists. The answer is
    // still TRUE, because the drag did take place.
    if (!*alive)
        return TRUE;
    DocumentItemDrags::Remove(m_pDragItem.get());
    m_pDragItem.reset();
    m_list.SetDropHilightItem(row, FALSE);
    return TRUE;
}

// ---- drops onto the list ----

CDocumentItem* CMapPaneVar::DraggedItem(const COleDataObject* data) const {
    // The counterpart of the Add in OnBeginDrag; both must use the same clipboard format for the
    // item to be found.
    return DocumentItemDrags::Find(data, ClipboardFormat());
}

// The point comes in this window's client coordinates and goes through screen coordinates to those
// of the list, which the hit test needs. Callers take a negative answer as no line.
int CMapPaneVar::RowAt(LONG x, LONG y) const {
    CPoint point{x, y};
    ClientToScreen(&point);
    m_list.ScreenToClient(&point);
    LVHITTESTINFO hit;
    hit.pt = point;
    return m_list.SubItemHitTest(&hit);
}

// The drag image is hidden while the lines change, and the list repaints at once through
// UpdateWindow before the image returns; otherwise the image would leave traces on the lines. A
// row of -1 only clears the old highlight.
void CMapPaneVar::MoveDropHighlight(int row) {
    CImageList::DragShowNolock(FALSE);
    if (m_nHoveredRow >= 0)
        m_list.SetDropHilightItem(m_nHoveredRow, FALSE);
    if (row >= 0)
        m_list.SetDropHilightItem(row, TRUE);
    m_list.UpdateWindow();
    CImageList::DragShowNolock(TRUE);
    m_nHoveredRow = row;
}

// The effect stays at none until OnDragOver has looked at the line under the pointer.
void CMapPaneVar::OnDragEnter(DragEventInfo* info) {
    if (info != nullptr)
        info->dropEffect = DROPEFFECT_NONE;
    m_nScrollTimer = SetTimer(kScrollTimer, kScrollInterval);
}

void CMapPaneVar::OnDragOver(DragEventInfo* info) {
    if (info == nullptr)
        return;
    info->dropEffect = DROPEFFECT_NONE;
    const int row = RowAt(info->x, info->y);
    if (row < 0) {
        if (m_nHoveredRow >= 0)
            MoveDropHighlight(-1);
        return;
    }
    // While the page is busy the item is not even looked up, so the effect stays at none. The
    // highlight still follows the pointer, as it does over a line that refuses the item.
    const BOOL busy = m_pOwnerPane != nullptr && m_pOwnerPane->SendMessage(WM_MAP_ISBUSY) != 0;
    const CDocumentItem* dragged = busy ? nullptr : DraggedItem(info->pDataObject);
    // Only what was dragged inside the same editor is considered.
    if (dragged != nullptr && dragged->GetSourceOwner() == m_pEditorView &&
        AcceptsItem(m_nKind, *dragged, LineKey(row)))
        info->dropEffect = DROPEFFECT_COPY;
    if (row != m_nHoveredRow)
        MoveDropHighlight(row);
}

void CMapPaneVar::OnDragLeave() {
    StopScrollTimer();
    MoveDropHighlight(-1);
}

BOOL CMapPaneVar::OnDragEnd(DragEventInfo* info) {
    // With any effect other than none the clean-up is left to OnDrop; only a refused drop is
    // tidied up here.
    if (info != nullptr && info->dropEffect != DROPEFFECT_NONE)
        return TRUE;
    StopScrollTimer();
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    MoveDropHighlight(-1);
    return TRUE;
}

void CMapPaneVar::OnDrop(DragEventInfo* info) {
    StopScrollTimer();
    if (info == nullptr)
        return;
    const int row = RowAt(info->x, info->y);
    // The drag image is ended before the selection changes and the page is told, so it does not
    // stay on the screen while the drop is carried out.
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    MoveDropHighlight(-1);
    if (row >= 0)
        m_list.SelectItem(row);
    CDocumentItem* dragged = DraggedItem(info->pDataObject);
    std::unique_ptr<CDocumentItem> target;
    // Below the last line the row is -1 and BuildRowItem answers FALSE, so such a drop ends here.
    if (dragged == nullptr || m_pOwnerPane == nullptr || !BuildRowItem(row, target))
        return;
    DocDefDropRecord record{info->dwKeyState, info->x, info->y, info->dropEffect, dragged, target.get()};
    // SendMessage returns only after the drop has been handled, so the record and the target item
    // can live in this call; a receiver must not keep pointers to them. The 1 gives the drop the
    // route to the page in RouteMapPaneMessage.
    m_pOwnerPane->SendMessage(WM_MAP_DOCUMENTDROP, 1, reinterpret_cast<LPARAM>(&record));
}

// ---- auto-scroll ----

void CMapPaneVar::StopScrollTimer() {
    StopDragTimer(*this, m_nScrollTimer);
}

void CMapPaneVar::OnTimer(UINT_PTR id) {
    if (id == kScrollTimer && m_nScrollTimer)
        OnScrollTimer();
    else
        CWnd::OnTimer(id);
}

void CMapPaneVar::OnScrollTimer() {
    ++m_nScrollTicks;
    CPoint cursor;
    GetCursorPos(&cursor);
    CRect area;
    m_list.GetClientRect(&area);
    m_list.ClientToScreen(&area);
    // The lines start below the column titles.
    if (CHeaderCtrl* header = m_list.GetHeaderCtrl(); header != nullptr && header->IsWindow()) {
        CRect titles;
        header->GetWindowRect(&titles);
        area.top += titles.Height();
    }
    // Both the area and the cursor are in screen coordinates here, which the comparison of the two
    // needs.
    const AutoScroll scroll = AutoScrollFor(area, cursor);
    if (scroll.edge == AutoScrollEdge::None)
        return;
    const bool vertical = scroll.edge == AutoScrollEdge::Top || scroll.edge == AutoScrollEdge::Bottom;
    const bool back = scroll.edge == AutoScrollEdge::Top || scroll.edge == AutoScrollEdge::Left;
    const int bar = vertical ? SB_VERT : SB_HORZ;
    const int position = m_list.GetScrollPos(bar);
    // At the end of the range there is nothing left to scroll, and leaving now spares the list a
    // needless redraw of its highlight.
    if ((back && position <= 0) || (!back && position >= m_list.GetScrollLimit(bar)))
        return;
    // The divisor thins out the ticks. With a divisor of 4 the list scrolls on ticks 4, 8 and 12,
    // which is every 300 ms at the interval of 75 ms.
    if (m_nScrollTicks % unsigned(AutoScrollDivisor(scroll.depth)) != 0)
        return;
    CImageList::DragShowNolock(FALSE);
    // The highlight is taken off before the lines move and then put back on the same row number.
    // The next OnDragOver moves it to the line that has come under the pointer.
    const int highlighted = m_nHoveredRow;
    MoveDropHighlight(-1);
    // SB_LINELEFT and SB_LINERIGHT have the same values as SB_LINEUP and SB_LINEDOWN, so one pair
    // serves both bars.
    m_list.SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL,
                       MAKEWPARAM(WORD(back ? SB_LINEUP : SB_LINEDOWN), 0));
    MoveDropHighlight(highlighted);
    CImageList::DragShowNolock(TRUE);
}
