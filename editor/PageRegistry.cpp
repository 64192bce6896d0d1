/*
 * Finds a page kind's row by scanning the registry in order.
 */
#include "editor/PageRegistry.h"

const PageRegistryRow* FindPageRegistryRow(int kind) {
    for (const PageRegistryRow& row : PageRegistry())
        if (row.kind == kind)
            return &row;
    return nullptr;
}
