// The registry rows of trading partners (kinds 200, 207, 221) and of send and receive usages (202, 203)
// against the tables they are built from: every column (type, length, flags, label), every field (column,
// field type and flags, export keyword and width, rules by name), export orders, related kinds, relations
// (child, flags, key links, selected fields, by column name) and the kinds' own rows.
#include "core/ObjectFactory.h"
#include "tests/partner/RegistryRowTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace registry_texts;

// Rules are compared as plain text, so the order of the names inside each string counts: "L,IS"
// would not match a row whose rules come out as "IS,L".
const std::string kIs = "L,IS";
const std::string kMandatory = "LM,IS";
const std::string kBlank = "L,BLNK,ISB";
const std::string kHost = "L,ISH";

// Builds the expected text of one field as column, column type and length, field type, keyword and
// width, then rules. Text("DDNAME", 8, "FILEID", kIs) gives "DDNAME 33/8 33 FILEID/8 L,IS". The
// one length serves both the column and the export width, so a field whose two sizes differ must
// be written out by hand.
std::string Text(const std::string& column, int length, const std::string& keyword, const std::string& rules,
                 int columnType = 33) {
    // The second 33 is the field type and stays fixed. columnType changes the column side alone,
    // so DECNOT with type 4 becomes "DECNOT 4/1 33 DECNOT/1 L,IS(.,)".
    return column + " " + std::to_string(columnType) + "/" + std::to_string(length) + " 33 " + keyword + "/" +
           std::to_string(length) + " " + rules;
}
// For fields whose export keyword equals the column name. A field exported under another name has
// to go through Text instead.
std::string Same(const std::string& column, int length, const std::string& rules, int columnType = 33) {
    return Text(column, length, column, rules, columnType);
}
// A number field over a one-character flag column.
std::string Flag(const std::string& column, int columnType = 35, const std::string& keyword = "") {
    // An empty keyword means the column name is exported. Flag("IEUFA", 35, "INTFA") gives "IEUFA
    // 35/1d 1 INTFA/1 L", while Flag("ACTIVE") repeats ACTIVE on both sides.
    return column + " " + std::to_string(columnType) + "/1d 1 " + (keyword.empty() ? column : keyword) +
           "/1 L";
}
// A one-byte binary field, hexadecimal in export files.
std::string Byte(const std::string& column) {
    // The b after the width belongs to the export side and is absent from the column side: "SEDLM
    // 0/1 0 SEDLM/1b -". A dash fills the rules' place.
    return column + " 0/1 0 " + column + "/1b -";
}
// A password the host needs as it is: a secret column, never shown in reports or lists.
std::string Secret(const std::string& column, int length, const std::string& rules) {
    // The s follows the column length and not the export width, as in "SNDPASS 33/14s 33
    // SNDPASS/14 L,BLNK,ISB". The same 14s appears in the column lists, where the password rows
    // are written out by hand.
    return column + " 33/" + std::to_string(length) + "s 33 " + column + "/" + std::to_string(length) + " " +
           rules;
}
// A field with no column of its own: the dash takes the place of the column name, and only type,
// keyword, width and rules are left to check. Computed("TRVALVL", 10, 2, "-") gives "- 10fs
// TRVALVL/2 -".
std::string Computed(const std::string& keyword, int type, int width, const std::string& rules) {
    return "- " + std::to_string(type) + "fs " + keyword + "/" + std::to_string(width) + " " + rules;
}
// Column rows end in the quoted label, which may be empty: DESEP is expected as its name, 0/1 and
// a pair of quotes with nothing between them.
std::string Plain(const std::string& column, int type, int length, const std::string& label) {
    return column + " " + std::to_string(type) + "/" + std::to_string(length) + " \"" + label + "\"";
}
// The type is fixed at 33, and k directly follows the length. A key column of another type would
// need its own text.
std::string Keyed(const std::string& column, int length, const std::string& label) {
    return column + " 33/" + std::to_string(length) + "k \"" + label + "\"";
}
// The column-side counterpart of Flag: length 1 with the d mark. The type is passed in because it
// varies among these columns: 35 for ACTIVE, 36 for FNCGRP, 33 for TESTIND and 0 for VAL.
std::string FlagColumn(const std::string& column, int type, const std::string& label) {
    return column + " " + std::to_string(type) + "/1d \"" + label + "\"";
}
// These three columns occur in the partner, send and receive tables, but none of the expected
// field lists names them. They are therefore checked as columns only, and their position differs:
// right after the first key for partners, much later for usages.
const std::string kLock = "LOGLOCK 33/17dl \"Lock\"";
const std::string kUser = "LASTUID 34/17u \"Updated User ID\"";
const std::string kTime = "LASTUDT 31/4dt \"Updated Date/Time\"";

