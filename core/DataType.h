// Classes of the data type codes of EDI elements and application fields ("AN", "ID", "N0", "R", "B" ...);
// only the first two characters of a code matter.
#pragma once

#include "platform/base/Types.h"

#include <string_view>

// 'C' character, 'R' numeric, 'X' binary, or 'N' for I-codes that are none of ID, IR, IS and IV.
char GetDataTypeClass(std::string_view code);
// The first character is B, H, I, L, N, P, R or Z.
BOOL IsNumericEdiType(std::string_view code);
// The first character is B, I or P and the code does not start with ID, IV, IR, IS or PW.
BOOL IsNumericEdiTypeNotId(std::string_view code);
// Exactly "AN" or "ID".
BOOL IsAlphanumericOrIdType(std::string_view code);
