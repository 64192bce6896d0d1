/*
 * Shows and edits the properties of a map variable, or makes new ones. Open decides which: given a
 * row of the map it creates a variable, otherwise it works on a copy of the given row, or shows
 * the row itself when nothing may be changed. LoadControls puts the working row into the controls,
 * the Save methods check and store them there, and Validate carries an existing variable's fields
 * to the listed row. OK, Add and Apply then tell the owner by message. Until a working row is
 * handed over, ReleaseState or the destructor drops it.
 */
#include "mapedit/MapDlgVarProps.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/DocumentList.h"
#include "mapedit/MapDlgVarPropsValue.h"
#include "mapedit/MapListNamesPlacement.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <array>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CMapDlgVarProps, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgVarProps.cpp";
constexpr UINT kCannotLoadNames = 15911;
constexpr UINT kCannotLoadTypes = 15912;
constexpr UINT kCannotLoadTypeValue = 15913;
constexpr UINT kNameTaken = 15914;
constexpr UINT kCannotShowVariable = 15915;
constexpr UINT kVariableNotListed = 15916;
constexpr UINT kValueTooLong = 15917;
constexpr UINT kInvalidCharacter = 16061;
// Marks a window position that was never stored; PlaceWindow tests the left edge for it.
constexpr int kNotPlaced = -30000;

// The field positions every variable row shares (0 and 1 hold the two names, in an order of their kind).
constexpr int kUpperName = 0;
constexpr int kName = 1;
constexpr int kDescriptionField = 2;
constexpr int kDataTypeField = 3;
constexpr int kScopeField = 4;
constexpr int kMaxLengthField = 5;
constexpr int kInitialValueField = 6;

struct DataTypeName {
    char code;
    const char* name;
};
// MapVariableDataTypes: what combo 2310 offers (it sorts them by name).
constexpr std::array<DataTypeName, 5> kMapVariableDataTypes = {
    {{'C', "Character"}, {'N', "Integer"}, {'R', "Real"}, {'X', "Binary"}, {'B', "Boolean"}}};

// These types have no length of their own: the length box is blank and disabled for them, and
// SaveMaxLength stores 1.
bool HasNoLength(char dataType) {
    return dataType == 'B' || dataType == 'N' || dataType == 'R';
}

CComboBox* Combo(CWnd& dialog, int id) {
    return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
}

void Check(CWnd& dialog, int id, BOOL checked) {
    if (auto* button = dynamic_cast<CButton*>(dialog.GetDlgItem(id)))
        button->SetCheck(checked ? BST_CHECKED : 0);
}

BOOL IsChecked(CWnd& dialog, int id) {
    const auto* button = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
    return button != nullptr && button->GetCheck() == BST_CHECKED;
}

// Checks one button of a group and clears the others.
void CheckOne(CWnd& dialog, const std::array<int, 3>& buttons, int checked) {
    for (int id : buttons)
        Check(dialog, id, id == checked);
}

void Show(CWnd& dialog, int id, BOOL show) {
    if (CWnd* control = dialog.GetDlgItem(id))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void Enable(CWnd& dialog, int id, BOOL enable) {
    if (CWnd* control = dialog.GetDlgItem(id))
        control->EnableWindow(enable);
}

// The scope buttons in the order of their letters' indexes, by registration key.
struct ScopeGroup {
    int box;
    std::array<int, 3> buttons;
    std::array<char, 3> letters;
};
constexpr ScopeGroup kLocalScopes{2314, {2302, 2303, 2321}, {'D', 'L', 'S'}};
constexpr ScopeGroup kGlobalScopes{2319, {2328, 2329, 2320}, {'G', 'I', 'S'}};
} // namespace

CMapDlgVarProps::CMapDlgVarProps(CWnd* owner) : CEDIDialog(kTemplateId, owner), m_pOwner(owner) {
    m_nNoPosition = kNotPlaced;
    m_nStoredLeft = kNotPlaced;
    m_nStoredTop = kNotPlaced;
}

CMapDlgVarProps::~CMapDlgVarProps() {
    DropWorkingRow();
}

