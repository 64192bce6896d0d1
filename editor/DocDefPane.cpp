/*
 * Keeps the trees in m_trees in the order they stand on the screen, and reads their places back
 * from the windows instead of storing them. Load takes the object and row and lets LoadTrees fill
 * the list through InsertTree; Reset and Refresh empty it again. Inserting, removing, moving or
 * resizing a tree lays out those from that place down with LayOutFrom and then fits the scroll
 * bars with UpdateScrollBars. Messages arrive through handlers mapped in the constructor, most of
 * which call virtual methods, so a derived pane's overrides answer them.
 */
#include "editor/DocDefPane.h"

#include "core/EDIObject.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefPaneScroll.h"
#include "editor/DocDefTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DC.h"
#include "platform/ui/GdiObjects.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/SizeMessages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDocDefPane, CWnd)

namespace {
constexpr const char* kModule = "DocDefPane";
constexpr DWORD kPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP;
} // namespace

// One tree with the three texts that identify it to FindTree, RemoveTree and MoveTree. The entry
// owns the tree, so erasing the entry destroys it. Nothing enforces unique texts: a search finds
// the first match.
struct CDocDefPane::TreeEntry {
    std::unique_ptr<CDocDefTreeCtl> tree;
    int documentValue = -1;
    std::string dictionaryName;
    std::string definitionName;
    std::string typeCode;
};

CDocDefPane::CDocDefPane() {
    MapPaneMessages();
}

// Defined here, where TreeEntry is complete, because destroying the vector of unique_ptr needs the
// full type.
CDocDefPane::~CDocDefPane() = default;

void CDocDefPane::MapPaneMessages() {
    MapMessage(WM_DOCDEF_GETKIND, [this](WPARAM, LPARAM) { return LRESULT(GetKind()); });
    MapMessage(WM_DOCDEF_SETMODE, [this](WPARAM wParam, LPARAM) { return LRESULT(SetMode(int(wParam))); });
    MapMessage(WM_DOCDEF_REFRESH, [this](WPARAM, LPARAM) { return LRESULT(Refresh()); });
    MapMessage(WM_DOCDEF_QUERYTREES, [this](WPARAM, LPARAM) { return LRESULT(QueryTrees()); });
    MapMessage(WM_DOCDEF_NOTIFYTREES, [this](WPARAM wParam, LPARAM) { return LRESULT(NotifyTrees(wParam)); });
    MapMessage(kObjectNoticeMessage,
               [this](WPARAM wParam, LPARAM lParam) { return LRESULT(ForwardObjectNotify(wParam, lParam)); });
    for (UINT passedOn : {WM_DOCDEF_PARENTQUERY, WM_DOCDEF_REFUSEDROPS})
        MapMessage(passedOn, [this, passedOn](WPARAM wParam, LPARAM lParam) {
            // Without a parent the answer is 0, which for WM_DOCDEF_REFUSEDROPS means that drops
            // are not refused.
            return m_pParent ? m_pParent->SendMessage(passedOn, wParam, lParam) : LRESULT(0);
        });
    MapMessage(WM_DOCDEF_TREESIZED, [this](WPARAM, LPARAM lParam) {
        return OnTreeSized(PointerOf<const CWnd>(std::uintptr_t(lParam)));
    });
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        // The default handling comes first, then the bars are fitted to the new client area.
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        UpdateScrollBars();
        return result;
    });
    MapMessage(WM_ERASEBKGND, [this](WPARAM wParam, LPARAM lParam) {
        auto* dc = PointerOf<CDC>(wParam);
        CBrush window;
        if (!dc || !window.CreateSolidBrush(GetSysColor(COLOR_WINDOW)))
            return DefWindowProc(WM_ERASEBKGND, wParam, lParam);
        CRect client;
        GetClientRect(&client);
        dc->FillRect(&client, &window);
        return LRESULT(TRUE);
    });
    MapMessage(WM_HSCROLL, [this](WPARAM wParam, LPARAM) {
        OnScroll(SB_HORZ, LOWORD(DWORD(wParam)));
        return LRESULT(0);
    });
    MapMessage(WM_VSCROLL, [this](WPARAM wParam, LPARAM) {
        OnScroll(SB_VERT, LOWORD(DWORD(wParam)));
        return LRESULT(0);
    });
}

