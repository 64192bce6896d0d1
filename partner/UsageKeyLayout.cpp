/*
 * Takes the first rule that fits: locked, map chosen, nicknames open or both sides, then the
 * partner's type.
 */
#include "partner/UsageKeyLayout.h"

UsageKeyLayout UsageKeyLayoutFor(bool locked, bool mapChosen, bool nicknamesOpen, int partnerType) {
    if (locked)
        return {{false, false, false}, {true, true, true}};
    if (mapChosen)
        return {{false, true, true}, {true, false, false}};
    if (nicknamesOpen || partnerType == kBothSidesPartnerType)
        return {{true, true, true}, {false, false, false}};
    // The partner the usage was made for fills its own side.
    if (partnerType == kApplicationPartnerType)
        return {{true, true, false}, {false, false, true}};
    // Type 0 and unlisted types end here, with the EDI side kept.
    return {{true, false, true}, {false, true, false}};
}
