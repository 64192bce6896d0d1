// Field and relation numbers of the send usage (kind 202), the receive usage (kind 203) and the map rule
// (kind 222).
#pragma once

#include <cstddef>

namespace usage {
// The numbers below hold only for rows of their own kind: the map is field 1 in both usages but
// field 0 in a rule.
inline constexpr int kSendUsageKind = 202;
inline constexpr int kReceiveUsageKind = 203;
inline constexpr int kRuleKind = 222;

namespace rcv {
inline constexpr int kSenderNickname = 0;
inline constexpr int kMap = 1;
inline constexpr int kTransaction = 2;
inline constexpr int kRoutingKey = 3;
// SplitRoutingKey needs the flag to tell a receiver ID from a sender ID, so key and flag belong
// together.
inline constexpr int kRoutingFlag = 4;
inline constexpr int kEnvelopeProfile = 6;
inline constexpr int kActive = 11;
inline constexpr int kIndicator = 13;
inline constexpr int kValidationByte = 15;
inline constexpr int kReceiverNickname = 18;
inline constexpr int kIdentifier = 19;
inline constexpr int kSender = 20;
inline constexpr int kReceiver = 21;
inline constexpr int kAgency = 22;
inline constexpr int kVersion = 23;
inline constexpr int kRelease = 24;
inline constexpr int kOverlayCheck = 25;
inline constexpr int kUnexpectedFieldCheck = 26;
inline constexpr int kUnexpectedSegmentCheck = 27;
inline constexpr int kSwitchRouting = 28;
inline constexpr int kLevel = 29;
// Relations are numbered apart from fields: 15 is a relation here and also the field
// kValidationByte.
inline constexpr int kActiveTestRelation = 14;
inline constexpr int kActiveProductionRelation = 15;
inline constexpr int kStampRelation = 16;
// As the position given to StampUsageChange, the 14-character stamp takes offsets 28 to 41, and a
// shorter text is padded to 42.
inline constexpr std::size_t kStampPosition = 28;
} // namespace rcv

namespace snd {
inline constexpr int kInternalId = 0;
inline constexpr int kMap = 1;
inline constexpr int kDataFormat = 2;
inline constexpr int kReceiverNickname = 3;
inline constexpr int kEnvelopeProfile = 5;
inline constexpr int kActive = 10;
inline constexpr int kIndicator = 12;
inline constexpr int kValidationByte = 14;
inline constexpr int kSenderNickname = 22;
inline constexpr int kEnforceHierarchy = 23;
inline constexpr int kStructureDataCheck = 24;
inline constexpr int kLevel = 25;
inline constexpr int kActiveTestRelation = 16;
inline constexpr int kActiveProductionRelation = 17;
inline constexpr int kStampRelation = 18;
// The stamp takes offsets 14 to 27 and so ends just before the receive usage's at 28; moving
// either could make them overlap.
inline constexpr std::size_t kStampPosition = 14;
} // namespace snd

namespace rule {
inline constexpr int kMap = 0;
inline constexpr int kDocument = 1;
inline constexpr int kDictionary = 2;
inline constexpr int kProcess = 4;
inline constexpr int kSenderNickname = 5;
inline constexpr int kReceiverNickname = 6;
inline constexpr int kIndicator = 7;
inline constexpr int kSyntax = 13;
inline constexpr int kActive = 16;
// Relation 0 and field 0 are both the map, but relation 1 is the partner while field 1 is the
// document.
inline constexpr int kMapRelation = 0;
inline constexpr int kPartnerRelation = 1;
inline constexpr int kPreExitRelation = 2;
inline constexpr int kPostExitRelation = 3;
inline constexpr int kActiveRelation = 18;
} // namespace rule
} // namespace usage