// Lists are compared whole, so a column that is missing, added or moved fails the test just as a
// wrong length or label does. One partner list serves kinds 200, 207 and 221, which must therefore
// stay alike column by column.
TEST(PartnerRegistry, TablesHaveTheirColumnsInOrder) {
    // This is table order, which neither the field list nor the export order follows. DESCRIPT,
    // for example, is the fifth column here but comes near the end of both others.
    Texts partner = {Keyed("TPNICKN", 16, "TP Nickname"),
                     kLock,
                     kUser,
                     kTime,
                     Plain("DESCRIPT", 33, 30, "Description"),
                     Plain("NETID", 33, 8, "Network ID"),
                     Plain("SYSQUAL", 33, 1, "System Qualifier"),
                     Plain("SYSID", 33, 8, "System ID"),
                     Plain("ACCTID", 33, 32, "Account"),
                     Plain("USERID", 33, 32, "User ID"),
                     Plain("INTQUAL", 33, 4, "Int Qual"),
                     Plain("INTID", 33, 35, "Int ID"),
                     Plain("CONAME", 33, 40, "Company"),
                     Plain("ADDR1", 33, 40, "Address 1"),
                     Plain("ADDR2", 33, 40, "Address 2"),
                     Plain("TPSUPAD3", 33, 40, "Address 3"),
                     Plain("PHONE", 33, 25, "Telephone"),
                     Plain("TPSUPFAX", 33, 25, "FAX"),
                     Plain("TPSUPCTY", 33, 30, "City"),
                     Plain("TPSUPST", 33, 2, "State"),
                     Plain("TPSUPPST", 33, 15, "Postal Code"),
                     Plain("TPSUPCON", 33, 30, "Country"),
                     "SNDPASS 33/14s \"Send Pwd\"",
                     "RCVPASS 33/14s \"Recv Pwd\"",
                     Plain("SECPROF", 33, 8, "Sec Prof"),
                     FlagColumn("LOGENV", 35, "Log EDI Standard Data"),
                     FlagColumn("FNCGRP", 36, "Func Grp"),
                     Plain("SEDLM", 0, 1, "Sub Elm Dlm"),
                     Plain("DEDLM", 0, 1, "Data Elm Dlm"),
                     Plain("SEGDLM", 0, 1, "Seg Dlm"),
                     Plain("SEGSEP", 0, 1, "Seg Sep"),
                     Plain("RLSCHAR", 0, 1, "Rls Char"),
                     Plain("DECNOT", 4, 1, "Dec Not"),
                     Plain("DESEP", 0, 1, ""),
                     Plain("NETCMDS", 33, 8, "Net Cmds"),
                     Plain("TPDATALINE", 33, 32, "TP Data Line"),
                     Plain("TIMEOUT", 33, 4, "Time Out"),
                     FlagColumn("SEGMENTED", 35, "Segmented"),
                     Plain("SUFFIX", 33, 2, "Suffix"),
                     Plain("TPENVSUF", 33, 2, "Env Suffix"),
                     FlagColumn("TPGENRCV", 35, "Generic Usage"),
                     Plain("COMMENT1", 33, 40, "User Field 1"),
                     Plain("COMMENT2", 33, 40, "User Field 2")};
    // Numbering starts at 3 because COMMENT1 and COMMENT2 already carry the labels "User Field 1"
    // and "User Field 2". The loop adds eight columns, TPSUPU3 to TPSUPU10, and must run before
    // the next block to keep table order.
    for (int n = 3; n <= 10; ++n)
        partner.push_back(Plain("TPSUPU" + std::to_string(n), 33, 40, "User Field " + std::to_string(n)));
    // The outer braces hold a single Texts, so this loop runs once. It gives the temporary list a
    // name, so that begin and end below come from the same object. With these 19 columns the
    // partner list reaches 43 + 8 + 19 = 70.
    for (const Texts& more : {Texts{
             Plain("TPICTLNO", 33, 9, "Interchange Control Number"),
             Plain("TPGCTLNO", 33, 9, "Group Control Number"),
             Plain("TPTCTLNO", 33, 9, "Transaction Control Number"),
             Plain("TPTYPE", 33, 1, "Trading Partner Type"), Plain("NETCLS", 33, 1, "Class"),
             Plain("NETCHG", 33, 1, "Charges"), Plain("NETACK", 33, 1, "Ack"),
             Plain("NETVCHK", 33, 1, "Destination Verification"), Plain("NETRETN", 33, 3, "Retention Period"),
             Plain("NETEDIO", 4, 1, "EDI Opt"), Plain("NETEDIP", 4, 1, "Proc Override"),
             Plain("STGFMTOV", 4, 1, "Storage Format Override"), Plain("MACHTYPE", 4, 1, "Machine Type"),
             Plain("STGFMT", 4, 1, "Storage"), Plain("EOTID", 4, 1, "End of Text"),
             Plain("TPCMPRES", 33, 1, "Compress"), Plain("CONTACT", 33, 30, "Contact"),
             "PRIORITY 33/1d \"Priority\"", Plain("PROCESS", 33, 40, "Process")}})
        partner.insert(partner.end(), more.begin(), more.end());

    // The k columns are not all at the front: APPLTPID follows the lock and update columns.
    // TPNICKNM is labelled as the receiving partner here and APPLTPID as the sending one; the
    // receive table has the same two columns with the roles swapped.
    const Texts send = {Keyed("INTPID", 35, "Internal Trading Partner ID"),
                        Keyed("TPTID", 16, "Map Name"),
                        Keyed("ATFID", 16, "Data Format Name"),
                        Keyed("TPNICKNM", 16, "Receiving TP Nickname"),
                        Plain("STDENVID", 33, 1, "Envelope Standard Dictionary"),
                        Plain("STDPROF", 33, 8, "Envelope Profile"),
                        Plain("APSENDER", 33, 35, "Appl Sender"),
                        Plain("APRECVER", 33, 35, "Appl Receiver"),
                        "APPASSWD 33/14s \"Appl Password\"",
                        Plain("PSTTRXIT", 33, 8, "Post-Trans Exit"),
                        FlagColumn("ACTIVE", 35, "Active"),
                        FlagColumn("ACKREQ", 35, "Ack Expected"),
                        FlagColumn("TESTIND", 33, "Usage Indicator"),
                        FlagColumn("LOGAPP", 35, "Log Appl Data"),
                        FlagColumn("VAL", 0, "Validation Level"),
                        Plain("ERRLVL", 33, 1, "Acceptable Error Level"),
                        Plain("GRPSECPR", 33, 8, "Group Security Prof Member"),
                        Plain("GRPENCKY", 33, 16, "Group Encryption Key Name"),
                        Plain("GRPAUTKY", 33, 16, "Group Auth Key Name"),
                        Plain("TRNSECPR", 33, 8, "Trans Security Profile Member"),
                        Plain("TRNENCKY", 33, 16, "Trans Encrypt Key Name"),
                        Plain("TRNAUTKY", 33, 16, "Trans Auth Key Name"),
                        kLock,
                        kUser,
                        kTime,
                        Keyed("APPLTPID", 16, "Sending TP Nickname"),
                        Plain("ALPHANUM", 33, 8, "ALPHANUM Table"),
                        Plain("CHARSET", 33, 8, "CHARSET Table"),
                        FlagColumn("CNTRX", 35, "Control Numbers by Trans ID")};

    // INTPID is a plain column here, although it is a k column in the send table. Copying rows
    // from one usage list to the other without checking the k mark and the partner labels would
    // give wrong expectations.
    const Texts receive = {Keyed("TPNICKNM", 16, "Sending TP Nickname"),
                           Keyed("TPTID", 16, "Map Name"),
                           Keyed("TRNID", 8, "Transaction"),
                           Keyed("APSNDRCV", 35, "Appl Send/Rec ID"),
                           Keyed("SNDRCVFL", 1, "Appl S/R Flag"),
                           Plain("INTPID", 33, 35, "Internal Trading Partner ID"),
                           Plain("STDPROF", 33, 8, "Envelope Profile"),
                           "APPASSWD 33/14s \"Appl Password\"",
                           Plain("PRETRXIT", 33, 8, "Pre-Trans Exit"),
                           Plain("DDNAME", 33, 8, "File/Queue Name"),
                           Plain("FILETYPE", 33, 2, "File/Queue Type"),
                           FlagColumn("ACTIVE", 35, "Active"),
                           Plain("ACKTRN", 33, 8, "Ack Trans ID"),
                           FlagColumn("TESTIND", 33, "Usage Indicator"),
                           FlagColumn("LOGAPP", 35, "Log Appl Data"),
                           FlagColumn("VAL", 0, "Validation Level"),
                           Plain("ERRLVL", 33, 1, "Acceptable Error Level"),
                           FlagColumn("IEUFA", 35, "In Envelope Used On FA"),
                           kLock,
                           kUser,
                           kTime,
                           Keyed("APPLTPID", 16, "Receiving TP Nickname"),
                           Plain("ALPHANUM", 33, 8, "ALPHANUM Table"),
                           Plain("CHARSET", 33, 8, "CHARSET Table"),
                           FlagColumn("CNTRX", 35, "Control Numbers by Trans ID")};

    // Changing the shared partner list changes what is expected of three kinds at once. A column
    // meant for just one of them needs a list of its own.
    const std::map<int, Texts> expected = {
        {200, partner}, {207, partner}, {221, partner}, {202, send}, {203, receive}};
    for (const auto& [kind, columns] : expected) {
        // All kinds pass through the same assertion, so the trace is what tells a reader of a
        // failure which kind it belongs to. EXPECT_EQ lets the loop go on to the remaining kinds.
        SCOPED_TRACE(kind);
        EXPECT_EQ(Columns(kind), columns);
    }
    // The column lists cannot tell the three partner kinds apart, so the row filter is checked
    // separately. Kinds 200 and 207 must have a null condition, not an empty string.
    EXPECT_EQ(FindTableDesc(200)->condition, nullptr);
    EXPECT_EQ(FindTableDesc(207)->condition, nullptr);
    // EXPECT_STREQ compares the characters and not the pointers. The text must match exactly,
    // including spaces and quotes, so an equivalent condition written differently would fail.
    EXPECT_STREQ(FindTableDesc(221)->condition, "TPTYPE='A' OR TPTYPE='B'");
}

