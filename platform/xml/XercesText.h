// Text between the XML parser (UTF-16) and the rest of the system (UTF-8).
#pragma once

#include <string>
#include <xercesc/util/XercesDefs.hpp>

std::string ToUtf8(const XMLCh* text);
std::u16string FromUtf8(const std::string& text);
