/*
 * Runs the pages on which a code list or a translation table is edited: its name and description,
 * its types and lengths, and a grid of its entries. One base class does the work; the three pages
 * differ in the kind and the detail table they hand to its constructor. LoadPage binds the
 * controls to the table's row, loads the entries into m_table and gives that to the grid;
 * ReleasePage empties the grid, then the table. A chosen length goes through ChooseXLationLengths
 * into the row and back to the combos and grid columns.
 */
#include "standards/XLationTabPages.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SizeMessages.h"
#include "services/MessageLog.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StandardsKinds.h"

#include <cstdio>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(CXLationTabPage, CEDIEditTabPage)
IMPLEMENT_DYNCREATE(CCodeListTabPage, CXLationTabPage)
IMPLEMENT_DYNCREATE(CForwardXLationTabPage, CXLationTabPage)
IMPLEMENT_DYNCREATE(CReverseXLationTabPage, CXLationTabPage)

namespace {
constexpr const char* kModule = "xltpage";
constexpr std::array<UINT, 5> kMarkerIds = {1648, 1650, 1652, 1659, 1661};
// A code list's page has the markers of its name and of its entries' type and length only.
constexpr std::size_t kCodeListMarkers = 3;
constexpr const char* kTypeChoices[] = {"CH", "R", nullptr};

// A length as the table stores it: three digits with leading zeros.
std::string LengthText(int length) {
    // Room for the three digits and the closing zero; a length of 7 gives "007".
    char text[8];
    std::snprintf(text, sizeof text, "%03d", length);
    return text;
}

// Fills the list with 1 to longest, so the choice at index i is the length i + 1. ShowLengths and
// OnLengthChosen convert by that rule.
BOOL FillLengths(CCtlComboBox& combo, int longest) {
    std::vector<std::string> texts;
    for (int length = 1; length <= longest; ++length)
        texts.push_back(LengthText(length));
    // The pointers are taken only when texts is complete, because a growing vector may move its
    // strings. The null pointer marks the end of the list.
    std::vector<const char*> choices;
    for (const std::string& text : texts)
        choices.push_back(text.c_str());
    choices.push_back(nullptr);
    return combo.FillFromStrings(choices.data(), TRUE);
}

BOOL StoreNumber(CEDIObRow* row, int field, long number) {
    const LONG value = number;
    return row->SetValue(field, tcSmallInt, &value, TRUE, TRUE);
}

BOOL StoreText(CEDIObRow* row, int field, const std::string& text) {
    return row->SetValue(field, tcText, &text, TRUE, TRUE);
}
} // namespace

