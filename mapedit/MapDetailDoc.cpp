#include "mapedit/MapDetailDoc.h"

#include "compile/language/MapCmdProcessor.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/DocDefMessages.h"
#include "editor/DocumentDetail.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTexts.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/Wnd.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <tuple>

using namespace mapfield;

namespace {
constexpr const char* kModule = "MapDetailDoc";
constexpr UINT kRemovedRowsMessage = 16940;
constexpr UINT kRootsDisagreeMessage = 16941;
constexpr UINT kNoRootMessage = 16942;
constexpr UINT kCircleMessage = 16943;
constexpr UINT kUnknownTypeMessage = 16945;
constexpr int kDefaultCommandVersion = 1000;

// A row made for the map and not wanted after all leaves its object.
void DiscardNewRow(CEDIObRow* row) {
    if (!row)
        return;
    if (CEDIObject* owner = row->GetObject())
        owner->DetachRow(row);
    delete row;
}

// A new row of the object that `fill` writes; one it cannot fill leaves the object again.
template <class Fill> CEDIObRow* NewFilledRow(CEDIObject* object, BOOL markOwner, Fill fill) {
    CEDIObRow* row = nullptr;
    if (!object || !object->CreateNewRow(row, markOwner) || !row)
        return nullptr;
    if (fill(row))
        return row;
    DiscardNewRow(row);
    return nullptr;
}

// Stored rows in SEQNO order, equal numbers by UNIQUEID, so every insert into a parent is an append and
// the order of equal siblings does not depend on the order the database returned them in.
template <class Item, class RowOf>
void SortBySeqNoThenId(std::vector<Item>& items, int seqNoField, RowOf rowOf) {
    std::vector<std::tuple<LONG, LONG, Item>> keyed;
    keyed.reserve(items.size());
    for (Item item : items) {
        const CEDIObRow* row = rowOf(item);
        keyed.emplace_back(RowInteger(row, seqNoField, 0), RowInteger(row, 1), item);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = std::get<2>(keyed[i]);
}
} // namespace

CMapDetailDoc::CMapDetailDoc(CWnd* ownerPage) : m_pOwnerPage(ownerPage) {
    Reset();
}

CMapDetailDoc::~CMapDetailDoc() {
    Reset();
}

void CMapDetailDoc::Reset() {
    m_references.RemoveAll();
    m_pRoot = nullptr;
    m_boundByItemNumber.clear();
    m_mergeCursors.clear();
    m_liveInTree.clear();
    m_nodes.clear();
    m_pNodesObject = nullptr;
    m_commands.clear();
    m_pCommandsObject = nullptr;
    m_bStopRequest = FALSE;
    m_bLoading = FALSE;
    m_bLoaded = FALSE;
    m_bSourceBased = TRUE;
    m_pMapRow = nullptr;
    m_pBaseDocument = nullptr;
    m_nHighestNodeId = -1;
    m_nHighestCommandId = -1;
    m_nBaseDocumentId = -1;
    m_nRemovedNodes = 0;
    m_nRemovedCommands = 0;
    m_unlinkedNodes.clear();
    m_unlinkedCommands.clear();
    m_bDamaged = FALSE;
}

void CMapDetailDoc::SendPhase(CWnd* progress, const char* phase) {
    if (progress)
        progress->SendMessage(WM_MAP_LOADPHASE, reinterpret_cast<WPARAM>(phase), 0);
    // The loading window shows each phase as it starts.
    m_pump.Run();
}

BOOL CMapDetailDoc::Load(CWnd* progress, CEDIObRow* mapRow) {
    m_bLoading = TRUE;
    m_pMapRow = mapRow;
    m_nRemovedNodes = 0;
    m_nRemovedCommands = 0;
    BOOL loaded = mapRow != nullptr;
    if (loaded) {
        SendPhase(progress, maptext::kPhaseReferences);
        loaded = m_references.Init(progress, mapRow) && m_references.Load();
    }
    loaded = loaded && ReadNodes(progress) && ReadCommands(progress) && LinkNodes() && MergeBaseDocument();
    if (loaded)
        MarkUnlinkedRows();
    loaded = loaded && ValidateCommands();
    if (loaded) {
        PruneTree(m_pRoot);
        m_bLoaded = TRUE;
        ReportRemovals();
    } else {
        Reset();
    }
    m_bLoading = FALSE;
    m_bStopRequest = FALSE;
    return loaded;
}

void CMapDetailDoc::StopLoading() {
    m_bStopRequest = TRUE;
    m_references.Cancel();
}

BOOL CMapDetailDoc::Renumber() {
    // The save goes on: the rows the load marked for deletion, as its log line named them, go with it
    // whichever table the edit touched.
    if (m_nRemovedNodes > 0 && m_pNodesObject)
        m_pNodesObject->SetModified(TRUE);
    if (m_nRemovedCommands > 0 && m_pCommandsObject)
        m_pCommandsObject->SetModified(TRUE);
    return m_pRoot && m_pRoot->Renumber();
}

std::string CMapDetailDoc::GetMapId() const {
    return RowText(m_pMapRow, headMapId);
}

CMapNode* CMapDetailDoc::LookupNode(int uniqueId) const {
    const auto it = m_nodes.find(uniqueId);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

CEDIObRow* CMapDetailDoc::LookupCommand(int uniqueId) const {
    const auto it = m_commands.find(uniqueId);
    return it == m_commands.end() ? nullptr : it->second;
}

BOOL CMapDetailDoc::ReadNodes(CWnd* progress) {
    SendPhase(progress, maptext::kPhaseNodes);
    // A reload reads the rows afresh: the rows of an earlier load (and the root it made) go first, or the
    // save would write them twice. LinkNodes puts the nodes in order, so the database need not sort them.
    m_pNodesObject = m_pMapRow->OpenChildUnsorted(kMapNodeRelation, -1, TRUE);
    if (!m_pNodesObject)
        return FALSE;
    CEDIObRow* row = nullptr;
    // Waiting window messages run between the rows, so the loading window paints and its Cancel works.
    BOOL read = m_pNodesObject->ReadFirstRow(row, FALSE, TRUE);
    while (read && row && !m_bStopRequest && !m_pNodesObject->IsEOF()) {
        CMapNode* node = nullptr;
        read = AddNode(row, node, progress);
        if (read)
            read = m_pNodesObject->ReadNextRow(row, FALSE, TRUE);
        m_pump.Tick();
    }
    m_pNodesObject->CloseSet();
    if (!read)
        return FALSE;
    const BOOL reported = ReportDamage();
    if (!m_pRoot && !CreateRootNode())
        return FALSE;
    // The root made here to show the tree under is never written either.
    if (reported)
        KeepRowsAsStored();
    return TRUE;
}

void CMapDetailDoc::KeepRowsAsStored() {
    m_bDamaged = TRUE;
    if (m_pNodesObject)
        m_pNodesObject->SetOperation(CEDIObject::opBrowse);
    for (const auto& [id, node] : m_nodes)
        node->GetRow()->SetEditable(FALSE);
    if (m_pCommandsObject)
        m_pCommandsObject->SetOperation(CEDIObject::opBrowse);
    for (const auto& [id, row] : m_commands)
        row->SetEditable(FALSE);
}

BOOL CMapDetailDoc::ReportDamage() {
    // Lowest ids first, so the same node is named at every load whatever order the rows came in.
    std::vector<int> ids;
    ids.reserve(m_nodes.size());
    for (const auto& [id, node] : m_nodes)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    const auto disagreeing = std::find_if(ids.begin(), ids.end(), [this](int id) {
        return (id == 0) != (RowText(LookupNode(id)->GetRow(), nodeType) == "R");
    });
    // A TYPE outside the node kinds (the compile knows the same ones and leaves only comments out) is a
    // node no walk of the tree knows what to do with.
    const auto unknown = std::find_if(ids.begin(), ids.end(),
                                      [this](int id) { return LookupNode(id)->GetNodeKind() == mnkNone; });
    if (disagreeing != ids.end()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kRootsDisagreeMessage, GetMapId());
    } else if (!ids.empty() && !m_pRoot) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoRootMessage, GetMapId(), ids.front());
    } else if (unknown != ids.end()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kUnknownTypeMessage, GetMapId(), *unknown,
                                      RowText(LookupNode(*unknown)->GetRow(), nodeType));
    } else if (const int circling = FirstNodeInCircle(ids); circling != kNoNode) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCircleMessage, GetMapId(), circling);
    } else {
        return FALSE;
    }
    return TRUE;
}

