/*
 * Shows local, global or special variables as lines and carries out their menu commands. One class
 * does the work, and three small ones differ only in the settings they pass to it. FillList stores
 * the document list that the other methods depend on, and a line finds its row there again through
 * its upper-case name, so the lines and the document list have to change together. Later changes
 * arrive as messages: from the properties dialog for local variables, and as object notices for
 * global ones.
 */
#include "mapedit/MapPaneVarList.h"

#include "core/ColumnExits.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/CtlMultiColListItem.h"
#include "editor/DocumentList.h"
#include "mapedit/MapDlgVarProps.h"
#include "mapedit/MapRowValues.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"

#include <array>

IMPLEMENT_DYNCREATE(CMapPaneVarList, CMapPaneVar)
IMPLEMENT_DYNCREATE(CMapPaneVarLocal, CMapPaneVarList)
IMPLEMENT_DYNCREATE(CMapPaneVarGlobal, CMapPaneVarList)
IMPLEMENT_DYNCREATE(CMapPaneVarSpecial, CMapPaneVarList)

namespace {
constexpr int kLocalKind = 9;
constexpr int kGlobalKind = 8;
constexpr int kSpecialKind = 10;
// The fields every variable row has in the same place.
constexpr int kDescriptionField = 2;
constexpr int kDataTypeField = 3;
constexpr int kScopeField = 4;
constexpr int kMaxLengthField = 5;
constexpr int kInitialValueField = 6;
constexpr int kGlobalVariableType = 131;

constexpr MapVariableListSettings kLocal{kLocalKind,
                                         "Local Variable Name",
                                         391,
                                         0,
                                         1,
                                         "Local Variable Properties",
                                         CMapDlgVarProps::kLocalKey,
                                         TRUE,
                                         TRUE};
constexpr MapVariableListSettings kGlobal{kGlobalKind,
                                          "Global Variable Name",
                                          392,
                                          1,
                                          0,
                                          "Global Variable Properties",
                                          CMapDlgVarProps::kGlobalKey,
                                          FALSE,
                                          TRUE};
constexpr MapVariableListSettings kSpecial{kSpecialKind,
                                           "Special Variable Name",
                                           393,
                                           1,
                                           0,
                                           "Special Variable Properties",
                                           CMapDlgVarProps::kSpecialKey,
                                           FALSE,
                                           FALSE};
// Kind 0 has no entry in kCommandRules, so a list made by the default constructor offers no
// commands.
constexpr MapVariableListSettings kNoKind{0,  "Variable Name", -1,  -1, -1, "Variable Properties",
                                          "", FALSE,           TRUE};

// When each kind offers a command: on a line only, and only while the pane is editable.
struct CommandRule {
    int kind;
    UINT command;
    BOOL needsLine;
    BOOL needsEditable;
};
// The menu and OnCommand both read this table, and a command without an entry for the kind counts
// as unknown. A new command therefore needs an entry here as well as its case in OnCommand.
constexpr std::array kCommandRules = {
    CommandRule{kLocalKind, CMapPaneVarList::kNew, FALSE, TRUE},
    CommandRule{kLocalKind, CMapPaneVarList::kDelete, TRUE, TRUE},
    CommandRule{kLocalKind, CMapPaneVarList::kProperties, TRUE, FALSE},
    CommandRule{kGlobalKind, CMapPaneVarList::kNew, FALSE, FALSE},
    CommandRule{kGlobalKind, CMapPaneVarList::kOpen, FALSE, FALSE},
    CommandRule{kGlobalKind, CMapPaneVarList::kProperties, TRUE, FALSE},
    CommandRule{kGlobalKind, CMapPaneVarList::kRefresh, FALSE, FALSE},
    CommandRule{kSpecialKind, CMapPaneVarList::kSpecialProperties, TRUE, FALSE},
};

// The rows store a letter and the lines show words. The column exit writes the words into `text`,
// which stays empty if it writes nothing.
std::string ScopeText(const std::string& letter) {
    std::string text;
    ExitScopeText(text, 0, tcFixedText, letter.c_str());
    return text;
}

std::string DataTypeText(const std::string& letter) {
    std::string text;
    ExitDataTypeText(text, 0, tcFixedText, letter.c_str());
    return text;
}

// Integer, Real and Boolean variables have no length of their own.
bool HasNoLength(const std::string& dataType) {
    return dataType == "N" || dataType == "R" || dataType == "B";
}
} // namespace

