/*
 * Builds the Details page as a tree of panes and takes it down again. Initialize comes first: it
 * gives a pane its type, layout and state key and lets a stored record replace the layout.
 * CreateChildren then makes the splitter of a composite pane and runs both steps on each cell that
 * has a type, down to the leaves, whose content window waits for the first data. Messages pass
 * through Route to the cells, the content window or the page. On WM_DESTROY the pane measures its
 * cells, saves its record and drops its content.
 */
#include "mapedit/MapPane.h"

#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapPaneRouting.h"
#include "mapedit/MapPaneVarList.h"
#include "mapedit/MapTreeCtl.h"
#include "platform/base/Archive.h"
#include "platform/ui/SizeMessages.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <vector>

// The splitter makes its cells from this runtime class, through the constructor without arguments;
// that is why type and position arrive later, in Initialize.
IMPLEMENT_DYNCREATE(CMapPane, CWnd)

namespace {
constexpr const char* kModule = "MapPane";

// Indexed by type - 1, so the order must follow CMapPane::Type: source, 4, takes the fourth key. A
// new type needs its key at the same place.
constexpr const char* kBaseKeys[] = {
    "DLG_MAP_DETAILS_TAB_ATA",       "DLG_MAP_DETAILS_TAB_ATA_MST1",  "DLG_MAP_DETAILS_TAB_ATA_MST2",
    "DLG_MAP_DETAILS_TAB_ATA_SRC",   "DLG_MAP_DETAILS_TAB_ATA_TRG",   "DLG_MAP_DETAILS_TAB_ATA_VAR",
    "DLG_MAP_DETAILS_TAB_ATA_MAP",   "DLG_MAP_DETAILS_TAB_ATA_VAR_G", "DLG_MAP_DETAILS_TAB_ATA_VAR_L",
    "DLG_MAP_DETAILS_TAB_ATA_VAR_A",
};

bool IsValidType(int type) {
    return type >= CMapPane::root && type <= CMapPane::specialVariables;
}

void ReportInvalidType(int type) {
    GetMessageLog().ReportMessage(kModule, __LINE__, CMapPane::kInvalidTypeMessage, type);
}

// Sizes kept from another opening share out the length the splitter has now in their own proportions:
// the editor may open smaller or larger than it was when they were kept, and a cell as large as the whole
// of an earlier, maximised editor would push its neighbours out of sight. Sizes that share out nothing
// stay as they are.
std::vector<int> SharedOut(std::vector<int> sizes, int length) {
    // The bars between the cells take their part first: three cells have two bars.
    const int available = length - CSplitterWnd::kBarSize * (int(sizes.size()) - 1);
    long long total = 0;
    // A negative size counts as 0, so it can neither shrink the total nor come out negative.
    for (int& size : sizes)
        total += size = std::max(0, size);
    if (total <= 0 || available <= 0)
        return sizes;
    // Multiplying before dividing keeps the proportions, and long long keeps the product from
    // overflowing. Sizes 100 and 300 with 200 available become 50 and 150. Division rounds down,
    // so the sum may fall a few pixels short of the available length.
    for (int& size : sizes)
        size = int(size * static_cast<long long>(available) / total);
    return sizes;
}
} // namespace

// Columns come before rows in the braces: root is one column of two rows. Each child type is
// greater than its parent's, the rule by which Serialize accepts a stored layout and by which the
// nesting comes to an end.
CMapPane::Layout CMapPane::LayoutOf(int type) {
    switch (type) {
    case root:
        return {1, 2, {documents, commandsAndVariables}};
    case documents:
        return {2, 1, {source, target}};
    case commandsAndVariables:
        return {2, 1, {commands, variables}};
    case variables:
        return {3, 1, {globalVariables, localVariables, specialVariables}};
    default:
        return {1, 1, {}};
    }
}

BOOL CMapPane::MakeStateKey(int type, int position, std::string& key) {
    if (!IsValidType(type)) {
        ReportInvalidType(type);
        return FALSE;
    }
    key = kBaseKeys[type - 1];
    // Position 0 leaves the base key bare; a later one appends its last digit, so a source pane at
    // position 1 gets DLG_MAP_DETAILS_TAB_ATA_SRC_1.
    if (position > 0)
        key += "_" + std::to_string(position % 10);
    return TRUE;
}

