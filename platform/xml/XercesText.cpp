#include "platform/xml/XercesText.h"

#include <xercesc/util/TransService.hpp>

std::string ToUtf8(const XMLCh* text) {
    if (!text)
        return std::string();
    xercesc::TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}

std::u16string FromUtf8(const std::string& text) {
    xercesc::TranscodeFromStr utf16(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "UTF-8");
    return std::u16string(utf16.str(), utf16.length());
}
