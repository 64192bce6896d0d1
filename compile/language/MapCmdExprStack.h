// The operand-and-operator stack of one expression parse.
#pragma once

#include "compile/language/MapCmdOperand.h"
#include "compile/language/MapCmdOperatorRow.h"

#include <vector>

class CMapCmdExprStack {
public:
    enum EntryKind { kEmpty = 0, kOperator = 1, kOperand = 2 };
    struct Entry {
        EntryKind kind = kEmpty;
        const MapCmdOperatorRow* row = nullptr;
        CMapCmdOperand operand;
    };

    void PushOperand(const CMapCmdOperand& operand) { m_entries.push_back({kOperand, nullptr, operand}); }
    void PushOperator(const MapCmdOperatorRow* row) { m_entries.push_back({kOperator, row, {}}); }
    // The top entry, or an entry of kind kEmpty when the stack is empty.
    Entry Peek() const { return m_entries.empty() ? Entry{} : m_entries.back(); }
    Entry Pop() {
        Entry top = Peek();
        if (!m_entries.empty()) {
            m_entries.pop_back();
        }
        return top;
    }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};
