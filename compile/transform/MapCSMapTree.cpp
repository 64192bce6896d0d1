#include "compile/transform/MapCSMapTree.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdProcessor.h"
#include "compile/transform/MapCSRowReader.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kNodeRelation = 30;
constexpr int kCommandRelation = 32;

enum NodeField : int {
    nodeUniqueId = 1,
    nodeParentId = 2,
    nodeSeqNo = 3,
    nodeType = 4,
    nodeSubType = 5,
    nodeRefId = 10,
    nodeRepeats = 11,
    nodeQualified = 12
};
enum CommandField : int { cmdParentId = 2, cmdSeqNo = 3, cmdVersion = 4, cmdCommand = 5 };

// The fields the compile reads of each table.
const std::vector<int> kNodeFields{nodeUniqueId, nodeParentId, nodeSeqNo,   nodeType,
                                   nodeSubType,  nodeRefId,    nodeRepeats, nodeQualified};
const std::vector<int> kCommandFields{cmdParentId, cmdSeqNo, cmdVersion, cmdCommand};

bool IsCompiledNodeType(const std::string& type) {
    return type == "M" || type == "S" || type == "C" || type == "R";
}

// Comments: the map holds them, the compile leaves them out.
bool IsCommentNodeType(const std::string& type) {
    return type == "T";
}

struct CommandRow {
    int32_t parentId;
    int32_t seqNo;
    int32_t version;
    std::string text;
};

} // namespace

CMapCSMapNode* CMapCSMapTree::FindMapNode(int32_t uniqueId) const {
    const auto it = m_nodes.find(uniqueId);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

BOOL CMapCSMapTree::Load(CEDIObRow& mapRow) {
    return LoadNodes(mapRow) && CheckNesting() && LoadCommands(mapRow);
}

BOOL CMapCSMapTree::LoadNodes(CEDIObRow& mapRow) {
    std::vector<CMapCSMapNode*> order;
    // The root is the one row of UNIQUEID 0 and TYPE "R"; the editor shows the tree under UNIQUEID 0. A
    // row that is one but not the other makes the two disagree about the map: it is not compiled.
    std::optional<int32_t> disagreeing;
    // A row of a type no map node has is no comment to leave out: the editor opens such a map read-only,
    // and it is not compiled either.
    std::optional<std::pair<int32_t, std::string>> unknown;
    const BOOL read = ReadRelationRows(mapRow, kNodeRelation, kNodeFields, [&](CEDIObRow& row) {
        CMapCSMapNode::Row values{RowNumber(row, nodeUniqueId), RowNumber(row, nodeParentId),
                                  RowNumber(row, nodeSeqNo),    RowNumber(row, nodeRefId),
                                  RowString(row, nodeType),     RowString(row, nodeSubType),
                                  RowString(row, nodeRepeats),  RowString(row, nodeQualified)};
        if ((values.uniqueId == 0) != (values.type == "R"))
            disagreeing = std::min(disagreeing.value_or(values.uniqueId), values.uniqueId);
        if (!IsCompiledNodeType(values.type)) {
            if (!IsCommentNodeType(values.type) && (!unknown || values.uniqueId < unknown->first))
                unknown.emplace(values.uniqueId, values.type);
            return TRUE;
        }
        auto node = std::make_unique<CMapCSMapNode>(values);
        order.push_back(node.get());
        m_nodes.insert_or_assign(values.uniqueId, std::move(node));
        return TRUE;
    });
    if (!read)
        return FALSE;
    if (disagreeing) {
        ReportMapCmdMessage(
            __FILE__, __LINE__, kMsgMappingDatabaseError,
            str::Format("Node id %d disagrees with the root, the one node of id 0 and type R", *disagreeing));
        return FALSE;
    }
    if (unknown) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("Node id %d has the type \"%s\", which is no type of map node",
                                        unknown->first, unknown->second.c_str()));
        return FALSE;
    }
    // Linked in SEQNO order per parent, a child of an equal SEQNO behind those already there: a stable
    // sort gives that order whatever order the rows came in. A row whose UNIQUEID came again was replaced.
    std::erase_if(order, [this](const CMapCSMapNode* node) { return FindMapNode(node->GetId()) != node; });
    std::stable_sort(order.begin(), order.end(), [](const CMapCSMapNode* a, const CMapCSMapNode* b) {
        return a->GetParentId() != b->GetParentId() ? a->GetParentId() < b->GetParentId()
                                                    : a->GetSeqNo() < b->GetSeqNo();
    });
    BOOL linked = TRUE;
    for (CMapCSMapNode* node : order) {
        if (node->GetType() == "R") {
            m_rootId = node->GetId();
            continue;
        }
        CMapCSMapNode* parent = FindMapNode(node->GetParentId());
        if (!parent) {
            ReportMapCmdMessage(
                __FILE__, __LINE__, kMsgMappingDatabaseError,
                str::Format("Node id %d has invalid Parent id %d", node->GetId(), node->GetParentId()));
            linked = FALSE;
            continue;
        }
        parent->AddChild(node->GetId());
    }
    return linked;
}

