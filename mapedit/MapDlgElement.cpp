/*
 * Runs the modal editor for one element mapping. Init copies the mapping row into a work row the
 * dialog owns, and OnInitDialog then fills the lists and loads the controls. While the user edits,
 * the selection handlers write field, path, accumulators and actions into the work row at once and
 * keep the lists consistent with each other. SaveMapping reads the controls back, validates, and
 * copies the changed columns to the mapping row. Init must succeed before the window opens, and a
 * Repeat runs Init and OnInitDialog again on the same window.
 */
#include "mapedit/MapDlgElement.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TextHelpers.h"
#include "editor/CtlMessages.h"
#include "mapedit/AccumulatorNames.h"
#include "mapedit/ManagedMapHeader.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDlgElementAttrib.h"
#include "mapedit/MapDlgElementSpecial.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNAMIC(CDlgMapElement, CEDIDialog)

namespace {
using namespace detailfield;

constexpr const char* kModule = "MapDlgElement.cpp";
constexpr UINT kCreateFailed = 15421;
constexpr UINT kLoadFailed = 15423;
// Internal error numbers of 15421: which list could not be filled.
constexpr int kAccumulatorFillFailed = 15452;
constexpr int kActionTextFailed = 15454;
constexpr int kActionCodeFailed = 15455;
constexpr int kRestoreTextFailed = 15456;
constexpr int kRestoreCodeFailed = 15457;
constexpr int kFieldFillFailed = 15458;
// WM_USER + 251 is 1024 + 251 = 1275. SaveMapping sends it to the parent page, so sender and page
// have to agree on the number.
constexpr UINT kRepeatMessage = WM_USER + 251;
// Stands for "no stored position". The constructor sets it, and Serialize returns to it when a
// stored record cannot be read.
constexpr int kNotPlaced = -30000;

// Slots count from 1 to 4 but these arrays from 0: slot 3 uses index 2, so its accumulator is
// column eleAccum3 and its action the column right after it, eleAccum3 + 1. The two arrays must
// stay parallel.
constexpr std::array<int, 4> kAccumulatorFields = {eleAccum1, eleAccum2, eleAccum3, eleAccum4};
constexpr std::array<int, 4> kActionFields = {eleAccum1 + 1, eleAccum2 + 1, eleAccum3 + 1, eleAccum4 + 1};
constexpr int kCommentsField = eleSnippet + 1;
constexpr std::array<int, 5> kLabels = {1736, 1737, 1738, 1739, 1740};

// The data-format field definition (EDIADFFIELD).
enum DefinitionField : int {
    defDictionary = 0,
    defFieldName = 1,
    defDescription = 2,
    defDataType = 3,
    defLength = 4
};

// No selection gives an empty text, the same value an empty column has, so a cleared list is
// stored as an emptied column.
std::string SelectedText(const CComboBox& list) {
    std::string text;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}

// The action lists show texts while the row stores codes. The item data of an entry is its index
// in AccumulatorActionTable, and the code is looked up there, never by list position.
std::string SelectedCode(const CComboBox& list) {
    const int selected = list.GetCurSel();
    if (selected < 0)
        return {};
    const DWORD_PTR index = list.GetItemData(selected);
    // The range check also catches a failed GetItemData: its -1 becomes a huge unsigned value, and
    // the result is an empty code.
    return index < AccumulatorActionTable.size() ? AccumulatorActionTable[index].code : "";
}
} // namespace

CDlgMapElement::CDlgMapElement(CWnd* page) : CEDIDialog(kTemplateId, page) {
    m_nNoPosition = kNotPlaced;
    m_nStoredLeft = kNotPlaced;
    m_nStoredTop = kNotPlaced;
}

CDlgMapElement::~CDlgMapElement() {
    // A virtual call inside a destructor runs this class's own version, so the attribute windows
    // are closed and the controls unbound while the members still exist. After End or OnCancel
    // this is a second pass.
    ReleaseState(FALSE);
}

CEDIObRow* CDlgMapElement::WorkRow() {
    // The cast relies on Init, which puts a CEDIObRow into the owned object. Before the first Init
    // the result is null, and Init uses that to tell a first mapping from a repeated one.
    return static_cast<CEDIObRow*>(GetOwnedObject());
}

// ---- preparing one mapping ----