CMapPaneVarList::CMapPaneVarList() : CMapPaneVarList(kNoKind) {}

// The field numbers must be set before Create, because AddColumns uses them as the ids of the
// columns.
CMapPaneVarList::CMapPaneVarList(const MapVariableListSettings& settings) {
    m_strNameTitle = settings.nameTitle;
    m_nMenuId = settings.menuId;
    m_nKind = settings.kind;
    m_nKeyField = settings.keyField;
    m_nNameField = settings.nameField;
    m_nDescriptionField = kDescriptionField;
    m_nScopeField = kScopeField;
    m_nDataTypeField = kDataTypeField;
    m_nMaxLengthField = kMaxLengthField;
    m_nInitialValueField = kInitialValueField;
    m_strPropertiesCaption = settings.propertiesCaption;
    m_strPropertiesKey = settings.propertiesKey;
    m_bListEditable = settings.listEditable;
    m_bCanDrag = settings.canDrag;
    ListMessages();
}

CMapPaneVarLocal::CMapPaneVarLocal() : CMapPaneVarList(kLocal) {}
CMapPaneVarGlobal::CMapPaneVarGlobal() : CMapPaneVarList(kGlobal) {}
CMapPaneVarSpecial::CMapPaneVarSpecial() : CMapPaneVarList(kSpecial) {}

void CMapPaneVarList::ListMessages() {
    MapMessage(WM_MAPVAR_NEWROW, [this](WPARAM, LPARAM lParam) {
        // The dialog has put the row into the list already.
        auto* row = PointerOf<CEDIObRow>(std::uintptr_t(lParam));
        if (m_nKind == kLocalKind && row != nullptr && AppendLine(row))
            ShowNewLine(row);
        return LRESULT(1);
    });
    // A changed row may have no line yet; the TRUE then goes on to CreateNewRow as the mark of a
    // new row.
    MapMessage(WM_MAPVAR_CHANGEDROW, [this](WPARAM, LPARAM lParam) {
        if (m_nKind == kLocalKind)
            AddOrUpdateLine(PointerOf<CEDIObRow>(std::uintptr_t(lParam)), TRUE);
        return LRESULT(1);
    });
    // Local and special lists ignore object notices but still answer 1.
    MapMessage(kObjectNoticeMessage, [this](WPARAM, LPARAM lParam) {
        if (m_nKind == kGlobalKind)
            OnObjectNotice(lParam);
        return LRESULT(1);
    });
}

// For local variables, delete on row -1 is refused, and on row 0 it depends on the lock. For
// global variables, new is offered even on row -1 in a locked pane, as its rule needs neither a
// line nor the lock to be open.
BOOL CMapPaneVarList::CommandEnabled(int kind, UINT command, int row, BOOL editable) {
    for (const CommandRule& rule : kCommandRules)
        if (rule.kind == kind && rule.command == command)
            return (!rule.needsLine || row >= 0) && (!rule.needsEditable || editable);
    return FALSE;
}

BOOL CMapPaneVarList::IsCommandEnabled(UINT command, int row) {
    return CommandEnabled(m_nKind, command, row, m_bEditable);
}

BOOL CMapPaneVarList::IsListEditable() const {
    return m_bListEditable;
}

BOOL CMapPaneVarList::CanDrag(int) {
    return m_bCanDrag;
}

// ---- the lines ----

