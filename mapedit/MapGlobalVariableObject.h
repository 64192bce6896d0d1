// CMapGlobalVariableObject: a global variable of the data transformation maps (EDIMAPGBLVAR, kind 131). A
// rename carries the new name into the references to it ("G" rows of EDIMAPREF) of every map. New names for
// rename and copy come from the variable's own dialog, which keeps display name and key apart.
#pragma once

#include "core/EDIObject.h"

class CMapGlobalVariableObject : public CEDIObject {
    DECLARE_DYNCREATE(CMapGlobalVariableObject)

public:
    // The "G" references of every map whose PATH is the variable's VARNAME.
    static constexpr int kReferenceRelation = 1;

    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override;
    int AskRenameName(CEDIObRow* newRow) override;
    int AskCopyName(CEDIObRow* newRow) override;
};
