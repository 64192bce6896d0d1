/*
 * Moves a global variable between its row and the page's controls. LoadPage binds the edits to the
 * row, and DoDataExchange then runs LoadExchange or SaveExchange, depending on the direction.
 * OnDataTypeChange fits the controls to the data type, both when the user picks one and during a
 * load; m_bLoaded keeps the first load from counting as a change. Saving stores the fields one by
 * one through their rules and calls Fail on the exchange when one is refused.
 */
#include "mapedit/MapGlobalVariableGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/rules/RuleInString.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

#include <array>

IMPLEMENT_DYNCREATE(CMapGlobalVariableGeneral, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "mapglbvargeneral";
constexpr UINT kValueTooLong = 15917;

enum Field : int {
    kDisplayNameField = 0,
    kVariableNameField = 1,
    kDescriptionField = 2,
    kDataTypeField = 3,
    kScopeField = 4,
    kMaxLengthField = 5,
    kInitialValueField = 6
};

constexpr const char* kCharacter = "C";
constexpr const char* kInteger = "N";
constexpr const char* kReal = "R";
constexpr const char* kBinary = "X";
constexpr const char* kBoolean = "B";
constexpr ComboTableEntry kDataTypes[] = {{kCharacter, "Character"}, {kInteger, "Integer"},
                                          {kReal, "Real"},           {kBinary, "Binary"},
                                          {kBoolean, "Boolean"},     {nullptr, nullptr}};

// The scope radios in their group's order, with the code each stands for.
constexpr std::array<const char*, 3> kScopes = {"G", "I", "S"};
// The place of "S" in kScopes, used wherever no valid scope is given; it must follow that array's
// order.
constexpr int kSessionIndex = 2;
// A variable without a maximum length of its own shows and gets this one.
constexpr int kDefaultMaxLength = 32;
// Integer, Real and Boolean values keep no length of their own.
constexpr int kFixedMaxLength = 1;

constexpr std::string_view kIntegerCharacters = "0123456789+-";
constexpr std::string_view kRealCharacters = "0123456789+-E.";
constexpr std::string_view kHexCharacters = "0123456789ABCDEF";

// Shared by OnDataTypeChange and SaveExchange, so that the types whose length box is closed are
// the ones saved with the fixed length.
bool HasNoLengthOfItsOwn(const std::string& code) {
    return code == kBoolean || code == kInteger || code == kReal;
}

// "G" gives 0 and "I" gives 1; an empty or unknown scope shows as Session.
int ScopeIndex(const std::string& scope) {
    for (std::size_t i = 0; i < kScopes.size(); ++i)
        if (scope == kScopes[i])
            return int(i);
    return kSessionIndex;
}
} // namespace

CMapGlobalVariableGeneral::CMapGlobalVariableGeneral() {
    MapCommand(
        kDataTypeList, [this] { OnDataTypeChange(); }, CBN_SELCHANGE);
    MapCommand(
        kNameEdit, [this] { OnNameChange(); }, EN_CHANGE);
    // One handler serves all five radios, since a click just marks the object as modified; which
    // radio is set is read when the page is saved.
    for (int radio : {kGroupRadio, kInterchangeRadio, kSessionRadio, kTrueRadio, kFalseRadio})
        MapCommand(
            radio, [this] { OnScopeOrValueClicked(); }, BN_CLICKED);
}

BOOL CMapGlobalVariableGeneral::OnInitDialog() {
    const BOOL attached =
        m_nameEdit.Attach(kNameEdit, this, 0) && m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
        m_maxLengthEdit.Attach(kMaxLengthEdit, this, 0) &&
        m_initialValueEdit.Attach(kInitialValueEdit, this, 0) &&
        m_dataTypeList.Attach(kDataTypeList, this, 0) && m_groupRadio.Attach(kGroupRadio, this, 0) &&
        m_interchangeRadio.Attach(kInterchangeRadio, this, 0) &&
        m_sessionRadio.Attach(kSessionRadio, this, 0) && m_trueRadio.Attach(kTrueRadio, this, 0) &&
        m_falseRadio.Attach(kFalseRadio, this, 0);
    // The base class is initialised even when a control failed to attach; the editor is closed
    // after that.
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    // The marker reports 15040 itself when its pictures are missing.
    if (!attached || !m_keyMarker.Load(kKeyMarker, this))
        CloseEditor();
    return result;
}

