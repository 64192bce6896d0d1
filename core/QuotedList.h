// The comma-separated lists the configuration database stores: string lists as double-quoted elements
// with inner double quotes doubled (an empty element is written as nothing), integer lists as decimals.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

// Writes list in text form into text (emptied first with clearFirst, else appended after a ","). FALSE
// after a memory failure without Retry; text is then as it was.
BOOL ExchangeStringList(std::string& text, const std::vector<std::string>& list, BOOL clearFirst);
// Appends the elements of a text-form list to list (emptied first with clearFirst). Stray characters are
// reported (10902) and skipped, an unterminated last element is reported (10901); either gives FALSE. A
// trailing empty element is not restored.
BOOL SplitToStringArray(std::vector<std::string>& list, const std::string& text, BOOL clearFirst);
// An empty text is filled from list; a non-empty text is read, each number appended to list. FALSE only
// after a memory failure.
BOOL ExchangeIntList(std::string& text, std::vector<int>& list);
