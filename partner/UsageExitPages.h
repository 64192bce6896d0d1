// The "Exit Routines" pages of a send usage (dialog 179) and of a map rule (dialog 436): the exit routines
// the translator calls around the usage's data, chosen from the system's user exit profiles (read at the
// first drop-down, again after an exit profile of the same system was written), and the names of the
// encryption and authentication keys, typed upper case.
#pragma once

#include "partner/ProfTabPageGeneral.h"

VL_DECLARE_FORM_PAGE(CTPSendUsgTabPageExits)
VL_DECLARE_FORM_PAGE(CTPRuleUsgTabPageExits)