// Source, target and variables cells are counted each on their own, while commands and the three
// variable leaves share one counter. The cells of a variables pane thus get 0, 1 and 2, and source
// beside target gets 0 and 0. These numbers end up in the state keys, so another way of counting
// would no longer find the records already stored.
std::vector<int> CMapPane::CellPositions(const std::vector<UINT>& childTypes) {
    int sourceCount = 0;
    int targetCount = 0;
    int variablesCount = 0;
    int leafCount = 0;
    std::vector<int> positions;
    positions.reserve(childTypes.size());
    for (const UINT type : childTypes) {
        switch (type) {
        case root:
        case documents:
        case commandsAndVariables:
            positions.push_back(0);
            break;
        case source:
            positions.push_back(sourceCount++);
            break;
        case target:
            positions.push_back(targetCount++);
            break;
        case variables:
            positions.push_back(variablesCount++);
            break;
        default:
            positions.push_back(leafCount++);
            break;
        }
    }
    return positions;
}

// Sizes all four slots whatever the grid of the type; CreateChildren and ApplyCellSizes read just
// the first rows times columns of them. In a very small client area the results can be negative,
// which ApplyCellSizes cuts to 0.
std::array<CSize, CMapPane::kCellCount> CMapPane::InitialSizes(int type, CSize client) {
    const int cxEdge = GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = GetSystemMetrics(SM_CYEDGE);
    const int cxFrame = GetSystemMetrics(SM_CXDLGFRAME);
    const int cyFrame = GetSystemMetrics(SM_CYDLGFRAME);
    const int w = int(client.cx) - 2 * cxEdge;
    const int h = int(client.cy) - 2 * cyEdge;
    std::array<CSize, kCellCount> cells{};
    switch (type) {
    case root:
        for (CSize& cell : cells)
            cell.cx = w;
        // The lower row gets a third and the upper one the rest, less the room for the bar: with h
        // 300 that is 100 below and 200 - cyFrame - 2 * cyEdge above.
        cells[1].cy = h / 3;
        cells[0].cy = h - h / 3 - cyFrame - 2 * cyEdge;
        cells[2].cy = cells[3].cy = h / 4 - cyFrame - 2 * cyEdge;
        break;
    case documents:
    case commandsAndVariables:
        for (CSize& cell : cells) {
            cell.cy = h;
            // Taking w - w / 2 instead of w / 2 gives the odd pixel to the second cell: w 401
            // splits into 200 and 201, the latter less frame and edges.
            cell.cx = w - w / 2 - cxFrame - 2 * cxEdge;
        }
        cells[0].cx = w / 2;
        break;
    case variables:
        for (CSize& cell : cells)
            cell.cy = h;
        cells[0].cx = w / 3;
        cells[1].cx = w / 3 - cxFrame - 2 * cxEdge;
        // The last column takes what the others leave. With w 300 and d for cxFrame + 2 * cxEdge,
        // the columns are 100, 100 - d and 100.
        cells[2].cx = w - cells[0].cx - cells[1].cx - cxFrame - 2 * cxEdge;
        cells[3].cx = w - cells[0].cx - cxFrame - 2 * cxEdge;
        break;
    default:
        break;
    }
    return cells;
}

CMapPane::CMapPane() {
    // A width of -1 in the first cell marks that no sizes were stored; CreateChildren tests for
    // it.
    m_cellSizes[0].cx = -1;
    MapPaneMessages();
}

// Unregisters without saving, for a pane still registered at its end, such as one that never had a
// window. After a WM_DESTROY that reached the registry the flag is already FALSE.
CMapPane::~CMapPane() {
    if (m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->UnregisterObject(this);
}

// The pane is its own owner once it has a window: it must be made with new, and nothing may touch
// it after this call.
void CMapPane::PostNcDestroy() {
    delete this;
}

void CMapPane::MapPaneMessages() {
    for (UINT message :
         {WM_MAP_ATTACHDATA, WM_MAP_SAVE, WM_MAP_SAVED, WM_MAP_RELEASE, WM_MAP_EDITABLE, kObjectNoticeMessage,
          WM_MAP_DOCUMENTDROP, WM_MAP_VARIABLEITEM, WM_MAP_BUSYCOUNT, WM_MAP_ISBUSY})
        MapMessage(message,
                   [this, message](WPARAM wParam, LPARAM lParam) { return Route(message, wParam, lParam); });
    // Whoever moves a pane (the page the root, a splitter its cells) only sets its geometry: the pane asks
    // for WM_SIZE itself, so its splitter or content follows every size it is given, not just its first.
    MapMessage(WM_CREATE, [this](WPARAM wParam, LPARAM lParam) {
        SendSizeMessages(*this);
        return DefWindowProc(WM_CREATE, wParam, lParam);
    });
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        OnSize(LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return result;
    });
    // WM_DESTROY reaches a window before its children are destroyed, so OnDestroyPane can still
    // measure the cells.
    MapMessage(WM_DESTROY, [this](WPARAM wParam, LPARAM lParam) {
        OnDestroyPane();
        return DefWindowProc(WM_DESTROY, wParam, lParam);
    });
}

