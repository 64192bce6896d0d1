// Plain message boxes from string-table ids or literal texts, and the help-allowed flag that keeps F1 from
// opening help while a box without a help context is up.
#pragma once

#include "platform/base/Types.h"

#include <string>

// The hint appended to a text whose box carries a help context.
inline constexpr const char* kHelpHint = "\r\n\r\nPlease press F1 Key for additional Help";

// Shows string id (a text without the four-number prefix). Styles MB_OKCANCEL and MB_YESNOCANCEL put
// the id and " - " in front. Returns the answer, or 0 when the string table has no such text.
int MessageBoxFromResource(UINT id, UINT style, UINT help);
// The same for a literal text.
int MessageBoxFromText(const std::string& text, UINT style, UINT help);

BOOL IsHelpAllowed();
void SetHelpAllowed(BOOL allowed);
