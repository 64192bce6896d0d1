// The segment pages of the E, I and T envelope profiles: one edit per element of the segment, typed in
// capitals and bound to the element's field, read-only while the profile is not editable. The I interchange
// header chooses its sub-element separator (ICS01) from the 256 byte values named for the system's platform.
#pragma once

#include "partner/ProfTabPageGeneral.h"

VL_DECLARE_FORM_PAGE(CEUNBTabPage)
VL_DECLARE_FORM_PAGE(CEUNZTabPage)
VL_DECLARE_FORM_PAGE(CEUNGTabPage)
VL_DECLARE_FORM_PAGE(CEUNETabPage)
VL_DECLARE_FORM_PAGE(CEUNHTabPage)
VL_DECLARE_FORM_PAGE(CEUNTTabPage)
VL_DECLARE_FORM_PAGE(CIICSTabPage)
VL_DECLARE_FORM_PAGE(CIICETabPage)
VL_DECLARE_FORM_PAGE(CIGSTabPage)
VL_DECLARE_FORM_PAGE(CIGETabPage)
VL_DECLARE_FORM_PAGE(CISTTabPage)
VL_DECLARE_FORM_PAGE(CISETabPage)
VL_DECLARE_FORM_PAGE(CTENDTabPage)
VL_DECLARE_FORM_PAGE(CTMHDTabPage)
VL_DECLARE_FORM_PAGE(CTMTRTabPage)
