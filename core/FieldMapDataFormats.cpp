// The field maps of data formats, their members and member views.
#include "core/ObjectRegistryTables.h"

#include "core/ColumnExits.h"
#include "core/FieldRuleCharSets.h"
#include "core/ReservedWords.h"

namespace {

// The rule lists are shared by the maps below, so a change here reaches each field that names the
// list. A FieldDesc keeps only a span of its list, which is why the lists are constants with
// static storage and not temporaries. The numbering belongs to this file: kRules2 of the map field
// maps is a different list, so an entry copied from there must have its list looked up again. This
// list goes with names such as DICTIONARYNAME and ADFFIELDNAME, and each field using it also
// requires at least one character.
constexpr RuleDesc kRules1[] = {{7}, {4, kCharSet1}};
// Serves descriptions and comments alike. Whether the text may be empty is not decided here but by
// the entry's required length: DESC has 1 and CMTTEXT has 0 with this same list.
constexpr RuleDesc kRules2[] = {{6}};
// Differs from kRules1 only in its first rule, 6 in place of 7; the character set is the same. It
// goes with the names a data format refers to, such as ADFTPIDFLD or ADF_RMEM_OCCURSDEPNAME, while
// the names that identify an object take kRules1.
constexpr RuleDesc kRules3[] = {{6}, {4, kCharSet1}};
// Used by one entry only, the second "D" of map 400, which has no column and is neither fetched
// nor stored. The first "D" there takes kRules3, so the two entries with that keyword differ in
// both width and rules.
constexpr RuleDesc kRules4[] = {{10}};
// The two empty braces skip text and values so that the four numbers land in the last member;
// without them the initialiser would not fit the struct. The list serves two field types: ADFTYPE
// is of type 1, while the INFLOOP fields are of type 33 and give a new row the text "0". The
// closing pair -1, -32768 is the same in every four-number rule of this file.
constexpr RuleDesc kRules5[] = {{15, {}, {}, {0, 1, -1, -32768}}};
// For RIDPOS alone. The numbers equal those of kRules11, but the rule is 14 and not 15, so the two
// lists are not interchangeable.
constexpr RuleDesc kRules6[] = {{14, {}, {}, {1, 32767, -1, -32768}}};
// For RIDLENG alone, the neighbour of RIDPOS: the same rule 14 with 16 as its second number in
// place of 32767. The field's width of 11 is far more than two digits need, so the width does not
// express this number.
constexpr RuleDesc kRules7[] = {{14, {}, {}, {1, 16, -1, -32768}}};
// Type codes for RIDTYPE and the DATATYPE fields. Each has one or two characters, which is what
// their width of 2 holds; a three-character code would need wider fields in each of those maps.
// The codes are not in byte order ("ID" stands before "I0"), so a binary search over the list
// would miss some. The string views point at literals, which live as long as the program.
constexpr std::string_view kValues1[] = {
    "A",  "AC", "AN", "B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "BN", "CH", "DT",
    "FN", "H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8", "H9", "HX", "ID", "I0", "I1", "I2",
    "I3", "I4", "I5", "I6", "I7", "I8", "I9", "IT", "L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7",
    "L8", "L9", "N",  "N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9", "PD", "P0", "P1",
    "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "R",  "R0", "R1", "R2", "R3", "R4", "R5", "R6",
    "R7", "R8", "R9", "TM", "ZD", "Z0", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8", "Z9"};
// Shared by RIDTYPE of map 401 and DATATYPE of maps 406, 5226 and 5228, so a code added to
// kValues1 reaches all four. The span takes its length from the array, so no count has to be kept
// in step when the list grows.
constexpr RuleDesc kRules8[] = {{7}, {16, {}, kValues1}};
// Codes for FILETYPE of map 402, each exactly as long as that field's width of 2. There is no
// blank entry in the list.
constexpr std::string_view kValues2[] = {"TD", "TM", "TS", "TL", "PG", "TX", "RZ"};
// Unlike the other lists here that use rule 16, this one has no rule 7 in front. That goes with
// its field: FILETYPE has a required length of 0, whereas the fields of kRules8, kRules13,
// kRules14 and kRules15 require at least one character.
constexpr RuleDesc kRules9[] = {{16, {}, kValues2}};
// For ADFRECORDID, which map 404 stores and the member views 5222 and 5224 show again. All three
// entries name this list with the same width of 16, so they stay alike as long as they are changed
// together.
constexpr RuleDesc kRules10[] = {{20}};
// Goes with FLDLEN and with the MAXUSE fields. The largest number, 32767, has five digits and so
// just fits the MAXUSE width of 5, and the "1" a new row starts with equals the first number. The
// MAXUSE fields of record and structure members also have an import exit, ExitImportZeroAsOne;
// those of header and loop members use this list without one.
constexpr RuleDesc kRules11[] = {{15, {}, {}, {1, 32767, -1, -32768}}};
// For the SEQNUM fields, which are part of the identifier in maps 5201 to 5204. The number
// 2000000000 has ten digits, exactly the width of those fields, and stays below 2147483647, the
// most a 32-bit int holds. A larger ten-digit number such as 3000000000 would not compile, because
// the rule keeps its numbers as int.
constexpr RuleDesc kRules12[] = {{15, {}, {}, {1, 2000000000, -1, -32768}}};
// Member types of the two containers that hold records and loops: data formats (5201) and loops
// (5202). Records and structures have a list of their own, kValues5.
constexpr std::string_view kValues3[] = {"REC", "LOOP"};
// Shared by the MEMBERTYPE fields of maps 5201 and 5202. Their width of 8 leaves room for a longer
// word than "LOOP", but a new member type also has to be listed in kValues3.
constexpr RuleDesc kRules13[] = {{7}, {16, {}, kValues3}};
// Each area is listed in two spellings, so "Detail" and "DETAIL" both match even an exact
// comparison, while "detail" is no entry. The AREA fields give a new row the text "Detail", which
// must stay spelled as one of these entries. All of them fit the width of 16.
constexpr std::string_view kValues4[] = {"Header", "Detail", "Trailer", "HEADER", "DETAIL", "TRAILER"};
// Shared by the stored AREA field of map 5201 and by the views 5221 and 5222, so that an area
// means the same in the member list and in both views.
constexpr RuleDesc kRules14[] = {{7}, {16, {}, kValues4}};
// Member types of records (5203) and structures (5204). They share no word with kValues3: a record
// does not list "REC" or "LOOP" as a member type, and a loop does not list "FIELD".
constexpr std::string_view kValues5[] = {"FIELD", "STRUCT"};
// Has the same shape as kRules13 and the same field width of 8, so the two are easily swapped by
// mistake. Maps 5203 and 5204 take this list, maps 5201 and 5202 take kRules13.
constexpr RuleDesc kRules15[] = {{7}, {16, {}, kValues5}};

} // namespace

// 400
constexpr FieldMapEntry kFieldMap400[6] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {5, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"D", 0, 5}, kRules3}},
    {FIELD_NO_COLUMN, {33, FIELD_NOT_FETCHED | FIELD_NOT_STORED, 0, {"D", 0, 3}, kRules4}},
    {FIELD_NO_COLUMN,
     {33,
      FIELD_NOT_FETCHED | FIELD_NOT_STORED,
      1,
      {"ALLADFS", 0, 1},
      kRules2,
      nullptr,
      nullptr,
      nullptr,
      ExitExportAllDataFormats}},
};

