/*
 * Ties one edit to the comment field of the contact's row and carries text between them.
 * OnInitDialog must attach the edit before LoadPage can bind it, and DoDataExchange then works in
 * both directions. A failed attach, binding or read-only switch closes the whole editor, not just
 * this page.
 */
#include "partner/ContTabPageComment.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CContTabPageComment, CEDIEditTabPage)

BOOL CContTabPageComment::OnInitDialog() {
    if (!m_textEdit.Attach(kTextEdit, this, 0)) {
        CloseEditorOnFailure();
        return FALSE;
    }
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CContTabPageComment::LoadPage() {
    // The order matters: the base page loads first, and a null row ends the test before the
    // binding could use it.
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr ||
        !m_textEdit.AddBinding(m_pDocument, m_pObject, m_pRow, kCommentField, TRUE, TRUE)) {
        CloseEditorOnFailure();
        return FALSE;
    }
    return TRUE;
}

void CContTabPageComment::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    std::string text = CtlFieldText(m_pRow, kCommentField);
    // Kept because DDX_Text overwrites text when saving; an untouched comment then never reaches
    // SetValue.
    const std::string stored = text;
    DDX_Text(exchange, kTextEdit, text);
    if (exchange->m_bSaveAndValidate && text != stored)
        m_pRow->SetValue(kCommentField, tcText, &text, FALSE, TRUE);
}

void CContTabPageComment::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_textEdit.SetReadOnly(!editable)) {
        CloseEditorOnFailure();
        return;
    }
    if (!editable)
        LockKeyFields(TRUE);
}

void CContTabPageComment::CloseEditorOnFailure() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}