// The object type of the row tells the cases apart. A new variable has one row as both variable
// and working row; an existing one that may be edited gets a separate copy, so that typing does
// not touch the listed row.
BOOL CMapDlgVarProps::Open(CEDIObRow* row, CDocumentList* list, BOOL editable, const std::string& caption,
                           const std::string& key) {
    if (row == nullptr || list == nullptr)
        return FALSE;
    m_pList = list;
    m_bEditable = editable;
    m_strCaption = caption;
    m_strKey = key;
    if (row->GetObject() != nullptr && row->GetObject()->GetObjectType() == kMapObjectType) {
        // A new local variable: a row of the map's local variables, through the list that shows them.
        m_bNew = TRUE;
        CEDIObRow* made = nullptr;
        if (!list->CreateNewRow(made, FALSE) || made == nullptr)
            return FALSE;
        m_pVariableRow = m_pWorkingRow = made;
        m_pVariables = made->GetObject();
    } else {
        m_pVariableRow = row;
        m_pVariables = row->GetObject();
        if (m_pVariables == nullptr)
            return FALSE;
        if (editable) {
            CEDIObRow* copy = nullptr;
            if (!m_pVariables->CreateNewRow(copy, FALSE) || copy == nullptr)
                return FALSE;
            // Kept before it is filled, so that the destructor drops the row if CopyFrom fails.
            m_pWorkingRow = copy;
            if (!copy->CopyFrom(*row))
                return FALSE;
            copy->ClearModified();
        } else {
            // The listed row itself is shown; marking it as handed over keeps DropWorkingRow from
            // deleting it.
            m_pWorkingRow = row;
            m_bWorkingRowHandedOver = TRUE;
        }
    }
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, m_strKey))
            return FALSE;
        m_bRegistered = TRUE;
    }
    return TRUE;
}

// MarkDeleted must not reach a row that the list has taken over. Clearing the pointer lets
// ReleaseState and the destructor both call this.
void CMapDlgVarProps::DropWorkingRow() {
    if (m_pWorkingRow != nullptr && !m_bWorkingRowHandedOver && m_bEditable)
        m_pWorkingRow->MarkDeleted(TRUE, FALSE);
    m_pWorkingRow = nullptr;
}

BOOL CMapDlgVarProps::OnInitDialog() {
    const BOOL attached =
        m_name.Attach(UINT(NameControl()), this, 0) && m_description.Attach(kDescription, this, 0) &&
        m_maxLength.Attach(kMaxLength, this, 0) && m_initialValue.Attach(kInitialValue, this, 0);
    CEDIDialog::OnInitDialog();
    if (!attached) {
        OnCancel();
        return TRUE;
    }
    const BOOL marked = m_marker.Load(kMarker, this);
    if (!m_bEditable) {
        Show(*this, kMarker, FALSE);
        for (int id : {kDescription, kDocument, kLoop, kSession, kGroup, kInterchange, kGlobalSession,
                       kDataType, kMaxLength, kInitialValue, kTrue, kFalse})
            Enable(*this, id, FALSE);
    } else if (marked) {
        Show(*this, kMarker, m_bNew);
    }
    const ScopeGroup& shown = IsGlobalKey() ? kGlobalScopes : kLocalScopes;
    const ScopeGroup& hidden = IsGlobalKey() ? kLocalScopes : kGlobalScopes;
    Show(*this, hidden.box, FALSE);
    for (int id : hidden.buttons)
        Show(*this, id, FALSE);
    // Local variables live in a document or a loop, special ones in a document or a session.
    Show(*this, m_strKey == kLocalKey ? kSession : kLoop, FALSE);
    SetWindowText(m_strCaption);
    // Comes before PlaceWindow, which uses the position that Serialize reads.
    if (m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry())
            registry->RestoreObjectState(this);
    PlaceWindow();
    if (!LoadControls())
        OnCancel();
    return TRUE;
}

