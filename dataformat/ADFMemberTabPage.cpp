/*
 * Runs the Details pages on which the members of a format, loop, record or structure are edited in
 * a grid. The page classes differ in their layout alone; the shared base maps buttons and grid
 * messages to handlers that work on the member table. A stored cell goes through the table's
 * rules, and then the page opens or closes cells depending on whether the referenced object is
 * stored or newly made. Name lists are cached by member type and dropped when the keys on the
 * General page change or another editor reports a change. LoadPage must have filled the table
 * before grid handlers can use its rows.
 */
#include "dataformat/ADFMemberTabPage.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "dataformat/ADFDataTypes.h"
#include "dataformat/ADFGeneralPageKeys.h"
#include "dataformat/ADFMemberPageLayouts.h"
#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CreateKindOf.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/SizeMessages.h"
#include "services/MessageBoxes.h"
#include "services/ObjectNotice.h"

// The base page has run-time class information but no dynamic creation, because its constructor
// needs a layout. The derived pages supply one and can be created by class.
IMPLEMENT_DYNAMIC(CADFMemberTabPage, CEDIEditTabPage)
IMPLEMENT_DYNCREATE(CADFHeaderTabPageRecords, CADFMemberTabPage)
IMPLEMENT_DYNCREATE(CADFLoopTabPageRecords, CADFMemberTabPage)
IMPLEMENT_DYNCREATE(CADFRecordTabPageStructures, CADFMemberTabPage)
IMPLEMENT_DYNCREATE(CADFStructureTabPageFields, CADFMemberTabPage)

CADFHeaderTabPageRecords::CADFHeaderTabPageRecords() : CADFMemberTabPage(adf::kHeaderMemberPage) {}
CADFLoopTabPageRecords::CADFLoopTabPageRecords() : CADFMemberTabPage(adf::kLoopMemberPage) {}
CADFRecordTabPageStructures::CADFRecordTabPageStructures() : CADFMemberTabPage(adf::kRecordMemberPage) {}
CADFStructureTabPageFields::CADFStructureTabPageFields() : CADFMemberTabPage(adf::kStructureMemberPage) {}

namespace {
constexpr UINT kNeedsSelection = 10001;
// The General page tells this when the dictionary, record-ID info or name changed.
constexpr UINT kKeysChanged = WM_USER + 245;
// Columns 0 to 2 hold keys and stay read-only whatever the edit state.
constexpr int kKeyItemCount = 3;
constexpr int kTypeItem = CADFMemberDetTable::kTypeItem;
constexpr int kNameItem = CADFMemberDetTable::kNameItem;
// The referenced kinds' fields that other editors' saves pass on to the grid: record IDs, data types and
// lengths (names and descriptions come from the type table).
constexpr int kRecordIdField = adf::kRecordIdField;
constexpr int kFieldDataTypeField = adf::kDataTypeField;
constexpr int kFieldLengthField = 4;

// The message parameter carries the cell's address. Returning a reference lets OnCreateRow write
// the new row number back to the grid.
GridCellRef& CellOf(LPARAM lParam) {
    return *reinterpret_cast<GridCellRef*>(lParam);
}
} // namespace

