#include "editor/CtlDataExchange.h"

#include "editor/CtlControl.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ComboBoxEntries.h"
#include "platform/ui/DataExchange.h"

namespace {
constexpr UINT kSelectFailed = 15108;
} // namespace

void DDX_CtlCBString(CDataExchange* dx, int id, std::string& value) {
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (dx->m_bSaveAndValidate || !combo || HasEditPart(*combo) ||
        FindEntryMatchingCase(*combo, value) >= 0) {
        DDX_CBString(dx, id, value);
        return;
    }
    // A page shows the stored value itself, so that saving writes back what it read: a blank chooses no
    // entry (every entry begins with it), and a value a drop-down list does not hold as it is becomes an
    // entry of its own rather than showing an entry that merely begins with it.
    combo->SetCurSel(-1);
    if (value.empty())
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
