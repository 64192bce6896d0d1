// The object kinds of the data formats and the field numbers of their field maps that the data-format
// objects read, with the member type texts of the four member tables.
#pragma once

namespace adf {

inline constexpr int kDictionaryKind = 400;
inline constexpr int kRecordIdInfoKind = 401;
inline constexpr int kFormatKind = 402;
inline constexpr int kLoopKind = 403;
inline constexpr int kRecordKind = 404;
inline constexpr int kStructureKind = 405;
inline constexpr int kFieldKind = 406;
// A format as seen from its dictionary: the table of 402 without the format's own operations.
inline constexpr int kDictionaryFormatKind = 420;
inline constexpr int kFormatMemberKind = 5201;
inline constexpr int kLoopMemberKind = 5202;
inline constexpr int kRecordMemberKind = 5203;
inline constexpr int kStructureMemberKind = 5204;

// Every kind keyed by dictionary has DICTIONARYNAME as field 0.
inline constexpr int kDictionaryField = 0;

// Formats (402), loops (403) and records (404): their record-ID info and their name.
inline constexpr int kRecordIdInfoField = 1;
inline constexpr int kFormatNameField = 2;
inline constexpr int kLoopNameField = 2;
inline constexpr int kRecordNameField = 2;
// Structures (405) and fields (406): their name.
inline constexpr int kStructureNameField = 1;
inline constexpr int kFieldNameField = 1;

// The special records and fields of a format (402).
inline constexpr int kTradingPartnerField = 11;
inline constexpr int kBeginningRecordField = 12;
inline constexpr int kEndingRecordField = 13;
inline constexpr int kRoutingCodeField = 14;

// A record-ID info (401): its name, and its type: 0 raw data, 1 C&D records.
inline constexpr int kRecordIdInfoNameField = 0;
inline constexpr int kRecordIdTypeField = 2;
inline constexpr long kRawData = 0;
// A record (404): its record identifier.
inline constexpr int kRecordIdField = 4;

// A field (406).
inline constexpr int kDataTypeField = 3;
inline constexpr int kMappingLiteralField = 5;
inline constexpr int kSendMapField = 6;
inline constexpr int kReceiveMapField = 7;

// The member rows (5201 to 5204).
inline constexpr int kOwnerNameField = 1;
inline constexpr int kSequenceField = 2;
inline constexpr int kMemberNameField = 3;
inline constexpr int kMemberTypeField = 4;
inline constexpr int kLoopMemberMaxUseField = 5;

inline constexpr const char* kLoopMember = "LOOP";
inline constexpr const char* kRecordMember = "REC";
inline constexpr const char* kStructureMember = "STRUCT";
inline constexpr const char* kFieldMember = "FIELD";

} // namespace adf
