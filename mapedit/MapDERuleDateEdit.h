// CMapDERuleDateEdit: the rule of an element mapping's DATEEDIT column. A non-zero code must be one of the
// date edit codes of the map's direction (send codes on send maps, receive codes on receive maps); an
// element mapping opened outside a map takes a code of either direction.
#pragma once

#include "core/rules/Rule.h"

class CMapDERuleDateEdit : public CRule {
    DECLARE_DYNCREATE(CMapDERuleDateEdit)

public:
    CMapDERuleDateEdit() = default;

    // Keystrokes are not filtered.
    BOOL CheckChar(CEDIObRow* row, int field, std::string* text, int* ch) override;
    BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value) override;
    void ReportError(CEDIObRow* row, int field) override;

    // Whether the code names a date edit for the map type (0 send, 1 receive, anything else: either).
    static bool IsDateEditCode(long code, int mapType);
};
