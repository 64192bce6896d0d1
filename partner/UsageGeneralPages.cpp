/*
 * Runs the General page of the send and of the receive usage from tables: controls, markers and
 * lists for the base page, and the key roles (map, EDI side, application side) for the code both
 * share. LockKeyFields turns the row's current map, nicknames and partner type into markers and
 * read-only keys. Choosing a map fills a dependent edit and, on the receive page, enables and
 * reloads the envelope profiles. On the send page the internal ID and the receiving nickname steer
 * each other. The receive page keeps the acknowledgment in m_ack from BindPage until SavePage
 * writes it to the row.
 */
#include "partner/UsageGeneralPages.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "partner/EnvelopeProfileKinds.h"
#include "partner/PartnerNicknames.h"
#include "partner/UsageChoiceTexts.h"
#include "partner/UsageFields.h"
#include "partner/UsageIndicatorExchange.h"
#include "partner/UsageKeyLayout.h"
#include "partner/UsageKinds.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"

IMPLEMENT_DYNAMIC(CUsageGeneralPage, CProfTabPageGeneral)
IMPLEMENT_DYNCREATE(CTPSendUsgTabPageGen, CUsageGeneralPage)
IMPLEMENT_DYNCREATE(CTPRecUsgTabPageGen, CUsageGeneralPage)

