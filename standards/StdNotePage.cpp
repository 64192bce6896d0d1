/*
 * Gives the note pages their common save, marker loading and combo box exchange. SavePage lets the
 * base page save first and then numbers a new note from the key fields in its row, so those must
 * be set by then.
 */
#include "standards/StdNotePage.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"
#include "standards/FieldExchange.h"
#include "standards/StdNoteObject.h"

#include <string>

IMPLEMENT_DYNAMIC(CStdNotePage, CEDIEditTabPage)

namespace {
constexpr UINT kMarkersMissing = 15040;
constexpr const char* kNoNumber = "0";
} // namespace

BOOL CStdNotePage::SavePage() {
    if (!CEDIEditTabPage::SavePage() || m_pRow == nullptr)
        return FALSE;
    auto* notes = dynamic_cast<CStdNoteObject*>(m_pObject);
    // A stored note keeps its paragraph; numbering it again would change its key.
    if (!m_pDocument->IsNewObject() || notes == nullptr)
        return TRUE;
    LONG paragraph = 0;
    return notes->NextParagraph(m_pRow, paragraph) &&
           m_pRow->SetValue(m_nParagraphField, tcInteger, &paragraph, FALSE, FALSE);
}

BOOL CStdNotePage::LoadMarkers(const std::array<UINT, 3>& ids, const char* module) {
    // Stops at the first marker that fails, so one message appears at most.
    for (std::size_t i = 0; i < m_markers.size(); ++i)
        if (!m_markers[i].Load(ids[i], this)) {
            GetMessageLog().ReportMessage(module, __LINE__, kMarkersMissing);
            CloseEditor();
            return FALSE;
        }
    return TRUE;
}

void CStdNotePage::ExchangeCombo(CDataExchange* exchange, UINT id, int field, BOOL keyField) {
    const std::string value = CtlFieldText(m_pRow, field);
    // Only filling the controls is special; when saving, the exchange runs for every field. A "0"
    // counts as not given in a key field but is an ordinary value elsewhere.
    if (!exchange->m_bSaveAndValidate && (value.empty() || (keyField && value == kNoNumber))) {
        if (keyField)
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(id))))
                combo->SetCurSel(-1);
        return;
    }
    ExchangeFieldCombo(exchange, int(id), m_pRow, field);
}

void CStdNotePage::CloseEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}
