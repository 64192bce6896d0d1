// The registry rows of the system profiles against the tables they are built from: every field (column and
// its type, length and flags, field type and flags, export keyword and width, rules by name), export orders,
// related kinds, relations (child, flags, links and filters, selected fields and sort, by column name) and
// the kinds' own rows, the variants included. Character sets are compared by content, so a rule that points
// at the wrong set shows.
#include "core/ObjectFactory.h"
#include "tests/partner/RegistryRowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace registry_texts;

// Rule texts shared by many rows. They are compared as part of whole strings, so the rule names,
// their order and the commas must match exactly what Fields() prints: "L,IS" and "IS,L" would
// count as different.
const std::string kIs = "L,IS";
const std::string kHost = "L,ISH";
// Default rules of Key(). It differs from kIs only in LM standing in place of L, so swapping the
// two constants makes every row built with the wrong one fail.
const std::string kKey = "LM,IS";
const std::string kBlank = "L,BLNK,ISB";
// Holds only the list rule, without a leading L, so each use has to write "L," + kStore, which
// gives "L,P(E,N,S,Y)".
const std::string kStore = "P(E,N,S,Y)";
// Shared by PRINTTYP and EXCPTP of kind 104. RESPTP has a list of its own, P(TX,PG), and must not
// be moved onto this constant.
const std::string kHostTypes = "P(RZ,TD,TM,TS,TL)";

// Builds the expected text of a plain field, one with no flag letters on either the column or the
// field. Text("QRECLN", 4, "QRECLEN", "NUMOPT") gives "QRECLN 33/4 33 QRECLEN/4 NUMOPT". The type
// argument changes only the column type; the field type stays 33.
std::string Text(const std::string& column, int length, const std::string& keyword, const std::string& rules,
                 int type = 33) {
    // One length fills both the column length and the export width, so a row where the two differ
    // can't be written with this helper.
    return column + " " + std::to_string(type) + "/" + std::to_string(length) + " 33 " + keyword + "/" +
           std::to_string(length) + " " + rules;
}
// For the common case where the export keyword equals the column name: Same("NETCHG", 1, kIs, 4)
// gives "NETCHG 4/1 33 NETCHG/1 L,IS". A field with its own keyword, such as SEQNUM exported as
// NETSEQ, has to go through Text().
std::string Same(const std::string& column, int length, const std::string& rules, int type = 33) {
    return Text(column, length, column, rules, type);
}
// Key("REQID", 16) gives "REQID 33/16k 33idv REQID/16 LM,IS". The k belongs to the column and idv
// to the field, and they don't always come together: NETFS of kind 107 has the k but a bare 33, so
// it is spelled out instead.
std::string Key(const std::string& column, int length, const std::string& rules = kKey) {
    return column + " 33/" + std::to_string(length) + "k 33idv " + column + "/" + std::to_string(length) +
           " " + rules;
}
// A check box over a one-character flag column.
std::string Flag(const std::string& column, int columnType = 35, const std::string& keyword = "") {
    // An empty keyword falls back to the column name. Flag("CRPAGE", 35, "PAGE") gives "CRPAGE
    // 35/1d 1 PAGE/1 L", while Flag("ELFLAG", 4) gives "ELFLAG 4/1d 1 ELFLAG/1 L". LOGFLAG of kind
    // 109 is written in full because its width carries a further letter, b.
    return column + " " + std::to_string(columnType) + "/1d 1 " + (keyword.empty() ? column : keyword) +
           "/1 L";
}
// The same row ends up in nearly every kind below, though not at a fixed place: in 101 PRIORITY
// follows it, and in 103 several fields do.
const std::string kDescript = Same("DESCRIPT", 30, "L");