namespace {
constexpr int kNewAction = 1;
// AfterMapChosen and LoadEnvelopeProfiles read the map from the row, not from the list, so a
// choice has to reach the row at once.
constexpr DWORD kStoresAtOnce = kCtlWriteThrough;
constexpr int kMapRelation = 0;
// The relations of every partner; the nickname lists read the partners by their own query.
constexpr int kSendPartnerRelation = 2;
constexpr int kReceivePartnerRelation = 1;
constexpr int kReceiveFirstProfileRelation = 4;
constexpr const char* kAnyPartner = "ANY";
constexpr const char* kKnownPartner = "KNOWN";
// A generic usage names its partners by a routing code that begins with this.
constexpr char kRoutingCodeMark = '&';

constexpr const char* kKnownOnly[] = {kKnownPartner};
constexpr const char* kKnownOrGeneric[] = {kKnownPartner, "&"};
constexpr const char* kAckTypes[] = {"997", "999", "997V35", "997V37", "CONTRL", "CONTV21", nullptr};

// Object kinds whose writing makes a list be read again. The send page's map list names none, so a
// written map refreshes only the receive page's list.
constexpr int kMapKinds[] = {500};
constexpr int kPartnerKinds[] = {200};

std::string SelectedText(const CComboBox& combo) {
    std::string text;
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}

void StoreUnvalidated(CEDIObRow* row, int field, const std::string& text) {
    row->SetValue(field, tcText, &text, FALSE, FALSE);
}

namespace snd {
using P = CTPSendUsgTabPageGen;
using namespace usage::snd;
constexpr int kAckExpected = 11;
constexpr int kLogApplication = 13;
constexpr int kPartnerType = 29;

constexpr ProfPageControl kControls[] = {
    {P::kMapList, ProfControlKind::DbList, kMap, kStoresAtOnce, true},
    {P::kDataFormatEdit, ProfControlKind::Edit, kDataFormat, kStoresAtOnce, false},
    {P::kInternalIdEdit, ProfControlKind::Edit, kInternalId, kStoresAtOnce, true},
    {P::kReceivingList, ProfControlKind::DbList, kReceiverNickname, kStoresAtOnce, true},
    {P::kSendingList, ProfControlKind::DbList, kSenderNickname, kStoresAtOnce, true},
    {P::kAckExpectedCheck, ProfControlKind::Check, kAckExpected, 0, false},
    {P::kLogCheck, ProfControlKind::Check, kLogApplication, 0, false},
    {P::kActivateCheck, ProfControlKind::Check, kActive, 0, false},
};
constexpr ProfPageMarker kMarkers[] = {
    {P::kMapMarker, ProfMarkerRule::Page},
    {P::kReceivingMarker, ProfMarkerRule::Page},
    {P::kSendingMarker, ProfMarkerRule::Page},
};
constexpr ProfDbList kLists[] = {
    {P::kMapList, kMapRelation, 0, true, ProfListFill::PageOwnRule, {}, true},
    {P::kReceivingList, kSendPartnerRelation, 0, false, ProfListFill::PageOwnRule, kPartnerKinds, true},
    {P::kSendingList, kSendPartnerRelation, 0, false, ProfListFill::PageOwnRule, kPartnerKinds, true},
};
} // namespace snd

namespace rcv {
using P = CTPRecUsgTabPageGen;
using namespace usage::rcv;
constexpr int kLogApplication = 14;
constexpr int kInternalId = 5;
constexpr int kAckTransaction = 12;
constexpr int kPartnerType = 33;

// The acknowledgment list and the group-level check share one field. Both are own kinds: BindPage
// splits the field into m_ack and SavePage joins it again.
constexpr ProfPageControl kControls[] = {
    {P::kMapList, ProfControlKind::DbList, kMap, kStoresAtOnce, true},
    {P::kTransactionEdit, ProfControlKind::Edit, kTransaction, 0, false},
    {P::kInternalIdEdit, ProfControlKind::Edit, kInternalId, 0, false},
    {P::kSendingList, ProfControlKind::DbList, kSenderNickname, kStoresAtOnce, true},
    {P::kReceivingList, ProfControlKind::DbList, kReceiverNickname, kStoresAtOnce, true},
    {P::kSenderEdit, ProfControlKind::Edit, kSender, 0, true},
    {P::kReceiverEdit, ProfControlKind::Edit, kReceiver, 0, true},
    {P::kReleaseEdit, ProfControlKind::Edit, kRelease, 0, true},
    {P::kVersionEdit, ProfControlKind::Edit, kVersion, 0, true},
    {P::kAgencyEdit, ProfControlKind::Edit, kAgency, 0, true},
    {P::kEnvelopeProfileList, ProfControlKind::DbList, kEnvelopeProfile, kCtlDeleteClears, false},
    {P::kAckTypeList, ProfControlKind::OwnList, kAckTransaction, kCtlDeleteClears, false, kAckTypes},
    {P::kGroupLevelCheck, ProfControlKind::OwnCheck, kAckTransaction, 0, false},
    {P::kLogCheck, ProfControlKind::Check, kLogApplication, 0, false},
    {P::kActivateCheck, ProfControlKind::Check, kActive, 0, false},
};
constexpr ProfPageMarker kMarkers[] = {
    {P::kMapMarker, ProfMarkerRule::Page},
    {P::kSendingMarker, ProfMarkerRule::Page},
    {P::kReceivingMarker, ProfMarkerRule::Page},
};
constexpr ProfDbList kLists[] = {
    {P::kMapList, kMapRelation, 0, true, ProfListFill::PageOwnRule, kMapKinds, true},
    {P::kSendingList, kReceivePartnerRelation, 0, false, ProfListFill::PageOwnRule, kPartnerKinds, true},
    {P::kReceivingList, kReceivePartnerRelation, 0, false, ProfListFill::PageOwnRule, kPartnerKinds, true},
};
} // namespace rcv
} // namespace

// The key controls are disabled rather than made read-only, as the markers beside them are.
const ProfPageForm CTPSendUsgTabPageGen::kForm = {kDialogId,     0,           snd::kControls,
                                                  snd::kMarkers, snd::kLists, true};
