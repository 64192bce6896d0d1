// CCtlEdit: the program's edit control. Its read-only state is the window property "READONLY", which the
// typing and paste filters read; a read-only edit drops typed characters. It remembers whether the last key
// was an editing key (Backspace, moving keys, Insert, Delete, any Ctrl combination), whose character the
// bound edit does not offer to the field's key check.
#pragma once

#include "editor/CtlControl.h"
#include "platform/ui/Edit.h"

class CCtlEdit : public CCtlControl<CEdit> {
public:
    CCtlEdit() { m_nControlId = UINT(-1); }

    // Keeps owner, id and style flags and subclasses the owner's dialog item; FALSE after reporting 15101
    // (also for a missing control).
    BOOL Attach(UINT controlId, CWnd* owner, DWORD styleFlags);
    // The same for the edit part of a combo box: owner, id and flags are the combo box's, the window is its
    // child item `editPartId`; FALSE after reporting `missingMessage` or `subclassMessage`.
    BOOL AttachEditPart(CWnd* combo, UINT editPartId, UINT controlId, CWnd* owner, DWORD styleFlags,
                        UINT missingMessage, UINT subclassMessage);
    // Sets "READONLY", puts the caret at the start and disables the window when read-only (enables it
    // otherwise); FALSE after reporting 15103.
    BOOL SetReadOnly(BOOL readOnly);
    BOOL IsReadOnly() const { return GetProp(kCtlReadOnlyProperty) != 0; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL IsEditingKey() const { return m_bEditingKey; }

private:
    BOOL m_bEditingKey = FALSE;
};
