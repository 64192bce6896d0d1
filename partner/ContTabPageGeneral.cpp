/*
 * Shows a contact's fields in an array of edits whose index is also the row's field number.
 * OnInitDialog attaches the edits, LoadPage binds them to the row, and DoDataExchange moves the
 * text by the same index. The name is the key and follows its own locking rule, which SetEditable
 * works out and LockKeyFields applies. A failure in any of the set-up steps closes the whole
 * editor.
 */
#include "partner/ContTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CContTabPageGeneral, CEDIEditTabPage)

namespace {
// The edit of each contact field, by field: name, title, address 1 to 3, city, state, postal code, country,
// phone, FAX, other, e-mail address.
constexpr int kFieldEdits[CContTabPageGeneral::kFieldCount] = {1427, 1430, 1431, 1432, 1433, 1434, 1435,
                                                               1436, 1437, 1438, 1439, 1440, 1429};
constexpr int kNameField = 0;
constexpr int kCommentsPage = 1;
constexpr UINT kCommentsHelpId = 388;
} // namespace

BOOL CContTabPageGeneral::OnInitDialog() {
    BOOL attached = TRUE;
    // The loop stops at the first edit that fails to attach. Only the name gets the write-through
    // style.
    for (std::size_t field = 0; attached && field < kFieldCount; ++field)
        attached =
            m_edits[field].Attach(UINT(kFieldEdits[field]), this, field == kNameField ? kCtlWriteThrough : 0);
    if (!attached) {
        CloseEditorOnFailure();
        return FALSE;
    }
    // The base's answer is held back so that the marker can still be loaded before it is returned.
    const BOOL initialised = CEDIEditTabPage::OnInitDialog();
    // The marker has reported a picture it could not load.
    if (!m_nameMarker.Load(kNameMarker, this)) {
        CloseEditorOnFailure();
        return FALSE;
    }
    return initialised;
}

BOOL CContTabPageGeneral::LoadPage() {
    BOOL loaded = CEDIEditTabPage::LoadPage() && m_pRow != nullptr;
    // The position is the field number here and the index into kFieldEdits elsewhere, so the table
    // must keep field order: field 12 is edit 1429, although its number lies among the first ones.
    for (std::size_t field = 0; loaded && field < kFieldCount; ++field)
        loaded = m_edits[field].AddBinding(m_pDocument, m_pObject, m_pRow, int(field), TRUE, TRUE);
    if (!loaded) {
        CloseEditorOnFailure();
        return FALSE;
    }
    // The Comments page is given its help ID from here, if the page exists.
    if (CTabPage* comments = GetPage(kCommentsPage))
        comments->SetHelpID(kCommentsHelpId);
    m_pObject->CloseSet();
    return TRUE;
}

void CContTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        std::string text = CtlFieldText(m_pRow, int(field));
        const std::string stored = text;
        DDX_Text(exchange, kFieldEdits[field], text);
        // Only a text that differs from the stored one is written, so saving leaves untouched
        // fields alone.
        if (exchange->m_bSaveAndValidate && text != stored)
            m_pRow->SetValue(int(field), tcText, &text, FALSE, TRUE);
    }
}

void CContTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    // The marker shows exactly while the key can be typed.
    m_nameMarker.Show(!lock);
    if (!m_edits[kNameField].SetReadOnly(lock))
        CloseEditorOnFailure();
}

void CContTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // Starts after the name, whose state does not depend on editable alone.
    for (std::size_t field = kNameField + 1; field < kFieldCount; ++field) {
        if (!m_edits[field].SetReadOnly(!editable)) {
            CloseEditorOnFailure();
            return;
        }
    }
    // The name opens only on an editable page whose object is new, or which has no document. An
    // existing contact opened for editing gives !TRUE || !FALSE, so its key stays locked.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CContTabPageGeneral::CloseEditorOnFailure() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}
