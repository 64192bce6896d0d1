// The field maps of maps, their details, global variables and control strings.
#include "core/ObjectRegistryTables.h"

#include "core/ColumnExits.h"
#include "core/FieldRuleCharSets.h"
#include "core/ReservedWords.h"

namespace {

// For TPTID in each map below that has it, and for the DICTIONARYNAME and DOCNAME of map 5504.
// These lists are numbered for this file alone: from kRules2 on, the same number in the data
// format maps stands for other rules.
constexpr RuleDesc kRules1[] = {{7}, {4, kCharSet1}};
// Has rule 6 where kRules1 has 7. DICTIONARYNAME shows why the choice belongs to the map and not
// to the keyword: maps 500 and 5506 check it with this list, map 5504 with kRules1.
constexpr RuleDesc kRules2[] = {{6}, {4, kCharSet1}};
// Rule 13 takes two numbers; the other two elements of the array are filled with zeros, giving {3,
// 0, 0, 0}. The list is for DIR of map 500, whose value also passes through its own set, export
// and import exits.
constexpr RuleDesc kRules3[] = {{13, {}, {}, {3, 0}}};
// For BASE in maps 500 and 5504, which name the same three exits and the same "0" for a new row.
// The two entries are separate copies, so a change to one has to be made in the other as well.
constexpr RuleDesc kRules4[] = {{13, {}, {}, {2, 0}}};
// For GENREQD alone. CMPCHK, the other flag of map 500, has the same type and exits but takes
// kRules6.
constexpr RuleDesc kRules5[] = {{7}};
// The most widely shared list of this file: it serves fields of types 1, 10, 11 and 33, from
// one-character flags to the 2048 characters of a comment. A rule added here would run on all of
// them, so a check meant for one field needs a list of its own.
constexpr RuleDesc kRules6[] = {{6}};
// For LENGTH of map 5501 and for each DATE and TIME of the control string maps. Having no
// parameter, it cannot tell an 8-character date from a 4-character time; only the width of the
// entry does.
constexpr RuleDesc kRules7[] = {{10}};
// For SUBPOS and SUBLEN of map 5503. It differs from kRules15 only in its first number, 0 in place
// of 1, and both fields have a required length of 0.
constexpr RuleDesc kRules8[] = {{15, {}, {}, {0, 32767, -1, -32768}}};
// Twenty codes, G0 to G9 and T0 to T9, each filling the width of 2 that the ACCUM fields have.
constexpr std::string_view kValues1[] = {"G0", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9",
                                         "T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
// Shared by ACCUM1 to ACCUM4, so the four cannot drift apart. The list goes to rule 1 here, not to
// rule 16 as in kRules24.
constexpr RuleDesc kRules9[] = {{1, {}, kValues1}};
// The order of the letters counts in an exact comparison: "MI" and "IM" are listed separately, as
// are "AM" and "MA", but "MZ" has no counterpart "ZM".
constexpr std::string_view kValues2[] = {"A", "I", "M", "Z", "MI", "IM", "MZ", "AM", "MA"};
// Shared by ACTION1 to ACTION4, each of which follows the ACCUM field of the same number. The
// leading {0} is an entry with rule number 0 and not an end mark: the span knows its length from
// the array.
constexpr RuleDesc kRules10[] = {{0}, {1, {}, kValues2}};
// For SYNTAX in maps 5504 and 5506, a field one character wide. The text goes to rule 4 through
// the same member as kCharSet1 does elsewhere.
constexpr RuleDesc kRules11[] = {{0}, {6}, {4, "FEX"}};
// For VARNAME and DISPNAME, in the variables of one map (5505) as well as in map 131, so a name
// meets the same four rules in either place. Rules 4 and 5 each get a character set of their own,
// while the reserved words are a list and go in the third member, hence the empty braces before
// them.
constexpr RuleDesc kRules12[] = {{7}, {4, kCharSet5}, {5, kCharSet6}, {2, {}, kReservedWords}};
// For the one-character DATATYPE of variables in maps 5505 and 131. It has nothing in common with
// the two-character DATATYPE of data format fields, although the keyword is the same.
constexpr RuleDesc kRules13[] = {{7}, {4, "CNRXB"}};
// For SCOPE in maps 5505 and 131. Both maps hold the same set of variable fields, so a letter
// added here reaches both.
constexpr RuleDesc kRules14[] = {{7}, {4, "DLGIS"}};
// For DEMAX in maps 5505 and 131. The second number, 32767, has five digits, as many as the
// field's width.
constexpr RuleDesc kRules15[] = {{15, {}, {}, {1, 32767, -1, -32768}}};
// For TYPE of map 5506. Map 5507 has a field with the same keyword but takes kRules17, and the two
// sets of letters share only S.
constexpr RuleDesc kRules16[] = {{0}, {6}, {4, "GLSP"}};
// For TYPE of map 5507; see kRules16 for the field of the same keyword in map 5506.
constexpr RuleDesc kRules17[] = {{0}, {6}, {4, "CMRSTU"}};
// For SUBTYPE of map 5507. This is one set for every TYPE: the list carries nothing that ties a
// subtype to the type beside it. The letters J, K, N, V, W and Y are absent.
constexpr RuleDesc kRules18[] = {{0}, {6}, {4, "ABCDEFGHILMOPQRSTUXZ"}};
// For EDIT and REPEATS of map 5507, which are kept as text. The flags of type 1, such as GENFLAG,
// go through the yes/no exits instead and do not need this list.
constexpr RuleDesc kRules19[] = {{6}, {4, "YN"}};
// For QUALIFIED of map 5507, which has more letters than its neighbour REPEATS and therefore its
// own list.
constexpr RuleDesc kRules20[] = {{6}, {4, "PHRZN"}};
// For CSBYTES. The second number is the largest a 32-bit int holds, so it cannot be raised while
// rules keep their numbers as int. Its ten digits fit the field's width of 11.
constexpr RuleDesc kRules21[] = {{14, {}, {}, {0, 2147483647, -1, -32768}}};
// For CSLINUM, with the same rule as kRules21 but 32767 as the second number, in keeping with a
// field of type 10 where CSBYTES has type 11.
constexpr RuleDesc kRules22[] = {{14, {}, {}, {0, 32767, -1, -32768}}};
// For CSCONT, a text field one character wide: its values are the characters 0 and 1, not numbers.
constexpr RuleDesc kRules23[] = {{6}, {4, "01"}};
// Kinds for CSTYPE. The longest, "STD", has three characters and the field is four wide.
constexpr std::string_view kValues3[] = {"AD", "MP", "EV", "DF", "STD"};
// For CSTYPE in maps 702 and 705. Map 702 also serves objects 703, 706 and 707, so a kind added to
// kValues3 reaches all five. An empty value is ruled out by the required length of 1 in both
// entries.
constexpr RuleDesc kRules24[] = {{6}, {16, {}, kValues3}};

} // namespace

// 500
constexpr FieldMapEntry kFieldMap500[10] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {5, {33, 0, 1, {"STDID", 0, 30}, kRules2}},
    {6, {33, 0, 1, {"STDTRID", 0, 8}, kRules2}},
    {7, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules2}},
    {8, {33, 0, 1, {"FORMAT", 0, 16}, kRules2}},
    {9,
     {10,
      0,
      1,
      {"DIR", 0, 1},
      kRules3,
      nullptr,
      nullptr,
      ExitSetMapDirection,
      ExitExportMapDirection,
      ExitImportMapDirection}},
    {12,
     {10,
      0,
      1,
      {"BASE", 0, 1, "0"},
      kRules4,
      nullptr,
      nullptr,
      ExitSetMapBase,
      ExitExportMapBase,
      ExitImportMapBase}},
    {10,
     {1, 0, 1, {"GENREQD", 0, 1}, kRules5, nullptr, nullptr, nullptr, ExitExportYesNo, ExitImportYesFlag}},
    {4, {33, 0, 0, {"DESC", 0, 50}, kRules6}},
    {11,
     {1,
      0,
      1,
      {"CMPCHK", 0, 1, "N"},
      kRules6,
      nullptr,
      nullptr,
      nullptr,
      ExitExportYesNo,
      ExitImportYesFlag}},
};