BOOL CDocDefPane::Create(CEDIObManager* document, CWnd* parent, CView* owner, UINT id) {
    // These are set before the window exists because messages sent during its creation already
    // reach the handlers, which use m_pParent.
    m_pDocument = document;
    m_pParent = parent;
    m_pOwner = owner;
    CRect area;
    if (parent)
        parent->GetClientRect(&area);
    if (!CreateEx(0, kWindowText, kPaneStyle, area, parent, id))
        return FALSE;
    SendSizeMessages(*this);
    return TRUE;
}

void CDocDefPane::PostNcDestroy() {
    // Runs as the last step of the window's destruction; no member may be touched after it.
    delete this;
}

void CDocDefPane::OnPaint() {
    CPaintDC dc(this);
    // Painting is only the background fill, since the trees are windows that draw themselves. The
    // cast to CDC* comes first because the erase handler turns the WPARAM back into exactly that
    // type.
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
}

// ---- loading and the trees ----

BOOL CDocDefPane::Load(CDocumentDetail* detail) {
    m_pObject = m_pDocument ? m_pDocument->GetObject() : nullptr;
    m_pCurrentRow = m_pObject ? m_pObject->GetCurrentRow() : nullptr;
    const BOOL loaded = LoadTrees(detail);
    // A load that fails halfway may already have inserted some trees; they are removed so that no
    // partial set stays.
    if (!loaded)
        RemoveTrees();
    return loaded;
}

BOOL CDocDefPane::LoadTrees(CDocumentDetail*) {
    // The base builds nothing and reports failure, so Load on a plain CDocDefPane ends with no
    // trees.
    return FALSE;
}

void CDocDefPane::Reset() {
    RemoveTrees();
    m_pObject = nullptr;
    m_pCurrentRow = nullptr;
}

int CDocDefPane::GetKind() {
    return 0;
}

BOOL CDocDefPane::InsertTree(int index, int documentValue, const std::string& typeCode,
                             const std::string& dictionaryName, const std::string& definitionName,
                             std::unique_ptr<CDocDefTreeCtl> tree) {
    if (!tree)
        return FALSE;
    // A negative index or one past the end appends: with 3 trees, -1 and 7 both give 3.
    const std::size_t at =
        index < 0 || std::size_t(index) > m_trees.size() ? m_trees.size() : std::size_t(index);
    // The place is worked out before the list changes. A later tree goes 2 pixels under its
    // predecessor, so one ending at y 102 puts it at 104. A new first tree takes the old first
    // one's corner, which keeps the current scroll offset.
    CPoint start{kGap, kGap};
    if (at > 0) {
        const CRect before = TreeRect(at - 1);
        start = {before.left, before.bottom + kGap};
    } else if (!m_trees.empty()) {
        start = TreeRect(0).TopLeft();
    }
    CDocDefTreeCtl* shown = tree.get();
    // Only the entry is built inside the retried step. The tree stays in the parameter until the
    // insertion has succeeded, so another attempt still has it, and on failure it is destroyed on
    // return.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            auto entry = std::make_unique<TreeEntry>();
            entry->documentValue = documentValue;
            entry->typeCode = typeCode;
            entry->dictionaryName = dictionaryName;
            entry->definitionName = definitionName;
            m_trees.insert(m_trees.begin() + std::ptrdiff_t(at), std::move(entry));
            return TRUE;
        }))
        return FALSE;
    // The entry holds no tree until this line, and TreeRect would dereference the null pointer, so
    // it must come before any layout.
    m_trees[at]->tree = std::move(tree);
    LayOutFrom(at, start);
    shown->ShowWindow(SW_SHOW);
    UpdateScrollBars();
    const int height = int(shown->SendMessage(WM_DOCDEF_ITEMHEIGHT));
    // The line step is the smallest item height reported: 18 and then 16 gives 16, and a later 0
    // changes nothing. If the first tree reports none, the default of 20 stands in and takes part
    // in later comparisons.
    if (m_nLineHeight <= 0)
        m_nLineHeight = height > 0 ? height : kDefaultLineHeight;
    else if (height > 0)
        m_nLineHeight = std::min(m_nLineHeight, height);
    return TRUE;
}

