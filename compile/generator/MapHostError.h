// Host errors of the send/receive map generator ("CS" and four digits through the ERRORS service), each
// with the names its message text asks for, taken from the context.
#pragma once

#include "compile/generator/MapGenContext.h"

namespace csgen {

enum MapHostError {
    kMapReadFailed = 2,            // map header, segment usage list, segment usage or qualification list
    kElementMappingReadFailed = 3, // element usage list or element mapping
    kElementRuleReadFailed = 8,
    kStoreFailed = 10,
    kDeleteFailed = 11,
    kDictionaryReadFailed = 30,
    kTransactionReadFailed = 31,
    kSegmentDescriptionReadFailed = 32,
    kElementDescriptionReadFailed = 33,
};

// Records the code as the status (unless one is already recorded) and sends its host message.
void ReportHostError(MapGenContext& context, MapHostError code);

} // namespace csgen