// Runs once per dialog, guarded by m_bControlsReady, because LoadControls is called again when a
// name is picked and would otherwise list the names twice.
BOOL CMapDlgVarProps::FillCombos() {
    Show(*this, m_bNew ? kNameList : kNameTyped, FALSE);
    if (!m_bNew)
        SetDlgItemText(kAddApply, "&Apply");
    CComboBox* names = Combo(*this, NameControl());
    CEDIObRow* row = nullptr;
    for (BOOL more = m_pList->GetFirst(row, nullptr); names != nullptr && more && row != nullptr;
         more = m_pList->GetNext(row, nullptr))
        if (names->AddString(RowText(row, kName)) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoadNames);
            return FALSE;
        }
    CComboBox* types = Combo(*this, kDataType);
    for (const DataTypeName& type : kMapVariableDataTypes) {
        const int at = types != nullptr ? types->AddString(type.name) : -1;
        if (at < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoadTypes);
            return FALSE;
        }
        // The letter travels with the item because the box sorts by name, so item numbers do not
        // follow the table.
        if (types->SetItemData(at, DWORD_PTR(type.code)) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoadTypeValue);
            return FALSE;
        }
    }
    return TRUE;
}

// Called on each load, since OnNameChange can put another row in m_pWorkingRow.
void CMapDlgVarProps::BindControls() {
    const CEDIObject* map = m_pVariables != nullptr ? m_pVariables->GetParentObject() : nullptr;
    auto* manager = map != nullptr ? dynamic_cast<CEDIObManager*>(map->GetManager()) : nullptr;
    // Not active: a change only marks the field; the rules of the whole value run when it is stored.
    m_name.SetBinding(manager, m_pVariables, m_pWorkingRow, kName, FALSE);
    m_description.AddBinding(manager, m_pVariables, m_pWorkingRow, kDescriptionField, FALSE, TRUE);
    m_maxLength.AddBinding(manager, m_pVariables, m_pWorkingRow, kMaxLengthField, FALSE, TRUE);
    m_initialValue.AddBinding(manager, m_pVariables, m_pWorkingRow, kInitialValueField, FALSE, TRUE);
}

// Shows the working row. Setting the controls can send change messages that OnCommand takes for
// typing, so the actions are disabled again and m_typedFields is cleared at the end, not just at
// the start.
BOOL CMapDlgVarProps::LoadControls() {
    if (!m_bControlsReady) {
        if (!FillCombos())
            return FALSE;
        m_bControlsReady = TRUE;
    }
    EnableActions(FALSE);
    BindControls();
    const CEDIObject* map = m_pVariables != nullptr ? m_pVariables->GetParentObject() : nullptr;
    auto* manager = map != nullptr ? dynamic_cast<CEDIObManager*>(map->GetManager()) : nullptr;
    // OnCancel uses this to decide whether the document may be marked unmodified.
    m_bDocumentModified = manager != nullptr && manager->IsModified();
    const CEDIObRow* row = m_pWorkingRow;
    if (CComboBox* names = Combo(*this, kNameList))
        names->SetCurSel(names->FindStringExact(-1, RowText(row, kName)));
    if (m_bNew)
        SetDlgItemText(kNameTyped, RowText(row, kName));
    SetDlgItemText(kDescription, RowText(row, kDescriptionField));
    // Among the local scopes "L" is at index 1 and checks button 2303; "D", an empty text or a
    // longer one keeps index 0 and checks 2302.
    const ScopeGroup& group = IsGlobalKey() ? kGlobalScopes : kLocalScopes;
    const std::string scope = RowText(row, kScopeField);
    // Any other scope checks the group's first button.
    int checked = 0;
    for (int i = 1; i < 3; ++i)
        if (scope.size() == 1 && scope.front() == group.letters[std::size_t(i)])
            checked = i;
    CheckOne(*this, group.buttons, group.buttons[std::size_t(checked)]);
    const std::string type = RowText(row, kDataTypeField);
    m_chDataType = type.empty() ? 'C' : type.front();
    if (CComboBox* types = Combo(*this, kDataType)) {
        int selected = -1;
        int character = -1;
        for (int i = 0; i < types->GetCount(); ++i) {
            if (char(types->GetItemData(i)) == m_chDataType)
                selected = i;
            if (char(types->GetItemData(i)) == 'C')
                character = i;
        }
        types->SetCurSel(selected >= 0 ? selected : character);
    }
    // A new variable starts at the default length unless it was copied from one picked by name.
    const LONG stored = RowInteger(row, kMaxLengthField, 0);
    const LONG length = m_bNew && stored == 0 ? kDefaultLength : stored;
    SetDlgItemText(kMaxLength, HasNoLength(m_chDataType) ? std::string() : std::to_string(length));
    Enable(*this, kMaxLength, m_bEditable && !HasNoLength(m_chDataType));
    std::string value = RowText(row, kInitialValueField);
    if (m_chDataType == 'B' && value != "0" && value != "1") {
        value = "1";
        if (!WriteRowText(m_pWorkingRow, kInitialValueField, value, FALSE))
            return FALSE;
    }
    ShowValueControls(m_chDataType, value);
    EnableActions(FALSE);
    m_typedFields.clear();
    return TRUE;
}