BOOL CDocDefPane::RemoveTree(const std::string& typeCode, const std::string& dictionaryName,
                             const std::string& definitionName) {
    const int index = FindTree(typeCode, dictionaryName, definitionName);
    if (index < 0)
        return FALSE;
    // Read before the erase, which destroys the tree's window; the next tree moves up to this
    // corner.
    const CPoint start = TreeRect(std::size_t(index)).TopLeft();
    m_trees.erase(m_trees.begin() + index);
    LayOutFrom(std::size_t(index), start);
    UpdateScrollBars();
    return TRUE;
}

BOOL CDocDefPane::MoveTree(int newIndex, const std::string& typeCode, const std::string& dictionaryName,
                           const std::string& definitionName) {
    const int from = FindTree(typeCode, dictionaryName, definitionName);
    if (from < 0)
        return FALSE;
    // The top corner is saved while the old first tree still holds it. When the move changes which
    // tree is first, the new one must start there, scroll offset included.
    const CPoint firstStart = TreeRect(0).TopLeft();
    std::unique_ptr<TreeEntry> entry = std::move(m_trees[std::size_t(from)]);
    m_trees.erase(m_trees.begin() + from);
    // The index counts places after the removal. Moving A in A, B, C, D to 2 leaves B, C, D and
    // then gives B, C, A, D.
    const std::size_t to =
        newIndex < 0 || std::size_t(newIndex) > m_trees.size() ? m_trees.size() : std::size_t(newIndex);
    // The array has just given up this place: inserting needs no memory.
    m_trees.insert(m_trees.begin() + std::ptrdiff_t(to), std::move(entry));
    // Trees above both the old and the new place keep their positions, so the layout starts at the
    // lower of the two indices.
    const std::size_t start = std::min(std::size_t(from), to);
    CPoint point = firstStart;
    if (start > 0) {
        const CRect before = TreeRect(start - 1);
        point = {before.left, before.bottom + kGap};
    }
    LayOutFrom(start, point);
    UpdateScrollBars();
    return TRUE;
}

BOOL CDocDefPane::GetTreeInfo(int index, std::string& typeCode, std::string& dictionaryName,
                              std::string& definitionName, CDocDefTreeCtl*& tree) const {
    if (index < 0 || index >= GetTreeCount())
        return FALSE;
    const TreeEntry& entry = *m_trees[std::size_t(index)];
    // Copying the texts can run out of memory, hence the retry. The tree pointer is only lent: the
    // pane still owns the tree.
    return RunWithRetry(kModule, __LINE__, [&] {
        typeCode = entry.typeCode;
        dictionaryName = entry.dictionaryName;
        definitionName = entry.definitionName;
        tree = entry.tree.get();
        return TRUE;
    });
}

int CDocDefPane::FindTree(const std::string& typeCode, const std::string& dictionaryName,
                          const std::string& definitionName) const {
    for (std::size_t i = 0; i < m_trees.size(); ++i) {
        const TreeEntry& entry = *m_trees[i];
        if (entry.typeCode == typeCode && entry.dictionaryName == dictionaryName &&
            entry.definitionName == definitionName)
            return int(i);
    }
    return -1;
}

int CDocDefPane::FindTreeWindow(const CWnd* tree) const {
    for (std::size_t i = 0; i < m_trees.size(); ++i)
        if (m_trees[i]->tree.get() == tree)
            return int(i);
    return -1;
}