// A constructor cannot report failure, so a table that could not be created is first noticed in
// OnInitDialog, which tests m_table.
CADFMemberTabPage::CADFMemberTabPage(const MemberPageLayout& layout)
    : m_layout(layout), m_table(CreateKindOf<CADFMemberDetTable>(layout.tableClass)) {
    MapCommand(kInsertButton, [this] { m_grid.InsertRow(); });
    MapCommand(kDeleteButton, [this] { m_grid.DeleteSelectedRows(); });
    m_grid.SetRowButtons(kInsertButton, kDeleteButton);
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapMessage(CTabView::kPageShownMessage, [this](WPARAM, LPARAM) { return OnPageActivated(); });
    MapMessage(kKeysChanged, [this](WPARAM, LPARAM) { return OnKeysChanged(); });
    MapMessage(WM_EDITGRID_STORED, [this](WPARAM, LPARAM cell) { return OnCellStored(CellOf(cell)); });
    MapMessage(WM_EDITGRID_NEWROW, [this](WPARAM, LPARAM cell) { return OnCreateRow(CellOf(cell)); });
    // Marks the list of fields to depend on as stale, as the deleted row may be one of them.
    // OccursDependingChoices rebuilds it when it is next asked for.
    MapMessage(WM_EDITGRID_DELETING, [this](WPARAM, LPARAM) {
        m_bRebuildOccursDepending = TRUE;
        return LRESULT(0);
    });
    MapMessage(WM_EDITGRID_CHOICES,
               [this](WPARAM, LPARAM answer) { return OnGetChoices(reinterpret_cast<void**>(answer)); });
    MapMessage(WM_EDITGRID_LISTCHOICES,
               [this](WPARAM, LPARAM answer) { return OnGetListChoices(reinterpret_cast<void**>(answer)); });
    MapMessage(WM_EDITGRID_LOADROW, [this](WPARAM, LPARAM cell) { return OnRowLoading(CellOf(cell)); });
    // Activating a row header does the same as the Edit button, including the message when no row
    // is selected.
    MapMessage(WM_EDITGRID_ROWHEADER, [this](WPARAM, LPARAM) {
        OnEdit();
        return LRESULT(0);
    });
    MapMessage(WM_SIZE, [this](WPARAM type, LPARAM size) {
        m_grid.FitToParent(UINT(type), LOWORD(DWORD(size)), HIWORD(DWORD(size)));
        return LRESULT(0);
    });
}

CADFMemberTabPage::~CADFMemberTabPage() = default;

void CADFMemberTabPage::CloseEditor() {
    // The failing step has reported why; the editor cannot go on without its members.
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}

// The conditions run left to right and stop at the first failure, so later controls may be
// unattached when the editor is closed.
BOOL CADFMemberTabPage::OnInitDialog() {
    if (!m_table || !m_dictionaryEdit.Attach(kDictionaryEdit, this, 0) ||
        !m_ownerEdit.Attach(int(m_layout.ownerEdit), this, 0) || !CEDIEditTabPage::OnInitDialog() ||
        !m_grid.AttachToDlgItem(int(m_layout.grid), this, CEDIEditGrid::kFollowSize)) {
        CloseEditor();
        return FALSE;
    }
    // The grid is fitted in the WM_SIZE handler, so the size is announced again now that there is
    // an attached grid to fit.
    SendSizeMessages(*this);
    return TRUE;
}

// Loads the members before the grid is given the table, so the grid starts with rows to show. The
// && chain skips the remaining steps after a failure.
BOOL CADFMemberTabPage::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    const BOOL loaded =
        m_table->Load(m_pRow, m_table->GetMemberRelation()) &&
        m_dictionaryEdit.AddBinding(m_pDocument, m_pObject, m_pRow, adf::kDictionaryField, FALSE, TRUE) &&
        m_ownerEdit.AddBinding(m_pDocument, m_pObject, m_pRow, m_layout.ownerNameField, FALSE, TRUE) &&
        m_grid.SetTable(m_pDocument, m_table.get());
    // The owner's set is closed whether or not the steps above succeeded, hence the result is kept
    // in `loaded` and tested afterwards.
    m_pObject->CloseSet();
    if (!loaded)
        CloseEditor();
    return loaded;
}

void CADFMemberTabPage::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // The grid stores each cell as it is left (SavePage takes the one still being typed in): writing every
    // cell back would mark every member modified and rewrite the unchanged ones.
    if (exchange->m_bSaveAndValidate || m_pRow == nullptr)
        return;
    DDX_EDIEditGrid(exchange, int(m_layout.grid), m_table.get());
    SetDlgItemText(kDictionaryEdit, CtlFieldText(m_pRow, adf::kDictionaryField));
    SetDlgItemText(int(m_layout.ownerEdit), CtlFieldText(m_pRow, m_layout.ownerNameField));
}

// Takes over the cell still being typed in before the order is read and the members are
// renumbered; otherwise the last edit would be missing from the save. A failure in the base class
// returns before the grid is touched.
BOOL CADFMemberTabPage::SavePage() {
    if (!CEDIEditTabPage::SavePage())
        return FALSE;
    m_grid.TransferCurrentCell();
    std::vector<UINT> order;
    // Lists table row indexes in the order the grid shows them: {2, 0, 1} means that table row 2
    // stands first. RenumberMembers works from this order, not from the table's own.
    m_grid.GetAllDataRows(order);
    if (!m_table->RenumberMembers(order)) {
        CloseEditor();
        return FALSE;
    }
    return TRUE;
}

