/*
 * Keeps the document elements a map refers to as symbols, owned in one vector in order of
 * creation. A new element is looked up by its label in the parent's document definition, copied
 * into the vector, then linked into the symbol tree and, when it carries data, into the record
 * tree. Both trees build on the parent's links, so a parent must be added before its children.
 * Symbols are not removed or moved, which keeps pointers and indexes to them valid.
 */
#include "compile/transform/MapCSSymbolTable.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/transform/MapCSTypeRules.h"
#include "core/Element.h"
#include "platform/base/StrUtil.h"
#include "standards/StdChildOfDE.h"
#include "standards/StdChildOfTrx.h"

#include <algorithm>

namespace {

std::string KeyOf(int32_t documentId, const std::string& path) {
    // The id holds no colon, so the first one ends it and two different pairs cannot give the same
    // key, even when a path contains a colon.
    return std::to_string(documentId) + ":" + path;
}

// Tables, attribute lists, sequences and choices group elements but hold no data of their own.
bool CarriesRecord(int elementType) {
    return elementType != etTable && elementType != etDtdAttributeList && elementType != etDtdSequence &&
           elementType != etDtdChoice;
}

// The symbol's ancestors below `top`, outermost first, the symbol itself last.
std::vector<const CMapCSSymbol*> ChainBelow(const CMapCSSymbol* symbol, const CMapCSSymbol* top) {
    std::vector<const CMapCSSymbol*> chain;
    for (; symbol && symbol != top; symbol = symbol->parent)
        chain.push_back(symbol);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Document order under a common record parent: the positions of the two ancestors met at each level
// below it decide, from the top down.
bool ComesBefore(const CMapCSSymbol* a, const CMapCSSymbol* b, const CMapCSSymbol* recordParent) {
    // Take a record parent with a table at position 2 and a field at 3. A record at 5 inside the
    // table has the chain 2, 5 and the field the chain 3; 2 is less than 3, so the table's record
    // comes first.
    const auto chainA = ChainBelow(a, recordParent);
    const auto chainB = ChainBelow(b, recordParent);
    for (std::size_t level = 0; level < chainA.size() && level < chainB.size(); ++level)
        if (chainA[level]->position != chainB[level]->position)
            return chainA[level]->position < chainB[level]->position;
    return false;
}

bool IsStandardUse(const CElementChild& child) {
    return dynamic_cast<const CStdChildOfTrx*>(&child) || dynamic_cast<const CStdChildOfDE*>(&child);
}

} // namespace

CMapCSSymbol* CMapCSSymbolTable::AddSymbol(const CMapCSSymbol& symbol, CMapCSSymbol* parent) {
    auto copy = std::make_unique<CMapCSSymbol>(symbol);
    // Links copied from the caller's symbol are dropped: LinkSymbol does not set all of them, and
    // a leftover one would lead into another tree.
    copy->parent = copy->firstChild = copy->nextSibling = nullptr;
    copy->recordParent = copy->firstRecordChild = copy->nextRecordSibling = nullptr;
    if (copy->hasRecord) {
        copy->elementIndex = m_recordCounts[copy->targetSide ? 1 : 0]++;
        m_recordNameLength += copy->uniqueName.size();
    }
    // Taken before the push, so the index is the symbol's place in m_symbols, on which GetSymbol
    // and the key lookup rely.
    copy->symbolIndex = GetCount();
    // A repeated key is only redirected; the earlier symbol stays in the vector and in the trees
    // and keeps its record index.
    m_keys.insert_or_assign(KeyOf(copy->documentId, copy->path), copy->symbolIndex);
    CMapCSSymbol* added = copy.get();
    m_symbols.push_back(std::move(copy));
    LinkSymbol(*added, parent);
    return added;
}

CMapCSSymbol* CMapCSSymbolTable::FindSymbol(int32_t documentId, const std::string& path) {
    const auto it = m_keys.find(KeyOf(documentId, path));
    return it == m_keys.end() ? nullptr : m_symbols[it->second].get();
}

CMapCSSymbol* CMapCSSymbolTable::GetSymbol(int index) const {
    return index >= 0 && index < GetCount() ? m_symbols[index].get() : nullptr;
}

CMapCSSymbol* CMapCSSymbolTable::AddChild(const std::string& name, const CMapCSSymbol& parent) {
    // The command processor holds the table's own symbols; any other parent is not in this table.
    CMapCSSymbol* own = GetSymbol(parent.symbolIndex);
    // The address is compared because a foreign symbol can carry an index that exists here; the
    // null parent then makes AddElementSymbol report the element.
    return AddElementSymbol(name, own == &parent ? own : nullptr);
}

CMapCSSymbol* CMapCSSymbolTable::AddElementSymbol(const std::string& displayText, CMapCSSymbol* parent) {
    const CElementChild* use = nullptr;
    int index = 0;
    if (parent && parent->definition) {
        for (; index < parent->definition->GetChildCount(); ++index) {
            const CElementChild* candidate = parent->definition->GetChild(index);
            std::string label;
            std::string name;
            if (candidate->GetElementDisplayText(label, name) && label == displayText) {
                use = candidate;
                break;
            }
        }
    }
    if (!use) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMappingDatabaseError,
                            str::Format("Unable to get detail for element %s, parent %s", displayText.c_str(),
                                        parent ? parent->path.c_str() : ""));
        return nullptr;
    }
    const CElement& element = *use->GetElement();
    CMapCSSymbol symbol;
    symbol.path = parent->path + "\\" + displayText;
    symbol.documentId = parent->documentId;
    symbol.targetSide = parent->targetSide;
    symbol.documentPosition = parent->documentPosition;
    symbol.position = index;
    symbol.dataType = GetDataTypeClassText(element.GetDataType());
    symbol.nodeKind = element.GetType();
    symbol.definition = &element;
    symbol.hasRecord = CarriesRecord(symbol.nodeKind);
    if (symbol.hasRecord)
        symbol.uniqueName = MakeElementName(*use, element, parent->uniqueName);
    // A declared maximum of 1 still repeats when the use itself says so; member type 0 or the kind
    // etDtdSimple rules it out either way.
    symbol.repeating = use->GetMemberType() != 0 && (use->GetDeclaredMaxUse() > 1 || use->IsRepeating()) &&
                       symbol.nodeKind != etDtdSimple;
    return AddSymbol(symbol, parent);
}

