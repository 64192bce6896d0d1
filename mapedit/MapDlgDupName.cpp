/*
 * Lets the user replace a map name directly in the header row the caller passes in, which must not
 * be null and must outlive the dialog. The edit control is bound to the row's headMapId field, and
 * the data exchange reads and writes that same field. The names list runs beside the dialog
 * through m_names, whose open and close messages come back here, and each way out closes it.
 */
#include "mapedit/MapDlgDupName.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Static.h"

IMPLEMENT_DYNAMIC(CMapDlgDupName, CEDIDialog)

CMapDlgDupName::CMapDlgDupName(CEDIObRow* mapRow) : CEDIDialog(kTemplateId, nullptr), m_pMapRow(mapRow) {
    MapCommand(kShowNames, [this] { m_names.Show(*this, m_pMapRow); });
    MapMessage(mapcreate::kListOpened, [this](WPARAM, LPARAM l) { return m_names.OnOpened(*this, l); });
    MapMessage(mapcreate::kListClosed, [this](WPARAM, LPARAM l) { return m_names.OnClosed(*this, l); });
}

// Close may already have run from OnOK or OnCancel, so it has to bear repeated calls.
CMapDlgDupName::~CMapDlgDupName() {
    m_names.Close();
}

BOOL CMapDlgDupName::OnInitDialog() {
    m_nameEdit.Attach(kNameEdit, this, 0);
    CEDIDialog::OnInitDialog();
    CEDIObject* map = m_pMapRow->GetObject();
    // Without a map object, or with a manager of another type, the binding gets a null manager but
    // is still made.
    m_nameEdit.AddBinding(map != nullptr ? dynamic_cast<CEDIObManager*>(map->GetManager()) : nullptr, map,
                          m_pMapRow, mapfield::headMapId, TRUE, TRUE);
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(kIcon)))
        icon->SetIcon(LoadStandardIcon(IDI_QUESTION));
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowContextHelpId(kOkHelp);
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->SetWindowContextHelpId(kCancelHelp);
    MessageBeep(MB_ICONWARNING);
    return TRUE;
}

void CMapDlgDupName::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    // When saving, DDX_Text overwrites this value with the typed text before it is stored; when
    // loading, it fills the control.
    std::string name = CtlFieldText(m_pMapRow, mapfield::headMapId);
    DDX_Text(exchange, kNameEdit, name);
    // The row is written only when saving, and a name it refuses fails the exchange.
    if (exchange->m_bSaveAndValidate && !m_pMapRow->SetValue(mapfield::headMapId, tcText, &name, TRUE, TRUE))
        exchange->Fail();
}

void CMapDlgDupName::OnOK() {
    m_names.Close();
    CEDIDialog::OnOK();
}

void CMapDlgDupName::OnCancel() {
    m_names.Close();
    CEDIDialog::OnCancel();
}

BOOL CMapDlgDupName::DestroyWindow() {
    m_names.Close();
    return CEDIDialog::DestroyWindow();
}
