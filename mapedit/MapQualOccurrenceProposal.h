// The occurrence number a new qualification by occurrence starts with, for loops and segments and for
// repeating elements alike, and how many digits the user may type for it.
#pragma once

#include "platform/base/Types.h"

#include <vector>

// The number after the largest used one while it stays within the maximum, else the lowest number from 1
// to the maximum that no mapping uses; 0 when every one of them is used (or the maximum is below 1).
LONG ProposeOccurrenceNumber(const std::vector<DWORD>& used, LONG maximum);

// The decimal digits of the maximum: a number typed into the dialog can have no more.
int OccurrenceDigits(LONG maximum);
