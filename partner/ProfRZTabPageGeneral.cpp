/*
 * Describes the General page of a message queue profile in constant tables; the base class
 * receives them through kForm and supplies the behaviour.
 */
#include "partner/ProfRZTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfRZTabPageGeneral, CProfTabPageGeneral)

CProfRZTabPageGeneral::CProfRZTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfRZTabPageGeneral;

// The field number ties a control to its value, whatever the row order: kDescriptionEdit comes
// fifth here but exchanges field 6, and kSyncpointControlCheck, the last, exchanges field 4.
constexpr ProfPageControl kControls[] = {
    {P::kQueueProfileIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase, true},
    {P::kFullQueueNameEdit, ProfControlKind::Edit, 1, 0, false},
    {P::kQueueManagerNameEdit, ProfControlKind::Edit, 2, 0, false},
    {P::kDestructiveReadsCheck, ProfControlKind::Check, 3, 0, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 6, 0, false},
    {P::kMaximumMessageLengthEdit, ProfControlKind::Edit, 5, 0, false},
    {P::kSyncpointControlCheck, ProfControlKind::Check, 4, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
    {P::kSecondMarker, ProfMarkerRule::Editable},
};
} // namespace

const ProfPageForm CProfRZTabPageGeneral::kForm = {P::kDialogId, 390, kControls, kMarkers};