int CMapDetailDoc::FirstNodeInCircle(const std::vector<int>& sortedIds) const {
    // Each node is walked up once: a walk ends at the root, at a missing parent, at a node an earlier walk
    // settled, or back on its own path, which closes a circle.
    enum class Mark { unseen, onPath, settled };
    std::unordered_map<const CMapNode*, Mark> marks;
    marks.reserve(m_nodes.size());
    int first = kNoNode;
    std::vector<CMapNode*> path;
    for (int id : sortedIds) {
        path.clear();
        for (CMapNode* node = LookupNode(id); node && node != m_pRoot;
             node = LookupNode(node->GetParentId())) {
            Mark& mark = marks[node];
            if (mark == Mark::settled)
                break;
            if (mark == Mark::onPath) {
                // The circle runs from this node up the path to where the walk came back.
                const auto from = std::find(path.begin(), path.end(), node);
                for (auto in = from; in != path.end(); ++in)
                    first = first == kNoNode ? (*in)->GetUniqueId() : std::min(first, (*in)->GetUniqueId());
                break;
            }
            mark = Mark::onPath;
            path.push_back(node);
        }
        for (CMapNode* node : path)
            marks[node] = Mark::settled;
    }
    return first;
}

BOOL CMapDetailDoc::ReadCommands(CWnd* progress) {
    SendPhase(progress, maptext::kPhaseCommands);
    // The commands are put in order below, so the database need not sort them.
    m_pCommandsObject = m_pMapRow->OpenChildUnsorted(kMapCommandRelation, -1, TRUE);
    if (!m_pCommandsObject)
        return FALSE;
    std::vector<CEDIObRow*> rows;
    CEDIObRow* row = nullptr;
    BOOL read = m_pCommandsObject->ReadFirstRow(row, FALSE, TRUE);
    while (read && row && !m_bStopRequest && !m_pCommandsObject->IsEOF()) {
        read = RunWithRetry(kModule, __LINE__, [&] {
            rows.push_back(row);
            return TRUE;
        });
        if (read)
            read = m_pCommandsObject->ReadNextRow(row, FALSE, TRUE);
        m_pump.Tick();
    }
    m_pCommandsObject->CloseSet();
    if (!read)
        return FALSE;
    SortBySeqNoThenId(rows, cmdSeqNo, [](const CEDIObRow* commandRow) { return commandRow; });
    for (CEDIObRow* commandRow : rows) {
        if (!AddCommand(commandRow))
            return FALSE;
        m_pump.Tick();
    }
    if (m_bDamaged)
        KeepRowsAsStored();
    return TRUE;
}

