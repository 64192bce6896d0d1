#include "schemaloom/LocalEntityResolver.h"

#include "schemaloom/XercesText.h"

#include "platform/base/StrUtil.h"

#include <cctype>
#include <string>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLURL.hpp>

bool IsRemoteSystemId(const std::string& systemId) {
    // A scheme is a letter followed by letters, digits, "+", "-" or ".", ended by ":".
    size_t colon = systemId.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(systemId[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(systemId[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return !str::EqualsNoCase(systemId.substr(0, colon), "file");
}

xercesc::InputSource* LocalEntityResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
    const XMLCh* systemId = resource->getSystemId();
    if (systemId && IsRemoteSystemId(ToUtf8(systemId)))
        throw xercesc::MalformedURLException(__FILE__, __LINE__, xercesc::XMLExcepts::URL_UnsupportedProto1,
                                             systemId);
    // Local files are left to the parser, which resolves them against the entity that names them.
    return nullptr;
}