void CDocDefPane::RemoveTrees() {
    m_trees.clear();
    // The pane may be emptied before its window is made or after it is gone, and then there are no
    // bars to reset. Otherwise the positions return to 0, matching the unscrolled corner where
    // InsertTree puts the first tree of an empty pane.
    if (!IsWindow())
        return;
    SetScrollPos(SB_HORZ, 0, FALSE);
    SetScrollPos(SB_VERT, 0, FALSE);
    ShowScrollBar(SB_BOTH, FALSE);
}

// ---- messages to the trees ----

BOOL CDocDefPane::SetMode(int mode) {
    m_nMode = mode;
    // The loop walks the live list, so a tree must not cause trees to be added or removed while it
    // handles the message. The same holds for the other loops that send to the trees.
    for (const auto& entry : m_trees)
        entry->tree->SendMessage(WM_DOCDEF_SETMODE, WPARAM(mode));
    return TRUE;
}

BOOL CDocDefPane::Refresh() {
    for (const auto& entry : m_trees)
        entry->tree->SendMessage(WM_DOCDEF_REFRESH);
    // The trees hear the refresh first and are then destroyed, and the object and row are
    // forgotten. The pane stays empty until trees are inserted again.
    Reset();
    return TRUE;
}

BOOL CDocDefPane::QueryTrees() {
    // The first zero stops the round, so later trees are not asked. A pane without trees answers
    // TRUE.
    LRESULT answer = TRUE;
    for (const auto& entry : m_trees)
        if ((answer = entry->tree->SendMessage(WM_DOCDEF_QUERYTREES)) == 0)
            break;
    return BOOL(answer);
}

BOOL CDocDefPane::NotifyTrees(WPARAM value) {
    for (const auto& entry : m_trees)
        entry->tree->SendMessage(WM_DOCDEF_NOTIFYTREES, value);
    return TRUE;
}

BOOL CDocDefPane::ForwardObjectNotify(WPARAM wParam, LPARAM lParam) {
    for (const auto& entry : m_trees)
        entry->tree->SendMessage(kObjectNoticeMessage, wParam, lParam);
    return TRUE;
}

// ---- layout and scrolling ----

CRect CDocDefPane::TreeRect(std::size_t index) const {
    // The rectangle is in the pane's client coordinates and includes the scroll offset: scrolled
    // down by 100, the first tree's top is at 2 - 100 = -98.
    CRect rect;
    m_trees[index]->tree->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect;
}

// Sizes are kept and only places change. From (2, 2), trees 100 and 50 high go to y 2 and 104, and
// a third to 156. An index equal to the tree count moves nothing.
void CDocDefPane::LayOutFrom(std::size_t index, CPoint start) {
    CPoint point = start;
    for (std::size_t i = index; i < m_trees.size(); ++i) {
        const CRect rect = TreeRect(i);
        m_trees[i]->tree->MoveWindow(point.x, point.y, rect.Width(), rect.Height(), FALSE);
        point.y += rect.Height() + kGap;
    }
}

LRESULT CDocDefPane::OnTreeSized(const CWnd* tree) {
    const int index = FindTreeWindow(tree);
    if (index >= 0) {
        const CRect changed = TreeRect(std::size_t(index));
        // The tree already has its new size, so only those below it move. A window not in the list
        // moves nothing and gives 0, though the bars are still fitted.
        LayOutFrom(std::size_t(index) + 1, {changed.left, changed.bottom + kGap});
    }
    UpdateScrollBars();
    return index >= 0;
}