BOOL CMapGlobalVariableGeneral::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    m_pObject->CloseSet();
    const std::pair<CCtlBoundEdit*, int> bindings[] = {{&m_nameEdit, kDisplayNameField},
                                                       {&m_descriptionEdit, kDescriptionField},
                                                       {&m_maxLengthEdit, kMaxLengthField},
                                                       {&m_initialValueEdit, kInitialValueField}};
    // Just the four edits are bound; the scope, data type and True/False controls are carried by
    // the exchange and OnDataTypeChange.
    for (const auto& [edit, field] : bindings)
        if (!edit->AddBinding(m_pDocument, m_pObject, m_pRow, field, TRUE, TRUE))
            return FALSE;
    return TRUE;
}

BOOL CMapGlobalVariableGeneral::ReleasePage() {
    // The row is dropped before the base class releases the page, so handlers that test it do
    // nothing from here on. Clearing m_bLoaded lets the next load set the data type without
    // marking a change.
    m_pRow = nullptr;
    m_bLoaded = FALSE;
    return CEDIEditTabPage::ReleasePage();
}

void CMapGlobalVariableGeneral::CloseEditor() {
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}

void CMapGlobalVariableGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    m_keyMarker.Show(!lock);
    Switch(m_nameEdit, !lock);
}

// The name edit is missing from the list below because LockKeyFields decides on it: it opens for a
// new object and stays locked without a document.
void CMapGlobalVariableGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // The key may be typed only until the variable is first stored.
    LockKeyFields(m_pDocument == nullptr || !m_pDocument->IsNewObject());
    // The data type closes what it has no use for when the page loads.
    SwitchAll(editable, m_descriptionEdit, m_groupRadio, m_interchangeRadio, m_sessionRadio, m_dataTypeList,
              m_maxLengthEdit, m_initialValueEdit, m_trueRadio, m_falseRadio);
}

// Falls back to Character when nothing is selected, so callers get a usable code.
std::string CMapGlobalVariableGeneral::SelectedTypeCode() const {
    const char* code = GetComboSelData(m_dataTypeList);
    return code != nullptr && m_dataTypeList.GetCurSel() >= 0 ? code : kCharacter;
}

void CMapGlobalVariableGeneral::OnDataTypeChange() {
    const std::string code = SelectedTypeCode();
    const bool boolean = code == kBoolean;
    // These types get a starting value, "1" for Boolean and "0" for the numeric ones, and a
    // closed, empty length box. A failed Switch has already closed the editor, hence the early
    // return.
    if (HasNoLengthOfItsOwn(code)) {
        m_maxLengthEdit.SetWindowText("");
        m_initialValueEdit.SetWindowText(boolean ? "1" : "0");
        if (!Switch(m_maxLengthEdit, FALSE) || !Switch(m_initialValueEdit, TRUE))
            return;
    } else if (m_pRow != nullptr && m_pRow->IsEditable()) {
        m_initialValueEdit.SetWindowText("");
        if (!Switch(m_maxLengthEdit, TRUE) || !Switch(m_initialValueEdit, TRUE))
            return;
    }
    m_initialValueEdit.ShowWindow(boolean ? SW_HIDE : SW_SHOW);
    m_trueRadio.ShowWindow(boolean ? SW_SHOW : SW_HIDE);
    m_falseRadio.ShowWindow(boolean ? SW_SHOW : SW_HIDE);
    // Anything but "0" counts as True and is written back as "1": an empty value becomes "1" with
    // True checked, while "0" checks False and leaves the row alone.
    if (boolean && m_pRow != nullptr) {
        const bool isFalse = CtlFieldText(m_pRow, kInitialValueField) == "0";
        if (!isFalse)
            WriteRowText(m_pRow, kInitialValueField, "1", FALSE);
        m_trueRadio.SetCheck(isFalse ? BST_UNCHECKED : BST_CHECKED);
        m_falseRadio.SetCheck(isFalse ? BST_CHECKED : BST_UNCHECKED);
    }
    // Marks a change only after loading and only if the code differs from the row's, so picking
    // the same type again leaves the object unmodified.
    if (m_bLoaded && m_pRow != nullptr && !m_pObject->IsModified() &&
        code != CtlFieldText(m_pRow, kDataTypeField))
        m_pObject->SetModified(TRUE);
}