// The line of a row: its texts in the order of LineColumnIds, and the length as a number.
struct LineValues {
    std::vector<std::string> texts;
    LONG maxLength = 0;
};

namespace {
// These types, the texts of LineOf and the ids of LineColumnIds run in parallel, with the length
// at index 4. A further column has to go into all three at the same place, and into the typed
// values of AppendLine.
const std::vector<int> kLineTypes = {tcText, tcText, tcText, tcText, tcSmallInt, tcText};
constexpr std::size_t kLengthColumn = 4;
} // namespace

static LineValues LineOf(const CEDIObRow* row, int nameField) {
    LineValues line;
    const std::string dataType = RowText(row, kDataTypeField);
    line.maxLength = RowInteger(row, kMaxLengthField, 0);
    line.texts.reserve(kLineTypes.size());
    line.texts.push_back(RowText(row, nameField));
    line.texts.push_back(RowText(row, kDescriptionField));
    line.texts.push_back(DataTypeText(dataType));
    line.texts.push_back(ScopeText(RowText(row, kScopeField)));
    // The test is on the stored letter, not on the words shown. A variable of type N with a stored
    // length of 8 shows an empty cell, while the number 8 still goes to the list as the cell's
    // value.
    line.texts.push_back(HasNoLength(dataType) ? std::string() : std::to_string(line.maxLength));
    line.texts.push_back(RowText(row, kInitialValueField));
    return line;
}

std::vector<UINT> CMapPaneVarList::LineColumnIds() const {
    return {UINT(m_nNameField), UINT(kDescriptionField), UINT(kDataTypeField),
            UINT(kScopeField),  UINT(kMaxLengthField),   UINT(kInitialValueField)};
}

// Rewrites a line in place and keeps its number. If a column fails, the columns before it already
// hold their new texts.
BOOL CMapPaneVarList::SetLineColumns(int line, CEDIObRow* row) {
    const LineValues values = LineOf(row, m_nNameField);
    const std::vector<UINT> ids = LineColumnIds();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const void* value = i == kLengthColumn ? static_cast<const void*>(&values.maxLength) : nullptr;
        if (!m_list.SetColumnText(line, ids[i], values.texts[i], kLineTypes[i], value))
            return FALSE;
    }
    m_list.Update(line);
    return TRUE;
}

BOOL CMapPaneVarList::AppendLine(CEDIObRow* row) {
    // All columns of a new line at once, in the column order FillList gave the list: the list takes the line
    // in one step, not a change per column. A text column sorts by its text, so only the length needs a
    // value of its own.
    const LineValues values = LineOf(row, m_nNameField);
    const std::vector<const void*> typed{nullptr, nullptr, nullptr, nullptr, &values.maxLength, nullptr};
    // The list answers with the index of the new line, so any negative number means that it was
    // not added.
    return m_list.AddItemEx(values.texts, nullptr, &kLineTypes, &typed, 0) >= 0;
}

