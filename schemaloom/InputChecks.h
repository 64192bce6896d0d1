// The character checks of the main dialog's input. Each is true when every character of the text passes
// (an empty text passes); otherwise it gives the first character that fails, whole (a character outside
// ASCII is several bytes of UTF-8).
#pragma once

#include "schemaloom/ConversionInput.h"

#include <string>

bool IsNameChar(char c);
bool CheckNameChars(const std::string& text, std::string& invalid);
bool CheckAlnumChars(const std::string& text, std::string& invalid);
bool CheckIdChars(const std::string& text, std::string& invalid);

// The message of the first check of OK that the input fails, or empty when it passes them all.
std::string FirstInputError(const ConversionInput& input);
