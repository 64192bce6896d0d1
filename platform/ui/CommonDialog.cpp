/*
 * Turns the platform dialog's TRUE or FALSE into IDOK or IDCANCEL, with a fresh modal state for
 * each run.
 */
#include "platform/ui/CommonDialog.h"

IMPLEMENT_DYNAMIC(CCommonDialog, CWnd)

INT_PTR CCommonDialog::DoModal() {
    m_modal = ModalState();
    return RunScriptedOr(*this, GetScriptId(), m_modal,
                         [this] { return RunPlatformDialog() ? IDOK : IDCANCEL; });
}
