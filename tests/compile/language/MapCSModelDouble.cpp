/*
 * Backs the compile model's interfaces with in-memory containers, so that the command processor
 * can run in a test and its output can be read back. A test first adds references, variables,
 * items and nodes, parents before children; Walk then passes the command children of a node to a
 * CMapCmdProcessor built on this same model. Instructions are appended to one byte vector as
 * records that carry their own length, and each emit returns the record's offset for later
 * patching. Disassemble steps through the records by those lengths. Constants and storage records
 * are known by their index, so their order shows in the listing.
 */
#include "tests/compile/language/MapCSModelDouble.h"

#include "compile/language/MapCmdProcessor.h"
#include "platform/base/StrUtil.h"

#include <stdexcept>

// Formats the text at once, so tests can compare whole messages. The source position is dropped,
// as it would change with edits to the reporting code.
void RecordingMessageSink::ReportMessage(const char* file, int line, UINT id, const std::string& argument) {
    reports.push_back({id, FormatMapCmdMessage(id, argument)});
}

namespace {

// Low byte first whatever the machine's own order: 0xffff0011 is stored as 11 00 ff ff. The bytes
// must already exist, since the index isn't checked.
void Put32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}
void Put16(std::vector<uint8_t>& bytes, std::size_t at, uint16_t value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}
// Starts at the highest byte and shifts it up, which undoes Put32.
uint32_t Get32(const std::vector<uint8_t>& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}
uint16_t Get16(const std::vector<uint8_t>& bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
// Kind at 0, conversion at 2, value at 4. The casts keep the bit patterns of negative numbers, and
// Disassemble casts back to signed types to show them.
void PutOperand(std::vector<uint8_t>& bytes, std::size_t at, const CMapCSInstrOperand& operand) {
    Put16(bytes, at, static_cast<uint16_t>(operand.kind));
    Put16(bytes, at + 2, static_cast<uint16_t>(operand.conversion));
    Put32(bytes, at + 4, static_cast<uint32_t>(operand.value));
}

} // namespace

// Record: opcode, 16-bit length, 16-bit operand count, the 8-byte operands, then the jump target.
int CodeBufferDouble::Emit(uint32_t opcode, std::span<const CMapCSInstrOperand> operands, bool withTarget) {
    // Taken before the buffer grows, so it is the start of the new record.
    const int offset = GetLength();
    // A jump takes 8 + 4 = 12 bytes, a conditional jump 8 + 8 + 4 = 20 and a move 8 + 16 = 24.
    const std::size_t length = 8 + 8 * operands.size() + (withTarget ? 4 : 0);
    // The new bytes are zero, so a jump that is never patched lists its target as 0.
    bytes.resize(bytes.size() + length);
    Put32(bytes, offset, opcode);
    Put16(bytes, offset + 4, static_cast<uint16_t>(length));
    Put16(bytes, offset + 6, static_cast<uint16_t>(operands.size()));
    for (std::size_t i = 0; i < operands.size(); ++i) {
        PutOperand(bytes, offset + 8 + 8 * i, operands[i]);
    }
    return offset;
}

