// The numbers the send/receive map Details page gives mappings: the depth sequence of loop and segment
// mappings in tree order, and the mapping numbers of an element's mappings after one was moved.
#pragma once

#include "platform/base/Types.h"

#include <vector>

namespace mapdetails {

// The depth sequence number a mapping keeps or takes in tree order: a number at least the counter stays
// and moves the counter past it; a smaller one takes the counter. The counter moves on either way.
LONG NextDepthSequence(LONG current, LONG& counter);

// The mapping numbers of an element's mappings, in their new tree order, after the one now at `moved` was
// moved there: those before it keep theirs, it takes the number after its new predecessor's (1 when it is
// first), and each one after it the next number.
std::vector<LONG> NumbersAfterMove(const std::vector<LONG>& numbers, std::size_t moved);

} // namespace mapdetails