BOOL CDlgMapElement::Init(const MapElementEditorRequest& request) {
    if (request.row == nullptr || request.element == nullptr || request.row->GetObject() == nullptr)
        return FALSE;
    m_pMappingRow = request.row;
    m_element = *request.element;
    m_pObject = m_pMappingRow->GetObject();
    m_pManager = m_pObject->GetManager();
    auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
    // Noted before anything is edited, so that OnCancel can take back a modified mark that arose
    // during this editing without clearing an earlier one.
    m_bWasModified = document != nullptr && document->IsModified();
    m_pOpenAutomatically = request.openAutomatically;
    m_bFieldMapped = FALSE;
    m_bReady = FALSE;
    m_pHeaderRow = ManagedMapHeaderRow(*m_pObject);
    m_nMapType = RowInteger(m_pHeaderRow, mapfield::headMapType, mapfield::mapSend);

    CEDIObRow* work = WorkRow();
    const BOOL first = work == nullptr;
    if (first) {
        if (!m_pObject->CreateNewRow(work, FALSE) || work == nullptr)
            return FALSE;
        SetOwnedObject(std::unique_ptr<CObject>(work));
    } else if (m_bAttached) {
        // The next mapping of a Repeat in the open window starts from empty controls.
        for (CCtlBoundEdit* edit : {&m_path, &m_literal, &m_comments})
            edit->SetWindowText("");
        m_field.SetCurSel(-1);
        for (std::size_t i = 0; i < 4; ++i) {
            m_accumulators[i].SetCurSel(-1);
            m_actions[i].SetCurSel(-1);
        }
        ShowControls(TRUE);
    }
    if (!work->CopyFrom(*m_pMappingRow))
        return FALSE;
    // The marks are cleared right after the copy, so from here on a modified column means a change
    // made by this editor. The path and field of the request are stored below this line on
    // purpose: they count as changes and SaveMapping carries them to the mapping row.
    work->ClearModified();
    BOOL fieldIsNew = FALSE;
    if (!request.path.empty()) {
        if (!StoreText(elePath, request.path) || !StoreText(eleField, request.field))
            return FALSE;
        fieldIsNew = TRUE;
    }
    // Must come before the rights are worked out further down, since it sets m_bFieldMapped and
    // the data type that MappedFieldType returns. It also decides whether a field window left open
    // from the previous mapping still has a field to show.
    LoadFieldAttributes(request.fieldDefinition, fieldIsNew);
    if (!m_bFieldMapped && m_pFieldWindow != nullptr)
        m_pFieldWindow->OnClose();
    if (!first && m_bAttached) {
        // In an open window the focus goes to the field list when the mapping has a field, and to
        // the literal otherwise, because the field list is disabled without a field.
        CWnd* focus = !request.field.empty() || !RowText(work, eleField).empty()
                          ? static_cast<CWnd*>(&m_field)
                          : static_cast<CWnd*>(&m_literal);
        focus->SetFocus();
    }
    // Every mapping starts afresh: its own rights, and the map slot found again from its stored actions.
    m_rights = ActionRightsFor(int(m_nMapType), MappedFieldType(), m_element.dataType);
    m_nMapSlot = 0;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            // OnSelChangeField empties the path when the field is taken out; this copy lets it put
            // the path back if the user chooses the field again.
            m_strRememberedPath = RowText(work, elePath);
            return TRUE;
        }))
        return FALSE;
    // Registration happens once per dialog object, however often Init runs. The stored state is
    // restored here, before the window exists, so OnInitDialog can already use the two always-open
    // flags.
    if (first && !m_bRegistered)
        if (IObjectStateRegistry* registry = GetObjectStateRegistry();
            registry != nullptr && registry->RegisterObject(this, kStateKind, kStateName)) {
            m_bRegistered = TRUE;
            registry->RestoreObjectState(this);
        }
    return TRUE;
}

