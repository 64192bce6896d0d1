// What a send and a receive usage share when saved: the actions of their save-time rules and the change
// stamp that tells the host that usages changed.
#pragma once

#include "platform/base/Types.h"

#include <cstddef>

class CEDIObject;
class CEDIObRow;

// Actions under which a usage's save-time rules run.
BOOL IsUsageEditAction(int action);

// For a root usage renamed, opened or deleted: the current local time into the "G" row's SYSDATA at the
// position, through the relation of the current row, written with the usage. A missing "G" row is no
// failure.
BOOL StampUsageChange(CEDIObject& usage, int relation, std::size_t position);
