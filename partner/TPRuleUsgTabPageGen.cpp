/*
 * Runs the general page of a map rule, which is tied either to a process or to two partners.
 * Tables describe the bound controls, while the methods fill the map and partner lists, copy a
 * chosen map's base document into the rule and keep one mode flag. BindPage derives that flag from
 * the row, the two mode radios change it, and ShowMode turns it into markers and read-only states.
 * A map can be looked up only after its list has been loaded, since the name is searched among the
 * loaded rows.
 */
#include "partner/TPRuleUsgTabPageGen.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "partner/UsageIndicatorExchange.h"
#include "partner/UsageKinds.h"
#include "platform/ui/Button.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CTPRuleUsgTabPageGen, CProfTabPageGeneral)

namespace {
using P = CTPRuleUsgTabPageGen;
using namespace usage::rule;
constexpr const char* kModule = "rulepage";
constexpr UINT kMapWithoutBase = 16801;
constexpr DWORD kStoresAtOnce = kCtlWriteThrough;

constexpr const char* kFileTypes[] = {"VS", "TM", "TS", "TD", "PG", "TX", "RZ", nullptr};
constexpr const char* kAckTypes[] = {"997", "999", "997V35", "997V37", "CONTRL", "CONTV21", nullptr};

constexpr ProfPageControl kControls[] = {
    {P::kMapList, ProfControlKind::DbList, kMap, kStoresAtOnce, false},
    {P::kDictionaryEdit, ProfControlKind::Edit, kDictionary, kStoresAtOnce, false},
    {P::kDocumentEdit, ProfControlKind::Edit, kDocument, kStoresAtOnce, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 3, kStoresAtOnce, false},
    {P::kProcessEdit, ProfControlKind::Edit, kProcess, kStoresAtOnce, false},
    {P::kReceivingList, ProfControlKind::DbList, kReceiverNickname, kStoresAtOnce, false},
    {P::kSendingList, ProfControlKind::DbList, kSenderNickname, kStoresAtOnce, false},
    {P::kAckExpectedCheck, ProfControlKind::Check, 17, 0, false},
    {P::kLogInboundCheck, ProfControlKind::Check, 18, 0, false},
    {P::kLogOutboundCheck, ProfControlKind::Check, 19, 0, false},
    {P::kActivateCheck, ProfControlKind::Check, kActive, 0, false},
    {P::kGroupLevelCheck, ProfControlKind::Check, 27, 0, false},
    {P::kFileNameEdit, ProfControlKind::Edit, 48, 0, false},
    {P::kFileTypeList, ProfControlKind::List, 49, kCtlDeleteClears, false, kFileTypes},
    {P::kAckTypeList, ProfControlKind::List, 50, kCtlDeleteClears, false, kAckTypes},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kMapMarker, ProfMarkerRule::Page},
    {P::kProcessMarker, ProfMarkerRule::Page},
    {P::kReceivingMarker, ProfMarkerRule::Page},
    {P::kSendingMarker, ProfMarkerRule::Page},
};

constexpr int kMapKinds[] = {500};
constexpr int kPartnerKinds[] = {200};
// Both partner lists name the same relation and the same kind, which is why FillOwnList can serve
// them with one read.
constexpr ProfDbList kLists[] = {
    {P::kMapList, kMapRelation, 0, true, ProfListFill::PageOwnRule, kMapKinds, true},
    {P::kReceivingList, kPartnerRelation, 0, true, ProfListFill::PageOwnRule, kPartnerKinds, true},
    {P::kSendingList, kPartnerRelation, 0, true, ProfListFill::PageOwnRule, kPartnerKinds, true},
};

// The controls the page enables and disables itself: the radio groups.
constexpr int kRadios[] = {P::kTestRadio, P::kProductionRadio, P::kInformationRadio, P::kProcessRadio,
                           P::kPartnersRadio};

// Gives an empty text when nothing is selected, which the callers take as no choice.
std::string SelectedText(const CComboBox& combo) {
    std::string text;
    const int selected = combo.GetCurSel();
    if (selected >= 0)
        combo.GetLBText(selected, text);
    return text;
}
} // namespace

