/*
 * Lets the user qualify one loop or segment mapping by an element and its value. Init copies the
 * mapping's row into a work row, OnInitDialog binds the controls to that copy, and SetUpPass fills
 * the lists from it. Changes stay in the work row until CheckValue accepts them and
 * CopyIntoMapping writes the modified columns back. With Repeat the window stays open: the page is
 * sent a message, calls Init for the next mapping during that call, and SetUpPass then starts
 * another pass. Init therefore has to work both before the window exists and while it is open.
 */
#include "mapedit/MapDlgQualSegElement.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapQualDialogEnding.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <algorithm>
#include <array>
#include <unordered_set>

IMPLEMENT_DYNAMIC(CDlgMapQualSegElement, CEDIDialog)

namespace {
using namespace detailfield;
constexpr const char* kModule = "MapDlgQualSegElement.cpp";
constexpr const char* kStateName = "DLG_MAP_QUALSEG_ELE";
constexpr int kExplanation = 1614;
constexpr int kElementLabel = 1742;
constexpr int kElement = 1503;
constexpr int kValueLabel = 1743;
constexpr int kValue = 1525;
constexpr int kRepeatLabel = 2296;
constexpr int kRepeatNumber = 2297;
constexpr int kRepeatButton = 1015;
constexpr int kElementMarker = 1504;
constexpr int kValueMarker = 1505;
constexpr int kRepeatMarker = 2294;
// Sent to the page by SaveQualification after the mapping is written; a nonzero answer means that
// the next pass can be set up.
constexpr UINT kRepeatMessage = 1277;
constexpr int kHLFieldHL03 = 18;
constexpr int kHLFieldParentHL03 = 19;
constexpr int kCodeListRelation = 43;
constexpr int kEntryField = 1;

constexpr UINT kCreateFailed = 15621;
constexpr UINT kLoadFailed = 15623;
constexpr UINT kNoElement = 15631;
constexpr UINT kNoValue = 15632;
constexpr UINT kLengthRange = 15633;
constexpr UINT kLengthExact = 15634;
constexpr UINT kValueUsed = 15635;
constexpr UINT kBadRepeat = 15636;
constexpr int kElementItemFailed = 15651;
constexpr int kValueItemFailed = 15652;

// Cuts trailing blanks, not tabs. In "AB  " the last other character is at 1, so the text is
// erased from 2; a text of blanks finds none and is erased from 0.
std::string TrimRight(std::string text) {
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

LONG Number(const std::string& text) {
    LONG value = 0;
    ConvertTypedValue(tcInteger, &value, tcText, &text);
    return value;
}
} // namespace

CDlgMapQualSegElement::CDlgMapQualSegElement(CWnd* page) : CEDIDialog(kTemplateId, page) {}

CDlgMapQualSegElement::~CDlgMapQualSegElement() {
    ReleaseState(FALSE);
}

// The cast holds because Init hands over nothing but a row made by CreateNewRow. Null before the
// first Init, which is how Init tells a first call from one made during Repeat.
CEDIObRow* CDlgMapQualSegElement::GetWorkRow() const {
    return static_cast<CEDIObRow*>(GetOwnedObject());
}

void CDlgMapQualSegElement::ReleaseState(BOOL save) {
    // The controls let go of the work row before it goes.
    m_valueList.SetBinding(nullptr, nullptr, nullptr, segLoopQual, FALSE);
    m_repeatEdit.AddBinding(nullptr, nullptr, nullptr, segQualEleRepeatNo, FALSE, TRUE);
    CEDIDialog::ReleaseState(save);
}

// Points into m_elements, which Init replaces, so the result must not be kept across the message
// sent for Repeat. Null when nothing is chosen, that is when m_nSelected is -1.
const MapElementInfo* CDlgMapQualSegElement::Selected() const {
    return m_nSelected >= 0 && std::size_t(m_nSelected) < m_elements.size()
               ? &m_elements[std::size_t(m_nSelected)]
               : nullptr;
}

BOOL CDlgMapQualSegElement::Init(const MapLoopQualifyRequest& request) {
    return Init(request, request.elements != nullptr ? *request.elements : std::vector<MapElementInfo>{});
}

// Prepares the dialog for one mapping and can be called again while the window is open. FALSE
// means that the row has no object, or that making, filling or registering failed. The caller's
// row must outlive the pass, since CopyIntoMapping writes to it.
BOOL CDlgMapQualSegElement::Init(const MapLoopQualifyRequest& request,
                                 const std::vector<MapElementInfo>& elements) {
    m_pMappingRow = request.row;
    m_pMappingObject = m_pMappingRow != nullptr ? m_pMappingRow->GetObject() : nullptr;
    if (m_pMappingObject == nullptr)
        return FALSE;
    // Keeps DoDataExchange from touching the row until SetUpPass has filled the lists for this
    // mapping; on Repeat the flag is still set from the pass before.
    m_bLoaded = FALSE;
    m_pManager = m_pMappingObject->GetManager();
    auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
    m_bWasModified = document != nullptr && document->IsModified();
    m_bLoop = request.loop;
    m_strName = request.name;
    m_elements = elements;
    m_usedValues = request.usedValues != nullptr ? *request.usedValues : std::vector<std::string>{};
    m_nSelected = -1;
    if (GetWorkRow() == nullptr) {
        CEDIObRow* work = nullptr;
        if (!m_pMappingObject->CreateNewRow(work, FALSE) || work == nullptr)
            return FALSE;
        SetOwnedObject(std::unique_ptr<CObject>(work));
    } else {
        // A work row is already there, so the window is open for Repeat: clear what the last
        // mapping left and show the controls that SaveQualification hid.
        m_elementList.SetCurSel(-1);
        m_valueList.SetCurSel(-1);
        m_repeatEdit.SetWindowText("1");
        ShowControls(TRUE);
    }
    CEDIObRow* work = GetWorkRow();
    if (!work->CopyFrom(*m_pMappingRow))
        return FALSE;
    // From here a modified column means a change made in this dialog, which is what
    // CopyIntoMapping goes by.
    work->ClearModified();
    // The element that qualifies other mappings is forced on this one. With position 3 requested
    // and 0 in the row, 3 is written to the work row; with 3 in both, nothing is written and the
    // branch below fixes the element just the same.
    if (request.qualifyingPosition > 0 && request.qualifyingPosition != RowInteger(work, segQualElePos, 0)) {
        if (!WriteRowInteger(work, segQualElePos, request.qualifyingPosition, FALSE) ||
            !WriteRowInteger(work, segQualSubElePos, request.qualifyingSubPosition, FALSE))
            return FALSE;
        m_bFixed = TRUE;
    } else {
        m_bFixed = RowInteger(work, segQualElePos, 0) > 0;
    }
    m_strValueAtOpening = RowText(work, segLoopQual);
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    if (!m_bRegistered && registry != nullptr) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

// Failure is reported through the end code, not the return value, which merely leaves the initial
// focus to the system.
BOOL CDlgMapQualSegElement::OnInitDialog() {
    BOOL ok = m_elementList.Attach(kElement, this, 0) && m_valueList.Attach(kValue, this, 0) &&
              m_repeatEdit.Attach(kRepeatNumber, this, 0) && m_ok.Attach(IDOK, this, 0) &&
              m_repeat.Attach(kRepeatButton, this, 0) && m_cancel.Attach(IDCANCEL, this, 0);
    CEDIDialog::OnInitDialog();
    if (ok) {
        auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
        m_valueList.SetBinding(document, m_pMappingObject, GetWorkRow(), segLoopQual, TRUE);
        m_repeatEdit.AddBinding(document, m_pMappingObject, GetWorkRow(), segQualEleRepeatNo, TRUE, TRUE);
        ok = m_elementMarker.Load(kElementMarker, this) && m_repeatMarker.Load(kRepeatMarker, this) &&
             m_valueMarker.Load(kValueMarker, this);
    }
    if (!ok || !SetUpPass()) {
        End(kSetupFailed);
        return TRUE;
    }
    PlaceWindow();
    return TRUE;
}

BOOL CDlgMapQualSegElement::SetUpPass() {
    // Showing the stored value and occurrence is no change of them: only what the user picks or types is
    // copied back.
    CEDIObRow* work = GetWorkRow();
    // Filling the bound controls below can mark these columns, so their flags are noted here and
    // put back after the exchange. A false mark would make CopyIntoMapping rewrite the mapping and
    // clear its other qualifications.
    const BOOL valueChanged = work->IsColumnModified(segLoopQual);
    const BOOL repeatChanged = work->IsColumnModified(segQualEleRepeatNo);
    m_elementList.ResetContent();
    m_valueList.ResetContent();
    m_repeatEdit.SetWindowText("1");
    SetControlStates(m_pMappingObject->IsEditable());
    // FillElementList sets m_nSelected, which FillValueList needs to find the code list, so the
    // order matters.
    if (!FillElementList() || !FillValueList(FALSE))
        return FALSE;
    // Must be set before UpdateData, because DoDataExchange does nothing without it.
    m_bLoaded = TRUE;
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
        return FALSE;
    }
    work->SetColumnModified(segLoopQual, valueChanged);
    work->SetColumnModified(segQualEleRepeatNo, repeatChanged);
    SetWindowText(std::string(m_bLoop ? "Qualify a Loop by an Element" : "Qualify a Segment by Element") +
                  " - " + m_strName);
    SetDlgItemText(kExplanation, m_bLoop ? "Qualify a loop by an element and its value."
                                         : "Qualify a segment by an element and its value.");
    return TRUE;
}

// Without an element there is nothing to give a value for, so the value and the repeat number stay
// disabled until OnSelChangeElement. OK stays enabled and leaves it to CheckValue to report what
// is missing.
void CDlgMapQualSegElement::SetControlStates(BOOL editable) {
    const BOOL qualified = RowInteger(GetWorkRow(), segQualElePos, 0) != 0;
    m_elementMarker.Show(editable && !m_bFixed);
    m_valueMarker.Show(editable && qualified);
    m_repeatMarker.Show(editable && qualified);
    m_elementList.EnableWindow(editable && !m_bFixed);
    m_valueList.EnableWindow(editable && qualified);
    m_repeatEdit.EnableWindow(editable && qualified);
    m_ok.EnableWindow(editable);
    m_repeat.EnableWindow(editable);
    m_cancel.EnableWindow(TRUE);
}

// Lists the elements and selects the first that matches the position in the work row. With a fixed
// element the rest are skipped; if none matches, the list stays empty.
BOOL CDlgMapQualSegElement::FillElementList() {
    const CEDIObRow* work = GetWorkRow();
    const LONG position = RowInteger(work, segQualElePos, 0);
    const LONG subPosition = RowInteger(work, segQualSubElePos, 0);
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        const MapElementInfo& element = m_elements[i];
        const BOOL matches = element.position == position && element.subPosition == subPosition;
        if (m_nSelected < 0 && matches)
            m_nSelected = int(i);
        if (m_bFixed && m_nSelected != int(i))
            continue;
        const std::string text = element.deId + "    " + std::to_string(element.position) + " - " +
                                 std::to_string(element.subPosition) + "    " + element.description;
        const int item = m_elementList.AddString(text);
        // The item carries its index in m_elements, since the two can differ: with the element at
        // index 2 fixed, the single item 0 holds 2.
        if (item < 0 || m_elementList.SetItemData(item, DWORD_PTR(i)) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kElementItemFailed);
            return FALSE;
        }
    }
    return TRUE;
}

