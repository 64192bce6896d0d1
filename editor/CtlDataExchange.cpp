#include "editor/CtlDataExchange.h"

#include "editor/CtlControl.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"

namespace {
constexpr UINT kSelectFailed = 15108;
} // namespace

void DDX_CtlCBString(CDataExchange* dx, int id, std::string& value) {
    DDX_CBString(dx, id, value);
    if (dx->m_bSaveAndValidate || value.empty())
        return;
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo || !combo->GetWindowText().empty())
        return;
    const int added = combo->AddString(value);
    if (added < 0) {
        CtlReport(__LINE__, kCtlFillFailed, UINT(id));
        return;
    }
    if (combo->SetCurSel(added) < 0)
        CtlReport(__LINE__, kSelectFailed, UINT(id));
}

void DDX_CtlRadio(CDataExchange* dx, int id, int& value) {
    DDX_Radio(dx, id, value);
}
