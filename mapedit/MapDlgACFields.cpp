/*
 * Runs the dialog that edits a map's application control entries: data-format fields, literals and
 * variables. Open must come first: it turns the caller's rows into detached working copies, and
 * each entry remembers the index of its source row, or -1 when it is new. The grid table and the
 * entries share those working rows, so deletions and lengths made in the grid show up in the
 * entries. OnOK checks the lengths, renumbers the lines and carries the result to the caller's
 * rows, while OnCancel drops the copies. Both finish through ReleaseEntries, which also saves the
 * window layout.
 */
#include "mapedit/MapDlgACFields.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapDlgACFieldsLimits.h"
#include "mapedit/MapDlgACFieldsSpecial.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgMapACFields, CDialog)

namespace {
constexpr const char* kModule = "MapDlgACFields.cpp";
constexpr int kStateKind = 10;
// Must stay above kLastVersionWithoutHeights, because Serialize decides by that comparison whether
// row heights follow in the archive.
constexpr LONG kStateVersion = 0x4040;
// Stored layouts up to this version kept no row heights.
constexpr LONG kLastVersionWithoutHeights = 0x303F;
// Lower bound for resized columns and rows, and for the heights read back from a stored layout.
constexpr int kSmallestSize = 3;

// EDIMAPAPPLCNTL.
enum Field : int {
    fieldMapId = 0,
    fieldUniqueId = 1,
    fieldSeqNo = 2,
    fieldPath = 3,
    fieldName = 4,
    fieldLength = 5
};
// Relation 0 of the application control field object: the EDIADFFIELD row that defines a field entry.
constexpr int kFieldDefinitionRelation = 0;
constexpr int kDefinitionDataType = 3;
constexpr int kDefinitionLength = 4;

// The values must equal the results of ApplControlEntryKind, since KindOf passes that number on
// unchanged.
enum EntryKind : int { fieldEntry = 1, literalEntry = 2, variableEntry = 3 };

// The default widths of the row headers, PATH, FIELD and LENGTH, as parts of the grid's width; the
// sequence column stays hidden, the order of the lines being the sequence.
constexpr double kDefaultWidths[CDlgMapACFields::kColumnCount] = {0.05, 0.57, 0.27, 0.11};
// Grid column 0 is the row header, so an item's column is its index plus one.
constexpr int kSeqNoColumn = CDlgMapACFieldsGridRow::seqNoItem + 1;

// The kind is not stored anywhere: it follows from the start of the FIELD text and is worked out
// anew at each call.
int KindOf(const CEDIObRow* row) {
    return mapdetails::ApplControlEntryKind(RowText(row, fieldName));
}
} // namespace

CDlgMapACFields::CDlgMapACFields(CWnd* parent) : CDialog(kTemplateId, parent), m_pParent(parent) {
    MapCommand(kAddLiteral, [this] { OnAddSpecial(FALSE); });
    MapCommand(kAddVariable, [this] { OnAddSpecial(TRUE); });
    MapCommand(kEdit, [this] { OnEdit(); });
    MapCommand(kDelete, [this] { OnDelete(); });
    // The grid has stored the length into the working row itself.
    MapMessage(WM_EDITGRID_STORED, [](WPARAM, LPARAM) { return LRESULT(0); });
    // The grid marks the working rows of deleted lines deleted; nothing more to do here.
    MapMessage(WM_EDITGRID_DELETING, [](WPARAM, LPARAM) { return LRESULT(0); });
    // The message names a data row, but selection works on displayed positions. A data row found
    // at index 2 of the shown list is grid row 3, because grid row 0 is the header. The old
    // selection is cleared first, as OnEdit acts on the selection and wants exactly one line.
    MapMessage(WM_EDITGRID_ROWHEADER, [this](WPARAM dataRow, LPARAM) {
        if (!IsEditable())
            return LRESULT(0);
        std::vector<UINT> shown;
        m_grid.GetAllDataRows(shown);
        const auto at = std::find(shown.begin(), shown.end(), UINT(dataRow));
        if (at != shown.end()) {
            const int gridRow = int(at - shown.begin()) + 1;
            m_grid.SelectRows(1, m_grid.GetRowCount(), FALSE);
            m_grid.SelectRows(gridRow, gridRow, TRUE);
            m_grid.SetCurrentCell(gridRow, 1);
        }
        OnEdit();
        return LRESULT(1);
    });
    MapMessage(WM_EDITGRID_SELECTION, [this](WPARAM, LPARAM) {
        UpdateEditDeleteButtons();
        return LRESULT(0);
    });
    MapMessage(WM_EDITGRID_COLWIDTH,
               [this](WPARAM column, LPARAM width) { return OnColumnResized(int(column), int(width)); });
    MapMessage(WM_EDITGRID_ROWHEIGHT,
               [this](WPARAM row, LPARAM height) { return OnRowResized(int(row), int(height)); });
}

