/*
 * Describes the page as constant tables for the base page and adds one step of its own, a text
 * limit on the storage format list. A kControls row links a control to a field of the profile row,
 * and kLists names the source of the two lists that read stored profiles. The constructor only
 * passes kForm on.
 */
#include "partner/ProfMBTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "editor/CtlMessages.h"
#include "partner/HostProgramNames.h"

IMPLEMENT_DYNCREATE(CProfMBTabPageGeneral, CProfTabPageGeneral)

CProfMBTabPageGeneral::CProfMBTabPageGeneral() : CProfTabPageGeneral(kForm) {}

// Limits typing in the storage format list to the length of its field, so a typed value cannot
// outgrow the row. It reads m_pRow, which must be set before this runs.
void CProfMBTabPageGeneral::BindPage() {
    // Must equal the field index in the kStorageFormatList row of kControls; change both together.
    constexpr int kStorageFormatField = 15;
    if (CCtlBoundComboBox* storage = Combo(kStorageFormatList))
        storage->LimitText(m_pRow->GetBufferLength(kStorageFormatField));
}

namespace {
using P = CProfMBTabPageGeneral;

// Each code array ends with nullptr, and new codes go before it. The codes are stored as text, so
// \"1\" is a string and not a number.
constexpr const char* kChargesListEntries[] = {"1", "2", "3", "4", "5", "6", nullptr};
constexpr const char* kAcknowledgmentsListEntries[] = {"R", "D", "B", "A", "C", "E", "F", nullptr};
constexpr const char* kDestinationVerificationListEntries[] = {"N", "Y", "F", "C", "G", nullptr};
constexpr const char* kEDIProcOverrideListEntries[] = {"Y", "N", nullptr};
constexpr const char* kFormatOverrideListEntries[] = {"Y", "N", nullptr};
constexpr const char* kEDIOptionsListEntries[] = {"Y", "N", nullptr};
constexpr const char* kPriorityListEntries[] = {"P", nullptr};
constexpr const char* kStorageFormatListEntries[] = {"C", "L", "N", "U", nullptr};
constexpr const char* kCompressionListEntries[] = {"Y", "N", "T", nullptr};

// The third value is the field index and is independent of the table order: kDescriptionEdit is
// the third row but holds field 21. Each index from 0 to 22 occurs once. The storage format list
// is the only List row without kCtlDeleteClears.
constexpr ProfPageControl kControls[] = {
    {P::kMailboxIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kAccountIDEdit, ProfControlKind::Edit, 2, kCtlUpperCase, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 21, 0, false},
    {P::kNetworkIDList, ProfControlKind::DbList, 1, 0, false},
    {P::kUserIDEdit, ProfControlKind::Edit, 3, kCtlUpperCase, false},
    {P::kPasswordEdit, ProfControlKind::Edit, 4, kCtlUpperCase, false},
    {P::kMsgUserClassEdit, ProfControlKind::Edit, 5, kCtlUpperCase, false},
    {P::kChargesList, ProfControlKind::List, 8, kCtlUpperCase | kCtlDeleteClears, false, kChargesListEntries},
    {P::kReceiveFileEdit, ProfControlKind::Edit, 6, kCtlUpperCase, false},
    {P::kNetworkMessageClassEdit, ProfControlKind::Edit, 7, kCtlUpperCase, false},
    {P::kAcknowledgmentsList, ProfControlKind::List, 9, kCtlUpperCase | kCtlDeleteClears, false,
     kAcknowledgmentsListEntries},
    {P::kDestinationVerificationList, ProfControlKind::List, 10, kCtlUpperCase | kCtlDeleteClears, false,
     kDestinationVerificationListEntries},
    {P::kEDIProcOverrideList, ProfControlKind::List, 13, kCtlUpperCase | kCtlDeleteClears, false,
     kEDIProcOverrideListEntries},
    {P::kFormatOverrideList, ProfControlKind::List, 14, kCtlUpperCase | kCtlDeleteClears, false,
     kFormatOverrideListEntries},
    {P::kEDIOptionsList, ProfControlKind::List, 12, kCtlUpperCase | kCtlDeleteClears, false,
     kEDIOptionsListEntries},
    {P::kPriorityList, ProfControlKind::List, 22, kCtlUpperCase | kCtlDeleteClears, false,
     kPriorityListEntries},
    {P::kStorageFormatList, ProfControlKind::List, 15, kCtlUpperCase, false, kStorageFormatListEntries},
    {P::kCommandsFileEdit, ProfControlKind::Edit, 16, kCtlUpperCase, false},
    {P::kRetentionPeriodEdit, ProfControlKind::Edit, 11, 0, false},
    {P::kDataTimeoutEdit, ProfControlKind::Edit, 17, 0, false},
    {P::kRemoteStatusPgmList, ProfControlKind::DbList, 18, kCtlDeleteClears, false,
     hostprograms::kMessageHandlers},
    {P::kCompressionList, ProfControlKind::List, 20, kCtlUpperCase | kCtlDeleteClears, false,
     kCompressionListEntries},
    {P::kAltDialNumEdit, ProfControlKind::Edit, 19, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
    {P::kSecondMarker, ProfMarkerRule::Key},
};

constexpr int kNetworkKinds[] = {102};
// Only the network list has true as its fourth value. The status program list has false and also
// brings built-in names through its kControls row.
constexpr ProfDbList kLists[] = {
    {P::kNetworkIDList, 1, 0, true, ProfListFill::ChildRows, kNetworkKinds},
    {P::kRemoteStatusPgmList, 2, 0, false, ProfListFill::ChildRows, kNetworkKinds},
};
} // namespace

const ProfPageForm CProfMBTabPageGeneral::kForm = {P::kDialogId, 396, kControls, kMarkers, kLists};
