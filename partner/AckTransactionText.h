// The acknowledgment transaction of a receive usage: the transaction name, with a trailing "G" when the
// functional acknowledgment goes at group level only.
#pragma once

#include <string>

struct AckTransaction {
    std::string type;
    bool groupLevelOnly = false;
};

AckTransaction SplitAckTransaction(const std::string& stored);
// A group-level flag without a transaction is not stored: the host would read "G" as a transaction.
std::string JoinAckTransaction(const AckTransaction& ack);