const ProfPageForm CTPRuleUsgTabPageGen::kForm = {P::kDialogId, 0, kControls, kMarkers, kLists};

CTPRuleUsgTabPageGen::CTPRuleUsgTabPageGen() : CProfTabPageGeneral(kForm) {
    MapCommand(
        kProcessRadio, [this] { OnProcessMode(); }, BN_CLICKED);
    MapCommand(
        kPartnersRadio, [this] { OnPartnersMode(); }, BN_CLICKED);
    // Of the bound controls only the map list changes other fields, so a change elsewhere needs no
    // work here.
    MapMessage(kCtlValueChanged, [this](WPARAM control, LPARAM) {
        if (control == kMapList)
            OnMapChosen();
        return LRESULT(0);
    });
}

void CTPRuleUsgTabPageGen::BindPage() {
    // The receiver alone decides, because a rule that passes its check has both nicknames or
    // neither. A blank new rule therefore opens in process mode.
    m_bProcessMode = CtlFieldText(m_pRow, kReceiverNickname).empty();
    CheckModeRadios();
}

BOOL CTPRuleUsgTabPageGen::ReleasePage() {
    // The map rows are freed here, so the selections are cleared as well and the next record does
    // not start with an old choice.
    m_maps.Release();
    for (int id : {kMapList, kReceivingList, kSendingList})
        if (CCtlBoundComboBox* combo = Combo(id))
            combo->SetCurSel(-1);
    return CProfTabPageGeneral::ReleasePage();
}

void CTPRuleUsgTabPageGen::DoDataExchange(CDataExchange* exchange) {
    CProfTabPageGeneral::DoDataExchange(exchange);
    if (m_pRow == nullptr)
        return;
    // The usage indicator radios have no entry in kControls, so the base exchange does not cover
    // them.
    ExchangeUsageIndicator(exchange, m_pRow, kIndicator, kTestRadio);
}

BOOL CTPRuleUsgTabPageGen::FillOwnList(int controlId) {
    CCtlBoundComboBox* map = Combo(kMapList);
    CCtlBoundComboBox* receiving = Combo(kReceivingList);
    CCtlBoundComboBox* sending = Combo(kSendingList);
    if (map == nullptr || receiving == nullptr || sending == nullptr)
        return FALSE;
    if (controlId == kMapList)
        return m_maps.Load(m_pRow, *map);
    // One read fills both partner lists.
    const std::string receiver = SelectedText(*receiving);
    const std::string sender = SelectedText(*sending);
    if (!FillRulePartnerLists(m_pRow, *receiving, *sending))
        return FALSE;
    // A name that is no longer listed gives CB_ERR, which is -1, and so leaves the list without a
    // selection.
    receiving->SetCurSel(receiver.empty() ? -1 : receiving->FindStringExact(-1, receiver));
    sending->SetCurSel(sender.empty() ? -1 : sending->FindStringExact(-1, sender));
    // The list that was not asked for is marked loaded too. Without this, its own turn would read
    // all partners a second time.
    SetListLoaded(controlId == kReceivingList ? kSendingList : kReceivingList, TRUE);
    return TRUE;
}

void CTPRuleUsgTabPageGen::OnMapChosen() {
    CCtlBoundComboBox* map = Combo(kMapList);
    if (map == nullptr || m_pRow == nullptr)
        return;
    const std::string name = SelectedText(*map);
    if (name.empty())
        return;
    const MapBaseFill filled = FillRuleFromMapBase(m_maps.Find(name), m_pRow);
    if (filled == MapBaseFill::Filled) {
        // The values were written to the row, not to the controls, so both edits are refreshed
        // from the row.
        for (const auto& [id, field] :
             {std::pair{kDictionaryEdit, kDictionary}, std::pair{kDocumentEdit, kDocument}})
            if (CCtlBoundEdit* edit = Edit(id))
                edit->SetWindowText(CtlFieldText(m_pRow, field));
        return;
    }
    // No map is chosen then: neither in the list nor in the rule. A failed read has been reported where
    // it failed; the editor stays open with the user's other edits.
    if (filled == MapBaseFill::NoBase)
        GetMessageLog().ReportMessage(kModule, __LINE__, kMapWithoutBase, name);
    map->SetCurSel(-1);
    const std::string none;
    // The list stores its choice at once, so the rejected name may already be in the row. Clearing
    // the selection alone would not be enough.
    m_pRow->SetValue(kMap, tcText, &none, FALSE, TRUE);
}