BOOL CMapDetailDoc::AddNode(CEDIObRow* row, CMapNode*& node, CWnd* progress) {
    node = nullptr;
    if (!row)
        return FALSE;
    const int id = int(RowInteger(row, nodeUniqueId));
    m_nHighestNodeId = std::max(m_nHighestNodeId, id);
    if (progress) {
        const int refId = int(RowInteger(row, nodeRefId));
        BOOL found = FALSE;
        std::string path;
        if (refId >= 0)
            m_references.LookupPathById(refId, path, found);
        m_strProgressText = id == 0 ? RowText(row, nodeMapId) : found ? path : maptext::kUndefined;
        progress->SendMessage(WM_DOCDEF_LOADITEM, reinterpret_cast<WPARAM>(m_strProgressText.c_str()), 0);
    }
    return RunWithRetry(kModule, __LINE__, [&] {
        auto made = std::make_unique<CMapNode>(row);
        const auto [entry, inserted] = m_nodes.try_emplace(id, std::move(made));
        // Two rows of one UNIQUEID cannot both stand in the tree.
        if (!inserted)
            return FALSE;
        node = entry->second.get();
        if (id == 0)
            m_pRoot = node;
        return TRUE;
    });
}

BOOL CMapDetailDoc::AddCommand(CEDIObRow* row) {
    const int id = int(RowInteger(row, cmdUniqueId));
    m_nHighestCommandId = std::max(m_nHighestCommandId, id);
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_commands[id] = row;
            return TRUE;
        }))
        return FALSE;
    if (CMapNode* owner = LookupNode(int(RowInteger(row, cmdParentId))))
        return owner->InsertCommandSorted(row);
    m_unlinkedCommands.push_back(row);
    return TRUE;
}