// Whole lists are compared, so a field that is added, dropped or moved fails just as a changed
// length or rule does. A new column therefore needs a new row here, at its place in the registry
// order.
TEST(SystemProfileRegistry, FieldsAreThoseOfTheirTables) {
    // Rows are built by the helpers where they fit. Those with extra letters, such as "NETPASS
    // 33/16s 33 NETPASS/16 L,IS", are literal strings, which keeps the helpers free of rare
    // parameters.
    const std::map<int, Texts> expected = {
        {101,
         {Key("REQID", 16),
          "NETID 33/8 33v NETID/8 LM,IS",
          Same("ACCTID", 32, kIs),
          Same("USERID", 32, kIs),
          "NETPASS 33/16s 33 NETPASS/16 L,IS",
          Same("MSGCLS", 8, kIs),
          Same("FILEID", 8, kIs),
          Same("NETCLS", 1, kIs),
          Same("NETCHG", 1, kIs, 4),
          Same("NETACK", 1, kIs, 4),
          Same("NETVCHK", 1, kIs, 4),
          Same("NETRETN", 3, "NUMOPT"),
          Same("NETEDIO", 1, kIs, 4),
          Same("NETEDIP", 1, kIs, 4),
          Same("STGFMTOV", 1, kIs, 4),
          Same("STGFMT", 1, kIs, 4),
          Same("NETCMDS", 8, kHost),
          Same("TIMEOUT", 4, "NUMOPT"),
          Same("NETACKPG", 8, kIs),
          Same("ALTNETPH", 32, kIs),
          Same("COMPRESS", 1, kIs, 4),
          kDescript,
          "PRIORITY 33/1d 33 PRIORITY/1 L,IS"}},
        {102,
         {Key("NETID", 8),
          Same("NETNAME", 30, kBlank),
          Same("COMMRTN", 8, kIs, 4),
          Same("NETPROG", 8, kIs),
          Same("NETPARM", 57, kBlank),
          Same("CMDINDD", 8, kHost),
          Same("CMDRECLN", 4, "NUMOPT"),
          Same("QFILEDD", 8, kIs),
          Text("QRECLN", 4, "QRECLEN", "NUMOPT"),
          Same("TIMEZONE", 5, kIs),
          Same("SYSTYPE", 8, "L,P(01,10,11,12,14,15,16,17,19,20,21,22,30,31,33,40,44,60,61,71,80,90,91)", 4),
          Same("SYSLVL", 4, kIs),
          Same("MSGTXTH", 1, kIs),
          Same("CMDOUTDD", 8, kHost),
          Same("MSGHNDLR", 8, kIs),
          Same("NETAKFILE", 8, kIs),
          Same("NETPHONE", 32, kBlank),
          Text("SEQNUM", 5, "NETSEQ", "NUMOPT"),
          Same("SCRIPT", 8, kIs),
          kDescript}},
        {103,
         {Key("APPLICID", 8), Same("MEMBER", 8, kIs), Flag("MRFLAG"), Same("TSFLAG", 1, "L," + kStore, 4),
          Same("TIFLAG", 1, "L," + kStore, 4), Same("MONITOR", 8, kIs), Flag("USFLAG"),
          Same("LOGENV", 1, kIs, 4), Same("FAIFLAG", 1, "L," + kStore, 4), kDescript, Flag("ELFLAG", 4),
          Same("ALPHANUM", 8, kIs), Same("CHARSET", 8, kIs), Same("CTRLYY", 2, "NUMOPT"),
          "CNVPREFIX 33/32n 33 CNVPREFIX/32 L,IS"}},
        {104,
         {Key("CONTRCV", 16),
          Flag("ACTIVE"),
          Same("REQID", 16, kIs),
          Same("TPNICKN", 16, "L"),
          Same("PRINTNM", 8, kIs),
          Same("PRINTTYP", 2, "L," + kHostTypes),
          Same("EXCPNM", 8, kIs),
          Same("EXCPTP", 2, "L," + kHostTypes),
          Same("ADDLRECS", 5, "CAPS,L,IS(EIGTQ)"),
          Flag("DENVONLY"),
          Flag("DELAYFA"),
          Same("FATSQ", 8, kIs),
          Same("RESPNM", 8, kHost),
          Same("RESPTP", 2, "L,P(TX,PG)"),
          Same("USERFLD", 16, "L"),
          Same("APPLID", 8, kIs),
          Same("NLSID", 6, kIs),
          Flag("SYNCPTS"),
          Flag("DUPENVL", 36),
          Flag("NETAKONLY"),
          Flag("TRANSLATE", 36),
          Flag("RAWDATA"),
          Same("MSGCLS", 8, kIs),
          Same("PURGEINT", 4, "NUMOPT"),
          kDescript,
          Flag("SAPUPDT"),
          Flag("CRPAGE", 35, "PAGE")}},
        {105,
         {Key("SYSID", 8), Flag("PERSACTV"), Same("PERSIZE", 4, "RO(64-9997)"),
          Same("PERSTHDS", 2, "RO(1-16)"), kDescript}},
        {106,
         {Key("SECID", 8), Same("SECORIGN", 16, kIs), Same("SECRECIP", 16, kIs),
          Same("AUTTYPE", 1, "L,IS(01)"), Same("AUTCODE", 1, "L,IS(21)"), Same("ENCTYPE", 1, "RO(0-2)"),
          Same("FILTYPE", 1, "RO(0-4)"), Same("ENCPROG", 8, kIs), Same("AUTPROG", 8, kIs),
          Same("COMPROG", 8, kIs), Same("FILPROG", 8, kIs), Same("BUFSIZE", 5, "NUMOPT"), kDescript}},
        {107,
         {Key("NETID", 8), "NETOP 33/8k 33idv NETOP/8 LM,IS", "NETFS 33/8k 33 NETFS/8 CAPS,L",
          Same("BLKNM", 8, kIs), Same("BLKPOS", 4, "NUMOPT"), Same("CMDSEQ", 4, "NUMSTAROPT"),
          Same("CMDPOS", 4, "NUMSTAROPT"), Same("CMDLEN", 4, "NUMOPT"), Same("CMDVAL", 58, "L"), kDescript}},
        {108,
         {Key("LOGPGNM", 8), Same("LOADMOD", 8, kHost), Same("LANG", 1, "LM,IS(ACJK)"), Flag("ADUEFLD"),
          Flag("ADUEPST"), Flag("ADUEPRE"), Flag("ADUEENC"), Flag("ADUEAUT"), Flag("ADUECMP"),
          Flag("ADUEFLT"), Flag("ADUEMNT"), Flag("ADUECOM"), Flag("ADUEMSG"), Flag("ADUEPTP"),
          Flag("ADUEENV"), kDescript}},
        {109,
         {Key("APPLID", 8), "LOGFLNM 33/8n 33 LOGFLNM/8 L,ISH", Same("PRGNAME", 8, "L"), Same("LANG", 1, "L"),
          "LOGFLAG 0/1d 1 LOGFLAG/1b L", kDescript}},
        {111,
         {Key("QUEUEID", 8), Same("REALNAME", 48, "LM,ISQ"), Same("MGRNAME", 48, "L,ISQ"), Flag("READFLAG"),
          Flag("SYNCFLAG", 36, "RZSYNCFLAG"), Same("MAXMSGLN", 8, "NUMOPT"), kDescript}},
        {117,
         {Key("LANGID", 6), Same("CPAGE", 5, kIs), Same("DMASK", 10, kBlank), Same("TMASK", 8, kBlank),
          Same("DECNOT", 1, "L,IS(.,)"), Same("SIGN", 2, "LIST(-*,*-,())"), Same("FOLD", 1, kIs, 4),
          kDescript}},
    };
    for (const auto& [kind, fields] : expected) {
        // Adds the kind to any failure message. The expectation below does not stop the test, so
        // one run reports all the kinds that differ.
        SCOPED_TRACE(kind);
        EXPECT_EQ(Fields(kind), fields);
    }
    // Variants are compared with their base kind's actual rows instead of a second literal list.
    // Since 108 was checked against its literals above, a match here also ties the variants to
    // those.
    for (int variant : {151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161})
        EXPECT_EQ(Fields(variant), Fields(108)) << variant;
    for (int variant : {171, 172})
        EXPECT_EQ(Fields(variant), Fields(102)) << variant;
    for (int variant : {181, 182})
        EXPECT_EQ(Fields(variant), Fields(107)) << variant;
}

