// CQueryEditorService: the query editor the program installs for the query engine (CQuery::Edit): the
// "Query Editor Window" run on the query, with no parent, on its first page.
#pragma once

#include "objmgr/QueryEditor.h"

class CQueryEditorService : public IQueryEditor {
public:
    int EditQuery(CQuery& query) override;
};