// Fields are compared in registry order. That order matters beyond this test, since the export
// order check below refers to fields by their index.
TEST(PartnerRegistry, FieldsAreThoseOfTheirTables) {
    // TPNICKN is written out because its k and idv marks come from none of the helpers. CONTACT
    // stands beside PHONE here, although its column is close to the end of the table.
    Texts partner = {"TPNICKN 33/16k 33idv TPNICKN/16 LM,IS,FC:ISN",
                     Same("NETID", 8, kIs),
                     Same("SYSQUAL", 1, kIs),
                     Same("SYSID", 8, kIs),
                     Same("ACCTID", 32, kIs),
                     Same("USERID", 32, kIs),
                     Same("INTQUAL", 4, kIs),
                     Same("INTID", 35, "BLNK"),
                     Same("CONAME", 40, kBlank),
                     Same("ADDR1", 40, kBlank),
                     Same("ADDR2", 40, kBlank),
                     Same("TPSUPAD3", 40, kBlank),
                     Same("PHONE", 25, kBlank),
                     Same("CONTACT", 30, kBlank),
                     Same("TPSUPFAX", 25, kBlank),
                     Same("TPSUPCTY", 30, kBlank),
                     Same("TPSUPST", 2, kBlank),
                     Same("TPSUPPST", 15, kBlank),
                     Same("TPSUPCON", 30, kBlank),
                     Secret("SNDPASS", 14, kBlank),
                     Secret("RCVPASS", 14, kBlank),
                     Same("SECPROF", 8, kIs),
                     Flag("LOGENV"),
                     Flag("FNCGRP", 36),
                     Byte("SEDLM"),
                     Byte("DEDLM"),
                     Byte("SEGDLM"),
                     Byte("SEGSEP"),
                     Byte("DESEP"),
                     Same("DECNOT", 1, "L,IS(.,)", 4),
                     Byte("RLSCHAR"),
                     Same("NETCMDS", 8, kHost),
                     Same("TPDATALINE", 32, kBlank),
                     Same("TIMEOUT", 4, "NUMOPT"),
                     Flag("SEGMENTED"),
                     Same("SUFFIX", 2, kHost),
                     Same("TPENVSUF", 2, kIs),
                     Flag("TPGENRCV"),
                     Same("COMMENT1", 40, "L"),
                     Same("COMMENT2", 40, "L")};
    // The rules here are a bare "L", as for COMMENT1 and COMMENT2, so the ten user fields are held
    // to the same rules.
    for (int n = 3; n <= 10; ++n)
        partner.push_back(Same("TPSUPU" + std::to_string(n), 40, "L"));
    // The groups follow the field order as well as sharing rules: NETRETN must be added after
    // these four and before the type 4 columns, or the comparison fails on position.
    for (const char* column : {"NETCLS", "NETCHG", "NETACK", "NETVCHK"})
        partner.push_back(Same(column, 1, kIs));
    partner.push_back(Same("NETRETN", 3, "NUMOPT"));
    // Type 4 applies to the column while the field remains 33, so NETEDIO is expected as "NETEDIO
    // 4/1 33 NETEDIO/1 L,IS".
    for (const char* column : {"NETEDIO", "NETEDIP", "STGFMTOV", "MACHTYPE", "STGFMT"})
        partner.push_back(Same(column, 1, kIs, 4));
    // The literals are wrapped in std::string because a braced list in a range-for needs elements
    // of one type, and the helpers return std::string. The control numbers export under other
    // names, TPICTLNO as INTCTLNO for instance. These nine bring the list to 67 fields: the 70
    // columns less the lock and the two update columns.
    for (const std::string& field :
         {Same("EOTID", 1, "-", 4), Same("TPCMPRES", 1, kIs), Same("DESCRIPT", 30, "L"),
          Text("TPICTLNO", 9, "INTCTLNO", "NUMOPT"), Text("TPGCTLNO", 9, "GRPCTLNO", "L,IS(0123456789CIV)"),
          Text("TPTCTLNO", 9, "TRXCTLNO", "L,IS(0123456789CIGV)"), std::string("TPTYPE 33/1 10 TPTYPE/1 -"),
          std::string("PRIORITY 33/1d 33 PRIORITY/1 L,IS"), Same("PROCESS", 40, kIs)})
        partner.push_back(field);

    // Some keywords differ from their columns: ATFID exports as FORMAT and TPNICKNM as TPNICKN.
    // TRVALVL occurs twice, once over the stored VAL column and once as a computed field. Counting
    // from zero, the computed one is field 25, the number the export order test relies on, so a
    // field inserted before it shifts that index.
    const Texts send = {
        "INTPID 33/35k 33 INTPID/35 " + kBlank,
        "TPTID 33/16k 33id TPTID/16 " + kMandatory,
        "ATFID 33/16k 33id FORMAT/16 " + kMandatory,
        "TPNICKNM 33/16k 33idv TPNICKN/16 " + kIs,
        Text("STDENVID", 1, "ENVTYPE", "L,IS( EITUXL0),CAPS"),
        Same("STDPROF", 8, kIs),
        Text("APSENDER", 35, "APPSNDID", "L"),
        Text("APRECVER", 35, "APPRECID", "L"),
        Secret("APPASSWD", 14, "L"),
        Same("PSTTRXIT", 8, "L,EX(3)"),
        Flag("ACTIVE"),
        Flag("ACKREQ"),
        "TESTIND 33/1d 10 TESTIND/1 L",
        Flag("LOGAPP"),
        "VAL 0/1d 0 TRVALVL/2 -",
        Text("ERRLVL", 1, "TRERLVL", "RO(0-2)"),
        Same("GRPSECPR", 8, "L,EX(15)"),
        Same("GRPENCKY", 16, kIs),
        Same("GRPAUTKY", 16, kIs),
        Same("TRNSECPR", 8, "L,EX(15)"),
        Same("TRNENCKY", 16, kIs),
        Same("TRNAUTKY", 16, kIs),
        "APPLTPID 33/16k 33idv APPLTPID/16 " + kMandatory,
        Computed("ENFORCEHIER", 1, 1, "L"),
        Computed("STRUCTDATACHK", 1, 1, "L"),
        Computed("TRVALVL", 10, 2, "-"),
        Same("ALPHANUM", 8, kIs),
        Same("CHARSET", 8, kIs),
        Flag("CNTRX"),
        "- 10fsex TPTYPE/1 -",
    };

    // The file/queue types are those the receive usage's page offers ("VS", not "TL"), so that every
    // choice of the page can be saved.
    const Texts receive = {
        "TPNICKNM 33/16k 33idv TPNICKN/16 LM,IS,FC:ISN",
        "TPTID 33/16k 33id TPTID/16 " + kMandatory,
        "TRNID 33/8k 33id STDTRID/8 " + kMandatory,
        "APSNDRCV 33/35k 33 APSNDRCV/35 L",
        "SNDRCVFL 33/1k 33 SNDRCVFL/1 L",
        Same("INTPID", 35, kBlank),
        Same("STDPROF", 8, kIs),
        Secret("APPASSWD", 14, "L"),
        Same("PRETRXIT", 8, "L,EX(2)"),
        Text("DDNAME", 8, "FILEID", kIs),
        Same("FILETYPE", 2, "P(TD,TM,TS,VS,PG,TX,RZ)"),
        Flag("ACTIVE"),
        Same("ACKTRN", 8,
             "L,P(997,997V35,997V37,999,CONTRL,CONTV21,997G,997V35G,997V37G,999G,CONTRLG,CONTV21G)"),
        "TESTIND 33/1d 10 TESTIND/1 L",
        Flag("LOGAPP"),
        "VAL 0/1d 0 TRVALVL/2 -",
        Text("ERRLVL", 1, "TRERLVL", "RO(0-2)"),
        Flag("IEUFA", 35, "INTFA"),
        "APPLTPID 33/16k 33idv APPLTPID/16 " + kMandatory,
        Computed("APSNDRCV", 33, 35, "L"),
        Computed("APSNDRCV", 33, 35, "L"),
        Computed("APSNDRCV", 33, 35, "L"),
        Computed("AGENCY", 33, 8, "L"),
        Computed("VER", 33, 8, "L"),
        Computed("REL", 33, 8, "L"),
        Computed("OVERLAYCHK", 1, 1, "L"),
        Computed("UNEXPFLDCHK", 1, 1, "L"),
        Computed("UNEXPSEGCHK", 1, 1, "L"),
        Computed("SWITCHROUTING", 1, 1, "L"),
        Computed("TRVALVL", 10, 2, "-"),
        Same("ALPHANUM", 8, kIs),
        Same("CHARSET", 8, kIs),
        Flag("CNTRX"),
        "- 10fsex TPTYPE/1 -",
    };

    // The same sharing as for the columns: the three partner kinds must agree in every field,
    // including keywords and rules.
    const std::map<int, Texts> expected = {
        {200, partner}, {207, partner}, {221, partner}, {202, send}, {203, receive}};
    for (const auto& [kind, fields] : expected) {
        // Names the kind in a failure message, since the compared lists do not contain it.
        SCOPED_TRACE(kind);
        EXPECT_EQ(Fields(kind), fields);
    }
}

