// The numbers the send/receive map Details page gives mappings: the depth sequence of loop and segment
// mappings in tree order, and the mapping numbers of an element's mappings after one was moved or added.
// Every number stays within 1..32767, what the 2-byte columns hold: where the usual rule would pass that,
// or a stored number already does, the whole sequence is numbered afresh from 1 in its order.
#pragma once

#include "platform/base/Types.h"

#include <vector>

namespace mapdetails {

// The depth sequence numbers of the loop and segment mappings, given their stored numbers in tree order: a
// number at least the counter stays and moves the counter past it; a smaller one takes the counter, which
// moves on.
std::vector<LONG> DepthSequenceNumbers(const std::vector<LONG>& stored);

// The mapping numbers of an element's mappings, in their new tree order, after the one now at `moved` was
// moved there: those before it keep theirs, it takes the number after its new predecessor's (1 when it is
// first), and each one after it the next number.
std::vector<LONG> NumbersAfterMove(const std::vector<LONG>& numbers, std::size_t moved);

// The mapping numbers of an element's mappings in tree order with a new mapping added last: the stored
// ones keep theirs and the new one takes the number after the largest (1 for the first).
std::vector<LONG> NumbersWithNewMapping(const std::vector<LONG>& numbers);

} // namespace mapdetails
