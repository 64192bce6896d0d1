/*
 * Runs the dialog page on which a data element's type, lengths and code list are edited.
 * LoadKindFields binds the controls to the row, seeds a new element and pushes the row to the
 * screen through DoDataExchange. The type code stored in the row decides the rest: IsComposite
 * reads it back, so a choice must be stored before the controls, the Details tab and the read-only
 * states are worked out. SavePage runs its checks on the row's values, after the base class has
 * saved its part.
 */
#include "standards/StdElemTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"
#include "standards/FieldExchange.h"
#include "standards/PageFailure.h"
#include "standards/StandardsKinds.h"
#include "standards/StdColumnQuery.h"
#include "standards/StdDataTypeChoices.h"
#include "standards/StdPartDetailTabPage.h"
#include "standards/StdPartFields.h"
#include "standards/StdSpecialUseTypes.h"

#include <cstdlib>
#include <set>

IMPLEMENT_DYNCREATE(CStdElemTabPageGeneral, CStdPartTabPageGeneral)

namespace {
constexpr const char* kModule = "stdelemgeneral";
constexpr int kAttachFailed = 8;
constexpr int kSwitchFailed = 9;
constexpr int kDetailsPage = 1;
constexpr UINT kNoSuchCodeList = 15206;
constexpr UINT kLengthsReversed = 15215;
constexpr const char* kComposite = "CD";
constexpr const char* kNewType = "AN";
constexpr int kLengthDigits = 3;
// The dictionaries of the envelopes, whose elements may have special-use types.
const std::set<std::string> kEnvelopeDictionaries{"E", "I", "T", "U", "X"};

using Page = CStdElemTabPageGeneral;
constexpr CStdPartTabPageGeneral::GeneralLayout kElementLayout{
    Page::kElementEdit, Page::kElementMarker, stdpart::kElementDictionariesRelation,
    stdpart::kElementDescriptionField, stdpart::kElementPurposeField};

// A type list entry's code: its first two characters, the second dropped when it is a blank.
std::string DataTypeCode(const std::string& entry) {
    // An entry that starts with "AN" gives "AN"; one that starts with "N" and a blank gives "N ",
    // cut to "N". A bare one-character entry comes back unchanged.
    std::string code = entry.substr(0, 2);
    if (code.size() == 2 && code[1] == ' ')
        code.resize(1);
    return code;
}

// The whole text must be consumed by strtol: "12" passes, while "12x" and an empty text fail.
BOOL IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    return !text.empty() && end != nullptr && *end == '\0';
}
} // namespace

CStdElemTabPageGeneral::CStdElemTabPageGeneral() : CStdPartTabPageGeneral(kElementLayout) {
    MapCommand(
        kTypeCombo, [this] { OnTypeChosen(); }, CBN_SELCHANGE);
    // CBN_DROPDOWN arrives before the list is shown, which leaves time to fill it on demand.
    MapCommand(
        kCodeListCombo, [this] { OnCodeListDropDown(); }, CBN_DROPDOWN);
}

BOOL CStdElemTabPageGeneral::OnInitDialog() {
    const BOOL attached = m_minLengthEdit.Attach(kMinLengthEdit, this, 0) &&
                          m_maxLengthEdit.Attach(kMaxLengthEdit, this, 0) &&
                          m_codeListCombo.Attach(kCodeListCombo, this, kCtlUpperCase) &&
                          m_typeCombo.Attach(kTypeCombo, this, 0);
    if (!attached)
        return FailPage(*this, kAttachFailed);
    if (!CStdPartTabPageGeneral::OnInitDialog())
        return FALSE;
    if (!m_typeMarker.Load(kTypeMarker, this) || !m_minLengthMarker.Load(kMinLengthMarker, this) ||
        !m_maxLengthMarker.Load(kMaxLengthMarker, this))
        return FailPage(*this, kAttachFailed);
    // Three digits allow lengths up to 999.
    m_minLengthEdit.LimitText(kLengthDigits);
    m_maxLengthEdit.LimitText(kLengthDigits);
    return TRUE;
}