// Covers a dialog that was opened but not ended through OnOK or OnCancel; the layout is not saved
// then. After either of them the entry list is already empty and the registration gone.
CDlgMapACFields::~CDlgMapACFields() {
    ReleaseEntries(FALSE);
}

BOOL CDlgMapACFields::IsEditable() const {
    return m_pObject != nullptr && m_pObject->IsEditable();
}

// Deleted lines keep their entry until ReleaseEntries, so the size of m_entries would count too
// many.
int CDlgMapACFields::LiveEntryCount() const {
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const Entry& entry) { return !entry.row->IsGone(); }));
}

// ---- opening ----

BOOL CDlgMapACFields::Open(CEDIObject* object, std::vector<CEDIObRow*>* rows, const std::string& path,
                           const std::string& field) {
    if (object == nullptr || rows == nullptr)
        return FALSE;
    m_pObject = object;
    m_pRows = rows;
    m_pMapRow = object->GetParent();
    m_nMapType = int(RowInteger(m_pMapRow, mapfield::headMapType, mapfield::mapSend));
    m_pDocument = dynamic_cast<CEDIObManager*>(object->GetManager());
    // Taken before anything is changed, so that OnCancel knows whether it may clear the document's
    // modified flag.
    m_bWasModified = m_pDocument != nullptr && m_pDocument->IsModified();
    m_bReady = FALSE;
    m_bHandedOver = FALSE;
    // Set once the user has agreed to drop the rows beyond the limit. The question is then not
    // repeated, and each further live row is marked deleted.
    BOOL extra = FALSE;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        CEDIObRow* row = (*rows)[i];
        if (row == nullptr || row->IsGone())
            continue;
        if (!extra && int(m_entries.size()) < acfields::kMaxEntries) {
            // The index counts skipped rows too, so it stays a valid position in the caller's
            // vector for OnOK.
            if (!AddExistingEntry(row, int(i)))
                return FALSE;
            continue;
        }
        if (!extra) {
            if (GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kTooManyStored,
                                              acfields::kMaxEntries) != IDOK)
                return FALSE;
            extra = TRUE;
        }
        row->MarkDeleted(TRUE, TRUE);
    }
    // Length 0 asks AddApplControlField to choose the default length. Its result is not used: the
    // dialog opens even when this field could not be added.
    if (!path.empty())
        AddApplControlField(path, field, 0);
    // -1 stands for "no stored width" and makes ApplyLayout use the default. The vector needs all
    // kColumnCount elements, because ApplyLayout indexes it without a check.
    if (m_columnWidths.size() != std::size_t(kColumnCount))
        m_columnWidths.assign(std::size_t(kColumnCount), -1);
    // The flag keeps a repeated Open from registering twice and tells ReleaseEntries whether there
    // is a registration to end.
    if (!m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry();
            registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
            m_bRegistered = TRUE;
            registry->RestoreObjectState(this);
        }
    }
    return TRUE;
}

// Serves stored rows and new ones alike; index -1 marks a new row. The kind decides where the
// maximum length comes from: a field's definition, or a fixed limit for literals and variables.
BOOL CDlgMapACFields::AddExistingEntry(CEDIObRow* row, int index) {
    switch (KindOf(row)) {
    case fieldEntry:
        return AddFieldEntry(row, index);
    case literalEntry:
        return AddSpecialEntry(row, index, acfields::kLiteralMaxLength);
    case variableEntry:
        return AddSpecialEntry(row, index, acfields::kVariableMaxLength);
    default:
        return FALSE;
    }
}