// Lists the columns that belong to the referenced object, which follow the last typed one. With
// last typed item 7 and item count 10, as for formats, these are 8 and 9; with 6 and 10, as for
// records, 7, 8 and 9.
std::vector<int> CADFMemberTabPage::ReferencedItems() const {
    std::vector<int> items;
    for (int item = m_layout.lastTypedItem + 1; item < m_layout.itemCount; ++item)
        items.push_back(item);
    return items;
}

void CADFMemberTabPage::SetReferencedColumnsReadOnly() {
    for (int item : ReferencedItems())
        m_grid.SetColumnSetting(item, 1);
}

// After a save the cells of newly made objects, opened by UpdateReferencedStates, are closed
// again. The base class is told last, and also when the save failed.
void CADFMemberTabPage::OnSaved(BOOL saved) {
    if (saved) {
        // What was made in the grid is stored now: its cells are the stored object's, shown only.
        for (int index = 0; index < m_table->GetSize(); ++index)
            for (int item : ReferencedItems())
                m_grid.UpdateRowObject(item, index, TRUE);
        m_grid.Reload(TRUE);
        SetReferencedColumnsReadOnly();
    }
    CEDIEditTabPage::OnSaved(saved);
}

// The grid lets go of its rows before the table deletes them, since it displays the table's rows.
// Clearing the caches makes the next use of the page read the names again.
BOOL CADFMemberTabPage::ReleasePage() {
    for (NameCache& cache : m_names)
        cache.Clear();
    m_grid.ClearRows();
    m_table->DeleteAll();
    return CEDIEditTabPage::ReleasePage();
}

// Sets three groups of columns: keys and referenced columns are read-only in both states, and
// those from the type to the last typed item follow `editable`. The two key edits also stay
// read-only, because their texts are typed on the General page.
void CADFMemberTabPage::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    if (!m_dictionaryEdit.SetReadOnly(TRUE) || !m_ownerEdit.SetReadOnly(TRUE)) {
        CloseEditor();
        return;
    }
    for (int item = 0; item < kKeyItemCount; ++item)
        m_grid.SetColumnSetting(item, 1);
    for (int item = kTypeItem; item <= m_layout.lastTypedItem; ++item)
        m_grid.SetColumnSetting(item, editable ? 0 : 1);
    SetReferencedColumnsReadOnly();
    m_grid.SetReadOnly(!editable);
    for (int id : {int(kInsertButton), int(kDeleteButton)})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(editable);
    // The key fields are unlocked only for a new object in an editable document; a missing
    // document counts as locked.
    LockKeyFields(!(editable && m_pDocument != nullptr && m_pDocument->IsNewObject()));
}

// Compares the General page's current keys with those remembered from the last activation, so
// edits and name lists are renewed only after a real change. Without an answer for the dictionary,
// nothing is touched.
LRESULT CADFMemberTabPage::OnPageActivated() {
    // The keys as typed on the General page, before they are saved.
    std::string dictionary;
    if (!AskGeneralPageKey(*this, kDictionaryEdit, dictionary))
        return 0;
    const auto ask = [this](int control) {
        std::string text;
        AskGeneralPageKey(*this, control, text);
        return text;
    };
    if (dictionary != m_dictionary) {
        m_dictionary = dictionary;
        m_dictionaryEdit.SetWindowText(dictionary);
        for (NameCache& cache : m_names)
            cache.Clear();
    }
    // Lists of loops and records also depend on the record-ID info, so a change there drops them
    // even under the same dictionary. Pages with field members do not ask for it.
    if (!m_layout.fieldMembers) {
        const std::string recordIdInfo = ask(kRecordIdInfoCombo);
        if (recordIdInfo != m_recordIdInfo) {
            m_recordIdInfo = recordIdInfo;
            for (NameCache& cache : m_names)
                cache.Clear();
        }
    }
    // The owner's name does not affect which names are offered, so the caches are kept when it
    // changes.
    const std::string owner = ask(int(m_layout.ownerEdit));
    if (owner != m_ownerName) {
        m_ownerName = owner;
        m_ownerEdit.SetWindowText(owner);
    }
    return 0;
}

