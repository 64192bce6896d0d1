/*
 * Runs the General page of a trading partner: it binds the controls to the row, exchanges their
 * values and opens the network options and control number lists. OnInitDialog attaches the
 * controls first, LoadPage then binds them and fills the network list, and DoDataExchange moves
 * values between screen and row. Two buttons depend on these values: ApplyControlNumberRule judges
 * the control number button by what is on screen, LoadPage by what is in the row.
 * m_bNetworksLoaded guards the network list against needless reading, and setup steps that fail
 * close the editor.
 */
#include "partner/ProfTPTabPageGeneral.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/QueryResultWindow.h"
#include "partner/ControlNumberReceiver.h"
#include "partner/PartnerOptionDlg.h"
#include "partner/UsageFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/ObjectNotice.h"

#include <iterator>
#include <memory>
#include <string>

IMPLEMENT_DYNCREATE(CProfTPTabPageGeneral, CEDIEditTabPage)

namespace {
// The partner object's validation uses the same field numbers from its own constants, so both sets
// must stay in step.
constexpr int kNicknameField = 0;
constexpr int kNetworkField = 1;
constexpr int kAccountField = 4;
constexpr int kUserField = 5;
constexpr int kQualifierField = 6;
constexpr int kInterchangeIdField = 7;
constexpr int kDescriptionField = 60;
constexpr int kInterchangeMaskField = 61;
constexpr int kGroupMaskField = 62;
constexpr int kTransactionMaskField = 63;
constexpr int kTypeField = 64;
constexpr int kNetworkProfilesRelation = 1;
constexpr int kNetworkProfileKind = 102;
constexpr int kControlNumberKind = 204;
constexpr int kCommentsPage = 6;
constexpr UINT kCommentsHelpId = 387;
constexpr char kDialGatewayPrefix[] = "RUZ";

// The drop-down values of the masks; "n", "m" and "o" stand for digits the user types in their place.
constexpr const char* kGroupMasks[] = {"C", "V", "I", "In", "InC", "InV", nullptr};
constexpr const char* kTransactionMasks[] = {"G",    "Gn",   "C",     "V",     "Vn",     "GnC",
                                             "GnV",  "GnVm", "I",     "In",    "InC",    "InV",
                                             "InVm", "InGm", "InGmC", "InGmV", "InGmVo", nullptr};

using Page = CProfTPTabPageGeneral;
// The type buttons in the order of the type they stand for.
constexpr int kTypeRadios[] = {Page::kEdiRadio, Page::kApplicationRadio, Page::kBothRadio};
// The controls whose text changes can change whether the partner is addressed.
constexpr int kAddressEdits[] = {Page::kQualifierEdit, Page::kInterchangeIdEdit, Page::kAccountEdit,
                                 Page::kUserEdit};

// Loading shows the field's text; saving stores a changed text (the object's save checks it).
void ExchangeField(CDataExchange* exchange, int controlId, CEDIObRow* row, int field, BOOL combo) {
    std::string text = CtlFieldText(row, field);
    // The stored text is kept aside because the exchange overwrites text with the control's
    // content when saving.
    const std::string stored = text;
    if (combo)
        DDX_CtlCBString(exchange, controlId, text);
    else
        DDX_Text(exchange, controlId, text);
    // An unchanged text is not written, so saving a page nobody typed in sets none of these
    // fields. When loading, nothing is written at all.
    if (exchange->m_bSaveAndValidate && text != stored)
        row->SetValue(field, tcText, &text, FALSE, TRUE);
}

std::string WithoutLeadingBlanks(const std::string& text) {
    // Only blanks in front are cut: "  AB 1 " becomes "AB 1 ", and a text of blanks alone becomes
    // empty.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}
} // namespace

CProfTPTabPageGeneral::CProfTPTabPageGeneral() {
    MapCommand(
        kNetworkCombo, [this] { OnNetworkChosen(); }, CBN_SELCHANGE);
    MapCommand(kOptionsButton, [this] { OnOptions(); });
    MapCommand(kControlNumbersButton, [this] { OnControlNumbers(); });
    // The rule is applied while the user types, so the button follows the address before anything
    // is stored.
    for (int id : kAddressEdits)
        MapCommand(
            UINT(id), [this] { ApplyControlNumberRule(); }, EN_CHANGE);
    for (int id : kTypeRadios)
        MapCommand(UINT(id), [this] { ApplyControlNumberRule(); });
    // Bound edits tell their owner of every stored change too.
    MapMessage(kCtlValueChanged, [this](WPARAM, LPARAM) {
        // The row may have changed without an edit notice from a control, so the rule is applied
        // here as well.
        ApplyControlNumberRule();
        return LRESULT(0);
    });
}

BOOL CProfTPTabPageGeneral::OnInitDialog() {
    // The chain stops at the first control that fails. The mask lists are filled at its end
    // because their combo boxes must be attached by then.
    const BOOL attached = m_nicknameEdit.Attach(kNicknameEdit, this, kCtlUpperCase | kCtlWriteThrough) &&
                          m_networkCombo.Attach(kNetworkCombo, this, kCtlDeleteClears) &&
                          m_optionsButton.Attach(kOptionsButton, this, 0) &&
                          m_qualifierEdit.Attach(kQualifierEdit, this, kCtlUpperCase) &&
                          m_interchangeIdEdit.Attach(kInterchangeIdEdit, this, kCtlUpperCase) &&
                          m_interchangeMaskEdit.Attach(kInterchangeMaskEdit, this, 0) &&
                          m_groupMaskCombo.Attach(kGroupMaskCombo, this, 0) &&
                          m_transactionMaskCombo.Attach(kTransactionMaskCombo, this, 0) &&
                          m_applicationRadio.Attach(kApplicationRadio, this, 0) &&
                          m_ediRadio.Attach(kEdiRadio, this, 0) && m_bothRadio.Attach(kBothRadio, this, 0) &&
                          m_descriptionEdit.Attach(kDescriptionEdit, this, 0) &&
                          m_accountEdit.Attach(kAccountEdit, this, kCtlUpperCase) &&
                          m_userEdit.Attach(kUserEdit, this, kCtlUpperCase) &&
                          m_controlNumbersButton.Attach(kControlNumbersButton, this, 0) &&
                          m_groupMaskCombo.FillFromStrings(kGroupMasks, TRUE) &&
                          m_transactionMaskCombo.FillFromStrings(kTransactionMasks, TRUE);
    if (!attached) {
        CloseEditorOnFailure();
        return FALSE;
    }
    const BOOL initialised = CEDIEditTabPage::OnInitDialog();
    // The marker has reported a picture it could not load.
    if (!m_nicknameMarker.Load(kNicknameMarker, this)) {
        CloseEditorOnFailure();
        return FALSE;
    }
    // A new partner starts as an EDI partner. DoDataExchange leaves this check mark alone when it
    // loads a new partner.
    if (m_pDocument != nullptr && m_pDocument->GetAction() == CEDIObManager::actionNew)
        m_ediRadio.SetCheck(BST_CHECKED);
    return initialised;
}

BOOL CProfTPTabPageGeneral::LoadPage() {
    // Everything below needs a row, so a page without one closes the editor just like a failed
    // base load.
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr) {
        CloseEditorOnFailure();
        return FALSE;
    }
    const BOOL isNew = m_pDocument->GetAction() == CEDIObManager::actionNew;
    const struct {
        CCtlBoundEdit& edit;
        int field;
    } edits[] = {{m_nicknameEdit, kNicknameField},
                 {m_descriptionEdit, kDescriptionField},
                 {m_qualifierEdit, kQualifierField},
                 {m_interchangeIdEdit, kInterchangeIdField},
                 {m_accountEdit, kAccountField},
                 {m_userEdit, kUserField},
                 {m_interchangeMaskEdit, kInterchangeMaskField}};
    BOOL bound = TRUE;
    // After the first failed binding the remaining edits are skipped, and the editor is closed
    // below.
    for (const auto& edit : edits)
        bound = bound && edit.edit.AddBinding(m_pDocument, m_pObject, m_pRow, edit.field, TRUE, TRUE);
    bound = bound && m_networkCombo.SetBinding(m_pDocument, m_pObject, m_pRow, kNetworkField, TRUE) &&
            m_groupMaskCombo.SetBinding(m_pDocument, m_pObject, m_pRow, kGroupMaskField, TRUE) &&
            m_transactionMaskCombo.SetBinding(m_pDocument, m_pObject, m_pRow, kTransactionMaskField, TRUE);
    if (!bound || !LoadNetworkList()) {
        CloseEditorOnFailure();
        return FALSE;
    }
    // The address comes from the row here, while ApplyControlNumberRule takes it from the
    // controls.
    const PartnerAddress address{
        int(UsageFieldNumber(m_pRow, kTypeField)), CtlFieldText(m_pRow, kQualifierField),
        CtlFieldText(m_pRow, kInterchangeIdField), CtlFieldText(m_pRow, kNetworkField),
        CtlFieldText(m_pRow, kAccountField),       CtlFieldText(m_pRow, kUserField)};
    // Both conditions must hold: a complete address does not enable the button in a read-only
    // editor.
    m_controlNumbersButton.EnableWindow(m_pDocument->IsEditable() && HasControlNumberKey(address));
    // A new partner starts with this button disabled; choosing a network enables it through
    // OnNetworkChosen.
    m_optionsButton.EnableWindow(!isNew && !address.network.empty());
    // The Comments page can be absent, in which case there is no help id to set.
    if (CTabPage* comments = GetPage(kCommentsPage))
        comments->SetHelpID(kCommentsHelpId);
    // The set is closed last, after the network list has been read through the row's relation.
    m_pObject->CloseSet();
    return TRUE;
}

void CProfTPTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // An exchange can come before LoadPage has supplied a row; there is nothing to move then.
    if (m_pRow == nullptr)
        return;
    ExchangeField(exchange, kNicknameEdit, m_pRow, kNicknameField, FALSE);
    ExchangeField(exchange, kQualifierEdit, m_pRow, kQualifierField, FALSE);
    // Blanks typed before the account or user ID would make another address on the network.
    if (exchange->m_bSaveAndValidate)
        for (int id : {int(kAccountEdit), int(kUserEdit)})
            SetDlgItemText(id, WithoutLeadingBlanks(GetDlgItemText(id)));
    // The account and user ID are exchanged after the trimming above, so the trimmed text is what
    // is compared with the row and stored.
    ExchangeField(exchange, kAccountEdit, m_pRow, kAccountField, FALSE);
    ExchangeField(exchange, kUserEdit, m_pRow, kUserField, FALSE);
    ExchangeField(exchange, kDescriptionEdit, m_pRow, kDescriptionField, FALSE);
    ExchangeField(exchange, kNetworkCombo, m_pRow, kNetworkField, TRUE);
    ExchangeField(exchange, kInterchangeIdEdit, m_pRow, kInterchangeIdField, FALSE);
    ExchangeField(exchange, kInterchangeMaskEdit, m_pRow, kInterchangeMaskField, FALSE);
    ExchangeField(exchange, kGroupMaskCombo, m_pRow, kGroupMaskField, TRUE);
    ExchangeField(exchange, kTransactionMaskCombo, m_pRow, kTransactionMaskField, TRUE);
    // A new partner keeps the type checked when the page opened.
    if (!exchange->m_bSaveAndValidate && m_pDocument->GetAction() == CEDIObManager::actionNew)
        return;
    // The stored number is also the index of the radio button counted from kEdiRadio: 0 is EDI, 1
    // application, 2 both.
    const LONG stored = UsageFieldNumber(m_pRow, kTypeField);
    int type = int(stored);
    DDX_CtlRadio(exchange, kEdiRadio, type);
    // An index below 0 means that no button is checked and must not reach the row. With 0 stored
    // and the third button checked, type is 2 and is written as a small integer.
    if (exchange->m_bSaveAndValidate && type >= 0 && type != stored) {
        const LONG chosen = type;
        m_pRow->SetValue(kTypeField, tcSmallInt, &chosen, FALSE, TRUE);
    }
    // The edits filled above applied the rule before their type was checked.
    if (!exchange->m_bSaveAndValidate)
        ApplyControlNumberRule();
}