// Offers the codes of the selected element's code list and then settles the value. With store
// FALSE a stored value missing from the list is still shown; with TRUE, after a change of element,
// the emptied box is stored, so the old value goes.
BOOL CDlgMapQualSegElement::FillValueList(BOOL store) {
    // A value chosen for another element means nothing for this one.
    m_valueList.ResetContent();
    m_valueList.SetWindowText("");
    const MapElementInfo* element = Selected();
    // An element without a code list leaves the list empty; during setup the exchange that follows
    // still shows the stored value.
    if (element == nullptr || TrimRight(element->codeList).empty())
        return TRUE;
    CEDIObject* map = m_pManager != nullptr ? m_pManager->GetObject() : nullptr;
    CEDIObRow* header = map != nullptr ? map->GetCurrentRow() : nullptr;
    std::vector<std::string> entries;
    const std::string codeList = TrimRight(element->codeList);
    const std::vector<const void*> values = {&codeList};
    const std::vector<int> kinds = {tcText};
    // The entries are sorted below, so the read need not order them.
    if (header == nullptr ||
        !header->GetChildColumnValues(kCodeListRelation, entries, kEntryField, CEDIObject::opBrowse, FALSE,
                                      &values, &kinds, ReadOrderFor(m_valueList)))
        return FALSE;
    // Values that qualify other mappings are not offered; the mapping's own value stays.
    std::unordered_set<std::string> used(m_usedValues.begin(), m_usedValues.end());
    used.erase(m_strValueAtOpening);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&used](const std::string& entry) { return used.count(entry) != 0; }),
                  entries.end());
    std::sort(entries.begin(), entries.end());
    if (m_valueList.AddStrings(entries) < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kValueItemFailed);
        return FALSE;
    }
    const std::string value = RowText(GetWorkRow(), segLoopQual);
    const int found = m_valueList.FindStringExact(-1, value);
    if (found >= 0) {
        m_valueList.SetCurSel(found);
    } else if (store) {
        return StoreValueText();
    } else {
        m_valueList.SetWindowText(value);
    }
    return TRUE;
}

