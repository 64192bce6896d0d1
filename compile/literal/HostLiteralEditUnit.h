// The edit unit of the literal checks: the host value checks over the check record.
#pragma once

#include "compile/literal/LiteralEditUnit.h"

// Runs the host value checks on a copy of the input and hands back their message id and values.
void RunHostLiteralEdits(csgen::ServiceEnvironment& environment, const LiteralCheckInput& input,
                         LiteralCheckResult& result);
