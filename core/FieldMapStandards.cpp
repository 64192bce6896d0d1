// The field maps of code lists, translation tables, EDI standards and XML DTDs.
#include "core/ObjectRegistryTables.h"

#include "core/ColumnExits.h"
#include "core/FieldRuleCharSets.h"
#include "core/ReservedWords.h"

namespace {

// Each map is a constant array that ties column numbers to named fields, with a width, an optional
// rule list and optional export and import exits. The rule lists come first because the maps name
// them, and several fields can share one list, so an edit reaches each field that names it. An
// entry's first member, not its place in the array, gives the column: map 311 goes from 7 to 11,
// and map 5352 puts column 6 last. Entries with FIELD_NO_COLUMN carry the flags for neither
// fetching nor storing. Array sizes are written out, so an added entry needs a larger size to
// compile.
constexpr RuleDesc kRules1[] = {{7}, {4, kCharSet1}};
// Rule 6 takes no parameter, so this list puts no limit on characters or values. It serves free
// text such as STDDESC, but also short codes such as DICTENVFLAG and CODELIST. Rules 6 and 7 never
// share a list in these tables, and whichever is used comes first.
constexpr RuleDesc kRules2[] = {{6}};
// The text of rule 4 is a set of characters, not a word: TBLTYPE is one character wide, so T, R or
// V fits and the order of the letters does not matter. Unlike the other lists with a character
// set, this one has neither rule 6 nor rule 7.
constexpr RuleDesc kRules3[] = {{4, "TRV"}, {0}};
// Whole values are listed because a character set could not tell them apart: the set "CHR" would
// also let "HC" or "RR" through. Both codes also occur in kValues3, but the two lists are
// separate, and a change to one does not reach the other.
constexpr std::string_view kValues1[] = {"CH", "R"};
// Rule 16 takes its values from the third member, so the empty braces must stay to hold the place
// of the character set. FLD1TYPE and FLD2TYPE of map 304 share this list, which keeps the two
// table columns open to the same types.
constexpr RuleDesc kRules4[] = {{6}, {16, {}, kValues1}};
// This is kRules1 without the character set, so VAR1 may hold characters that TBLID may not, for
// instance a blank or a double quote. Maps 5400 and 5402 both use it for VAR1; they differ in
// VAR2, which has no rules in the first and kRules2 in the second.
constexpr RuleDesc kRules5[] = {{7}};
// INTENV is 30 wide, and rule 4 looks at its characters, not at the value as a whole: "TEX" keeps
// to the set, while "A" does not. Maps 311 and 5350 share the list, so a new letter is accepted in
// both at once.
constexpr RuleDesc kRules6[] = {{7}, {4, "EFILTUX"}, {0}};
// Both characters in the text belong to the set; the comma is an allowed value and does not
// separate two entries. DECNOT is one character wide, so it holds either a period or a comma.
constexpr RuleDesc kRules7[] = {{6}, {4, ".,"}};
// The same characters as in kRules1, but with rule 6 in place of rule 7. It serves the six header
// and trailer fields of map 5307 and FNGRPID in maps 301 and 5350. DLMSEGID, in the same map 5307,
// takes kRules2 and so has no character set.
constexpr RuleDesc kRules8[] = {{6}, {4, kCharSet1}};
// Rules 14 and 15 take their numbers from the fourth member, hence two empty places before it.
// Only the first two numbers differ between the numeric lists here; the last two are -1 and -32768
// throughout. TABLENO, DEMIN and DEMAX share this list, and the latter two also need
// ExitImportZeroAsOne in their entries, since zero lies below the 1 given here.
constexpr RuleDesc kRules9[] = {{15, {}, {}, {1, 32767, -1, -32768}}};
// Every POSNO field uses this list, so the maps that carry a position keep the same numbers for
// it. SUBPOSNO in map 5354 has no rules of its own and is not covered by a change here.
constexpr RuleDesc kRules10[] = {{14, {}, {}, {1, 32000, -1, -32768}}};
// SEGREQ in maps 5301 and 5351 takes one of these four letters. DEREQ uses kRules20, which lacks
// the F, so the two lists cannot be merged without changing what one of the fields accepts.
constexpr RuleDesc kRules11[] = {{6}, {4, "MOCF"}};
// Applies to SEGMAX in maps 5301 and 5351 only. Maps 5302, 5303 and 5352 have a field of the same
// name without any rules, so the field name alone does not tell which checks apply.
constexpr RuleDesc kRules12[] = {{14, {}, {}, {1, 9999, -1, -32768}}};
// UNLIMMAX and UNLPREP use this list in maps 5301 and 5351. Both fields are six wide, so the width
// does not confine them to a single digit; the numbers 0 and 1 are given here.
constexpr RuleDesc kRules13[] = {{15, {}, {}, {0, 1, -1, -32768}}};
// LPREP starts at 0, where SEGMAX in the same maps starts at 1, so the two need separate lists.
// The larger number has six digits and fits well within the field's width of 11.
constexpr RuleDesc kRules14[] = {{14, {}, {}, {0, 999999, -1, -32768}}};
// LPLEV is the only field with this list, in maps 5301 and 5351, and both maps must agree on the
// numbers because they share it.
constexpr RuleDesc kRules15[] = {{14, {}, {}, {0, 16, -1, -32768}}};
// Built like kRules6: rule 7, a character set, then the entry 0 in last place. NOTETYPE is one
// character wide, so the set amounts to a choice of C, N or S. Maps 5304, 5305 and 5306 all use
// it.
constexpr RuleDesc kRules16[] = {{7}, {4, "CNS"}, {0}};
// The numbers equal those of kRules10, but the rule is 15 instead of 14, so NOTEPARA and POSNO are
// not interchangeable in their lists. Keep both even though they look alike.
constexpr RuleDesc kRules17[] = {{15, {}, {}, {1, 32000, -1, -32768}}};
// Some codes have one letter and some two, and "C" is also the start of "CM", so values have to be
// compared whole. With a character set, a pair such as "EL" would pass although it is not in the
// list.
constexpr std::string_view kValues2[] = {"CM", "SE", "P", "R", "E", "C", "L"};
// RELATION in maps 5304, 5305 and 5306 reads this list, so a code added to kValues2 becomes valid
// in all three.
constexpr RuleDesc kRules18[] = {{6}, {16, {}, kValues2}};
// Differs from kRules9 only in the first number, 0 instead of 1. It covers REL1 to REL5 in maps
// 5304 and 5306 and REL1 to REL10 in map 5305.
constexpr RuleDesc kRules19[] = {{15, {}, {}, {0, 32767, -1, -32768}}};
// DEREQ uses this in four maps. In 5302 and 5352, which hold a SEGID, the entry also names
// ExitImportXAsC; in 5303 and 5353, which hold a COMPID, it does not. An X is outside this set, so
// copying an entry between the two kinds of map changes how imported values are handled.
constexpr RuleDesc kRules20[] = {{6}, {4, "MOC"}};
// The codes for DETYPE, which is two wide. The order is not alphabetical, with R between CT and DT
// and IS before I0, so a binary search over the list would miss values. CD, CH, CN, CO and CT
// occur twice, so the number of entries is not the number of distinct codes. In families such as
// I0 to I9 the second character is a digit.
constexpr std::string_view kValues3[] = {
    "A",  "AC", "AN", "AG", "AP", "AR", "AS", "B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8",
    "B9", "BN", "CD", "CH", "CN", "CO", "CT", "R",  "DT", "H0", "H1", "H2", "H3", "H4", "H5", "H6",
    "H7", "H8", "H9", "HX", "ID", "IV", "IR", "IS", "I0", "I1", "I2", "I3", "I4", "I5", "I6", "I7",
    "I8", "I9", "IT", "CD", "CH", "CN", "CO", "CT", "FG", "FN", "L0", "L1", "L2", "L3", "L4", "L5",
    "L6", "L7", "L8", "L9", "LV", "N",  "N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9",
    "PD", "P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "R0", "R1", "R2", "R3", "R4",
    "R5", "R6", "R7", "R8", "R9", "RS", "RR", "TM", "TC", "TI", "TS", "TT", "VR", "PW", "ST", "ZD",
    "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8", "Z9"};
// Maps 303, 5352 and 5353 check DETYPE against this one list, so a new data type needs a single
// entry in kValues3 to be known in all of them.
constexpr RuleDesc kRules21[] = {{6}, {16, {}, kValues3}};
// The second number is the largest value of a signed 32-bit integer. It has ten digits, so it fits
// the 11 places of SEQNO in map 461, the only field that uses this list.
constexpr RuleDesc kRules22[] = {{14, {}, {}, {0, 2147483647, -1, -32768}}};

} // namespace

