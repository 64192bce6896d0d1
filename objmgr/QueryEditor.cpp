// CQuery::Edit and the editor it opens.
#include "objmgr/QueryEditor.h"

#include "objmgr/Query.h"
#include "objmgr/QueryMessages.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "query";
IQueryEditor* g_editor = nullptr;
} // namespace

IQueryEditor* GetQueryEditor() {
    return g_editor;
}

void SetQueryEditor(IQueryEditor* editor) {
    g_editor = editor;
}

BOOL CQuery::Edit() {
    if (!m_bLoaded && !Load())
        return FALSE;
    // A read-only query opens for viewing once the user has taken note; any other answer keeps it closed,
    // and nothing was edited.
    if (m_nFlags != kEditable && GetMessageLog().ReportMessage(kModule, __LINE__, kQueryReadOnly) != IDOK)
        return FALSE;
    IQueryEditor* editor = GetQueryEditor();
    return editor != nullptr && editor->EditQuery(*this) == IDOK;
}
