// CStdChildOfTrx: one use of a table, loop or segment inside a standard transaction's definition. Labels read
// "T <table>", "L <position> <id>_LOOP" or "S <position> <id>"; names "Table <id>", "<position> <requirement>
// <id> Loop" or "<position> <requirement> <id>".
#pragma once

#include "core/Element.h"

class CStdChildOfTrx : public CElementChild {
    DECLARE_DYNCREATE(CStdChildOfTrx)

public:
    BOOL GetElementDisplayText(std::string& label, std::string& name) const override;
};
