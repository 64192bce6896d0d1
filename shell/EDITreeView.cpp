#include "shell/EDITreeView.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "core/WaitCursor.h"
#include "exchange/EIFile.h"
#include "objmgr/StoredQuerySet.h"
#include "shell/ActionAvailability.h"
#include "shell/EDIApp.h"
#include "shell/ListDocSection.h"
#include "shell/QueryRerun.h"
#include "shell/TreeDoc.h"
#include "shell/TreeFrame.h"
#include "shell/TreeNodeActionTable.h"
#include "shell/TreeQuery.h"
#include "shell/TreeViewNodes.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

IMPLEMENT_DYNCREATE(CEDITreeView, CView)

namespace {
constexpr int kActionNew = 1;
constexpr int kActionOpen = 2;
constexpr int kActionImport = 8;
constexpr int kActionBrowse = 50;
// Stored queries with these flags are offered in no list, nor in the tree.
constexpr LONG kUnlistedQuery = 2;
// Below this size the tree takes the whole view, margins would leave nothing of it.
constexpr int kSmallestWithMargin = 40;

// The nodes whose children are read when they open (an import file's kinds among them).
bool LoadsChildren(TreeNodeKind kind) {
    return kind == kDatabaseRoot || kind == kObjectKindGroup || kind == kStoredQueryNode ||
           kind == kRecordTypeGroup;
}

// Runs a tree message's handler; nothing it throws leaves the window's message procedure.
template <class Handler> LRESULT Guarded(Handler&& handler) {
    try {
        return handler();
    } catch (...) {
        return 0;
    }
}
} // namespace

CEDITreeView::CEDITreeView() {
    MapCommand(kRefreshCommand, [this] { RefreshRows(); });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM) -> LRESULT {
        Layout();
        return 0;
    });
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) -> LRESULT {
        WinHelp(kHelpContext, HELP_CONTEXT);
        return TRUE;
    });
    const auto node = [](LPARAM lParam) { return PointerOf<CTreeNodeInfo>(std::uintptr_t(lParam)); };
    MapMessage(WM_TREE_LOADCHILDREN, [this, node](WPARAM, LPARAM lParam) {
        return Guarded([&] {
            OnLoadChildren(node(lParam));
            return LRESULT(0);
        });
    });
    MapMessage(WM_TREE_COLLAPSED, [this, node](WPARAM, LPARAM lParam) {
        return Guarded([&] {
            OnCollapsed(node(lParam));
            return LRESULT(0);
        });
    });
    MapMessage(WM_TREE_CLICKED, [this, node](WPARAM, LPARAM lParam) {
        return Guarded([&] {
            OnClicked(node(lParam));
            return LRESULT(0);
        });
    });
    MapMessage(WM_TREE_TICK, [this](WPARAM, LPARAM lParam) {
        return Guarded([&] {
            OnTick(reinterpret_cast<HTREEITEM>(lParam));
            return LRESULT(0);
        });
    });
    MapMessage(WM_TREE_DBLCLICK, [this, node](WPARAM, LPARAM lParam) {
        return Guarded([&] { return LRESULT(OnDoubleClick(node(lParam))); });
    });
    MapMessage(WM_TREE_BEGINDRAG, [this, node](WPARAM, LPARAM lParam) {
        return Guarded([&] {
            OnBeginDrag(node(lParam));
            return LRESULT(0);
        });
    });
}

CEDITreeView::~CEDITreeView() = default;

CTreeDoc* CEDITreeView::GetDocument() const {
    return dynamic_cast<CTreeDoc*>(CView::GetDocument());
}

// ---- creation and size ----