TEST(PartnerRegistry, ExportOrdersAndRelatedKinds) {
    // All 67 partner fields appear here once, in an order of their own. DESEP comes last, although
    // its field sits between SEGSEP and DECNOT. A new partner field that is to be exported has to
    // be added here as well as to the field list.
    const Texts partner = {
        "TPNICKN",  "NETID",      "SYSQUAL", "SYSID",     "ACCTID",   "USERID",   "INTQUAL",  "INTID",
        "CONAME",   "ADDR1",      "ADDR2",   "PHONE",     "CONTACT",  "SNDPASS",  "RCVPASS",  "SECPROF",
        "NETCLS",   "NETCHG",     "NETACK",  "NETVCHK",   "NETRETN",  "NETEDIO",  "NETEDIP",  "STGFMTOV",
        "MACHTYPE", "STGFMT",     "EOTID",   "LOGENV",    "FNCGRP",   "SEDLM",    "DEDLM",    "SEGDLM",
        "SEGSEP",   "DECNOT",     "RLSCHAR", "TPICTLNO",  "TPGCTLNO", "TPTCTLNO", "COMMENT1", "COMMENT2",
        "NETCMDS",  "TPDATALINE", "TIMEOUT", "SEGMENTED", "SUFFIX",   "TPENVSUF", "TPGENRCV", "TPCMPRES",
        "TPSUPAD3", "TPSUPCTY",   "TPSUPST", "TPSUPPST",  "TPSUPCON", "TPSUPFAX", "TPSUPU3",  "TPSUPU4",
        "TPSUPU5",  "TPSUPU6",    "TPSUPU7", "TPSUPU8",   "TPSUPU9",  "TPSUPU10", "DESCRIPT", "TPTYPE",
        "PRIORITY", "PROCESS",    "DESEP"};
    // Entries are column names, so a field without a column shows as a dash. The dashes say how
    // many such fields are exported and where, but not which ones. The stored VAL column is absent
    // from both usage orders, and the stored APSNDRCV from the receive order.
    const std::map<int, Texts> orders = {
        {200, partner},
        {207, partner},
        {221, partner},
        {202, {"INTPID",   "ATFID",    "TPTID",    "TPNICKNM", "STDENVID", "STDPROF",  "APSENDER",
               "APRECVER", "APPASSWD", "PSTTRXIT", "ACTIVE",   "ACKREQ",   "TESTIND",  "LOGAPP",
               "-",        "-",        "-",        "ERRLVL",   "GRPSECPR", "GRPENCKY", "GRPAUTKY",
               "TRNSECPR", "TRNENCKY", "TRNAUTKY", "APPLTPID", "ALPHANUM", "CHARSET",  "CNTRX"}},
        {203, {"TPNICKNM", "TRNID",    "TPTID",    "-",        "-",      "-",        "-",      "SNDRCVFL",
               "INTPID",   "STDPROF",  "APPASSWD", "PRETRXIT", "DDNAME", "FILETYPE", "ACTIVE", "ACKTRN",
               "TESTIND",  "LOGAPP",   "-",        "-",        "-",      "-",        "-",      "ERRLVL",
               "IEUFA",    "APPLTPID", "ALPHANUM", "CHARSET",  "CNTRX"}},
    };
    // The kind is streamed into the message because two failing orders would otherwise be hard to
    // tell apart.
    for (const auto& [kind, order] : orders)
        EXPECT_EQ(ExportOrder(kind), order) << kind;
    // The parts of the routing key and of the validation byte travel in place of the stored columns.
    EXPECT_EQ(FindObjDesc(203)->exportOrder[3], 19);
    // This settles what one dash stands for. Position 16, counted from zero, is the last of the
    // three dashes after LOGAPP, and field 25 of the send list is the computed TRVALVL. In the
    // same way position 3 of kind 203 is its first dash, and field 19 there is the first computed
    // APSNDRCV.
    EXPECT_EQ(FindObjDesc(202)->exportOrder[16], 25);

    // The sequence is checked as well as the contents. Of the partner kinds only 200 is listed,
    // even for 207 and 221, whereas each usage kind is related to itself alone.
    const std::vector<int> partnerKinds = {108, 106, 102, 107, 151, 152, 153, 154, 155, 156, 157, 202,
                                           203, 222, 112, 113, 114, 115, 116, 200, 204, 201, 205, 5001};
    const std::map<int, std::vector<int>> related = {
        {200, partnerKinds}, {207, partnerKinds}, {221, partnerKinds}, {202, {202}}, {203, {203}}};
    for (const auto& [kind, kinds] : related) {
        const ObjDesc* desc = FindObjDesc(kind);
        // The related kinds are copied into a vector so that they can be compared, and printed on
        // failure, as one value.
        EXPECT_EQ(std::vector<int>(desc->relatedTypes.begin(), desc->relatedTypes.end()), kinds) << kind;
    }
}