// Looks the field up by the map's dictionary name and the field name. A failed read returns FALSE,
// but a missing definition is reported, marks the row deleted and returns TRUE without adding an
// entry. Open can then go on with the next row, while AddApplControlField has to test IsGone.
BOOL CDlgMapACFields::AddFieldEntry(CEDIObRow* row, int index) {
    const std::string dictionary = RowText(m_pMapRow, mapfield::headDictionaryName);
    const std::string name = RowText(row, fieldName);
    // The list holds the addresses of the two local strings, which must live until the call
    // returns; the kinds match the values by position.
    const std::vector<const void*> values{&dictionary, &name};
    const std::vector<int> kinds{tcText, tcText};
    CEDIObject* definitions = nullptr;
    CEDIObRow* definition = nullptr;
    const BOOL read = row->OpenChildFirstRow(kFieldDefinitionRelation, definitions, definition, FALSE,
                                             CEDIObject::opBrowse, TRUE, &values, &kinds);
    // Length, type and the found flag are taken before the child object is deleted, as the
    // definition row came from it.
    const LONG length = RowInteger(definition, kDefinitionLength, 0);
    const std::string dataType = RowText(definition, kDefinitionDataType);
    const BOOL found = read && definition != nullptr;
    delete row->TakeChildObject(kFieldDefinitionRelation);
    if (!read)
        return FALSE;
    if (!found) {
        GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kFieldGone);
        row->MarkDeleted(TRUE, TRUE);
        return TRUE;
    }
    return AddEntry(row, index, acfields::FieldMaxLength(length), acfields::IsNumericDataType(dataType));
}

BOOL CDlgMapACFields::AddSpecialEntry(CEDIObRow* row, int index, int maxLength) {
    return AddEntry(row, index, maxLength, FALSE);
}

// A new row (index -1) becomes the working row itself. A stored row is copied, so that edits stay
// away from the caller's row until OnOK.
BOOL CDlgMapACFields::AddEntry(CEDIObRow* row, int index, int maxLength, BOOL numeric) {
    CEDIObRow* working = row;
    if (index != -1) {
        if (!m_pObject->CreateNewRow(working, FALSE))
            return FALSE;
        // The copy is the dialog's alone: the map's save never sees it.
        m_pObject->DetachRow(working);
        if (!working->CopyFrom(*row)) {
            delete working;
            return FALSE;
        }
        // The copy starts out as neither new nor modified. EditSpecial and OnOK rely on this:
        // IsModified then tells that the row was changed in the dialog.
        working->ClearNew();
        working->ClearModified();
        working->SetEditable(IsEditable());
    }
    m_entries.push_back({working, maxLength, index, numeric});
    return TRUE;
}