TEST(SystemProfileRegistry, ExportOrdersAndRelatedKinds) {
    // Column names in the order the fields are declared, for kinds whose export order is simply
    // that order. ColumnOf takes the position within the kind's fields, hence the loop by index.
    const auto inOrder = [](int kind) {
        Texts order;
        for (std::size_t i = 0; i < FindObjDesc(kind)->fields.size(); ++i)
            order.push_back(ColumnOf(kind, int(i)));
        return order;
    };
    // Kinds whose export order departs from the field order. In 101 PRIORITY moves ahead of
    // DESCRIPT, in 102 SEQNUM moves ahead of NETAKFILE and NETPHONE, in 103 ELFLAG moves ahead of
    // DESCRIPT, and in 104 MSGCLS, TRANSLATE and RAWDATA move up behind TPNICKN. Entries are
    // column names, not export keywords: QRECLN and CRPAGE, not QRECLEN and PAGE.
    const std::map<int, Texts> orders = {
        {101, {"REQID",   "NETID",   "ACCTID",   "USERID",   "NETPASS",  "MSGCLS",   "FILEID",   "NETCLS",
               "NETCHG",  "NETACK",  "NETVCHK",  "NETRETN",  "NETEDIO",  "NETEDIP",  "STGFMTOV", "STGFMT",
               "NETCMDS", "TIMEOUT", "NETACKPG", "ALTNETPH", "COMPRESS", "PRIORITY", "DESCRIPT"}},
        {102, {"NETID",    "NETNAME", "COMMRTN",   "NETPROG",  "NETPARM", "CMDINDD", "CMDRECLN",
               "QFILEDD",  "QRECLN",  "TIMEZONE",  "SYSTYPE",  "SYSLVL",  "MSGTXTH", "CMDOUTDD",
               "MSGHNDLR", "SEQNUM",  "NETAKFILE", "NETPHONE", "SCRIPT",  "DESCRIPT"}},
        // The conversion table prefix has its keyword and travels last: without it an export lost the field.
        {103,
         {"APPLICID", "MEMBER", "MRFLAG", "TSFLAG", "TIFLAG", "MONITOR", "USFLAG", "LOGENV", "FAIFLAG",
          "ELFLAG", "DESCRIPT", "ALPHANUM", "CHARSET", "CTRLYY", "CNVPREFIX"}},
        {104, {"CONTRCV", "ACTIVE",    "REQID",    "TPNICKN",  "MSGCLS",   "TRANSLATE", "RAWDATA",
               "PRINTNM", "PRINTTYP",  "EXCPNM",   "EXCPTP",   "ADDLRECS", "DENVONLY",  "DELAYFA",
               "FATSQ",   "RESPNM",    "RESPTP",   "USERFLD",  "APPLID",   "NLSID",     "SYNCPTS",
               "DUPENVL", "NETAKONLY", "PURGEINT", "DESCRIPT", "SAPUPDT",  "CRPAGE"}},
    };
    for (const auto& [kind, order] : orders)
        EXPECT_EQ(ExportOrder(kind), order) << kind;
    // The remaining kinds export in field order. If one of them gets an order of its own, it has
    // to leave this list and be spelled out in the map above.
    for (int kind : {105, 106, 107, 108, 109, 111, 117})
        EXPECT_EQ(ExportOrder(kind), inOrder(kind)) << kind;

    // The order counts here too. Each list contains the kind itself, and all but that of 107 end
    // with 5001; 107 is also the kind with no 5001 relation in the next test.
    const std::map<int, std::vector<int>> related = {
        {101, {102, 101, 108, 5001}},
        {102, {102, 107, 5001}},
        {103, {102, 108, 109, 103, 5001}},
        {104, {108, 102, 107, 101, 109, 106, 202, 203, 200, 204, 104, 5001}},
        {105, {105, 5001}},
        {106, {108, 155, 154, 157, 156, 106, 5001}},
        {107, {107}},
        {108, {108, 5001}},
        {109, {109, 5001}},
        {111, {111, 5001}},
        {117, {117, 5001}},
    };
    for (const auto& [kind, kinds] : related) {
        const ObjDesc* desc = FindObjDesc(kind);
        // Copied into a vector so that it can be compared with the expected list and both are
        // printed on a mismatch.
        EXPECT_EQ(std::vector<int>(desc->relatedTypes.begin(), desc->relatedTypes.end()), kinds) << kind;
    }
}

