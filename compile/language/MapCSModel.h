// The compile-time model of one data transformation map, as the command processor uses it: the reference
// rows, the command tree, variables, symbols, constants, variable records and the instruction buffer. The
// compile model (CMapCSModel) supplies the real collections; the processor only reads and appends through
// these views of them.
#pragma once

#include "compile/language/MapCSInstrOperand.h"
#include "compile/language/MapCSTreeNode.h"
#include "compile/transform/MapCSCodeBuffer.h"
#include "compile/transform/MapCSConstPool.h"
#include "compile/transform/MapCSVariableTable.h"

#include <cstdint>
#include <span>
#include <string>

class CElement;

// One EDIMAPREF row.
struct CMapCSRefRow {
    int32_t uniqueId = 0;
    std::string type;
    int32_t parentId = 0;
    std::string path;
};

// One variable: kind "L" local, "G" global, "S" special, "R" result temporary.
struct CMapCSVariable {
    std::string name;
    std::string kind;
    std::string dataType;
    std::string scope;
    std::string initValue;
    int32_t length = 0;
    int32_t slot = -1;
};

// The compile-time entry of one document element. dataType holds the class letter of the element's data
// type ("C", "R", "X" or empty), nodeKind the element type code of its definition, elementIndex its record
// index among the element records of its side.
struct CMapCSSymbol {
    int32_t documentId = 0;
    std::string path = {};
    std::string dataType = {};
    int32_t nodeKind = 0;
    bool repeating = false;
    bool targetSide = false;
    int32_t elementIndex = -1;
    // Where the symbol stands in its document: its index among the uses of its parent's definition
    // element, its index in the symbol table, the definition element, and the symbol tree (parent, first
    // child and next sibling, children in ascending position).
    int32_t position = -1;
    int32_t symbolIndex = -1;
    const CElement* definition = nullptr;
    const CMapCSSymbol* parent = nullptr;
    const CMapCSSymbol* firstChild = nullptr;
    const CMapCSSymbol* nextSibling = nullptr;
    // What the element record of the symbol is written from: whether it has one, the name written for
    // it, its place among the records of its side (the nearest ancestor with a record, the first child
    // and next sibling with one, the position among those siblings), the position of its document among
    // the documents of its side.
    bool hasRecord = false;
    std::string uniqueName = {};
    const CMapCSSymbol* recordParent = nullptr;
    const CMapCSSymbol* firstRecordChild = nullptr;
    const CMapCSSymbol* nextRecordSibling = nullptr;
    int32_t recordPosition = -1;
    int32_t documentPosition = -1;
};

class IMapCSRefList {
public:
    virtual ~IMapCSRefList() = default;
    virtual const CMapCSRefRow* FindById(int32_t uniqueId) const = 0;
};

class IMapCSMapTree {
public:
    virtual ~IMapCSMapTree() = default;
    virtual CMapCSTreeNode* FindNode(int id) = 0;
};

class IMapCSVariableList {
public:
    virtual ~IMapCSVariableList() = default;
    // Looked up under kind ":" name.
    virtual CMapCSVariable* Find(const std::string& kind, const std::string& name) = 0;
    virtual void Add(const CMapCSVariable& variable) = 0;
    // All variables in the table's own order; nullptr at the end.
    virtual CMapCSVariable* First() = 0;
    virtual CMapCSVariable* Next() = 0;
};

class IMapCSSymbolTable {
public:
    virtual ~IMapCSSymbolTable() = default;
    // The root symbol of a document has the empty path.
    virtual CMapCSSymbol* Find(int32_t documentId, const std::string& path) = 0;
    // Adds the symbol of the parent's child `name` (path: parent path "\" name); nullptr, after reporting
    // it, when the parent's document item has no such child.
    virtual CMapCSSymbol* AddChild(const std::string& name, const CMapCSSymbol& parent) = 0;
};

// Compiles the children of a map-tree node: elements as elements, command children through a
// non-quiet command processor. 0 when any child failed.
class IMapCSElementProc {
public:
    virtual ~IMapCSElementProc() = default;
    virtual int ProcessChildren(CMapCSTreeNode& node, const CMapCSSymbol& symbol) = 0;
};

class IMapCSModel {
public:
    virtual ~IMapCSModel() = default;
    virtual IMapCSRefList& GetRefList() = 0;
    virtual IMapCSMapTree& GetMapTree() = 0;
    virtual IMapCSVariableList& GetVariableList() = 0;
    virtual IMapCSSymbolTable& GetSymbolTable() = 0;
    virtual CMapCSConstPool& GetConstPool() = 0;
    virtual CMapCSVariableTable& GetVariableTable() = 0;
    virtual CMapCSCodeBuffer& GetCodeBuffer() = 0;
    virtual IMapCSElementProc& GetElementProc() = 0;
};
