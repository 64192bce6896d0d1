/*
 * Deletes rows by key through a temporary object that is never opened for reading: it only
 * supplies the recordset that carries the filter and runs the delete.
 */
#include "dataformat/ADFStoredRowsDelete.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <memory>

BOOL DeleteStoredRows(CEDIObject& asking, int kind, const std::vector<int>& fields,
                      const std::vector<const std::string*>& values) {
    auto rows = std::make_unique<CEDIObject>();
    if (!rows->Create(asking.GetContext(), kind, nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *rows->GetObSet();
    std::vector<int> columns;
    for (int field : fields)
        columns.push_back(rows->GetFieldColumn(field));
    const std::vector<int> types(columns.size(), tcText);
    const std::vector<const void*> bound(values.begin(), values.end());
    // Only setting the filter and values is repeated on a retry. The delete follows once, and only
    // if both succeeded, since they limit it to the key.
    return RunWithRetry(
               CEDIObject::kSourceName, __LINE__,
               [&] { return set.SetFilter(columns, types, TRUE) && set.SetParameterValues(bound); }) &&
           set.ExecuteDelete();
}