BOOL CMapDetailDoc::LinkNodes() {
    // A node joins the tree only when its chain of parents reaches the root: a row whose parent is missing,
    // or a circle of rows naming each other, stays out (and is marked for deletion on an editable map).
    // A node nested deeper than the command processor's bound stays out as well, untouched, and its
    // parent shows the error: every walk of the tree recurses, and none may go deeper.
    enum class Reach { unknown, visiting, root, none };
    // Each node's parent is looked up once, on the first walk that passes it.
    struct Link {
        Reach reach = Reach::unknown;
        CMapNode* parent = nullptr;
        int depth = 0; // below the root, once the node is known to reach it
    };
    std::unordered_map<const CMapNode*, Link> links;
    links.reserve(m_nodes.size());
    std::vector<CMapNode*> chain;
    auto reaches = [&](CMapNode* start) {
        chain.clear();
        CMapNode* node = start;
        Reach found = Reach::none;
        int depth = 0;
        while (node) {
            Link& link = links[node];
            if (link.reach == Reach::root || link.reach == Reach::none) {
                found = link.reach;
                depth = link.depth;
                break;
            }
            if (link.reach == Reach::visiting)
                break;
            if (node == m_pRoot) {
                found = Reach::root;
                break;
            }
            link.reach = Reach::visiting;
            link.parent = LookupNode(node->GetParentId());
            chain.push_back(node);
            node = link.parent;
        }
        // The chain runs from the start up: its last node stands right below where the walk ended.
        for (auto visited = chain.rbegin(); visited != chain.rend(); ++visited) {
            Link& link = links[*visited];
            link.reach = found;
            link.depth = ++depth;
        }
        return found == Reach::root;
    };
    std::vector<CMapNode*> linked;
    linked.reserve(m_nodes.size());
    std::vector<CMapNode*> tooDeep;
    for (const auto& [id, node] : m_nodes) {
        m_pump.Tick();
        if (id == 0 || node->IsDeleted())
            continue;
        if (!reaches(node.get())) {
            m_unlinkedNodes.push_back(node.get());
        } else if (links[node.get()].depth <= CMapCmdProcessor::kMaxNestingLevels) {
            linked.push_back(node.get());
        } else if (links[node.get()].depth == CMapCmdProcessor::kMaxNestingLevels + 1) {
            tooDeep.push_back(node.get());
        }
    }
    // In SEQNO order every child goes after its elder siblings.
    SortBySeqNoThenId(linked, nodeSeqNo, [](const CMapNode* node) { return node->GetRow(); });
    for (CMapNode* node : linked) {
        CMapNode* parent = links[node].parent;
        if (!parent->InsertChild(node, parent->GetChildCount()))
            return FALSE;
        m_pump.Tick();
    }
    for (CMapNode* node : tooDeep)
        links[node].parent->SetError(
            str::Format(maptext::kNestedTooDeep, node->GetUniqueId(), CMapCmdProcessor::kMaxNestingLevels));
    return TRUE;
}