// The name column is the first the pane adds (CMapPaneVar::AddColumns).
static int CompareLineKeys(LPARAM first, LPARAM second, LPARAM) {
    // The two parameters are the data of the list's items, which point to the items themselves.
    const auto* a = reinterpret_cast<const CCtlMultiColListItem*>(first);
    const auto* b = reinterpret_cast<const CCtlMultiColListItem*>(second);
    // Comparing in upper case gives the order of the keys that LineKey makes: beta comes before
    // GAMMA, though a plain comparison would put the lower-case name last.
    const int order =
        str::Upper(a->m_cells.front().m_strText).compare(str::Upper(b->m_cells.front().m_strText));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void CMapPaneVarList::KeepLoadOrder() {
    // A load lists the variables in the order of their keys; a line added or renamed later goes where the
    // next load will show it. Lines the user sorted by a column stay as they are.
    if (m_list.GetSortColumn() < 0 && m_list.GetItemCount() > 1)
        m_list.SortItems(&CompareLineKeys, 0);
}

void CMapPaneVarList::ShowNewLine(const CEDIObRow* row) {
    // Sorting changes the line numbers, so the line is searched for only afterwards.
    KeepLoadOrder();
    const int line = m_list.FindItem(UINT(m_nNameField), RowText(row, m_nNameField));
    if (line < 0)
        return;
    m_list.EnsureVisible(line, FALSE);
    m_list.SelectItem(line);
}

BOOL CMapPaneVarList::FillList(CDocumentList* list) {
    // Stored before the checks. With a null list VariableOfLine finds nothing, so the commands
    // that work on a selected variable do nothing.
    m_pVariables = list;
    // This must come before the first AppendLine, whose texts carry no column ids and rely on this
    // order alone.
    if (list == nullptr || !m_list.SetColumnIdOrder(LineColumnIds()))
        return FALSE;
    CEDIObRow* row = nullptr;
    // The walk ends at a null row, so a list without rows succeeds with no lines. A row that comes
    // with a FALSE answer is a failure; the lines added up to then stay in the pane.
    for (BOOL more = list->GetFirst(row, nullptr); row != nullptr; more = list->GetNext(row, nullptr))
        if (!more || !AppendLine(row))
            return FALSE;
    return TRUE;
}

BOOL CMapPaneVarList::Release() {
    // Only the lines go; m_pVariables keeps its value. A pane without a list window has nothing to
    // delete and counts as released.
    return m_list.IsWindow() ? m_list.DeleteAllItems() : TRUE;
}

// Goes through the name and not the line number, because the user can sort the lines while the
// document list keeps its own order. The call's answer and `found` must both be TRUE before the
// row is used.
CEDIObRow* CMapPaneVarList::VariableOfLine(int row) const {
    if (m_pVariables == nullptr || row < 0 || row >= m_list.GetItemCount())
        return nullptr;
    CEDIObRow* variable = nullptr;
    BOOL found = FALSE;
    return m_pVariables->Lookup(LineKey(row), variable, found) && found ? variable : nullptr;
}

CEDIObRow* CMapPaneVarList::SelectedVariable() {
    return VariableOfLine(m_list.GetSelectionMark());
}

BOOL CMapPaneVarList::GetDataType(int row, char& type) {
    // The default also stands for a variable whose stored type is not exactly one character: B
    // gives B, an empty text gives C, and both answer TRUE. FALSE means only that the line has no
    // variable.
    type = 'C';
    const CEDIObRow* variable = VariableOfLine(row);
    if (variable == nullptr)
        return FALSE;
    const std::string text = RowText(variable, kDataTypeField);
    if (text.size() == 1)
        type = text.front();
    return TRUE;
}

BOOL CMapPaneVarList::GetMaxLength(int row, int& length) {
    // The 32 remains only together with the answer FALSE; a variable that is found replaces it
    // with its own length.
    length = 32;
    const CEDIObRow* variable = VariableOfLine(row);
    if (variable == nullptr)
        return FALSE;
    length = int(RowInteger(variable, kMaxLengthField, 0));
    return TRUE;
}

BOOL CMapPaneVarList::GetInitialValue(int row, std::string& value) {
    value.clear();
    const CEDIObRow* variable = VariableOfLine(row);
    if (variable == nullptr)
        return FALSE;
    value = RowText(variable, kInitialValueField);
    return TRUE;
}

// ---- commands ----

BOOL CMapPaneVarList::OnDoubleClick(int row) {
    if (row < 0)
        return FALSE;
    // Works on the selected line and not on `row`. The two agree because OnNotify passes the
    // selection mark.
    OnProperties();
    return TRUE;
}

BOOL CMapPaneVarList::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT command = LOWORD(DWORD(wParam));
    // Row 0 and TRUE satisfy both conditions of a rule, so this asks only whether the kind has the
    // command at all. Commands of other windows go on to the base class, and the handlers look up
    // the selected line themselves.
    if (!CommandEnabled(m_nKind, command, 0, TRUE))
        return CMapPaneVar::OnCommand(wParam, lParam);
    switch (command) {
    case kNew:
        OnNew();
        break;
    case kDelete:
        OnDelete();
        break;
    case kOpen:
        OnOpen();
        break;
    case kRefresh:
        OnRefresh();
        break;
    // After the check above only the two properties commands are left for this case.
    default:
        OnProperties();
        break;
    }
    return TRUE;
}

