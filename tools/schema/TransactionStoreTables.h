// The tables of a system's transaction store; the views EDIVTSIS and EDIVTSTH read them.
#pragma once

#include "core/TableRegistry.h"

#include <span>

struct StoreTableDefinition {
    const char* name;
    std::span<const ColumnDesc> columns;
};

std::span<const StoreTableDefinition> TransactionStoreTables();