// Puts the pane back to the layout of its type and drops any sizes, by setting the -1 mark again.
// Needs m_nType; Serialize falls back on it when a record cannot be used.
void CMapPane::SetLayout() {
    Layout layout = LayoutOf(m_nType);
    m_nColumns = layout.columns;
    m_nRows = layout.rows;
    m_childTypes = std::move(layout.childTypes);
    m_cellSizes = {};
    m_cellSizes[0].cx = -1;
}

// The type is stored before anything else because SetLayout and Serialize both depend on it. The
// layout of the type must be in place before the restore, or a pane without a record would have
// none. A missing registry or a refused registration is no failure: the pane then works with its
// type's layout and saves nothing.
BOOL CMapPane::Initialize(CEDIObManager* document, CWnd* page, int type, int position) {
    m_pDocument = document;
    m_pPage = page;
    m_nType = type;
    if (!RunWithRetry(kModule, __LINE__, [this] {
            m_childTypes.clear();
            SetLayout();
            return TRUE;
        }))
        return FALSE;
    if (!MakeStateKey(type, position, m_strStateKey))
        return FALSE;
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (registry && !m_bRegistered && registry->RegisterObject(this, kRegistryKind, m_strStateKey)) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

void CMapPane::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Reading follows this same order, and the four sizes are written even when the grid has
        // fewer cells. A change here must be matched in the reading half below.
        ar << kStateVersion << LONG(m_nColumns) << LONG(m_nRows) << LONG(m_childTypes.size());
        for (const UINT type : m_childTypes)
            ar << LONG(type);
        for (const CSize& cell : m_cellSizes)
            ar << cell.cx << cell.cy;
        if (m_pVariablePane)
            m_pVariablePane->Serialize(ar);
        return;
    }
    try {
        LONG version = 0;
        LONG columns = 0;
        LONG rows = 0;
        LONG count = 0;
        ar >> version >> columns >> rows >> count;
        // A record that does not fit four cells (or nests a pane in one of its own kind or above, which
        // would never end) is left for the type's layout.
        const long long cells = (long long)(columns)*rows;
        // The product is formed in long long, so large stored numbers cannot overflow into a small
        // one. Fewer child types than cells are allowed; CreateChildren leaves the cells beyond
        // them without a type.
        bool fits = columns >= 1 && rows >= 1 && cells <= kCellCount && count >= 0 && count <= cells;
        std::vector<UINT> childTypes;
        for (LONG i = 0; fits && i < count; ++i) {
            LONG type = 0;
            ar >> type;
            // For a pane of type 3 this lets 6 and 7 pass but refuses 3, which would make the pane
            // contain itself without end.
            fits = type > m_nType && IsValidType(type);
            childTypes.push_back(UINT(type));
        }
        std::array<CSize, kCellCount> sizes{};
        for (std::size_t i = 0; fits && i < sizes.size(); ++i)
            ar >> sizes[i].cx >> sizes[i].cy;
        if (!fits) {
            SetLayout();
            return;
        }
        // The members change only now, after grid, types and sizes were read and checked, so a
        // record that breaks off earlier leaves no mixture of old and new.
        m_nColumns = int(columns);
        m_nRows = int(rows);
        m_childTypes = std::move(childTypes);
        m_cellSizes = sizes;
        // The variable pane reads its list's layout before its window exists. A record stored before the
        // variable panes kept theirs ends here; its cells still apply.
        if (m_nType >= globalVariables && m_nType <= specialVariables && MakeVariablePane()) {
            try {
                m_pVariablePane->Serialize(ar);
            } catch (const CArchiveException&) {
            }
        }
    } catch (...) {
        // The caller still gets the exception, but the pane is left with a usable layout.
        SetLayout();
        throw;
    }
}

