// The object kinds of XML dictionaries, XML DTDs and their text rows, and the field numbers and relations
// the objects read.
#pragma once

namespace dtdkind {

inline constexpr int kDtd = 460;
inline constexpr int kTextRow = 461;
inline constexpr int kXmlDictionary = 462;

// An XML dictionary (EDIXMLDICT).
inline constexpr int kXmlDictNameField = 0;

// An XML DTD header (EDIDTDHDR).
inline constexpr int kDtdDictField = 0;
inline constexpr int kDtdNameField = 1;
inline constexpr int kDtdDescriptionField = 2;
inline constexpr int kDtdRootElementField = 3;
inline constexpr int kDtdTextRelation = 3;

// A text row (EDIDTD).
inline constexpr int kRowNameField = 0;
inline constexpr int kRowDictField = 1;
inline constexpr int kRowSeqnoField = 2;
inline constexpr int kRowDataField = 3;
inline constexpr int kRowContField = 4;

} // namespace dtdkind