// TRUE does not prove that an entry was added: a field already in the list also gives TRUE.
// Callers that need to know compare the size of m_entries before and after.
BOOL CDlgMapACFields::AddApplControlField(const std::string& path, const std::string& field, LONG length) {
    std::vector<LONG> used;
    LONG largestSeqNo = -1;
    for (const Entry& entry : m_entries) {
        if (entry.row->IsGone())
            continue;
        // The test covers data-format fields alone, so the same literal or variable may appear
        // several times.
        if (KindOf(entry.row) == fieldEntry && RowText(entry.row, fieldPath) == path &&
            RowText(entry.row, fieldName) == field)
            return TRUE;
        used.push_back(RowInteger(entry.row, fieldUniqueId, -1));
        // Starting from -1 gives the first entry the sequence number 0; with 0, 1 and 4 in use the
        // next is 5.
        largestSeqNo = std::max(largestSeqNo, RowInteger(entry.row, fieldSeqNo, -1));
    }
    if (int(used.size()) >= acfields::kMaxEntries) {
        GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kTooMany, acfields::kMaxEntries);
        return FALSE;
    }
    CEDIObRow* row = nullptr;
    if (!m_pObject->CreateNewRow(row, FALSE))
        return FALSE;
    const std::size_t before = m_entries.size();
    // The chain stops at the first failure. AddExistingEntry stands last because it reads the kind
    // and the definition from the FIELD text written just before.
    const BOOL made = WriteRowText(row, fieldMapId, RowText(m_pMapRow, mapfield::headMapId), FALSE) &&
                      WriteRowInteger(row, fieldUniqueId, acfields::SmallestFreeUniqueId(used), FALSE) &&
                      WriteRowInteger(row, fieldSeqNo, largestSeqNo + 1, FALSE) &&
                      WriteRowText(row, fieldPath, path, FALSE) &&
                      WriteRowText(row, fieldName, field, FALSE) && AddExistingEntry(row, -1);
    // A gone row means that the field's definition was not found. The entry, if one was added,
    // holds this same pointer and has to leave the list before the row is deleted.
    if (!made || row->IsGone()) {
        if (m_entries.size() > before)
            m_entries.pop_back();
        delete row;
        return FALSE;
    }
    const Entry& entry = m_entries.back();
    // A given length of 1 or more wins. With length 0 a numeric field gets kNumericLength, and
    // anything else gets its maximum.
    const LONG given = length >= 1 ? length : entry.numeric ? acfields::kNumericLength : entry.maxLength;
    return WriteRowInteger(row, fieldLength, given, FALSE);
}

// ---- the window ----

BOOL CDlgMapACFields::OnInitDialog() {
    for (auto [button, id] : {std::pair{&m_addLiteral, kAddLiteral}, std::pair{&m_addVariable, kAddVariable},
                              std::pair{&m_edit, kEdit}, std::pair{&m_delete, kDelete},
                              std::pair{&m_ok, int(IDOK)}, std::pair{&m_cancel, int(IDCANCEL)}})
        button->Attach(UINT(id), this, 0);
    CDialog::OnInitDialog();
    // m_bReady is still FALSE here, so a data exchange leaves the grid alone until the table is
    // attached and loaded.
    BOOL ready = m_grid.AttachToDlgItem(kGrid, this, 0) && m_grid.SetTable(m_pDocument, &m_table);
    if (ready) {
        // Lines come from drops and the Add buttons, never from typing.
        m_grid.SetAppendRow(FALSE);
        SetControlStates(IsEditable());
        ready = LoadGrid();
    }
    if (ready) {
        m_bReady = TRUE;
        if (!UpdateData(FALSE)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kLoadFailed);
            ready = FALSE;
        }
    }
    // The entries are released at once, and kInitFailed as the dialog's result lets the caller
    // tell this end from OK and Cancel.
    if (!ready) {
        ReleaseEntries(TRUE);
        EndDialog(int(acfields::kInitFailed));
        return TRUE;
    }
    UpdateEditDeleteButtons();
    ApplyLayout();
    PlaceWindow();
    return TRUE;
}

// LENGTH is the one column whose setting follows the editable state. Edit and Delete start
// disabled in both cases, since they depend on a selection.
void CDlgMapACFields::SetControlStates(BOOL editable) {
    m_grid.SetColumnSetting(CDlgMapACFieldsGridRow::pathItem, 1);
    m_grid.SetColumnSetting(CDlgMapACFieldsGridRow::fieldItem, 1);
    m_grid.SetColumnSetting(CDlgMapACFieldsGridRow::lengthItem, editable ? 0 : 1);
    m_grid.SetColumnSetting(CDlgMapACFieldsGridRow::seqNoItem, 1);
    if (editable) {
        UpdateAddButtons();
        m_edit.Enable(FALSE);
        m_delete.Enable(FALSE);
        m_ok.Enable(TRUE);
    } else {
        for (CCtlButton* button : {&m_addLiteral, &m_addVariable, &m_edit, &m_delete, &m_ok})
            button->Enable(FALSE);
    }
    m_cancel.Enable(TRUE);
}

void CDlgMapACFields::UpdateAddButtons() {
    const BOOL room = LiveEntryCount() < acfields::kMaxEntries;
    m_addLiteral.Enable(room);
    m_addVariable.Enable(room);
}

