/*
 * Binds a combo box to one row column and keeps its edit part on the same column. A pick arrives
 * as a CBN_SELCHANGE child notification, is stored or marked in the column, and is then reported
 * to the owner.
 */
#include "editor/CtlBoundComboBox.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlMessages.h"

std::unique_ptr<CCtlEdit> CCtlBoundComboBox::MakeEmbeddedEdit() {
    return std::make_unique<CCtlBoundEdit>();
}

BOOL CCtlBoundComboBox::SetBinding(CEDIObManager* document, CEDIObject* object, CEDIObRow* row, int column,
                                   BOOL active) {
    m_binding.Set(document, object, row, column, active);
    // The cast gives null for a drop-down list, which has no embedded edit. Passing TRUE for reset
    // drops the edit's earlier bindings.
    if (auto* edit = dynamic_cast<CCtlBoundEdit*>(GetEmbeddedEdit()))
        edit->AddBinding(document, object, row, column, active, TRUE);
    return TRUE;
}

BOOL CCtlBoundComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == CBN_SELCHANGE && m_binding.active)
        OnSelectionChanged();
    return CCtlComboBox::OnChildNotify(message, wParam, lParam, result);
}

void CCtlBoundComboBox::OnSelectionChanged() {
    if (!(m_dwStyleFlags & kCtlWriteThrough)) {
        m_binding.MarkColumnModified();
    } else if (m_binding.HasColumn()) {
        std::string text;
        // With no entry selected the text stays empty, and that empty text is what gets stored.
        if (GetCurSel() >= 0)
            GetLBText(GetCurSel(), text);
        if (!m_binding.row->SetValue(m_binding.column, tcText, &text, FALSE, TRUE))
            NotifyOwner(kCtlStoreRefused);
    }
    m_bChanged = TRUE;
    NotifyOwner(kCtlValueChanged);
}

void CCtlBoundComboBox::OnSelectionCleared() {
    // Without a usable column the change is recorded on the whole object instead.
    if (m_binding.HasColumn())
        m_binding.row->SetColumnModified(m_binding.column, TRUE);
    else if (m_binding.object)
        m_binding.object->SetModified(TRUE);
}

LRESULT CCtlBoundComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kCtlReopenList) {
        ShowDropDown(FALSE);
        SetFocus();
        if (wParam)
            ShowDropDown(TRUE);
        return TRUE;
    }
    return CCtlComboBox::WindowProc(message, wParam, lParam);
}
