// The object kinds of standard dictionaries, code lists and translation tables, and the field numbers of
// their field maps that the objects and pages read.
#pragma once

namespace stdkind {

inline constexpr int kDictionary = 300;
inline constexpr int kTransaction = 301;
inline constexpr int kSegment = 302;
inline constexpr int kCompositeElement = 303;
inline constexpr int kCodeList = 304;
inline constexpr int kEnvelopeStandard = 305;
inline constexpr int kSegmentElementRows = 5302;
inline constexpr int kCompositeMembers = 5303;
inline constexpr int kSegmentNotes = 5305;
inline constexpr int kCompositeNotes = 5306;
inline constexpr int kTransactionNotes = 5304;
inline constexpr int kForwardTable = 508;
inline constexpr int kReverseTable = 509;
inline constexpr int kTransactionStore = 600;
inline constexpr int kCodeListEntry = 5400;
inline constexpr int kReverseEntry = 5401;
inline constexpr int kForwardEntry = 5402;

// A dictionary or envelope standard (EDISTDSTH).
inline constexpr int kDictNameField = 0;
inline constexpr int kAgencyField = 1;
inline constexpr int kVersionField = 2;
inline constexpr int kReleaseField = 3;
inline constexpr int kIndustryField = 4;
inline constexpr int kEnvelopeTypeField = 5;
inline constexpr int kDescriptionField = 7;
inline constexpr int kPurposeField = 8;

// A code list or translation table (EDIPSTD).
inline constexpr int kTableNameField = 0;
inline constexpr int kTableDescriptionField = 1;
inline constexpr int kFlagsField = 2;
inline constexpr int kKeyLengthField = 3;
inline constexpr int kRecordLengthField = 4;
inline constexpr int kFieldCountField = 5;
inline constexpr int kFirstLengthField = 7;
inline constexpr int kFirstTypeField = 8;
inline constexpr int kSecondLengthField = 9;
inline constexpr int kSecondTypeField = 10;
// The computed export fields of a table, in field order from kPublicAuthorityField.
inline constexpr int kPublicAuthorityField = 12;
inline constexpr int kKeyIdField = 13;
inline constexpr int kFirstIdField = 14;
inline constexpr int kFirstOffsetField = 15;
inline constexpr int kSecondIdField = 16;
inline constexpr int kSecondOffsetField = 17;
// The FLAGS bit of a system table, which opens read-only.
inline constexpr unsigned char kSystemTableFlag = 0x20;

// An entry (EDIPSTV, EDIPSTT): its table, its value and the value's description or pair.
inline constexpr int kEntryTableField = 0;
inline constexpr int kEntryValueField = 1;
inline constexpr int kEntryTextField = 2;
// A table's relation to its entries; an entry's relation back to its table.
inline constexpr int kEntriesRelation = 1;
inline constexpr int kEntryTableRelation = 0;

} // namespace stdkind