// Hands the table the same row pointers that the entries hold; EntryOfDataRow finds an entry by
// comparing them.
BOOL CDlgMapACFields::LoadGrid() {
    std::vector<CEDIObRow*> working;
    for (const Entry& entry : m_entries)
        working.push_back(entry.row);
    return m_table.LoadRows(working, IsEditable());
}

void CDlgMapACFields::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    if (m_bReady)
        DDX_EDIEditGrid(exchange, kGrid, &m_table);
}

// A stored width of 0 or more is used as it is, otherwise the default share of the client width:
// with 810, the row header gets 40.5, cut to 40.
void CDlgMapACFields::ApplyLayout() {
    CRect client;
    m_grid.GetClientRect(&client);
    for (int column = 0; column < kColumnCount; ++column) {
        const int stored = m_columnWidths[std::size_t(column)];
        m_grid.SetColWidth(column, stored >= 0 ? stored : int(kDefaultWidths[column] * client.Width()));
    }
    // The loop covers the row header, PATH, FIELD and LENGTH; the sequence column needs its own
    // call to stay hidden.
    m_grid.SetColWidth(kSeqNoColumn, 0);
    m_grid.SetRowHeight(0, 0, m_nHeaderHeight);
    // Data rows start at 1, so an empty grid would give the reversed range 1 to 0.
    if (m_grid.GetRowCount() > 0)
        m_grid.SetRowHeight(1, int(m_grid.GetRowCount()), m_nRowHeight);
}

void CDlgMapACFields::PlaceWindow() {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    CRect rect;
    GetWindowRect(&rect);
    // Without a stored place the window goes one caption height right of and below the parent's
    // corner, or to the middle of the screen when there is no parent.
    if (m_nStoredLeft == kNoPosition) {
        if (m_pParent != nullptr) {
            CRect parent;
            m_pParent->GetWindowRect(&parent);
            const int caption = GetSystemMetrics(SM_CYCAPTION);
            m_nStoredLeft = parent.left + caption;
            m_nStoredTop = parent.top + caption;
        } else {
            m_nStoredLeft = (screenWidth - rect.Width()) / 2;
            m_nStoredTop = (screenHeight - rect.Height()) / 2;
        }
    }
    // Part of the dialog and its caption stay on the screen whatever the stored place.
    const int leftLimit = int(screenWidth * 0.1);
    const int rightLimit = int(screenWidth * 0.9);
    const int bottomLimit = int(screenHeight * 0.9);
    // On a screen 1000 wide, a dialog 400 wide may start anywhere from -300 to 900, which keeps at
    // least 100 of it in view. The top has a stricter lower bound of 0, because the caption is
    // needed to move the window.
    if (m_nStoredLeft > rightLimit)
        m_nStoredLeft = rightLimit;
    else if (m_nStoredLeft + rect.Width() < leftLimit)
        m_nStoredLeft = leftLimit - rect.Width();
    if (m_nStoredTop > bottomLimit)
        m_nStoredTop = bottomLimit;
    else if (m_nStoredTop < 0)
        m_nStoredTop = 0;
    MoveWindow(m_nStoredLeft, m_nStoredTop, rect.Width(), rect.Height(), FALSE);
    ShowWindow(SW_SHOW);
}

// ---- the buttons ----

std::vector<UINT> CDlgMapACFields::SelectedDataRows() const {
    std::vector<UINT> rows;
    m_grid.GetSelectedDataRows(rows);
    return rows;
}

// Gives nullptr when the line or its entry is not found. The pointer leads into m_entries, so
// adding an entry can make it invalid.
CDlgMapACFields::Entry* CDlgMapACFields::EntryOfDataRow(UINT dataRow) {
    CEDIJoinRow* line = m_table.GetRowAt(int(dataRow));
    CEDIObRow* row = line != nullptr ? line->GetObject(CDlgMapACFieldsGridRow::fieldItem) : nullptr;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.row == row; });
    return found != m_entries.end() ? &*found : nullptr;
}

