// CRecUsageObject: a receive usage (kind 203). Its application routing key and validation byte are stored
// packed and edited as parts; the save of an edited usage stamps the change.
#pragma once

#include "core/EDIObject.h"

class CRecUsageObject : public CEDIObject {
    DECLARE_DYNCREATE(CRecUsageObject)

public:
    int GetFieldLength(int field, CEDIObRow* row) override;
    BOOL ValidateRow(CEDIObRow* row) override;
    // The nickname rules refuse a leading ampersand; the generic sending partner, the lone "&", passes.
    BOOL ValidateField(CEDIObRow* row, int field, int sourceType, const void* value) override;
    // Saved under another kind's object, the usage still takes the active place of its keys.
    BOOL CheckChildSave(CEDIObRow* row) override;
    BOOL Save(BOOL unlock) override;
    // The receive usage's own copy dialog (123).
    int AskCopyName(CEDIObRow* newRow) override;
    BOOL FetchRowValues(CEDIObRow* row) override;
    BOOL StoreRowValues(CEDIObRow* row, BOOL all) override;
    // Writes the key, its flag and the validation byte from their parts; during an import the identifier
    // is the imported one and the flag stays as imported.
    BOOL BuildRoutingKey(CEDIObRow* row) override;
    // An active usage deactivates the other active usages of its keys and class (15307 when one is locked).
    BOOL CheckActiveUsage(CEDIObRow* row);
};
