// CCntlNumObject: a control-numbers record (kind 204): for one partner nickname and one receiver, the
// interchange control number and the group and transaction control numbers, each a number or a mask. It is
// never printed, and its save checks both masks against their grammars before the field rules.
#pragma once

#include "core/EDIObject.h"

class CCntlNumObject : public CEDIObject {
    DECLARE_DYNCREATE(CCntlNumObject)

public:
    BOOL CanPrint() override;
    // A bad group mask reports 16901; a transaction mask still holding a placeholder reports 16902 even
    // then, so one save can show both; the transaction grammar itself is only asked when nothing failed.
    BOOL ValidateRow(CEDIObRow* row) override;
    // The copy's new receiver comes from the Copy Control Numbers dialog.
    int AskCopyName(CEDIObRow* newRow) override;
};