// Detaches the grid before deleting, in the same order as ReleasePage. The name caches are not
// handled here; OnPageActivated drops them once it sees the changed keys.
LRESULT CADFMemberTabPage::OnKeysChanged() {
    // Members of other keys are no longer this object's to show.
    m_grid.ClearRows();
    m_table->DeleteAll();
    return 0;
}

// The selection arrives as table row indexes, which is what OpenReferencedObjects takes, so
// sorting or moving grid rows does not matter here.
void CADFMemberTabPage::OnEdit() {
    std::vector<UINT> rows;
    m_grid.GetSelectedDataRows(rows);
    if (rows.empty()) {
        MessageBoxFromResource(kNeedsSelection, MB_OK, 0);
        return;
    }
    if (!m_table->OpenReferencedObjects(m_pRow, rows))
        CloseEditor();
}

// Adds the row to the table first and then reports its index through the cell. The result 1 tells
// the grid that a row was made, 0 that there is none.
LRESULT CADFMemberTabPage::OnCreateRow(GridCellRef& cell) {
    int index = -1;
    if (m_pRow == nullptr || !m_table->AddMemberRow(index, m_pRow)) {
        CloseEditor();
        return 0;
    }
    cell.SetRow(index);
    m_bRebuildOccursDepending = TRUE;
    return 1;
}

// Takes row before item, whereas UpdateRowObject takes item before row; both are plain integers,
// so a swap would compile unnoticed.
void CADFMemberTabPage::SetCellState(int index, int item, BOOL readOnly) {
    m_grid.UpdateRowObject(item, index, readOnly);
}

// Opens the referenced object's cells only while that object is newly made; a stored object is
// shown read-only, since it is edited in its own editor. Must run after the table's rules have
// bound the new reference, because it reads the row's current one.
void CADFMemberTabPage::UpdateReferencedStates(int index) {
    CADFMultiSectionMemberRow* row = m_table->GetMemberRow(index);
    if (row == nullptr)
        return;
    const CEDIObRow* referenced = row->GetReferencedRow();
    const BOOL made = referenced != nullptr && referenced->IsNew();
    const int kind = made ? referenced->GetObjectType() : 0;
    const int description = m_layout.itemCount - 1;
    if (!m_layout.fieldMembers) {
        // For loops, last typed item 6 puts the record ID at 7 and the description at 8. A new
        // record opens both, a new loop just the description.
        const int recordId = m_layout.lastTypedItem + 1;
        SetCellState(index, description, !made);
        SetCellState(index, recordId, !(made && kind == adf::kRecordKind));
        return;
    }
    // Data type and length belong to fields, so a new structure opens only its description.
    SetCellState(index, kDataTypeItem, !(made && kind == adf::kFieldKind));
    SetCellState(index, kFieldLengthItem, !(made && kind == adf::kFieldKind));
    SetCellState(index, description, !made);
    if (made)
        UpdateOccursStates(index);
    // A changed type or name can add, rename or remove an entry among the fields to depend on. The
    // pages without field members have returned above, as they have no such list.
    m_bRebuildOccursDepending = TRUE;
}

// A structure member may name a field to depend on, and while it does, its occurrence cell is
// closed. For other types the depending cell is closed and the occurrence cell is left as it was.
void CADFMemberTabPage::UpdateOccursStates(int index) {
    CADFMultiSectionMemberRow* row = m_table->GetMemberRow(index);
    if (row == nullptr)
        return;
    if (CtlFieldText(row->GetObject(kTypeItem), adf::kMemberTypeField) == adf::kStructureMember) {
        // With a field to depend on, the occurrences come from that field.
        SetCellState(index, kOccursItem, !CtlFieldText(row->GetObject(kTypeItem), 6).empty());
        SetCellState(index, kOccursDependingItem, FALSE);
    } else {
        SetCellState(index, kOccursDependingItem, TRUE);
    }
}

// Applies the table's rules first, as they may replace the referenced row that the cell states are
// derived from. `reload` is filled by the rules and handed back to the grid as the answer, also
// after a failure.
LRESULT CADFMemberTabPage::OnCellStored(const GridCellRef& cell) {
    int reload = 0;
    if (!m_table->ApplyCellRules(cell.GetRow(), cell.GetCol(), m_pRow, reload)) {
        if (m_layout.closeOnRuleFailure)
            CloseEditor();
        return reload;
    }
    // Type and name together decide which object is referenced, so a change to either one renews
    // the states.
    if (cell.GetCol() == kTypeItem || cell.GetCol() == kNameItem)
        UpdateReferencedStates(cell.GetRow());
    if (m_layout.fieldMembers && cell.GetCol() == kOccursDependingItem)
        UpdateOccursStates(cell.GetRow());
    return reload;
}

