// How the qualification dialogs of the send/receive map Details page end: the dialog's state goes first,
// so the controls let go of the work row before it is deleted and no exchange reaches it afterwards; on
// Cancel the map's modified flag goes back to what it was when the dialog was prepared.
#pragma once

#include "platform/base/Types.h"

class CEDIDialog;
class IObjectManager;

// `exchanging` is the dialog's flag that lets data exchange reach the work row.
void EndQualificationDialog(CEDIDialog& dialog, int result, BOOL& exchanging);
void CancelQualificationDialog(CEDIDialog& dialog, BOOL& exchanging, IObjectManager* manager,
                               BOOL wasModified);
