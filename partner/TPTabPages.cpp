#include "partner/TPTabPages.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectManager.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/QueryServices.h"
#include "partner/PartnerOptionDlg.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "platform/ui/DataExchange.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

VL_IMPLEMENT_FORM_PAGE(CTPTabPageCoInfo)
VL_IMPLEMENT_FORM_PAGE(CTPTabPageEDIOpt)
IMPLEMENT_DYNCREATE(CTPTabPageVLProc, CProfTabPageGeneral)
IMPLEMENT_DYNCREATE(CTPTabPageUser, CProfTabPageGeneral)

namespace {
constexpr ProfPageControl Edit(int id, int field, DWORD style = 0) {
    return {id, ProfControlKind::Edit, field, style, false};
}
constexpr ProfPageControl Check(int id, int field) {
    return {id, ProfControlKind::Check, field, 0, false};
}
// Delete in a separator list clears the choice, which saves as byte 0 (use the default).
constexpr ProfPageControl Separator(int id, int field) {
    return {id, ProfControlKind::Separator, field, kCtlDeleteClears, false};
}

constexpr ProfPageControl kCoInfo[] = {
    Edit(1411, 8),  Edit(1050, 9),  Edit(1412, 10), Edit(1327, 11), Edit(1334, 15),
    Edit(1407, 16), Edit(1408, 17), Edit(1409, 18), Edit(1410, 12), Edit(1213, 14),
};

constexpr int kSecurityProfileList = 1418;
constexpr int kSecurityProfilesRelation = 2;
constexpr int kSecurityProfileKinds[] = {106};
constexpr const char* kPriorities[] = {"P", nullptr};
constexpr ProfPageControl kEDIOpt[] = {
    Check(1413, 34), // SEGMENTED
    Check(1414, 22), // LOGENV
    {1883, ProfControlKind::List, 65, kCtlUpperCase | kCtlDeleteClears, false, kPriorities},
    Check(1415, 37),               // TPGENRCV
    Edit(1417, 36, kCtlUpperCase), // TPENVSUF
    {kSecurityProfileList, ProfControlKind::DbList, 21, kCtlDeleteClears, false},
    Edit(1465, 35, kCtlUpperCase), // SUFFIX
};
// The profiles are read at the list's first drop-down; a failed read leaves the partner's edits open.
constexpr ProfDbList kEDIOptLists[] = {
    {kSecurityProfileList, kSecurityProfilesRelation, 0, true, ProfListFill::ChildRows, kSecurityProfileKinds,
     true},
};

using VL = CTPTabPageVLProc;
constexpr const char* kDecimalNotations[] = {".", ",", nullptr};
constexpr ProfPageControl kVLProc[] = {
    Separator(VL::kSegmentIdSeparatorList, 27),
    Separator(VL::kRepetitionSeparatorList, 28),
    Separator(VL::kSegmentDelimiterList, 26),
    Separator(VL::kElementDelimiterList, 25),
    Separator(VL::kSubelementDelimiterList, 24),
    Separator(VL::kReleaseCharacterList, 30),
    {VL::kDecimalNotationList, ProfControlKind::List, 29, kCtlDeleteClears, false, kDecimalNotations},
    Check(VL::kFunctionalGroupsCheck, 23),
    Edit(VL::kSendPasswordEdit, 19),
    Edit(VL::kReceivePasswordEdit, 20),
    Edit(VL::kProcessEdit, 66),
};

constexpr ProfPageControl kUser[] = {
    Edit(1404, 38), Edit(1049, 39), Edit(1406, 40), Edit(1326, 41), Edit(1333, 42),
    Edit(1400, 43), Edit(1401, 44), Edit(1402, 45), Edit(1403, 46), Edit(1212, 47),
};

constexpr int kGeneralPage = 0;
// The General page's controls of the partner's control numbers, with their fields.
constexpr std::pair<int, int> kGeneralControlNumbers[] = {
    {CProfTPTabPageGeneral::kInterchangeMaskEdit, 61},
    {CProfTPTabPageGeneral::kGroupMaskCombo, 62},
    {CProfTPTabPageGeneral::kTransactionMaskCombo, 63},
};
constexpr int kCustomizeKind = 7;
constexpr int kLabelField = 1;
constexpr int kScreenField = 2;
constexpr const char* kUserFieldScreen = "TPUF";
} // namespace