void CMapDlgVarProps::ShowValueControls(char dataType, const std::string& value) {
    const BOOL boolean = dataType == 'B';
    Show(*this, kInitialValue, !boolean);
    Show(*this, kTrue, boolean);
    Show(*this, kFalse, boolean);
    // CheckOne takes three buttons and there are two here, so kFalse is named twice; it gets the
    // same state both times. A value other than "0" shows as true.
    if (boolean)
        CheckOne(*this, {kTrue, kFalse, kFalse}, value == "0" ? kFalse : kTrue);
    else
        SetDlgItemText(kInitialValue, value);
}

void CMapDlgVarProps::EnableActions(BOOL enable) {
    Enable(*this, IDOK, enable);
    Enable(*this, kAddApply, enable);
}

char CMapDlgVarProps::SelectedDataType() const {
    CComboBox* types = Combo(const_cast<CMapDlgVarProps&>(*this), kDataType);
    const int at = types != nullptr ? types->GetCurSel() : -1;
    return at >= 0 ? char(types->GetItemData(at)) : 'C';
}

BOOL CMapDlgVarProps::SetText(int field, const std::string& text) {
    return m_pWorkingRow->SetValue(field, tcText, &text, TRUE, TRUE);
}

// Stores the name twice: "Total" goes in as "TOTAL" in the field that Validate checks for
// duplicates, and as typed in the one shown. An existing variable keeps its name.
BOOL CMapDlgVarProps::SaveName() {
    if (!m_bNew)
        return TRUE;
    const std::string typed = GetDlgItemText(kNameTyped);
    return SetText(kUpperName, str::Upper(typed)) && SetText(kName, typed);
}

BOOL CMapDlgVarProps::SaveDescription() {
    return SetText(kDescriptionField, GetDlgItemText(kDescription));
}

// Hands the length back for SaveInitialValue to check against. An empty or non-numeric box gives 0
// from atol.
BOOL CMapDlgVarProps::SaveMaxLength(char dataType, LONG& length) {
    length = HasNoLength(dataType) ? 1 : std::atol(GetDlgItemText(kMaxLength).c_str());
    return m_pWorkingRow->SetValue(kMaxLengthField, tcInteger, &length, TRUE, TRUE);
}

// Stores the text returned by CheckVariableValue rather than the one typed. A refused value is
// reported and not stored, so the field keeps its former value.
BOOL CMapDlgVarProps::SaveInitialValue(char dataType, LONG length) {
    std::string value;
    if (dataType == 'B') {
        value = IsChecked(*this, kFalse) ? "0" : "1";
    } else {
        const VariableValueResult checked =
            CheckVariableValue(dataType, GetDlgItemText(kInitialValue), int(length));
        const std::string valueCaption = m_pWorkingRow->GetFieldCaption(kInitialValueField);
        if (checked.check == VariableValueCheck::InvalidCharacter) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidCharacter, valueCaption);
            return FALSE;
        }
        if (checked.check == VariableValueCheck::TooLong) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kValueTooLong, valueCaption, checked.limit,
                                          m_pWorkingRow->GetFieldCaption(kMaxLengthField), valueCaption);
            return FALSE;
        }
        value = checked.value;
    }
    return SetText(kInitialValueField, value);
}

// Type, length and value are saved in this order because the length depends on the type and the
// value's check on both. A failure stops here, with the earlier fields already in the working row.
BOOL CMapDlgVarProps::SaveControls() {
    if (!SaveName() || !SaveDescription())
        return FALSE;
    if (!SetText(kScopeField, IsChecked(*this, kLoop) ? "L" : "D"))
        return FALSE;
    const char dataType = SelectedDataType();
    if (!SetText(kDataTypeField, std::string(1, dataType)))
        return FALSE;
    LONG length = 1;
    return SaveMaxLength(dataType, length) && SaveInitialValue(dataType, length);
}

