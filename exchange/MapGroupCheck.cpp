// The records of a map's object group checked against each other before anything of them is written:
// control-string rows that chain from row 1 with lengths that fit their data, nodes that form one tree
// under the root node 0, and commands under nodes of the map. Another program, an old release or a damaged
// file may bring rows that do not; stored, such a map would lose rows or fail its compile later.
#include "exchange/MapGroupCheck.h"

#include "exchange/ControlStringRowKindTable.h"
#include "platform/base/StrUtil.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace {
constexpr int kMapNode = 5507;
constexpr int kMapCommand = 5508;
// Fields of a map node or command record.
constexpr int kNodeId = 1;
constexpr int kNodeParent = 2;
// The record header a control-string row's length counts besides its data.
constexpr long long kRowHeaderBytes = 44;
// The parent of the root node, and the root's own id.
constexpr long long kNoParent = -1;
constexpr long long kRootNode = 0;

// A number field; a value of 0 is written as none.
bool Number(const std::string& text, long long& number) {
    number = 0;
    return text.empty() || std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc();
}

// Every node once, non-negative, one root 0 under no parent, every other node under a node of the map and
// no node its own ancestor; every command under a node. Linear: each node's chain of parents is walked once.
void CheckNodeTree(const std::vector<MapGroupCheck::TreeRecord>& nodes,
                   const std::vector<MapGroupCheck::TreeRecord>& commands, GroupRefusal& refusal) {
    using TreeRecord = MapGroupCheck::TreeRecord;
    std::unordered_map<long long, const TreeRecord*> byId;
    for (const TreeRecord& node : nodes) {
        if (node.id < 0)
            refusal.Refuse(node.line, str::Format("node %lld has a negative id", node.id));
        else if (!byId.emplace(node.id, &node).second)
            refusal.Refuse(node.line, str::Format("node %lld stands twice", node.id));
        else if (node.parent == kNoParent && node.id != kRootNode)
            refusal.Refuse(node.line, str::Format("node %lld is a second root: only node 0 stands under no "
                                                  "parent",
                                                  node.id));
    }
    if (refusal.Found())
        return;
    if (!nodes.empty()) {
        const auto root = byId.find(kRootNode);
        if (root == byId.end() || root->second->parent != kNoParent) {
            refusal.Refuse(root == byId.end() ? nodes.front().line : root->second->line,
                           "the map has no root node 0 under no parent");
            return;
        }
    }
    // 0 not walked yet, 1 on the walk under way, 2 known to reach the root.
    std::unordered_map<long long, int> state;
    state[kRootNode] = 2;
    std::vector<const TreeRecord*> walk;
    for (const TreeRecord& node : nodes) {
        walk.clear();
        const TreeRecord* at = &node;
        while (state[at->id] == 0) {
            state[at->id] = 1;
            walk.push_back(at);
            const auto parent = byId.find(at->parent);
            if (parent == byId.end()) {
                refusal.Refuse(at->line,
                               str::Format("node %lld names the parent %lld, which is no node of the "
                                           "map",
                                           at->id, at->parent));
                return;
            }
            at = parent->second;
        }
        if (state[at->id] == 1) {
            refusal.Refuse(at->line, str::Format("node %lld is its own ancestor", at->id));
            return;
        }
        for (const TreeRecord* walked : walk)
            state[walked->id] = 2;
    }
    for (const TreeRecord& command : commands)
        if (byId.count(command.parent) == 0) {
            refusal.Refuse(command.line, str::Format("command %lld belongs to node %lld, which is no node of "
                                                     "the map",
                                                     command.id, command.parent));
            return;
        }
}

// Rows numbered from 1 without a gap, "1" on every row but the last, none shorter than its record header.
void CheckControlString(const std::string& name, std::vector<MapGroupCheck::ControlRow>& rows,
                        GroupRefusal& refusal) {
    using ControlRow = MapGroupCheck::ControlRow;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ControlRow& a, const ControlRow& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < rows.size() && !refusal.Found(); ++i) {
        const ControlRow& row = rows[i];
        const long long expected = (long long)(i) + 1;
        const bool last = i + 1 == rows.size();
        if (row.number != expected)
            refusal.Refuse(row.line, str::Format("control string %s has row %lld where row %lld belongs",
                                                 name.c_str(), row.number, expected));
        else if (row.continued != (last ? "0" : "1"))
            refusal.Refuse(row.line,
                           str::Format("row %lld of control string %s is marked %s", row.number, name.c_str(),
                                       last ? "as followed by more rows" : "as its last row"));
        else if (row.bytes < kRowHeaderBytes)
            refusal.Refuse(row.line, str::Format("row %lld of control string %s has a length of %lld, less "
                                                 "than its record header",
                                                 row.number, name.c_str(), row.bytes));
    }
}
} // namespace

MapGroupCheck::MapGroupCheck(GroupValueReader read, bool dataLengthKnown)
    : m_read(std::move(read)), m_dataLengthKnown(dataLengthKnown) {}

void MapGroupCheck::Visit(int type, const std::string& line, GroupRefusal& refusal) {
    std::vector<std::string> values;
    if (type == kMapNode || type == kMapCommand) {
        TreeRecord tree{0, 0, line};
        if (!m_read(line, {kNodeId, kNodeParent}, values) || !Number(values[0], tree.id) ||
            !Number(values[1], tree.parent))
            refusal.Refuse(line, "its id or its parent's is no number");
        else
            (type == kMapNode ? m_nodes : m_commands).push_back(std::move(tree));
        return;
    }
    if (std::find(std::begin(kControlStringRowKinds), std::end(kControlStringRowKinds), type) ==
        std::end(kControlStringRowKinds))
        return;
    ControlRow row;
    if (!m_read(line,
                {kControlRowOwner, kControlRowType, kControlRowNumber, kControlRowBytes, kControlRowContinued,
                 kControlRowData},
                values) ||
        !Number(values[2], row.number) || !Number(values[3], row.bytes)) {
        refusal.Refuse(line, "its row number or length is no number");
        return;
    }
    const std::string& owner = values[0];
    const long long dataBytes = (long long)(values[5].size() / 2);
    // The data is written in hexadecimal, padded to its column's width in the fixed layout only.
    if (m_dataLengthKnown ? row.bytes != kRowHeaderBytes + dataBytes
                          : row.bytes > kRowHeaderBytes + dataBytes) {
        refusal.Refuse(line,
                       str::Format("row %lld of control string %s has a length of %lld for %lld bytes of "
                                   "data",
                                   row.number, owner.c_str(), row.bytes, dataBytes));
        return;
    }
    row.continued = values[4];
    row.line = line;
    m_controlStrings[{type, owner, values[1]}].push_back(std::move(row));
}

void MapGroupCheck::Finish(GroupRefusal& refusal) {
    if (!refusal.Found())
        CheckNodeTree(m_nodes, m_commands, refusal);
    for (auto& [key, rows] : m_controlStrings)
        if (!refusal.Found())
            CheckControlString(std::get<1>(key) + " " + std::get<2>(key), rows, refusal);
}