void CDlgMapElement::LoadFieldAttributes(CEDIObRow* definition, BOOL fieldIsNew) {
    // Starts from blank attributes with length "0", so nothing of the previous mapping's field
    // remains. Without a definition it stops there, and m_bFieldMapped keeps the FALSE that Init
    // gave it.
    m_fieldAttributes = MapFieldAttributes{};
    m_fieldAttributes.texts[MapFieldAttributes::length] = "0";
    if (definition == nullptr)
        return;
    CEDIObRow* work = WorkRow();
    const std::string dictionary = RowText(definition, defDictionary);
    const std::string name = RowText(definition, defFieldName);
    const std::string command = RowText(definition, fldMapCommands);
    const std::string codeList = RowText(definition, fldValueTable);
    // The field's own mapping command and code list are offered only to a mapping that did not have this
    // field yet; a mapping reopened keeps what the user made of them.
    if (fieldIsNew || RowText(m_pHeaderRow, mapfield::headDictionaryName) != dictionary ||
        RowText(work, eleField) != name) {
        if (!command.empty()) {
            // The command goes through the same trimming as a literal typed by the user in
            // DoDataExchange, so both reach the snippet column in the same form. The attributes
            // below keep the command untrimmed.
            std::string literal = command;
            TrimLeadingBlanks(literal, '&');
            StoreText(eleSnippet, literal);
        }
        if (!codeList.empty())
            StoreText(eleCodeList, codeList);
    }
    using F = MapFieldAttributes;
    m_fieldAttributes.texts[F::dictionary] = dictionary;
    m_fieldAttributes.texts[F::field] = name;
    m_fieldAttributes.texts[F::dataType] = RowText(definition, defDataType);
    m_fieldAttributes.texts[F::length] = RowText(definition, defLength);
    m_fieldAttributes.texts[F::mappingCommand] = command;
    m_fieldAttributes.texts[F::codeList] = codeList;
    m_fieldAttributes.texts[F::description] = RowText(definition, defDescription);
    m_bFieldMapped = TRUE;
}

std::optional<std::string> CDlgMapElement::MappedFieldType() const {
    // No value means that no field is mapped, which differs from a mapped field whose type is
    // empty. The attributes outlive a removal of the field, so choosing it again brings its type
    // back.
    if (!m_bFieldMapped)
        return std::nullopt;
    return m_fieldAttributes.texts[MapFieldAttributes::dataType];
}

BOOL CDlgMapElement::StoreText(int field, const std::string& text) {
    CEDIObRow* work = WorkRow();
    // Equal text counts as success without a write. SaveMapping goes by the modified marks of the
    // columns, so an unchanged column stays out of the copy back.
    return RowText(work, field) == text || WriteRowText(work, field, text, FALSE);
}

// ---- the window ----

BOOL CDlgMapElement::AttachAndBind() {
    // The chain stops at the first control that cannot be attached, and the later ones are then
    // left alone. The result decides whether OnInitDialog goes on to fill the lists.
    BOOL ok = m_path.Attach(kPath, this, 0) && m_literal.Attach(kLiteral, this, 0) &&
              m_comments.Attach(kComments, this, 0) && m_field.Attach(kField, this, kCtlDeleteClears);
    for (std::size_t i = 0; ok && i < 4; ++i)
        ok = m_accumulators[i].Attach(UINT(kAccumulators[i]), this, kCtlDeleteClears) &&
             m_actions[i].Attach(UINT(kActions[i]), this, kCtlDeleteClears);
    ok = ok && m_openAutomatically.Attach(kOpenAutomatically, this, 0) &&
         m_special.Attach(kSpecialHandling, this, 0) && m_elementButton.Attach(kElementAttributes, this, 0) &&
         m_fieldButton.Attach(kFieldAttributes, this, 0) && m_ok.Attach(IDOK, this, 0) &&
         m_repeat.Attach(kRepeat, this, 0) && m_cancel.Attach(IDCANCEL, this, 0);
    // The base class is called even after a failed attach. Should it start a data exchange,
    // DoDataExchange returns at once, because m_bReady is still FALSE and the lists are empty.
    CEDIDialog::OnInitDialog();
    if (ok)
        BindControls(WorkRow());
    return ok;
}

void CDlgMapElement::BindControls(CEDIObRow* row) {
    auto* document = dynamic_cast<CEDIObManager*>(m_pManager);
    // A null row unbinds: ReleaseState calls this with null so that no control keeps pointing at
    // the work row.
    const BOOL active = row != nullptr;
    m_path.AddBinding(document, m_pObject, row, elePath, active, TRUE);
    m_literal.AddBinding(document, m_pObject, row, eleSnippet, active, TRUE);
    m_comments.AddBinding(document, m_pObject, row, kCommentsField, active, TRUE);
    m_field.SetBinding(document, m_pObject, row, eleField, active);
    for (std::size_t i = 0; i < 4; ++i) {
        m_accumulators[i].SetBinding(document, m_pObject, row, kAccumulatorFields[i], active);
        m_actions[i].SetBinding(document, m_pObject, row, kActionFields[i], active);
    }
}