CXLationTabPage::CXLationTabPage(int kind, std::unique_ptr<CXLationDetailTable> table)
    : m_kind(XLationTableKindOf(kind)), m_table(std::move(table)) {
    MapCommand(kInsertButton, [this] { m_grid.InsertRow(); });
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    m_grid.SetRowButtons(kInsertButton, kDeleteButton);
    MapCommand(
        kFirstLengthCombo, [this] { OnLengthChosen(); }, CBN_SELCHANGE);
    MapCommand(
        kSecondLengthCombo, [this] { OnLengthChosen(); }, CBN_SELCHANGE);
    // The grid sends the address of its cell reference. OnNewRow writes the new row's index back
    // through it and returns 1, or 0 when no row was made.
    MapMessage(WM_EDITGRID_NEWROW,
               [this](WPARAM, LPARAM cell) { return OnNewRow(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_EDITGRID_STORED,
               [this](WPARAM, LPARAM cell) { return OnCellStored(*reinterpret_cast<GridCellRef*>(cell)); });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        // WM_SIZE carries the new width in the low word and the height in the high word.
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

CCodeListTabPage::CCodeListTabPage() : CXLationTabPage(304, std::make_unique<CStdCLDetailTable>()) {}
CForwardXLationTabPage::CForwardXLationTabPage()
    : CXLationTabPage(508, std::make_unique<CStdTTFDetailTable>()) {}
CReverseXLationTabPage::CReverseXLationTabPage()
    : CXLationTabPage(509, std::make_unique<CStdTTRDetailTable>()) {}

// The combos that decide how entries are laid out. A code list's page never attaches the second
// pair, so locking goes through this list and leaves those two alone.
std::vector<CCtlBoundComboBox*> CXLationTabPage::LayoutCombos() {
    if (m_kind.codeList)
        return {&m_firstTypeCombo, &m_firstLengthCombo};
    return {&m_firstTypeCombo, &m_firstLengthCombo, &m_secondTypeCombo, &m_secondLengthCombo};
}

BOOL CXLationTabPage::OnInitDialog() {
    // The chain stops at the first control that cannot be attached or filled, and the base's
    // OnInitDialog runs only when all of them are ready.
    BOOL attached = m_nameEdit.Attach(kNameEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
                    m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
                    m_firstTypeCombo.Attach(kFirstTypeCombo, this, 0) &&
                    m_firstLengthCombo.Attach(kFirstLengthCombo, this, 0) &&
                    m_firstTypeCombo.FillFromStrings(kTypeChoices, TRUE) &&
                    FillLengths(m_firstLengthCombo, m_kind.firstLengthLimit);
    if (attached && !m_kind.codeList)
        attached = m_secondTypeCombo.Attach(kSecondTypeCombo, this, 0) &&
                   m_secondLengthCombo.Attach(kSecondLengthCombo, this, 0) &&
                   m_secondTypeCombo.FillFromStrings(kTypeChoices, TRUE) &&
                   FillLengths(m_secondLengthCombo, m_kind.secondLengthLimit);
    const std::size_t markers = m_kind.codeList ? kCodeListMarkers : m_markers.size();
    for (std::size_t i = 0; attached && i < markers; ++i)
        attached = m_markers[i].Load(kMarkerIds[i], this);
    if (!attached || !CEDIEditTabPage::OnInitDialog())
        return FALSE;
    // Without its grid the page cannot show the table: the editor does not open.
    if (!m_grid.AttachToDlgItem(kGrid, this, CEDIEditGrid::kFollowSize))
        return FALSE;
    // The WM_SIZE handler fits the grid to the page, which it can do only now that the grid is
    // attached.
    SendSizeMessages(*this);
    return TRUE;
}

BOOL CXLationTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FailPage(*this, m_kind.lockFailureId);
    BOOL bound =
        m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdkind::kTableNameField, TRUE, TRUE) &&
        m_descriptionEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdkind::kTableDescriptionField, TRUE,
                                     TRUE) &&
        m_firstTypeCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kFirstTypeField, TRUE) &&
        m_firstLengthCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kFirstLengthField, TRUE);
    if (bound && !m_kind.codeList)
        bound =
            m_secondTypeCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kSecondTypeField, TRUE) &&
            m_secondLengthCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdkind::kSecondLengthField, TRUE);
    std::vector<CEDIObRow*> entries;
    if (!bound || !ReadChildRows(stdkind::kEntriesRelation, m_pEntries, entries))
        return FALSE;
    // The order matters: the grid needs the loaded table, and SetUpLengths comes last because it
    // sets the grid's column lengths and may turn the page read-only.
    if (!m_table->Load(entries, m_pDocument->IsEditable()) || !m_grid.SetTable(m_pDocument, m_table.get()) ||
        !SetUpLengths())
        return FailPage(*this, m_kind.lockFailureId);
    // If the flag outlived the load, LockKeyFields would go on holding the type and length combos
    // read-only.
    m_bEntryInserted = FALSE;
    m_pObject->CloseSet();
    return TRUE;
}

XLationLengths CXLationTabPage::StoredLengths() const {
    return {std::atoi(CtlFieldText(m_pRow, stdkind::kFirstLengthField).c_str()),
            std::atoi(CtlFieldText(m_pRow, stdkind::kSecondLengthField).c_str())};
}

