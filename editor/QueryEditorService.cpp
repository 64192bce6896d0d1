/*
 * Runs a modal sheet directly on the caller's query and returns its end code.
 */
#include "editor/QueryEditorService.h"

#include "editor/QueryEditSheet.h"

int CQueryEditorService::EditQuery(CQuery& query) {
    CQueryEditSheet sheet(nullptr, 0);
    sheet.SetQuery(&query);
    return int(sheet.DoModal());
}