// The first three arrays are indexed by UsageKeyRole and must keep the order map, EDI side,
// application side. On a send usage the receiver is the EDI side and the sender the application
// side.
const UsageGeneralForm CTPSendUsgTabPageGen::kUsageForm = {
    {kMapList, kReceivingList, kSendingList},
    {kMapMarker, kReceivingMarker, kSendingMarker},
    {usage::snd::kMap, usage::snd::kReceiverNickname, usage::snd::kSenderNickname},
    snd::kPartnerType,
    usage::snd::kIndicator,
    {kTestRadio, kProductionRadio, kInformationRadio},
    kDataFormatEdit,
    mapfield::headAdfId,
    kKnownOnly,
};

const ProfPageForm CTPRecUsgTabPageGen::kForm = {kDialogId,     0,           rcv::kControls,
                                                 rcv::kMarkers, rcv::kLists, true};
// The EDI side of a receive usage is its sender, so the nicknames stand the other way round than
// on the send page.
const UsageGeneralForm CTPRecUsgTabPageGen::kUsageForm = {
    {kMapList, kSendingList, kReceivingList},
    {kMapMarker, kSendingMarker, kReceivingMarker},
    {usage::rcv::kMap, usage::rcv::kSenderNickname, usage::rcv::kReceiverNickname},
    rcv::kPartnerType,
    usage::rcv::kIndicator,
    {kTestRadio, kProductionRadio, kInformationRadio},
    kTransactionEdit,
    mapfield::headTrnId,
    kKnownOrGeneric,
};

// ---- the pattern of both pages ----

CUsageGeneralPage::CUsageGeneralPage(const ProfPageForm& form, const UsageGeneralForm& usage,
                                     CRuleMapList::WorkMaps workMaps)
    : CProfTabPageGeneral(form), m_usage(usage), m_maps(workMaps) {
    // The message arrives for any bound control of the page, so the control ID has to pick out the
    // map list.
    MapMessage(kCtlValueChanged, [this](WPARAM control, LPARAM) {
        if (int(control) == m_usage.keyControls[kUsageMapKey])
            OnMapChosen();
        return LRESULT(0);
    });
}

BOOL CUsageGeneralPage::IsNewUsage() const {
    return m_pDocument != nullptr && m_pDocument->GetAction() == kNewAction;
}

// Touches only a new usage that has no map yet; once a map stands in the row, binding the page
// again keeps the nicknames.
void CUsageGeneralPage::BindPage() {
    if (!IsNewUsage() || !CtlFieldText(m_pRow, m_usage.fields[kUsageMapKey]).empty())
        return;
    // The partner a new usage was made for stands on its side; the other side is the user's to name.
    const LONG type = UsageFieldNumber(m_pRow, m_usage.partnerTypeField);
    if (type == kApplicationPartnerType)
        return;
    // Type 2 falls through and clears both nicknames. Type 0 clears the application side alone,
    // and so does an empty type field, because UsageFieldNumber reads it as 0.
    if (type == kBothSidesPartnerType)
        StoreUnvalidated(m_pRow, m_usage.fields[kUsageEdiNickname], "");
    StoreUnvalidated(m_pRow, m_usage.fields[kUsageApplicationNickname], "");
}

BOOL CUsageGeneralPage::ReleasePage() {
    m_maps.Release();
    for (int id : m_usage.keyControls)
        if (CCtlBoundComboBox* combo = Combo(id))
            combo->SetCurSel(-1);
    return CProfTabPageGeneral::ReleasePage();
}

// The indicator radios are in neither control table, so the base exchange does not cover them.
// Without a row there is nothing to show or store.
void CUsageGeneralPage::DoDataExchange(CDataExchange* exchange) {
    CProfTabPageGeneral::DoDataExchange(exchange);
    if (m_pRow != nullptr)
        ExchangeUsageIndicator(exchange, m_pRow, m_usage.indicatorField, m_usage.indicatorRadios[0]);
}