// Empty while no row is loaded, so IsComposite is then FALSE.
std::string CStdElemTabPageGeneral::StoredType() const {
    return m_pRow != nullptr ? CtlFieldText(m_pRow, stdpart::kDataTypeField) : std::string();
}

// Needs a loaded row; OnTypeChosen and SavePage return before reaching it when there is none.
BOOL CStdElemTabPageGeneral::StoreText(int field, const std::string& text) {
    return m_pRow->SetValue(field, tcText, &text, TRUE, TRUE);
}

// The order matters: the row gets its starting values before UpdateData shows it, and
// EnableDetails comes last because the exchange itself may store a type.
BOOL CStdElemTabPageGeneral::LoadKindFields() {
    m_bMembersPresent = FALSE;
    const BOOL bound =
        m_codeListCombo.SetBinding(m_pDocument, m_pObject, m_pRow, stdpart::kCodeListField, TRUE) &&
        m_minLengthEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdpart::kMinLengthField, TRUE, TRUE) &&
        m_maxLengthEdit.AddBinding(m_pDocument, m_pObject, m_pRow, stdpart::kMaxLengthField, TRUE, TRUE);
    if (!bound)
        return FALSE;
    m_storedCodeList = CtlFieldText(m_pRow, stdpart::kCodeListField);
    // Each element loaded starts from the common types: a bare type shown for the last one goes.
    m_typeCombo.ResetContent();
    for (const char* entry : stdpart::kDataTypeChoices)
        m_typeCombo.AddString(entry);
    // A new element keeps to the common types, since this branch excludes the special-use one.
    // Storing the type here also means that the exchange below finds one and need not choose it.
    if (m_pDocument->IsNewObject()) {
        if (!StoreText(stdpart::kMinLengthField, "1") || !StoreText(stdpart::kMaxLengthField, "1") ||
            !StoreText(stdpart::kDataTypeField, kNewType))
            return FALSE;
    } else if (kEnvelopeDictionaries.count(CtlFieldText(m_pRow, stdpart::kDictionaryField)) != 0) {
        // The search from -1 covers the whole list and is negative when the entry is absent, so a
        // type already among the common ones is not listed twice.
        for (const char* entry : stdpart::kSpecialUseTypes)
            if (m_typeCombo.FindStringExact(-1, entry) < 0)
                m_typeCombo.AddString(entry);
    }
    UpdateData(FALSE);
    EnableDetails();
    return TRUE;
}

// Compares codes, not whole entries, because the row holds just the one or two characters that
// DataTypeCode cuts from an entry.
void CStdElemTabPageGeneral::ShowType(const std::string& type) {
    for (int i = 0; i < m_typeCombo.GetCount(); ++i) {
        std::string entry;
        m_typeCombo.GetLBText(i, entry);
        if (DataTypeCode(entry) == type) {
            m_typeCombo.SetCurSel(i);
            return;
        }
    }
    // A type the list does not know (an imported element's) is shown as it is.
    m_typeCombo.SetCurSel(m_typeCombo.AddString(type));
}

void CStdElemTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CStdPartTabPageGeneral::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    ExchangeFieldText(exchange, kMinLengthEdit, m_pRow, stdpart::kMinLengthField);
    ExchangeFieldText(exchange, kMaxLengthEdit, m_pRow, stdpart::kMaxLengthField);
    ExchangeFieldCombo(exchange, kCodeListCombo, m_pRow, stdpart::kCodeListField);
    // The type is stored when it is chosen.
    if (exchange->m_bSaveAndValidate)
        return;
    const std::string type = StoredType();
    if (type.empty()) {
        // A row without a type becomes "AN". ShowType merely moves the selection, so OnTypeChosen
        // is called to store it and to set up the other controls.
        ShowType(kNewType);
        OnTypeChosen();
    } else {
        ShowType(type);
    }
    // Blanks the controls but not the row: the 1 and 1 that SavePage stores for a composite are
    // not shown as lengths of its own.
    if (IsComposite())
        for (int id : {int(kMinLengthEdit), int(kMaxLengthEdit), int(kCodeListCombo)})
            if (CWnd* control = GetDlgItem(id))
                control->SetWindowText("");
}