void CProfTPTabPageGeneral::ApplyControlNumberRule() {
    // EDI is the fallback: type is 0 when kEdiRadio is checked and also while none of the three
    // is.
    const int type = m_applicationRadio.GetCheck() == BST_CHECKED ? 1
                     : m_bothRadio.GetCheck() == BST_CHECKED      ? 2
                                                                  : 0;
    // Reading the controls instead of the row lets the button react to text that has not been
    // saved yet.
    const PartnerAddress address{type,
                                 GetDlgItemText(kQualifierEdit),
                                 GetDlgItemText(kInterchangeIdEdit),
                                 GetDlgItemText(kNetworkCombo),
                                 GetDlgItemText(kAccountEdit),
                                 GetDlgItemText(kUserEdit)};
    // Notices can arrive while the page has no document; the button is simply disabled then.
    m_controlNumbersButton.EnableWindow(m_pDocument != nullptr && m_pDocument->IsEditable() &&
                                        HasControlNumberKey(address));
}

// The combo box sends no notice when its list opens, so the IDs are read with the page and again after a
// network profile changed.
BOOL CProfTPTabPageGeneral::LoadNetworkList() {
    // Without an object or row this counts as success but leaves the flag unset, so a later call
    // still reads the list.
    if (m_bNetworksLoaded || m_pObject == nullptr || m_pRow == nullptr)
        return TRUE;
    CEDIObject* networks = nullptr;
    std::vector<CEDIObRow*> rows;
    const BOOL filled = LoadChildCombo(kNetworkProfilesRelation, networks, rows, m_networkCombo, 0, TRUE);
    // The loaded rows belong to this method and are deleted even after a failed fill; the combo
    // box has its texts by now.
    for (CEDIObRow* row : rows)
        delete row;
    // The child set is detached from the row and deleted, so a later read opens the relation anew.
    delete m_pRow->TakeChildObject(kNetworkProfilesRelation);
    // A failed read leaves the flag FALSE, so the next call tries again.
    m_bNetworksLoaded = filled;
    return filled;
}

