// The fixed choices of the dictionary page's combo boxes, each ended by a null text: the envelope types
// (a drop-down list), and the usual industry and agency codes (free text allowed besides).
#pragma once

inline constexpr const char* kEnvelopeTypeChoices[] = {"E", "I", "T", "U", "X", "F", "L", nullptr};
inline constexpr const char* kIndustryCodeChoices[] = {"RAIL", "VICS", "UCS", nullptr};
inline constexpr const char* kAgencyCodeChoices[] = {"T", "UN", "X", nullptr};