// Stores the code first, because IsComposite, EnableDetails and SetEditable below work from the
// row and would otherwise still see the previous type.
void CStdElemTabPageGeneral::OnTypeChosen() {
    if (m_pRow == nullptr || m_typeCombo.GetCurSel() < 0)
        return;
    std::string entry;
    m_typeCombo.GetLBText(m_typeCombo.GetCurSel(), entry);
    if (!StoreText(stdpart::kDataTypeField, DataTypeCode(entry)))
        return;
    if (IsComposite()) {
        for (CWnd* control : {static_cast<CWnd*>(&m_minLengthEdit), static_cast<CWnd*>(&m_maxLengthEdit),
                              static_cast<CWnd*>(&m_codeListCombo)})
            control->SetWindowText("");
    } else {
        // Changing from "CD" to "AN" finds both lengths blank and puts 1 in the control and in the
        // row; a length already filled in, say 35, is kept.
        for (CCtlBoundEdit* edit : {&m_minLengthEdit, &m_maxLengthEdit})
            if (edit->GetWindowText().empty()) {
                edit->SetWindowText("1");
                StoreText(edit == &m_minLengthEdit ? stdpart::kMinLengthField : stdpart::kMaxLengthField,
                          "1");
            }
    }
    EnableDetails();
    // Works out the read-only states and markers again for the type just stored.
    SetEditable(TRUE);
}

void CStdElemTabPageGeneral::EnableDetails() {
    if (CEDIEditTabView* view = GetEditView())
        view->EnableTab(kDetailsPage, IsComposite());
}

// Reads the code lists at the first opening; a list that already has entries is left as it is.
void CStdElemTabPageGeneral::OnCodeListDropDown() {
    if (m_codeListCombo.GetCount() > 0 || m_pObject == nullptr)
        return;
    CCaptureWaitCursor wait;
    std::vector<std::string> codeLists;
    if (!ReadQueryColumn(m_pObject->GetLogicalDB(), stdkind::kCodeList, stdkind::kTableNameField, {},
                         codeLists))
        return;
    // Remembered before the list is filled: the first entry is selected when nothing had been
    // typed, while a typed name is left in place.
    const std::string typed = m_codeListCombo.GetWindowText();
    for (const std::string& codeList : codeLists)
        m_codeListCombo.AddString(codeList);
    if (typed.empty() && m_codeListCombo.GetCount() > 0)
        m_codeListCombo.SetCurSel(0);
}

// Checks the row's value, not the control's text. A query that fails also gives FALSE, but without
// reporting 15206 here.
BOOL CStdElemTabPageGeneral::ValidateCodeList() {
    const std::string codeList = CtlFieldText(m_pRow, stdpart::kCodeListField);
    if (codeList.empty())
        return TRUE;
    std::vector<std::string> found;
    if (!ReadQueryColumn(m_pObject->GetLogicalDB(), stdkind::kCodeList, stdkind::kTableNameField,
                         {{stdkind::kTableNameField, " = ", codeList}}, found))
        return FALSE;
    if (!found.empty())
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kNoSuchCodeList, codeList);
    return FALSE;
}