// Expects Initialize to have run. Works in two passes: the first creates a window for every cell
// of the grid, the second gives the cells their types and lets them build their own children. The
// first failure ends it with FALSE.
BOOL CMapPane::CreateChildren() {
    if (!IsValidType(m_nType)) {
        ReportInvalidType(m_nType);
        return FALSE;
    }
    if (m_nType != root && m_nType != documents && m_nType != commandsAndVariables && m_nType != variables)
        return TRUE;
    if (!RunWithRetry(kModule, __LINE__,
                      [this] {
                          m_pSplitter = std::make_unique<CSplitterWnd>();
                          return TRUE;
                      }) ||
        !m_pSplitter->CreateStatic(this, m_nRows, m_nColumns, WS_CHILD | WS_VISIBLE,
                                   CSplitterWnd::kFirstPaneId)) {
        // With the pointer empty again, OnSize, GetChildPane and OnDestroyPane treat the pane as
        // one without cells.
        m_pSplitter.reset();
        GetMessageLog().ReportMessage(kModule, __LINE__, kSplitterFailedMessage);
        return FALSE;
    }
    // Must be read before the sizes are filled in below, since that overwrites the -1 mark.
    m_bFollowsSize = m_cellSizes[0].cx == -1;
    if (m_bFollowsSize) {
        CRect client;
        GetClientRect(&client);
        m_cellSizes = InitialSizes(m_nType, {client.Width(), client.Height()});
    }
    // The counter runs row by row and is the common index of m_cellSizes, m_childTypes and the
    // positions.
    int cell = 0;
    for (int r = 0; r < m_nRows; ++r)
        for (int c = 0; c < m_nColumns; ++c, ++cell)
            if (!m_pSplitter->CreateView(r, c, RUNTIME_CLASS(CMapPane), m_cellSizes[std::size_t(cell)])) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kCellFailedMessage, c, r, m_nType);
                return FALSE;
            }
    CRect client;
    GetClientRect(&client);
    m_pSplitter->MoveWindow(0, 0, client.Width(), client.Height());
    ApplyCellSizes({client.Width(), client.Height()});
    const std::vector<int> positions = CellPositions(m_childTypes);
    cell = 0;
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 0; c < m_nColumns; ++c, ++cell) {
            if (std::size_t(cell) >= m_childTypes.size())
                continue;
            auto* child = dynamic_cast<CMapPane*>(m_pSplitter->GetPane(r, c));
            // Initialize has to come before CreateChildren, which reads the type and layout it
            // sets. The recursion ends at the leaves, which return TRUE without a splitter.
            if (child == nullptr ||
                !child->Initialize(m_pDocument, m_pPage, int(m_childTypes[std::size_t(cell)]),
                                   positions[std::size_t(cell)]) ||
                !child->CreateChildren())
                return FALSE;
        }
    }
    m_pSplitter->RecalcLayout();
    return TRUE;
}

void CMapPane::ApplyCellSizes(CSize client) {
    // A row's height is its first cell's, a column's width that of its cell in the last row.
    std::vector<int> heights(std::size_t(m_nRows), 0);
    std::vector<int> widths(std::size_t(m_nColumns), 0);
    int cell = 0;
    for (int r = 0; r < m_nRows; ++r) {
        heights[std::size_t(r)] = m_cellSizes[std::size_t(cell)].cy;
        // Each row overwrites the widths of the one before, so the last row decides.
        for (int c = 0; c < m_nColumns; ++c, ++cell)
            widths[std::size_t(c)] = m_cellSizes[std::size_t(cell)].cx;
    }
    // The type's own first sizes are made for the size the pane has; kept ones are shared out.
    if (!m_bFollowsSize) {
        heights = SharedOut(std::move(heights), int(client.cy));
        widths = SharedOut(std::move(widths), int(client.cx));
    }
    for (int r = 0; r < m_nRows; ++r)
        m_pSplitter->SetRowInfo(r, std::max(0, heights[std::size_t(r)]), 0);
    for (int c = 0; c < m_nColumns; ++c)
        m_pSplitter->SetColumnInfo(c, std::max(0, widths[std::size_t(c)]), 0);
}

// Turns the row-major index into row and column: with two columns, index 3 is row 1, column 1.
// Callers keep the index below rows times columns, as SendToCells and OnDestroyPane do.
CMapPane* CMapPane::GetChildPane(int index) const {
    if (!m_pSplitter || index < 0 || m_nColumns <= 0)
        return nullptr;
    return dynamic_cast<CMapPane*>(m_pSplitter->GetPane(index / m_nColumns, index % m_nColumns));
}

