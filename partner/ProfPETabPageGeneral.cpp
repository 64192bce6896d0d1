/*
 * Describes the General page of a performance profile in constant tables that the base class works
 * from; the page adds no behaviour.
 */
#include "partner/ProfPETabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfPETabPageGeneral, CProfTabPageGeneral)

CProfPETabPageGeneral::CProfPETabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfPETabPageGeneral;

// Rows may stand in another order than the fields: the third value decides, so kThreadsEdit uses
// field 3 and kSizeEdit field 2.
constexpr ProfPageControl kControls[] = {
    {P::kSystemIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kThreadsEdit, ProfControlKind::Edit, 3, 0, false},
    {P::kSizeEdit, ProfControlKind::Edit, 2, 0, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 4, 0, false},
    {P::kActiveCheck, ProfControlKind::Check, 1, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};
} // namespace

const ProfPageForm CProfPETabPageGeneral::kForm = {P::kDialogId, 428, kControls, kMarkers};
