// CTrxHandles: a transaction of the translator's transaction store (kind 600), listed and printed only. The
// lists read the store's view; a print reads the header table the view stands on.
#pragma once

#include "core/EDIObject.h"

class CTrxHandles : public CEDIObject {
    DECLARE_DYNCREATE(CTrxHandles)

public:
    static constexpr const char* kPrintTable = "EDITSTH";

    // While printing (actions 9 and 10) the header table, with the system's qualifier when asked; else the
    // view.
    std::string GetTableName(BOOL qualified) override;
};
