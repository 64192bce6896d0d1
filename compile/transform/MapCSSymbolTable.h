// The compile symbol table of a data transformation map: one symbol per document element that the map's
// nodes or commands refer to, plus each document's root symbols, keyed by document id and path. Symbols
// that stand for data get an element record index of their side, and the table keeps two trees over them:
// the symbol tree (children in ascending position) and the record tree (each record's nearest enclosing
// record, its record children in document order with their positions).
#pragma once

#include "compile/language/MapCSModel.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CElement;
class CElementChild;

class CMapCSSymbolTable : public IMapCSSymbolTable {
public:
    // Adds a copy of the symbol under the parent (none for a root symbol) and returns the copy: a symbol
    // with a record takes the next record index of its side; a key met before now finds the new symbol.
    CMapCSSymbol* AddSymbol(const CMapCSSymbol& symbol, CMapCSSymbol* parent);
    CMapCSSymbol* FindSymbol(int32_t documentId, const std::string& path);
    // nullptr outside 0 to GetCount() - 1.
    CMapCSSymbol* GetSymbol(int index) const;
    int GetCount() const { return static_cast<int>(m_symbols.size()); }
    // The symbols with a record on side 0 (source) or 1 (target), and the characters of their names as
    // they were added: what the element records and their names will take.
    int32_t GetRecordCount(int side) const { return m_recordCounts.at(side); }
    std::size_t GetRecordNameLength() const { return m_recordNameLength; }
    // The symbol of the parent's definition use whose label is `displayText`; reported (16754) and nullptr
    // when there is no such use.
    CMapCSSymbol* AddElementSymbol(const std::string& displayText, CMapCSSymbol* parent);
    // The name the element record carries: a standard's loop is named "<name>_LOOP", its composites and
    // data elements by their parent's name and their two-digit position; any other element by its name.
    static std::string MakeElementName(const CElementChild& child, const CElement& element,
                                       const std::string& parentName);

private:
    CMapCSSymbol* Find(int32_t documentId, const std::string& path) override {
        return FindSymbol(documentId, path);
    }
    CMapCSSymbol* AddChild(const std::string& name, const CMapCSSymbol& parent) override;

    void LinkSymbol(CMapCSSymbol& symbol, CMapCSSymbol* parent);
    void LinkRecord(CMapCSSymbol& symbol);

    std::vector<std::unique_ptr<CMapCSSymbol>> m_symbols;
    std::unordered_map<std::string, int> m_keys;
    std::array<int32_t, 2> m_recordCounts = {0, 0};
    std::size_t m_recordNameLength = 0;
    // Each symbol's children in ascending position, and each record's record children in document order:
    // a new symbol finds its place by a search, not by walking its siblings.
    std::unordered_map<const CMapCSSymbol*, std::vector<CMapCSSymbol*>> m_children;
    std::unordered_map<const CMapCSSymbol*, std::vector<CMapCSSymbol*>> m_recordChildren;
};
