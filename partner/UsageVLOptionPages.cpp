/*
 * Three option pages share one class here. Each page is only a set of constant tables, and
 * CUsageVLOptionsPage holds the code that works from them. BindPage puts the defaults into a new
 * row and turns the level field into text. DoDataExchange then carries that text between the level
 * combo and the row, and FillOwnList loads the validation-table combos. The level handled here is
 * the unpacked number, not the stored byte, so it must have been unpacked into its field before a
 * page binds.
 */
#include "partner/UsageVLOptionPages.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "objmgr/EDIObManager.h"
#include "partner/UsageChoiceTexts.h"
#include "partner/UsageFields.h"
#include "partner/UsageKinds.h"
#include "partner/UsageValidationByte.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

#include <algorithm>

// The base takes its tables as constructor arguments, so it gets run-time type information only.
// The three pages below have default constructors and can be created from their class information.
IMPLEMENT_DYNAMIC(CUsageVLOptionsPage, CProfTabPageGeneral)
IMPLEMENT_DYNCREATE(CTPSendUsgTabPageVLOpt, CUsageVLOptionsPage)
IMPLEMENT_DYNCREATE(CTPRecUsgTabPageVLOpt, CUsageVLOptionsPage)
IMPLEMENT_DYNCREATE(CTPRuleUsgTabPageVLOpt, CUsageVLOptionsPage)