// A new table gets its kind's starting values written to the row; a stored one is only shown, and
// made read-only here if its flags mark it as a system table.
BOOL CXLationTabPage::SetUpLengths() {
    if (m_pDocument->GetAction() == CEDIObManager::actionNew) {
        const XLationLengths lengths{m_kind.newFirstLength, m_kind.newSecondLength};
        const TypedBytes flags{0};
        // The second type is stored for a code list too, though its page has no combo for it.
        const BOOL stored = StoreText(m_pRow, stdkind::kFirstTypeField, "CH") &&
                            StoreText(m_pRow, stdkind::kSecondTypeField, "CH") &&
                            StoreNumber(m_pRow, stdkind::kFieldCountField, m_kind.newFieldCount) &&
                            m_pRow->SetValue(stdkind::kFlagsField, tcBinary, &flags, FALSE, TRUE) &&
                            StoreLengths(lengths);
        if (stored)
            ShowLengths(lengths);
        return stored;
    }
    ShowLengths(StoredLengths());
    // Missing or empty flags count as no system table; only the first byte is tested.
    const auto* flags = static_cast<const TypedBytes*>(m_pRow->GetValue(stdkind::kFlagsField));
    if (flags != nullptr && !flags->empty() && ((*flags)[0] & stdkind::kSystemTableFlag) != 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, m_kind.systemTableMessage);
        // SetEditable(FALSE) alone would last only until the next call with TRUE; the flag makes
        // every later call keep the table read-only.
        m_bSystemTable = TRUE;
        SetEditable(FALSE);
    }
    return TRUE;
}

// Keeps four fields in step: lengths 10 and 58 are stored as the texts "010" and "058", the key
// length 10 and the record length 68. A failure part way leaves the fields already set as they
// are.
BOOL CXLationTabPage::StoreLengths(const XLationLengths& lengths) {
    return StoreText(m_pRow, stdkind::kFirstLengthField, LengthText(lengths.first)) &&
           StoreText(m_pRow, stdkind::kSecondLengthField, LengthText(lengths.second)) &&
           StoreNumber(m_pRow, stdkind::kKeyLengthField, lengths.first) &&
           StoreNumber(m_pRow, stdkind::kRecordLengthField, lengths.RecordLength());
}

void CXLationTabPage::ShowLengths(const XLationLengths& lengths) {
    // Index 0 is length 1. A stored length that is empty reads as 0 and gives -1, which for a
    // Windows combo box means no selection.
    m_firstLengthCombo.SetCurSel(lengths.first - 1);
    if (!m_kind.codeList)
        m_secondLengthCombo.SetCurSel(lengths.second - 1);
    m_grid.SetColumnMaxLength(CXLationDetailRow::kValueItem, lengths.first);
    m_grid.SetColumnMaxLength(CXLationDetailRow::kTextItem, lengths.second);
}

void CXLationTabPage::OnLengthChosen() {
    if (m_pRow == nullptr)
        return;
    // A code list reads the chosen number; a translation table takes both choices by their places.
    std::string chosen;
    // With nothing selected chosen stays empty and reads as 0; by place, -1 + 1 is 0 as well.
    // ChooseXLationLengths raises such a first length to 1.
    if (m_firstLengthCombo.GetCurSel() >= 0)
        m_firstLengthCombo.GetLBText(m_firstLengthCombo.GetCurSel(), chosen);
    const int first = m_kind.codeList ? std::atoi(chosen.c_str()) : m_firstLengthCombo.GetCurSel() + 1;
    const int second = m_kind.codeList ? 0 : m_secondLengthCombo.GetCurSel() + 1;
    const XLationLengths lengths = ChooseXLationLengths(m_kind, first, second);
    if (!StoreLengths(lengths)) {
        FailPage(*this, m_kind.lockFailureId);
        return;
    }
    // The stored second length can differ from the choice, since it gives way to the first, so the
    // controls are set to what was stored.
    ShowLengths(lengths);
}

BOOL CXLationTabPage::SavePage() {
    // A cell still being typed in belongs to the save.
    m_grid.TransferCurrentCell();
    return TRUE;
}

void CXLationTabPage::OnSaved(BOOL saved) {
    // After a failed save the grid is left as it is.
    if (saved)
        m_grid.Reload(TRUE);
}

BOOL CXLationTabPage::ReleasePage() {
    // The grid lets go of its rows before DeleteAll deletes them together with the entry rows they
    // hold. With m_pEntries cleared, OnNewRow makes no more entries until the next load.
    m_grid.ClearRows();
    m_table->DeleteAll();
    m_pEntries = nullptr;
    return TRUE;
}