BOOL CStdElemTabPageGeneral::SavePage() {
    if (!CStdPartTabPageGeneral::SavePage() || m_pRow == nullptr)
        return FALSE;
    // Showing the stored code list marks its column modified too; a code list that stored rows name (an
    // imported one the system lacks) is not refused while the user leaves it as it is.
    const std::string codeList = CtlFieldText(m_pRow, stdpart::kCodeListField);
    // With "ABC" stored, leaving it or changing it and then typing "ABC" again skips the lookup;
    // "XYZ" is looked up.
    if (m_pRow->IsColumnModified(stdpart::kCodeListField) && codeList != m_storedCodeList &&
        !ValidateCodeList())
        return FALSE;
    // A composite's length is that of its members: it stores 1 and 1.
    if (IsComposite() &&
        (!StoreText(stdpart::kMinLengthField, "1") || !StoreText(stdpart::kMaxLengthField, "1")))
        return FALSE;
    // Read after the composite's lengths are stored, so a composite passes the checks below with 1
    // and 1.
    const std::string minimum = CtlFieldText(m_pRow, stdpart::kMinLengthField);
    const std::string maximum = CtlFieldText(m_pRow, stdpart::kMaxLengthField);
    if (!IsNumber(minimum) || !IsNumber(maximum))
        return FALSE;
    // Compares numbers, not text: minimum 9 and maximum 10 pass although "10" sorts before "9".
    // Equal lengths pass, and minimum 10 with maximum 9 reports 15215.
    if (std::atol(maximum.c_str()) < std::atol(minimum.c_str())) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLengthsReversed);
        return FALSE;
    }
    // Updated after the last check, so a refused save still compares with the earlier code list.
    m_storedCodeList = codeList;
    return TRUE;
}

// The flag covers members reported through OnMembersPresent, and the Details page's table covers
// the rest. Once set, the flag holds until LoadKindFields clears it for the next element.
BOOL CStdElemTabPageGeneral::HasMembers() const {
    if (m_bMembersPresent)
        return TRUE;
    auto* details = dynamic_cast<CStdPartDetailTabPage*>(GetPage(kDetailsPage));
    return details != nullptr && details->GetTable().GetSize() > 0;
}

void CStdElemTabPageGeneral::OnMembersPresent(BOOL inserted) {
    CStdPartTabPageGeneral::OnMembersPresent(inserted);
    // Set so that a later SetEditable(TRUE) sees the members through HasMembers and does not
    // unlock the controls again.
    m_bMembersPresent = TRUE;
    // A composite with members keeps its type; it has no lengths or code list of its own.
    if (!m_typeCombo.SetReadOnly(TRUE) || !m_minLengthEdit.SetReadOnly(TRUE) ||
        !m_maxLengthEdit.SetReadOnly(TRUE) || !m_codeListCombo.SetReadOnly(TRUE))
        FailPage(*this, kSwitchFailed);
}

// Two rules combine here: members lock the type, and members or a composite type lock the lengths
// and code list. An editable "AN" without members has all four controls open, a "CD" without
// members only the type, and a "CD" with members none.
void CStdElemTabPageGeneral::SetEditable(BOOL editable) {
    CStdPartTabPageGeneral::SetEditable(editable);
    const BOOL composite = IsComposite();
    const BOOL ownLengths = editable && !composite && !HasMembers();
    const BOOL switched =
        m_typeCombo.SetReadOnly(!editable || HasMembers()) && m_minLengthEdit.SetReadOnly(!ownLengths) &&
        m_maxLengthEdit.SetReadOnly(!ownLengths) && m_codeListCombo.SetReadOnly(!ownLengths);
    if (!switched) {
        FailPage(*this, kSwitchFailed);
        return;
    }
    m_typeMarker.Show(editable);
    m_minLengthMarker.Show(editable && !composite);
    m_maxLengthMarker.Show(editable && !composite);
    // The labels follow the type alone: they stay enabled for a simple element even when the page
    // is read-only.
    for (int id : {int(kMinLengthLabel), int(kMaxLengthLabel), int(kCodeListLabel)})
        if (CWnd* label = GetDlgItem(id))
            label->EnableWindow(!composite);
}