// Each text holds the child kind, its flags, then the links as parent column>child column. A link
// beginning with = gives a constant in place of a parent column, and sel: lists the selected
// fields. "500 0xc TPTID>MAPID sel:MAPID,..." thus ties the map's MAPID to the usage's TPTID.
TEST(PartnerRegistry, RelationsCarryTheirLinksFiltersAndSelections) {
    // The partner relations are built from pieces because kind 207 has the same start and end as
    // 200 and 221 but lacks the middle part. These five come first for all three.
    const Texts partnerFirst = {"5001 0x601", "102 0xc sel:NETID", "106 0xc sel:SECID",
                                "205 0x2 TPNICKN>TPNICKN sel:TPNICKN,TPCONNM", "201 0xc sel:TPCONNM"};
    // There are two relations for each usage kind because a partner can stand on either side of a
    // usage. Following only TPNICKNM would miss the usages that name the partner in APPLTPID; kind
    // 222 has SENDTPID and RECVTPID for the same purpose.
    const Texts usages = {"202 0x2a0c TPNICKN>TPNICKNM", "202 0x2a0c TPNICKN>APPLTPID",
                          "203 0x2a0c TPNICKN>TPNICKNM", "203 0x2a0c TPNICKN>APPLTPID",
                          "222 0x2a0c TPNICKN>SENDTPID", "222 0x2a0c TPNICKN>RECVTPID"};
    // The first two link partners to partners, by INTQUAL with INTID and by ACCTID with USERID.
    // Both columns of a pair are needed for a match. The 6000 relation takes its PROFILETYPE from
    // the constant TPPROF and not from a partner column.
    const Texts partnerLast = {"200 0x2 INTQUAL>INTQUAL,INTID>INTID",
                               "200 0x2 ACCTID>ACCTID,USERID>USERID",
                               "205 0x3a0c TPNICKN>TPNICKN",
                               "6000 0x404c =TPPROF>PROFILETYPE",
                               "171 0x2a0c NETID>NETID",
                               "106 0x2a0c SECPROF>SECID",
                               "204 0x80c TPNICKN>RPTPNICK"};
    // Order is part of the comparison, so the pieces must be joined as first, usages, last. That
    // makes 5 + 6 + 7 = 18 relations.
    Texts partner = partnerFirst;
    partner.insert(partner.end(), usages.begin(), usages.end());
    partner.insert(partner.end(), partnerLast.begin(), partnerLast.end());
    // Kind 207 leaves out the six usage relations, giving 5 + 7 = 12. A partner reached as 207
    // therefore does not lead on to its usages.
    Texts referenced = partnerFirst;
    referenced.insert(referenced.end(), partnerLast.begin(), partnerLast.end());

    // The envelope profiles of each envelope type: all of them, then the one the usage names.
    const auto envelopes = [](const std::string& profileColumn) {
        Texts relations;
        // std::map iterates by ascending key, so the relations come out from 112 to 116 however
        // the pairs are written. The registry rows must be in that same order.
        for (const auto& [kind, key] : std::map<int, std::string>{
                 {112, "EDIFKEY"}, {113, "ICSKEY"}, {114, "TDIKEY"}, {115, "UCSKEY"}, {116, "X12KEY"}}) {
            // Each kind adds two relations, ten in all. For 112 and STDPROF these are "112 0xc
            // sel:EDIFKEY" and "112 0x80c STDPROF>EDIFKEY".
            relations.push_back(std::to_string(kind) + " 0xc sel:" + key);
            relations.push_back(std::to_string(kind) + " 0x80c " + profileColumn + ">" + key);
        }
        return relations;
    };
    // The leading space separates the selection from the links it is appended to; without it the
    // expected text would run the two together.
    const std::string maps = " sel:MAPID,ADFID,STDID,MAPTYPE,TRNID,MAPBASE";
    // Send usages take maps with MAPTYPE 0, where the receive list asks for 1. The second 500
    // relation finds the one map named by TPTID, whatever its MAPTYPE.
    Texts send = {"500 0xc =0>MAPTYPE" + maps, "500 0xc TPTID>MAPID" + maps, "200 0xc sel:TPNICKN",
                  "153 0xc =1>ADUEPST", "304 0xc =V>TBLTYPE"};
    // The envelope relations belong between the 304 relation and the security ones, so they are
    // appended here and not at the end.
    for (const std::string& relation : envelopes("STDPROF"))
        send.push_back(relation);
    // The two 202 relations differ only in TESTIND, 0 or 1, and both require ACTIVE to be 1. They
    // link INTPID, APPLTPID and ATFID but not TPTID or TPNICKNM, so they also match usages that
    // have another map or receiving partner.
    for (const std::string& relation :
         {std::string("106 0xc sel:SECID"),
          std::string("202 0xc INTPID>INTPID,APPLTPID>APPLTPID,ATFID>ATFID,=0>TESTIND,=1>ACTIVE"),
          std::string("202 0xc INTPID>INTPID,APPLTPID>APPLTPID,ATFID>ATFID,=1>TESTIND,=1>ACTIVE"),
          std::string("800 0x2 =G>SYSKEY"), std::string("153 0x80c PSTTRXIT>LOGPGNM"),
          std::string("207 0x80c TPNICKNM>TPNICKN"), std::string("106 0x80c GRPSECPR>SECID"),
          std::string("106 0x80c TRNSECPR>SECID"), std::string("207 0x80c APPLTPID>TPNICKN"),
          std::string("200 0xc sel:TPNICKN")})
        send.push_back(relation);

    // Unlike the send list, this one has no relation by TPTID to a single map. It also has no 106
    // relations, as the receive table has no GRPSECPR or TRNSECPR column to link from.
    Texts receive = {"500 0xc =1>MAPTYPE" + maps, "200 0xc sel:TPNICKN", "152 0xc =1>ADUEPRE",
                     "304 0xc =V>TBLTYPE"};
    for (const std::string& relation : envelopes("STDPROF"))
        receive.push_back(relation);
    // The text ends in a comma because the TESTIND and ACTIVE constants are appended to it below.
    // TPTID is the one k column left out, so usages with the same routing but a different map are
    // matched too.
    const std::string sameKeys =
        "203 0xc TPNICKNM>TPNICKNM,APPLTPID>APPLTPID,TRNID>TRNID,APSNDRCV>APSNDRCV,SNDRCVFL>SNDRCVFL,";
    // As with send usages, one relation covers TESTIND 0 and the other TESTIND 1, each among rows
    // with ACTIVE 1. The 207 relations then lead to the partners named in TPNICKNM and APPLTPID.
    for (const std::string& relation :
         {sameKeys + "=0>TESTIND,=1>ACTIVE", sameKeys + "=1>TESTIND,=1>ACTIVE",
          std::string("800 0x2 =G>SYSKEY"), std::string("152 0x80c PRETRXIT>LOGPGNM"),
          std::string("207 0x80c TPNICKNM>TPNICKN"), std::string("207 0x80c APPLTPID>TPNICKN"),
          std::string("200 0xc sel:TPNICKN")})
        receive.push_back(relation);

    // Kind 221 is expected to match 200 exactly; its condition on TPTYPE is not repeated in the
    // relations. Only 207 gets the shorter list.
    const std::map<int, Texts> expected = {
        {200, partner}, {221, partner}, {207, referenced}, {202, send}, {203, receive}};
    for (const auto& [kind, relations] : expected) {
        // Relation texts begin with the child kind, which is easily mistaken for the kind under
        // test, so the trace names the parent.
        SCOPED_TRACE(kind);
        EXPECT_EQ(Relations(kind), relations);
    }
}