// 5501
constexpr FieldMapEntry kFieldMap5501[6] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {10, 0, 0, {"UNIQUEID", 0, 1}, kRules6}},
    {2, {10, 0, 0, {"SEQUENCE", 0, 1}, kRules6}},
    {3, {33, 0, 1, {"PATH", 0, 255}, kRules6}},
    {4, {33, 0, 1, {"ADFFIELDNAME", 0, 30}}},
    {5, {33, 0, 1, {"LENGTH", 0, 5}, kRules7}},
};

// 5502
constexpr FieldMapEntry kFieldMap5502[25] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {10, 0, 0, {"TABLE", 0, 1}, kRules6}},
    {2, {10, 0, 0, {"POS", 0, 5}, kRules6}},
    {3, {10, 0, 0, {"OCCUR", 0, 5}, kRules6}},
    {4, {10, 0, 0, {"PARTABLE", 0, 1}, kRules6}},
    {5, {10, 0, 0, {"PARPOS", 0, 5}, kRules6}},
    {6, {10, 0, 0, {"PAROCCUR", 0, 5}, kRules6}},
    {7, {10, 0, 0, {"DEPTHSEQ", 0, 5}, kRules6}},
    {8, {11, 0, 0, {"QUALOCCUR", 0, 6}, kRules6}},
    {9, {10, 0, 0, {"QUALELEPOS", 0, 4}, kRules6}},
    {10, {10, 0, 0, {"QUALELEREPEATNO", 0, 5}, kRules6}},
    {11, {10, 0, 0, {"QUALSUBELEPOS", 0, 4}, kRules6}},
    {12, {33, 0, 1, {"PATH", 0, 255}, kRules6}},
    {13, {33, 0, 0, {"QUALTEXT", 0, 45}, kRules6}},
    {14, {11, 0, 0, {"HLNODE", 0, 5}, kRules6}},
    {15, {11, 0, 0, {"HLPARNODE", 0, 5}, kRules6}},
    {16, {33, 0, 0, {"HL03", 0, 2}, kRules6}},
    {17, {33, 0, 0, {"PARHL03", 0, 2}, kRules6}},
    {18, {33, 0, 0, {"FLDHL03", 0, 30}, kRules6}},
    {19, {33, 0, 0, {"PARFLDHL03", 0, 30}, kRules6}},
    {20,
     {1, 0, 0, {"GENFLAG", 0, 1}, kRules6, nullptr, nullptr, nullptr, ExitExportYesNo, ExitImportYesFlag}},
    {21, {33, 0, 0, {"DOSNIPET", 0, 1}, kRules6}},
    {22, {33, 0, 0, {"BSNIPET", 0, 80}, kRules6}},
    {23, {33, 0, 0, {"ASNIPET", 0, 80}, kRules6}},
    {24, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules6}},
};