void CDocDefPane::UpdateScrollBars() {
    // Showing and hiding the bars and scrolling the trees send messages back here.
    if (m_bLayingOut || !IsWindow())
        return;
    m_bLayingOut = TRUE;
    // Both bars are hidden first so that the client rectangle is the full area, from which the
    // needed bars' sizes are then subtracted.
    ShowScrollBar(SB_BOTH, FALSE);
    CRect client;
    GetClientRect(&client);
    // Height is the top gap plus each tree and the gap under it: 100 and 50 give 2 + 102 + 52 =
    // 156. Width is the widest tree plus a gap on both sides.
    CSize content{0, kGap};
    for (std::size_t i = 0; i < m_trees.size(); ++i) {
        const CRect rect = TreeRect(i);
        content.cx = std::max(content.cx, rect.Width());
        content.cy += rect.Height() + kGap;
    }
    content.cx += 2 * kGap;
    const NeededScrollBars needed =
        NeededScrollBarsFor(content, {client.Width(), client.Height()}, GetSystemMetrics(SM_CXVSCROLL),
                            GetSystemMetrics(SM_CYHSCROLL));
    const CSize shown{client.Width() - (needed.vertical ? GetSystemMetrics(SM_CXVSCROLL) : 0),
                      client.Height() - (needed.horizontal ? GetSystemMetrics(SM_CYHSCROLL) : 0)};
    SCROLLINFO infos[2];
    for (int bar : {SB_HORZ, SB_VERT}) {
        const bool horizontal = bar == SB_HORZ;
        const int extent = horizontal ? content.cx : content.cy;
        // A scroll bar stops at nMax - nPage + 1, so the extra 1 makes the last position exactly
        // content minus visible size: 500 and 300 give 500 - 301 + 1 = 200.
        const int page = (horizontal ? shown.cx : shown.cy) + 1;
        const int position = GetScrollPos(bar);
        // SB_HORZ is 0 and SB_VERT is 1, so the bar constants index the array directly.
        SCROLLINFO& info = infos[bar];
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        info.nMax = extent;
        info.nPage = UINT(page);
        info.nPos = position;
        const BOOL barNeeded = horizontal ? needed.horizontal : needed.vertical;
        // The content never shows beyond its end, and a content that fits is never scrolled.
        const int back = barNeeded ? std::max(position - (extent - page + 1), 0) : position;
        // If a tree shrank so that the last position is 200 while the bar stands at 250, back is
        // 50: the bar gets 200 and the trees move down by 50 to match.
        if (back > 0) {
            info.nPos = position - back;
            ScrollWindow(horizontal ? back : 0, horizontal ? 0 : back);
        }
    }
    if (SetScrollInfo(SB_HORZ, &infos[SB_HORZ], TRUE) && SetScrollInfo(SB_VERT, &infos[SB_VERT], TRUE)) {
        ShowScrollBar(SB_HORZ, needed.horizontal);
        ShowScrollBar(SB_VERT, needed.vertical);
    } else if (!m_trees.empty()) {
        // If the bars cannot be set, the trees return to the unscrolled corner. A first tree at
        // (2, -98) is shifted by 0 and 100.
        const CRect first = TreeRect(0);
        ScrollWindow(kGap - first.left, kGap - first.top);
    }
    m_bLayingOut = FALSE;
}

void CDocDefPane::OnScroll(int bar, UINT code) {
    SCROLLINFO info;
    if (!GetScrollInfo(bar, &info, SIF_ALL))
        return;
    const int line = m_nLineHeight > 0 ? m_nLineHeight : kDefaultLineHeight;
    // The thumb's place comes from the bar in full: the message's 16 bits would cut a long content short.
    const int position =
        ScrollRequestPosition(code, info.nPos, info.nMax, int(info.nPage), line, info.nTrackPos);
    if (position < 0 || position == info.nPos)
        return;
    SetScrollPos(bar, position, TRUE);
    // The bar may limit the position it is given, so the distance is taken from where it really
    // stands. If 260 is asked for from 100 but the bar stops at 200, the trees move up by 100 and
    // stay in step with it.
    const int moved = GetScrollPos(bar) - info.nPos;
    ScrollWindow(bar == SB_HORZ ? -moved : 0, bar == SB_VERT ? -moved : 0);
}