// In a relation text, the name left of ">" is a column of the owning kind and the name right of it
// a column of the child, as in "158 0x80c NETACKPG>LOGPGNM" for kind 101. A leading "=" marks a
// fixed value in place of the owner's column, which makes the pair a filter.
TEST(SystemProfileRegistry, RelationsCarryTheirLinksFiltersAndSelections) {
    const std::string comments = "5001 0x601";
    // profileType("REQPROF") gives "6000 0x404c =REQPROF>PROFILETYPE". For the kinds also listed
    // in the test of names below, the value is the kind's short name.
    const auto profileType = [](const std::string& name) { return "6000 0x404c =" + name + ">PROFILETYPE"; };
    // exits(161, "ADUEMSG", true) gives "161 0xc =1>ADUEMSG sel:LOGPGNM,ADUEMSG"; with false the
    // text ends after the filter, as kind 106 needs. The flag is used twice, so the column
    // filtered on is also the one selected.
    const auto exits = [](int variant, const std::string& flag, bool selected) {
        return std::to_string(variant) + " 0xc =1>" + flag + (selected ? " sel:LOGPGNM," + flag : "");
    };
    // A child may appear more than once under one owner with different flags and links, like 109
    // under 103, so rows must not be merged by child number. 171 and 172 have entries of their own
    // because they lead to 181 and 182 where 102 leads to 107, and they carry fewer relations.
    const std::map<int, Texts> expected = {
        {101,
         {comments, "102 0xc sel:NETID", exits(161, "ADUEMSG", true), profileType("REQPROF"),
          "172 0x80c NETID>NETID", "158 0x80c NETACKPG>LOGPGNM"}},
        {102,
         {comments, exits(160, "ADUECOM", true), "108 0xc =1>ADUEPTP sel:LOGPGNM,ADUEPTP",
          "102 0xc sel:NETID,NETPROG sort:NETPROG+", exits(161, "ADUEMSG", true), profileType("NETPROF"),
          "107 0x80c NETID>NETID"}},
        {171, {comments, profileType("NETPROF"), "181 0x80c NETID>NETID"}},
        {172, {comments, profileType("NETPROF"), "182 0x80c NETID>NETID"}},
        {103,
         {comments, "159 0x80c =1>ADUEMNT", "109 0xc sel:APPLID", profileType("APPDEFS"),
          "109 0x80c MEMBER>APPLID", "159 0x80c MONITOR>LOGPGNM", "304 0xc =V>TBLTYPE"}},
        {104,
         {comments, "200 0xc sel:TPNICKN", "101 0xc sel:REQID", profileType("CONTRECV"),
          "200 0x80c TPNICKN>TPNICKN", "109 0x80c APPLID>APPLID", "101 0x80c REQID>REQID"}},
        {105, {comments, profileType("SYSPROF")}},
        {106,
         {comments, exits(156, "ADUEENC", false), exits(157, "ADUECMP", false), exits(155, "ADUEAUT", false),
          exits(154, "ADUEFLT", false), profileType("SECUPROF"), "156 0x80c ENCPROG>LOGPGNM",
          "157 0x80c COMPROG>LOGPGNM", "154 0x80c FILPROG>LOGPGNM", "155 0x80c AUTPROG>LOGPGNM"}},
        {107, {"102 0xc sel:NETID", profileType("NETOP")}},
        {108, {comments, profileType("ADAMCTL")}},
        {109, {comments, profileType("ACTLOGS")}},
        {111, {comments, profileType("RZBROKER")}},
        {117, {comments, profileType("LANGPROF")}},
    };
    for (const auto& [kind, relations] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Relations(kind), relations);
    }
    // Only the variants of 108 and 107 share their base's relations. Adding 171 or 172 to such a
    // loop would fail, as their rows differ from those of 102.
    for (int variant : {151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161})
        EXPECT_EQ(Relations(variant), Relations(108)) << variant;
    for (int variant : {181, 182})
        EXPECT_EQ(Relations(variant), Relations(107)) << variant;
}