// 5503
constexpr FieldMapEntry kFieldMap5503[32] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {10, 0, 0, {"TABLE", 0, 1}, kRules6}},
    {2, {10, 0, 0, {"POS", 0, 5}, kRules6}},
    {3, {10, 0, 0, {"OCCUR", 0, 5}, kRules6}},
    {4, {10, 0, 0, {"ELEPOS", 0, 5}, kRules6}},
    {5, {10, 0, 0, {"ELEREPEATNO", 0, 5}, kRules6}},
    {6, {10, 0, 0, {"SUBELEPOS", 0, 5}, kRules6}},
    {7, {10, 0, 0, {"ELEOCCUR", 0, 5}, kRules6}},
    {8, {33, 0, 1, {"PATH", 0, 255}, kRules6}},
    {9, {33, 0, 1, {"ADFFIELDNAME", 0, 30}}},
    {10, {10, 0, 0, {"ELEQUALPOS", 0, 5}, kRules6}},
    {11, {10, 0, 0, {"ELEQUALOCCUR", 0, 5}, kRules6}},
    {12, {10, 0, 0, {"SUBELEQUALPOS", 0, 5}, kRules6}},
    {13, {33, 0, 1, {"QUALPATH", 0, 255}, kRules6}},
    {14, {11, 0, 0, {"UNIQUEID", 0, 6}, kRules6}},
    {15, {33, 0, 0, {"QUALTEXT", 0, 45}, kRules6}},
    {16, {33, 0, 0, {"TRNTAB", 0, 8}, kRules6}},
    {17, {33, 0, 0, {"USEREXIT", 0, 8}, kRules6}},
    {18, {33, 0, 0, {"VALTAB", 0, 8}, kRules6}},
    {19, {10, 0, 0, {"DATEEDIT", 0, 2, "0"}}},
    {20, {10, 0, 0, {"SUBPOS", 0, 6}, kRules8}},
    {21, {10, 0, 0, {"SUBLEN", 0, 6}, kRules8}},
    {22, {33, 0, 0, {"ACCUM1", 0, 2}, kRules9}},
    {23, {33, 0, 0, {"ACTION1", 0, 2}, kRules10}},
    {24, {33, 0, 0, {"ACCUM2", 0, 2}, kRules9}},
    {25, {33, 0, 0, {"ACTION2", 0, 2}, kRules10}},
    {26, {33, 0, 0, {"ACCUM3", 0, 2}, kRules9}},
    {27, {33, 0, 0, {"ACTION3", 0, 2}, kRules10}},
    {28, {33, 0, 0, {"ACCUM4", 0, 2}, kRules9}},
    {29, {33, 0, 0, {"ACTION4", 0, 2}, kRules10}},
    {30, {33, 0, 0, {"LITVAL", 0, 80}, kRules6}},
    {31, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules6}},
};

