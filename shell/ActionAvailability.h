// Whether a list window offers an object action for rows of an object type.
#pragma once

#include "platform/base/Types.h"

BOOL IsActionAllowed(int objectType, int action);
