/*
 * Defines the General pages of the envelope profile kinds as data. One function builds the name
 * and description controls for a given description field, and each page's form joins its own pair
 * to the shared dialog and key marker.
 */
#include "partner/EnvpTabPageGeneral.h"

#include "editor/CtlMessages.h"

#include <array>

VL_IMPLEMENT_FORM_PAGE(CProfEETabPageGeneral)
VL_IMPLEMENT_FORM_PAGE(CProfIETabPageGeneral)
VL_IMPLEMENT_FORM_PAGE(CProfTETabPageGeneral)
VL_IMPLEMENT_FORM_PAGE(CProfUETabPageGeneral)
VL_IMPLEMENT_FORM_PAGE(CProfXETabPageGeneral)

namespace {
using namespace envpgeneral;

constexpr int kNameField = 0;
constexpr UINT kUHelpId = 352;

// Neither edit writes typed text through: the data exchange moves it into the row on save.
constexpr std::array<ProfPageControl, 2> Controls(int descriptionField) {
    return {{
        {kNameEdit, ProfControlKind::Edit, kNameField, kCtlUpperCase, true},
        {kDescriptionEdit, ProfControlKind::Edit, descriptionField, 0, false},
    }};
}

// The description sits just after the kind's last segment field: the E segments end at 46, so it
// is 47, and likewise 27, 21, 26 and 33.
constexpr auto kEControls = Controls(47);
constexpr auto kIControls = Controls(27);
constexpr auto kTControls = Controls(21);
constexpr auto kUControls = Controls(26);
constexpr auto kXControls = Controls(33);

constexpr ProfPageMarker kMarkers[] = {
    {kKeyMarker, ProfMarkerRule::Key},
};
} // namespace

const ProfPageForm CProfEETabPageGeneral::kForm = {kDialogId, 0, kEControls, kMarkers};
const ProfPageForm CProfIETabPageGeneral::kForm = {kDialogId, 0, kIControls, kMarkers};
const ProfPageForm CProfTETabPageGeneral::kForm = {kDialogId, 0, kTControls, kMarkers};
// The members before the help topic are spelled out because the initializer is positional.
const ProfPageForm CProfUETabPageGeneral::kForm = {kDialogId, 0,     kUControls, kMarkers,
                                                   {},        false, false,      kUHelpId};
const ProfPageForm CProfXETabPageGeneral::kForm = {kDialogId, 0, kXControls, kMarkers};
