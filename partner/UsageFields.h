// Reading a usage's fields whatever their representation.
#pragma once

#include "platform/base/Types.h"

class CEDIObRow;

// The field's value as a number (0 when empty or not a number).
LONG UsageFieldNumber(const CEDIObRow* row, int field);