// Both pages mark exactly their three key lists PageOwnRule. An ID that is neither the map nor the
// EDI list is taken for the application list, so a further list of this kind would need its own
// branch.
BOOL CUsageGeneralPage::FillOwnList(int controlId) {
    CCtlBoundComboBox* combo = Combo(controlId);
    if (combo == nullptr || m_pRow == nullptr)
        return FALSE;
    if (controlId == m_usage.keyControls[kUsageMapKey])
        return m_maps.Load(m_pRow, *combo);
    CEDILogicalDB* system = m_pObject != nullptr ? m_pObject->GetLogicalDB() : nullptr;
    if (controlId == m_usage.keyControls[kUsageEdiNickname])
        return FillPartnerNicknames(system, *combo, kEdiPartnerWhere, m_usage.ediNicknameExtras);
    return FillPartnerNicknames(system, *combo, kApplicationPartnerWhere, kKnownOnly);
}

// The remembered flag is read through IsEditable by the receive page's AfterKeyLock, which would
// work with the old state if the keys were locked or opened first.
void CUsageGeneralPage::ShowPageMarkers(BOOL editable) {
    m_bEditable = editable;
    for (int id : m_usage.indicatorRadios)
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(editable);
}

// The flag is set before anything else because the send page's change handlers test it. Without a
// row only the base class's part is done, so AfterKeyLock can rely on m_pRow.
void CUsageGeneralPage::LockKeyFields(BOOL lock) {
    m_bKeysLocked = lock;
    CProfTabPageGeneral::LockKeyFields(lock);
    if (m_pRow == nullptr)
        return;
    // "ANY" on the application side names no particular partner, so together with an empty EDI
    // side it still counts as open.
    const std::string application = CtlFieldText(m_pRow, m_usage.fields[kUsageApplicationNickname]);
    const bool open = CtlFieldText(m_pRow, m_usage.fields[kUsageEdiNickname]).empty() &&
                      (application.empty() || application == kAnyPartner);
    // Example: keys open, no map, type 0, EDI nickname "P1". The nicknames are not open, so the
    // map and the application side get markers and the EDI side becomes read-only.
    const UsageKeyLayout layout =
        UsageKeyLayoutFor(lock != FALSE, !CtlFieldText(m_pRow, m_usage.fields[kUsageMapKey]).empty(), open,
                          int(UsageFieldNumber(m_pRow, m_usage.partnerTypeField)));
    for (int role = 0; role < kUsageKeyRoles; ++role) {
        ShowMarker(m_usage.markers[role], layout.markerShown[role]);
        // This step can only close further keys; it makes none writable. The first failure ends
        // the work, so the remaining roles and AfterKeyLock are skipped.
        if (!lock && layout.readOnly[role] && !SetControlReadOnly(m_usage.keyControls[role], TRUE)) {
            FailEditor();
            return;
        }
    }
    if (!AfterKeyLock(lock))
        FailEditor();
}

// Looks the selected name up among the loaded map rows and copies one column of that row: the send
// page puts headAdfId into the data format, the receive page headTrnId into the transaction.
void CUsageGeneralPage::OnMapChosen() {
    CCtlBoundComboBox* map = Combo(m_usage.keyControls[kUsageMapKey]);
    if (map == nullptr || m_pRow == nullptr)
        return;
    const std::string name = SelectedText(*map);
    if (!name.empty())
        if (const CEDIObRow* row = m_maps.Find(name))
            SetDlgItemText(m_usage.mapFilledControl, CtlFieldText(row, m_usage.mapFilledColumn));
    // Runs also when no map was found, so the receive page can disable its profile list after the
    // map was emptied.
    AfterMapChosen();
}

// ---- the send usage ----

CTPSendUsgTabPageGen::CTPSendUsgTabPageGen()
    : CUsageGeneralPage(kForm, kUsageForm, CRuleMapList::WorkMaps::Dropped) {
    MapCommand(
        kInternalIdEdit, [this] { OnInternalIdChanged(); }, EN_CHANGE);
    MapCommand(
        kReceivingList, [this] { OnReceivingChanged(FALSE); }, CBN_SELCHANGE);
    MapCommand(
        kReceivingList, [this] { OnReceivingChanged(TRUE); }, CBN_EDITCHANGE);
}