BOOL CDlgMapElement::OnInitDialog() {
    BOOL ok = TRUE;
    // This method runs when the window opens and again, called directly by SaveMapping, for the
    // next mapping of a Repeat. Attaching is done once, while the lists are emptied and refilled
    // on each run.
    if (!m_bAttached) {
        ok = AttachAndBind();
        m_bAttached = ok;
    }
    if (ok) {
        m_field.ResetContent();
        for (std::size_t i = 0; i < 4; ++i) {
            m_accumulators[i].ResetContent();
            m_actions[i].ResetContent();
        }
        SetControlStates(m_pObject->IsEditable());
        ok = FillFieldList() && FillAccumulatorLists() && FillActionLists();
    }
    if (ok) {
        m_openAutomatically.ShowWindow(m_pOpenAutomatically != nullptr ? SW_SHOW : SW_HIDE);
        // Set after the lists are filled and before UpdateData: without it DoDataExchange would
        // load nothing, and set earlier it would let selection messages through to half-filled
        // lists.
        m_bReady = TRUE;
        if (!UpdateData(FALSE)) {
            // A dialog ended while loading (an action it could not empty) has said so already.
            if (!IsDialogEnded())
                GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
            ok = FALSE;
        }
    }
    if (IsDialogEnded())
        return TRUE;
    if (!ok) {
        // On a Repeat the caller is SaveMapping, which ends the dialog itself when it gets FALSE.
        // On the first opening nobody does that, so the dialog is ended here.
        if (m_bInitialised)
            return FALSE;
        End(kSetupFailed);
        return TRUE;
    }
    SetCaption();
    // Placing the window and opening the attribute windows belongs to the first opening. On a
    // Repeat the window stays where the user has moved it.
    if (!m_bInitialised) {
        PlaceWindow();
        m_bInitialised = TRUE;
        if (m_bElementAlwaysOpen)
            OpenAttribWindowOf(AttribWindow::element);
        if (m_bFieldAlwaysOpen && m_bFieldMapped)
            OpenAttribWindowOf(AttribWindow::field);
    }
    return TRUE;
}

void CDlgMapElement::SetControlStates(BOOL editable) {
    const CEDIObRow* work = WorkRow();
    // The path is never typed: it changes together with the field in OnSelChangeField. The field
    // list needs a stored field, and an action list needs an accumulator in its slot, a pairing
    // that OnSelChangeAccumulator keeps up later. In a mapping that cannot be edited, the
    // attribute buttons, special handling and Cancel still work.
    m_path.EnableWindow(FALSE);
    m_field.EnableWindow(editable && !RowText(work, eleField).empty());
    m_literal.EnableWindow(editable);
    m_comments.EnableWindow(editable);
    for (std::size_t i = 0; i < 4; ++i) {
        m_accumulators[i].EnableWindow(editable);
        m_actions[i].EnableWindow(editable && !RowText(work, kAccumulatorFields[i]).empty());
    }
    m_elementButton.EnableWindow(TRUE);
    m_special.EnableWindow(TRUE);
    m_fieldButton.EnableWindow(m_bFieldMapped);
    m_openAutomatically.EnableWindow(editable && m_pOpenAutomatically != nullptr);
    m_ok.EnableWindow(editable);
    m_repeat.EnableWindow(editable);
    m_cancel.EnableWindow(TRUE);
}

BOOL CDlgMapElement::FillFieldList() {
    // The list only ever offers the mapped field; Delete takes it out of the mapping.
    const std::string field = RowText(WorkRow(), eleField);
    // A mapping without a field leaves the list empty and counts as success. AddString reports
    // failure with a negative index.
    if (field.empty() || m_field.AddString(field) >= 0)
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kFieldFillFailed);
    return FALSE;
}

BOOL CDlgMapElement::FillAccumulatorLists() {
    for (CCtlBoundComboBox& list : m_accumulators)
        for (const char* name : AccumulatorNames)
            if (list.AddString(name) < 0) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kAccumulatorFillFailed);
                return FALSE;
            }
    return TRUE;
}

BOOL CDlgMapElement::FillActionLists() {
    const CEDIObRow* work = WorkRow();
    // The mapping slot must be known before the lists are filled, because ActionsOffered takes it
    // into account. The search ends at the first hit: if slot 1 holds an action that does not map
    // and slot 2 one that does, m_nMapSlot becomes 2 and slots 3 and 4 are not looked at.
    for (int slot = 1; m_nMapSlot == 0 && slot <= 4; ++slot) {
        const AccumulatorAction* action =
            FindAccumulatorAction(RowText(work, kActionFields[std::size_t(slot - 1)]));
        if (action != nullptr && action->maps)
            m_nMapSlot = slot;
    }
    for (int slot = 1; slot <= 4; ++slot)
        for (const AccumulatorAction* action : ActionsOffered(m_rights, slot, m_nMapSlot))
            if (!AddAction(slot, *action))
                return FALSE;
    return TRUE;
}