void CProfTPTabPageGeneral::OnNetworkChosen() {
    // GetCurSel gives -1 when nothing is selected, and the options button is then disabled.
    m_optionsButton.EnableWindow(m_networkCombo.GetCurSel() >= 0);
    ApplyControlNumberRule();
}

// The partner's network settings in the dialog of its network: the dial gateway's or the addressing of any
// other network (none chosen included). Whatever the dialog changed is saved with the partner.
void CProfTPTabPageGeneral::OnOptions() {
    if (m_pRow == nullptr)
        return;
    const std::string network = m_networkCombo.GetWindowText();
    std::unique_ptr<CPartnerOptionDlg> dialog;
    // The terminating null is left out of the length, so three characters are compared, with case:
    // "RUZ01" opens the dial gateway dialog, while "RU", "ruz01" and an empty text open the other
    // one.
    if (network.compare(0, std::size(kDialGatewayPrefix) - 1, kDialGatewayPrefix) == 0)
        dialog = std::make_unique<CDialGatewayDlg>();
    else
        dialog = std::make_unique<CNetAddressDlg>();
    // A copy that cannot be made shows an empty dialog whose OK writes nothing.
    dialog->SetObject(m_pRow);
    dialog->DoModal();
}

void CProfTPTabPageGeneral::OnControlNumbers() {
    try {
        // The save query comes first because the list is built from the row, not from the
        // controls; if it returns FALSE, no list opens.
        if (m_pRow == nullptr || m_pObject == nullptr || !m_pDocument->QuerySaveObject(FALSE, FALSE))
            return;
        const std::string nickname = CtlFieldText(m_pRow, kNicknameField);
        // The type decides the key of the list: an EDI partner's numbers are found by interchange
        // receiver, those of other types by nickname.
        const LONG type = UsageFieldNumber(m_pRow, kTypeField);
        const PartnerAddress address{int(type),
                                     CtlFieldText(m_pRow, kQualifierField),
                                     CtlFieldText(m_pRow, kInterchangeIdField),
                                     CtlFieldText(m_pRow, kNetworkField),
                                     CtlFieldText(m_pRow, kAccountField),
                                     CtlFieldText(m_pRow, kUserField)};
        std::unique_ptr<CQuery> query;
        // The values are bound to the conditions' markers when the list runs, never written into its text.
        if (type == 0) {
            // The receiver is worked out from the whole address, so its qualifier and ID need not
            // be the partner's own fields 6 and 7.
            const InterchangeReceiver receiver = ControlNumberReceiver(address);
            query = std::make_unique<CQuery>("EDI Control Numbers", kControlNumberKind);
            // Filter values go by marker position, qualifier 0 and ID 1, but parameters by column,
            // qualifier 1 and ID 2. Mixing the two numberings would swap the values. A failed step
            // leaves without a window.
            if (!query->Load() || query->IsMissing() || !query->BindFilterValue(0, receiver.qualifier) ||
                !query->BindFilterValue(1, receiver.id) || !query->AddParameter(&receiver.id, 2, tcText) ||
                !query->AddParameter(&receiver.qualifier, 1, tcText) ||
                !query->AddParameter(&type, 7, tcSmallInt))
                return;
        } else {
            query = std::make_unique<CQuery>("Control Numbers", kControlNumberKind);
            // One marker is enough here, since the nickname alone selects the numbers; the type
            // again goes to column 7.
            if (!query->Load() || query->IsMissing() || !query->BindFilterValue(0, nickname) ||
                !query->AddParameter(&nickname, 0, tcText) || !query->AddParameter(&type, 7, tcSmallInt))
                return;
        }
        // The window takes over the query, so query is empty after this call.
        ShowQueryResultWindow(std::move(query), m_pObject->GetLogicalDB());
    } catch (...) {
        // The command ends without a message of its own.
    }
}

