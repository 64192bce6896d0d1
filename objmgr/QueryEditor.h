// IQueryEditor: the query editor window as the query engine opens it. The window stands on the editor's
// controls, a layer above; the program's start-up installs it.
#pragma once

#include "platform/base/Types.h"

class CQuery;

class IQueryEditor {
public:
    virtual ~IQueryEditor() = default;
    // Runs the "Query Editor Window" modally on the loaded query; the dialog result (IDOK when it was saved).
    virtual int EditQuery(CQuery& query) = 0;
};

// nullptr until the program installs its editor: queries then cannot be edited.
IQueryEditor* GetQueryEditor();
void SetQueryEditor(IQueryEditor* editor);