BOOL CDlgMapElement::AddAction(int slot, const AccumulatorAction& action) {
    CComboBox& list = ActionList(slot);
    const int index = list.AddString(action.text);
    if (index < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kActionTextFailed);
        return FALSE;
    }
    // The entry remembers its table index as a pointer difference, so the action must be an
    // element of AccumulatorActionTable itself and not a copy. The third element gives 2, wherever
    // its text stands in the list.
    if (list.SetItemData(index, DWORD_PTR(&action - AccumulatorActionTable.data())) < 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kActionCodeFailed);
        return FALSE;
    }
    return TRUE;
}

void CDlgMapElement::SetCaption() {
    SetWindowText("Mapping Data Element Editor - " + m_element.deId);
}

// SaveMapping hides the controls before it asks the page for the next mapping, and Init shows them
// again once it has emptied them. The check box is left alone when the request brought no flag for
// it.
void CDlgMapElement::ShowControls(BOOL show) {
    const int command = show ? SW_SHOW : SW_HIDE;
    for (const int id : kLabels)
        if (CWnd* label = GetDlgItem(id))
            label->ShowWindow(command);
    for (CWnd* control :
         std::initializer_list<CWnd*>{&m_path, &m_field, &m_literal, &m_comments, &m_special,
                                      &m_elementButton, &m_fieldButton, &m_ok, &m_repeat, &m_cancel})
        control->ShowWindow(command);
    for (std::size_t i = 0; i < 4; ++i) {
        m_accumulators[i].ShowWindow(command);
        m_actions[i].ShowWindow(command);
    }
    if (m_pOpenAutomatically != nullptr)
        m_openAutomatically.ShowWindow(command);
}

// ---- data exchange ----

void CDlgMapElement::DoDataExchange(CDataExchange* exchange) {
    // Before the lists are filled and after ReleaseState there is nothing valid to exchange;
    // reading the controls then would write empty texts into the work row.
    if (!m_bReady)
        return;
    CEDIObRow* work = WorkRow();
    if (!exchange->m_bSaveAndValidate) {
        m_path.SetWindowText(RowText(work, elePath));
        m_literal.SetWindowText(RowText(work, eleSnippet));
        m_comments.SetWindowText(RowText(work, kCommentsField));
        m_field.SetCurSel(m_field.FindStringExact(-1, RowText(work, eleField)));
        for (std::size_t i = 0; i < 4; ++i) {
            m_accumulators[i].SetCurSel(
                m_accumulators[i].FindStringExact(-1, RowText(work, kAccumulatorFields[i])));
            const std::string code = RowText(work, kActionFields[i]);
            // Nothing to select: OnInitDialog has just refilled the list, so it has no selection.
            if (code.empty())
                continue;
            const AccumulatorAction* action = FindAccumulatorAction(code);
            if (action == nullptr) {
                m_actions[i].SetCurSel(-1);
                continue;
            }
            const int index = m_actions[i].FindStringExact(-1, action->text);
            m_actions[i].SetCurSel(index);
            // An action this mapping does not allow (a stored one from before a change of the element or
            // field) goes, so that OK does not store it again.
            if (index < 0 && !WriteRowText(work, kActionFields[i], "", FALSE)) {
                // End comes before Fail: OnInitDialog then sees UpdateData fail on a dialog that
                // has already ended and does not report a second error.
                End(kActionEmptyFailed);
                exchange->Fail();
                return;
            }
        }
        if (m_pOpenAutomatically != nullptr) {
            int check = *m_pOpenAutomatically ? 1 : 0;
            DDX_Check(exchange, kOpenAutomatically, check);
        }
        return;
    }
    std::string literal = m_literal.GetWindowText();
    // When trimming changed the literal, the control gets the new text too, so the user sees what
    // is stored.
    if (TrimLeadingBlanks(literal, '&') && literal != m_literal.GetWindowText())
        m_literal.SetWindowText(literal);
    // The first failed write stops the chain and fails the exchange, so SaveMapping returns and
    // the window stays open.
    BOOL stored = StoreText(elePath, m_path.GetWindowText()) && StoreText(eleField, SelectedText(m_field)) &&
                  StoreText(eleSnippet, literal) && StoreText(kCommentsField, m_comments.GetWindowText());
    for (std::size_t i = 0; stored && i < 4; ++i)
        stored = StoreText(kAccumulatorFields[i], SelectedText(m_accumulators[i])) &&
                 StoreText(kActionFields[i], SelectedCode(m_actions[i]));
    if (stored && m_pOpenAutomatically != nullptr) {
        // This flag belongs to the caller and not to the mapping: it is written through the
        // request's pointer instead of the work row.
        int check = *m_pOpenAutomatically ? 1 : 0;
        DDX_Check(exchange, kOpenAutomatically, check);
        *m_pOpenAutomatically = check != 0;
    }
    if (!stored)
        exchange->Fail();
}