// The index is the type's position in the type table: 0 uses the first names relation, 1 the
// second. `loaded` is set after a successful read, so a failed one is tried again next time. The
// result points into the cache and its contents change when the cache is cleared.
const std::vector<std::string>* CADFMemberTabPage::NamesFor(int typeIndex) {
    NameCache& cache = m_names[typeIndex];
    if (!cache.loaded) {
        cache.names.clear();
        const int relation = typeIndex == 0 ? m_layout.firstNamesRelation : m_layout.secondNamesRelation;
        if (!LoadChildColumn(relation, cache.names, m_layout.namesField))
            return nullptr;
        cache.loaded = TRUE;
    }
    return &cache.names;
}

// Rebuilds the list when it has been marked stale and otherwise returns the previous one. A name
// used by two field members appears twice.
const std::vector<std::string>* CADFMemberTabPage::OccursDependingChoices() {
    if (m_bRebuildOccursDepending) {
        // The field members in table order; a member deleted in the grid is no field to depend on.
        m_occursDepending.clear();
        for (int index = 0; index < m_table->GetSize(); ++index) {
            CADFMultiSectionMemberRow* row = m_table->GetMemberRow(index);
            if (row == nullptr || row->IsRemoved())
                continue;
            const CEDIObRow* member = row->GetObject(kTypeItem);
            if (CtlFieldText(member, adf::kMemberTypeField) == adf::kFieldMember)
                m_occursDepending.push_back(CtlFieldText(member, adf::kMemberNameField));
        }
        m_bRebuildOccursDepending = FALSE;
    }
    return &m_occursDepending;
}

// `answer` works both ways: it brings in the address of the cell and takes back the address of the
// list. The cell is therefore read before *answer is overwritten.
LRESULT CADFMemberTabPage::OnGetChoices(void** answer) {
    const auto& cell = *static_cast<const GridCellRef*>(*answer);
    CADFMultiSectionMemberRow* row = m_table->GetMemberRow(cell.GetRow());
    if (row == nullptr)
        return 0;
    const std::string type = CtlFieldText(row->GetObject(kTypeItem), adf::kMemberTypeField);
    if (cell.GetCol() == kNameItem) {
        const MemberTypeEntry* entry = row->FindType(type);
        if (entry == nullptr)
            return 0;
        // Subtracting the table's start turns the entry into its index, so the second type's entry
        // gives 1 and selects the second cache.
        const std::vector<std::string>* names = NamesFor(int(entry - row->GetTypeTable()));
        if (names == nullptr)
            return 0;
        *answer = const_cast<std::vector<std::string>*>(names);
        return 1;
    }
    if (m_layout.fieldMembers && cell.GetCol() == kOccursDependingItem) {
        const int index = cell.GetRow();
        if (type == adf::kStructureMember)
            *answer = const_cast<std::vector<std::string>*>(OccursDependingChoices());
        UpdateOccursStates(index);
        return 1;
    }
    return 0;
}

// Serves the fixed data type list, which goes out as an array of C strings and not as the vector
// of strings that OnGetChoices returns.
LRESULT CADFMemberTabPage::OnGetListChoices(void** answer) {
    const auto& cell = *static_cast<const GridCellRef*>(*answer);
    if (!m_layout.fieldMembers || cell.GetCol() != kDataTypeItem)
        return 0;
    *answer = const_cast<char**>(ADFDataTypeChoices());
    return 1;
}

// Sets the occurrence cells as a row is loaded. It answers 1 on every path, so a row whose states
// need no change is loaded too.
LRESULT CADFMemberTabPage::OnRowLoading(const GridCellRef& cell) {
    if (!m_layout.fieldMembers || m_pRow == nullptr || !m_pRow->IsEditable())
        return 1;
    CADFMultiSectionMemberRow* row = m_table->GetMemberRow(cell.GetRow());
    if (row == nullptr)
        return 1;
    if (const CEDIObRow* referenced = row->GetReferencedRow()) {
        // A field occurs once; a structure as often as the member says.
        if (referenced->GetObjectType() == adf::kStructureKind)
            SetCellState(cell.GetRow(), kOccursItem, FALSE);
        else if (referenced->GetObjectType() == adf::kFieldKind)
            SetCellState(cell.GetRow(), kOccursItem, TRUE);
        else
            return 1;
    } else {
        SetCellState(cell.GetRow(), kOccursItem, FALSE);
    }
    // Runs after the occurrence cell was opened above, because a structure that depends on a field
    // must have it closed again. In the reverse order the cell would end up open.
    UpdateOccursStates(cell.GetRow());
    return 1;
}

