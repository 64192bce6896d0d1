/*
 * Adds one entry per row and stops at the first one the list box refuses, reporting it under the
 * control's id.
 */
#include "editor/CtlListBox.h"

#include "editor/CtlText.h"

BOOL CCtlListBox::FillFromArray(const std::vector<CEDIObRow*>& rows, int column, BOOL reset) {
    if (reset)
        ResetContent();
    for (const CEDIObRow* row : rows) {
        const int added = AddString(CtlFieldText(row, column));
        if (added == LB_ERR || added == LB_ERRSPACE) {
            CtlReport(__LINE__, kCtlFillFailed, m_nControlId);
            return FALSE;
        }
    }
    return TRUE;
}
