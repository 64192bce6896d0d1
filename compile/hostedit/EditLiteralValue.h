// The host's checks of the value of a mapped element: the application field name, the accumulators and
// their actions, the literal with its special literals, and the yes/no indicator.
#pragma once

#include "compile/hostedit/HostEdits.h"
#include "compile/literal/LiteralEditUnit.h"

namespace csgen {

// Runs every check over the record (names and the literal are upper-cased and justified in place); the
// first message found goes to the result block and each field it concerns is flagged. Returns 0 and
// leaves the environment's codes 0.
int EditLiteralValue(HostEditResult& result, ServiceEnvironment& environment, LiteralCheckInput& record,
                     FieldFlags& flags);

} // namespace csgen