TEST(SystemProfileRegistry, KindsHaveTheirNamesTablesAndClasses) {
    // One expected row per base kind. The display name is held both as an id and as text, so an id
    // that matches but leads to the wrong text still fails.
    struct Kind {
        int kind;
        const char* shortName;
        UINT displayId;
        const char* displayName;
        const char* table;
        const char* className;
    };
    const Kind kinds[] = {
        {101, "REQPROF", 9505, "Mailbox", "EDIPSRQ", "CProfMailboxObject"},
        {102, "NETPROF", 9513, "Network Profile", "EDIPSNP", "CProfNetworkObject"},
        {103, "APPDEFS", 9512, "Application Defaults", "EDIPSAP", "CProfAppDefsObject"},
        {104, "CONTRECV", 9510, "Continuous Receive", "EDIPSCR", "CProfContRcvObject"},
        {105, "SYSPROF", 9504, "KTPS Performance", "EDIPSSY", kBaseObjectClassName},
        {106, "SECUPROF", 9514, "Network Security", "EDIPSSP", "CProfNetSecObject"},
        {107, "NETOP", 9516, "Network Commands", "EDIPSNO", kBaseObjectClassName},
        {108, "ADAMCTL", 9506, "User Exit", "EDIPSAD", kBaseObjectClassName},
        {109, "ACTLOGS", 9507, "Activity Log", "EDIPSAC", kBaseObjectClassName},
        {111, "RZBROKER", 9579, "Rzbroker Queues", "EDIPSRZ", kBaseObjectClassName},
        {117, "LANGPROF", 9581, "Language Profile", "EDIPSLP", kBaseObjectClassName},
    };
    // Maps each variant to its base kind. The base supplies the expected short name, display id
    // and table, so these are not repeated per variant.
    const std::map<int, int> variants = {{151, 108}, {152, 108}, {153, 108}, {154, 108}, {155, 108},
                                         {156, 108}, {157, 108}, {158, 108}, {159, 108}, {160, 108},
                                         {161, 108}, {171, 102}, {172, 102}, {181, 107}, {182, 107}};
    // The numbering has a gap between 109 and 111, and a lookup of a number without a row must
    // give null.
    EXPECT_EQ(FindObjDesc(110), nullptr);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        const ObjDesc* desc = FindObjDesc(k.kind);
        // ASSERT instead of EXPECT, because the lines below dereference desc; a missing row ends
        // the test here with the kind in the trace.
        ASSERT_NE(desc, nullptr);
        // Masked before comparing, so the header bits must be set while other bits of the level
        // may be set as well.
        EXPECT_EQ(desc->level & OBJECT_LEVEL_HEADER, OBJECT_LEVEL_HEADER);
        EXPECT_STREQ(desc->shortName, k.shortName);
        EXPECT_EQ(desc->displayNameId, k.displayId);
        EXPECT_EQ(GetObjectDisplayName(k.kind), k.displayName);
        EXPECT_STREQ(desc->exportRecordId, "7P2");
        EXPECT_STREQ(FindTableDesc(k.kind)->tableName, k.table);
        EXPECT_EQ(FindTableDesc(k.kind)->kind, TABLE_KIND_TRANSLATOR);
        EXPECT_STREQ(GetObjectClassName(k.kind), k.className);
    }
    for (const auto& [variant, base] : variants) {
        SCOPED_TRACE(variant);
        const ObjDesc* desc = FindObjDesc(variant);
        ASSERT_NE(desc, nullptr);
        EXPECT_STREQ(desc->shortName, FindObjDesc(base)->shortName);
        EXPECT_EQ(desc->displayNameId, FindObjDesc(base)->displayNameId);
        EXPECT_STREQ(desc->exportRecordId, "7P2");
        // Compares addresses: a variant must resolve to the very table row of its base, and a
        // separate row with equal content would fail.
        EXPECT_EQ(FindTableDesc(variant), FindTableDesc(base));
        // Holds for the variants of 102 too, although 102 itself has CProfNetworkObject. The class
        // name is the one property here that is not taken from the base.
        EXPECT_STREQ(GetObjectClassName(variant), kBaseObjectClassName);
    }
}

