/*
 * Runs the usage selection dialog over a stored query and returns the selected rows as keys. The
 * query is created here, lent to the dialog, which loads and executes it, and handed to the result
 * on OK.
 */
#include "exchange/ExportUsagesService.h"

#include "exchange/ExportUsagesDlg.h"
#include "objmgr/Query.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr const char* kModule = "Expusgdl";
} // namespace

int CExportUsagesService::ChooseUsages(CEDILogicalDB* system, int kind, const UsageQuery& usages,
                                       ChosenUsages& chosen) {
    try {
        auto query = std::make_unique<CQuery>(usages.queryName, kind);
        CExportUsagesDlg dialog;
        dialog.SetQuery(system, query.get(), usages.keyText, usages.keyIndex, usages.title);
        const int answer = int(dialog.DoModal());
        // Any other answer leaves the caller's result untouched.
        if (answer != IDOK)
            return answer;
        chosen.keyColumns = query->GetKeyColumns();
        chosen.keyTypes = query->GetKeyTypes();
        chosen.keys.clear();
        for (UINT row : dialog.GetSelectedRows())
            if (row < UINT(query->GetRowCount()))
                chosen.keys.push_back(query->GetRows()[row]->GetKeys());
        // The keys depend on the query staying alive. It moves last because the lines above still
        // read through it.
        chosen.owner = std::move(query);
        return IDOK;
    } catch (...) {
        ReportCurrentException(kModule, __LINE__);
        return kListFailed;
    }
}
