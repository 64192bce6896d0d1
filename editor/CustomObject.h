// CCustomObject: the displayed field labels (kind 7, table EDISCRN): per field tag, the label the client
// shows for that field. Labels are not printed, and a label is at most 20 characters long although its
// column holds more.
#pragma once

#include "core/EDIObject.h"

class CCustomObject : public CEDIObject {
    DECLARE_DYNCREATE(CCustomObject)

public:
    static constexpr int kTagField = 0;
    static constexpr int kLabelField = 1;
    static constexpr int kLabelLength = 20;

    BOOL CanPrint() override { return FALSE; }
    int GetFieldLength(int field, CEDIObRow* row) override;
};