// Checks only that the listed relations exist. The other relations of these kinds may change
// without failing this test.
TEST(SystemProfileRegistry, OtherKindsReachTheProfilesThroughTheirVariants) {
    // Matches the complete text, flags and links included, so a relation to the right child with
    // another flag value counts as absent.
    const auto has = [](int kind, const std::string& relation) {
        // Kept in a local so that begin and end, and the iterator compared with end, all belong to
        // the same list.
        const Texts relations = Relations(kind);
        return std::find(relations.begin(), relations.end(), relation) != relations.end();
    };
    // The same variant can be reached through differently named columns: 153 through PSTTRXIT in
    // 202 and POSTTRANEXIT in 222. The row for 5503 joins a link and a filter with a comma, and
    // both must be there in that order.
    const struct {
        int kind;
        std::string relation;
    } expected[] = {
        {200, "171 0x2a0c NETID>NETID"},
        {200, "106 0x2a0c SECPROF>SECID"},
        {202, "153 0x80c PSTTRXIT>LOGPGNM"},
        {203, "152 0x80c PRETRXIT>LOGPGNM"},
        {222, "152 0x80c PRETRANEXIT>LOGPGNM"},
        {222, "153 0x80c POSTTRANEXIT>LOGPGNM"},
        {5503, "151 0x80c USEREXIT>LOGPGNM,=1>ADUEFLD"},
    };
    // EXPECT_TRUE alone would report just a false value, so the message adds the wanted relation
    // and the full list the kind really has.
    for (const auto& e : expected)
        EXPECT_TRUE(has(e.kind, e.relation)) << e.kind << " " << e.relation << "\n"
                                             << ::testing::PrintToString(Relations(e.kind));
}

} // namespace