BOOL CMapDetailDoc::CreateRootNode() {
    CEDIObRow* row = nullptr;
    if (!m_pNodesObject->CreateNewRow(row, FALSE) || !row)
        return FALSE;
    const BOOL written =
        WriteRowText(row, nodeMapId, GetMapId(), FALSE) && WriteRowInteger(row, nodeParentId, -1, FALSE) &&
        WriteRowInteger(row, nodeRefId, -1, FALSE) && WriteRowInteger(row, nodeAssocFwd, -1, FALSE) &&
        WriteRowInteger(row, nodeAssocBck, -1, FALSE) && WriteRowInteger(row, nodeUniqueId, 0, FALSE) &&
        WriteRowInteger(row, nodeSeqNo, 0, FALSE) && WriteRowText(row, nodeType, "R", FALSE) &&
        WriteRowText(row, nodeEdit, "N", FALSE) && WriteRowText(row, nodeRepeats, "N", FALSE);
    CMapNode* node = nullptr;
    if (written && AddNode(row, node, nullptr))
        return TRUE;
    if (!node)
        DiscardNewRow(row);
    return FALSE;
}

void CMapDetailDoc::SetBaseDocumentError() {
    const bool target = RowInteger(m_pMapRow, headMapBase, 0) == 1;
    m_pRoot->SetError(
        str::Format(maptext::kInvalidDocumentDefinition, target ? maptext::kTarget : maptext::kSource));
}

BOOL CMapDetailDoc::MergeBaseDocument() {
    m_pBaseDocument = nullptr;
    m_bSourceBased =
        !m_pOwnerPage ||
        m_pOwnerPage->SendMessage(WM_MAP_GETBASEDOCUMENT, reinterpret_cast<WPARAM>(&m_pBaseDocument), 0) != 0;
    if (!m_pBaseDocument) {
        SetBaseDocumentError();
        return TRUE;
    }
    m_nBaseDocumentId = m_pBaseDocument->GetDocumentValue();
    // Its elements would make nodes deeper than any walk of the tree may go: the map shows what it holds
    // and keeps it as stored (the load of the definition named it).
    if (m_pBaseDocument->IsNestedTooDeep()) {
        KeepRowsAsStored();
        return TRUE;
    }
    m_boundByItemNumber.clear();
    m_mergeCursors.clear();
    m_boundByItemNumber.reserve(m_nodes.size());
    m_bMerging = TRUE;
    int counter = 0;
    const BOOL merged = m_pBaseDocument->BuildMapItems(this, nullptr, 0, counter);
    m_bMerging = FALSE;
    m_boundByItemNumber.clear();
    m_mergeCursors.clear();
    m_liveInTree.clear();
    return merged && BindRecursionCopies(m_pRoot);
}

BOOL CMapDetailDoc::ValidateCommands() {
    CMapCmdProcessor processor(nullptr, 1);
    // In UNIQUEID order, so a failure stops at the same command on every load; the map's keys are the
    // UNIQUEIDs, read from the rows once.
    std::vector<std::pair<int, CMapNode*>> commands;
    for (const auto& [id, node] : m_nodes) {
        if (node->IsCommand() && !node->IsGroup() && !node->IsDeleted())
            commands.emplace_back(id, node.get());
    }
    std::sort(commands.begin(), commands.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, node] : commands) {
        m_pump.Tick();
        if (!ConvertToDisplayForm(node))
            return FALSE;
        if (!processor.ValidateCommandText(node->GetText()))
            node->SetError(processor.GetMessage());
        if (node->GetParent())
            node->GetParent()->IncrementCommandCount();
    }
    return TRUE;
}

