// Text from the XML parser as UTF-8, the form every string of the converter holds.
#pragma once

#include <string>
#include <xercesc/util/XercesDefs.hpp>

std::string ToUtf8(const XMLCh* text);