std::string CMapCSSymbolTable::MakeElementName(const CElementChild& child, const CElement& element,
                                               const std::string& parentName) {
    if (!IsStandardUse(child))
        return element.GetName();
    switch (element.GetType()) {
    case etLoop:
        return element.GetName() + "_LOOP";
    case etStructure:
    case etField:
        // Position 2 under a parent named N1 gives N102; the format pads to two digits but does
        // not cut a longer number.
        return str::Format("%s%2.2d", parentName.c_str(), child.GetPosition());
    default:
        return element.GetName();
    }
}

void CMapCSSymbolTable::LinkSymbol(CMapCSSymbol& symbol, CMapCSSymbol* parent) {
    // Set before LinkRecord runs, since ComesBefore climbs these links from the new symbol too.
    symbol.parent = parent;
    if (parent) {
        // Before the first child whose position is not smaller, so an equal position goes first.
        std::vector<CMapCSSymbol*>& children = m_children[parent];
        const auto at = std::lower_bound(
            children.begin(), children.end(), symbol.position,
            [](const CMapCSSymbol* child, int32_t position) { return child->position < position; });
        // The neighbours are linked first because the insertion below invalidates `at`.
        symbol.nextSibling = at == children.end() ? nullptr : *at;
        if (at == children.begin())
            parent->firstChild = &symbol;
        else
            (*std::prev(at))->nextSibling = &symbol;
        children.insert(at, &symbol);
        // The parent's own recordParent is already the nearest record above it, so one step passes
        // over however many grouping elements lie between.
        symbol.recordParent = parent->hasRecord ? parent : parent->recordParent;
    }
    if (!symbol.hasRecord)
        return;
    if (!symbol.recordParent) {
        symbol.recordPosition = 0;
        return;
    }
    LinkRecord(symbol);
}

void CMapCSSymbolTable::LinkRecord(CMapCSSymbol& symbol) {
    CMapCSSymbol* recordParent = GetSymbol(symbol.recordParent->symbolIndex);
    std::vector<CMapCSSymbol*>& records = m_recordChildren[recordParent];
    // Behind the last record that does not come after the symbol.
    const auto at = std::upper_bound(records.begin(), records.end(), &symbol,
                                     [recordParent](const CMapCSSymbol* a, const CMapCSSymbol* b) {
                                         return ComesBefore(a, b, recordParent);
                                     });
    symbol.nextRecordSibling = at == records.end() ? nullptr : *at;
    if (at == records.begin())
        recordParent->firstRecordChild = &symbol;
    else
        (*std::prev(at))->nextRecordSibling = &symbol;
    const auto inserted = records.insert(at, &symbol);
    symbol.recordPosition = static_cast<int32_t>(inserted - records.begin());
    // With records at 0, 1 and 2, one inserted at 1 moves the last two to 2 and 3, so a position
    // is final only once all symbols are added.
    for (auto later = std::next(inserted); later != records.end(); ++later)
        ++(*later)->recordPosition;
}