// The data format is filled by choosing a map, not typed, so its edit stays disabled even on an
// editable page. A missing control fails the editor.
void CTPSendUsgTabPageGen::ShowPageMarkers(BOOL editable) {
    CUsageGeneralPage::ShowPageMarkers(editable);
    if (CCtlBoundEdit* format = Edit(kDataFormatEdit); format == nullptr || !format->Enable(FALSE))
        FailEditor();
}

// The internal ID and the receiving nickname only steer each other while the keys can be typed: the text
// shown when a stored usage loads must not open its locked nickname.
void CTPSendUsgTabPageGen::OnInternalIdChanged() {
    if (AreKeysLocked())
        return;
    const std::string id = GetDlgItemText(kInternalIdEdit);
    CCtlBoundComboBox* receiving = Combo(kReceivingList);
    if (receiving == nullptr)
        return;
    // A routing code names the receiving partners itself.
    const BOOL generic = !id.empty() && id.front() == kRoutingCodeMark;
    // With "&ORD" the marker goes, the selection is dropped and the list is disabled. With "ORD"
    // or an empty ID the marker and the list come back, but the dropped nickname does not.
    ShowMarker(kReceivingMarker, !generic);
    if (generic)
        receiving->SetCurSel(-1);
    if (!receiving->Enable(!generic))
        FailEditor();
}

void CTPSendUsgTabPageGen::OnReceivingChanged(BOOL edited) {
    if (AreKeysLocked())
        return;
    CCtlBoundComboBox* receiving = Combo(kReceivingList);
    CCtlBoundEdit* internalId = Edit(kInternalIdEdit);
    if (receiving == nullptr || internalId == nullptr)
        return;
    // CBN_SELCHANGE arrives before the combo's edit part shows the new entry, so a selection is
    // read from the list. Typed text need not match an entry, so it is read from the window.
    const std::string nickname = edited ? receiving->GetWindowText() : SelectedText(*receiving);
    // No one partner: the internal ID would name nobody.
    const BOOL anyPartner = nickname.empty() || nickname == kKnownPartner || nickname == kAnyPartner;
    // Emptying the ID raises EN_CHANGE, and OnInternalIdChanged then finds no routing code and
    // leaves the nickname list enabled. The two handlers do not loop, because SetCurSel sends no
    // CBN_SELCHANGE. Example: "KNOWN" empties and disables the ID, "P1" enables it and keeps its
    // text.
    if (anyPartner)
        internalId->SetWindowText("");
    if (!internalId->Enable(!anyPartner))
        FailEditor();
}

// ---- the receive usage ----

CTPRecUsgTabPageGen::CTPRecUsgTabPageGen()
    : CUsageGeneralPage(kForm, kUsageForm, CRuleMapList::WorkMaps::Offered) {}

void CTPRecUsgTabPageGen::BindPage() {
    CUsageGeneralPage::BindPage();
    // The exchange shows m_ack and not the row's field, so it must be filled before the page's
    // controls are. A new usage starts with an empty acknowledgment whatever the row holds.
    m_ack = IsNewUsage() ? AckTransaction{} : SplitAckTransaction(CtlFieldText(m_pRow, rcv::kAckTransaction));
    LoadEnvelopeProfiles();
}

