// Whether "Export To Other System" has somewhere to go: list and tree windows offer it only while at least
// two systems are configured.
#pragma once

#include "platform/base/Types.h"

BOOL HasOtherSystemToExportTo();
