#include "platform/base/Types.h"
#include "../core/Object.h"
