// MapElementInfo: one element of a segment (or sub-element of a composite) as the Details page hands it to
// the element dialogs: the standard row's values in text form, its positions and how often it may repeat.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct MapElementInfo {
    std::string deId;
    LONG position = 0;
    LONG subPosition = 0; // 0 for an element of the segment itself
    std::string dataType;
    std::string required;
    std::string minLength;
    std::string maxLength;
    std::string codeList; // blank when the element has none
    std::string description;
    LONG maxUse = 0; // never above 1 for a composite's sub-element
};