int CodeBufferDouble::EmitInstrWithOperands(uint32_t opcode, std::span<const CMapCSInstrOperand> operands) {
    return Emit(opcode, operands, false);
}
// The target isn't known yet. The caller keeps the returned offset and passes it to PatchJump with
// an operand count of 0.
int CodeBufferDouble::EmitJump() {
    return Emit(0xffff0011, {}, true);
}
// The condition lies between header and target, so this record is patched with an operand count of
// 1.
int CodeBufferDouble::EmitJumpIfFalse(const CMapCSInstrOperand& condition) {
    return Emit(0xffff0013, std::span(&condition, 1), true);
}
int CodeBufferDouble::EmitMove(const CMapCSInstrOperand& destination, const CMapCSInstrOperand& source) {
    const CMapCSInstrOperand operands[] = {destination, source};
    return Emit(0xffff0010, operands, false);
}
int CodeBufferDouble::EmitOccurrence(const CMapCSInstrOperand& target) {
    return Emit(0xffff0009, std::span(&target, 1), false);
}
// Patches must land inside the code written so far: the processor only patches records it emitted.
void CodeBufferDouble::PatchJump(int target, int offset, int operandCount) {
    // Negative values are refused before the casts below, which would wrap them to huge sizes.
    if (offset < 0 || operandCount < 0) {
        throw std::out_of_range("jump patched outside the code");
    }
    // Skips the header and the operands: for a conditional jump at 32 the target lies at 32 + 8 +
    // 8 = 48.
    const std::size_t at = static_cast<std::size_t>(offset) + 8 + 8 * static_cast<std::size_t>(operandCount);
    if (bytes.size() < at + 4) {
        throw std::out_of_range("jump patched outside the code");
    }
    Put32(bytes, at, static_cast<uint32_t>(target));
}
void CodeBufferDouble::PatchOperand(const CMapCSInstrOperand& operand, int offset) {
    // The 16 bytes are the header and the first operand, which is the one replaced.
    if (offset < 0 || bytes.size() < static_cast<std::size_t>(offset) + 16) {
        throw std::out_of_range("operand patched outside the code");
    }
    PutOperand(bytes, static_cast<std::size_t>(offset) + 8, operand);
}

std::vector<std::string> CodeBufferDouble::Disassemble() const {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const uint16_t length = Get16(bytes, at + 4);
        const uint16_t count = Get16(bytes, at + 6);
        std::string line = str::Format("@%zu %08x", at, Get32(bytes, at));
        for (uint16_t i = 0; i < count; ++i) {
            const std::size_t op = at + 8 + 8 * std::size_t{i};
            line += str::Format(" {%d,%d,%d}", static_cast<int16_t>(Get16(bytes, op)),
                                static_cast<int16_t>(Get16(bytes, op + 2)),
                                static_cast<int32_t>(Get32(bytes, op + 4)));
        }
        const std::size_t operandsEnd = at + 8 + 8 * std::size_t{count};
        // Nothing in the record flags a target; it shows in a length that is 4 bytes more than
        // header and operands need.
        if (length == operandsEnd - at + 4) {
            line += str::Format(" -> %u", Get32(bytes, operandsEnd));
        }
        lines.push_back(line);
        // Moves on by the stored length, so a wrong length in one record would garble those after
        // it.
        at += length;
    }
    return lines;
}

void ModelDouble::AddRef(int id, std::string type, int parentId, std::string path) {
    m_refs[id] = {id, std::move(type), parentId, std::move(path)};
}

void ModelDouble::AddVariable(std::string kind, std::string name, std::string dataType, std::string scope,
                              std::string initValue, int length) {
    CMapCSVariable variable;
    variable.kind = std::move(kind);
    variable.name = std::move(name);
    variable.dataType = std::move(dataType);
    variable.scope = std::move(scope);
    variable.initValue = std::move(initValue);
    variable.length = length;
    Add(variable);
}

// The item and its symbol share a key such as "1:\Doc\Rec". Without a symbol just the item is
// stored, and Find returns null for the path until AddChild makes the symbol. Adding a path again
// replaces its symbol, which ends pointers to the old one.
void ModelDouble::AddItem(int documentId, const std::string& path, const Item& item, bool symbol) {
    const std::string key = str::Format("%d:%s", documentId, path.c_str());
    m_items[key] = item;
    if (symbol) {
        m_symbols[key] = std::make_unique<CMapCSSymbol>(CMapCSSymbol{.documentId = documentId,
                                                                     .path = path,
                                                                     .dataType = item.dataType,
                                                                     .nodeKind = item.nodeKind,
                                                                     .repeating = item.repeating,
                                                                     .targetSide = item.targetSide,
                                                                     .elementIndex = item.elementIndex});
    }
}

// The node is linked only if its parent is already stored, so a child added too early stays out of
// the walk.
CMapCSTreeNode& ModelDouble::AddNode(int id, int parentId, std::string type, std::string subType,
                                     std::string text) {
    auto node =
        std::make_unique<CMapCSTreeNode>(id, parentId, std::move(type), std::move(subType), std::move(text));
    // Taken before the pointer is moved into the map; the node itself stays where it is, so the
    // reference remains valid.
    CMapCSTreeNode& added = *node;
    m_nodes[id] = std::move(node);
    if (CMapCSTreeNode* parent = FindNode(parentId)) {
        parent->AddChild(id);
    }
    return added;
}