void CMapPaneVarList::OnNew() {
    // A new global variable is made through its own object, and no line is added here; that is
    // done when the object's notice reaches OnObjectNotice.
    if (m_nKind == kGlobalKind) {
        if (m_pObject != nullptr)
            m_pObject->NewRelatedObject(kGlobalVariableRelation, FALSE, {}, {}, {});
        return;
    }
    if (m_pCurrentRow == nullptr || m_pVariables == nullptr)
        return;
    CMapDlgVarProps dialog(this);
    // A new variable has no row yet, so Open gets the map's current row, where OnProperties passes
    // the variable itself. The line is added by the handler of WM_MAPVAR_NEWROW, not here.
    if (dialog.Open(m_pCurrentRow, m_pVariables, TRUE, kNewLocalCaption, m_strPropertiesKey))
        dialog.DoModal();
    m_list.SetFocus();
}

void CMapPaneVarList::OnProperties() {
    CEDIObRow* variable = SelectedVariable();
    if (variable == nullptr)
        return;
    CMapDlgVarProps dialog(this);
    // Changes are allowed only if both the map's lock and the setting of the kind permit them;
    // otherwise the dialog opens with FALSE for its editable argument.
    if (dialog.Open(variable, m_pVariables, m_bEditable && IsListEditable(), m_strPropertiesCaption,
                    m_strPropertiesKey))
        dialog.DoModal();
    m_list.SetFocus();
}

void CMapPaneVarList::OnDelete() {
    const int line = m_list.GetSelectionMark();
    CEDIObRow* variable = VariableOfLine(line);
    if (variable == nullptr)
        return;
    // The key is read from the line's text, so it must be taken before the line is deleted;
    // afterwards the same number would name the next line.
    const std::string key = LineKey(line);
    m_list.DeleteItem(line);
    m_pVariables->Remove(key);
    // The row is still used after Remove, so this order relies on Remove only taking it out of the
    // list.
    variable->MarkDeleted(TRUE, TRUE);
}

void CMapPaneVarList::OnOpen() {
    // The map's relation to the global variables has no key: opened through it, the editor would get an empty
    // variable. The variable's own object names the variable by its VARNAME.
    CEDIObRow* variable = SelectedVariable();
    if (variable != nullptr && variable->GetObject() != nullptr)
        variable->GetObject()->OpenRelatedObject(kOwnVariableRelation, FALSE, variable, nullptr, nullptr);
}

void CMapPaneVarList::OnRefresh() {
    // FillList only appends, so the old lines must go first or each variable would be listed
    // twice. If the load then fails, the pane stays empty.
    if (m_pVariables == nullptr || !m_list.DeleteAllItems())
        return;
    if (m_pVariables->Load())
        FillList(m_pVariables);
}