void CTPRecUsgTabPageGen::DoDataExchange(CDataExchange* exchange) {
    if (exchange->m_bSaveAndValidate) {
        // The host matches the internal ID from its first character.
        std::string id = GetDlgItemText(kInternalIdEdit);
        // Only leading spaces go: "  AB 1" becomes "AB 1", and a text of nothing but spaces
        // becomes empty, since npos erases the whole length.
        const std::size_t first = id.find_first_not_of(' ');
        id.erase(0, first == std::string::npos ? id.size() : first);
        // Must come before the base exchange, which takes the ID from the control.
        SetDlgItemText(kInternalIdEdit, id);
    }
    CUsageGeneralPage::DoDataExchange(exchange);
    DDX_CBString(exchange, kAckTypeList, m_ack.type);
    // DDX_Check works on an int, so the flag passes through a local. When loading, m_ack simply
    // gets its own value back.
    int group = m_ack.groupLevelOnly ? 1 : 0;
    DDX_Check(exchange, kGroupLevelCheck, group);
    m_ack.groupLevelOnly = group != 0;
}

// The exchange leaves the acknowledgment in m_ack, and this is where it reaches the row. A saving
// exchange has to run first, or the earlier type and switch are stored.
BOOL CTPRecUsgTabPageGen::SavePage() {
    if (m_pRow == nullptr)
        return FALSE;
    const std::string stored = JoinAckTransaction(m_ack);
    return m_pRow->SetValue(rcv::kAckTransaction, tcText, &stored, FALSE, FALSE);
}

void CTPRecUsgTabPageGen::ShowPageMarkers(BOOL editable) {
    CUsageGeneralPage::ShowPageMarkers(editable);
    if (CCtlBoundEdit* transaction = Edit(kTransactionEdit);
        transaction == nullptr || !transaction->Enable(FALSE))
        FailEditor();
}

// The lock state is ignored on purpose of the result: the profile is no key, so on a stored usage
// it can still be changed while the page is editable and a map is set.
BOOL CTPRecUsgTabPageGen::AfterKeyLock(BOOL) {
    CCtlBoundComboBox* profiles = Combo(kEnvelopeProfileList);
    return profiles != nullptr &&
           profiles->Enable(IsEditable() && !CtlFieldText(m_pRow, usage::rcv::kMap).empty());
}

void CTPRecUsgTabPageGen::AfterMapChosen() {
    CCtlBoundComboBox* profiles = Combo(kEnvelopeProfileList);
    if (profiles == nullptr)
        return;
    const BOOL chosen = !CtlFieldText(m_pRow, usage::rcv::kMap).empty();
    if (!profiles->Enable(chosen)) {
        FailEditor();
        return;
    }
    // Without a map there is no standard to take profiles from, so the profile chosen for the
    // earlier map is removed as well.
    if (!chosen) {
        profiles->SetCurSel(-1);
        profiles->SetWindowText("");
        return;
    }
    LoadEnvelopeProfiles();
}

// Goes from the map to its envelope type, from the type to a relation, and from the relation to
// the profile names.
void CTPRecUsgTabPageGen::LoadEnvelopeProfiles() {
    CCtlBoundComboBox* profiles = Combo(kEnvelopeProfileList);
    const std::string map = m_pRow != nullptr ? CtlFieldText(m_pRow, usage::rcv::kMap) : std::string();
    if (profiles == nullptr || map.empty())
        return;
    // From here on a failed step leaves the list empty, so it does not offer profiles of the
    // previous map's standard.
    profiles->ResetContent();
    std::string type;
    if (!ReadMapEnvelopeType(m_pObject->GetLogicalDB(), map, type))
        return;
    const int relation = EnvelopeProfileRelation(type, kReceiveFirstProfileRelation);
    std::vector<std::string> names;
    // A negative relation means that the envelope type has no profiles to offer here.
    if (relation < 0 || !ReadRelationNames(m_pRow, relation, names) || !AddUnlistedTexts(*profiles, names))
        return;
    // ResetContent dropped the selection, so the stored profile is selected again. If the new list
    // lacks it, FindStringExact gives -1 and nothing is selected.
    const std::string stored = CtlFieldText(m_pRow, usage::rcv::kEnvelopeProfile);
    if (!stored.empty())
        profiles->SetCurSel(profiles->FindStringExact(-1, stored));
}
