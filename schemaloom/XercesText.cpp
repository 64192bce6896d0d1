/*
 * Transcodes parser text to UTF-8, copying it out before the transcoder frees its buffer.
 */
#include "schemaloom/XercesText.h"

#include <xercesc/util/TransService.hpp>

std::string ToUtf8(const XMLCh* text) {
    if (!text)
        return std::string();
    xercesc::TranscodeToStr utf8(text, "UTF-8");
    return std::string(reinterpret_cast<const char*>(utf8.str()), utf8.length());
}