void CMapDetailDoc::MarkUnlinkedRows() {
    // Only now that the map is known to be sound: a damaged map keeps them as stored.
    for (CMapNode* node : m_unlinkedNodes)
        if (node->IsEditable())
            node->MarkDeleted(TRUE, FALSE);
    for (CEDIObRow* row : m_unlinkedCommands)
        if (row->IsEditable())
            row->MarkDeleted(TRUE, FALSE);
    m_unlinkedNodes.clear();
    m_unlinkedCommands.clear();
}

void CMapDetailDoc::ReportRemovals() {
    // Counted from the tables once the tree stands: a node's subtree and its command rows are counted
    // whichever way they came to be marked.
    const CMapNode* firstNode = nullptr;
    for (const auto& [id, node] : m_nodes) {
        if (!node->IsDeleted())
            continue;
        ++m_nRemovedNodes;
        if (!firstNode || id < firstNode->GetUniqueId())
            firstNode = node.get();
    }
    int firstCommand = kNoNode;
    for (const auto& [id, row] : m_commands) {
        if (!row->IsGone())
            continue;
        ++m_nRemovedCommands;
        firstCommand = firstCommand == kNoNode ? id : std::min(firstCommand, id);
    }
    if (m_nRemovedNodes == 0 && m_nRemovedCommands == 0)
        return;
    const std::string first =
        firstNode ? str::Format("node %d \"%s\"", firstNode->GetUniqueId(), NodeName(*firstNode).c_str())
                  : str::Format("command row %d \"%s\"", firstCommand,
                                RowText(LookupCommand(firstCommand), cmdCommand).c_str());
    GetMessageLog().ReportMessage(kModule, __LINE__, kRemovedRowsMessage, GetMapId(), m_nRemovedNodes,
                                  m_nRemovedCommands, first);
}

std::string CMapDetailDoc::NodeName(const CMapNode& node) const {
    // A command or comment by its stored text (its rows are marked for deletion by now), a group by its
    // name; an element by its path.
    std::string name;
    if (node.IsCommand() || node.IsComment()) {
        for (int i = 0; i < node.GetCommandRowCount(); ++i)
            name += RowText(node.GetCommandRow(i), cmdCommand);
        if (name.empty())
            name = node.GetText();
    } else {
        BOOL found = FALSE;
        const int refId = int(RowInteger(node.GetRow(), nodeRefId, -1));
        if (refId >= 0)
            m_references.LookupPathById(refId, name, found);
    }
    return name.empty() ? RowText(node.GetRow(), nodeType) + "/" + RowText(node.GetRow(), nodeSubType) : name;
}

BOOL CMapDetailDoc::RefusesNewRows() const {
    return m_bDamaged && !m_bLoading;
}

void CMapDetailDoc::KeepOutOfSave(CEDIObRow* row) const {
    if (row && m_bDamaged)
        row->SetEditable(FALSE);
}

BOOL CMapDetailDoc::AddNodeRow(CEDIObRow*& row, int parentId, const std::string& type,
                               const std::string& subType, BOOL markModified) {
    row = nullptr;
    if (RefusesNewRows())
        return FALSE;
    const BOOL mark = markModified && m_pNodesObject && m_pNodesObject->IsEditable();
    row = NewFilledRow(m_pNodesObject, mark, [&](CEDIObRow* made) {
        return WriteRowText(made, nodeMapId, GetMapId(), mark) &&
               WriteRowInteger(made, nodeUniqueId, NextNodeId(), mark) &&
               WriteRowInteger(made, nodeParentId, parentId, mark) &&
               WriteRowText(made, nodeType, type, mark) && WriteRowText(made, nodeSubType, subType, mark) &&
               WriteRowInteger(made, nodeAssocFwd, -1, mark) &&
               WriteRowInteger(made, nodeAssocBck, -1, mark) && WriteRowInteger(made, nodePosNo, -1, mark) &&
               WriteRowText(made, nodeEdit, "N", mark) && WriteRowText(made, nodeQualified, "N", mark) &&
               WriteRowText(made, nodeRepeats, "N", mark) && WriteRowInteger(made, nodeRefId, -1, mark);
    });
    KeepOutOfSave(row);
    return row != nullptr;
}

