/*
 * Shows a network profile and keeps the input fields and the network program list in step with the
 * chosen routine. SetUpPage tags the built-in entries, and those tags later separate them from
 * entries read from the database. DoDataExchange applies the routine's rules when a row is shown,
 * and OnRoutineChosen applies them when the user picks another. FillOwnList adds the
 * point-to-point exits to the program list, and OnRoutineChosen takes them out again for most
 * built-in routines.
 */
#include "partner/ProfNPTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/WaitCursor.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "partner/HostProgramNames.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "services/MessageLog.h"

#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CProfNPTabPageGeneral, CProfTabPageGeneral)

namespace {
constexpr const char* kModule = "profnp";
constexpr UINT kUnableToLoadCombo = 14501;
// Item data that marks an entry as built in. The code tests only for this value, so an entry with
// other item data counts as coming from the database.
constexpr DWORD_PTR kBuiltIn = 10;
constexpr DWORD_PTR kPointToPointExit = 20;
// This index and kTimeZoneField must match the third values of their rows in kControls.
constexpr int kRoutineField = 2;
constexpr int kTimeZoneField = 9;
constexpr int kPointToPointRelation = 2;
constexpr int kExitNameColumn = 0;

// The comparison is exact, so an empty routine gives false and callers have to handle it
// themselves.
bool TakesInputFromNetwork(const std::string& routine) {
    return routine == hostprograms::kPointToPoint || routine == hostprograms::kValueAddedNetwork;
}

// Reads the selected entry, not the window text, because a combo box's edit part can still hold
// the old text during CBN_SELCHANGE. With no selection the result is empty.
std::string SelectedText(const CCtlBoundComboBox& list) {
    std::string text;
    if (list.GetCurSel() >= 0)
        list.GetLBText(list.GetCurSel(), text);
    return text;
}
} // namespace

CProfNPTabPageGeneral::CProfNPTabPageGeneral() : CProfTabPageGeneral(kForm) {
    // CBN_SELCHANGE reports a choice by the user, not a SetCurSel call, so DoDataExchange has to
    // set the control states itself when it loads a row.
    MapCommand(
        kCommRoutineList, [this] { OnRoutineChosen(); }, CBN_SELCHANGE);
}