// Checks a field as soon as the focus leaves it, if it was typed in since it last passed. The row
// may already be gone when the closing window takes the focus away, hence the null test.
void CMapDlgVarProps::OnFieldLeft(int id) {
    if (!m_bEditable || !m_bControlsReady || m_bCheckingField || m_pWorkingRow == nullptr ||
        IsDialogEnded() || !m_typedFields.contains(id))
        return;
    // OK, Add and Apply check every field themselves, and Cancel keeps nothing: a message on the way there
    // would only come twice or in vain.
    if (CWnd* next = CWnd::GetFocus())
        for (const int button : {int(IDOK), kAddApply, int(IDCANCEL)})
            if (next == GetDlgItem(button))
                return;
    // A message or the SetFocus below moves the focus and can bring another kill-focus notice; the
    // flag keeps that from starting a second check.
    m_bCheckingField = TRUE;
    const char dataType = SelectedDataType();
    // For the initial value the length is read from its box, which may hold a newer number than
    // the working row.
    LONG length = 1;
    BOOL stored = TRUE;
    if (id == kNameTyped)
        stored = SaveName();
    else if (id == kDescription)
        stored = SaveDescription();
    else if (id == kMaxLength)
        stored = SaveMaxLength(dataType, length);
    else if (id == kInitialValue)
        stored = SaveInitialValue(dataType,
                                  HasNoLength(dataType) ? 1 : std::atol(GetDlgItemText(kMaxLength).c_str()));
    if (stored)
        m_typedFields.erase(id);
    else if (CWnd* control = GetDlgItem(id))
        control->SetFocus();
    m_bCheckingField = FALSE;
}

// Stores the controls in the working row, then finishes by kind. A new variable must have a free
// name, compared in upper case, and its row goes to the list later. For an existing one the fields
// are copied to the listed row at once, so the caller has just to tell the owner.
BOOL CMapDlgVarProps::Validate() {
    if (!SaveControls())
        return FALSE;
    if (m_bNew) {
        const std::string name = RowText(m_pWorkingRow, kUpperName);
        BOOL found = FALSE;
        if (!m_pList->Contains(name, found))
            return FALSE;
        if (found) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kNameTaken, name);
            return FALSE;
        }
        return TRUE;
    }
    for (int field : {kDescriptionField, kDataTypeField, kMaxLengthField, kInitialValueField, kScopeField})
        if (!m_pVariableRow->SetValue(field, m_pVariables->GetFieldType(field),
                                      m_pWorkingRow->GetValue(field), FALSE, TRUE))
            return FALSE;
    return TRUE;
}

// Does nothing when the variable is shown for reading. A new row must be accepted by the list and,
// if there is one, by the owner, which answers nonzero; otherwise the dialog ends with IDCANCEL
// and ReleaseState drops the row. The handover flag has to be set before that call.
void CMapDlgVarProps::OnOK() {
    if (!m_bEditable || !Validate())
        return;
    int result = IDOK;
    if (m_bNew) {
        if (m_pList->AddRow(m_pWorkingRow) &&
            (m_pOwner == nullptr ||
             m_pOwner->SendMessage(WM_MAPVAR_NEWROW, 0, reinterpret_cast<LPARAM>(m_pWorkingRow)) != 0))
            m_bWorkingRowHandedOver = TRUE;
        else
            result = IDCANCEL;
    } else if (m_pOwner != nullptr) {
        m_pOwner->SendMessage(WM_MAPVAR_CHANGEDROW, 0, reinterpret_cast<LPARAM>(m_pVariableRow));
    }
    ReleaseState(TRUE);
    EndDialog(result);
}

