// The six data-format General pages: record-ID info (dialog 144), format (264), loop (273), record (275),
// structure (277) and field (272), each with its controls in attach order, its markers, its pick lists and
// the usages its Where Used lists.
#pragma once

#include "dataformat/ADFDataTypes.h"
#include "dataformat/ADFGeneralPageForm.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlMessages.h"

namespace adf {

namespace general {
// The format, loop, record, structure and field forms all bind this ID to their dictionary column,
// so their five dialogs must keep the same number for the combo.
inline constexpr int kDictionaryCombo = 1341;
// The record-ID info form uses the same number, 1658, for a plain edit: there the name is the
// object's own key and is typed, not picked from a list.
inline constexpr int kRecordIdInfoCombo = 1658;
inline constexpr int kDescription = 1343;
inline constexpr int kWhereUsed = 1346;
// The key controls carry this style, except the format name 1364; some controls outside the key,
// such as the field's data type 1353 and length 2203, carry it too.
inline constexpr DWORD kStoreAtOnce = kCtlWriteThrough;

// The closing nullptr ends the list for its readers, so new entries go before it.
inline constexpr const char* kFileTypes[] = {"TD", "TM", "TS", "TL", "PG", "TX", "RZ", nullptr};
// The order matters where entries share a beginning, because loading takes the first entry that
// begins with the stored text: "QRV-1" selects QRV-1047, but "QRV-" selects QRV-850, which stands
// first.
inline constexpr const char* kCodePages[] = {"LOCALCP", "QRV-850", "QRV-1047", "UTF-8", nullptr};
// A lambda without captures converts to the plain function pointer that ADFGeneralControl::entries
// holds; one with a capture would not compile there.
inline constexpr auto kFileTypeList = [] { return static_cast<const char* const*>(kFileTypes); };
inline constexpr auto kCodePageList = [] { return static_cast<const char* const*>(kCodePages); };

// The relations every kind keyed by dictionary starts with: all dictionaries, all record-ID infos.
inline constexpr int kDictionariesRelation = 0;
// Use this only for a kind whose relation 1 really yields record-ID infos, as the format, loop and
// record forms do. For a field, CADFFieldObject uses relations 1 and 2 for the member rows that
// name it.
inline constexpr int kRecordIdInfosRelation = 1;
// A dictionary row written in the same system makes the list stale, so the next drop-down reads it
// again without waiting for a page load.
inline constexpr ADFPickList kDictionaryList{kDictionaryCombo, kDictionariesRelation, kDictionaryKind, ADFListLoad::AtEveryLoad};
// Kind 401 is the record-ID info, so storing one makes this list stale in the same way.
inline constexpr ADFPickList kRecordIdInfoList{kRecordIdInfoCombo, kRecordIdInfosRelation, 401, ADFListLoad::AtEveryLoad};
} // namespace general

// ---- record-ID info (401) ----
inline constexpr ADFGeneralControl kRecordIdInfoControls[] = {
    {1658, ADFControlKind::Edit, 0, general::kStoreAtOnce, true},
    {general::kDescription, ADFControlKind::Edit, 1, 0, false},
    {2150, ADFControlKind::Radio, 2, 0, false, 0, nullptr, true},
    {2149, ADFControlKind::Radio, 2, 0, false, 0, nullptr, true},
    {1065, ADFControlKind::Edit, 3, 0, false, 5, nullptr, true},
    {1068, ADFControlKind::Edit, 4, 0, false, 2, nullptr, true},
    {1321, ADFControlKind::CodeList, 5, 0, false, 0, ADFDataTypeChoices, true},
};
// Only the marker of the name follows the key rule, since 1658 is this form's single key control.
inline constexpr ADFGeneralMarker kRecordIdInfoMarkers[] = {
    {1656, ADFMarkerRule::Key},
    {2151, ADFMarkerRule::Editable},
    {1501, ADFMarkerRule::Page},
    {1829, ADFMarkerRule::Page},
    {1833, ADFMarkerRule::Page},
};
// The radio buttons, the edits 1065 and 1068 and the code list 1321 are marked ownExchange, which
// leaves the name and the description to the shared exchange. The form has no pick lists, Details
// page or usages, and nameField stays 0, the column the name is bound to.
inline constexpr ADFGeneralPageForm kRecordIdInfoGeneralPage{144, kRecordIdInfoControls, kRecordIdInfoMarkers};

// ---- data format (402) ----
inline constexpr ADFGeneralControl kFormatControls[] = {
    {general::kDictionaryCombo, ADFControlKind::NameList, kDictionaryField, general::kStoreAtOnce, true},
    {general::kRecordIdInfoCombo, ADFControlKind::NameList, kRecordIdInfoField, general::kStoreAtOnce, true},
    {1660, ADFControlKind::Check, 6, 0, false, 0, nullptr, true},
    {1661, ADFControlKind::CodeList, 4, 0, false, 0, nullptr, true},
    {2325, ADFControlKind::CodeList, 5, 0, false, 0, general::kCodePageList},
    {1364, ADFControlKind::Edit, kFormatNameField, 0, true},
    {general::kDescription, ADFControlKind::Edit, 3, 0, false},
    {1072, ADFControlKind::Edit, 9, general::kStoreAtOnce, false},
    {1319, ADFControlKind::CodeList, 10, kCtlDeleteClears, false, 0, general::kFileTypeList},
};
// One marker for each part of the key: dictionary, record-ID info and format name.
inline constexpr ADFGeneralMarker kFormatMarkers[] = {
    {1349, ADFMarkerRule::Key}, {1656, ADFMarkerRule::Key}, {1071, ADFMarkerRule::Key}};
// The loop and record forms use this array as well, because they have the same two combos and
// relation numbers; a change here reaches all three pages.
inline constexpr ADFPickList kFormatLists[] = {general::kDictionaryList, general::kRecordIdInfoList};
// The members are set by position, so the empty usages must be written out to reach nameField
// behind them. Code list 1661 has no entries function because the page exchanges it by its own
// rule.
inline constexpr ADFGeneralPageForm kFormatGeneralPage{264, kFormatControls, kFormatMarkers, kFormatLists, true,
                                                       {}, kFormatNameField};

// ---- loop (403) ----
inline constexpr ADFGeneralControl kLoopControls[] = {
    {general::kDictionaryCombo, ADFControlKind::NameList, kDictionaryField, general::kStoreAtOnce, true},
    {general::kRecordIdInfoCombo, ADFControlKind::NameList, kRecordIdInfoField, general::kStoreAtOnce, true},
    {1338, ADFControlKind::Edit, kLoopNameField, general::kStoreAtOnce, true},
    {general::kDescription, ADFControlKind::Edit, 3, 0, false},
};
// The first two markers are those of the format form; only the one for the name differs, 1089 in
// place of 1071.
inline constexpr ADFGeneralMarker kLoopMarkers[] = {
    {1349, ADFMarkerRule::Key}, {1656, ADFMarkerRule::Key}, {1089, ADFMarkerRule::Key}};
// A loop can be a member of a format or of another loop, so Where Used has to ask for both kinds
// of owner.
inline constexpr ADFMemberUsage kLoopUsages[] = {ADFMemberUsage::LoopInFormats, ADFMemberUsage::LoopInLoops};
// The key is dictionary, record-ID info and loop name, and a change to one of these controls
// empties the Details page.
inline constexpr ADFGeneralPageForm kLoopGeneralPage{273,  kLoopControls, kLoopMarkers,  kFormatLists,
                                                     true, kLoopUsages,   kLoopNameField};

// ---- record (404) ----
inline constexpr int kRecordIdEdit = 1098;
// Named, like the edit's ID above, because the Record ID has rules of its own outside this table.
inline constexpr int kRecordIdMarker = 1358;
inline constexpr ADFGeneralControl kRecordControls[] = {
    {general::kDictionaryCombo, ADFControlKind::NameList, kDictionaryField, general::kStoreAtOnce, true},
    {general::kRecordIdInfoCombo, ADFControlKind::NameList, kRecordIdInfoField, general::kStoreAtOnce, true},
    {1362, ADFControlKind::Edit, kRecordNameField, general::kStoreAtOnce, true},
    {general::kDescription, ADFControlKind::Edit, 3, 0, false},
    {kRecordIdEdit, ADFControlKind::Edit, kRecordIdField, 0, false},
};
// Three markers go with the three key controls. The Record ID is not part of the key, so its
// marker follows the editable state, as its edit does, and can stay active once the record is
// stored.
inline constexpr ADFGeneralMarker kRecordMarkers[] = {{1349, ADFMarkerRule::Key},
                                                      {1656, ADFMarkerRule::Key},
                                                      {2208, ADFMarkerRule::Key},
                                                      {kRecordIdMarker, ADFMarkerRule::Editable}};
// Records are listed by formats and loops only; no usage here puts a record inside another record.
inline constexpr ADFMemberUsage kRecordUsages[] = {ADFMemberUsage::RecordInFormats,
                                                   ADFMemberUsage::RecordInLoops};
// Same layout as the loop form, with the Record ID as the one additional control.
inline constexpr ADFGeneralPageForm kRecordGeneralPage{275,  kRecordControls, kRecordMarkers,  kFormatLists,
                                                       true, kRecordUsages,   kRecordNameField};

// ---- structure (405) ----
inline constexpr ADFGeneralControl kStructureControls[] = {
    {general::kDictionaryCombo, ADFControlKind::NameList, kDictionaryField, general::kStoreAtOnce, true},
    {1363, ADFControlKind::Edit, kStructureNameField, general::kStoreAtOnce, true},
    {general::kDescription, ADFControlKind::Edit, 2, 0, false},
};
// Two key markers suffice, because a structure is keyed by dictionary and name without a record-ID
// info.
inline constexpr ADFGeneralMarker kStructureMarkers[] = {{1349, ADFMarkerRule::Key}, {2209, ADFMarkerRule::Key}};
// The form has no record-ID combo, so kFormatLists would name a control that is not in its table.
inline constexpr ADFPickList kDictionaryOnly[] = {general::kDictionaryList};
// A structure can be nested in another structure, so its owners may be of its own kind.
inline constexpr ADFMemberUsage kStructureUsages[] = {ADFMemberUsage::StructureInRecords,
                                                      ADFMemberUsage::StructureInStructures};
// The description is column 2 here and not 3 as in loops and records, since the key has one column
// less.
inline constexpr ADFGeneralPageForm kStructureGeneralPage{
    277, kStructureControls, kStructureMarkers, kDictionaryOnly, true, kStructureUsages, kStructureNameField};

// ---- field (406) ----
inline constexpr int kCodeListCombo = 1069;
// The relation belongs to the field kind; its rows must give the code list names in their first
// column, which is what the pick list shows.
inline constexpr int kCodeListsRelation = 3;
inline constexpr ADFGeneralControl kFieldControls[] = {
    {general::kDictionaryCombo, ADFControlKind::NameList, kDictionaryField, general::kStoreAtOnce, true},
    {2201, ADFControlKind::Edit, kFieldNameField, general::kStoreAtOnce, true},
    {general::kDescription, ADFControlKind::Edit, 2, 0, false},
    {1353, ADFControlKind::CodeList, kDataTypeField, general::kStoreAtOnce, false, 0, ADFDataTypeChoices},
    {2203, ADFControlKind::Edit, 4, general::kStoreAtOnce, false, 5},
    {2206, ADFControlKind::Edit, kMappingLiteralField, 0, false},
    {1702, ADFControlKind::Check, kSendMapField, 0, false},
    {1703, ADFControlKind::Check, kReceiveMapField, 0, false},
    {kCodeListCombo, ADFControlKind::NameList, 8, kCtlDeleteClears, false},
};
// The first two go with the key controls, dictionary and field name; the other two follow the
// editable state, so they do not lock with the key.
inline constexpr ADFGeneralMarker kFieldMarkers[] = {{1349, ADFMarkerRule::Key},
                                                     {2212, ADFMarkerRule::Key},
                                                     {1357, ADFMarkerRule::Editable},
                                                     {1073, ADFMarkerRule::Editable}};
// The dictionaries are read by the first load only; the code lists at the first drop-down, never again.
inline constexpr ADFPickList kFieldLists[] = {{general::kDictionaryCombo, general::kDictionariesRelation,
                                              kDictionaryKind, ADFListLoad::AtLoadUnlessLoaded},
                                             {kCodeListCombo, kCodeListsRelation, 0, ADFListLoad::AtDropDown}};
// Covers the two owners a field member can have, a record or a structure; formats and loops hold
// no fields directly.
inline constexpr ADFMemberUsage kFieldUsages[] = {ADFMemberUsage::FieldInRecords, ADFMemberUsage::FieldInStructures};
// hasDetailsPage is false, unlike in the format, loop, record and structure forms, so changes to
// the key controls empty no Details page. The default type and length of a new field are not part
// of the form; CADFFieldTabPageGeneral sets them.
inline constexpr ADFGeneralPageForm kFieldGeneralPage{272,   kFieldControls, kFieldMarkers,  kFieldLists,
                                                      false, kFieldUsages,   kFieldNameField};

} // namespace adf
