/*
 * Describes the page as form tables for the base class and adds what the tables do not cover:
 * defaults for a new profile and the filling of two code list combo boxes. SetUpPage and
 * DoDataExchange both select "Y" in the three lists of kImageLists, the latter only after the base
 * exchange and only for fields that are still empty. FillOwnList opens the code lists as a child
 * of the profile's row, copies their names and releases the child again. A missing document counts
 * as an existing profile, and a missing row means no defaults from the exchange and no fill.
 */
#include "partner/ProfAPTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CProfAPTabPageGeneral, CProfTabPageGeneral)

namespace {
constexpr const char* kModule = "profap";
constexpr UINT kComboLoadFailed = 15102;
constexpr int kCodeListRelation = 6;
constexpr int kCodeListIdColumn = 0;
constexpr const char* kCharSetTable = "CHARSET";
// "Y" in the sorted lists of "E", "N", "S" and "Y".
constexpr int kYesItem = 3;
} // namespace

CProfAPTabPageGeneral::CProfAPTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfAPTabPageGeneral;

constexpr const char* kTransactionStoreListEntries[] = {"Y", "N", "S", "E", nullptr};
constexpr const char* kTransactionImageListEntries[] = {"Y", "N", "S", "E", nullptr};
constexpr const char* kFuncAckImageListEntries[] = {"Y", "N", "S", "E", nullptr};

constexpr ProfPageControl kControls[] = {
    {P::kApplicationEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kManagementReportingCheck, ProfControlKind::Check, 2, 0, false},
    {P::kTransactionStoreList, ProfControlKind::List, 3, 0, false, kTransactionStoreListEntries},
    {P::kTransactionImageList, ProfControlKind::List, 4, kCtlDeleteClears, false,
     kTransactionImageListEntries},
    {P::kActivityLogList, ProfControlKind::DbList, 1, kCtlDeleteClears, false},
    {P::kMonitorProgramList, ProfControlKind::DbList, 5, kCtlDeleteClears, false},
    {P::kALPHANUMTableList, ProfControlKind::DbList, 11, kCtlDeleteClears, false},
    {P::kCHARSETTableList, ProfControlKind::DbList, 12, kCtlDeleteClears, false},
    {P::kProductionUsageTestMessageCheck, ProfControlKind::Check, 6, 0, false},
    {P::kLogEDIStandardDataEdit, ProfControlKind::Edit, 7, kCtlUpperCase, false},
    {P::kFuncAckImageList, ProfControlKind::List, 8, 0, false, kFuncAckImageListEntries},
    {P::kDescriptionEdit, ProfControlKind::Edit, 9, 0, false},
    {P::kEventLogActiveCheck, ProfControlKind::Check, 10, 0, false},
    {P::kCenturyControlYearEdit, ProfControlKind::Edit, 13, kCtlUpperCase, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};

// Kind 109 is the activity log profile and kind 108 the user exit, so these two lists offer other
// profiles. The two table lists are marked PageOwnRule instead, and FillOwnList holds that rule.
constexpr int kActivityLogKinds[] = {109};
constexpr int kUserExitKinds[] = {108};
constexpr ProfDbList kLists[] = {
    {P::kActivityLogList, 2, 0, true, ProfListFill::ChildRows, kActivityLogKinds},
    {P::kMonitorProgramList, 1, 0, true, ProfListFill::ChildRows, kUserExitKinds},
    {P::kALPHANUMTableList, 6, 0, false, ProfListFill::PageOwnRule},
    {P::kCHARSETTableList, 6, 0, false, ProfListFill::PageOwnRule},
};
} // namespace

const ProfPageForm CProfAPTabPageGeneral::kForm = {P::kDialogId, 424, kControls, kMarkers, kLists};

namespace {
// The lists that start at "Y"; they are bound to fields 3, 4 and 8. All three have the same four
// entries, which is why one item index serves them all.
constexpr int kImageLists[] = {CProfAPTabPageGeneral::kTransactionStoreList,
                               CProfAPTabPageGeneral::kTransactionImageList,
                               CProfAPTabPageGeneral::kFuncAckImageList};
} // namespace

BOOL CProfAPTabPageGeneral::IsNewProfile() const {
    return m_pDocument != nullptr && m_pDocument->GetAction() == CEDIObManager::actionNew;
}

BOOL CProfAPTabPageGeneral::SetUpPage() {
    if (!IsNewProfile())
        return TRUE;
    // Selects by position, which relies on the sorting: E is 0, N is 1, S is 2 and Y is 3. An
    // added entry that sorts before "Y" would shift it and make kYesItem wrong.
    for (const int id : kImageLists)
        if (CCtlBoundComboBox* list = Combo(id))
            list->SetCurSel(kYesItem);
    CCtlBoundButton* eventLog = Button(kEventLogActiveCheck);
    // A missing button is not treated as a failure. For an existing profile the method has
    // returned before this, so the button is left as it was.
    return eventLog == nullptr || eventLog->Enable(TRUE);
}

void CProfAPTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    CProfTabPageGeneral::DoDataExchange(exchange);
    // Defaults belong to display only; on a save the controls already hold the user's choice and
    // must not be overwritten.
    if (exchange->m_bSaveAndValidate || m_pRow == nullptr || !IsNewProfile())
        return;
    // A new profile's empty image fields show "Y", which the first save then stores.
    for (const ProfPageControl& control : kControls)
        for (const int id : kImageLists)
            if (control.id == id && CtlFieldText(m_pRow, control.field).empty())
                if (CCtlBoundComboBox* list = Combo(id))
                    list->SetCurSel(kYesItem);
}

// Serves both table lists, which get the same code list names; the control id matters only for the
// error report and the extra entry at the end.
BOOL CProfAPTabPageGeneral::FillOwnList(int controlId) {
    CCtlBoundComboBox* list = Combo(controlId);
    if (list == nullptr || m_pRow == nullptr)
        return FALSE;
    CCaptureWaitCursor wait(this);
    // The stored value the exchange put into the list is not listed a second time.
    std::string current;
    if (list->GetCount() > 0 && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), current);
    // Dropped after the first match, so only one row is passed over. With "ABC" shown and rows ABC
    // and DEF, the first is skipped, the second added, and the list holds each once.
    bool skipCurrent = !current.empty();
    CEDIObject* codeLists = m_pRow->OpenChild(kCodeListRelation, -1, FALSE, nullptr, nullptr, TRUE);
    if (codeLists == nullptr)
        return FALSE;
    CEDIObRow* row = nullptr;
    for (BOOL read = codeLists->ReadRow(row, FALSE, TRUE); read && !codeLists->IsEOF();
         read = codeLists->ReadNextRow(row, FALSE, FALSE)) {
        const std::string name = CtlFieldText(row, kCodeListIdColumn);
        if (skipCurrent && name == current) {
            skipCurrent = false;
            continue;
        }
        // A negative result means the list could not take the text. The loop then stops, so the
        // failure is reported once, and the child object is still released below.
        if (list->AddString(name) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kComboLoadFailed, controlId);
            break;
        }
    }
    // Detaches the child from the row and deletes it, which has to wait until the loop is done, as
    // the rows are read through it. The names stay in the list as its own text.
    delete m_pRow->TakeChildObject(kCodeListRelation);
    // The character-set list also offers the host's own table, which no code list needs to name.
    if (controlId == kCHARSETTableList && list->FindStringExact(-1, kCharSetTable) < 0)
        list->AddString(kCharSetTable);
    return TRUE;
}
