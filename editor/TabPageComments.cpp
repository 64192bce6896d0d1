/*
 * Shows and edits the comment of a record as one text control that fills the page. LoadPage
 * decides where the comment lives: in the page's own row, or in a row of a child object opened
 * through the self relation. m_pCommentRow and m_nCommentField then point there for exchange and
 * saving. m_bOwnsChild marks the second case, in which SavePage marks the row deleted for an empty
 * comment and OnSaved settles that mark once the outcome is known.
 */
#include "editor/TabPageComments.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabView.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNCREATE(CTabPageComments, CEDIEditTabPage)

CTabPageComments::CTabPageComments() {
    MapMessage(CTabView::kPageShownMessage, [this](WPARAM, LPARAM) {
        // Only the first showing puts the caret at the start; later ones leave the selection
        // alone.
        if (m_bFirstActivation) {
            m_textEdit.SetSel(0, 0);
            m_bFirstActivation = FALSE;
        }
        return LRESULT(0);
    });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM size) {
        // WM_SIZE packs the client width in the low word and the height in the high word.
        m_textEdit.MoveWindow(0, 0, LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

BOOL CTabPageComments::OnInitDialog() {
    m_pCommentObject = nullptr;
    m_pCommentRow = nullptr;
    m_bOwnsChild = FALSE;
    m_bFirstActivation = TRUE;
    m_textEdit.Attach(kTextId, this, 0);
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CTabPageComments::OpenCommentChild(int relation) {
    CEDIObject* child = m_pRow->OpenChild(relation, -1, FALSE, nullptr, nullptr, TRUE);
    if (!child)
        return FALSE;
    m_bOwnsChild = TRUE;
    CEDIObRow* row = nullptr;
    // Where no record exists a new row is created, so the page has a row to edit either way.
    const BOOL got = child->HasRecords() ? child->ReadRow(row, FALSE, TRUE) : child->CreateNewRow(row, FALSE);
    child->CloseSet();
    if (!got || !row)
        return FALSE;
    m_pCommentObject = child;
    m_pCommentRow = row;
    m_nCommentField = child->GetCommentField();
    return TRUE;
}

BOOL CTabPageComments::LoadPage() {
    m_pCommentObject = nullptr;
    m_pCommentRow = nullptr;
    m_bOwnsChild = FALSE;
    if (!CEDIEditTabPage::LoadPage() || !m_pObject || !m_pRow)
        return FALSE;
    const int relation = m_pObject->GetSelfRelation();
    // A negative relation means the object holds its comment itself.
    if (relation < 0) {
        m_pCommentObject = m_pObject;
        m_pCommentRow = m_pRow;
        m_nCommentField = m_pObject->GetCommentField();
    } else if (!OpenCommentChild(relation)) {
        return FALSE;
    }
    m_textEdit.AddBinding(m_pDocument, m_pCommentObject, m_pCommentRow, m_nCommentField, TRUE, TRUE);
    return TRUE;
}

void CTabPageComments::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (!m_pCommentRow || m_nCommentField < 0)
        return;
    std::string text = CtlFieldText(m_pCommentRow, m_nCommentField);
    // DDX_Text overwrites text when saving, so the stored value is kept aside to write the row
    // only on a real change.
    const std::string stored = text;
    DDX_Text(exchange, kTextId, text);
    if (exchange->m_bSaveAndValidate && text != stored)
        m_pCommentRow->SetValue(m_nCommentField, tcText, &text, FALSE, TRUE);
}

BOOL CTabPageComments::SavePage() {
    if (m_pCommentRow && m_nCommentField >= 0) {
        std::string text = CtlFieldText(m_pCommentRow, m_nCommentField);
        // Only trailing spaces go: "abc  " becomes "abc", while a line break at the end stays.
        const std::string trimmed = str::TrimRight(text, " ");
        if (trimmed != text)
            m_pCommentRow->SetValue(m_nCommentField, tcText, &trimmed, FALSE, TRUE);
        // An empty comment of its own record is deleted rather than stored empty.
        if (m_bOwnsChild && trimmed.empty())
            m_pCommentRow->MarkDeleted(TRUE, FALSE);
    }
    return CEDIEditTabPage::SavePage();
}

void CTabPageComments::OnSaved(BOOL saved) {
    if (!m_bOwnsChild || !m_pCommentRow)
        return;
    if (saved) {
        // The record is gone: typing again later inserts a new one.
        if (m_pCommentRow->IsExcluded())
            m_pCommentRow->MarkAsCopy();
    } else if (m_pCommentRow->IsGone()) {
        // The save failed, so a deletion mark such as SavePage's is taken back.
        m_pCommentRow->MarkDeleted(FALSE, FALSE);
    }
}

void CTabPageComments::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_textEdit.Enable(editable))
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
}
