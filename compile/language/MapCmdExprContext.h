// The state that all expressions and function calls of one statement share: the result temporaries,
// numbered from 0 in every statement so that statements reuse the same temporary variables.
#pragma once

#include "compile/language/MapCmdOperand.h"

class IMapCSModel;
class IMapCSVariableList;
class CMapCSVariableTable;

class CMapCmdExprContext {
public:
    // Without a model (validation) temporaries get no variable and no storage.
    explicit CMapCmdExprContext(IMapCSModel* model);

    // A fresh temporary of the type ("$RREAL0", "$RCHAR1", ...), readable and updatable, valued by its
    // storage slot.
    void AllocateTemporary(int type, CMapCmdOperand& operand);

private:
    IMapCSVariableList* m_variables = nullptr;
    CMapCSVariableTable* m_storage = nullptr;
    int m_realCount = 0;
    int m_characterCount = 0;
    int m_integerCount = 0;
    int m_booleanCount = 0;
    int m_binaryCount = 0;
};
