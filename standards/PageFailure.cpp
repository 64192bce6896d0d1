/*
 * Returning FALSE lets a caller report, close and leave in one statement; a page without an edit
 * view only gets the message.
 */
#include "standards/PageFailure.h"

#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabView.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "stdpage";
constexpr UINT kInternalError = 10511;
} // namespace

BOOL FailPage(CEDIEditTabPage& page, int internalErrorId) {
    GetMessageLog().ReportMessage(kModule, __LINE__, kInternalError, internalErrorId);
    if (CEDIEditTabView* view = page.GetEditView())
        view->CloseEditor();
    return FALSE;
}
