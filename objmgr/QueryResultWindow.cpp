/*
 * Opens a list window on a single query, handing its ownership to the host.
 */
#include "objmgr/QueryResultWindow.h"

#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"

#include <vector>

BOOL ShowQueryResultWindow(std::unique_ptr<CQuery> query, CEDILogicalDB* system) {
    IObManagerHost* host = GetObManagerHost();
    if (host == nullptr || query == nullptr)
        return FALSE;
    // Filled by push_back because an initializer list would have to copy the unique_ptr.
    std::vector<std::unique_ptr<CQuery>> queries;
    queries.push_back(std::move(query));
    return host->OpenListWindow(system, std::move(queries), 0, kQueryResultTitle);
}
