/*
 * Finds a command's row by its token kind in a linear search; nullptr means the table has none.
 */
#include "compile/language/MapCmdCommandCallRow.h"

#include "compile/language/MapCmdCommandCallTable.h"

const MapCmdCommandCallRow* FindCommandCall(int tokenKind) {
    for (const MapCmdCommandCallRow& row : MapCmdCommandCallTable) {
        if (row.tokenKind == tokenKind) {
            return &row;
        }
    }
    return nullptr;
}
