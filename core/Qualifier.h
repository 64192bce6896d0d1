// The qualifier placeholder of hand-written SQL: "&HLQ." stands for the system's qualifier and a dot.
#pragma once

#include "platform/base/Types.h"

#include <string>

// result = sql with every "&HLQ." replaced by qualifier + "." (or removed when the qualifier is empty);
// sql is consumed (left empty). FALSE after reporting a failure.
BOOL SubstituteQualifier(const std::string& qualifier, std::string& sql, std::string& result);