// 401
constexpr FieldMapEntry kFieldMap401[7] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {1, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {2, {1, 0, 1, {"ADFTYPE", 0, 1}, kRules5}},
    {3, {33, 0, 1, {"RIDPOS", 0, 6}, kRules6}},
    {4, {33, 0, 1, {"RIDLENG", 0, 11}, kRules7}},
    {5, {33, 0, 1, {"RIDTYPE", 0, 2}, kRules8}},
    {9, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
};

// 402, 420
constexpr FieldMapEntry kFieldMap402[22] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"FORMAT", 0, 16}, kRules1}},
    {3, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {21, {33, 0, 1, {"ADFRECDELIM", 0, 2}, kRules3}},
    {22, {33, 0, 1, {"ADFUNICODE", 0, 16}, kRules3}},
    {20, {33, 0, 1, {"ADFCMDELIM", 0, 1}, kRules3}},
    {23, {33, 0, 1, {"ADFTXTDELIM", 0, 2}, kRules3}},
    {24, {33, 0, 1, {"ADFTXTQUAL", 0, 30}, kRules3}},
    {4, {33, 0, 1, {"FILEID", 0, 8}, kRules3}},
    {5, {33, 0, 0, {"FILETYPE", 0, 2}, kRules9}},
    {6, {33, 0, 1, {"ADFTPIDFLD", 0, 30}, kRules3}},
    {7, {33, 0, 1, {"ADFBEGINRECID", 0, 30}, kRules3}},
    {8, {33, 0, 1, {"ADFENDRECID", 0, 30}, kRules3}},
    {9, {33, 0, 1, {"ADFGENRTCDE", 0, 30}, kRules3}},
    {13, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
    {14, {33, 0, 1, {"INTSNDQUALFLD", 0, 30}, kRules3}},
    {15, {33, 0, 1, {"INTSNDIDFLD", 0, 30}, kRules3}},
    {16, {33, 0, 1, {"INTRCVQUALFLD", 0, 30}, kRules3}},
    {17, {33, 0, 1, {"INTRCVIDFLD", 0, 30}, kRules3}},
    {18, {33, 0, 1, {"APPLTPIDFLD", 0, 30}, kRules3}},
    {19, {33, 0, 1, {"EDITPIDFLD", 0, 30}, kRules3}},
};

// 403
constexpr FieldMapEntry kFieldMap403[5] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADFLOOPNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {7, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
};

// 404
constexpr FieldMapEntry kFieldMap404[6] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADFRECORDNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {4, {33, 0, 1, {"ADFRECORDID", 0, 16}, kRules10}},
    {8, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
};

// 405
constexpr FieldMapEntry kFieldMap405[4] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADFSTRUCTNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {6, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
};

// 406
constexpr FieldMapEntry kFieldMap406[10] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADFFIELDNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
    {3, {33, 0, 1, {"DATATYPE", 0, 2}, kRules8}},
    {4, {33, 0, 1, {"FLDLEN", 0, 6}, kRules11}},
    {5, {33, 0, 1, {"ADFMAPCOMMANDS", 0, 80}, kRules2}},
    {6, {1, 0, 1, {"ADFSENDMAP", 0, 1}}},
    {7, {1, 0, 1, {"ADFRECEIVEMAP", 0, 1}}},
    {8, {33, 0, 1, {"ADFVALTBLNAME", 0, 8}, kRules3}},
    {12, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules2}},
};

