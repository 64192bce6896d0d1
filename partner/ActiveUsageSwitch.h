// The active-usage switch that send and receive usages and map rules share: saving an active usage
// deactivates every other active usage of the same keys and usage class, or refuses the save when one of
// them is locked.
#pragma once

#include "platform/base/Types.h"

#include <span>

class CEDIObject;
class CEDIObRow;

// A kind whose one relation selects the other active usages of every class (its filter holds the class).
constexpr int kOneRelation = -1;

struct ActiveUsageLayout {
    int activeField;
    int indicatorField;     // kOneRelation: the test relation serves every usage class
    int testRelation;       // the other active Test usages with the same keys
    int productionRelation; // the same for the other usage classes
    std::span<const int> keyFields;
    UINT lockedMessage;
};

// For an active usage saved under an edit action: the other active usages of the row's keys and class are
// opened under the row (action Open) and every one but the usage itself is set inactive, to be written with
// the row's children. When any of them is locked by a user, the message is reported, none is changed and
// the switch fails.
BOOL SwitchActiveUsage(CEDIObject& usage, CEDIObRow* row, const ActiveUsageLayout& layout);