// 5504, 5531, 5532, 5533
constexpr FieldMapEntry kFieldMap5504[7] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {10, 0, 0, {"UNIQUEID", 0, 5}, kRules6}},
    {2,
     {10,
      0,
      1,
      {"BASE", 0, 1, "0"},
      kRules4,
      nullptr,
      nullptr,
      ExitSetMapBase,
      ExitExportMapBase,
      ExitImportMapBase}},
    {3, {10, 0, 1, {"SEQNO", 0, 6}, kRules6}},
    {4, {33, 0, 1, {"SYNTAX", 0, 1}, kRules11}},
    {5, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {6, {33, 0, 1, {"DOCNAME", 0, 30}, kRules1}},
};

// 5505
constexpr FieldMapEntry kFieldMap5505[8] = {
    {1, {33, 0, 1, {"VARNAME", 0, 30}, kRules12}},
    {2, {33, FIELD_IDENTIFIER, 1, {"DISPNAME", 0, 30}, kRules12}},
    {3, {33, 0, 0, {"DESC", 0, 50}, kRules6}},
    {4, {33, 0, 1, {"DATATYPE", 0, 1}, kRules13}},
    {5, {33, 0, 1, {"SCOPE", 0, 1}, kRules14}},
    {6, {10, 0, 1, {"DEMAX", 0, 5}, kRules15}},
    {7, {33, 0, 1, {"INITVAL", 0, 32}, kRules6}},
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
};

// 5506
constexpr FieldMapEntry kFieldMap5506[8] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {11, 0, 0, {"UNIQUEID", 0, 6}, kRules6}},
    {2, {33, 0, 1, {"TYPE", 0, 1}, kRules16}},
    {3, {11, 0, 0, {"PARENTID", 0, 11}, kRules6}},
    {4, {33, 0, 1, {"SYNTAX", 0, 1}, kRules11}},
    {5, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules2}},
    {6, {33, 0, 1, {"FORMAT", 0, 30}, kRules2}},
    {7, {33, 0, 1, {"PATH", 0, 255}, kRules6}},
};

