// The General pages (dialog 106) of the five envelope profile kinds (112 to 116): the name, typed in capitals
// and shown with its key marker only while the profile is new, and the description, whose field differs by
// kind. The U kind's page has its own help topic.
#pragma once

#include "partner/ProfTabPageGeneral.h"

namespace envpgeneral {
inline constexpr UINT kDialogId = 106;
inline constexpr int kKeyMarker = 1873;
inline constexpr int kNameEdit = 1877;
inline constexpr int kDescriptionEdit = 1876;
} // namespace envpgeneral

VL_DECLARE_FORM_PAGE(CProfEETabPageGeneral)
VL_DECLARE_FORM_PAGE(CProfIETabPageGeneral)
VL_DECLARE_FORM_PAGE(CProfTETabPageGeneral)
VL_DECLARE_FORM_PAGE(CProfUETabPageGeneral)
VL_DECLARE_FORM_PAGE(CProfXETabPageGeneral)