// Brings the document list and the line into step with `row`, which may belong to another object.
// The values are therefore copied into the list's own row, unless that is the very same one. The
// answer is FALSE as soon as a step fails, and the steps already taken are kept.
BOOL CMapPaneVarList::AddOrUpdateLine(CEDIObRow* row, BOOL newRow) {
    if (row == nullptr || m_pVariables == nullptr)
        return FALSE;
    const std::string name = RowText(row, m_nNameField);
    const int line = m_list.FindItem(UINT(m_nNameField), name);
    if (line < 0) {
        CEDIObRow* made = nullptr;
        if (!m_pVariables->CreateNewRow(made, newRow) || made == nullptr)
            return FALSE;
        if (made != row && !made->CopyFrom(*row))
            return FALSE;
        // The row joins the document list before its line appears, because a line whose name
        // cannot be looked up would have no type, length or initial value.
        if (!m_pVariables->AddRow(made) || !AppendLine(made))
            return FALSE;
        ShowNewLine(made);
        return TRUE;
    }
    CEDIObRow* listed = nullptr;
    BOOL found = FALSE;
    // The line was found by the name field, but the document list is searched by the key field;
    // both must lead to the same variable.
    if (!m_pVariables->Lookup(RowText(row, m_nKeyField), listed, found) || !found || listed == nullptr)
        return FALSE;
    if (listed != row && !listed->CopyFrom(*row))
        return FALSE;
    // An update leaves the line where it is, since the name it was found by has not changed.
    return SetLineColumns(line, listed);
}

void CMapPaneVarList::OnObjectNotice(LPARAM lParam) {
    const auto* notice = PointerOf<const ObjectNotice>(std::uintptr_t(lParam));
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr ||
        m_pVariables == nullptr)
        return;
    const auto* change = static_cast<const CObjectChange*>(notice->data);
    // A notice from a sender that is not a row gives null here and is dropped below.
    auto* row = dynamic_cast<CEDIObRow*>(notice->sender);
    // Only global variables of the logical database of the map's own object count; one with the
    // same name in another database is a different variable.
    if (change == nullptr || row == nullptr || change->m_nObjectType != kGlobalVariableType ||
        change->m_pSystem != m_pObject->GetLogicalDB())
        return;
    // The global variable object keeps its fields as this list does: the name first, then VARNAME.
    const std::string key = RowText(row, m_nKeyField);
    if (notice->operation == CEDIObject::opDelete) {
        const int line = m_list.FindItem(UINT(m_nNameField), RowText(row, m_nNameField));
        if (line < 0)
            return;
        m_list.DeleteItem(line);
        CEDIObRow* listed = nullptr;
        BOOL found = FALSE;
        // The line has gone by now, whether or not the document list still knows the key; only a
        // row that is found is removed and marked.
        if (m_pVariables->Lookup(key, listed, found) && found && listed != nullptr) {
            m_pVariables->Remove(key);
            listed->MarkDeleted(TRUE, FALSE);
        }
        return;
    }
    if (notice->operation == CEDIObject::opRename) {
        // The sender already carries the new key, while the document list still holds the variable
        // under the old one. For a rename from COUNT to TOTAL the lookup must use COUNT, which
        // only the original value still gives.
        const void* read = row->GetOriginalValue(m_nKeyField);
        std::string original;
        if (read == nullptr || !ConvertTypedValue(tcText, &original, row->GetColumnType(m_nKeyField), read))
            return;
        CEDIObRow* listed = nullptr;
        BOOL found = FALSE;
        if (!m_pVariables->Lookup(original, listed, found) || !found || listed == nullptr)
            return;
        // The line still shows the old name, so it must be found before CopyFrom overwrites that
        // name in the listed row.
        const int line = m_list.FindItem(UINT(m_nNameField), RowText(listed, m_nNameField));
        // The list is keyed by the new name from now on, and its line shows it.
        if (!listed->CopyFrom(*row) || !m_pVariables->Remove(original) || !m_pVariables->AddRow(listed))
            return;
        // A variable without a line is still stored under its new key above; only the display is
        // skipped. Otherwise the new name may belong at another place in the order.
        if (line >= 0 && SetLineColumns(line, listed))
            KeepLoadOrder();
        return;
    }
    // Any other operation is taken as an insert or an update: AddOrUpdateLine adds a line if the
    // name is not listed yet. FALSE tells CreateNewRow that the row is not a new one.
    AddOrUpdateLine(row, FALSE);
}