BOOL CMapCSMapTree::CheckNesting() const {
    // Level by level from the root, without recursion.
    std::vector<int32_t> level;
    if (FindMapNode(m_rootId))
        level.push_back(m_rootId);
    std::vector<int32_t> next;
    std::unordered_set<int32_t> reached;
    reached.reserve(m_nodes.size());
    for (int depth = 0; !level.empty(); ++depth) {
        if (depth > CMapCmdProcessor::kMaxNestingLevels) {
            ReportMapCmdMessage(__FILE__, __LINE__, kMsgMapCommandError,
                                str::Format("Node id %d is nested deeper than %d levels", level.front(),
                                            CMapCmdProcessor::kMaxNestingLevels));
            return FALSE;
        }
        next.clear();
        for (int32_t id : level) {
            reached.insert(id);
            for (int child : FindMapNode(id)->GetChildren())
                next.push_back(child);
        }
        level.swap(next);
    }
    if (reached.size() == m_nodes.size())
        return TRUE;
    // Every node has its parent, so one the walk from the root never reached hangs in or below a circle of
    // parents: the editor opens such a map read-only, and it is not compiled either.
    std::optional<int32_t> circling;
    for (const auto& [id, node] : m_nodes)
        if (!reached.contains(id))
            circling = std::min(circling.value_or(id), id);
    ReportMapCmdMessage(
        __FILE__, __LINE__, kMsgMappingDatabaseError,
        str::Format("Node id %d does not reach the root: its parent rows form a circle", *circling));
    return FALSE;
}

BOOL CMapCSMapTree::LoadCommands(CEDIObRow& mapRow) {
    std::vector<CommandRow> rows;
    const BOOL read = ReadRelationRows(mapRow, kCommandRelation, kCommandFields, [&](CEDIObRow& row) {
        rows.push_back({RowNumber(row, cmdParentId), RowNumber(row, cmdSeqNo), RowNumber(row, cmdVersion, 0),
                        RowString(row, cmdCommand)});
        return TRUE;
    });
    if (!read)
        return FALSE;
    std::stable_sort(rows.begin(), rows.end(), [](const CommandRow& a, const CommandRow& b) {
        return a.parentId != b.parentId ? a.parentId < b.parentId : a.seqNo < b.seqNo;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        CMapCSMapNode* node = FindMapNode(rows[i].parentId);
        if (!node)
            continue; // a command of a node that is not in the tree
        if (i == 0 || rows[i - 1].parentId != rows[i].parentId) {
            node->SetVersion(rows[i].version);
            for (CMapCSMapNode* marked = node; marked && !marked->HasCommand();
                 marked = FindMapNode(marked->GetParentId()))
                marked->SetCommandMark();
        }
        node->AppendText(rows[i].text);
    }
    return TRUE;
}