void CTPRuleUsgTabPageGen::CheckModeRadios() {
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kProcessRadio)))
        radio->SetCheck(m_bProcessMode ? 1 : 0);
    if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(kPartnersRadio)))
        radio->SetCheck(m_bProcessMode ? 0 : 1);
}

BOOL CTPRuleUsgTabPageGen::ShowMode() {
    ShowMarker(kProcessMarker, m_bProcessMode);
    ShowMarker(kReceivingMarker, !m_bProcessMode);
    ShowMarker(kSendingMarker, !m_bProcessMode);
    // In process mode the process can be edited and both lists are read-only; in partners mode it
    // is the other way round. The chain stops at the first control that fails, and the callers
    // then fail the editor.
    return SetControlReadOnly(kProcessEdit, !m_bProcessMode) &&
           SetControlReadOnly(kReceivingList, m_bProcessMode) &&
           SetControlReadOnly(kSendingList, m_bProcessMode);
}

void CTPRuleUsgTabPageGen::ShowPageMarkers(BOOL editable) {
    for (int id : kRadios)
        if (CWnd* radio = GetDlgItem(id))
            radio->EnableWindow(editable);
    // On a page that is not editable only the markers are hidden; the read-only states below are
    // left untouched.
    if (!editable || m_pRow == nullptr) {
        for (int id : {kMapMarker, kProcessMarker, kReceivingMarker, kSendingMarker})
            ShowMarker(id, FALSE);
        return;
    }
    // A stored map stays; dictionary and document always follow the map.
    const BOOL noMap = CtlFieldText(m_pRow, kMap).empty();
    ShowMarker(kMapMarker, noMap);
    CCtlBoundEdit* dictionary = Edit(kDictionaryEdit);
    CCtlBoundEdit* document = Edit(kDocumentEdit);
    // ShowMode stands last in the chain, so it runs only when the map list and both edits could be
    // set. A missing control counts as a failure.
    if (!SetControlReadOnly(kMapList, !noMap) || dictionary == nullptr || !dictionary->Enable(FALSE) ||
        document == nullptr || !document->Enable(FALSE) || !ShowMode())
        FailEditor();
}

// All three columns are marked in either mode, so the side that was just emptied is saved as empty
// instead of keeping its former value. Callers check m_pRow beforehand.
void CTPRuleUsgTabPageGen::MarkAssociationModified() {
    for (int field : {kProcess, kReceiverNickname, kSenderNickname})
        m_pRow->SetColumnModified(field, TRUE);
}

void CTPRuleUsgTabPageGen::OnProcessMode() {
    if (m_pRow == nullptr)
        return;
    // The flag has to change first, because CheckModeRadios and ShowMode both read it.
    m_bProcessMode = TRUE;
    CheckModeRadios();
    if (!ShowMode()) {
        FailEditor();
        return;
    }
    // The nicknames go with the save (empty lists give empty texts).
    for (int id : {kReceivingList, kSendingList})
        if (CCtlBoundComboBox* combo = Combo(id))
            combo->SetCurSel(-1);
    MarkAssociationModified();
}

void CTPRuleUsgTabPageGen::OnPartnersMode() {
    if (m_pRow == nullptr)
        return;
    m_bProcessMode = FALSE;
    CheckModeRadios();
    if (!ShowMode()) {
        FailEditor();
        return;
    }
    // The process text is removed because a rule holding both a process and partners is refused
    // when it is validated.
    if (CCtlBoundEdit* process = Edit(kProcessEdit))
        process->SetWindowText("");
    MarkAssociationModified();
}
