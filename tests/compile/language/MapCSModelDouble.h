// A compile model for tests: plain containers behind the model interfaces, an instruction buffer that
// writes the instruction records byte for byte (little-endian), and a recorder of reported messages.
#pragma once

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCmdMessageSink.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// Records every message the command language reports, formatted, while it is alive.
class RecordingMessageSink : public IMapCmdMessageSink {
public:
    struct Report {
        UINT id;
        std::string text;
    };
    RecordingMessageSink() { SetMapCmdMessageSink(this); }
    ~RecordingMessageSink() override { SetMapCmdMessageSink(nullptr); }
    void ReportMessage(const char* file, int line, UINT id, const std::string& argument) override;

    std::vector<Report> reports;
};

class CodeBufferDouble : public CMapCSCodeBuffer {
public:
    int GetLength() const override { return static_cast<int>(bytes.size()); }
    int EmitInstrWithOperands(uint32_t opcode, std::span<const CMapCSInstrOperand> operands) override;
    int EmitJump() override;
    int EmitJumpIfFalse(const CMapCSInstrOperand& condition) override;
    int EmitMove(const CMapCSInstrOperand& destination, const CMapCSInstrOperand& source) override;
    int EmitOccurrence(const CMapCSInstrOperand& target) override;
    void PatchJump(int target, int offset, int operandCount) override;
    void PatchOperand(const CMapCSInstrOperand& operand, int offset) override;

    // One line per instruction: "@offset opcode {kind,conversion,value}... [-> target]".
    std::vector<std::string> Disassemble() const;

    std::vector<uint8_t> bytes;

private:
    int Emit(uint32_t opcode, std::span<const CMapCSInstrOperand> operands, bool withTarget);
};

class ModelDouble : public IMapCSModel,
                    IMapCSRefList,
                    IMapCSMapTree,
                    IMapCSVariableList,
                    IMapCSSymbolTable,
                    CMapCSConstPool,
                    CMapCSVariableTable,
                    IMapCSElementProc {
public:
    // What the constant pool holds, in order.
    using Constant = std::variant<std::string, double, bool>;
    struct Storage {
        std::string name;
        int type;
        int storageClass;
        int length;
    };
    // An item of a document definition the symbol table may add on demand.
    struct Item {
        std::string dataType;
        int nodeKind;
        bool repeating;
        bool targetSide;
        int elementIndex;
    };

    IMapCSRefList& GetRefList() override { return *this; }
    IMapCSMapTree& GetMapTree() override { return *this; }
    IMapCSVariableList& GetVariableList() override { return *this; }
    IMapCSSymbolTable& GetSymbolTable() override { return *this; }
    CMapCSConstPool& GetConstPool() override { return *this; }
    CMapCSVariableTable& GetVariableTable() override { return *this; }
    CMapCSCodeBuffer& GetCodeBuffer() override { return code; }
    IMapCSElementProc& GetElementProc() override { return *this; }

    // Building the map.
    void AddRef(int id, std::string type, int parentId, std::string path);
    void AddVariable(std::string kind, std::string name, std::string dataType, std::string scope = "L",
                     std::string initValue = "", int length = 8);
    // Adds a document item; with `symbol` its symbol exists from the start (else AddChild creates it).
    void AddItem(int documentId, const std::string& path, const Item& item, bool symbol = true);
    CMapCSTreeNode& AddNode(int id, int parentId, std::string type, std::string subType = "",
                            std::string text = "");
    CMapCSSymbol& SymbolOf(int documentId, const std::string& path) { return *Find(documentId, path); }
    CMapCSTreeNode& Node(int id) { return *FindNode(id); }

    // Walks the children of a node as the compile driver's element walk does.
    int Walk(int nodeId, const CMapCSSymbol& symbol);

    CodeBufferDouble code;
    std::vector<Constant> constants;
    std::vector<Storage> storage;

private:
    const CMapCSRefRow* FindById(int32_t uniqueId) const override;
    CMapCSTreeNode* FindNode(int id) override;
    CMapCSVariable* Find(const std::string& kind, const std::string& name) override;
    void Add(const CMapCSVariable& variable) override;
    CMapCSVariable* First() override;
    CMapCSVariable* Next() override;
    CMapCSSymbol* Find(int32_t documentId, const std::string& path) override;
    CMapCSSymbol* AddChild(const std::string& name, const CMapCSSymbol& parent) override;
    int AddString(const std::string& text) override;
    int AddReal(double value) override;
    int AddBoolean(int flag) override;
    int AddVariableRecord(const std::string& name, int typeCode, int storageClass, int length) override;
    int ProcessChildren(CMapCSTreeNode& node, const CMapCSSymbol& symbol) override;

    std::map<int, CMapCSRefRow> m_refs;
    std::map<int, std::unique_ptr<CMapCSTreeNode>> m_nodes;
    std::vector<std::unique_ptr<CMapCSVariable>> m_variables;
    std::unordered_map<std::string, CMapCSVariable*> m_variableIndex;
    std::size_t m_variableNext = 0;
    std::map<std::string, Item> m_items;
    std::map<std::string, std::unique_ptr<CMapCSSymbol>> m_symbols;
};