void CDlgMapACFields::UpdateEditDeleteButtons() {
    if (!IsEditable())
        return;
    const std::vector<UINT> selected = SelectedDataRows();
    if (selected.size() == 1) {
        const Entry* entry = EntryOfDataRow(selected.front());
        // Kind 0 matches no entry kind and so leaves Edit disabled. Data-format fields have no
        // edit dialog; their length is changed in the grid.
        const int kind = entry != nullptr ? KindOf(entry->row) : 0;
        m_edit.Enable(kind == literalEntry || kind == variableEntry);
    } else {
        m_edit.Enable(FALSE);
    }
    m_delete.Enable(!selected.empty());
}

// The result starts as IDCANCEL, so a dialog whose Init fails counts as cancelled and adds
// nothing.
void CDlgMapACFields::OnAddSpecial(BOOL variable) {
    std::string text;
    LONG length = variable ? acfields::kVariableMaxLength : 0;
    INT_PTR result = IDCANCEL;
    if (variable) {
        CDlgMapACFieldsVar dialog;
        if (dialog.Init(&text, &length, m_nMapType))
            result = dialog.DoModal();
    } else {
        CDlgMapACFieldsLit dialog;
        if (dialog.Init(&text, &length))
            result = dialog.DoModal();
    }
    if (result == IDOK) {
        const std::size_t before = m_entries.size();
        // An empty path goes with literals and variables. The size check keeps a call that added
        // no entry from showing the last line a second time.
        if (AddApplControlField("", text, length) && m_entries.size() > before)
            AppendGridRow(m_entries.back());
        UpdateAddButtons();
    }
    UpdateEditDeleteButtons();
}

// The grid is extended by one row before the line is loaded into it, and the new row takes the
// height shared by the data rows.
void CDlgMapACFields::AppendGridRow(const Entry& entry) {
    CDlgMapACFieldsGridRow* line = m_table.AddEntryRow(entry.row, IsEditable());
    if (line == nullptr)
        return;
    const int gridRow = m_grid.GetRowCount() + 1;
    m_grid.SetRowCount(gridRow);
    m_grid.LoadRow(gridRow, m_table.GetLastIndex(), line);
    m_grid.SetRowHeight(gridRow, gridRow, m_nRowHeight);
    m_grid.Redraw();
}

// The row header message also leads here, whatever state the Edit button is in, so the selection
// and the kind are checked again.
void CDlgMapACFields::OnEdit() {
    const std::vector<UINT> selected = SelectedDataRows();
    if (selected.empty()) {
        m_edit.Enable(FALSE);
        m_delete.Enable(FALSE);
        GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kEditNeedsSelection);
        return;
    }
    Entry* entry = selected.size() == 1 ? EntryOfDataRow(selected.front()) : nullptr;
    const int kind = entry != nullptr ? KindOf(entry->row) : 0;
    if (kind != literalEntry && kind != variableEntry) {
        m_edit.Enable(FALSE);
        m_delete.Enable(TRUE);
        return;
    }
    std::vector<UINT> shown;
    m_grid.GetAllDataRows(shown);
    const int gridRow = int(std::find(shown.begin(), shown.end(), selected.front()) - shown.begin());
    EditSpecial(*entry, gridRow, kind == variableEntry);
}

// The sub-dialog works on local copies of the text and length. Just the values that differ are
// written back, so confirming without a change does not mark the row modified.
void CDlgMapACFields::EditSpecial(Entry& entry, int gridRow, BOOL variable) {
    const std::string oldText = RowText(entry.row, fieldName);
    const LONG oldLength = RowInteger(entry.row, fieldLength, 0);
    std::string text = oldText;
    LONG length = oldLength;
    INT_PTR result = IDCANCEL;
    if (variable) {
        CDlgMapACFieldsVar dialog;
        if (dialog.Init(&text, &length, m_nMapType))
            result = dialog.DoModal();
    } else {
        CDlgMapACFieldsLit dialog;
        if (dialog.Init(&text, &length))
            result = dialog.DoModal();
    }
    if (result == IDOK) {
        if (text != oldText)
            WriteRowText(entry.row, fieldName, text, FALSE);
        if (length != oldLength)
            WriteRowInteger(entry.row, fieldLength, length, FALSE);
        // The cells are filled from the row and not from the dialog's values, so they show what
        // was stored.
        if (entry.row->IsModified()) {
            m_grid.SetCellText(gridRow, CDlgMapACFieldsGridRow::fieldItem, RowText(entry.row, fieldName));
            m_grid.SetCellText(gridRow, CDlgMapACFieldsGridRow::lengthItem, RowText(entry.row, fieldLength));
        }
    }
    UpdateEditDeleteButtons();
}

