/*
 * Shows the tag and label of the page's row and writes an edited label back to it. LoadPage binds
 * the edit to the label column once the base page has loaded, and DoDataExchange then carries the
 * texts between row and dialog. SetEditable switches the edit between read-only and writable.
 */
#include "editor/CustomTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/CustomObject.h"
#include "editor/EDIEditTabView.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CCustomTabPageGeneral, CEDIEditTabPage)

BOOL CCustomTabPageGeneral::OnInitDialog() {
    m_labelEdit.Attach(kLabelId, this, 0);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CCustomTabPageGeneral::LoadPage() {
    const BOOL loaded = CEDIEditTabPage::LoadPage();
    if (loaded && m_pRow) {
        m_labelEdit.AddBinding(m_pDocument, m_pObject, m_pRow, CCustomObject::kLabelField, TRUE, TRUE);
        m_labelEdit.LimitText(CCustomObject::kLabelLength);
    }
    // The set is closed whether or not the page loaded, so a failed load does not leave it open.
    if (m_pObject)
        m_pObject->CloseSet();
    return loaded;
}

void CCustomTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (!m_pRow)
        return;
    if (!exchange->m_bSaveAndValidate)
        SetDlgItemText(kTagId, CtlFieldText(m_pRow, CCustomObject::kTagField));
    std::string label = CtlFieldText(m_pRow, CCustomObject::kLabelField);
    // The row's own text is the baseline when saving: with "Qty" stored, an edit still reading
    // "Qty" leaves the row untouched and "Quantity" is written.
    const std::string stored = label;
    DDX_Text(exchange, kLabelId, label);
    if (exchange->m_bSaveAndValidate && label != stored)
        m_pRow->SetValue(CCustomObject::kLabelField, tcText, &label, FALSE, TRUE);
}

void CCustomTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // A zero answer closes the editor, whichever state was asked for.
    if (m_labelEdit.SetReadOnly(!editable)) {
        if (!editable)
            LockKeyFields(TRUE);
    } else if (CEDIEditTabView* view = GetEditView()) {
        view->CloseEditor();
    }
}