// Brings the text of the box into the work row. Typing sends no CBN_SELCHANGE, so this is the step
// that catches a typed value. A failed write ends the dialog, and callers must stop on FALSE.
BOOL CDlgMapQualSegElement::StoreValueText() {
    const std::string text = m_valueList.GetWindowText();
    if (text == RowText(GetWorkRow(), segLoopQual))
        return TRUE;
    if (WriteRowText(GetWorkRow(), segLoopQual, text, FALSE))
        return TRUE;
    End(kStoreFailed);
    return FALSE;
}

// Works on the work row's own storage through pointers, so writing here by itself marks no column
// as modified, and CopyIntoMapping would skip a change made in this way alone.
void CDlgMapQualSegElement::DoDataExchange(CDataExchange* exchange) {
    if (!m_bLoaded)
        return;
    CEDIObRow* work = GetWorkRow();
    auto* repeatNo = static_cast<LONG*>(work->GetValue(segQualEleRepeatNo));
    if (exchange->m_bSaveAndValidate) {
        const int item = m_elementList.GetCurSel();
        auto* position = static_cast<LONG*>(work->GetValue(segQualElePos));
        auto* subPosition = static_cast<LONG*>(work->GetValue(segQualSubElePos));
        // Position 0 stands for no element, as Init and SetControlStates read it.
        if (item < 0) {
            *position = 0;
            *subPosition = 0;
        } else {
            const MapElementInfo& element = m_elements.at(std::size_t(m_elementList.GetItemData(item)));
            m_nMaxRepeat = element.maxUse;
            if (m_nMaxRepeat > 1) {
                int typed = int(*repeatNo);
                DDX_Text(exchange, kRepeatNumber, typed);
                *repeatNo = LONG(typed);
            }
            *position = element.position;
            *subPosition = element.subPosition;
        }
    } else {
        for (int i = 0; i < m_elementList.GetCount(); ++i)
            if (int(m_elementList.GetItemData(i)) == m_nSelected)
                m_elementList.SetCurSel(i);
        m_repeatEdit.SetWindowText(*repeatNo != 0 ? std::to_string(*repeatNo) : std::string());
    }
    DDX_CBString(exchange, kValue, *static_cast<std::string*>(work->GetValue(segLoopQual)));
}