const ProfPageForm CTPTabPageCoInfo::kForm = {158, 0, kCoInfo, {}};
const ProfPageForm CTPTabPageEDIOpt::kForm = {159, 0, kEDIOpt, {}, kEDIOptLists};
// A partner's separators are named by its own rule: a system without a platform trades in ASCII.
const ProfPageForm CTPTabPageVLProc::kForm = {
    160, 0, kVLProc, {}, {}, false, false, 0, PartnerSeparatorNamesFor};
const ProfPageForm CTPTabPageUser::kForm = {157, 0, kUser, {}};
const int CTPTabPageUser::kLabelOrder[10] = {1842, 1859, 1843, 1844, 1846, 1848, 1851, 1853, 1855, 1857};

CTPTabPageVLProc::CTPTabPageVLProc() : CProfTabPageGeneral(kForm) {
    MapCommand(kControlNumbersButton, [this] { OnEditControlNumbers(); });
}

void CTPTabPageVLProc::SetEditable(BOOL editable) {
    CProfTabPageGeneral::SetEditable(editable);
    if (CWnd* button = GetDlgItem(kControlNumbersButton))
        button->EnableWindow(editable);
}

void CTPTabPageVLProc::OnEditControlNumbers() {
    if (m_pRow == nullptr)
        return;
    CEditCntlNumDlg dialog;
    // A copy that cannot be made shows an empty dialog whose OK writes nothing.
    dialog.SetObject(m_pRow);
    // The General page shows the same fields: it shows the new numbers, or its next save would store the
    // old ones again. Its other controls keep what the user typed there.
    if (dialog.DoModal() != IDOK)
        return;
    if (CTabPage* general = GetPage(kGeneralPage))
        for (const auto& [control, field] : kGeneralControlNumbers)
            general->SetDlgItemText(control, CtlFieldText(m_pRow, field));
}

CTPTabPageUser::CTPTabPageUser() : CProfTabPageGeneral(kForm) {}

void CTPTabPageUser::DoDataExchange(CDataExchange* exchange) {
    if (!exchange->m_bSaveAndValidate)
        ReadLabels();
    CProfTabPageGeneral::DoDataExchange(exchange);
}

// The labels are the displayed labels of the user-field screen, in the order the rows are read; a failed
// read leaves the remaining labels as they are, without a message of the page's own.
void CTPTabPageUser::ReadLabels() {
    IQueryServices* services = GetQueryServices();
    CEDILogicalDB* configuration = services != nullptr ? services->GetConfigDB() : nullptr;
    if (configuration == nullptr || m_pObject == nullptr || !configuration->CheckConnection())
        return;
    std::unique_ptr<IObjectManager> manager(
        m_pObject->CreateManagerForType(configuration, kCustomizeKind, FALSE, nullptr, {}, {}));
    CEDIObject* labels = manager != nullptr ? manager->GetObject() : nullptr;
    if (labels == nullptr)
        return;
    const std::string screen = kUserFieldScreen;
    const std::vector<const void*> values{&screen};
    const std::vector<int> fields{kScreenField};
    const std::vector<int> types{tcText};
    if (!labels->Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE))
        return;
    CEDIObRow* row = nullptr;
    BOOL read = labels->ReadRow(row, FALSE, TRUE);
    for (int label : kLabelOrder) {
        if (!read || labels->IsEOF())
            break;
        SetDlgItemText(label, CtlFieldText(row, kLabelField));
        read = labels->ReadNextRow(row, FALSE, FALSE);
    }
    labels->CloseSet();
}
