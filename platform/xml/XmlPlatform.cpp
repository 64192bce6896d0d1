#include "platform/xml/XmlPlatform.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>

void InitializeXmlPlatform() {
    xercesc::XMLPlatformUtils::Initialize();
    // Without an accessor a URL that reaches the parser fails with an unsupported-protocol error instead
    // of being fetched. The library deletes the accessor the same way when it terminates.
    delete xercesc::XMLPlatformUtils::fgNetAccessor;
    xercesc::XMLPlatformUtils::fgNetAccessor = nullptr;
}