namespace {
constexpr const char* kModule = "vloptions";
constexpr UINT kTableNotAdded = 15310;
constexpr int kNewAction = 1;
constexpr int kValidationTableRelation = 4;
constexpr int kReceiveValidationTableRelation = 3;
constexpr int kPreExitRelation = 2;
// Written as either of its kinds, an exit profile makes the exit list stale.
constexpr int kExitProfileKinds[] = {108, 152};

// The choices stop at 2 although the two level bits can hold 3, so a stored 3 finds no entry to
// select.
constexpr const char* kLevels[] = {"0", "1", "2", nullptr};
constexpr DWORD kTableList = kCtlDeleteClears;
constexpr const char* kAlphanumeric = "ALPHANUM";
constexpr const char* kCharacterSet = "CHARSET";

using K = ProfControlKind;

namespace snd {
// Control numbers tie the tables of a page together. 2049, for example, stands here as a DbList,
// in kLists with PageOwnRule and in kTables with its fixed entry; a number changed in one place
// must change in all three. 1296 is named again in kOptions as the level combo.
constexpr ProfPageControl kControls[] = {
    {1296, K::OwnList, usage::snd::kValidationByte, 0, false, kLevels},
    {1555, K::List, 15, 0, false, kLevels},
    {2049, K::DbList, 26, kTableList, false},
    {2050, K::DbList, 27, kTableList, false},
    {1553, K::Check, usage::snd::kEnforceHierarchy, 0, false},
    {1554, K::Check, usage::snd::kStructureDataCheck, 0, false},
    {1755, K::Check, 28, 0, false},
};
constexpr ProfDbList kLists[] = {
    {2049, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
    {2050, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
};
// The 0 means no outbound partner, so a request for one of these combos fills that combo alone.
constexpr ValidationTableList kTables[] = {{2049, 0, kAlphanumeric}, {2050, 0, kCharacterSet}};
// Field 15 is the one behind combo 1555. The packed level is not listed, because BindPage sets it
// to 0 through the level field.
constexpr int kZeroDefaults[] = {15};
} // namespace snd

namespace rcv {
constexpr int kEnvelopeOnAck = 17;
constexpr ProfPageControl kControls[] = {
    {1298, K::DbList, 8, kTableList, false},
    {1590, K::OwnList, usage::rcv::kValidationByte, 0, false, kLevels},
    {1592, K::List, 16, 0, false, kLevels},
    {2047, K::DbList, 30, kTableList, false},
    {2048, K::DbList, 31, kTableList, false},
    {1594, K::Check, usage::rcv::kOverlayCheck, 0, false},
    {1595, K::Check, usage::rcv::kUnexpectedFieldCheck, 0, false},
    {1596, K::Check, usage::rcv::kUnexpectedSegmentCheck, 0, false},
    {1568, K::Check, usage::rcv::kSwitchRouting, 0, false},
    {1704, K::Check, kEnvelopeOnAck, 0, false},
    {2055, K::Check, 32, 0, false},
};
// 1298 takes its entries from a child set and has no row in kTables, so FillOwnList answers FALSE
// for it. The other two are filled by FillOwnList.
constexpr ProfDbList kLists[] = {
    {1298, kPreExitRelation, 0, false, ProfListFill::ChildSet, kExitProfileKinds, true},
    {2047, kReceiveValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
    {2048, kReceiveValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
};
constexpr ValidationTableList kTables[] = {{2047, 0, kAlphanumeric}, {2048, 0, kCharacterSet}};
constexpr int kZeroDefaults[] = {16};
constexpr int kOnDefaults[] = {kEnvelopeOnAck};
} // namespace rcv

namespace rule {
constexpr ProfPageControl kControls[] = {
    {2379, K::List, 30, 0, false, kLevels},   {2376, K::List, 20, 0, false, kLevels},
    {1297, K::List, 21, 0, false, kLevels},   {2377, K::DbList, 37, kTableList, false},
    {2053, K::DbList, 45, kTableList, false}, {2378, K::DbList, 38, kTableList, false},
    {2054, K::DbList, 46, kTableList, false}, {2380, K::Check, 28, 0, false},
    {2381, K::Check, 29, 0, false},           {2382, K::Check, 47, 0, false},
    {2385, K::Check, 22, 0, false},           {2386, K::Check, 23, 0, false},
    {2387, K::Check, 24, 0, false},
};
constexpr ProfDbList kLists[] = {
    {2377, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
    {2053, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
    {2378, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
    {2054, kValidationTableRelation, 0, false, ProfListFill::PageOwnRule},
};
// Here the combos come in pairs. A request for 2053 matches the first entry through its outbound
// number, and one read then fills both 2377 and 2053, each with ALPHANUM added.
constexpr ValidationTableList kTables[] = {{2377, 2053, kAlphanumeric}, {2378, 2054, kCharacterSet}};
constexpr int kZeroDefaults[] = {20, 21, 30};
} // namespace rule
} // namespace

const ProfPageForm CTPSendUsgTabPageVLOpt::kForm = {kDialogId, 0, snd::kControls, {}, snd::kLists};
// The options hold spans over the tables above and copy nothing, so those tables need static
// storage.
const UsageVLOptionsForm CTPSendUsgTabPageVLOpt::kOptions = {
    1296, usage::snd::kLevel, kValidationTableRelation, snd::kTables, snd::kZeroDefaults, {}};
const ProfPageForm CTPRecUsgTabPageVLOpt::kForm = {kDialogId, 0, rcv::kControls, {}, rcv::kLists};
const UsageVLOptionsForm CTPRecUsgTabPageVLOpt::kOptions = {
    1590,         usage::rcv::kLevel, kReceiveValidationTableRelation,
    rcv::kTables, rcv::kZeroDefaults, rcv::kOnDefaults};
const ProfPageForm CTPRuleUsgTabPageVLOpt::kForm = {kDialogId, 0, rule::kControls, {}, rule::kLists};
// Level control 0 switches the level handling off. The code tests it before it uses the level
// field, so the -1 never reaches the row.
const UsageVLOptionsForm CTPRuleUsgTabPageVLOpt::kOptions = {
    0, -1, kValidationTableRelation, rule::kTables, rule::kZeroDefaults, {}};

// Only a reference to the options is kept, so they must outlive the page. The static kOptions of
// each page class do.
CUsageVLOptionsPage::CUsageVLOptionsPage(const ProfPageForm& form, const UsageVLOptionsForm& options)
    : CProfTabPageGeneral(form), m_options(options) {}

// Defaults go in before the level text is made, so a new usage with a level combo starts with the
// text "0".
void CUsageVLOptionsPage::BindPage() {
    // A new row is written whole: its defaults need no modified marks.
    if (m_pDocument != nullptr && m_pDocument->GetAction() == kNewAction) {
        // The C++ type of a value has to match the type tag passed with it: a string for tcText, a
        // LONG for tcInteger.
        const std::string zero = "0";
        const LONG on = 1;
        const LONG none = 0;
        for (int field : m_options.zeroDefaults)
            m_pRow->SetValueAndOriginal(field, tcText, &zero);
        for (int field : m_options.onDefaults)
            m_pRow->SetValueAndOriginal(field, tcInteger, &on);
        if (m_options.levelControl != 0)
            m_pRow->SetValueAndOriginal(m_options.levelField, tcInteger, &none);
    }
    // Keeps the level as text because the combo is searched by text. On a page without a level
    // combo the text stays empty.
    if (m_options.levelControl != 0)
        m_levelText = std::to_string(UsageFieldNumber(m_pRow, m_options.levelField));
}

// The base class exchanges the page's controls first; only the level combo is handled here, since
// its field is a number while the combo shows text. Without a row or a level combo nothing more is
// done.
void CUsageVLOptionsPage::DoDataExchange(CDataExchange* exchange) {
    CProfTabPageGeneral::DoDataExchange(exchange);
    CCtlBoundComboBox* level = m_options.levelControl != 0 ? Combo(m_options.levelControl) : nullptr;
    if (m_pRow == nullptr || level == nullptr)
        return;
    // FALSE means from the row to the screen, TRUE from the screen to the row.
    if (!exchange->m_bSaveAndValidate) {
        // A level the list does not offer (3) shows as none.
        level->SetCurSel(level->FindStringExact(-1, m_levelText));
        return;
    }
    m_levelText = level->GetWindowText();
    const LONG chosen = ValidationLevelOfText(m_levelText);
    // Writes only a real change, so saving an untouched level does not mark the row modified. With
    // 1 in the row and "2" in the combo, 2 is written and the column marked.
    if (chosen != UsageFieldNumber(m_pRow, m_options.levelField)) {
        m_pRow->SetValue(m_options.levelField, tcInteger, &chosen, FALSE, TRUE);
        m_pRow->SetColumnModified(m_options.levelField, TRUE);
    }
}

// FALSE means that the control belongs to none of this page's validation-table lists. A failed
// read or a failed add still gives TRUE, since the list was handled here.
BOOL CUsageVLOptionsPage::FillOwnList(int controlId) {
    const auto list = std::find_if(m_options.tables.begin(), m_options.tables.end(),
                                   [controlId](const ValidationTableList& l) {
                                       return l.inbound == controlId || l.outbound == controlId;
                                   });
    if (list == m_options.tables.end())
        return FALSE;
    // Without the tables the list still offers the stored name and the fixed entry.
    std::vector<std::string> names;
    // Clearing drops whatever a failed read left in the vector, so the list does not show part of
    // the names.
    if (!ReadRelationNames(m_pRow, m_options.tableRelation, names))
        names.clear();
    names.emplace_back(list->fixedEntry);
    // Both combos of a pair get the same names. An id of 0 or a combo that is not there is
    // skipped, and its partner is still filled.
    for (int id : {list->inbound, list->outbound}) {
        CCtlBoundComboBox* combo = id != 0 ? Combo(id) : nullptr;
        if (combo == nullptr)
            continue;
        if (!AddUnlistedTexts(*combo, names))
            GetMessageLog().ReportMessage(kModule, __LINE__, kTableNotAdded, id);
        // Set for each combo that was filled, so the partner of the requested one counts as loaded
        // too, even if adding some texts failed and was reported.
        SetListLoaded(id, TRUE);
    }
    return TRUE;
}