// 304, 508, 509
constexpr FieldMapEntry kFieldMap304[22] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TBLID", 0, 8}, kRules1}},
    {1, {33, 0, 0, {"TBLDSC", 0, 35}, kRules2}},
    {2, {0, 0, 0, {"FLAGS", 5, 1}, {}, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {3, {10, 0, 1, {"KEYLN", 0, 6}, {}, nullptr, nullptr, nullptr, ExitExportZeroPadded}},
    {4, {10, 0, 1, {"RECLN", 0, 6}, {}, nullptr, nullptr, nullptr, ExitExportZeroPadded}},
    {5, {10, 0, 1, {"NUMFLDS", 0, 6}, {}, nullptr, nullptr, nullptr, ExitExportZeroPadded}},
    {6, {33, 0, 1, {"TBLTYPE", 0, 1}, kRules3}},
    {7, {33, 0, 1, {"FLD1LEN", 0, 3}, {}, nullptr, nullptr, nullptr, ExitExportZeroPadded}},
    {8, {33, 0, 1, {"FLD1TYPE", 0, 2}, kRules4}},
    {9, {33, 0, 0, {"FLD2LEN", 0, 3}, {}, nullptr, nullptr, nullptr, ExitExportZeroPadded}},
    {10, {33, 0, 0, {"FLD2TYPE", 0, 2}, kRules4}},
    {11, {33, 0, 0, {"TAG", 0, 8}, kRules2}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"PUBAUTH", 0, 6}}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"KEYID", 0, 18}}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"FLD1ID", 0, 18}}},
    {FIELD_NO_COLUMN,
     {10,
      FIELD_NOT_FETCHED | FIELD_NOT_STORED,
      0,
      {"FLD1OFF", 0, 6},
      {},
      nullptr,
      nullptr,
      nullptr,
      ExitExportZeroPadded}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"FLD2ID", 0, 18}}},
    {FIELD_NO_COLUMN,
     {10,
      FIELD_NOT_FETCHED | FIELD_NOT_STORED,
      0,
      {"FLD2OFF", 0, 6},
      {},
      nullptr,
      nullptr,
      nullptr,
      ExitExportZeroPadded}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"DATECRT", 0, 6}}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"OWNER", 0, 8}}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"FLD1DSC", 0, 35}}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"FLD2DSC", 0, 35}}},
};