// The node must exist, as the pointer isn't checked.
int ModelDouble::Walk(int nodeId, const CMapCSSymbol& symbol) {
    return ProcessChildren(*FindNode(nodeId), symbol);
}

const CMapCSRefRow* ModelDouble::FindById(int32_t uniqueId) const {
    auto it = m_refs.find(uniqueId);
    return it == m_refs.end() ? nullptr : &it->second;
}

CMapCSTreeNode* ModelDouble::FindNode(int id) {
    auto it = m_nodes.find(id);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

CMapCSVariable* ModelDouble::Find(const std::string& kind, const std::string& name) {
    auto it = m_variableIndex.find(kind + ":" + name);
    return it == m_variableIndex.end() ? nullptr : it->second;
}

// Each variable is allocated on its own, so the pointers in the index survive growth of the
// vector. If a kind and name repeat, Find gives the latest, while First and Next still visit both.
void ModelDouble::Add(const CMapCSVariable& variable) {
    m_variables.push_back(std::make_unique<CMapCSVariable>(variable));
    m_variableIndex[variable.kind + ":" + variable.name] = m_variables.back().get();
}

// The position is kept in the model, so there is one walk at a time: a second First restarts the
// walk in progress.
CMapCSVariable* ModelDouble::First() {
    m_variableNext = 0;
    return Next();
}

CMapCSVariable* ModelDouble::Next() {
    return m_variableNext < m_variables.size() ? m_variables[m_variableNext++].get() : nullptr;
}

CMapCSSymbol* ModelDouble::Find(int32_t documentId, const std::string& path) {
    auto it = m_symbols.find(str::Format("%d:%s", documentId, path.c_str()));
    return it == m_symbols.end() ? nullptr : it->second.get();
}

// Makes the symbol from an item stored beforehand under the parent's document and path. An unknown
// item is reported and gives null.
CMapCSSymbol* ModelDouble::AddChild(const std::string& name, const CMapCSSymbol& parent) {
    const std::string path = parent.path + "\\" + name;
    auto it = m_items.find(str::Format("%d:%s", parent.documentId, path.c_str()));
    if (it == m_items.end()) {
        ReportMapCmdMessage(
            __FILE__, __LINE__, kMsgMappingDatabaseError,
            str::Format("Unable to get detail for element %s, parent %s", name.c_str(), parent.path.c_str()));
        return nullptr;
    }
    AddItem(parent.documentId, path, it->second);
    return Find(parent.documentId, path);
}

// Equal constants aren't merged: each call adds an entry and returns its index, counted from 0.
int ModelDouble::AddString(const std::string& text) {
    constants.emplace_back(text);
    return static_cast<int>(constants.size()) - 1;
}
int ModelDouble::AddReal(double value) {
    constants.emplace_back(value);
    return static_cast<int>(constants.size()) - 1;
}
// The comparison makes the entry a bool, which tests can tell from a number.
int ModelDouble::AddBoolean(int flag) {
    constants.emplace_back(flag != 0);
    return static_cast<int>(constants.size()) - 1;
}

int ModelDouble::AddVariableRecord(const std::string& name, int typeCode, int storageClass, int length) {
    storage.push_back({name, typeCode, storageClass, length});
    return static_cast<int>(storage.size()) - 1;
}

// Command children go to one non-quiet processor, made on the first command met; elements are the
// generator's business and are passed over here.
int ModelDouble::ProcessChildren(CMapCSTreeNode& node, const CMapCSSymbol& symbol) {
    std::unique_ptr<CMapCmdProcessor> processor;
    int ok = 1;
    for (int id = node.FirstChild(); id != -1; id = node.NextChild()) {
        CMapCSTreeNode* child = FindNode(id);
        if (child->GetType() != "C") {
            continue;
        }
        if (!processor) {
            processor = std::make_unique<CMapCmdProcessor>(this, 0);
        }
        if (!processor->ProcessNode(*child, symbol)) {
            // A failure is remembered but doesn't end the loop, so later commands still compile
            // and report their own errors.
            ok = 0;
        }
    }
    return ok;
}
