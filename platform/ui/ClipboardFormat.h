// Private clipboard formats: a program names the format its own drag and drop carries, and gets one
// number for that name for the rest of the run.
#pragma once

#include "platform/base/Types.h"

#include <string>

// The format's number (0xC000 and up, the same for the same name); 0 for an empty name.
UINT RegisterClipboardFormat(const std::string& name);
// The name registered under a number, or an empty text.
std::string GetClipboardFormatName(UINT format);
