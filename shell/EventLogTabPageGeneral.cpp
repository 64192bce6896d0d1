#include "shell/EventLogTabPageGeneral.h"

#include "core/EDIObject.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CEventLogTabPageGeneral, CEDIEditTabPage)

namespace {
// The edits in member order: control id, field of EDIELOG and the style flags they are attached with.
struct EventLogEdit {
    int controlId;
    int field;
    DWORD styleFlags;
};
constexpr std::array<EventLogEdit, CEventLogTabPageGeneral::kEditCount> kEdits = {{
    {1812, 0, 0},    // Application ID
    {1818, 2, 16},   // Date
    {2, 3, 0x20001}, // Time
    {1819, 5, 1},    // User ID
    {1348, 7, 1},    // Format ID
    {1345, 4, 1},    // Associated Entry ID
    {1351, 8, 1},    // Message Data
}};
// The order in which the fields are exchanged.
constexpr std::array<std::size_t, CEventLogTabPageGeneral::kEditCount> kExchangeOrder = {0, 1, 2, 3, 5, 6, 4};
} // namespace

BOOL CEventLogTabPageGeneral::OnInitDialog() {
    for (std::size_t i = 0; i < kEditCount; ++i)
        m_edits[i].Attach(UINT(kEdits[i].controlId), this, kEdits[i].styleFlags);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CEventLogTabPageGeneral::LoadPage() {
    const BOOL loaded = CEDIEditTabPage::LoadPage();
    if (loaded && m_pRow)
        for (std::size_t i = 0; i < kEditCount; ++i)
            m_edits[i].AddBinding(m_pDocument, m_pObject, m_pRow, kEdits[i].field, TRUE, TRUE);
    // No cursor stays open on the translator's event log.
    if (m_pObject)
        m_pObject->CloseSet();
    return loaded;
}

void CEventLogTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (!m_pRow)
        return;
    for (const std::size_t i : kExchangeOrder) {
        std::string text = CtlFieldText(m_pRow, kEdits[i].field);
        DDX_Text(exchange, kEdits[i].controlId, text);
    }
}

BOOL CEventLogTabPageGeneral::SetReadOnlyFrom(std::size_t first, BOOL readOnly) {
    for (std::size_t i = first; i < kEditCount; ++i) {
        if (!m_edits[i].SetReadOnly(readOnly)) {
            if (CEDIEditTabView* view = GetEditView())
                view->CloseEditor();
            return FALSE;
        }
    }
    return TRUE;
}

void CEventLogTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    SetReadOnlyFrom(0, lock);
}

void CEventLogTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (SetReadOnlyFrom(1, !editable))
        LockKeyFields(TRUE);
}