LRESULT CXLationTabPage::OnNewRow(GridCellRef& cell) {
    CEDIObRow* entry = nullptr;
    if (m_pEntries == nullptr || !m_pEntries->CreateNewRow(entry, TRUE))
        return 0;
    const int index = m_table->AddEntry(entry, TRUE);
    if (index < 0) {
        // AddEntry returns -1 before it binds, so no join row has taken the entry over and it has
        // to be deleted here.
        delete entry;
        return 0;
    }
    cell.SetRow(index);
    // The entries are laid out by the types and lengths: those stay as they are from now on.
    m_bEntryInserted = TRUE;
    for (CCtlBoundComboBox* combo : LayoutCombos())
        combo->SetReadOnly(TRUE);
    return 1;
}

// Makes just the step from one field to two, for the first description that is not empty. Once the
// count is 2 the check at the top ends the call, and emptying the descriptions later does not
// bring it back to 1.
LRESULT CXLationTabPage::OnCellStored(const GridCellRef& cell) {
    // A description typed into a code list makes its entries carry two fields; leaving an empty description
    // cell (the grid stores a cell it leaves, typed in or not) types none.
    if (!m_kind.codeList || cell.GetCol() != CXLationDetailRow::kTextItem || m_pRow == nullptr ||
        std::atol(CtlFieldText(m_pRow, stdkind::kFieldCountField).c_str()) != 1)
        return 0;
    CJoinRow* entry = m_table->GetRowAt(cell.GetRow());
    const std::string* description =
        entry != nullptr ? entry->GetCellText(CXLationDetailRow::kTextItem) : nullptr;
    if (description == nullptr || description->empty())
        return 0;
    // When the count cannot be stored the editor is closed, provided the page has an edit view.
    if (!StoreNumber(m_pRow, stdkind::kFieldCountField, 2) && GetEditView() != nullptr)
        GetEditView()->CloseEditor();
    return 0;
}

// Opens or closes the name, types and lengths together; the markers show only while these are
// unlocked.
void CXLationTabPage::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    const std::size_t markers = m_kind.codeList ? kCodeListMarkers : m_markers.size();
    for (std::size_t i = 0; i < markers; ++i)
        m_markers[i].Show(!lock);
    BOOL switched = m_nameEdit.SetReadOnly(lock);
    // Once an entry was inserted, an unlock opens the name but not these combos. After a first
    // failure the remaining combos are not switched any more.
    for (CCtlBoundComboBox* combo : LayoutCombos())
        switched = switched && combo->SetReadOnly(lock || m_bEntryInserted);
    if (!switched)
        FailPage(*this, m_kind.lockFailureId);
}

void CXLationTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // A system table stays read-only whatever the document allows.
    editable = editable && !m_bSystemTable;
    if (!m_descriptionEdit.SetReadOnly(!editable)) {
        FailPage(*this, m_kind.lockFailureId);
        return;
    }
    for (int item : {int(CXLationDetailRow::kValueItem), int(CXLationDetailRow::kTextItem)})
        m_grid.SetColumnSetting(item, editable ? 0 : 1);
    m_grid.SetReadOnly(!editable);
    m_grid.SetAppendRow(editable);
    // A button that the dialog does not have is passed over.
    for (int id : {int(kInsertButton), int(kDeleteButton)})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(editable);
    // Comes last because it has the final say on the key fields: they open only on an editable
    // page whose object is new. Without a document, editable alone decides.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CXLationTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Before a row is loaded there is nothing to exchange.
    if (m_pRow == nullptr)
        return;
    ExchangeFieldText(exchange, kNameEdit, m_pRow, stdkind::kTableNameField);
    ExchangeFieldText(exchange, kDescriptionEdit, m_pRow, stdkind::kTableDescriptionField);
    ExchangeFieldCombo(exchange, kFirstTypeCombo, m_pRow, stdkind::kFirstTypeField);
    ExchangeFieldCombo(exchange, kFirstLengthCombo, m_pRow, stdkind::kFirstLengthField);
    if (!m_kind.codeList) {
        ExchangeFieldCombo(exchange, kSecondTypeCombo, m_pRow, stdkind::kSecondTypeField);
        ExchangeFieldCombo(exchange, kSecondLengthCombo, m_pRow, stdkind::kSecondLengthField);
    }
    // The grid takes part only on the way from the data to the controls; on the way back SavePage
    // has the cell still being edited transferred.
    if (!exchange->m_bSaveAndValidate)
        DDX_EDIEditGrid(exchange, kGrid, m_table.get());
}
