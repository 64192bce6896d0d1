// The SQL texts a stored query keeps (its own SELECT statement, WHERE and ORDER texts) are run as written,
// so each must stay one statement or one clause: no statement separator, no comment that could hide the
// rest of the statement, and quotes and parentheses that close within the text itself. Quoting this check
// cannot read the way every database does is refused rather than guessed at: a '$' (dollar quotes) and a
// backslash within a quoted literal (escape strings). The statement itself runs read-only besides
// (CEDIObSet::SetRunReadOnly); this check gives the first, clear refusal.
#pragma once

#include "platform/base/Types.h"

#include <string>

BOOL IsSingleSqlText(const std::string& text);
