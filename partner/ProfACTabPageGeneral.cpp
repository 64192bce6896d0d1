/*
 * Describes the page purely as data: the constructor hands kForm to the base class, and the tables
 * tie each control to a field number and style, such as the description edit to field 5.
 */
#include "partner/ProfACTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfACTabPageGeneral, CProfTabPageGeneral)

CProfACTabPageGeneral::CProfACTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfACTabPageGeneral;

constexpr ProfPageControl kControls[] = {
    {P::kApplicationIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kDescriptionEdit, ProfControlKind::Edit, 5, 0, false},
    {P::kActivateTheLogCheck, ProfControlKind::Check, 4, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};
} // namespace

const ProfPageForm CProfACTabPageGeneral::kForm = {P::kDialogId, 429, kControls, kMarkers, {}, false, true};
