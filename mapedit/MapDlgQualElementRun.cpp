#include "mapedit/MapDlgQualElementRun.h"

#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementEdit.h"

namespace {
constexpr INT_PTR kNotPrepared = -1;
}

INT_PTR RunMapApplControlFieldsDialog(CEDIObject* object, std::vector<CEDIObRow*>* rows,
                                      const std::string& path, const std::string& field) {
    CDlgMapACFields dialog;
    return dialog.Open(object, rows, path, field) ? dialog.DoModal() : kNotPrepared;
}

INT_PTR RunMapQualElementAddDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                   const std::vector<MapElementInfo*>* candidates, std::vector<UINT>* chosen,
                                   std::vector<std::string>* values) {
    CDlgMapQualElementAdd dialog;
    return dialog.Init(document, qualifying, candidates, chosen, values) ? dialog.DoModal() : kNotPrepared;
}

INT_PTR RunMapQualElementEditDialog(CEDIObManager* document, const MapElementInfo* qualifying,
                                    const std::vector<MapElementInfo*>* qualified,
                                    const std::vector<std::string>* current,
                                    std::vector<std::string>* values) {
    CDlgMapQualElementEdit dialog;
    return dialog.Init(document, qualifying, qualified, current, values) ? dialog.DoModal() : kNotPrepared;
}
