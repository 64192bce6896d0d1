// What the usage export of a partner's kind (the trading partner, the continuous receive profile) is told:
// for a usage kind whose group the user set to Select, the "TP EI" query that lists the partner's usages,
// its title and the partner's nickname as the key.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIObRow;

// enabled stays FALSE (and nothing else is set) unless the kind's flag is among the select flags.
void DescribePartnerUsages(int kind, unsigned selectFlags, const CEDIObRow* row, int nicknameField,
                           BOOL& enabled, std::string& queryName, std::string& keyText, std::string& title);