CWnd* CMapPane::GetContent() const {
    return m_nContentId != 0 ? GetDlgItem(int(m_nContentId)) : nullptr;
}

CMapDocDefPane* CMapPane::GetDocDefPane() const {
    return dynamic_cast<CMapDocDefPane*>(GetContent());
}

CMapTreeCtl* CMapPane::GetCommandTree() const {
    return dynamic_cast<CMapTreeCtl*>(GetContent());
}

UINT CMapPane::NextContentId() const {
    auto* editPage = dynamic_cast<CEDIEditTabPage*>(m_pPage);
    CEDIEditTabView* view = editPage ? editPage->GetEditView() : nullptr;
    // Without an editor view (a pane on its own) the one content window takes the first control id.
    return view ? UINT(view->SendMessage(CTabView::kNextControlIdMessage)) : 1;
}

// With stopAtFalse the first FALSE is the answer and the cells after it never see the message;
// otherwise the last cell's answer is returned. Without it every cell gets the message and the
// result is TRUE whatever they answer. Missing cells are skipped, so a pane with no cells answers
// TRUE.
LRESULT CMapPane::SendToCells(UINT message, WPARAM wParam, LPARAM lParam, bool stopAtFalse) {
    LRESULT answer = TRUE;
    for (int i = 0; i < m_nRows * m_nColumns; ++i) {
        CMapPane* cell = GetChildPane(i);
        if (cell == nullptr)
            continue;
        answer = cell->SendMessage(message, wParam, lParam);
        if (stopAtFalse && answer == FALSE)
            return answer;
    }
    return stopAtFalse ? answer : LRESULT(TRUE);
}

LRESULT CMapPane::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (RouteMapPaneMessage(message, wParam, m_nType)) {
    case MapPaneRoute::InvalidType:
        ReportInvalidType(m_nType);
        return FALSE;
    case MapPaneRoute::CellsUntilFalse:
        return SendToCells(message, wParam, lParam, true);
    case MapPaneRoute::EveryCell:
        return SendToCells(message, wParam, lParam, false);
    case MapPaneRoute::Attach:
        return AttachData(lParam);
    case MapPaneRoute::Content: {
        CWnd* content = GetContent();
        // A leaf without content answers TRUE, so it does not stop a parent that sends to its
        // cells until one says FALSE.
        return content ? content->SendMessage(message, wParam, lParam) : LRESULT(TRUE);
    }
    case MapPaneRoute::Page:
        return m_pPage ? m_pPage->SendMessage(message, wParam, lParam) : LRESULT(0);
    case MapPaneRoute::True:
    case MapPaneRoute::NotRouted:
        break;
    }
    return TRUE;
}

// Used for source and target leaves only; the else branch takes any other type as target. The raw
// pointer is ours to delete just as long as the pane has no window.
BOOL CMapPane::CreateDocDefPane() {
    CMapDocDefPane* pane = nullptr;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            pane = m_nType == source ? static_cast<CMapDocDefPane*>(new CMapDocDefPaneSource)
                                     : static_cast<CMapDocDefPane*>(new CMapDocDefPaneTarget);
            return TRUE;
        }))
        return FALSE;
    auto* editPage = dynamic_cast<CEDIEditTabPage*>(m_pPage);
    CEDIEditTabView* view = editPage ? editPage->GetEditView() : nullptr;
    const UINT id = NextContentId();
    if (!pane->Create(m_pDocument, this, view, id)) {
        // A pane without a window never took itself over.
        if (!pane->IsWindow())
            delete pane;
        return FALSE;
    }
    // Kept only after Create succeeded: until then GetContent finds nothing, and the next data to
    // arrive tries again.
    m_nContentId = id;
    return TRUE;
}

BOOL CMapPane::CreateCommandTree(const CMapDetailDoc& document) {
    CMapTreeCtl* tree = nullptr;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            tree = new CMapTreeCtl;
            return TRUE;
        }))
        return FALSE;
    auto* editPage = dynamic_cast<CEDIEditTabPage*>(m_pPage);
    const UINT id = NextContentId();
    if (!tree->Create(m_pDocument, this, editPage ? editPage->GetEditView() : nullptr, id,
                      document.GetMapId())) {
        // A tree without a window never took itself over.
        if (!tree->IsWindow())
            delete tree;
        else
            tree->DestroyWindow();
        return FALSE;
    }
    m_nContentId = id;
    return TRUE;
}