// ---- the user's changes ----

BOOL CDlgMapElement::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // List changes count once the lists are loaded. A handler that fails ends the dialog with its
    // own code, which tells the page which kind of change went wrong.
    if (code == CBN_SELCHANGE && m_bReady) {
        for (int slot = 1; slot <= 4; ++slot) {
            if (id == kAccumulators[std::size_t(slot - 1)]) {
                if (!OnSelChangeAccumulator(slot))
                    End(kAccumulatorFailed);
                return TRUE;
            }
            if (id == kActions[std::size_t(slot - 1)]) {
                if (!OnSelChangeAction(slot))
                    End(kActionFailed);
                return TRUE;
            }
        }
        if (id == kField) {
            if (!OnSelChangeField())
                End(kFieldFailed);
            return TRUE;
        }
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kRepeat:
            // The value 6 selects the Repeat branch in SaveMapping; OK passes IDOK and ends the
            // dialog.
            SaveMapping(6);
            return TRUE;
        case kSpecialHandling:
            OnSpecialHandling();
            return TRUE;
        case kElementAttributes:
            OpenAttribWindowOf(AttribWindow::element);
            return TRUE;
        case kFieldAttributes:
            OpenAttribWindowOf(AttribWindow::field);
            return TRUE;
        default:
            break;
        }
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}

BOOL CDlgMapElement::OnSelChangeAccumulator(int slot) {
    const std::size_t i = std::size_t(slot - 1);
    CEDIObRow* work = WorkRow();
    const std::string chosen = SelectedText(m_accumulators[i]);
    const std::string old = RowText(work, kAccumulatorFields[i]);
    // The work row still holds the old name, which separates three cases: a first accumulator
    // enables the slot's action list, a removed one also empties and disables the action, and a
    // change from one name to another keeps the action.
    if (chosen == old)
        return TRUE;
    if (old.empty()) {
        m_actions[i].EnableWindow(TRUE);
    } else if (chosen.empty()) {
        // Setting the selection in code sends no CBN_SELCHANGE, so SetAction has to be called
        // here. Besides emptying the column it gives the mapping actions back to the other slots
        // if this slot held one.
        m_actions[i].SetCurSel(-1);
        if (!SetAction(slot, ""))
            return FALSE;
        m_actions[i].EnableWindow(FALSE);
    }
    return WriteRowText(work, kAccumulatorFields[i], chosen, FALSE);
}

BOOL CDlgMapElement::OnSelChangeAction(int slot) {
    const std::string code = SelectedCode(m_actions[std::size_t(slot - 1)]);
    // Choosing the stored action again changes neither the row nor the other lists.
    if (code == RowText(WorkRow(), kActionFields[std::size_t(slot - 1)]))
        return TRUE;
    return SetAction(slot, code);
}

BOOL CDlgMapElement::SetAction(int slot, const std::string& code) {
    // At most one slot may hold an action that maps. Take m_nMapSlot at 0: choosing a mapping
    // action in slot 2 removes such actions from lists 1, 3 and 4 and sets m_nMapSlot to 2;
    // changing slot 2 to a non-mapping action restores them and sets it back to 0. Going from one
    // mapping action to another within slot 2 touches no list.
    if (m_rights.mapAllowed) {
        const AccumulatorAction* action = code.empty() ? nullptr : FindAccumulatorAction(code);
        const bool maps = action != nullptr && action->maps;
        if (maps && m_nMapSlot != slot) {
            RemoveMapActions(slot);
            m_nMapSlot = slot;
        } else if (!maps && m_nMapSlot == slot) {
            if (!RestoreMapActions(slot))
                return FALSE;
            m_nMapSlot = 0;
        }
    }
    return StoreText(kActionFields[std::size_t(slot - 1)], code);
}

void CDlgMapElement::RemoveMapActions(int slot) {
    for (int other = 1; other <= 4; ++other) {
        if (other == slot)
            continue;
        CComboBox& list = ActionList(other);
        // Runs backwards because DeleteString moves later entries up. With mapping actions at 1
        // and 2, a forward loop would delete entry 1, find the old entry 2 now at 1, and skip it.
        for (int index = list.GetCount() - 1; index >= 0; --index) {
            const DWORD_PTR entry = list.GetItemData(index);
            if (entry < AccumulatorActionTable.size() && AccumulatorActionTable[entry].maps)
                list.DeleteString(UINT(index));
        }
    }
}