// Picking the same element again changes nothing and must not empty the value. For another one the
// typed value is stored first, because FillValueList clears the box and then looks the stored
// value up: "AB" stays if it is among the new element's codes and is blanked if they lack it.
void CDlgMapQualSegElement::OnSelChangeElement() {
    const int item = m_elementList.GetCurSel();
    if (item < 0 || int(m_elementList.GetItemData(item)) == m_nSelected)
        return;
    const int index = int(m_elementList.GetItemData(item));
    MapElementInfo& element = m_elements.at(std::size_t(index));
    CEDIObRow* work = GetWorkRow();
    if (!WriteRowInteger(work, segQualElePos, element.position, TRUE) ||
        !WriteRowInteger(work, segQualSubElePos, element.subPosition, TRUE)) {
        End(kElementChangeFailed);
        return;
    }
    m_nSelected = index;
    m_valueList.EnableWindow(TRUE);
    m_valueMarker.Show(TRUE);
    if (!StoreValueText())
        return;
    if (!FillValueList(TRUE)) {
        End(kElementChangeFailed);
        return;
    }
    // A maximum use of 0 is taken as 1 and put in the list itself, so OnOK sees 1 as well.
    if (element.maxUse == 0)
        element.maxUse = 1;
    m_nMaxRepeat = element.maxUse;
    if (m_nMaxRepeat > 1) {
        m_repeatEdit.EnableWindow(TRUE);
        m_repeatEdit.SetWindowText("1");
        m_repeatMarker.Show(TRUE);
    }
}

