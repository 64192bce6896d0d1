// CtlColumnBinding: the one row column that a bound combo box, list box or button stands for, and whether
// the binding is in use.
#pragma once

#include "platform/base/Types.h"

class CEDIObManager;
class CEDIObject;
class CEDIObRow;

struct CtlColumnBinding {
    CEDIObManager* document = nullptr; // none of the three is owned
    CEDIObject* object = nullptr;
    CEDIObRow* row = nullptr;
    int column = -1;
    BOOL active = FALSE;

    void Set(CEDIObManager* toDocument, CEDIObject* toObject, CEDIObRow* toRow, int toColumn, BOOL isActive) {
        document = toDocument;
        object = toObject;
        row = toRow;
        column = toColumn;
        active = isActive;
    }
    BOOL HasColumn() const { return row != nullptr && column >= 0; }
    // A change without write-through: the column waits for the owner's data exchange.
    void MarkColumnModified() const;
};
