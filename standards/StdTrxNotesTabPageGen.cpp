/*
 * Edits one note of a transaction: the table, position and type that form its key, and its text.
 * LoadPage binds the controls to the row and fills the number lists, and a choice in a combo is
 * written to the row at once. Positions depend on the table, so choosing a table stores it first
 * and then refills them. The keys can be changed only while the note is new. Two flags record
 * which lists are filled, so that a drop-down reads a list only when needed.
 */
#include "standards/StdTrxNotesTabPageGen.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "standards/FieldExchange.h"
#include "standards/NoteNumberList.h"
#include "standards/StdPartFields.h"

#include <cstdlib>
#include <string>

IMPLEMENT_DYNCREATE(CStdTrxNotesTabPageGen, CStdNotePage)

namespace {
constexpr const char* kModule = "stdtrxnotespage";
constexpr const char* kTypes[] = {"C", "N", nullptr};
// A note's relations: the usages of its transaction, and those of its table.
constexpr int kTransactionUsagesRelation = 0;
constexpr int kTableUsagesRelation = 1;
} // namespace

// Tables and positions have a drop-down handler as well, because their lists come from the usages
// and may still be unfilled. The types are fixed and filled once in OnInitDialog.
CStdTrxNotesTabPageGen::CStdTrxNotesTabPageGen() : CStdNotePage(stdpart::kTrxNoteParagraphField) {
    MapCommand(
        kTableCombo, [this] { OnTableChosen(); }, CBN_SELCHANGE);
    MapCommand(
        kPositionCombo, [this] { OnPositionChosen(); }, CBN_SELCHANGE);
    MapCommand(
        kTypeCombo, [this] { OnTypeChosen(); }, CBN_SELCHANGE);
    MapCommand(
        kTableCombo, [this] { OnDropDown(m_bTablesFilled, &CStdTrxNotesTabPageGen::FillTables); },
        CBN_DROPDOWN);
    MapCommand(
        kPositionCombo, [this] { OnDropDown(m_bPositionsFilled, &CStdTrxNotesTabPageGen::FillPositions); },
        CBN_DROPDOWN);
}

BOOL CStdTrxNotesTabPageGen::OnInitDialog() {
    const BOOL attached = m_tableCombo.Attach(kTableCombo, this, 0) &&
                          m_positionCombo.Attach(kPositionCombo, this, 0) &&
                          m_typeCombo.Attach(kTypeCombo, this, 0) && m_noteEdit.Attach(kNoteEdit, this, 0) &&
                          m_typeCombo.FillFromStrings(kTypes, TRUE);
    return attached && CEDIEditTabPage::OnInitDialog() &&
           LoadMarkers({kTableMarker, kPositionMarker, kTypeMarker}, kModule);
}

BOOL CStdTrxNotesTabPageGen::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    const BOOL bound =
        m_tableCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kTrxNoteTableField, TRUE) &&
        m_positionCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kTrxNotePositionField, TRUE) &&
        m_typeCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kTrxNoteTypeField, TRUE) &&
        m_noteEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdpart::kTrxNoteTextField, TRUE, TRUE);
    if (!bound)
        return FALSE;
    CCaptureWaitCursor wait;
    // Clearing the flag matters for a new note: its positions are not filled here, so the flag
    // must not still claim an earlier row's list.
    m_bPositionsFilled = FALSE;
    if (!FillTables(TRUE))
        return FALSE;
    if (!m_pDocument->IsNewObject() && !FillPositions(TRUE))
        return FALSE;
    // The row's values go to the controls last, when the lists they are to be matched with have
    // been filled.
    UpdateData(FALSE);
    return TRUE;
}

// The result doubles as the filled flag, so a list that failed to fill is not taken for a ready
// one.
BOOL CStdTrxNotesTabPageGen::FillTables(BOOL reset) {
    m_bTablesFilled = FillNoteNumberList(*m_pRow, m_tableCombo, kTransactionUsagesRelation,
                                         stdpart::kUsageTableField, stdpart::kTrxNoteTableField, reset);
    return m_bTablesFilled;
}

BOOL CStdTrxNotesTabPageGen::FillPositions(BOOL reset) {
    m_bPositionsFilled =
        FillNoteNumberList(*m_pRow, m_positionCombo, kTableUsagesRelation, stdpart::kUsagePositionField,
                           stdpart::kTrxNotePositionField, reset);
    return m_bPositionsFilled;
}

