/*
 * Takes the name and description of the new map and lets the user move on once there is a name.
 * The two edits are bound to the map row when the page first becomes active, and DoDataExchange
 * carries their texts between controls and row. EN_CHANGE keeps the Next button in step with the
 * length of the name. The list of existing names is run by m_names, which is closed on every way
 * out of the page.
 */
#include "mapedit/MapCreatePageMapName.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapTableFields.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/PropertySheet.h"

IMPLEMENT_DYNAMIC(CMapCreatePageMapName, CMapCreatePage)

namespace {
constexpr UINT kMapType = 222;
constexpr int kNameFields[] = {mapfield::headMapId, mapfield::headDescription};
// Runs parallel to kNameFields: DoDataExchange pairs the two arrays by index, so they need the
// same length and order.
constexpr int kEdits[] = {CMapCreatePageMapName::kNameEdit, CMapCreatePageMapName::kDescriptionEdit};
} // namespace

CMapCreatePageMapName::CMapCreatePageMapName() : CMapCreatePage(kTemplateId, CMapCreateWizard::kCaption) {
    MapCommand(
        kNameEdit, [this] { OnNameChanged(); }, EN_CHANGE);
    MapCommand(kShowNames, [this] { m_names.Show(*this, Wizard().GetMapRow()); });
    MapMessage(mapcreate::kListOpened, [this](WPARAM, LPARAM l) { return m_names.OnOpened(*this, l); });
    MapMessage(mapcreate::kListClosed, [this](WPARAM, LPARAM l) { return m_names.OnClosed(*this, l); });
}

CMapCreatePageMapName::~CMapCreatePageMapName() {
    m_names.Close();
}

BOOL CMapCreatePageMapName::BindEdits() {
    CMapCreateWizard& wizard = Wizard();
    return m_nameEdit.Attach(kNameEdit, this, 0) && m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
           m_nameEdit.AddBinding(wizard.GetMapManager(), wizard.GetMapObject(), wizard.GetMapRow(),
                                 mapfield::headMapId, TRUE, TRUE) &&
           m_descriptionEdit.AddBinding(wizard.GetMapManager(), wizard.GetMapObject(), wizard.GetMapRow(),
                                        mapfield::headDescription, TRUE, TRUE);
}

BOOL CMapCreatePageMapName::OnSetActive() {
    if (!Activate(0))
        return FALSE;
    // The edits are attached and bound once; later activations, such as coming back from the next
    // page, skip this.
    if (!m_bBound) {
        if (!BindEdits())
            return FALSE;
        m_bBound = TRUE;
    }
    m_nLastLength = int(GetDlgItemText(kNameEdit).size());
    SetButtons(m_nLastLength > 0 ? PSWIZB_NEXT : 0);
    FocusControl(kNameEdit);
    return TRUE;
}

// Touches the button only when the name turns empty or stops being empty. Typing "AB" gives
// lengths 0, 1, 2: Next appears at 1 and nothing happens at 2; clearing the field (2 to 0) takes
// Next away.
void CMapCreatePageMapName::OnNameChanged() {
    const int length = int(GetDlgItemText(kNameEdit).size());
    if (m_nLastLength == 0 && length > 0)
        SetButtons(PSWIZB_NEXT);
    else if (m_nLastLength > 0 && length == 0)
        SetButtons(0);
    m_nLastLength = length;
}

void CMapCreatePageMapName::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    CEDIObRow* row = Wizard().GetMapRow();
    for (std::size_t i = 0; i < std::size(kEdits); ++i) {
        std::string text = CtlFieldText(row, kNameFields[i]);
        // When saving, DDX_Text overwrites text with the control's content, so this copy is what
        // tells whether the user changed anything. An unchanged field is not written to the row.
        const std::string stored = text;
        DDX_Text(exchange, kEdits[i], text);
        if (exchange->m_bSaveAndValidate && text != stored &&
            !row->SetValue(kNameFields[i], tcText, &text, TRUE, TRUE))
            exchange->Fail();
    }
}

LRESULT CMapCreatePageMapName::OnWizardNext() {
    if (!UpdateData(TRUE))
        return -1;
    m_names.Close();
    return MoveTo(kMapType);
}

void CMapCreatePageMapName::OnReset() {
    m_names.Close();
}

void CMapCreatePageMapName::OnDestroy() {
    m_names.Close();
    CMapCreatePage::OnDestroy();
}
