/*
 * The tests run in priority order and the first hit returns, so number 5 with text "A" gives 2,
 * not 4.
 */
#include "core/KeyPresence.h"

int ClassifyKeyPresence(long firstNumber, const void* secondPointer, std::string_view firstText,
                        std::string_view secondText) {
    if (firstNumber != 0)
        return 2;
    if (secondPointer)
        return 3;
    if (!firstText.empty())
        return 4;
    if (!secondText.empty())
        return 1;
    return 0;
}
