// The row data of the multi-column list: the caller's value and one cell per column definition, each with
// its text, type code and, optionally, a typed value of that type that decides the sort order.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

class CCtlMultiColListCell {
public:
    CCtlMultiColListCell() = default;
    ~CCtlMultiColListCell();
    CCtlMultiColListCell(CCtlMultiColListCell&& other) noexcept;
    CCtlMultiColListCell& operator=(CCtlMultiColListCell&& other) noexcept;
    CCtlMultiColListCell(const CCtlMultiColListCell&) = delete;
    CCtlMultiColListCell& operator=(const CCtlMultiColListCell&) = delete;

    // The type of the cell; a value held under another type is freed, since its representation no
    // longer matches.
    void SetType(int type);
    // Copies the value into the cell, allocating the cell's own value of its type when it has none.
    BOOL SetValue(const void* value);
    int GetType() const { return m_nType; }
    const void* GetValue() const { return m_pValue; }

    std::string m_strText;

private:
    void FreeValue();

    int m_nType = 4;
    void* m_pValue = nullptr;
};

struct CCtlMultiColListItem {
    CCtlMultiColListItem(DWORD callerValue, std::size_t columns)
        : m_dwCallerValue(callerValue), m_cells(columns) {}

    DWORD m_dwCallerValue;
    std::vector<CCtlMultiColListCell> m_cells;
    std::size_t m_nSlot = 0; // where the list keeps it
};
