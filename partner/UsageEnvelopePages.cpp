/*
 * Keeps a usage's envelope type and its profile consistent, and fills the profile and security
 * lists. The control tables bind each control to a field of the row, while kEnvelopes and
 * kSecurity tell the shared page class which combos belong together. FillOwnList finds the group a
 * combo belongs to and reads its names from a relation of m_pRow. A changed type goes through
 * OnTypeChanged, which writes it to the row and then clears or rebuilds the profile list;
 * ShowPageMarkers applies the same rule to a type already stored.
 */
#include "partner/UsageEnvelopePages.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "partner/EnvelopeProfileKinds.h"
#include "partner/UsageChoiceTexts.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CUsageEnvelopePage, CProfTabPageGeneral)
IMPLEMENT_DYNCREATE(CTPSendUsgTabPageEnv, CUsageEnvelopePage)
IMPLEMENT_DYNCREATE(CTPRuleUsgTabPageEnv, CUsageEnvelopePage)
VL_IMPLEMENT_FORM_PAGE(CTPRecUsgTabPageEnv)

namespace {
constexpr int kFirstProfileRelation = 5;
constexpr int kSecurityRelation = 15;
constexpr int kSecurityProfileKinds[] = {106};
constexpr DWORD kList = kCtlDeleteClears;
using K = ProfControlKind;

// The empty text is an entry of its own and nullptr ends the list; the acknowledgment types below
// have no empty entry.
constexpr const char* kEnvelopeTypes[] = {"E", "I", "T", "U", "X", "L", "0", "", nullptr};
constexpr const char* kFaEnvelopeTypes[] = {"E", "I", "T", "U", "X", "L", "0", nullptr};
constexpr const char* kFileTypes[] = {"VS", "TM", "TS", "TD", "PG", "TX", "RZ", nullptr};

// The types whose usages carry no envelope profile.
bool HasNoProfiles(const std::string& type) {
    return type.empty() || type == "0" || type == "L" || type == " ";
}

namespace snd {
constexpr ProfPageControl kControls[] = {
    {1604, K::List, 4, kList, false, kEnvelopeTypes},
    {1548, K::DbList, 5, kList, false},
    {1549, K::Edit, 6, 0, false},
    {1196, K::Edit, 7, 0, false},
    {1198, K::Edit, 8, 0, false},
    {1550, K::DbList, 16, kList, false},
    {1551, K::DbList, 19, kList, false},
};
constexpr ProfDbList kLists[] = {
    {1548, kFirstProfileRelation, 0, true, ProfListFill::PageOwnRule},
    {1550, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
    {1551, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
};
// The numbers must agree with kControls: type combo 1604 shows field 4 and profile combo 1548
// shows field 5. OnTypeChanged writes these fields directly, so a differing number would change a
// field the combo does not show.
constexpr EnvelopeTypePair kEnvelopes[] = {{1604, 4, 1548, 5}};
// With 0 as the second id, each list stands alone and does its own read.
constexpr SecurityProfileLists kSecurity[] = {{1550, 0}, {1551, 0}};
} // namespace snd

namespace rule {
constexpr ProfPageControl kControls[] = {
    {2369, K::List, 8, kList, false, kEnvelopeTypes},
    {2370, K::DbList, 9, kList, false},
    {2394, K::List, 25, kList, false, kFaEnvelopeTypes},
    {2395, K::DbList, 26, kList, false},
    {2371, K::Edit, 10, 0, false},
    {2372, K::Edit, 11, 0, false},
    {2373, K::Edit, 12, 0, false},
    {2374, K::DbList, 31, kList, false},
    {1553, K::DbList, 39, kList, false},
    {2375, K::DbList, 34, kList, false},
    {1552, K::DbList, 42, kList, false},
};
constexpr ProfDbList kLists[] = {
    {2370, kFirstProfileRelation, 0, true, ProfListFill::PageOwnRule},
    {2395, kFirstProfileRelation, 0, true, ProfListFill::PageOwnRule},
    {2374, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
    {1553, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
    {2375, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
    {1552, kSecurityRelation, 0, false, ProfListFill::PageOwnRule, kSecurityProfileKinds},
};
constexpr EnvelopeTypePair kEnvelopes[] = {{2369, 8, 2370, 9}, {2394, 25, 2395, 26}};
// A read started for 2374 also fills 1553, and the other way round; 2375 and 1552 work the same
// way.
constexpr SecurityProfileLists kSecurity[] = {{2374, 1553}, {2375, 1552}};
} // namespace rule

namespace rcv {
constexpr ProfPageControl kControls[] = {
    {1585, K::Edit, 9, 0, false},
    {1588, K::List, 10, kList, false, kFileTypes},
    {1586, K::Edit, 7, 0, false},
};
} // namespace rcv
} // namespace

const ProfPageForm CTPSendUsgTabPageEnv::kForm = {kDialogId, 0, snd::kControls, {}, snd::kLists};
const UsageEnvelopeForm CTPSendUsgTabPageEnv::kEnvelope = {snd::kEnvelopes, snd::kSecurity, true};
const ProfPageForm CTPRuleUsgTabPageEnv::kForm = {kDialogId, 0, rule::kControls, {}, rule::kLists};
const UsageEnvelopeForm CTPRuleUsgTabPageEnv::kEnvelope = {rule::kEnvelopes, rule::kSecurity, false};
const ProfPageForm CTPRecUsgTabPageEnv::kForm = {299, 0, rcv::kControls, {}};

CUsageEnvelopePage::CUsageEnvelopePage(const ProfPageForm& form, const UsageEnvelopeForm& envelope)
    : CProfTabPageGeneral(form), m_envelope(envelope) {
    // The handlers hold references to the pairs, and m_envelope refers to the form, so both must
    // outlive the page; the static tables above do.
    for (const EnvelopeTypePair& pair : envelope.envelopes) {
        MapCommand(
            UINT(pair.typeControl), [this, &pair] { OnTypeChanged(pair, FALSE); }, CBN_SELCHANGE);
        MapCommand(
            UINT(pair.typeControl), [this, &pair] { OnTypeChanged(pair, TRUE); }, CBN_EDITCHANGE);
    }
}

BOOL CUsageEnvelopePage::ReleasePage() {
    // The names come from relations of the current row, so the lists must not count as loaded once
    // the page lets that row go.
    for (const ProfDbList& list : GetForm().lists)
        SetListLoaded(list.controlId, FALSE);
    return CProfTabPageGeneral::ReleasePage();
}

// Gives an empty text when no entry is selected, even if the user has typed something in the edit
// part.
std::string CUsageEnvelopePage::SelectedType(const EnvelopeTypePair& pair) {
    std::string type;
    const CCtlBoundComboBox* combo = Combo(pair.typeControl);
    if (combo != nullptr && combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), type);
    return type;
}

BOOL CUsageEnvelopePage::FillOwnList(int controlId) {
    // For example, 2395 matches the acknowledgment pair and lists the profiles for the type in
    // 2394, while 1553 matches no envelope pair and falls through to the security lists.
    for (const EnvelopeTypePair& pair : m_envelope.envelopes)
        if (pair.profileControl == controlId)
            return FillProfiles(pair);
    for (const SecurityProfileLists& lists : m_envelope.security)
        if (lists.inbound == controlId || lists.outbound == controlId)
            return FillSecurity(lists);
    return FALSE;
}

BOOL CUsageEnvelopePage::FillProfiles(const EnvelopeTypePair& pair) {
    CCtlBoundComboBox* profiles = Combo(pair.profileControl);
    const int relation = EnvelopeProfileRelation(SelectedType(pair), kFirstProfileRelation);
    std::vector<std::string> names;
    // Everything that can fail up to the read comes before ResetContent, so a type without a
    // relation or a failed read leaves the list as it was.
    if (profiles == nullptr || relation < 0 || !ReadRelationNames(m_pRow, relation, names))
        return FALSE;
    // The list is of the type's profiles only; a typed name stays in the edit part.
    const std::string shown = profiles->GetWindowText();
    // Emptying the list also drops the shown text, which is why it was copied first and is put
    // back below, selected if the new list holds it.
    profiles->ResetContent();
    if (!AddUnlistedTexts(*profiles, names))
        return FALSE;
    const int found = shown.empty() ? CB_ERR : profiles->FindStringExact(-1, shown);
    if (found != CB_ERR)
        profiles->SetCurSel(found);
    else
        profiles->SetWindowText(shown);
    return TRUE;
}

BOOL CUsageEnvelopePage::FillSecurity(const SecurityProfileLists& lists) {
    std::vector<std::string> names;
    if (!ReadRelationNames(m_pRow, kSecurityRelation, names))
        return FALSE;
    // The names are merged without emptying the combos, so entries and choices already there stay.
    for (int id : {lists.inbound, lists.outbound}) {
        CCtlBoundComboBox* combo = id != 0 ? Combo(id) : nullptr;
        if (combo == nullptr)
            continue;
        if (!AddUnlistedTexts(*combo, names))
            return FALSE;
        // Marks the other combo of the pair as well, so that its own drop-down needs no second
        // read.
        SetListLoaded(id, TRUE);
    }
    return TRUE;
}

void CUsageEnvelopePage::OnTypeChanged(const EnvelopeTypePair& pair, BOOL edited) {
    CCtlBoundComboBox* types = Combo(pair.typeControl);
    CCtlBoundComboBox* profiles = Combo(pair.profileControl);
    if (types == nullptr || profiles == nullptr || m_pRow == nullptr)
        return;
    // On a selection change the edit part still shows the previous text, so the type is taken from
    // the selected entry; only typing makes the edit text the current one.
    const std::string type = edited ? types->GetWindowText() : SelectedType(pair);
    const std::string old = CtlFieldText(m_pRow, pair.typeField);
    // The row holds the type seen last, so an unchanged type stops here and the profile is not
    // touched.
    if (type == old || !m_pRow->SetValue(pair.typeField, tcText, &type, FALSE, TRUE))
        return;
    // Row and combo are cleared together, or the next save could store the old profile name again.
    if (HasNoProfiles(type)) {
        const std::string none;
        profiles->SetCurSel(-1);
        profiles->SetWindowText("");
        m_pRow->SetValue(pair.profileField, tcText, &none, FALSE, TRUE);
        if (!profiles->Enable(FALSE))
            FailEditor();
        return;
    }
    if (!profiles->Enable(TRUE)) {
        FailEditor();
        return;
    }
    if (types->FindStringExact(-1, type) == CB_ERR) {
        // A typed type has no list of its own; the stored profile stays until the page is saved.
        if (types->FindStringExact(-1, old) != CB_ERR) {
            // Runs only on the step away from a listed type. Going from E to a typed EQ empties
            // the list here; typing on to EQ1 finds EQ as the old type, which is not listed, and
            // leaves the list already emptied.
            const std::string shown = profiles->GetWindowText();
            profiles->ResetContent();
            profiles->SetWindowText(shown);
        }
        return;
    }
    const std::string remembered = profiles->GetWindowText();
    // Marking the list as not loaded makes the drop-down handler read it again for the new type.
    SetListLoaded(pair.profileControl, FALSE);
    OnListDropDown(pair.profileControl);
    // FillProfiles puts the old name back even if the new type has no such profile, so it is
    // looked up again: a name the new list holds stays selected, another is removed from the
    // combo.
    const int found = remembered.empty() ? CB_ERR : profiles->FindStringExact(-1, remembered);
    if (found != CB_ERR) {
        profiles->SetCurSel(found);
    } else {
        profiles->SetCurSel(-1);
        profiles->SetWindowText("");
    }
}

void CUsageEnvelopePage::ShowPageMarkers(BOOL editable) {
    // A locked map rule stops here, while a locked send usage goes on, because its form sets
    // clearsProfileWhenLocked.
    if (m_pRow == nullptr || (!editable && !m_envelope.clearsProfileWhenLocked))
        return;
    for (const EnvelopeTypePair& pair : m_envelope.envelopes) {
        if (!HasNoProfiles(CtlFieldText(m_pRow, pair.typeField)))
            continue;
        // Cleared in the row only: opening the usage does not change the document.
        const std::string none;
        m_pRow->SetValue(pair.profileField, tcText, &none, FALSE, FALSE);
        CCtlBoundComboBox* profiles = Combo(pair.profileControl);
        if (profiles == nullptr)
            continue;
        profiles->SetCurSel(-1);
        profiles->SetWindowText("");
        // The combo is disabled here only on an editable page; on a locked one just its content is
        // cleared.
        if (editable && !profiles->Enable(FALSE)) {
            FailEditor();
            return;
        }
    }
}
