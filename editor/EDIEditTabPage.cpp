/*
 * Connects one page of the editor to the document's current object and row, and moves data between
 * child rows, code columns and controls. OnInitDialog fetches the document from the view; LoadPage
 * then derives the object and row, on which the short forms of the child readers depend. Most
 * failures end in CloseEditor, which passes the request to the view. The pointers are borrowed, so
 * they have to be fetched again by LoadPage when the document moves to another object.
 */
#include "editor/EDIEditTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlListBox.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WindowStyles.h"

#include <memory>

IMPLEMENT_DYNCREATE(CEDIEditTabPage, CTabPage)

CEDIEditTabPage::CEDIEditTabPage() {
    // A control that could not store its value ends the editing session, as a failed read of child
    // rows does.
    MapMessage(kCtlStoreRefused, [this](WPARAM, LPARAM) {
        CloseEditor();
        return LRESULT(0);
    });
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) {
        WinHelp(kHelpContextBase + GetHelpId());
        return LRESULT(TRUE);
    });
}

BOOL CEDIEditTabPage::OnInitDialog() {
    // The document is set before the base class initialises the dialog, so code run from there can
    // already use it. In a tab view of another class it stays null and LoadPage finds no object.
    if (CEDIEditTabView* view = GetEditView())
        m_pDocument = view->GetDocument();
    return CTabPage::OnInitDialog();
}

CEDIEditTabView* CEDIEditTabPage::GetEditView() const {
    return dynamic_cast<CEDIEditTabView*>(GetTabView());
}

CTabPage* CEDIEditTabPage::GetPage(int index) const {
    return GetTabView() ? GetTabView()->GetPage(index) : nullptr;
}

BOOL CEDIEditTabPage::CloseEditor() {
    CEDIEditTabView* view = GetEditView();
    return view ? view->CloseEditor() : FALSE;
}

BOOL CEDIEditTabPage::LoadPage() {
    // Each step tolerates a missing predecessor: without a document both object and row become
    // null, and the child readers then fail instead of using a stale row.
    m_pObject = m_pDocument ? m_pDocument->GetObject() : nullptr;
    m_pRow = m_pObject ? m_pObject->GetCurrentRow() : nullptr;
    const DialogTemplate* page = DialogTemplates::Find(GetTemplateId());
    // Without a template the page reports failure, which stops the view's loading at this page.
    if (!page)
        return FALSE;
    // The walk over the tab-stop controls: a combo box starts without a selection.
    for (const DialogControl& control : page->controls)
        if (control.kind == ControlKind::ComboBox && (control.style & WS_TABSTOP))
            if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(control.id)))
                combo->SetCurSel(-1);
    return TRUE;
}

BOOL CEDIEditTabPage::ReadChildRows(CEDIObRow* row, int relation, CEDIObject*& child,
                                    std::vector<CEDIObRow*>& rows) {
    if (!row || !row->ReadChildRows(relation, child, rows, -1, FALSE, nullptr, nullptr)) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

BOOL CEDIEditTabPage::ReadChildRows(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows) {
    return ReadChildRows(m_pRow, relation, child, rows);
}

// Texts are appended, so what the caller's array already holds stays in front. The rows are needed
// just long enough to copy the column and are then given back to the child object; no row pointer
// outlives the call.
BOOL CEDIEditTabPage::LoadChildColumn(int relation, std::vector<std::string>& texts, int column) {
    CEDIObject* child = nullptr;
    std::vector<CEDIObRow*> rows;
    if (!ReadChildRows(relation, child, rows))
        return FALSE;
    for (const CEDIObRow* row : rows)
        texts.push_back(CtlFieldText(row, column));
    if (child)
        child->DeleteReadRows(rows);
    return TRUE;
}

BOOL CEDIEditTabPage::ReadFirstChildRow(CEDIObRow* row, int relation, CEDIObject*& child, CEDIObRow*& first,
                                        BOOL createWhenEmpty) {
    // Cleared first, so the caller never sees an old row after a failure.
    first = nullptr;
    if (!row ||
        !row->OpenChildFirstRow(relation, child, first, createWhenEmpty, -1, FALSE, nullptr, nullptr)) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

BOOL CEDIEditTabPage::LoadChildCombo(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows,
                                     CCtlComboBox& combo, int column, BOOL reset) {
    CCaptureWaitCursor wait(this);
    // A failed read returns without closing the editor, unlike ReadChildRows; the caller has to
    // deal with it. A failed fill does close it.
    if (!m_pRow || !m_pRow->ReadChildRows(relation, child, rows, -1, FALSE, nullptr, nullptr))
        return FALSE;
    if (!combo.FillFromArray(rows, column, reset)) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

BOOL CEDIEditTabPage::LoadChildList(int relation, CEDIObject*& child, std::vector<CEDIObRow*>& rows,
                                    CCtlListBox& list, int column, BOOL reset) {
    if (!m_pRow || !m_pRow->ReadChildRows(relation, child, rows, -1, FALSE, nullptr, nullptr))
        return FALSE;
    if (!list.FillFromArray(rows, column, reset)) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

void CEDIEditTabPage::SelectComboFromColumn(int column, CEDIObRow* row, CComboBox& combo,
                                            const std::string& defaultText) {
    const std::string value = CtlFieldText(row, column);
    int chosen = -1;
    // An exact match ends the search, while a match on the default is only provisional and a later
    // one replaces it. With codes A, X1, B, X2 and default X, the value B selects index 2, and the
    // value C selects index 3, the last code starting with X.
    for (int i = 0; i < combo.GetCount(); ++i) {
        // The item data is a pointer to the code text; a null pointer counts as the empty code.
        const auto* code = reinterpret_cast<const char*>(combo.GetItemData(i));
        const std::string text = code ? code : "";
        if (text == value) {
            chosen = i;
            break;
        }
        // The default's first character: the empty default picks the empty code.
        if (defaultText.empty() ? text.empty() : (!text.empty() && text[0] == defaultText[0]))
            chosen = i;
    }
    // With neither kind of match the combo box keeps the selection it had.
    if (chosen >= 0)
        combo.SetCurSel(chosen);
}

BOOL CEDIEditTabPage::SaveComboToColumn(int column, CEDIObRow* row, CComboBox& combo) {
    const char* code = GetComboSelData(combo);
    const std::string text = code ? code : "";
    // A null row gives FALSE before any value is written. The local text has to live until
    // SetValue returns, since its address is passed.
    return row && row->SetValue(column, tcText, &text, TRUE, TRUE);
}
