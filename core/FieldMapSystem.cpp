// The field maps of the system record, comments, the transaction store, the event log and the
// configuration database.
#include "core/ObjectRegistryTables.h"

#include "core/ColumnExits.h"
#include "core/FieldRuleCharSets.h"
#include "core/ReservedWords.h"

namespace {

// The maps pair each column with a field name, a width and, for many fields, one of two rule
// lists. Nothing here is computed and no entry names an exit. Unlike some maps of the standards,
// these have no entries without a column, and the column numbers run from 0 without gaps in array
// order. Maps 800 and 120 name no rule list, and map 5001 does so for CMTTEXT alone. A list is
// shared by all fields that name it, so a field that needs a different check needs a list of its
// own.
constexpr RuleDesc kRules1[] = {{6}};
// The names kRules1 and kRules2 are local to each source file, and their contents differ: in
// core/FieldMapStandards.cpp kRules2 holds rule 6, while here it holds rule 7. An entry moved
// between the files still compiles but takes on other rules. Within this file the choice goes by
// map, not by field name: NAME has rule 7 in maps 4 and 1, but rule 6 in map 6.
constexpr RuleDesc kRules2[] = {{7}};

} // namespace

// 800
constexpr FieldMapEntry kFieldMap800[2] = {
    {0, {33, 0, 1, {"ACKREQ", 0, 1}}},
    {1, {4, 0, 1, {"ACFLD5", 0, 590}}},
};

// 5001, 5002
constexpr FieldMapEntry kFieldMap5001[3] = {
    {0, {33, 0, 1, {"CMTTYPE", 0, 8}}},
    {1, {33, 0, 1, {"CMTKEY", 0, 35}}},
    {2, {33, FIELD_COMMENT, 0, {"CMTTEXT", 0, 2048}, kRules1}},
};

// 600

// 601

// 120
constexpr FieldMapEntry kFieldMap120[9] = {
    {0, {33, FIELD_ALWAYS_VALIDATED, 1, {"ELAPPLID", 0, 8}}},
    {1, {33, 0, 1, {"ELEID", 0, 64}}},
    {2, {33, 0, 0, {"ELDATE", 0, 8}}},
    {3, {33, 0, 0, {"ELTIME", 0, 6}}},
    {4, {33, 0, 0, {"ELAEID", 0, 64}}},
    {5, {33, 0, 0, {"ELUSERID", 0, 8}}},
    {6, {33, 0, 0, {"ELJOBID", 0, 8}}},
    {7, {33, 0, 0, {"ELFMTID", 0, 16}}},
    {8, {33, 0, 0, {"ELDATA", 0, 3754}}},
};

// 3
constexpr FieldMapEntry kFieldMap3[6] = {
    {0, {11, 0, 1, {"DATE", 0, 12}, kRules2}}, {1, {33, 0, 1, {"USERID", 0, 17}, kRules2}},
    {2, {10, 0, 1, {"MSGID", 0, 5}, kRules2}}, {3, {33, 0, 0, {"CONTEXT", 0, 20}, kRules1}},
    {4, {10, 0, 0, {"LOC", 0, 5}, kRules1}},   {5, {33, 0, 1, {"MSG", 0, 2000}, kRules2}},
};

// 4
constexpr FieldMapEntry kFieldMap4[15] = {
    {0, {10, 0, 1, {"TYPE", 0, 4, "0"}, kRules2}},     {1, {33, 0, 1, {"NAME", 0, 40}, kRules2}},
    {2, {33, 0, 1, {"DESC", 0, 250}, kRules1}},        {3, {33, 0, 0, {"TABLES", 0, 200}, kRules1}},
    {4, {33, 0, 0, {"SELECT", 0, 1024}, kRules1}},     {5, {33, 0, 0, {"WHERE", 0, 200}, kRules1}},
    {6, {33, 0, 0, {"ORDER", 0, 200}, kRules1}},       {7, {33, 0, 0, {"SELCOLS", 0, 1024}, kRules1}},
    {8, {33, 0, 0, {"SORTCOLS", 0, 255}, kRules1}},    {9, {33, 0, 0, {"SORTDIR", 0, 255}, kRules1}},
    {10, {33, 0, 0, {"FLTRCOLS", 0, 1024}, kRules1}},  {11, {33, 0, 0, {"FLTRVALS", 0, 2048}, kRules1}},
    {12, {33, 0, 0, {"FLTRPARMS", 0, 2048}, kRules1}}, {13, {33, 0, 0, {"FLTROPR", 0, 1000}, kRules1}},
    {14, {10, 0, 0, {"FLAGS", 0, 6}, kRules1}},
};

// 6
constexpr FieldMapEntry kFieldMap6[7] = {
    {0, {10, 0, 1, {"TYPE", 0, 4, "0"}, kRules2}},   {1, {33, 0, 1, {"RPTNAME", 0, 50}, kRules2}},
    {2, {33, 0, 1, {"LAYOUTNAME", 0, 50}, kRules1}}, {3, {33, 0, 1, {"LAYOUTFILE", 0, 50}, kRules2}},
    {4, {33, 0, 1, {"NAME", 0, 40}, kRules1}},       {5, {33, 0, 0, {"WINTITLE", 0, 50}, kRules1}},
    {6, {10, 0, 0, {"FLAGS", 0, 6}, kRules1}},
};

// 0
constexpr FieldMapEntry kFieldMap0[4] = {
    {0, {33, 0, 1, {"DBNAME", 0, 30}, kRules2}},
    {1, {33, 0, 1, {"RUNNAME", 0, 60}, kRules2}},
    {2, {33, 0, 0, {"RUNLOC", 0, 40}, kRules1}},
    {3, {33, 0, 0, {"SRVPLAT", 0, 10, "HPX-KR/770"}, kRules1}},
};

// 1
constexpr FieldMapEntry kFieldMap1[5] = {
    {0, {33, 0, 1, {"DOCNAME", 0, 40}, kRules2}}, {1, {10, 0, 1, {"TABID", 0, 4}, kRules2}},
    {2, {33, 0, 1, {"TABCAP", 0, 40}, kRules2}},  {3, {10, 0, 1, {"TYPE", 0, 4, "0"}, kRules2}},
    {4, {33, 0, 1, {"NAME", 0, 40}, kRules2}},
};

// 5
constexpr FieldMapEntry kFieldMap5[4] = {
    {0, {33, 0, 1, {"USERID", 0, 17}, kRules2}},
    {1, {10, 0, 1, {"TYPE", 0, 4, "0"}, kRules2}},
    {2, {33, 0, 1, {"OBNAME", 0, 60}, kRules2}},
    {3, {12, 0, 0, {"OBINFO", 5, 3500}, kRules1}},
};

// 7
constexpr FieldMapEntry kFieldMap7[3] = {
    {0, {33, FIELD_ALWAYS_VALIDATED, 1, {"KEYNAME", 0, 20}, kRules2}},
    {1, {33, 0, 1, {"DATA", 0, 255}, kRules2}},
    {2, {33, 0, 1, {"SCREEN", 0, 35}, kRules2}},
};