// Lets through record changes from the same logical database as this page's object; equal keys in
// another database mean a different object.
void CADFMemberTabPage::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || notice->data == nullptr ||
        m_pObject == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    if (change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    ApplyNotice(*change, notice->operation);
}

// Carries another editor's change into the members that name the changed object. Kinds outside
// this page's type table are ignored.
void CADFMemberTabPage::ApplyNotice(const CObjectChange& change, LONG operation) {
    const MemberTypeEntry* types = m_table->GetMemberTypes();
    const MemberTypeEntry* entry = nullptr;
    for (int t = 0; t < CADFMultiSectionMemberRow::kTypeCount; ++t)
        if (types[t].objectType == change.m_nObjectType)
            entry = &types[t];
    if (entry == nullptr)
        return;
    // Dropped before looking for matching members, since a new, renamed or deleted object changes
    // the offered names even if no row here uses it.
    m_names[entry - types].Clear();
    // The changed fields of the kind that the grid shows, as data items.
    const auto itemOf = [&](int field) {
        if (field == entry->secondKeyField)
            return kNameItem;
        if (field == entry->field)
            return entry->item;
        // The record ID stands right after the last typed item, so at 8 for formats and at 7 for
        // loops.
        if (entry->objectType == adf::kRecordKind && field == kRecordIdField)
            return m_layout.lastTypedItem + 1;
        if (entry->objectType == adf::kFieldKind && field == kFieldDataTypeField)
            return int(kDataTypeItem);
        if (entry->objectType == adf::kFieldKind && field == kFieldLengthField)
            return int(kFieldLengthItem);
        return -1;
    };
    std::vector<UINT> shown;
    m_grid.GetAllDataRows(shown);
    // `position` is the place in the grid and `index` the table row: with shown = {2, 0}, position
    // 0 belongs to table row 2. Mixing them up would change the wrong member.
    for (std::size_t position = 0; position < shown.size(); ++position) {
        const int index = int(shown[position]);
        CADFMultiSectionMemberRow* row = m_table->GetMemberRow(index);
        if (row == nullptr || row->IsRemoved())
            continue;
        const CEDIObRow* member = row->GetObject(kTypeItem);
        if (CtlFieldText(member, adf::kMemberTypeField) != entry->type)
            continue;
        // Compares the old key texts, because the member still carries the name from before the
        // change. A change without keys matches nothing, and a key field other than dictionary or
        // name rules the member out.
        BOOL matches = !change.m_keyChanges.empty();
        for (const auto& key : change.m_keyChanges) {
            if (key->m_nField == entry->firstKeyField)
                matches = matches && key->m_strOldText == CtlFieldText(member, adf::kDictionaryField);
            else if (key->m_nField == entry->secondKeyField)
                matches = matches && key->m_strOldText == CtlFieldText(member, adf::kMemberNameField);
            else
                matches = FALSE;
        }
        if (!matches)
            continue;
        // A member goes when the object it names is deleted. This path needs just the table row,
        // so `position` need not stay valid after it.
        if (operation == CEDIObject::opDelete) {
            m_grid.DeleteDataRow(index);
            continue;
        }
        // Fields and texts are parallel lists, and the shorter one ends the loop.
        for (std::size_t f = 0; f < change.m_fields.size() && f < change.m_texts.size(); ++f) {
            const int item = itemOf(change.m_fields[f]);
            if (item < 0)
                continue;
            // The text goes to both the row, found by table index, and the visible cell, found by
            // grid position. Matching was settled before this loop, so a rename does not stop the
            // remaining fields from being applied.
            row->SetCellText(item, change.m_texts[f], FALSE, FALSE);
            m_grid.SetCellText(int(position), item, change.m_texts[f]);
        }
    }
}
