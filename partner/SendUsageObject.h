// CSendUsageObject: a send usage (kind 202). Its validation byte is stored packed and edited as parts; a
// save of an edited usage stamps the change.
#pragma once

#include "core/EDIObject.h"

class CSendUsageObject : public CEDIObject {
    DECLARE_DYNCREATE(CSendUsageObject)

public:
    int GetFieldLength(int field, CEDIObRow* row) override;
    BOOL ValidateRow(CEDIObRow* row) override;
    // Saved under another kind's object, the usage still takes the active place of its keys.
    BOOL CheckChildSave(CEDIObRow* row) override;
    BOOL Save(BOOL unlock) override;
    // The send usage's own copy dialog (122).
    int AskCopyName(CEDIObRow* newRow) override;
    BOOL FetchRowValues(CEDIObRow* row) override;
    BOOL StoreRowValues(CEDIObRow* row, BOOL all) override;
    // An active usage deactivates the other active usages of its keys and class (15308 when one is locked).
    BOOL CheckActiveUsage(CEDIObRow* row);
};
