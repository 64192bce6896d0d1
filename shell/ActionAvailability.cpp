/*
 * Answers from the first table row whose type range holds the object type.
 */
#include "shell/ActionAvailability.h"

#include "shell/ActionAvailabilityTable.h"

BOOL IsActionAllowed(int objectType, int action) {
    // A DWORD has 32 bits; a shift outside 0 to 31 is undefined.
    if (action < 0 || action >= 32)
        return FALSE;
    for (const ActionAvailabilityRow& row : kActionAvailability)
        if (objectType >= row.firstType && objectType <= row.lastType)
            return (row.actions & (DWORD(1) << action)) != 0;
    return FALSE;
}