BOOL CDlgMapElement::RestoreMapActions(int slot) {
    // The slot giving up its mapping action still has the full list and is left out. The other
    // lists must have lost these entries before, or they would appear twice; SetAction ensures
    // this by calling here only for the current mapping slot.
    for (int other = 1; other <= 4; ++other) {
        if (other == slot)
            continue;
        CComboBox& list = ActionList(other);
        for (const AccumulatorAction& action : AccumulatorActionTable) {
            // Brings back mapping actions only, and those that also add only if the rights allow
            // adding. An entry with both maps and adds set stays out while addAllowed is not set.
            if (!action.maps || (action.adds && !m_rights.addAllowed))
                continue;
            const int index = list.AddString(action.text);
            if (index < 0) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kRestoreTextFailed);
                return FALSE;
            }
            if (list.SetItemData(index, DWORD_PTR(&action - AccumulatorActionTable.data())) < 0) {
                GetMessageLog().ReportMessage(kModule, __LINE__, kCreateFailed, kRestoreCodeFailed);
                return FALSE;
            }
        }
    }
    return TRUE;
}

BOOL CDlgMapElement::OnSelChangeField() {
    CEDIObRow* work = WorkRow();
    const std::string chosen = SelectedText(m_field);
    // The list offers a single field, so a change means either taking that field out or putting it
    // back.
    if (chosen == RowText(work, eleField))
        return TRUE;
    if (!WriteRowText(work, eleField, chosen, FALSE))
        return FALSE;
    if (!chosen.empty()) {
        // Field and path are kept together: the field returns with the path that Init remembered.
        m_path.SetWindowText(m_strRememberedPath);
        if (!StoreText(elePath, m_strRememberedPath))
            return FALSE;
        m_bFieldMapped = TRUE;
        if (m_bFieldAlwaysOpen)
            OpenAttribWindowOf(AttribWindow::field);
        else
            m_fieldButton.EnableWindow(TRUE);
        return TRUE;
    }
    m_path.SetWindowText("");
    if (!StoreText(elePath, ""))
        return FALSE;
    // Cleared before the field window is closed, because OnAttribWindow enables the field button
    // again on closing whenever a field still counts as mapped.
    m_bFieldMapped = FALSE;
    if (m_pFieldWindow != nullptr)
        m_pFieldWindow->OnClose();
    m_fieldButton.EnableWindow(FALSE);
    return TRUE;
}

// ---- the attribute windows and special handling ----

void CDlgMapElement::OpenAttribWindowOf(AttribWindow which) {
    // A reference to the member, so the window is already stored there while Open runs and
    // OpenAttribWindow can find it.
    std::unique_ptr<CDlgMapElementAttribWindow>& window =
        which == AttribWindow::element ? m_pElementWindow : m_pFieldWindow;
    if (window == nullptr) {
        try {
            if (which == AttribWindow::element)
                window = std::make_unique<CDlgMapElementAttrib>(*this);
            else
                window = std::make_unique<CDlgMapElementFldAttrib>(*this);
        } catch (...) {
            ReportCurrentException(kModule, __LINE__);
        }
        // A window that cannot be created or opened leaves the member null. The editor carries on
        // without it, and the next request tries again.
        if (window != nullptr && !window->Open())
            window.reset();
    }
    // Gives activation back to the editor, also when the attribute window was open already.
    SetActiveWindow();
}

void CDlgMapElement::OnAttribWindow(AttribWindow which, BOOL open) {
    CCtlButton& button = which == AttribWindow::element ? m_elementButton : m_fieldButton;
    if (open) {
        button.EnableWindow(FALSE);
        return;
    }
    // Moving the pointer leaves the member null, so a later request builds a new window. The
    // assignment also deletes a window parked here by an earlier close.
    m_pClosedWindow = std::move(which == AttribWindow::element ? m_pElementWindow : m_pFieldWindow);
    button.EnableWindow(which == AttribWindow::element || m_bFieldMapped);
}

CDlgMapElementAttribWindow* CDlgMapElement::OpenAttribWindow(AttribWindow which) const {
    return which == AttribWindow::element ? m_pElementWindow.get() : m_pFieldWindow.get();
}

void CDlgMapElement::SetAlwaysOpen(AttribWindow which, BOOL open) {
    (which == AttribWindow::element ? m_bElementAlwaysOpen : m_bFieldAlwaysOpen) = open;
}