BOOL CProfTPTabPageGeneral::SetOthersReadOnly(BOOL readOnly) {
    // The nickname is left out on purpose of the key rule: LockKeyFields sets it. The chain stops
    // at the first failure, leaving later controls as they were, so the caller must treat FALSE as
    // fatal.
    return m_descriptionEdit.SetReadOnly(readOnly) && m_networkCombo.SetReadOnly(readOnly) &&
           m_interchangeMaskEdit.SetReadOnly(readOnly) && m_groupMaskCombo.SetReadOnly(readOnly) &&
           m_transactionMaskCombo.SetReadOnly(readOnly) && m_qualifierEdit.SetReadOnly(readOnly) &&
           m_accountEdit.SetReadOnly(readOnly) && m_userEdit.SetReadOnly(readOnly) &&
           m_interchangeIdEdit.SetReadOnly(readOnly) && m_ediRadio.SetReadOnly(readOnly) &&
           m_applicationRadio.SetReadOnly(readOnly) && m_bothRadio.SetReadOnly(readOnly);
}

void CProfTPTabPageGeneral::LockKeyFields(BOOL lock) {
    CEDIEditTabPage::LockKeyFields(lock);
    // The marker shows only while the nickname can be typed.
    m_nicknameMarker.Show(!lock);
    if (!m_nicknameEdit.SetReadOnly(lock))
        CloseEditorOnFailure();
}

void CProfTPTabPageGeneral::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // The argument is inverted, since an editable page needs controls that are not read-only. On
    // failure the editor closes and the key is not touched.
    if (!SetOthersReadOnly(!editable)) {
        CloseEditorOnFailure();
        return;
    }
    // The nickname stays open only for an editable, new partner. For an existing one editable TRUE
    // still gives lock TRUE, so its other fields can be changed but not its key.
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CProfTPTabPageGeneral::OnObjectNotify(const ObjectNotice* notice) {
    if (notice == nullptr || notice->kind != ObjectNotice::recordChanged || m_pObject == nullptr)
        return;
    // Notice data of another class gives a null pointer here and is ignored below.
    const auto* change = dynamic_cast<const CObjectChange*>(static_cast<CObject*>(notice->data));
    // A network profile of this system changed: the next drop-down reads the list again.
    if (change != nullptr && change->m_nObjectType == kNetworkProfileKind &&
        change->m_pSystem == m_pObject->GetLogicalDB()) {
        // The flag has to be cleared first, otherwise LoadNetworkList would return at once. The
        // list is then read again right here, without waiting for the user to open it.
        m_bNetworksLoaded = FALSE;
        if (!LoadNetworkList())
            CloseEditorOnFailure();
    }
}

void CProfTPTabPageGeneral::CloseEditorOnFailure() {
    // A page that has no edit view has no editor to close, and the call does nothing.
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}