// Adds the variable and keeps the dialog open for the next. Two rows are in play: the one just
// added, now the list's, and a fresh one that becomes the working row.
void CMapDlgVarProps::OnAdd() {
    if (!Validate())
        return;
    const std::string name = RowText(m_pWorkingRow, kName);
    CComboBox* names = Combo(*this, kNameTyped);
    if (names == nullptr || names->AddString(name) < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCannotLoadNames);
        OnCancel();
        return;
    }
    if (!m_pList->AddRow(m_pWorkingRow)) {
        OnCancel();
        return;
    }
    m_bWorkingRowHandedOver = TRUE;
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_MAPVAR_NEWROW, 0, reinterpret_cast<LPARAM>(m_pWorkingRow));
    names->SetCurSel(names->FindStringExact(-1, name));
    m_pVariableRow = m_pWorkingRow;
    // From here Cancel closes the dialog without marking the document unmodified, since a variable
    // has really been added.
    m_bDocumentModified = TRUE;
    // The next variable starts with this one's values; only the name is to be changed.
    CEDIObRow* next = nullptr;
    if (!m_pList->CreateNewRow(next, FALSE) || next == nullptr) {
        m_pWorkingRow = nullptr;
        OnCancel();
        return;
    }
    // The controls are not reloaded, so they keep the values just added, and the next Validate
    // writes them to the new row. The same name would then be refused as taken.
    m_pWorkingRow = next;
    m_bWorkingRowHandedOver = FALSE;
    if (CWnd* control = GetDlgItem(kNameTyped))
        control->SetFocus();
}

// Validate has already written the listed row, so what remains is to tell the owner and to keep
// Cancel from clearing the document's modified flag.
void CMapDlgVarProps::OnApply() {
    if (!Validate())
        return;
    if (m_pOwner != nullptr)
        m_pOwner->SendMessage(WM_MAPVAR_CHANGEDROW, 0, reinterpret_cast<LPARAM>(m_pVariableRow));
    m_bDocumentModified = TRUE;
}

// The name comes from the list item, as CBN_SELCHANGE arrives before the edit part changes, and is
// looked up in upper case.
void CMapDlgVarProps::OnNameChange() {
    CComboBox* names = Combo(*this, NameControl());
    const int at = names != nullptr ? names->GetCurSel() : -1;
    std::string name;
    if (at >= 0)
        names->GetLBText(at, name);
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    if (!m_pList->Lookup(str::Upper(name), row, found) || !found || row == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kVariableNotListed);
        OnCancel();
        return;
    }
    // What was typed for the variable shown before and not applied goes. A new variable starts as a copy
    // of the one picked.
    if (m_bEditable) {
        if (!m_pWorkingRow->CopyFrom(*row)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCannotShowVariable);
            OnCancel();
            return;
        }
        m_pWorkingRow->ClearModified();
    } else if (!m_bEditable) {
        m_pWorkingRow = row;
    }
    // OK and Apply now write to the variable picked. For a new one the working row stays separate,
    // so the picked row is copied from and not changed.
    m_pVariableRow = row;
    if (!LoadControls()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCannotShowVariable);
        OnCancel();
    }
}

// m_chDataType holds the former type until the last line, and the steps compare both. Character to
// Integer empties and disables the length; Integer to Character puts in the default; Character to
// Binary keeps the typed length.
void CMapDlgVarProps::OnDataTypeChange() {
    const char type = SelectedDataType();
    if (type == m_chDataType)
        return;
    EnableActions(TRUE);
    if (HasNoLength(type)) {
        SetDlgItemText(kMaxLength, "");
        Enable(*this, kMaxLength, FALSE);
    } else {
        if (HasNoLength(m_chDataType))
            SetDlgItemText(kMaxLength, std::to_string(kDefaultLength));
        Enable(*this, kMaxLength, TRUE);
    }
    // The value controls are swapped just when Boolean is entered or left, so Character to Real
    // keeps the typed text. The swap shows the value in the working row, not text that was typed
    // and not stored.
    const std::string stored = RowText(m_pWorkingRow, kInitialValueField);
    if (type == 'B')
        ShowValueControls(type, stored);
    else if (m_chDataType == 'B')
        ShowValueControls(type, stored);
    m_chDataType = type;
}