void CDlgMapElement::OnSpecialHandling() {
    // On OK the special handling dialog has written its changes into the work row already; its end code
    // says nothing more.
    CDlgMapElementSpecial special(*this);
    if (special.Init(WorkRow()))
        special.DoModal();
}

// ---- storing and ending ----

void CDlgMapElement::SaveMapping(int result) {
    if (!UpdateData(TRUE))
        return;
    CEDIObRow* work = WorkRow();
    auto* mappings = dynamic_cast<CMapElementObject*>(m_pObject);
    // A rejected mapping leaves the dialog open with the entries still in the work row, and the
    // mapping row is untouched up to this point.
    if (mappings != nullptr &&
        (!mappings->ValidateMapping(work, int(m_nMapType), m_element.dataType, MappedFieldType()) ||
         !mappings->ValidateSpecialHandling(work, int(m_nMapType), MappedFieldType(), m_element.dataType,
                                            m_element.maxLength)))
        return;
    // Copies the columns changed since Init. Fields without a column of their own, with a negative
    // GetFieldColumn, are skipped. If a value is refused, the window stays open.
    for (int field = 0; field < m_pObject->GetFieldCount(); ++field)
        if (m_pObject->GetFieldColumn(field) >= 0 && work->IsColumnModified(field) &&
            !m_pMappingRow->SetValue(field, work->GetColumnType(field), work->GetValue(field), FALSE, TRUE))
            return;
    if (result == 6 && m_pParentWnd != nullptr) {
        ShowControls(FALSE);
        // A nonzero answer: the page has kept this mapping and called Init on the next one.
        if (m_pParentWnd->SendMessage(kRepeatMessage, 0, 0) != 0) {
            if (!OnInitDialog())
                End(kSetupFailed);
            return;
        }
        End(kRepeatRefused);
        return;
    }
    End(result);
}

void CDlgMapElement::End(int result) {
    // Attribute windows are closed and the controls unbound before the dialog is told to end.
    // Clearing m_bInitialised makes a later opening place the window again.
    ReleaseState(TRUE);
    m_bInitialised = FALSE;
    EndDialog(result);
}

void CDlgMapElement::OnCancel() {
    ReleaseState(TRUE);
    // Runs after ReleaseState, so the mark is taken back last. A document that was modified before
    // Init keeps its mark.
    if (!m_bWasModified && m_pManager != nullptr)
        m_pManager->SetModifiedFlag(FALSE);
    m_bInitialised = FALSE;
    EndDialog(IDCANCEL);
}

void CDlgMapElement::ReleaseState(BOOL save) {
    if (m_pFieldWindow != nullptr)
        m_pFieldWindow->OnClose();
    if (m_pElementWindow != nullptr)
        m_pElementWindow->OnClose();
    // Comes after both closes, since a window closed through OnAttribWindow is parked in this
    // member.
    m_pClosedWindow.reset();
    // From here on, data exchange and list changes are ignored while the controls are being
    // unbound.
    m_bReady = FALSE;
    // The controls let go of the work row before it is deleted.
    if (m_bAttached)
        BindControls(nullptr);
    CEDIDialog::ReleaseState(save);
}

void CDlgMapElement::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect rect;
        GetWindowRect(&rect);
        // Order and types must match the reading below; another value here needs the same change
        // there.
        ar << kStateVersion << LONG(m_bElementAlwaysOpen) << LONG(m_bFieldAlwaysOpen) << LONG(rect.left)
           << LONG(rect.top);
        return;
    }
    LONG version = 0;
    LONG elementAlwaysOpen = 0;
    LONG fieldAlwaysOpen = 0;
    LONG left = 0;
    LONG top = 0;
    try {
        // Reads into local variables first, so a record that breaks off halfway leaves the two
        // always-open flags as they were.
        ar >> version >> elementAlwaysOpen >> fieldAlwaysOpen >> left >> top;
    } catch (...) {
        // A broken record places the window afresh; the caller reports it.
        m_nStoredLeft = m_nNoPosition;
        m_nStoredTop = m_nNoPosition;
        throw;
    }
    m_bElementAlwaysOpen = elementAlwaysOpen != 0;
    m_bFieldAlwaysOpen = fieldAlwaysOpen != 0;
    m_nStoredLeft = left;
    m_nStoredTop = top;
}

void InstallMapElementEditor() {
    // Registers a factory: each call creates a new editor for the given page and hands its
    // ownership to the caller.
    InstallMapQualifyDialog(MapQualifyDialog::elementEditor,
                            [](CWnd* page) { return std::make_unique<CDlgMapElement>(page); });
}
