/*
 * Describes one profile page as constant tables and hands them to the shared base page through
 * kForm. A kControls row ties a dialog control to a field of the profile row and, for a fixed
 * list, to its codes; kLists tells where the database-backed lists get theirs. The page overrides
 * nothing, so its behaviour changes by editing these tables.
 */
#include "partner/ProfCRTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfCRTabPageGeneral, CProfTabPageGeneral)

CProfCRTabPageGeneral::CProfCRTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfCRTabPageGeneral;

// The closing nullptr ends the codes, so a new one goes before it. kExceptionTypeListEntries
// offers the same five codes in a different order.
constexpr const char* kPrintTypeListEntries[] = {"TM", "TS", "TD", "TL", "RZ", nullptr};
constexpr const char* kAdditionalRecordsListEntries[] = {"I", "E", "G", "T", "Q", nullptr};
constexpr const char* kExceptionTypeListEntries[] = {"TD", "TM", "TS", "TL", "RZ", nullptr};
constexpr const char* kResponseTypeListEntries[] = {"TX", "PG", nullptr};
constexpr const char* kLanguageListEntries[] = {"ENU", nullptr};

// The third value is the field index in the profile row, not the position in this table:
// kMailboxIDList comes after kDescriptionEdit (24) yet holds field 2. The indexes 0 to 26 each
// occur once, so two controls never write the same field.
constexpr ProfPageControl kControls[] = {
    {P::kContRecvIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kActiveCheck, ProfControlKind::Check, 1, 0, false},
    {P::kTPNicknameList, ProfControlKind::DbList, 3, kCtlDeleteClears, false},
    {P::kPrintEdit, ProfControlKind::Edit, 4, kCtlUpperCase, false},
    {P::kPrintTypeList, ProfControlKind::List, 5, kCtlDeleteClears, false, kPrintTypeListEntries},
    {P::kExceptionEdit, ProfControlKind::Edit, 6, kCtlUpperCase, false},
    {P::kMsgUserClassEdit, ProfControlKind::Edit, 22, kCtlUpperCase, false},
    {P::kAdditionalRecordsList, ProfControlKind::List, 8, kCtlUpperCase, false,
     kAdditionalRecordsListEntries},
    {P::kFATSQueueEdit, ProfControlKind::Edit, 11, kCtlUpperCase, false},
    {P::kExceptionTypeList, ProfControlKind::List, 7, kCtlDeleteClears, false, kExceptionTypeListEntries},
    {P::kDeenvelopeOnlyCheck, ProfControlKind::Check, 9, 0, false},
    {P::kDelayFAsCheck, ProfControlKind::Check, 10, 0, false},
    {P::kResponseEdit, ProfControlKind::Edit, 12, kCtlUpperCase, false},
    {P::kResponseTypeList, ProfControlKind::List, 13, kCtlDeleteClears, false, kResponseTypeListEntries},
    {P::kUserFieldEdit, ProfControlKind::Edit, 14, kCtlUpperCase, false},
    {P::kApplicationIDEdit, ProfControlKind::Edit, 15, kCtlUpperCase, false},
    {P::kLanguageList, ProfControlKind::List, 16, kCtlUpperCase, false, kLanguageListEntries},
    {P::kSyncpointsCheck, ProfControlKind::Check, 17, 0, false},
    {P::kDuplicateEnvelopesCheck, ProfControlKind::Check, 18, 0, false},
    {P::kPurgeIntervalEdit, ProfControlKind::Edit, 23, 0, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 24, 0, false},
    {P::kMailboxIDList, ProfControlKind::DbList, 2, kCtlDeleteClears, false},
    {P::kTranslateCheck, ProfControlKind::Check, 20, 0, false},
    {P::kRawDataCheck, ProfControlKind::Check, 21, 0, false},
    {P::kNetworkAcksOnlyCheck, ProfControlKind::Check, 19, 0, false},
    {P::kSAPStatusTrackingCheck, ProfControlKind::Check, 25, 0, false},
    {P::kPageableTranslationCheck, ProfControlKind::Check, 26, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};

constexpr int kMailboxKinds[] = {101};
constexpr int kPartnerKinds[] = {200};
// Both DbList controls above need a row here. The mailbox list draws on kind 101, the partner list
// on kind 200.
constexpr ProfDbList kLists[] = {
    {P::kTPNicknameList, 1, 0, true, ProfListFill::ChildRows, kPartnerKinds},
    {P::kMailboxIDList, 2, 0, true, ProfListFill::ChildRows, kMailboxKinds},
};
} // namespace

const ProfPageForm CProfCRTabPageGeneral::kForm = {P::kDialogId, 421, kControls, kMarkers, kLists};