BOOL CMapDetailDoc::AddCommandRow(CEDIObRow*& row, int parentId, int version, const std::string& command) {
    row = nullptr;
    if (RefusesNewRows())
        return FALSE;
    const BOOL mark = m_pMapRow && m_pMapRow->IsEditable();
    row = NewFilledRow(m_pCommandsObject, mark, [&](CEDIObRow* made) {
        return WriteRowText(made, cmdMapId, GetMapId(), mark) &&
               WriteRowInteger(made, cmdUniqueId, NextCommandId(), mark) &&
               WriteRowInteger(made, cmdParentId, parentId, mark) &&
               WriteRowInteger(made, cmdSeqNo, -1, mark) &&
               WriteRowInteger(made, cmdVersion, version == -1 ? kDefaultCommandVersion : version, mark) &&
               WriteRowText(made, cmdCommand, command, mark);
    });
    KeepOutOfSave(row);
    return row != nullptr;
}

BOOL CMapDetailDoc::FindOrAddReference(int& id, const std::string& type, int parentId,
                                       const std::string& syntax, const std::string& dictionaryName,
                                       const std::string& docName, const std::string& path,
                                       BOOL markModified) {
    id = -1;
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    const bool element = type == "P";
    if (!element)
        parentId = -1;
    const BOOL looked = element ? m_references.Lookup(path, parentId, row, found)
                                : m_references.Lookup(path, type, row, found);
    if (!looked)
        return FALSE;
    if (found) {
        id = int(RowInteger(row, refUniqueId));
        return TRUE;
    }
    if (RefusesNewRows())
        return FALSE;
    const BOOL mark = markModified && m_pMapRow && m_pMapRow->IsEditable();
    if (!m_references.CreateNewRow(row, mark) || !row)
        return FALSE;
    KeepOutOfSave(row);
    const int newId = m_references.NextId();
    const BOOL added =
        WriteRowText(row, refMapId, GetMapId(), mark) && WriteRowInteger(row, refUniqueId, newId, mark) &&
        WriteRowText(row, refType, type, mark) && WriteRowInteger(row, refParentId, parentId, mark) &&
        WriteRowText(row, refSyntax, syntax, mark) &&
        WriteRowText(row, refDictionaryName, dictionaryName, mark) &&
        WriteRowText(row, refDocName, docName, mark) && WriteRowText(row, refPath, path, mark) &&
        m_references.AddRow(row);
    if (!added) {
        DiscardNewRow(row);
        return FALSE;
    }
    id = newId;
    return TRUE;
}

BOOL CMapDetailDoc::LookupReference(int id, BOOL& found, std::string& type, int& parentId,
                                    std::string& syntax, std::string& dictionaryName, std::string& docName,
                                    std::string& path) {
    CEDIObRow* row = nullptr;
    m_references.LookupById(id, row, found);
    if (!found)
        return TRUE;
    type = RowText(row, refType);
    parentId = int(RowInteger(row, refParentId));
    syntax = RowText(row, refSyntax);
    dictionaryName = RowText(row, refDictionaryName);
    docName = RowText(row, refDocName);
    path = RowText(row, refPath);
    return TRUE;
}

BOOL CMapDetailDoc::GetReferencePath(int id, std::string& path, BOOL& found) {
    return m_references.LookupPathById(id, path, found);
}
