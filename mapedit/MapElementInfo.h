// MapElementInfo: the description of one element of a segment (or sub-element of a composite) that the
// Details page hands its element dialogs: the standard row's values in text form, its place and its use.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct MapElementInfo {
    std::string deId;
    LONG elementPosition = 0;
    LONG subElementPosition = 0; // 0 for an element that is not part of a composite
    std::string dataType;
    std::string required;
    std::string minLength;
    std::string maxLength;
    std::string codeList; // blank when the element has none
    std::string description;
    LONG maxUse = 1;
};