BOOL CEDITreeView::Create(CFrameWnd* frame, UINT id, CCreateContext* context) {
    if (!CView::Create(frame, id, context))
        return FALSE;
    try {
        if (!m_tree.Create(this, kTreeId, kTreeStyle, kTreePointSize))
            return FALSE;
        // Rows of one query, or objects of one kind, can be selected together.
        m_tree.SetMultipleSelection();
        CTreeDoc* document = GetDocument();
        if (document != nullptr && document->GetSystem() != nullptr)
            return BuildDatabaseRoot();
        if (document != nullptr && document->GetImportFile() != nullptr) {
            m_tree.SetTicksMarks(TRUE);
            return BuildImportRoot(*document->GetImportFile());
        }
        return FALSE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CEDITreeView::BuildDatabaseRoot() {
    CTreeDoc* document = GetDocument();
    CTreeNodeInfo* root =
        AddNode(MakeNode(kDatabaseRoot, kTreeImageSystemRoot,
                         document->GetSystem()->GetSystemName() + " [" + document->GetDocName() + "]", 0),
                nullptr, TREE_ADD_TOP);
    if (root == nullptr)
        return FALSE;
    SendMessage(WM_TREE_LOADCHILDREN, kTreeId, reinterpret_cast<LPARAM>(root));
    m_tree.SelectNode(root);
    m_pCurrentNode = root;
    return TRUE;
}

void CEDITreeView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    PostMessage(WM_SIZE);
}

void CEDITreeView::OnFocusChange(BOOL gained) {
    if (gained && m_tree.IsWindow())
        m_tree.SetFocus();
}

void CEDITreeView::Layout() {
    if (!m_tree.IsWindow())
        return;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    if (width <= kSmallestWithMargin || height <= kSmallestWithMargin)
        m_tree.MoveWindow(0, 0, width, height);
    else
        m_tree.MoveWindow(kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin);
}

// ---- loading ----

void CEDITreeView::OnLoadChildren(CTreeNodeInfo* node) {
    if (node == nullptr)
        return;
    const std::weak_ptr<int> alive = m_life;
    CCaptureWaitCursor wait;
    try {
        switch (node->m_nKind) {
        case kDatabaseRoot:
            LoadGroups(node);
            break;
        case kObjectKindGroup:
            LoadQueries(node);
            break;
        case kStoredQueryNode:
            LoadRows(node);
            break;
        case kRecordTypeGroup:
            LoadImportObjects(node);
            break;
        default:
            break;
        }
    } catch (...) {
        // Loading ends quietly; the nodes added so far stay.
    }
    if (alive.expired())
        return;
    // Loaded: it shows an expand sign only for children it has.
    m_tree.SetItemHasChildren(node->GetItem(), FALSE);
    // The node was to be opened: it opens on what it holds now.
    if (m_tree.HasChildItems(node->GetItem()))
        m_tree.ExpandItem(node->GetItem(), TRUE);
    m_tree.Invalidate();
}

void CEDITreeView::LoadGroups(CTreeNodeInfo* root) {
    for (const auto& section : GetDocument()->GetSections())
        if (AddNode(MakeNode(kObjectKindGroup, kTreeImageGroup, section->GetCaption(),
                             reinterpret_cast<DWORD_PTR>(section.get())),
                    root, TREE_ADD_CHILD) == nullptr)
            return;
}

void CEDITreeView::LoadQueries(CTreeNodeInfo* group) {
    const CListDocSection* section = SectionOf(group);
    if (section == nullptr || section->GetQuery() == nullptr)
        return;
    const int objectType = section->GetQuery()->GetObjectType();
    const StoredQuerySet stored(objectType, "");
    CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return;
    while (!set->IsEOF()) {
        const std::string* name = set->GetColumnString(colName, TRUE, TRUE);
        const void* flags = set->GetColumnValue(colFlags);
        if (name != nullptr && flags != nullptr && tv::Long(flags) != kUnlistedQuery &&
            AddQueryNode(std::make_unique<CTreeQuery>(*name, objectType), group, TREE_ADD_CHILD) == nullptr)
            return;
        if (!set->MoveNext())
            return;
    }
}

void CEDITreeView::LoadRows(CTreeNodeInfo* queryNode, BOOL again) {
    CTreeQuery* query = QueryOf(queryNode);
    if (query == nullptr || (!query->IsLoaded() && !query->Load()))
        return;
    // Nothing runs for a query that stands as run, unless it is to run again. One deleted since its node
    // was listed has said so while loading, and running it would list every row of its type unfiltered:
    // as in the list window, its node stays empty.
    if (again ? !CanRunAgain(*query) : query->IsMissing())
        return;
    query->SelectKeyColumns();
    CTreeDoc* document = GetDocument();
    if (document == nullptr || document->GetSystem() == nullptr)
        return;
    // Open already, so rows show as they arrive.
    m_tree.ExpandItem(queryNode->GetItem(), TRUE);
    query->ExecuteIntoTree(document->GetSystem(), &m_tree, queryNode,
                           dynamic_cast<CTreeFrame*>(GetParentFrame()));
}

CTreeNodeInfo* CEDITreeView::AddQueryNode(std::unique_ptr<CTreeQuery> query, CTreeNodeInfo* relative,
                                          int mode) {
    const std::string name = query->GetName();
    auto section = std::make_unique<CListDocSection>(name, query->GetObjectType(), name);
    section->SetQuery(std::move(query));
    auto node =
        MakeNode(kStoredQueryNode, kTreeImageQuery, name, reinterpret_cast<DWORD_PTR>(section->GetQuery()));
    node->m_dwData2 = reinterpret_cast<DWORD_PTR>(section.get());
    CTreeNodeInfo* added = AddNode(std::move(node), relative, mode);
    if (added != nullptr)
        m_queries.push_back(std::move(section));
    return added;
}

CTreeNodeInfo* CEDITreeView::AddNode(std::unique_ptr<CTreeNodeInfo> node, CTreeNodeInfo* relative, int mode) {
    if (!m_tree.AddNode(node.get(), relative, mode))
        return nullptr;
    // A node whose children are loaded when it opens shows that it can open before it has any.
    if (LoadsChildren(TreeNodeKind(node->m_nKind)))
        m_tree.SetItemHasChildren(node->GetItem(), TRUE);
    return node.release();
}

// ---- the tree's messages ----

void CEDITreeView::OnCollapsed(CTreeNodeInfo* node) {
    if (node == nullptr)
        return;
    SelectAlone(node);
    m_tree.EnsureVisible(node->GetItem());
    m_pCurrentNode = node;
}

// Rows of one query, or objects under one node of an import file, can be selected together; any other
// click starts a new selection.
void CEDITreeView::OnClicked(CTreeNodeInfo* node) {
    if (node == nullptr)
        return;
    const bool together = (node->m_nKind == kResultRow || node->m_nKind == kImportFileObject) &&
                          m_pCurrentNode != nullptr && m_pCurrentNode->m_nKind == node->m_nKind &&
                          m_tree.GetParentNode(node) == m_tree.GetParentNode(m_pCurrentNode);
    if (!together)
        SelectAlone(node);
    if (node->m_nKind == kObjectKindGroup)
        GetDocument()->MakeSectionCurrent(SectionOf(node));
    m_pCurrentNode = node;
    SelectTicked();
}

// A tick adds the object to those the import takes, as a click with Ctrl adds it to the selection, and its
// mark shows it; a second tick takes it out again. A click elsewhere leaves the ticked ones selected.
void CEDITreeView::OnTick(HTREEITEM item) {
    CTreeNodeInfo* node = m_tree.NodeFromHandle(item);
    if (node == nullptr || node->m_nKind != kImportFileObject)
        return;
    const auto found = std::find(m_ticked.begin(), m_ticked.end(), node);
    if ((node->m_wFlags & NODE_MARKED) == 0) {
        m_tree.MarkBranch(node, FALSE);
        if (found == m_ticked.end())
            m_ticked.push_back(node);
    } else {
        m_tree.UnmarkBranch(node, FALSE, 0);
        if (found != m_ticked.end())
            m_ticked.erase(found);
        m_tree.SetItemSelected(node->GetItem(), FALSE);
    }
    m_pCurrentNode = node;
    SelectTicked();
}

void CEDITreeView::SelectTicked() {
    for (CTreeNodeInfo* ticked : m_ticked)
        m_tree.SetItemSelected(ticked->GetItem(), TRUE);
}

// TRUE: handled; FALSE: the tree opens or closes the node itself.
BOOL CEDITreeView::OnDoubleClick(CTreeNodeInfo* node) {
    if (node == nullptr)
        return FALSE;
    switch (node->m_nKind) {
    case kImportFileObject:
        ImportSelected(nullptr);
        return TRUE;
    case kStoredQueryNode:
        DoAction(kActionBrowse);
        return TRUE;
    case kResultRow:
        DoAction(kActionOpen);
        return TRUE;
    default:
        break;
    }
    if (!m_tree.HasChildItems(node->GetItem())) {
        OnLoadChildren(node);
        return TRUE;
    }
    if (node->m_nKind == kObjectKindGroup)
        return FALSE;
    DoAction(kActionOpen);
    return TRUE;
}

// ---- actions ----

BOOL CEDITreeView::IsNodeActionAllowed(int action) const {
    if (m_pCurrentNode == nullptr || action == 0)
        return FALSE;
    const auto* row =
        std::find_if(std::begin(kTreeNodeActions), std::end(kTreeNodeActions),
                     [&](const TreeNodeActions& r) { return r.kind == m_pCurrentNode->m_nKind; });
    if (row == std::end(kTreeNodeActions))
        return FALSE;
    const bool listed = std::find(row->actions.begin(), row->actions.end(), action) != row->actions.end();
    if (!row->byObjectType)
        return listed;
    if (listed)
        return FALSE;
    const CTreeNodeInfo* queryNode = m_tree.GetParentNode(m_pCurrentNode);
    const CTreeQuery* query = queryNode != nullptr ? QueryOf(queryNode) : nullptr;
    if (query == nullptr || !IsActionAllowed(query->GetObjectType(), action))
        return FALSE;
    if (action == kActionNew)
        return TRUE;
    const CTreeNodeInfo* first = m_tree.GetSelectedNodeInfo();
    return first != nullptr && first->m_nKind == kResultRow;
}

void CEDITreeView::DoAction(int action) {
    CTreeNodeInfo* first = m_tree.GetSelectedNodeInfo();
    CTreeDoc* document = GetDocument();
    if (first == nullptr || document == nullptr)
        return;
    // Import takes objects from an import file, which offers nothing else; a database tree has none.
    if (IsImportTree()) {
        if (action == kActionImport)
            ImportSelected(nullptr);
        return;
    }
    if (action == kActionImport)
        return;
    CEDIApp* app = GetEDIApp();
    const std::string systemName = document->GetSystem()->GetSystemName();
    switch (first->m_nKind) {
    case kDatabaseRoot:
        if (action == kActionBrowse && app != nullptr)
            app->OpenListWindowForObject(systemName, document->GetDocName());
        break;
    case kObjectKindGroup:
        // New makes an object of the selected group's kind, whichever group was clicked last.
        if (action == kActionNew) {
            document->MakeSectionCurrent(SectionOf(first));
            document->DoAction(kActionNew);
        }
        break;
    case kStoredQueryNode:
        if (action == kActionBrowse && app != nullptr)
            app->OpenQueryResult(systemName, QueryOf(first)->GetName(), QueryOf(first)->GetObjectType());
        else if (action == kActionNew)
            NewQueryAfter(first);
        else if (action == kActionOpen)
            EditStoredQuery(*QueryOf(first));
        break;
    case kResultRow:
        RunOnRows(first, action);
        break;
    default:
        break;
    }
}

// A new query of the node's object type, made in the query editor, gets its node after the node.
void CEDITreeView::RefreshRows() {
    CTreeNodeInfo* queryNode = m_pCurrentNode != nullptr ? m_pCurrentNode : m_tree.GetSelectedNodeInfo();
    if (queryNode != nullptr && queryNode->m_nKind == kResultRow)
        queryNode = m_tree.GetParentNode(queryNode);
    if (queryNode == nullptr || queryNode->m_nKind != kStoredQueryNode)
        return;
    std::unordered_set<std::string> selected;
    for (CTreeNodeInfo* node : SelectedNodes())
        if (node->m_nKind == kResultRow && m_tree.GetParentNode(node) == queryNode)
            selected.insert(node->m_strText);
    m_pCurrentNode = queryNode;
    while (CTreeNodeInfo* row = m_tree.GetFirstChildNode(queryNode))
        m_tree.RemoveNode(row);
    const std::weak_ptr<int> alive = m_life;
    LoadRows(queryNode, TRUE);
    if (alive.expired() || selected.empty())
        return;
    m_tree.DeselectAll();
    for (CTreeNodeInfo* row = m_tree.GetFirstChildNode(queryNode); row != nullptr;
         row = m_tree.GetNextSiblingNode(row))
        if (selected.contains(row->m_strText))
            m_tree.SetItemSelected(row->GetItem(), TRUE);
}

void CEDITreeView::NewQueryAfter(CTreeNodeInfo* queryNode) {
    auto query = std::make_unique<CTreeQuery>(QueryOf(queryNode)->GetObjectType());
    if (query->Edit())
        AddQueryNode(std::move(query), queryNode, TREE_ADD_AFTER);
}

// The editor works on the stored definition: once the node's rows are loaded, its query shows the key
// columns only, which the editor must not store as the query's columns.
void CEDITreeView::EditStoredQuery(const CTreeQuery& query) {
    CQuery stored(query.GetName(), query.GetObjectType());
    stored.Edit();
}

// The action runs on the selected rows of the first row's query, through the list document.
void CEDITreeView::RunOnRows(CTreeNodeInfo* firstRow, int action) {
    CTreeNodeInfo* queryNode = m_tree.GetParentNode(firstRow);
    CListDocSection* section = queryNode != nullptr ? SectionOf(queryNode) : nullptr;
    if (section == nullptr)
        return;
    section->ClearSelection();
    // Only rows of that query: an index means a row of its own query's result.
    for (CTreeNodeInfo* node : SelectedNodes())
        if (node->m_nKind == kResultRow && m_tree.GetParentNode(node) == queryNode)
            section->AddSelection(UINT(node->m_dwData));
    if (!section->GetSelectedRows().empty() && IsNodeActionAllowed(action))
        GetDocument()->DoActionOnSection(*section, action);
}

// ---- nodes ----

void CEDITreeView::SelectAlone(CTreeNodeInfo* node) {
    m_tree.DeselectAll();
    m_tree.SelectNode(node);
}

std::vector<CTreeNodeInfo*> CEDITreeView::SelectedNodes() const {
    std::vector<CTreeNodeInfo*> nodes;
    for (HTREEITEM item : m_tree.GetSelectedItems())
        if (CTreeNodeInfo* node = m_tree.NodeFromHandle(item))
            nodes.push_back(node);
    return nodes;
}

CTreeQuery* CEDITreeView::QueryOf(const CTreeNodeInfo* queryNode) {
    if (queryNode->m_nKind != kStoredQueryNode)
        return nullptr;
    return static_cast<CTreeQuery*>(PointerOf<CQuery>(queryNode->m_dwData));
}

CListDocSection* CEDITreeView::SectionOf(const CTreeNodeInfo* node) {
    switch (node->m_nKind) {
    case kObjectKindGroup:
        return PointerOf<CListDocSection>(node->m_dwData);
    case kStoredQueryNode:
        return PointerOf<CListDocSection>(node->m_dwData2);
    default:
        return nullptr;
    }
}
