// Text between the XML parser (UTF-16) and the rest of the system (UTF-8). A lone surrogate or a byte that
// starts no UTF-8 character becomes U+FFFD.
#pragma once

#include <string>
#include <xercesc/util/XercesDefs.hpp>

std::string ToUtf8(const XMLCh* text);
std::u16string FromUtf8(const std::string& text);