// Called from Serialize, before there is a window, and from AttachVariables; whichever comes first
// makes the object and the other reuses it, keeping the list layout already read. Both callers
// make sure the type is 8 to 10, so the last branch means specialVariables.
BOOL CMapPane::MakeVariablePane() {
    if (m_pVariablePane)
        return TRUE;
    return RunWithRetry(kModule, __LINE__, [this] {
        if (m_nType == globalVariables)
            m_pVariablePane = std::make_unique<CMapPaneVarGlobal>();
        else if (m_nType == localVariables)
            m_pVariablePane = std::make_unique<CMapPaneVarLocal>();
        else
            m_pVariablePane = std::make_unique<CMapPaneVarSpecial>();
        return TRUE;
    });
}

BOOL CMapPane::AttachVariables(LPARAM list) {
    if (!MakeVariablePane())
        return FALSE;
    // The object may already exist from the restore, so its window is tested separately. A later
    // list goes into the same window.
    if (!m_pVariablePane->IsWindow()) {
        auto* editPage = dynamic_cast<CEDIEditTabPage*>(m_pPage);
        const UINT id = NextContentId();
        if (!m_pVariablePane->Create(m_pDocument, this, editPage ? editPage->GetEditView() : nullptr, id))
            return FALSE;
        m_nContentId = id;
    }
    return m_pVariablePane->Load(PointerOf<CDocumentList>(std::uintptr_t(list)));
}

// What the number points to depends on the type of the pane, so sender and type must agree. The
// first data creates the content window; later data is loaded into the existing one.
BOOL CMapPane::AttachData(LPARAM data) {
    switch (m_nType) {
    case source:
    case target: {
        if (GetDocDefPane() == nullptr && !CreateDocDefPane())
            return FALSE;
        return GetDocDefPane()->Load(PointerOf<CDocumentDetail>(std::uintptr_t(data)));
    }
    case commands: {
        auto* document = PointerOf<CMapDetailDoc>(std::uintptr_t(data));
        // The null test has to stand first, because CreateCommandTree takes the document by
        // reference.
        if (document == nullptr || (GetCommandTree() == nullptr && !CreateCommandTree(*document)))
            return FALSE;
        return GetCommandTree()->Fill(document);
    }
    case globalVariables:
    case localVariables:
    case specialVariables:
        return AttachVariables(data);
    default:
        return TRUE;
    }
}

// Until the user moves a bar, the cell sizes are worked out again for each new size, from the
// type's proportions or the stored ones. After that only the splitter's own layout runs, so the
// user's choice is not overwritten.
void CMapPane::OnSize(int width, int height) {
    if (m_pSplitter) {
        // The splitter object exists a moment before its window does; a size that comes in between
        // is ignored.
        if (!m_pSplitter->IsWindow())
            return;
        if (!m_pSplitter->WasMovedByUser()) {
            if (m_bFollowsSize)
                m_cellSizes = InitialSizes(m_nType, {width, height});
            ApplyCellSizes({width, height});
        }
        m_pSplitter->MoveWindow(0, 0, width, height);
        m_pSplitter->RecalcLayout();
        return;
    }
    if (CWnd* content = GetContent())
        content->MoveWindow(0, 0, width, height);
}

// The order matters: the cells are measured while they have windows, the record is saved while the
// variable pane exists, since Serialize writes that pane too, and only then is the content
// dropped.
void CMapPane::OnDestroyPane() {
    if (m_pSplitter && m_pSplitter->IsWindow()) {
        // The measured sizes replace the -1 mark, so the next opening shares them out even if the
        // user never moved a bar.
        for (int i = 0; i < std::min(m_nRows * m_nColumns, kCellCount); ++i)
            if (CMapPane* cell = GetChildPane(i)) {
                CRect client;
                cell->GetClientRect(&client);
                m_cellSizes[std::size_t(i)] = {client.Width(), client.Height()};
            }
        m_pSplitter->DestroyWindow();
    }
    m_pSplitter.reset();
    if (m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            registry->SaveObjectState(this);
            registry->UnregisterObject(this);
            // Cleared only when the registry was there; otherwise the destructor tries to
            // unregister once more.
            m_bRegistered = FALSE;
        }
    if (CWnd* content = GetContent())
        content->DestroyWindow();
    m_nContentId = 0;
    m_pVariablePane.reset();
}