// The key of a new variable follows the name as it is typed, so that what names the variable before its
// first save (the save question, the title) is what the user sees; the save stores it checked.
void CMapGlobalVariableGeneral::OnNameChange() {
    if (m_pRow == nullptr || m_pDocument == nullptr || !m_pDocument->IsNewObject())
        return;
    // Typing "total" makes the key "TOTAL". Both flags are FALSE, unlike in StoreField, so a
    // half-typed name is neither validated nor marked as a change.
    const std::string key = str::Upper(m_nameEdit.GetWindowText());
    m_pRow->SetValue(kVariableNameField, tcText, &key, FALSE, FALSE);
}

void CMapGlobalVariableGeneral::OnScopeOrValueClicked() {
    if (m_pObject != nullptr && !m_pObject->IsModified())
        m_pObject->SetModified(TRUE);
}

BOOL CMapGlobalVariableGeneral::ValidateInitialValue(const std::string& code, int maxLength,
                                                     std::string& text) {
    if (code == kBoolean) {
        text = m_falseRadio.GetCheck() == BST_CHECKED ? "0" : "1";
        return TRUE;
    }
    // Must come before the character check, whose sets hold capitals only: "1e5" becomes "1E5" and
    // "ff" becomes "FF".
    if (code == kReal || code == kBinary)
        text = str::Upper(text);
    const std::string_view allowed = code == kInteger  ? kIntegerCharacters
                                     : code == kReal   ? kRealCharacters
                                     : code == kBinary ? kHexCharacters
                                                       : std::string_view();
    // An empty set means no restriction, which is the case for Character.
    if (!allowed.empty()) {
        CRuleInString characters(allowed);
        if (!characters.CheckValue(m_pRow, kInitialValueField, tcText, &text)) {
            characters.ReportError(m_pRow, kInitialValueField);
            return FALSE;
        }
    }
    // Numbers skip the length check because their stored maximum length is the fixed 1, which says
    // nothing about their digits.
    if (code == kInteger || code == kReal)
        return TRUE;
    // Binary values are written as two hexadecimal digits per byte.
    const int limit = code == kBinary ? 2 * maxLength : maxLength;
    // Counts characters, not bytes, and the limit itself is still accepted: a Binary of maximum
    // length 4 may have 8 digits, and a ninth is refused.
    if (int(utf8::CharCount(text)) <= limit)
        return TRUE;
    const std::string value = m_pRow->GetFieldCaption(kInitialValueField);
    GetMessageLog().ReportMessage(kModule, __LINE__, kValueTooLong, value, limit,
                                  m_pRow->GetFieldCaption(kMaxLengthField), value);
    return FALSE;
}

BOOL CMapGlobalVariableGeneral::StoreField(int field, const std::string& text) {
    return m_pRow->SetValue(field, tcText, &text, TRUE, TRUE);
}

void CMapGlobalVariableGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // Serves both directions: on loading, the row's text goes to the control; on saving, DDX_Text
    // replaces it with the control's text, which is then stored.
    std::string description = CtlFieldText(m_pRow, kDescriptionField);
    DDX_Text(exchange, kDescriptionEdit, description);
    if (exchange->m_bSaveAndValidate) {
        if (!StoreField(kDescriptionField, description))
            exchange->Fail();
        SaveExchange(exchange);
    } else {
        LoadExchange(exchange);
    }
}

void CMapGlobalVariableGeneral::LoadExchange(CDataExchange* exchange) {
    if (!m_bTypesFilled) {
        FillComboBox(m_dataTypeList, kDataTypes);
        m_bTypesFilled = TRUE;
    }
    std::string name = CtlFieldText(m_pRow, kDisplayNameField);
    DDX_Text(exchange, kNameEdit, name);
    int scope = ScopeIndex(CtlFieldText(m_pRow, kScopeField));
    DDX_CtlRadio(exchange, kGroupRadio, scope);
    // The type must be selected before OnDataTypeChange runs, because that reads the selection.
    SelectComboFromColumn(kDataTypeField, m_pRow, m_dataTypeList, kCharacter);
    // Resets the length and initial value boxes, so it must run before DDX_Text puts the row's
    // values into them.
    OnDataTypeChange();
    const LONG stored = RowInteger(m_pRow, kMaxLengthField, 0);
    int maxLength = stored == 0 ? kDefaultMaxLength : int(stored);
    std::string code = CtlFieldText(m_pRow, kDataTypeField);
    if (code.empty()) {
        // A new variable is a Character one; that alone is no change to save.
        code = kCharacter;
        // The row's own text of the field: written into, it changes without a change mark.
        if (auto* stored = static_cast<std::string*>(m_pRow->GetValue(kDataTypeField)))
            *stored = code;
    }
    // Boolean has no branch below: its radios were already set by OnDataTypeChange.
    std::string initialValue = CtlFieldText(m_pRow, kInitialValueField);
    if (code == kCharacter || code == kBinary) {
        DDX_Text(exchange, kMaxLengthEdit, maxLength);
        DDX_Text(exchange, kInitialValueEdit, initialValue);
    } else if (code == kInteger || code == kReal) {
        DDX_Text(exchange, kInitialValueEdit, initialValue);
    }
    // Set last. A new variable has an empty type while the list shows "C", and OnDataTypeChange
    // would otherwise have marked that difference as a change.
    m_bLoaded = TRUE;
}

void CMapGlobalVariableGeneral::SaveExchange(CDataExchange* exchange) {
    std::string name;
    DDX_Text(exchange, kNameEdit, name);
    // The key is the name in capitals; the name keeps the user's spelling.
    if (!StoreField(kVariableNameField, str::Upper(name)) || !StoreField(kDisplayNameField, name))
        exchange->Fail();

    // Stays outside the array's range if no radio is checked, and "S" is stored then.
    int scope = -1;
    DDX_CtlRadio(exchange, kGroupRadio, scope);
    if (!StoreField(kScopeField, kScopes[scope >= 0 && scope < int(kScopes.size()) ? scope : kSessionIndex]))
        exchange->Fail();

    if (!SaveComboToColumn(kDataTypeField, m_pRow, m_dataTypeList))
        exchange->Fail();
    const std::string code = SelectedTypeCode();

    // Integer, Real and Boolean keep this 1; their emptied length box is not read.
    int maxLength = kFixedMaxLength;
    if (!HasNoLengthOfItsOwn(code))
        DDX_Text(exchange, kMaxLengthEdit, maxLength);
    if (!StoreField(kMaxLengthField, std::to_string(maxLength)))
        exchange->Fail();

    // Checked last because the check needs the type and length found above. It may rewrite the
    // text, to capitals or a Boolean's "0" or "1", and that form is stored.
    std::string initialValue;
    DDX_Text(exchange, kInitialValueEdit, initialValue);
    if (!ValidateInitialValue(code, maxLength, initialValue) || !StoreField(kInitialValueField, initialValue))
        exchange->Fail();
}