// 5507
constexpr FieldMapEntry kFieldMap5507[14] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {11, 0, 0, {"UNIQUEID", 0, 6}, kRules6}},
    {2, {11, 0, 0, {"PARENTID", 0, 11}, kRules6}},
    {3, {11, 0, 1, {"SEQNO", 0, 11}, kRules6}},
    {4, {33, 0, 1, {"TYPE", 0, 1}, kRules17}},
    {5, {33, 0, 1, {"SUBTYPE", 0, 1}, kRules18}},
    {6, {11, 0, 0, {"ASSOCFWD", 0, 6}, kRules6}},
    {7, {11, 0, 0, {"ASSOCBKD", 0, 6}, kRules6}},
    {8, {11, 0, 1, {"POSNO", 0, 9}}},
    {9, {33, 0, 0, {"EDIT", 0, 1}, kRules19}},
    {10, {11, 0, 0, {"REFID", 0, 6}, kRules6}},
    {11, {33, 0, 0, {"REPEATS", 0, 1}, kRules19}},
    {12, {33, 0, 0, {"QUALIFIED", 0, 1}, kRules20}},
    {13, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules6}},
};

// 5508
constexpr FieldMapEntry kFieldMap5508[6] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {11, 0, 0, {"UNIQUEID", 0, 6}, kRules6}},
    {2, {11, 0, 0, {"PARENTID", 0, 11}, kRules6}},
    {3, {11, 0, 1, {"SEQNO", 0, 11}, kRules6}},
    {4, {11, 0, 0, {"VERSION", 0, 6}, kRules6}},
    {5, {33, 0, 1, {"COMMAND", 0, 2048}, kRules6}},
};

// 131, 5509
constexpr FieldMapEntry kFieldMap131[7] = {
    {1, {33, FIELD_IDENTIFIER, 1, {"DISPNAME", 0, 30}, kRules12}},
    {0, {33, 0, 1, {"VARNAME", 0, 30}, kRules12}},
    {2, {33, 0, 0, {"DESC", 0, 50}, kRules6}},
    {3, {33, 0, 1, {"DATATYPE", 0, 1}, kRules13}},
    {4, {33, 0, 1, {"SCOPE", 0, 1}, kRules14}},
    {5, {10, 0, 1, {"DEMAX", 0, 5}, kRules15}},
    {6, {33, 0, 1, {"INITVAL", 0, 32}, kRules6}},
};

// 701
constexpr FieldMapEntry kFieldMap701[3] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {33, 0, 1, {"DATE", 0, 8}, kRules7}},
    {2, {33, 0, 1, {"TIME", 0, 4}, kRules7}},
};

// 702, 703, 706, 707
constexpr FieldMapEntry kFieldMap702[8] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {33, 0, 1, {"DATE", 0, 8}, kRules7}},
    {2, {33, 0, 1, {"TIME", 0, 4}, kRules7}},
    {3, {11, 0, 1, {"CSBYTES", 0, 11}, kRules21}},
    {4, {10, 0, 1, {"CSLINUM", 0, 6}, kRules22}},
    {5, {33, 0, 1, {"CSCONT", 0, 1}, kRules23}},
    {6, {33, 0, 1, {"CSTYPE", 0, 4}, kRules24}},
    {7, {12, 0, 1, {"STRINGS", 5, 4089}}},
};

// 704
constexpr FieldMapEntry kFieldMap704[3] = {
    {0, {33, 0, 1, {"TPTID", 0, 16}, kRules1}},
    {1, {33, 0, 1, {"DATE", 0, 8}, kRules7}},
    {2, {33, 0, 1, {"TIME", 0, 4}, kRules7}},
};

// 705
constexpr FieldMapEntry kFieldMap705[8] = {
    {0, {33, 0, 1, {"TPTID", 0, 16}, kRules1}},   {1, {33, 0, 1, {"DATE", 0, 8}, kRules7}},
    {2, {33, 0, 1, {"TIME", 0, 4}, kRules7}},     {3, {11, 0, 1, {"CSBYTES", 0, 11}, kRules21}},
    {4, {10, 0, 1, {"CSLINUM", 0, 6}, kRules22}}, {5, {33, 0, 1, {"CSCONT", 0, 1}, kRules23}},
    {6, {33, 0, 1, {"CSTYPE", 0, 4}, kRules24}},  {7, {12, 0, 1, {"STRINGS", 5, 4089}}},
};
