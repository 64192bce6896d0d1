// How often a use of an element occurs, as drag items and map items keep it: a member type of 0 keeps the
// rest as it was, and the repeating flag counts only where the occurrence mode is 0 (the flag, not the
// maximum, tells the repetition).
#pragma once

#include "platform/base/Types.h"

struct Occurrence {
    int memberType = 1;
    int mode = 1;
    BOOL repeating = FALSE;
    int maxUse = 1;

    void Set(int newMemberType, int newMode, BOOL newRepeating, int newMaxUse) {
        memberType = newMemberType;
        if (newMemberType == 0)
            return;
        mode = newMode;
        maxUse = newMaxUse;
        if (newMode == 0)
            repeating = newRepeating;
    }
};
