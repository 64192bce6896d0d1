// The records of a map's object group checked against each other before anything of them is written:
// control-string rows that chain from row 1 with lengths that fit their data, nodes that form one tree
// under the root node 0, and commands under nodes of the map. Another program, an old release or a damaged
// file may bring rows that do not; stored, such a map would lose rows or fail its compile later.
#include "exchange/EIImport.h"

#include "exchange/ControlStringRowKindTable.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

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

struct ControlRow {
    long long number = 0;
    long long bytes = 0;
    std::string continued;
    std::string line;
};

struct TreeRecord {
    long long id = 0;
    long long parent = 0;
    std::string line;
};

// The first record found wrong and why.
struct Refusal {
    std::string line;
    std::string reason;

    bool Found() const { return !line.empty(); }
    void Refuse(const std::string& record, std::string why) {
        if (Found())
            return;
        line = record;
        reason = std::move(why);
    }
};

// Every node once, non-negative, one root 0 under no parent, every other node under a node of the map and
// no node its own ancestor; every command under a node. Linear: each node's chain of parents is walked once.
void CheckNodeTree(const std::vector<TreeRecord>& nodes, const std::vector<TreeRecord>& commands,
                   Refusal& refusal) {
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
void CheckControlString(const std::string& name, std::vector<ControlRow>& rows, Refusal& refusal) {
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

BOOL CEIImport::CheckMapRecords(ULONGLONG rootOffset) {
    std::vector<TreeRecord> nodes;
    std::vector<TreeRecord> commands;
    std::map<std::tuple<int, std::string, std::string>, std::vector<ControlRow>> controlStrings;
    Refusal refusal;
    // The data is written in hexadecimal, padded to its column's width in the fixed layout only.
    const bool dataLengthKnown = m_pFile->GetFileFormat() != kLayoutFixed;
    if (!SeekToRecord(rootOffset))
        return FALSE;
    const BOOL read = ReadRecords([&](const Record& record, BOOL& end) {
        std::string text;
        if (record.type == m_nRootType && record.start != rootOffset) {
            refusal.Refuse(record.line, "another object of its kind begins before its trailer");
        } else if (record.type == kMapNode || record.type == kMapCommand) {
            TreeRecord tree{0, 0, record.line};
            if (!ReadValue(record.line, kNodeId, text) || !Number(text, tree.id) ||
                !ReadValue(record.line, kNodeParent, text) || !Number(text, tree.parent))
                refusal.Refuse(record.line, "its id or its parent's is no number");
            else
                (record.type == kMapNode ? nodes : commands).push_back(std::move(tree));
        } else if (std::find(std::begin(kControlStringRowKinds), std::end(kControlStringRowKinds),
                             record.type) != std::end(kControlStringRowKinds)) {
            std::string owner;
            std::string type;
            ControlRow row;
            if (!ReadValue(record.line, kControlRowOwner, owner) ||
                !ReadValue(record.line, kControlRowType, type) ||
                !ReadValue(record.line, kControlRowNumber, text) || !Number(text, row.number) ||
                !ReadValue(record.line, kControlRowBytes, text) || !Number(text, row.bytes) ||
                !ReadValue(record.line, kControlRowContinued, row.continued) ||
                !ReadValue(record.line, kControlRowData, text)) {
                refusal.Refuse(record.line, "its row number or length is no number");
            } else if (dataLengthKnown ? row.bytes != kRowHeaderBytes + (long long)(text.size() / 2)
                                       : row.bytes > kRowHeaderBytes + (long long)(text.size() / 2)) {
                refusal.Refuse(record.line,
                               str::Format("row %lld of control string %s has a length of %lld for %zu bytes "
                                           "of data",
                                           row.number, owner.c_str(), row.bytes, text.size() / 2));
            } else {
                row.line = record.line;
                controlStrings[{record.type, owner, type}].push_back(std::move(row));
            }
        }
        end = refusal.Found();
        return TRUE;
    });
    if (!read)
        return FALSE;
    if (!refusal.Found())
        CheckNodeTree(nodes, commands, refusal);
    for (auto& [key, rows] : controlStrings)
        if (!refusal.Found())
            CheckControlString(std::get<1>(key) + " " + std::get<2>(key), rows, refusal);
    if (!refusal.Found())
        return TRUE;
    return RefuseGroup(refusal.line, refusal.reason);
}
