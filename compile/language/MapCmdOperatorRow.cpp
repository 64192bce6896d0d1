/*
 * Finds an operator's row by a linear scan, so prefix and binary minus need different token kinds.
 */
#include "compile/language/MapCmdOperatorRow.h"

#include "compile/language/MapCmdOperatorTable.h"

const MapCmdOperatorRow* FindOperator(int tokenKind) {
    for (const MapCmdOperatorRow& row : MapCmdOperatorTable) {
        if (row.tokenKind == tokenKind) {
            return &row;
        }
    }
    return nullptr;
}