// 5201
constexpr FieldMapEntry kFieldMap5201[8] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_HMEM_ADFNAME", 0, 16}, kRules1}},
    {2, {33, FIELD_IDENTIFIER, 1, {"ADF_HMEM_SEQNUM", 0, 10}, kRules12}},
    {3, {33, 0, 1, {"ADF_HMEM_MEMBERNAME", 0, 30}, kRules1}},
    {4, {33, 0, 1, {"ADF_HMEM_MEMBERTYPE", 0, 8}, kRules13}},
    {5, {33, 0, 1, {"ADF_HMEM_AREA", 0, 16, "Detail"}, kRules14}},
    {6, {33, 0, 1, {"ADF_HMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {7, {33, 0, 1, {"ADF_HMEM_INFLOOP", 0, 1, "0"}, kRules5}},
};

// 5202
constexpr FieldMapEntry kFieldMap5202[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_LMEM_LOOPNAME", 0, 30}, kRules1}},
    {2, {33, FIELD_IDENTIFIER, 1, {"ADF_LMEM_SEQNUM", 0, 10}, kRules12}},
    {3, {33, 0, 1, {"ADF_LMEM_MEMBERNAME", 0, 30}, kRules1}},
    {4, {33, 0, 1, {"ADF_LMEM_MEMBERTYPE", 0, 8}, kRules13}},
    {5, {33, 0, 1, {"ADF_LMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {6, {33, 0, 1, {"ADF_LMEM_INFLOOP", 0, 1, "0"}, kRules5}},
};

// 5203
constexpr FieldMapEntry kFieldMap5203[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_RMEM_RECORDNAME", 0, 30}, kRules1}},
    {2, {33, FIELD_IDENTIFIER, 1, {"ADF_RMEM_SEQNUM", 0, 10}, kRules12}},
    {3, {33, 0, 1, {"ADF_RMEM_MEMBERNAME", 0, 30}, kRules1}},
    {4, {33, 0, 1, {"ADF_RMEM_MEMBERTYPE", 0, 8}, kRules15}},
    {5,
     {33,
      0,
      1,
      {"ADF_RMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {6, {33, 0, 1, {"ADF_RMEM_OCCURSDEPNAME", 0, 30}, kRules3}},
};

// 5204
constexpr FieldMapEntry kFieldMap5204[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_SMEM_STRUCTNAME", 0, 30}, kRules1}},
    {2, {33, FIELD_IDENTIFIER, 1, {"ADF_SMEM_SEQNUM", 0, 10}, kRules12}},
    {3, {33, 0, 1, {"ADF_SMEM_MEMBERNAME", 0, 30}, kRules1}},
    {4, {33, 0, 1, {"ADF_SMEM_MEMBERTYPE", 0, 8}, kRules15}},
    {5,
     {33,
      0,
      1,
      {"ADF_SMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {6, {33, 0, 1, {"ADF_SMEM_OCCURSDEPNAME", 0, 30}, kRules3}},
};

// 5221
constexpr FieldMapEntry kFieldMap5221[8] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_HMEM_ADFNAME", 0, 16}, kRules1}},
    {2, {33, 0, 1, {"ADF_HMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"ADF_HMEM_AREA", 0, 16, "Detail"}, kRules14}},
    {4, {33, 0, 1, {"ADF_HMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {5, {33, 0, 1, {"ADF_HMEM_INFLOOP", 0, 1, "0"}, kRules5}},
    {6, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {7, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5222
constexpr FieldMapEntry kFieldMap5222[9] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_HMEM_ADFNAME", 0, 16}, kRules1}},
    {2, {33, 0, 1, {"ADF_HMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"ADF_HMEM_AREA", 0, 16, "Detail"}, kRules14}},
    {4, {33, 0, 1, {"ADF_HMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {5, {33, 0, 1, {"ADF_HMEM_INFLOOP", 0, 1, "0"}, kRules5}},
    {6, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {7, {33, 0, 1, {"ADFRECORDID", 0, 16}, kRules10}},
    {8, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5223
constexpr FieldMapEntry kFieldMap5223[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_LMEM_LOOPNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_LMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"ADF_LMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {4, {33, 0, 1, {"ADF_LMEM_INFLOOP", 0, 1, "0"}, kRules5}},
    {5, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {6, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5224
constexpr FieldMapEntry kFieldMap5224[8] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_LMEM_LOOPNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_LMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3, {33, 0, 1, {"ADF_LMEM_MAXUSE", 0, 5, "1"}, kRules11}},
    {4, {33, 0, 1, {"ADF_LMEM_INFLOOP", 0, 1, "0"}, kRules5}},
    {5, {33, 0, 1, {"RECORDIDINFONAME", 0, 30}, kRules1}},
    {6, {33, 0, 1, {"ADFRECORDID", 0, 16}, kRules10}},
    {7, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5225
constexpr FieldMapEntry kFieldMap5225[5] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_RMEM_RECORDNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_RMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3,
     {33,
      0,
      1,
      {"ADF_RMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {4, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5226
constexpr FieldMapEntry kFieldMap5226[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_RMEM_RECORDNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_RMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3,
     {33,
      0,
      1,
      {"ADF_RMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {4, {33, 0, 1, {"DATATYPE", 0, 2}, kRules8}},
    {5, {33, 0, 1, {"FLDLEN", 0, 6}, kRules11}},
    {6, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5227
constexpr FieldMapEntry kFieldMap5227[5] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_SMEM_STRUCTNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_SMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3,
     {33,
      0,
      1,
      {"ADF_SMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {4, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 5228
constexpr FieldMapEntry kFieldMap5228[7] = {
    {0, {33, 0, 1, {"DICTIONARYNAME", 0, 30}, kRules1}},
    {1, {33, FIELD_IDENTIFIER, 1, {"ADF_SMEM_STRUCTNAME", 0, 30}, kRules1}},
    {2, {33, 0, 1, {"ADF_SMEM_MEMBERNAME", 0, 30}, kRules1}},
    {3,
     {33,
      0,
      1,
      {"ADF_SMEM_MAXUSE", 0, 5, "1"},
      kRules11,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      ExitImportZeroAsOne}},
    {4, {33, 0, 1, {"DATATYPE", 0, 2}, kRules8}},
    {5, {33, 0, 1, {"FLDLEN", 0, 6}, kRules11}},
    {6, {33, 0, 1, {"DESC", 0, 50}, kRules2}},
};

// 450
constexpr FieldMapEntry kFieldMap450[2] = {
    {0, {33, FIELD_IDENTIFIER, 1, {"TBLID", 0, 8}}},
    {1, {33, 0, 1, {"TBLDSC", 0, 35}}},
};
