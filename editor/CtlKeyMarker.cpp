/*
 * Binds the marker button to its page item and turns a failed load into a logged message.
 */
#include "editor/CtlKeyMarker.h"

#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "ctlkeymarker";
} // namespace

BOOL CCtlKeyMarker::Load(UINT controlId, CWnd* page) {
    if (AutoLoad(controlId, page))
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailedMessage);
    return FALSE;
}
