// The SQL texts a stored query keeps (its own SELECT statement, WHERE and ORDER texts) are run as written,
// so each must stay one statement or one clause: no statement separator, no comment that could hide the
// rest of the statement, and quotes and parentheses that close within the text itself.
#pragma once

#include "platform/base/Types.h"

#include <string>

BOOL IsSingleSqlText(const std::string& text);