BOOL CMapDlgVarProps::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    if (id == kAddApply && code == BN_CLICKED) {
        if (m_bNew)
            OnAdd();
        else
            OnApply();
        return TRUE;
    }
    if ((id == kNameList || id == kNameTyped) && code == CBN_SELCHANGE) {
        OnNameChange();
        return TRUE;
    }
    if (id == kDataType && code == CBN_SELCHANGE) {
        OnDataTypeChange();
        return TRUE;
    }
    const BOOL fieldChanged =
        (code == EN_CHANGE && (id == kDescription || id == kMaxLength || id == kInitialValue)) ||
        (code == CBN_EDITCHANGE && id == kNameTyped) ||
        (code == BN_CLICKED && (id == kDocument || id == kLoop || id == kSession || id == kGroup ||
                                id == kInterchange || id == kGlobalSession || id == kTrue || id == kFalse));
    // While the combos are first being filled m_bControlsReady is FALSE, so that is not taken for
    // typing.
    if (fieldChanged && m_bControlsReady && m_bEditable) {
        EnableActions(TRUE);
        m_typedFields.insert(id);
    }
    const BOOL fieldLeft =
        (code == EN_KILLFOCUS && (id == kDescription || id == kMaxLength || id == kInitialValue)) ||
        (code == CBN_KILLFOCUS && id == kNameTyped);
    if (fieldLeft)
        OnFieldLeft(id);
    return CEDIDialog::OnCommand(wParam, lParam);
}

// ReleaseState(TRUE) saves the window state on Cancel too. If the document was unmodified when the
// variable was loaded, and nothing was added or applied since, its flag is cleared again, which
// undoes a mark left by the working row.
void CMapDlgVarProps::OnCancel() {
    ReleaseState(TRUE);
    if (!m_bDocumentModified) {
        const CEDIObject* map = m_pVariables != nullptr ? m_pVariables->GetParentObject() : nullptr;
        if (auto* manager = map != nullptr ? dynamic_cast<CEDIObManager*>(map->GetManager()) : nullptr)
            manager->SetModifiedFlag(FALSE);
    }
    EndDialog(IDCANCEL);
}

// Can be called more than once: the working row pointer and m_bRegistered are cleared, so a second
// call does nothing. The state is saved before unregistering, while the registry still knows the
// object.
void CMapDlgVarProps::ReleaseState(BOOL save) {
    DropWorkingRow();
    if (!m_bRegistered)
        return;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (save)
            registry->SaveObjectState(this);
        registry->UnregisterObject(this);
    }
    m_bRegistered = FALSE;
}

// Reading must follow the order of writing: version, left, top. The version is read to get past
// it, and not compared.
void CMapDlgVarProps::Serialize(CArchive& ar) {
    CEDIDialog::Serialize(ar);
    if (ar.IsStoring()) {
        CRect rect;
        GetWindowRect(&rect);
        ar << kStateVersion << LONG(rect.left) << LONG(rect.top);
        return;
    }
    try {
        LONG version = 0;
        LONG left = 0;
        LONG top = 0;
        ar >> version >> left >> top;
        m_nStoredLeft = int(left);
        m_nStoredTop = int(top);
    } catch (...) {
        // A broken record leaves no half-read position; the exception still reaches the caller.
        m_nStoredLeft = m_nStoredTop = kNotPlaced;
        throw;
    }
}

// With no stored position the window goes beside the owner. A stored one is pulled back so that
// part of the window stays on the screen, should the screen be smaller now.
void CMapDlgVarProps::PlaceWindow() {
    const CSize screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    CRect own;
    GetWindowRect(&own);
    CPoint at{m_nStoredLeft, m_nStoredTop};
    if (m_nStoredLeft == kNotPlaced) {
        CRect owner;
        if (m_pOwner != nullptr)
            m_pOwner->GetWindowRect(&owner);
        at = PlaceBesideParent(owner, {own.Width(), own.Height()}, screen);
    } else {
        // On a screen of 1920 by 1080 the limits are 1728, 192 and 972. A window 400 wide stored
        // at left -300 ends at 100, short of 192, so it moves to -208 and 192 pixels remain
        // visible.
        const int farLeft = int(0.9 * screen.cx);
        const int nearLeft = int(0.1 * screen.cx);
        const int farTop = int(0.9 * screen.cy);
        if (at.x > farLeft)
            at.x = farLeft;
        else if (at.x + own.Width() < nearLeft)
            at.x = nearLeft - own.Width();
        if (at.y > farTop)
            at.y = farTop;
        else if (at.y < 0)
            at.y = 0;
    }
    MoveWindow(at.x, at.y, own.Width(), own.Height(), FALSE);
    ShowWindow(SW_SHOW);
}