// Checks what the other tests leave out: the names, the export record, the table and the class
// that each kind is tied to.
TEST(PartnerRegistry, KindsHaveTheirNamesTablesAndClasses) {
    struct Kind {
        int kind;
        const char* shortName;
        // The id and the text it leads to are checked separately, so a change to either one alone
        // is noticed.
        UINT displayId;
        const char* displayName;
        const char* exportRecord;
        const char* table;
        // The class name can differ between kinds that share every other value, so it has to be
        // given for each kind.
        const char* className;
    };
    // The three partner kinds share names, export record and table. Only 207 differs, by having
    // the base object class in place of CProfTPObject, so code that expects partner-specific
    // behaviour cannot take it from a 207 object's registered class.
    const Kind kinds[] = {
        {200, "TPPROF", 9511, "Trading Partner", "7P2", "EDIPSTP", "CProfTPObject"},
        {221, "TPPROF", 9511, "Trading Partner", "7P2", "EDIPSTP", "CProfTPObject"},
        {207, "TPPROF", 9511, "Trading Partner", "7P2", "EDIPSTP", kBaseObjectClassName},
        {202, "EDITPST", 9534, "Send Map Usage", "3T5", "EDITPST", "CSendUsageObject"},
        {203, "EDITPRT", 9535, "Receive Map Usage", "3T6", "EDITPRT", "CRecUsageObject"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        const ObjDesc* desc = FindObjDesc(k.kind);
        // An assertion that ends the test is needed because desc is dereferenced right after it.
        // The kinds that follow in the array then go unchecked in that run.
        ASSERT_NE(desc, nullptr);
        // Masking tests just the header bits, so other bits may be set in level without failing
        // the test.
        EXPECT_EQ(desc->level & OBJECT_LEVEL_HEADER, OBJECT_LEVEL_HEADER);
        EXPECT_STREQ(desc->shortName, k.shortName);
        EXPECT_EQ(desc->displayNameId, k.displayId);
        EXPECT_EQ(GetObjectDisplayName(k.kind), k.displayName);
        EXPECT_STREQ(desc->exportRecordId, k.exportRecord);
        EXPECT_STREQ(FindTableDesc(k.kind)->tableName, k.table);
        // The table kind is the same for all five rows, so it is written here and not in the
        // array. A row from another sort of table would need a field of its own for it.
        EXPECT_EQ(FindTableDesc(k.kind)->kind, TABLE_KIND_TRANSLATOR);
        EXPECT_STREQ(GetObjectClassName(k.kind), k.className);
    }
}

} // namespace