// 5400
constexpr FieldMapEntry kFieldMap5400[3] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TBLID", 0, 8}, kRules1}},
    {1, {33, 0, 1, {"VAR1", 0, 35}, kRules5}},
    {2, {33, 0, 0, {"VAR2", 0, 63}}},
};

// 5402, 5401, 5403
constexpr FieldMapEntry kFieldMap5402[3] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TBLID", 0, 8}, kRules1}},
    {1, {33, 0, 1, {"VAR1", 0, 35}, kRules5}},
    {2, {33, 0, 1, {"VAR2", 0, 63}, kRules2}},
};

// 311, 300, 305
constexpr FieldMapEntry kFieldMap311[11] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, 0, 0, {"AGENCY", 0, 8}, kRules2}},
    {2, {33, 0, 0, {"VERSION", 0, 8}, kRules2}},
    {3, {33, 0, 0, {"RELEASE", 0, 8}, kRules2}},
    {4, {33, 0, 0, {"INDUSTRY", 0, 8}, kRules2}},
    {5, {33, 0, 1, {"INTENV", 0, 30}, kRules6}},
    {6, {33, 0, 1, {"DICTENVFLAG", 0, 1, "D"}, kRules2}},
    {7, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {11, {33, 0, 0, {"STDPURP", 0, 512}, kRules2}},
    {12, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
    {FIELD_NO_COLUMN,
     {33,
      FIELD_NOT_FETCHED | FIELD_NOT_STORED,
      0,
      {"ALLTRXS", 0, 1},
      kRules2,
      nullptr,
      nullptr,
      nullptr,
      ExitExportAllTransactions}},
};

// 5307
constexpr FieldMapEntry kFieldMap5307[16] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"STDID", 0, 30}, kRules1}},
    {1,
     {1,
      0,
      1,
      {"GROUPOPT", 0, 1},
      kRules2,
      nullptr,
      nullptr,
      nullptr,
      ExitExportNonZeroYes,
      ExitImportNoFlag}},
    {2, {0, 0, 1, {"DEDLM", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {3, {0, 0, 1, {"SEDLM", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {4,
     {0, 0, 1, {"SEGDLM", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {5, {4, 0, 1, {"DECNOT", 0, 1}, kRules7}},
    {6,
     {0, 0, 1, {"RLSCHAR", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {7,
     {0, 0, 1, {"SEGSEP", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {8, {0, 0, 1, {"DESEP", 5, 1}, kRules2, nullptr, nullptr, nullptr, ExitExportHexByte, ExitImportHexByte}},
    {9, {4, 0, 1, {"DLMSEGID", 0, 8}, kRules2}},
    {10, {33, 0, 1, {"INTERHDR", 0, 8}, kRules8}},
    {11, {33, 0, 1, {"GROUPHDR", 0, 8}, kRules8}},
    {12, {33, 0, 1, {"TRANSHDR", 0, 8}, kRules8}},
    {13, {33, 0, 1, {"TRANSTRL", 0, 8}, kRules8}},
    {14, {33, 0, 1, {"GROUPTRL", 0, 8}, kRules8}},
    {15, {33, 0, 1, {"INTERTRL", 0, 8}, kRules8}},
};

// 301
constexpr FieldMapEntry kFieldMap301[6] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"STDTRID", 0, 8}, kRules1}},
    {2, {33, 0, 0, {"FNGRPID", 0, 8}, kRules8}},
    {3, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {7, {33, 0, 0, {"STDPURP", 0, 2048}, kRules2}},
    {8, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 1800}, kRules2}},
};

// 5301
constexpr FieldMapEntry kFieldMap5301[12] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"STDTRID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"TABLENO", 0, 6}, kRules9}},
    {3, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {4, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {5, {33, 0, 1, {"SEGREQ", 0, 1}, kRules11}},
    {6, {11, 0, 1, {"SEGMAX", 0, 11}, kRules12}},
    {7, {33, 0, 1, {"UNLIMMAX", 0, 6}, kRules13}},
    {8, {33, 0, 1, {"NLOOPID", 0, 6}, kRules2}},
    {9, {11, 0, 1, {"LPREP", 0, 11}, kRules14}},
    {10, {33, 0, 1, {"UNLPREP", 0, 6}, kRules13}},
    {11, {10, 0, 1, {"LPLEV", 0, 6}, kRules15}},
};

// 5304
constexpr FieldMapEntry kFieldMap5304[13] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"STDTRID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"TABLENO", 0, 6}, kRules9}},
    {3, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {4, {33, 0, 1, {"NOTETYPE", 0, 1}, kRules16}},
    {5, {10, 0, 1, {"NOTEPARA", 0, 6}, kRules17}},
    {6, {33, 0, 1, {"RELATION", 0, 2}, kRules18}},
    {7, {10, 0, 0, {"REL1", 0, 6}, kRules19}},
    {8, {10, 0, 0, {"REL2", 0, 6}, kRules19}},
    {9, {10, 0, 0, {"REL3", 0, 6}, kRules19}},
    {10, {10, 0, 0, {"REL4", 0, 6}, kRules19}},
    {11, {10, 0, 0, {"REL5", 0, 6}, kRules19}},
    {12, {33, 0, 0, {"STDNOTE", 0, 1024}, kRules2}},
};

// 302
constexpr FieldMapEntry kFieldMap302[5] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {2, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {6, {33, 0, 0, {"STDPURP", 0, 2048}, kRules2}},
    {7, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 1800}, kRules2}},
};

// 5302
constexpr FieldMapEntry kFieldMap5302[6] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {33, 0, 1, {"DEID", 0, 8}, kRules1}},
    {4, {33, 0, 1, {"DEREQ", 0, 1}, kRules20, nullptr, nullptr, nullptr, nullptr, ExitImportXAsC}},
    {5, {10, 0, 1, {"SEGMAX", 0, 11}}},
};

// 5305
constexpr FieldMapEntry kFieldMap5305[17] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {33, 0, 1, {"NOTETYPE", 0, 1}, kRules16}},
    {4, {10, 0, 1, {"NOTEPARA", 0, 6}, kRules17}},
    {5, {33, 0, 1, {"RELATION", 0, 2}, kRules18}},
    {6, {10, 0, 0, {"REL1", 0, 6}, kRules19}},
    {7, {10, 0, 0, {"REL2", 0, 6}, kRules19}},
    {8, {10, 0, 0, {"REL3", 0, 6}, kRules19}},
    {9, {10, 0, 0, {"REL4", 0, 6}, kRules19}},
    {10, {10, 0, 0, {"REL5", 0, 6}, kRules19}},
    {11, {10, 0, 0, {"REL6", 0, 6}, kRules19}},
    {12, {10, 0, 0, {"REL7", 0, 6}, kRules19}},
    {13, {10, 0, 0, {"REL8", 0, 6}, kRules19}},
    {14, {10, 0, 0, {"REL9", 0, 6}, kRules19}},
    {15, {10, 0, 0, {"REL10", 0, 6}, kRules19}},
    {16, {33, 0, 0, {"STDNOTE", 0, 1024}, kRules2}},
};

// 303, 5309
constexpr FieldMapEntry kFieldMap303[9] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"DEID", 0, 8}, kRules1}},
    {2, {33, 0, 1, {"DETYPE", 0, 2}, kRules21}},
    {3, {33, 0, 1, {"DEMIN", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {4, {33, 0, 1, {"DEMAX", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {5, {33, 0, 1, {"CODELIST", 0, 8}, kRules2}},
    {6, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {10, {33, 0, 0, {"STDPURP", 0, 2048}, kRules2}},
    {11, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 1800}, kRules2}},
};

// 5303
constexpr FieldMapEntry kFieldMap5303[6] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}}, {1, {33, 0, 1, {"COMPID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}}, {3, {33, 0, 1, {"DEID", 0, 8}, kRules1}},
    {4, {33, 0, 1, {"DEREQ", 0, 1}, kRules20}}, {5, {10, 0, 1, {"SEGMAX", 0, 11}}},
};

// 5306
constexpr FieldMapEntry kFieldMap5306[12] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, 0, 1, {"COMPID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {33, 0, 1, {"NOTETYPE", 0, 1}, kRules16}},
    {4, {10, 0, 1, {"NOTEPARA", 0, 6}, kRules17}},
    {5, {33, 0, 1, {"RELATION", 0, 2}, kRules18}},
    {6, {10, 0, 0, {"REL1", 0, 6}, kRules19}},
    {7, {10, 0, 0, {"REL2", 0, 6}, kRules19}},
    {8, {10, 0, 0, {"REL3", 0, 6}, kRules19}},
    {9, {10, 0, 0, {"REL4", 0, 6}, kRules19}},
    {10, {10, 0, 0, {"REL5", 0, 6}, kRules19}},
    {11, {33, 0, 0, {"STDNOTE", 0, 1024}, kRules2}},
};

// 5350
constexpr FieldMapEntry kFieldMap5350[10] = {
    {0, {33, 0, 0, {"AGENCY", 0, 8}, kRules2}},
    {1, {33, 0, 0, {"VERSION", 0, 8}, kRules2}},
    {2, {33, 0, 0, {"RELEASE", 0, 8}, kRules2}},
    {3, {33, 0, 0, {"INDUSTRY", 0, 8}, kRules2}},
    {4, {33, 0, 1, {"INTENV", 0, 30}, kRules6}},
    {5, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {6, {33, FIELD_IDENTIFIER, 1, {"STDTRID", 0, 8}, kRules1}},
    {7, {33, 0, 0, {"FNGRPID", 0, 8}, kRules8}},
    {8, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {9, {33, 0, 0, {"STDPURP", 0, 2048}, kRules2}},
};

// 5351
constexpr FieldMapEntry kFieldMap5351[14] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"STDTRID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"TABLENO", 0, 6}, kRules9}},
    {3, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {4, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {5, {33, 0, 1, {"SEGREQ", 0, 1}, kRules11}},
    {6, {11, 0, 1, {"SEGMAX", 0, 11}, kRules12}},
    {7, {33, 0, 1, {"UNLIMMAX", 0, 6}, kRules13}},
    {8, {33, 0, 1, {"NLOOPID", 0, 6}, kRules2}},
    {9, {11, 0, 1, {"LPREP", 0, 11}, kRules14}},
    {10, {33, 0, 1, {"UNLPREP", 0, 6}, kRules13}},
    {11, {10, 0, 1, {"LPLEV", 0, 6}, kRules15}},
    {12, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {13, {33, 0, 0, {"STDPURP", 0, 512}, kRules2}},
};

// 5352
constexpr FieldMapEntry kFieldMap5352[12] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {33, 0, 1, {"DEREQ", 0, 1}, kRules20, nullptr, nullptr, nullptr, nullptr, ExitImportXAsC}},
    {4, {33, 0, 1, {"DEID", 0, 8}, kRules1}},
    {5, {33, 0, 1, {"DETYPE", 0, 2}, kRules21}},
    {7, {33, 0, 1, {"DEMIN", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {8, {33, 0, 1, {"DEMAX", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {9, {33, 0, 1, {"CODELIST", 0, 8}, kRules2}},
    {10, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {11, {33, 0, 0, {"STDPURP", 0, 512}, kRules2}},
    {6, {10, 0, 1, {"SEGMAX", 0, 11}}},
};

// 5353
constexpr FieldMapEntry kFieldMap5353[11] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, 0, 1, {"COMPID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {33, 0, 1, {"DEREQ", 0, 1}, kRules20}},
    {4, {33, 0, 1, {"DEID", 0, 8}, kRules1}},
    {5, {33, 0, 1, {"DETYPE", 0, 2}, kRules21}},
    {6, {33, 0, 1, {"DEMIN", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {7, {33, 0, 1, {"DEMAX", 0, 11}, kRules9, nullptr, nullptr, nullptr, nullptr, ExitImportZeroAsOne}},
    {8, {33, 0, 1, {"CODELIST", 0, 8}, kRules2}},
    {9, {33, 0, 0, {"STDDESC", 0, 80}, kRules2}},
    {10, {33, 0, 0, {"STDPURP", 0, 512}, kRules2}},
};

// 5354
constexpr FieldMapEntry kFieldMap5354[4] = {
    {0, {33, 0, 1, {"STDID", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"SEGID", 0, 8}, kRules1}},
    {2, {10, 0, 1, {"POSNO", 0, 6}, kRules10}},
    {3, {10, 0, 1, {"SUBPOSNO", 0, 6}}},
};

// 460
constexpr FieldMapEntry kFieldMap460[11] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"DOCNAME", 0, 30}, kRules1}},
    {2, {33, 0, 0, {"DESC", 0, 50}, kRules2}},
    {3, {33, 0, 0, {"DTDROOTELEM", 0, 64}, kRules2}},
    {4, {33, 0, 0, {"DTDSENDQUALELEM", 0, 255}, kRules2}},
    {5, {33, 0, 0, {"DTDSENDIDELEM", 0, 255}, kRules2}},
    {6, {33, 0, 0, {"DTDSENDALIASTBL", 0, 8}, kRules2}},
    {7, {33, 0, 0, {"DTDRECVQUALELEM", 0, 255}, kRules2}},
    {8, {33, 0, 0, {"DTDRECVIDELEM", 0, 255}, kRules2}},
    {9, {33, 0, 0, {"DTDRECVALIASTBL", 0, 8}, kRules2}},
    {13, {33, 0, 0, {"DTDLOC", 0, 150}, kRules2}},
};

// 461
constexpr FieldMapEntry kFieldMap461[5] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"DOCNAME", 0, 30}, kRules1}},
    {1, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"SEQNO", 0, 11}, kRules22}},
    {3, {33, 0, 0, {"DTDDATA", 0, 255}, kRules2, nullptr, nullptr, nullptr, nullptr, ExitImportLineEnd}},
    {4, {33, 0, 1, {"DTDCONT", 0, 1}, kRules2}},
};

// 462
constexpr FieldMapEntry kFieldMap462[3] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, 0, 0, {"DESC", 0, 50}, kRules2}},
    {FIELD_NO_COLUMN,
     {33,
      FIELD_NOT_FETCHED | FIELD_NOT_STORED,
      1,
      {"ALLDTDS", 0, 1},
      kRules2,
      nullptr,
      nullptr,
      nullptr,
      ExitExportAllDtds}},
};
