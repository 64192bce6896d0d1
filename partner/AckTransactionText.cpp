/*
 * Splits a stored acknowledgment text into transaction and group-level flag and joins them again:
 * "997G" becomes "997" with the flag set.
 */
#include "partner/AckTransactionText.h"

namespace {
constexpr char kGroupLevelMark = 'G';
} // namespace

AckTransaction SplitAckTransaction(const std::string& stored) {
    if (!stored.empty() && stored.back() == kGroupLevelMark)
        return {stored.substr(0, stored.size() - 1), true};
    return {stored, false};
}

std::string JoinAckTransaction(const AckTransaction& ack) {
    if (ack.groupLevelOnly && !ack.type.empty())
        return ack.type + kGroupLevelMark;
    return ack.type;
}
