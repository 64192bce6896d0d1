/*
 * Closes a qualification dialog in a fixed order: bound state released, exchange switched off, and
 * EndDialog last.
 */
#include "mapedit/MapQualDialogEnding.h"

#include "core/ObjectManager.h"
#include "editor/EDIDialog.h"

void EndQualificationDialog(CEDIDialog& dialog, int result, BOOL& exchanging) {
    dialog.ReleaseState(TRUE);
    exchanging = FALSE;
    dialog.EndDialog(result);
}

void CancelQualificationDialog(CEDIDialog& dialog, BOOL& exchanging, IObjectManager* manager,
                               BOOL wasModified) {
    dialog.ReleaseState(TRUE);
    exchanging = FALSE;
    // A map already modified before the dialog keeps its flag.
    if (!wasModified && manager != nullptr)
        manager->SetModifiedFlag(FALSE);
    dialog.EndDialog(IDCANCEL);
}