void CDlgMapACFields::OnDelete() {
    if (SelectedDataRows().empty()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, acfields::kDeleteNeedsSelection);
        return;
    }
    if (!m_grid.DeleteSelectedRows())
        return;
    // At least one line has gone, so the count is below the limit again and no recount is needed.
    m_addLiteral.Enable(TRUE);
    m_addVariable.Enable(TRUE);
    m_edit.Enable(FALSE);
    m_delete.Enable(FALSE);
}

// Columns outside the stored set, such as the hidden sequence column, are ignored. A width of 1 is
// raised to 3, and the grid is then set to match what is remembered.
LRESULT CDlgMapACFields::OnColumnResized(int column, int width) {
    if (column < 0 || column >= kColumnCount)
        return 1;
    if (width < kSmallestSize) {
        width = kSmallestSize;
        m_grid.SetColWidth(column, width);
    }
    m_columnWidths[std::size_t(column)] = width;
    return 1;
}

LRESULT CDlgMapACFields::OnRowResized(int row, int height) {
    height = std::max(height, kSmallestSize);
    // Row 0 is the header and keeps a height of its own.
    if (row == 0) {
        m_nHeaderHeight = height;
        m_grid.SetRowHeight(0, 0, height);
        return 1;
    }
    // The data rows share one height: the row the user sized sets it for all of them.
    m_nRowHeight = height;
    if (m_grid.GetRowCount() > 0)
        m_grid.SetRowHeight(1, int(m_grid.GetRowCount()), height);
    return 1;
}

// ---- ending ----

void CDlgMapACFields::OnOK() {
    // Brings the grid's contents in before the checks; if that fails, the dialog stays open.
    if (!UpdateData(TRUE))
        return;
    // Both lists skip deleted entries and grow together, so the index in a refusal fits either of
    // them.
    std::vector<acfields::EntryLength> lengths;
    std::vector<const Entry*> live;
    for (const Entry& entry : m_entries) {
        if (entry.row->IsGone())
            continue;
        lengths.push_back({int(RowInteger(entry.row, fieldLength, 0)), entry.maxLength});
        live.push_back(&entry);
    }
    // All checks come before the first write to the caller's rows, so a refusal leaves those rows
    // as they were and the dialog open.
    const acfields::LengthRefusal refusal = acfields::CheckLengths(lengths);
    switch (refusal.message) {
    case 0:
        break;
    case acfields::kLengthTooLong:
        GetMessageLog().ReportMessage(kModule, __LINE__, refusal.message, lengths[refusal.entry].length,
                                      RowText(live[refusal.entry]->row, fieldName),
                                      lengths[refusal.entry].maximum);
        return;
    case acfields::kTotalTooLong:
        GetMessageLog().ReportMessage(kModule, __LINE__, refusal.message, acfields::kMaxTotalLength);
        return;
    default:
        GetMessageLog().ReportMessage(kModule, __LINE__, refusal.message);
        return;
    }
    // The lines' displayed order is the sequence; deleted lines take no number.
    std::vector<UINT> shown;
    m_grid.GetAllDataRows(shown);
    LONG seqNo = 0;
    for (UINT dataRow : shown) {
        const Entry* entry = EntryOfDataRow(dataRow);
        if (entry == nullptr || entry->row->IsGone())
            continue;
        // A number is written just where it differs, which leaves unmoved rows unmodified. If the
        // middle one of 0, 1, 2 is deleted, the last becomes 1 and is thereby marked for the copy
        // below.
        if (RowInteger(entry->row, fieldSeqNo, -1) != seqNo)
            WriteRowInteger(entry->row, fieldSeqNo, seqNo, FALSE);
        ++seqNo;
    }
    for (const Entry& entry : m_entries) {
        // A new live row is handed over itself, not copied. A new row deleted again never reaches
        // the caller and is freed by ReleaseEntries.
        if (entry.source == -1) {
            if (!entry.row->IsGone()) {
                m_pRows->push_back(entry.row);
                m_pObject->SetModified(TRUE);
            }
            continue;
        }
        // The stored index still fits, because the rows added in this loop go to the end of the
        // vector.
        CEDIObRow* existing = (*m_pRows)[std::size_t(entry.source)];
        if (entry.row->IsGone()) {
            existing->MarkDeleted(TRUE, TRUE);
            continue;
        }
        if (!entry.row->IsModified())
            continue;
        // PATH names the field in the data format and never changes here.
        for (int field : {int(fieldSeqNo), int(fieldName), int(fieldLength)})
            if (const std::string text = RowText(entry.row, field); RowText(existing, field) != text)
                WriteRowText(existing, field, text, TRUE);
    }
    // Must be set before ReleaseEntries, which would otherwise delete the new rows just handed to
    // the caller.
    m_bHandedOver = TRUE;
    // Keeps a later data exchange away from the table that is about to be emptied.
    m_bReady = FALSE;
    ReleaseEntries(TRUE);
    EndDialog(IDOK);
}

