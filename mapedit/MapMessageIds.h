// The message ids that the map objects report (their texts are in the string table).
#pragma once

#include "platform/base/Types.h"

namespace mapmsg {
// Map header.
inline constexpr UINT kNoMappingCommands = 15803;
inline constexpr UINT kRequiredField = 15804;
inline constexpr UINT kNoBaseDocument = 15805;
// Element mapping.
inline constexpr UINT kAccumulatorPair = 15501;
inline constexpr UINT kMapActionNotAllowed = 15502;
inline constexpr UINT kOneMapAction = 15503;
inline constexpr UINT kAddActionNotAllowed = 15504;
inline constexpr UINT kOneSpecialHandling = 15505;
inline constexpr UINT kSubstringNotAllowed = 15506;
inline constexpr UINT kSubstringBothOrNeither = 15507;
inline constexpr UINT kSubstringTooLong = 15508;
inline constexpr UINT kNoMappingSource = 15509;
// Date edit code.
inline constexpr UINT kDateEditCode = 15561;
// HL mapping of a segment.
inline constexpr UINT kBlankBaseNode = 15581;
inline constexpr UINT kBaseNodeRange = 15582;
inline constexpr UINT kNodeRange = 15583;
inline constexpr UINT kFieldBlank = 15584;
inline constexpr UINT kBlankOnlyOnBaseNode = 15585;
inline constexpr UINT kBlankWhenOtherBlank = 15586;
inline constexpr UINT kBlankOnReceiveMaps = 15587;
inline constexpr UINT kBlankWhenPathBlank = 15588;
inline constexpr UINT kOnlyOnBaseNode = 15589;
} // namespace mapmsg