// The reference is to the flag that the fill method itself sets, so after one success later
// drop-downs return at once. Lists are filled here with reset FALSE, unlike on loading or after a
// change of table.
void CStdTrxNotesTabPageGen::OnDropDown(BOOL& filled, BOOL (CStdTrxNotesTabPageGen::*fill)(BOOL)) {
    if (filled || m_pRow == nullptr)
        return;
    CCaptureWaitCursor wait;
    if (!(this->*fill)(FALSE))
        CloseEditor();
}

// Returns FALSE and leaves the row as it was when nothing is selected. The list holds texts, so
// "20" is converted and stored as the integer 20.
BOOL CStdTrxNotesTabPageGen::StoreNumber(CCtlComboBox& combo, int field) {
    if (m_pRow == nullptr || combo.GetCurSel() < 0)
        return FALSE;
    std::string chosen;
    combo.GetLBText(combo.GetCurSel(), chosen);
    const LONG number = std::atol(chosen.c_str());
    return m_pRow->SetValue(field, tcInteger, &number, TRUE, TRUE);
}

void CStdTrxNotesTabPageGen::OnTableChosen() {
    if (m_pRow == nullptr || m_tableCombo.GetCurSel() < 0)
        return;
    std::string chosen;
    m_tableCombo.GetLBText(m_tableCombo.GetCurSel(), chosen);
    // Choosing the table already stored changes nothing, so the position list is not reset. If the
    // row holds 1, choosing 1 ends here, while choosing 2 stores 2 and loads the positions of
    // table 2.
    if (chosen == CtlFieldText(m_pRow, stdpart::kTrxNoteTableField))
        return;
    // The row must hold the new table before FillPositions runs, because the positions are read
    // through the row's relation to its table; in the other order they would be those of the old
    // table.
    if (!StoreNumber(m_tableCombo, stdpart::kTrxNoteTableField))
        return;
    // The positions are those of the table chosen.
    m_positionCombo.EnableWindow(TRUE);
    m_markers[kPosition].Show(TRUE);
    CCaptureWaitCursor wait;
    if (!FillPositions(TRUE))
        CloseEditor();
}

void CStdTrxNotesTabPageGen::OnPositionChosen() {
    StoreNumber(m_positionCombo, stdpart::kTrxNotePositionField);
}

void CStdTrxNotesTabPageGen::OnTypeChosen() {
    if (m_pRow == nullptr || m_typeCombo.GetCurSel() < 0)
        return;
    std::string type;
    m_typeCombo.GetLBText(m_typeCombo.GetCurSel(), type);
    m_pRow->SetValue(stdpart::kTrxNoteTypeField, tcText, &type, TRUE, TRUE);
}

void CStdTrxNotesTabPageGen::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    ExchangeCombo(exchange, kTableCombo, stdpart::kTrxNoteTableField, TRUE);
    ExchangeCombo(exchange, kPositionCombo, stdpart::kTrxNotePositionField, TRUE);
    ExchangeCombo(exchange, kTypeCombo, stdpart::kTrxNoteTypeField, TRUE);
    ExchangeFieldText(exchange, kNoteEdit, m_pRow, stdpart::kTrxNoteTextField);
}

// The markers show only while the keys can be changed. The first combo that fails to switch ends
// the chain and closes the editor.
void CStdTrxNotesTabPageGen::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    for (CCtlKeyMarker& marker : m_markers)
        marker.Show(!lock);
    if (!m_tableCombo.SetReadOnly(lock) || !m_typeCombo.SetReadOnly(lock) ||
        !m_positionCombo.SetReadOnly(lock))
        CloseEditor();
}

void CStdTrxNotesTabPageGen::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_noteEdit.SetReadOnly(!editable)) {
        CloseEditor();
        return;
    }
    // An existing note keeps its keys locked even when editable, so only its text can change.
    // Without a document the lock follows the editable flag alone.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
    if (m_pDocument == nullptr || !m_pDocument->IsNewObject())
        return;
    m_tableCombo.EnableWindow(TRUE);
    m_typeCombo.EnableWindow(TRUE);
    m_markers[kTable].Show(TRUE);
    m_markers[kType].Show(TRUE);
    // Positions belong to a table: they open once one is chosen.
    const BOOL tableChosen = m_tableCombo.GetCurSel() >= 0;
    m_positionCombo.EnableWindow(tableChosen);
    // LockKeyFields treats all markers alike, so the position's marker is set again after it: with
    // no table chosen, it is hidden and the combo disabled until OnTableChosen turns both on.
    m_markers[kPosition].Show(tableChosen);
}