namespace {
using P = CProfNPTabPageGeneral;

constexpr const char* kTimeZoneListEntries[] = {
    "AHD",   "AHS",   "AST",   "BST",   "CDT",   "CST",   "EAD", "EDT", "EMT",  "EST",
    "E0000", "E0100", "E0900", "E1000", "GMT",   "JST",   "MDT", "MST", "PDT",  "PST",
    "WED",   "W0400", "W0500", "W0600", "W0700", "W0800", "YDT", "YST", nullptr};
constexpr const char* kSystemTypeListEntries[] = {"01", "10", "11", "12", "20", "21",   "14", "15",
                                                  "16", "17", "33", "40", "44", "71",   "30", "31",
                                                  "80", "90", "91", "19", "22", nullptr};

// The third value is the field index, not the row's position: kScriptNameEdit is second but holds
// field 18. Each index from 0 to 19 occurs once.
constexpr ProfPageControl kControls[] = {
    {P::kNetworkIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kScriptNameEdit, ProfControlKind::Edit, 18, kCtlUpperCase, false},
    {P::kNetworkNameEdit, ProfControlKind::Edit, 1, 0, false},
    {P::kCommRoutineList, ProfControlKind::DbList, 2, kCtlDeleteClears, false, hostprograms::kCommRoutines},
    {P::kNetworkProgramList, ProfControlKind::DbList, 3, kCtlDeleteClears, false,
     hostprograms::kNetworkPrograms},
    {P::kNetworkParametersEdit, ProfControlKind::Edit, 4, kCtlUpperCase, false},
    {P::kInputFileEdit, ProfControlKind::Edit, 5, kCtlUpperCase, false},
    {P::kInputRecordLengthEdit, ProfControlKind::Edit, 6, 0, false},
    {P::kTransDataQueueEdit, ProfControlKind::Edit, 7, kCtlUpperCase, false},
    {P::kTransRecLengthEdit, ProfControlKind::Edit, 8, 0, false},
    {P::kTimeZoneList, ProfControlKind::List, 9, kCtlUpperCase, false, kTimeZoneListEntries},
    {P::kSystemTypeList, ProfControlKind::List, 10, kCtlDeleteClears, false, kSystemTypeListEntries},
    {P::kSystemLevelEdit, ProfControlKind::Edit, 11, kCtlUpperCase, false},
    {P::kNetworkSequenceEdit, ProfControlKind::Edit, 17, 0, false},
    {P::kOutputFileEdit, ProfControlKind::Edit, 13, kCtlUpperCase, false},
    {P::kMsgHandlerList, ProfControlKind::DbList, 14, kCtlDeleteClears, false,
     hostprograms::kMessageHandlers},
    {P::kMsgTextHeaderEdit, ProfControlKind::Edit, 12, kCtlUpperCase, false},
    {P::kAcksFileEdit, ProfControlKind::Edit, 15, kCtlUpperCase, false},
    {P::kDialConnectEdit, ProfControlKind::Edit, 16, 0, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 19, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};

// PageOwnRule leaves the network program list to FillOwnList, since its entries depend on the
// routine. The 2 in its row is the same relation as kPointToPointRelation.
constexpr ProfDbList kLists[] = {
    {P::kCommRoutineList, 1, 0, false, ProfListFill::ChildSet},
    {P::kNetworkProgramList, 2, 0, false, ProfListFill::PageOwnRule},
    {P::kMsgHandlerList, 4, 0, false, ProfListFill::ChildSet},
};
} // namespace

const ProfPageForm CProfNPTabPageGeneral::kForm = {P::kDialogId, 408, kControls, kMarkers, kLists};

namespace {
// ClearInputFields and EnableInputs both walk this array, so an id added here is cleared and
// disabled with the rest.
constexpr int kInputFields[] = {CProfNPTabPageGeneral::kNetworkParametersEdit,
                                CProfNPTabPageGeneral::kInputFileEdit,
                                CProfNPTabPageGeneral::kInputRecordLengthEdit};
} // namespace

// Must run while the lists hold only their built-in names. An exit added earlier would also get
// kBuiltIn, and OnRoutineChosen would then never remove it.
BOOL CProfNPTabPageGeneral::SetUpPage() {
    for (const int id : {int(kCommRoutineList), int(kNetworkProgramList)})
        if (CCtlBoundComboBox* list = Combo(id))
            for (int i = 0; i < list->GetCount(); ++i)
                list->SetItemData(i, kBuiltIn);
    return TRUE;
}

void CProfNPTabPageGeneral::BindPage() {
    if (CCtlBoundComboBox* timeZone = Combo(kTimeZoneList))
        timeZone->LimitText(m_pRow->GetBufferLength(kTimeZoneField));
}

// Changes only the control texts; the row keeps its values until a save.
void CProfNPTabPageGeneral::ClearInputFields() {
    for (const int id : kInputFields)
        if (CCtlBoundEdit* edit = Edit(id))
            edit->SetWindowText("");
}

// TRUE is a request that a read-only document overrules. Without a document the page counts as
// editable.
void CProfNPTabPageGeneral::EnableInputs(BOOL enable) {
    // A page that may not be edited keeps its controls read-only whatever the routine.
    const BOOL editable = m_pDocument == nullptr || m_pDocument->IsEditable();
    for (const int id : kInputFields)
        if (CCtlBoundEdit* edit = Edit(id))
            edit->Enable(enable && editable);
}

void CProfNPTabPageGeneral::DoDataExchange(CDataExchange* exchange) {
    // The base class goes first so that the controls already show the row's values when the rules
    // below clear or disable some of them.
    CProfTabPageGeneral::DoDataExchange(exchange);
    if (exchange->m_bSaveAndValidate || m_pRow == nullptr)
        return;
    CCtlBoundComboBox* program = Combo(kNetworkProgramList);
    if (program == nullptr)
        return;
    const std::string routine = CtlFieldText(m_pRow, kRoutineField);
    const BOOL editable = m_pDocument == nullptr || m_pDocument->IsEditable();
    // An empty routine clears and disables the inputs and the program list. A routine that takes
    // its input from the network clears the inputs but keeps the program list, and any other
    // routine enables both.
    if (routine.empty() || TakesInputFromNetwork(routine)) {
        // The cleared texts are stored empty by the next save.
        ClearInputFields();
        EnableInputs(FALSE);
        if (routine.empty()) {
            program->SetCurSel(-1);
            program->Enable(FALSE);
        } else {
            program->Enable(editable);
        }
    } else {
        EnableInputs(TRUE);
        program->Enable(editable);
    }
    m_pObject->CloseSet();
}

void CProfNPTabPageGeneral::OnRoutineChosen() {
    CCtlBoundComboBox* routines = Combo(kCommRoutineList);
    CCtlBoundComboBox* program = Combo(kNetworkProgramList);
    if (routines == nullptr || program == nullptr)
        return;
    const std::string routine = SelectedText(*routines);
    // Tested before the built-in check, because these routines do use the point-to-point exits and
    // must return before the exits are deleted.
    if (TakesInputFromNetwork(routine)) {
        program->SetCurSel(-1);
        program->Enable(TRUE);
        ClearInputFields();
        EnableInputs(FALSE);
        return;
    }
    const int chosen = routines->GetCurSel();
    // Deletion runs from the last index down because each removal shifts the later entries. With
    // exits at 3 and 4, removing 4 first leaves 3 in place.
    if (chosen >= 0 && routines->GetItemData(chosen) == kBuiltIn) {
        // A built-in routine runs none of the point-to-point exits: they leave until a user routine again.
        for (int i = program->GetCount() - 1; i >= 0; --i)
            if (program->GetItemData(i) != kBuiltIn)
                program->DeleteString(UINT(i));
        // Marks the list as not loaded, so that the exits can be read again once a routine that
        // uses them is chosen.
        SetListLoaded(kNetworkProgramList, FALSE);
    }
    if (routine.empty()) {
        program->SetCurSel(-1);
        ClearInputFields();
    }
    program->Enable(!routine.empty());
    EnableInputs(!routine.empty());
}

// Adds the exits for a user routine or one that takes its input from the network. With no routine
// chosen, or another built-in one, it returns FALSE without reading.
BOOL CProfNPTabPageGeneral::FillOwnList(int controlId) {
    CCtlBoundComboBox* routines = Combo(kCommRoutineList);
    CCtlBoundComboBox* program = Combo(controlId);
    if (routines == nullptr || program == nullptr || routines->GetCurSel() < 0)
        return FALSE;
    const int chosen = routines->GetCurSel();
    if (routines->GetItemData(chosen) == kBuiltIn && !TakesInputFromNetwork(SelectedText(*routines)))
        return FALSE; // the built-in programs only
    CCaptureWaitCursor wait(this);
    CEDIObject* exits = nullptr;
    std::vector<CEDIObRow*> rows;
    if (!ReadChildRows(kPointToPointRelation, exits, rows))
        return FALSE;
    BOOL added = TRUE;
    for (const CEDIObRow* row : rows) {
        const std::string name = CtlFieldText(row, kExitNameColumn);
        // A name already in the list is skipped, so a built-in program keeps its kBuiltIn tag even
        // if an exit has the same name.
        if (program->FindStringExact(-1, name) >= 0)
            continue;
        const int at = program->AddString(name);
        if (at < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kUnableToLoadCombo, controlId);
            added = FALSE;
            // Leaves the loop instead of returning, so that the rows are still deleted below.
            // Names added so far stay in the list.
            break;
        }
        program->SetItemData(at, kPointToPointExit);
    }
    // The rows belong to this method once read, and the list keeps only their names.
    for (CEDIObRow* row : rows)
        delete row;
    return added || FailEditor();
}
