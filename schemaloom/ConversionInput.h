// The fourteen values of the main dialog that make up one conversion's input, in the order the
// conversion takes them. They persist between conversions.
#pragma once

#include <string>

struct ConversionInput {
    std::string dtdName; // the DTD file name without its extension, as displayed
    std::string rootElementName;
    std::string standardName;
    std::string transactionName;
    std::string senderId;
    std::string senderQualifier;
    std::string receiverId;
    std::string receiverQualifier;
    std::string dtdPath;
    std::string dtdFileName;
    std::string previousStandardFileName;
    std::string previousStandardPath;
    std::string previousDictionaryFileName;
    std::string previousDictionaryPath;
};