// The text is taken from the list item, since the edit part still shows the old text when
// CBN_SELCHANGE arrives.
void CDlgMapQualSegElement::OnSelChangeValue() {
    std::string text;
    if (m_valueList.GetCurSel() >= 0)
        m_valueList.GetLBText(m_valueList.GetCurSel(), text);
    if (text != RowText(GetWorkRow(), segLoopQual) && !WriteRowText(GetWorkRow(), segLoopQual, text, TRUE))
        End(kStoreFailed);
}

// The number is checked for an element that may repeat, before anything is saved. With a maximum
// of 5, "5" passes, while "6" and an empty box, read as 0, are reported and leave the dialog open.
void CDlgMapQualSegElement::OnOK() {
    const MapElementInfo* element = Selected();
    const LONG maximum = element != nullptr ? element->maxUse : 1;
    if (maximum > 1) {
        const std::string text = TrimRight(m_repeatEdit.GetWindowText());
        const LONG number = text.empty() ? 0 : Number(text);
        if (number < 1 || number > maximum) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kBadRepeat, int(maximum));
            return;
        }
        if (number != RowInteger(GetWorkRow(), segQualEleRepeatNo, 0) &&
            !WriteRowInteger(GetWorkRow(), segQualEleRepeatNo, number, TRUE)) {
            End(kStoreFailed);
            return;
        }
    }
    SaveQualification(IDOK);
}

// Checks the value in the work row, so StoreValueText must have run first. Reports the first
// problem it finds and returns FALSE, which keeps the dialog open.
BOOL CDlgMapQualSegElement::CheckValue() const {
    const MapElementInfo* element = Selected();
    if (element == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoElement);
        return FALSE;
    }
    const LONG minimum = Number(element->minLength);
    const LONG maximum = Number(element->maxLength);
    const std::string value = RowText(GetWorkRow(), segLoopQual);
    const std::string caption = m_pMappingObject->GetFieldCaption(segLoopQual);
    // Counted in characters, not bytes: "é" takes two bytes in UTF-8 and counts as one.
    const LONG length = LONG(utf8::CharCount(value));
    if (length == 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoValue, caption.c_str());
        return FALSE;
    }
    if (length < minimum || length > maximum) {
        if (minimum == maximum)
            GetMessageLog().ReportMessage(kModule, __LINE__, kLengthExact, caption.c_str(), int(minimum));
        else
            GetMessageLog().ReportMessage(kModule, __LINE__, kLengthRange, caption.c_str(), int(minimum),
                                          int(maximum));
        return FALSE;
    }
    if (value != m_strValueAtOpening &&
        std::find(m_usedValues.begin(), m_usedValues.end(), value) != m_usedValues.end()) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kValueUsed, value.c_str());
        return FALSE;
    }
    return TRUE;
}