void CDlgMapACFields::OnCancel() {
    ReleaseEntries(TRUE);
    // A document that was already modified when the dialog opened keeps its flag, so earlier
    // unsaved changes are not forgotten.
    if (m_pDocument != nullptr && !m_bWasModified)
        m_pDocument->SetModifiedFlag(FALSE);
    EndDialog(IDCANCEL);
}

// The grid and the table let go of the rows before the rows are deleted. A second call finds no
// entries and no registration and so frees nothing twice.
void CDlgMapACFields::ReleaseEntries(BOOL save) {
    if (m_grid.IsWindow())
        m_grid.ClearRows();
    m_table.DeleteAll();
    for (const Entry& entry : m_entries) {
        // After OK the new live rows are the page's.
        const BOOL pageOwns = entry.source == -1 && m_bHandedOver && !entry.row->IsGone();
        if (!pageOwns)
            delete entry.row;
    }
    m_entries.clear();
    if (!m_bRegistered)
        return;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        // Saving needs the registration, so it comes before UnregisterObject.
        if (save)
            registry->SaveObjectState(this);
        registry->UnregisterObject(this);
    }
    m_bRegistered = FALSE;
}

// The order is version, left, top, row height, header height, then one width per column; storing
// and loading must keep to it alike.
void CDlgMapACFields::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect rect;
        // With no window left, the remembered place is written, so saving does not lose it.
        if (IsWindow())
            GetWindowRect(&rect);
        else
            rect = CRect{m_nStoredLeft, m_nStoredTop, m_nStoredLeft, m_nStoredTop};
        ar << kStateVersion << LONG(rect.left) << LONG(rect.top) << LONG(m_nRowHeight)
           << LONG(m_nHeaderHeight);
        // Exactly kColumnCount widths are written, with -1 for missing ones, because loading reads
        // that many.
        for (int column = 0; column < kColumnCount; ++column)
            ar << LONG(column < int(m_columnWidths.size()) ? m_columnWidths[std::size_t(column)] : -1);
        return;
    }
    LONG version = 0;
    LONG left = 0;
    LONG top = 0;
    ar >> version >> left >> top;
    m_nStoredLeft = int(left);
    m_nStoredTop = int(top);
    // In a layout of version 0x303F or lower the widths follow directly after the top; reading
    // heights there would take the first two widths for them.
    if (version > kLastVersionWithoutHeights) {
        LONG rowHeight = 0;
        LONG headerHeight = 0;
        ar >> rowHeight >> headerHeight;
        m_nRowHeight = std::max(int(rowHeight), kSmallestSize);
        m_nHeaderHeight = std::max(int(headerHeight), kSmallestSize);
    }
    m_columnWidths.assign(std::size_t(kColumnCount), -1);
    for (int& width : m_columnWidths) {
        LONG stored = -1;
        ar >> stored;
        width = int(stored);
    }
}
