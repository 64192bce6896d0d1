/*
 * Finds a function's row by scanning the constant table for its token kind, and the first match
 * wins.
 */
#include "compile/language/MapCmdFunctionRow.h"

#include "compile/language/MapCmdFunctionTable.h"

const MapCmdFunctionRow* FindTableFunction(int tokenKind) {
    for (const MapCmdFunctionRow& row : mapcmd_function_table::MapCmdFunctionTable) {
        if (row.tokenKind == tokenKind) {
            return &row;
        }
    }
    return nullptr;
}