// Writes back just the columns marked as modified in the work row. If the mapping's row is then
// unmodified, its other qualifications are left as they are.
BOOL CDlgMapQualSegElement::CopyIntoMapping() {
    const CEDIObRow* work = GetWorkRow();
    for (const int field : {int(segQualElePos), int(segQualSubElePos), int(segQualEleRepeatNo)})
        if (work->IsColumnModified(field) &&
            !WriteRowInteger(m_pMappingRow, field, RowInteger(work, field, 0), field == segQualElePos))
            return FALSE;
    if (work->IsColumnModified(segLoopQual) &&
        !WriteRowText(m_pMappingRow, segLoopQual, RowText(work, segLoopQual), FALSE))
        return FALSE;
    if (!m_pMappingRow->IsModified())
        return TRUE;
    // A mapping qualified by an element value has no occurrence, path or hierarchical qualification.
    return WriteRowInteger(m_pMappingRow, segQualOccurNo, 0, TRUE) &&
           WriteRowText(m_pMappingRow, segPath, "", FALSE) &&
           WriteRowInteger(m_pMappingRow, segHLNodeNo, 0, FALSE) &&
           WriteRowInteger(m_pMappingRow, segHLParentNodeNo, -1, FALSE) &&
           WriteRowText(m_pMappingRow, segHL03Code, "", FALSE) &&
           WriteRowText(m_pMappingRow, segHLParentHL03, "", FALSE) &&
           WriteRowText(m_pMappingRow, kHLFieldHL03, "", FALSE) &&
           WriteRowText(m_pMappingRow, kHLFieldParentHL03, "", FALSE);
}

// StoreValueText comes first so that a typed value is in the row before it is checked and copied.
// result is the end code, except that 6, passed by the Repeat button, asks for another pass.
void CDlgMapQualSegElement::SaveQualification(int result) {
    if (!StoreValueText() || !UpdateData(TRUE))
        return;
    if (!CheckValue() || !CopyIntoMapping())
        return;
    if (result == 6 && m_pParentWnd != nullptr) {
        if (const MapElementInfo* element = Selected())
            m_nMaxRepeat = element->maxUse;
        // SendMessage returns after the page's handler is done, so Init has already replaced the
        // row, the elements and the used values when SetUpPass runs. The mapping saved above stays
        // written even if the page refuses.
        ShowControls(FALSE);
        // The page has stored this mapping and called Init on the next one; the window is set up anew.
        if (m_pParentWnd->SendMessage(kRepeatMessage, 0, 0) != 0 && SetUpPass())
            return;
        End(kRepeatRefused);
        return;
    }
    End(result);
}

void CDlgMapQualSegElement::ShowControls(BOOL show) {
    const int command = show ? SW_SHOW : SW_HIDE;
    for (const int id : std::array{kExplanation, kElementLabel, kElement, kValueLabel, kValue, kRepeatLabel,
                                   kRepeatNumber, int(IDOK), kRepeatButton, int(IDCANCEL)})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(command);
    // The markers are hidden here but not shown again, because SetControlStates decides which of
    // them are wanted.
    if (!show)
        for (CCtlKeyMarker* marker : {&m_elementMarker, &m_valueMarker, &m_repeatMarker})
            marker->Show(FALSE);
}

// Common way out for OK and for failures; Cancel has its own, which also needs the manager and the
// state noted by Init.
void CDlgMapQualSegElement::End(int result) {
    EndQualificationDialog(*this, result, m_bLoaded);
}

void CDlgMapQualSegElement::OnCancel() {
    CancelQualificationDialog(*this, m_bLoaded, m_pManager, m_bWasModified);
}

BOOL CDlgMapQualSegElement::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    if (id == kRepeatButton && code == BN_CLICKED) {
        SaveQualification(6);
        return TRUE;
    }
    if (id == kElement && code == CBN_SELCHANGE) {
        OnSelChangeElement();
        return TRUE;
    }
    if (id == kValue && code == CBN_SELCHANGE)
        OnSelChangeValue();
    return CEDIDialog::OnCommand(wParam, lParam);
}
