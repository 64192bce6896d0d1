// The segment pages of the E, I, T, U and X envelope profiles: one edit per element of the segment, typed in
// capitals (the X interchange's security information keeps the case typed) and bound to the element's field,
// read-only while the profile is not editable. The I and X interchange headers choose their sub-element
// separator (ICS01, ISA16) from the 256 byte values named for the system's platform.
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
VL_DECLARE_FORM_PAGE(CTSTXTabPage)
VL_DECLARE_FORM_PAGE(CUBGTabPage)
VL_DECLARE_FORM_PAGE(CUEGTabPage)
VL_DECLARE_FORM_PAGE(CUGSTabPage)
VL_DECLARE_FORM_PAGE(CUGETabPage)
VL_DECLARE_FORM_PAGE(CUSTTabPage)
VL_DECLARE_FORM_PAGE(CUSETabPage)
VL_DECLARE_FORM_PAGE(CXISATabPage)
VL_DECLARE_FORM_PAGE(CXIEATabPage)
VL_DECLARE_FORM_PAGE(CXGSTabPage)
VL_DECLARE_FORM_PAGE(CXGETabPage)
VL_DECLARE_FORM_PAGE(CXSTTabPage)
VL_DECLARE_FORM_PAGE(CXSETabPage)
