// The registry rows of the data-format kinds against the tables they are built from: every field (column,
// type, flags, minimum length, export keyword and width, rules and exits), export orders, relations (child,
// flags, key map, selected fields and sort, all by column name), the kinds' own rows, the view columns and
// the 95 data types. Names are compared, not positions, so a field that points at the wrong column shows.
#include "core/FieldRuleCharSets.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// A field stores its column as an index into the columns of its kind's table, and this turns the
// index into the column name. A field without a column gives "-". The kind must be registered, as
// neither lookup is checked for null.
std::string ColumnOf(int kind, int field) {
    const ObjDesc* desc = FindObjDesc(kind);
    const int column = desc->fields[std::size_t(field)].column;
    return column == FIELD_NO_COLUMN ? "-" : FindTableDesc(kind)->columns[std::size_t(column)].name;
}

// The numbers are a flat list of low and high pairs that ends at -1 or at the end of the list. {1,
// 16, -1} gives "(1-16)" and {0, 1, 5, 9} gives "(0-1,5-9)"; a last number without a partner is
// left out.
std::string Range(const RuleDesc& rule) {
    std::string text = "(";
    for (std::size_t i = 0; i + 1 < rule.numbers.size() && rule.numbers[i] != -1; i += 2)
        text +=
            (i > 0 ? "," : "") + std::to_string(rule.numbers[i]) + "-" + std::to_string(rule.numbers[i + 1]);
    return text + ")";
}

// The 95 data types: "A", "AC", "AN", then the listed letters alone, with "N", and with each digit.
Texts DataTypes() {
    // The order matters as much as the content, because Rules compares this list with the
    // registered values element by element. The count is 3 single entries, then 10 for each of the
    // eight letters with digits, and 12 more texts: 3 + 80 + 12 = 95.
    Texts types{"A", "AC", "AN"};
    const auto withDigits = [&types](const std::string& letter) {
        for (char digit = '0'; digit <= '9'; ++digit)
            types.push_back(letter + digit);
    };
    withDigits("B");
    for (const char* type : {"BN", "CH", "DT", "FN"})
        types.push_back(type);
    withDigits("H");
    types.push_back("HX");
    types.push_back("ID");
    withDigits("I");
    types.push_back("IT");
    withDigits("L");
    types.push_back("N");
    withDigits("N");
    types.push_back("PD");
    withDigits("P");
    types.push_back("R");
    withDigits("R");
    types.push_back("TM");
    types.push_back("ZD");
    withDigits("Z");
    return types;
}

std::string Rules(std::span<const RuleDesc> rules) {
    // Short names for the rules that need no special text. A rule number that is not in the map
    // prints as "rule" and its number, so an unexpected rule shows up in the failure text instead
    // of vanishing.
    static const std::map<int, std::string> names = {{6, "L"},  {7, "LM"},  {10, "NUMOPT"},
                                                     {14, "R"}, {15, "RO"}, {20, "RID"}};
    std::string text;
    for (const RuleDesc& rule : rules) {
        text += text.empty() ? "" : ",";
        // "IS?" marks a character set other than kCharSet1. No expected text contains it, so such
        // a field fails its comparison.
        if (rule.rule == 4) {
            text += rule.text == kCharSet1 ? "IS" : "IS?";
        } else if (rule.rule == 16) {
            const Texts values(rule.values.begin(), rule.values.end());
            // Only an exact match is shortened to P(types). If one type is missing, added or
            // moved, the whole list is printed, which shows the difference in the failure text.
            if (values == DataTypes()) {
                text += "P(types)";
            } else {
                text += "P(";
                for (std::size_t i = 0; i < values.size(); ++i)
                    text += (i > 0 ? "," : "") + values[i];
                text += ")";
            }
        } else {
            text += names.count(rule.rule) ? names.at(rule.rule) : "rule" + std::to_string(rule.rule);
            // Rules 14 and 15 carry a range, so their name is followed by it, as in "RO(1-32767)".
            if (rule.rule == 14 || rule.rule == 15)
                text += Range(rule);
        }
    }
    // "-" keeps the place of the rules in the text when a field has none, as with SENDMAP and
    // RECEIVEMAP of kind 406.
    return text.empty() ? "-" : text;
}

// "COLUMN type flags min KEYWORD/width rules exits"
std::string Field(int kind, int field, bool withFlags = true) {
    // The sequence number of kind 5201 reads "SEQNUM 33 id 1 ADF_HMEM_SEQNUM/10 RO(1-2000000000)":
    // column, type 33, identifier flag, required length 1, keyword with width 10, and the range
    // rule. With withFlags off the "id" and its blank are left out.
    const FieldDesc& f = FindObjDesc(kind)->fields[std::size_t(field)].field;
    std::string flags;
    // Just these four bits are looked at. A field with any other flag bit set reads the same as
    // one without it, so a new flag that matters has to be added here.
    for (const auto& [bit, name] :
         std::initializer_list<std::pair<int, const char*>>{{FIELD_IDENTIFIER, "id"},
                                                            {FIELD_COMMENT, "cmt"},
                                                            {FIELD_NOT_FETCHED, "nr"},
                                                            {FIELD_NOT_STORED, "ns"}})
        if (f.flags & bit)
            flags += (flags.empty() ? "" : ",") + std::string(name);
    // The exits come last and only when there are some: "x" for export, "i" for import, "xi" for
    // both. The texts of fields without exits therefore end with their rules.
    std::string exits = std::string(f.exportExit ? "x" : "") + (f.importExit ? "i" : "");
    return ColumnOf(kind, field) + " " + std::to_string(f.type) +
           (withFlags ? " " + (flags.empty() ? "-" : flags) : "") + " " + std::to_string(f.requiredLength) +
           " " + f.keyword.keyword + "/" + std::to_string(f.keyword.width) + " " + Rules(f.rules) +
           (exits.empty() ? "" : " " + exits);
}

// One text per field in registry order. The tests compare whole lists, so a field that is added,
// dropped or moved fails even when each single text is right.
Texts Fields(int kind) {
    Texts fields;
    for (std::size_t i = 0; i < FindObjDesc(kind)->fields.size(); ++i)
        fields.push_back(Field(kind, int(i)));
    return fields;
}

// The export order holds field numbers, which ColumnOf turns into names. A field without a column
// appears as "-", as the last entry of kind 400 does.
Texts ExportOrder(int kind) {
    Texts order;
    for (int field : FindObjDesc(kind)->exportOrder)
        order.push_back(ColumnOf(kind, field));
    return order;
}

// A relation reads as child kind, flags in hex, key links as parent>child, then the selected
// fields and the sort. For example, "5201 0x2 DICTIONARYNAME>DICTIONARYNAME,ADFNAME>ADFNAME
// sort:DICTIONARYNAME+,ADFNAME+,SEQNUM+" selects no fields and sorts upwards by three columns.
// Parts that are empty are left out, so a relation without keys is as short as "304 0x2".
std::string Relation(int kind, const RelationDesc& r) {
    // "0x", at most eight hex digits and the end mark take 11 characters, so 16 are enough.
    char flags[16];
    std::snprintf(flags, sizeof flags, "0x%x", r.flags);
    std::string text = std::to_string(r.childType) + " " + flags;
    std::string keys;
    for (const KeyLink& link : r.keyMap) {
        keys += keys.empty() ? " " : ",";
        // A constant takes precedence over the parent field, which is not looked at then.
        // Otherwise "?" stands for a key that the caller supplies, and only a real field number
        // reaches ColumnOf, where it is used as an index.
        if (link.constant)
            keys += std::string("=") + link.constant;
        else
            keys += link.parentField == KEY_FROM_CALLER ? "?" : ColumnOf(kind, link.parentField);
        // The child side is looked up in the child's kind, so a relation that has key links needs
        // its child kind registered too.
        keys += ">" + ColumnOf(r.childType, link.childField);
    }
    text += keys;
    for (std::size_t i = 0; i < r.selectFields.size(); ++i)
        text += (i == 0 ? " sel:" : ",") + ColumnOf(r.childType, r.selectFields[i]);
    // Direction 1 prints as "+" and every other value as "-".
    for (std::size_t i = 0; i < r.sort.size(); ++i)
        text += (i == 0 ? " sort:" : ",") + ColumnOf(r.childType, r.sort[i].field) +
                (r.sort[i].direction == 1 ? "+" : "-");
    return text;
}

// The order of the relations is kept, so the expected lists below fix their positions as well as
// their content.
Texts Relations(int kind) {
    Texts relations;
    for (const RelationDesc& relation : FindObjDesc(kind)->relations)
        relations.push_back(Relation(kind, relation));
    return relations;
}

// Here the dictionary name carries no identifier flag. Kind 400, whose own key it is, therefore
// spells the field out with "id" instead of using this text.
const std::string kDict = "DICTIONARYNAME 33 - 1 DICTIONARYNAME/30 LM,IS";
const std::string kInfo = "RECIDINFONAME 33 - 1 RECORDIDINFONAME/30 LM,IS";
const std::string kDesc = "DESCRIPT 33 - 1 DESC/50 L";
const std::string kComment = "CMTTEXT 33 cmt 0 CMTTEXT/2048 L";

// The fields of a member kind: the letters of its keywords, the owner column, its width and member types.
Texts MemberFields(const std::string& letters, const std::string& owner, int width,
                   const std::string& types) {
    const std::string k = "ADF_" + letters + "_";
    // The letters build the keywords: "RMEM" with the owner RECORDNAME and width 30 gives
    // "RECORDNAME 33 id 1 ADF_RMEM_RECORDNAME/30 LM,IS".
    Texts fields{kDict, owner + " 33 id 1 " + k + owner + "/" + std::to_string(width) + " LM,IS",
                 "SEQNUM 33 id 1 " + k + "SEQNUM/10 RO(1-2000000000)",
                 "MEMBERNAME 33 - 1 " + k + "MEMBERNAME/30 LM,IS",
                 "MEMBERTYPE 33 - 1 " + k + "MEMBERTYPE/8 LM,P(" + types + ")"};
    // Only header members have an area, and it sits between the member type and MAXUSE. The order
    // of these push_back calls is the field order being tested.
    if (letters == "HMEM")
        fields.push_back("AREA 33 - 1 ADF_HMEM_AREA/16 LM,P(Header,Detail,Trailer,HEADER,DETAIL,TRAILER)");
    // The text of the member types also decides the last two fields, so it must be exactly
    // "FIELD,STRUCT" for kinds 5203 and 5204. They get the import exit on MAXUSE and end with
    // OCCURSDEPNAME; with "REC,LOOP" there is no exit and the last field is INFLOOP.
    const bool recordLevel = types == "FIELD,STRUCT";
    fields.push_back("MAXUSE 33 - 1 " + k + "MAXUSE/5 RO(1-32767)" + (recordLevel ? " i" : ""));
    fields.push_back(recordLevel ? "OCCURSDEPNAME 33 - 1 " + k + "OCCURSDEPNAME/30 L,IS"
                                 : "INFLOOP 33 - 1 " + k + "INFLOOP/1 RO(0-1)");
    return fields;
}

TEST(DataFormatRegistry, FieldsAreThoseOfTheirTables) {
    const std::string nameRules = " L,IS";
    // Most columns of kind 402 differ only in name, keyword and width. plain("RECDELIM",
    // "ADFRECDELIM", 2) gives "RECDELIM 33 - 1 ADFRECDELIM/2 L,IS"; the blank before the rules
    // comes from nameRules.
    auto plain = [&](const std::string& column, const std::string& keyword, int width) {
        return column + " 33 - 1 " + keyword + "/" + std::to_string(width) + nameRules;
    };
    // The last three fields of kind 400 have no column and are neither fetched nor stored, hence
    // "-" and "nr,ns". Just the last of them has an export exit.
    const std::map<int, Texts> expected = {
        {400,
         {"DICTIONARYNAME 33 id 1 DICTIONARYNAME/30 LM,IS", kDesc, kComment, "- 33 nr,ns 0 D/5 L,IS",
          "- 33 nr,ns 0 D/3 NUMOPT", "- 33 nr,ns 1 ALLADFS/1 L x"}},
        {401,
         {"RECIDINFONAME 33 id 1 RECORDIDINFONAME/30 LM,IS", kDesc, "ADFTYPE 1 - 1 ADFTYPE/1 RO(0-1)",
          "RECIDPOS 33 - 1 RIDPOS/6 R(1-32767)", "RECIDLEN 33 - 1 RIDLENG/11 R(1-16)",
          "RECIDTYPE 33 - 1 RIDTYPE/2 LM,P(types)", kComment}},
        {402,
         {kDict,
          kInfo,
          "ADFNAME 33 id 1 FORMAT/16 LM,IS",
          kDesc,
          plain("RECDELIM", "ADFRECDELIM", 2),
          plain("UNICODE", "ADFUNICODE", 16),
          plain("CMDELIM", "ADFCMDELIM", 1),
          plain("TXTDELIM", "ADFTXTDELIM", 2),
          plain("TXTQUAL", "ADFTXTQUAL", 30),
          plain("DDNAME", "FILEID", 8),
          "FILETYPE 33 - 0 FILETYPE/2 P(TD,TM,TS,TL,PG,TX,RZ)",
          plain("TRADPARTIDFLD", "ADFTPIDFLD", 30),
          plain("BEGRECID", "ADFBEGINRECID", 30),
          plain("ENDRECID", "ADFENDRECID", 30),
          plain("GENRTCDE", "ADFGENRTCDE", 30),
          kComment,
          plain("INTSNDQ", "INTSNDQUALFLD", 30),
          plain("INTSNDID", "INTSNDIDFLD", 30),
          plain("INTRCVQ", "INTRCVQUALFLD", 30),
          plain("INTRCVID", "INTRCVIDFLD", 30),
          plain("APPLTPID", "APPLTPIDFLD", 30),
          plain("EDITPID", "EDITPIDFLD", 30)}},
        {403, {kDict, kInfo, "LOOPNAME 33 id 1 ADFLOOPNAME/30 LM,IS", kDesc, kComment}},
        {404,
         {kDict, kInfo, "RECORDNAME 33 id 1 ADFRECORDNAME/30 LM,IS", kDesc,
          "RECORDID 33 - 1 ADFRECORDID/16 RID", kComment}},
        {405, {kDict, "STRUCTNAME 33 id 1 ADFSTRUCTNAME/30 LM,IS", kDesc, kComment}},
        {406,
         {kDict, "FIELDNAME 33 id 1 ADFFIELDNAME/30 LM,IS", kDesc, "DATATYPE 33 - 1 DATATYPE/2 LM,P(types)",
          "FIELDLEN 33 - 1 FLDLEN/6 RO(1-32767)", "MAPCMDS 33 - 1 ADFMAPCOMMANDS/80 L",
          "SENDMAP 1 - 1 ADFSENDMAP/1 -", "RECEIVEMAP 1 - 1 ADFRECEIVEMAP/1 -",
          plain("VALTBLNAME", "ADFVALTBLNAME", 8), kComment}},
        {5201, MemberFields("HMEM", "ADFNAME", 16, "REC,LOOP")},
        {5202, MemberFields("LMEM", "LOOPNAME", 30, "REC,LOOP")},
        {5203, MemberFields("RMEM", "RECORDNAME", 30, "FIELD,STRUCT")},
        {5204, MemberFields("SMEM", "STRUCTNAME", 30, "FIELD,STRUCT")},
    };
    for (const auto& [kind, fields] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Fields(kind), fields);
    }
    // Kind 420 must have the same fields as 402, so it is compared with that kind instead of being
    // listed a second time.
    EXPECT_EQ(Fields(420), Fields(402));
    // Checks the helper itself, because "P(types)" in the lists above says no more than that the
    // registry agrees with DataTypes.
    EXPECT_EQ(DataTypes().size(), 95u);
}

TEST(DataFormatRegistry, ExportOrdersFollowTheRecords) {
    // The export order need not be the field order. In kind 402 the delimiters and UNICODE come
    // after EDITPID, although their fields stand before DDNAME, and RECDELIM follows CMDELIM.
    const std::map<int, Texts> expected = {
        {400, {"DICTIONARYNAME", "DESCRIPT", "CMTTEXT", "-"}},
        {401, {"RECIDINFONAME", "DESCRIPT", "ADFTYPE", "RECIDPOS", "RECIDLEN", "RECIDTYPE", "CMTTEXT"}},
        {402, {"DICTIONARYNAME", "RECIDINFONAME", "ADFNAME",  "DESCRIPT", "DDNAME",  "FILETYPE",
               "TRADPARTIDFLD",  "BEGRECID",      "ENDRECID", "GENRTCDE", "CMTTEXT", "INTSNDQ",
               "INTSNDID",       "INTRCVQ",       "INTRCVID", "APPLTPID", "EDITPID", "CMDELIM",
               "RECDELIM",       "UNICODE",       "TXTDELIM", "TXTQUAL"}},
        {403, {"DICTIONARYNAME", "RECIDINFONAME", "LOOPNAME", "DESCRIPT", "CMTTEXT"}},
        {404, {"DICTIONARYNAME", "RECIDINFONAME", "RECORDNAME", "DESCRIPT", "RECORDID", "CMTTEXT"}},
        {405, {"DICTIONARYNAME", "STRUCTNAME", "DESCRIPT", "CMTTEXT"}},
        {406,
         {"DICTIONARYNAME", "FIELDNAME", "DESCRIPT", "DATATYPE", "FIELDLEN", "MAPCMDS", "SENDMAP",
          "RECEIVEMAP", "VALTBLNAME", "CMTTEXT"}},
        {5201,
         {"DICTIONARYNAME", "ADFNAME", "SEQNUM", "MEMBERNAME", "MEMBERTYPE", "AREA", "MAXUSE", "INFLOOP"}},
        {5202, {"DICTIONARYNAME", "LOOPNAME", "SEQNUM", "MEMBERNAME", "MEMBERTYPE", "MAXUSE", "INFLOOP"}},
        {5203,
         {"DICTIONARYNAME", "RECORDNAME", "SEQNUM", "MEMBERNAME", "MEMBERTYPE", "MAXUSE", "OCCURSDEPNAME"}},
        {5204,
         {"DICTIONARYNAME", "STRUCTNAME", "SEQNUM", "MEMBERNAME", "MEMBERTYPE", "MAXUSE", "OCCURSDEPNAME"}},
    };
    for (const auto& [kind, order] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(ExportOrder(kind), order);
    }
    EXPECT_EQ(ExportOrder(420), ExportOrder(402));
}

TEST(DataFormatRegistry, RelationsCarryTheirChildKeysSelectionAndOrder) {
    const std::string dict = "DICTIONARYNAME>DICTIONARYNAME";
    const std::string dictionaries = "400 0xc sel:DICTIONARYNAME sort:DICTIONARYNAME+";
    const std::string infos = "401 0xc sel:RECIDINFONAME sort:RECIDINFONAME+";
    // The text starts with a blank and ends with a comma, so the caller puts the child and flags
    // in front and the last selected column behind it, as in "403 0xc" + dictAndInfo + "LOOPNAME
    // sort:LOOPNAME+".
    const std::string dictAndInfo =
        " " + dict + ",RECIDINFONAME>RECIDINFONAME sel:DICTIONARYNAME,RECIDINFONAME,";
    // The way from an object to the members that name it. naming("5203", "FIELDNAME", "FIELD")
    // gives "5203 0x20c DICTIONARYNAME>DICTIONARYNAME,FIELDNAME>MEMBERNAME,=FIELD>MEMBERTYPE". The
    // constant member type keeps out members that name a structure of the same name.
    const auto naming = [&](const std::string& child, const std::string& name, const std::string& type) {
        return child + " 0x20c " + dict + "," + name + ">MEMBERNAME,=" + type + ">MEMBERTYPE";
    };
    // The opposite way, from a member to what it names. member("406", "0xa80c", "FIELDNAME") gives
    // "406 0xa80c DICTIONARYNAME>DICTIONARYNAME,MEMBERNAME>FIELDNAME
    // sort:DICTIONARYNAME+,FIELDNAME+". A caller may append ",SEQNUM+" to extend the sort.
    const auto member = [&](const std::string& child, const std::string& flags, const std::string& name) {
        return child + " " + flags + " " + dict + ",MEMBERNAME>" + name + " sort:DICTIONARYNAME+," + name +
               "+";
    };
    // Equal texts in a list are separate relations and each must be there: kind 402 has its sorted
    // 5201 relation twice in a row. The empty list of 401 checks that this kind has no relations
    // at all.
    const std::map<int, Texts> expected = {
        {400,
         {"420 0x2402 " + dict, "403 0x4402 " + dict, "404 0x4402 " + dict, "405 0x4402 " + dict,
          "406 0x2402 " + dict, "5201 0x4402 " + dict, "5202 0x4402 " + dict, "5203 0x4402 " + dict,
          "5204 0x4402 " + dict, "304 0x2", "5400 0x2", "222 0x20c DICTIONARYNAME>DICTID", "5504 0x2 " + dict,
          "5506 0x2 " + dict, "5506 0x2 DICTIONARYNAME>UNIQUEID"}},
        {402,
         {dictionaries,
          infos,
          "5201 0x2 " + dict + ",ADFNAME>ADFNAME sort:DICTIONARYNAME+,ADFNAME+,SEQNUM+",
          "5201 0x2 " + dict + ",ADFNAME>ADFNAME sort:DICTIONARYNAME+,ADFNAME+,SEQNUM+",
          "403 0xc" + dictAndInfo + "LOOPNAME sort:LOOPNAME+",
          "404 0xc" + dictAndInfo + "RECORDNAME sort:RECORDNAME+",
          "406 0xc " + dict + " sel:DICTIONARYNAME,FIELDNAME sort:FIELDNAME+",
          "400 0xc84c " + dict,
          "401 0x880c RECIDINFONAME>RECIDINFONAME",
          "5201 0x2402 " + dict + ",ADFNAME>ADFNAME",
          "401 0x4 RECIDINFONAME>RECIDINFONAME",
          "300 0x2 ADFNAME>DESCRIPT,DDNAME>STDID",
          "301 0x2 DDNAME>STDID,=FFFFFFFF>TRNID",
          "302 0x2 DDNAME>STDID",
          "5301 0x2 DDNAME>STDID,=FFFFFFFF>TRNID",
          "303 0x2 DDNAME>STDID",
          "5302 0x2 DDNAME>STDID",
          "402 0xc ADFNAME>ADFNAME",
          "403 0x4 " + dict + ",?>LOOPNAME sel:DICTIONARYNAME,LOOPNAME,RECIDINFONAME,DESCRIPT",
          "5202 0x4 " + dict + ",?>LOOPNAME",
          "404 0x4 " + dict + ",?>RECORDNAME sel:DICTIONARYNAME,RECORDNAME,RECIDINFONAME,RECORDID,DESCRIPT",
          "5203 0x4 " + dict + ",?>RECORDNAME",
          "405 0x4 " + dict + ",?>STRUCTNAME sel:DICTIONARYNAME,STRUCTNAME,DESCRIPT",
          "5204 0x4 " + dict + ",?>STRUCTNAME",
          "406 0x4 " + dict +
              ",?>FIELDNAME sel:DICTIONARYNAME,FIELDNAME,DESCRIPT,DATATYPE,FIELDLEN,VALTBLNAME",
          "5506 0x2 DICTIONARYNAME>UNIQUEID",
          "202 0x20c ADFNAME>ATFID",
          "222 0x20c DICTIONARYNAME>DICTID",
          "5504 0x2 " + dict,
          "5506 0x2 " + dict}},
        {420, {"401 0x880c RECIDINFONAME>RECIDINFONAME"}},
        {401, {}},
        {403,
         {dictionaries, infos,
          "5202 0x2 " + dict + ",LOOPNAME>LOOPNAME sort:DICTIONARYNAME+,LOOPNAME+,SEQNUM+",
          "403 0xc" + dictAndInfo + "LOOPNAME sort:LOOPNAME+",
          "404 0xc" + dictAndInfo + "RECORDNAME sort:RECORDNAME+", naming("5201", "LOOPNAME", "LOOP"),
          naming("5202", "LOOPNAME", "LOOP"), "5202 0x2402 " + dict + ",LOOPNAME>LOOPNAME"}},
        {404,
         {dictionaries, infos, "401 0xc RECIDINFONAME>RECIDINFONAME sel:RECIDINFONAME,ADFTYPE",
          "5203 0x2 " + dict + ",RECORDNAME>RECORDNAME sort:DICTIONARYNAME+,RECORDNAME+,SEQNUM+",
          "406 0xc " + dict + " sel:DICTIONARYNAME,FIELDNAME sort:FIELDNAME+",
          "405 0xc " + dict + " sel:DICTIONARYNAME,STRUCTNAME sort:STRUCTNAME+",
          naming("5201", "RECORDNAME", "REC"), naming("5202", "RECORDNAME", "REC"),
          "5203 0x2402 " + dict + ",RECORDNAME>RECORDNAME"}},
        {405,
         {dictionaries,
          "5204 0x2 " + dict + ",STRUCTNAME>STRUCTNAME sort:DICTIONARYNAME+,STRUCTNAME+,SEQNUM+",
          "406 0xc " + dict + " sel:DICTIONARYNAME,FIELDNAME sort:FIELDNAME+",
          "405 0xc " + dict + " sel:DICTIONARYNAME,STRUCTNAME sort:STRUCTNAME+",
          naming("5203", "STRUCTNAME", "STRUCT"), naming("5204", "STRUCTNAME", "STRUCT"),
          "5204 0x2402 " + dict + ",STRUCTNAME>STRUCTNAME"}},
        {406,
         {dictionaries, naming("5203", "FIELDNAME", "FIELD"), naming("5204", "FIELDNAME", "FIELD"),
          "450 0xc sel:TBLID,TBLDSC sort:TBLID+", "304 0x80c VALTBLNAME>TBLID"}},
    };
    // Loop and record children are each listed twice with the same flags, then come the member
    // rows of the named loop or record, and last the two relations with flags 0xa80c.
    const Texts loopOrRecordMembers = {member("403", "0x100008", "LOOPNAME"),
                                       member("403", "0x100008", "LOOPNAME"),
                                       member("404", "0x100008", "RECORDNAME"),
                                       member("404", "0x100008", "RECORDNAME"),
                                       member("5202", "0x4", "LOOPNAME") + ",SEQNUM+",
                                       member("5203", "0x4", "RECORDNAME") + ",SEQNUM+",
                                       member("403", "0xa80c", "LOOPNAME"),
                                       member("404", "0xa80c", "RECORDNAME")};
    // The same pattern without the doubled entries, and with member rows for structures only,
    // since a field has no members.
    const Texts structureOrFieldMembers = {
        member("405", "0x100008", "STRUCTNAME"), member("406", "0x100008", "FIELDNAME"),
        member("5204", "0x4", "STRUCTNAME") + ",SEQNUM+", member("405", "0xa80c", "STRUCTNAME"),
        member("406", "0xa80c", "FIELDNAME")};
    for (const auto& [kind, relations] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Relations(kind), relations);
    }
    // Two member kinds can share one list because it names no owner column: the links use
    // DICTIONARYNAME and MEMBERNAME, which both kinds have.
    for (int kind : {5201, 5202})
        EXPECT_EQ(Relations(kind), loopOrRecordMembers) << kind;
    for (int kind : {5203, 5204})
        EXPECT_EQ(Relations(kind), structureOrFieldMembers) << kind;
}

TEST(DataFormatRegistry, KindsHaveTheirNamesRecordsAndClasses) {
    struct Kind {
        int kind;
        int level;
        const char* shortName;
        UINT displayId;
        const char* displayName;
        const char* recordId;
        const char* className;
    };
    // 420 repeats the names and the record ID of 402 but has the base class. The level 2 kinds,
    // 5221 to 5228, have no record ID and use the base class as well.
    const Kind kinds[] = {
        {400, 1, "ADFDICT", 9518, "Data Format Dictionary", "2W1", "CADFDictionaryObject"},
        {401, 1, "ADFRID", 9519, "Data Format RecordID Info", "2W2", "CADFRecordIDInfoObject"},
        {402, 1, "ADFHDR", 9520, "Data Format", "2W3", "CADFHeaderObject"},
        {420, 1, "ADFHDR", 9520, "Data Format", "2W3", kBaseObjectClassName},
        {403, 1, "ADFLOOP", 9521, "Data Format Loop", "2W4", "CADFLoopObject"},
        {404, 1, "ADFREC", 9522, "Data Format Record", "2W5", "CADFRecordObject"},
        {405, 1, "ADFSTRUC", 9523, "Data Format Structure", "2W6", "CADFStructureObject"},
        {406, 1, "ADFFLD", 9524, "Data Format Field", "2W7", "CADFFieldObject"},
        {5201, 1, "ADFHMEM", 9525, "Data Format Header Member", "2W8", "CADFHeaderMemberObject"},
        {5202, 1, "ADFLMEM", 9526, "Data Format Loop Member", "2W9", "CADFLoopMemberObject"},
        {5203, 1, "ADFRMEM", 9527, "Data Format Record Member", "2WA", "CADFRecordMemberObject"},
        {5204, 1, "ADFSMEM", 9528, "Data Format Structure Member", "2WB", "CADFStructureMemberObject"},
        {5221, 2, "ADFHMEML", 9589, "ADF Header Detail with Child Loop Data", nullptr, kBaseObjectClassName},
        {5222, 2, "ADFHMEMR", 9590, "ADF Header Detail with Child Record Data", nullptr,
         kBaseObjectClassName},
        {5223, 2, "ADFLMEML", 9587, "ADF Loop Detail with Child Loop Data", nullptr, kBaseObjectClassName},
        {5224, 2, "ADFLMEMR", 9588, "ADF Loop Detail with Child Record Data", nullptr, kBaseObjectClassName},
        {5225, 2, "ADFRMEMS", 9586, "ADF Record Detail with Child Structure Data", nullptr,
         kBaseObjectClassName},
        {5226, 2, "ADFRMEMF", 9585, "ADF Record Detail with Child Field Data", nullptr, kBaseObjectClassName},
        {5227, 2, "ADFSMEMS", 9584, "ADF Structure Detail with Child Structure Data", nullptr,
         kBaseObjectClassName},
        {5228, 2, "ADFSMEMF", 9583, "ADF Structure Detail with Child Field Data", nullptr,
         kBaseObjectClassName},
    };
    // Compared in order. The list includes 304, 5400 and 5002 beside the dictionary's own kinds,
    // and leaves out 420.
    const std::vector<int> dictionaryRelated{400,  401,  402,  403,  404, 405,  406,
                                             5201, 5202, 5203, 5204, 304, 5400, 5002};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        const ObjDesc* desc = FindObjDesc(k.kind);
        // Stops the whole test, as the checks below read through the pointer; kinds later in the
        // table are then not checked.
        ASSERT_NE(desc, nullptr);
        EXPECT_EQ(desc->level, k.level);
        EXPECT_STREQ(desc->shortName, k.shortName);
        EXPECT_EQ(desc->displayNameId, k.displayId);
        EXPECT_EQ(GetObjectDisplayName(k.kind), k.displayName);
        // A missing record ID is turned into an empty text on both sides, because a std::string
        // cannot be built from a null pointer.
        EXPECT_EQ(desc->exportRecordId ? std::string(desc->exportRecordId) : "",
                  k.recordId ? k.recordId : "");
        EXPECT_STREQ(GetObjectClassName(k.kind), k.className);
        const std::vector<int> related(desc->relatedTypes.begin(), desc->relatedTypes.end());
        // Apart from the dictionary, each kind is related to itself alone.
        EXPECT_EQ(related, k.kind == 400 ? dictionaryRelated : std::vector<int>{k.kind});
        EXPECT_EQ(FindTableDesc(k.kind)->kind, TABLE_KIND_DEFINITIONS);
    }
}

TEST(DataFormatRegistry, ViewsJoinEachMemberWithItsOwnRow) {
    struct View {
        int kind;
        const char* table;
        int memberKind;
        int ownKind;
        Texts columns;
    };
    // Each view names the member kind that supplies the owner and member columns and the kind of
    // the object the member names, which adds the rest. View 5222 takes AREA from 5201 and
    // RECORDID from 404.
    const View views[] = {
        {5221,
         "EDIADFHMEMLOOPV",
         5201,
         403,
         {"DICTIONARYNAME", "ADFNAME", "MEMBERNAME", "AREA", "MAXUSE", "INFLOOP", "RECIDINFONAME",
          "DESCRIPT"}},
        {5222,
         "EDIADFHMEMRECV",
         5201,
         404,
         {"DICTIONARYNAME", "ADFNAME", "MEMBERNAME", "AREA", "MAXUSE", "INFLOOP", "RECIDINFONAME", "RECORDID",
          "DESCRIPT"}},
        {5223,
         "EDIADFLMEMLOOPV",
         5202,
         403,
         {"DICTIONARYNAME", "LOOPNAME", "MEMBERNAME", "MAXUSE", "INFLOOP", "RECIDINFONAME", "DESCRIPT"}},
        {5224,
         "EDIADFLMEMRECV",
         5202,
         404,
         {"DICTIONARYNAME", "LOOPNAME", "MEMBERNAME", "MAXUSE", "INFLOOP", "RECIDINFONAME", "RECORDID",
          "DESCRIPT"}},
        {5225,
         "EDIADFRMEMSTRUCTV",
         5203,
         405,
         {"DICTIONARYNAME", "RECORDNAME", "MEMBERNAME", "MAXUSE", "DESCRIPT"}},
        {5226,
         "EDIADFRMEMFIELDV",
         5203,
         406,
         {"DICTIONARYNAME", "RECORDNAME", "MEMBERNAME", "MAXUSE", "DATATYPE", "FIELDLEN", "DESCRIPT"}},
        {5227,
         "EDIADFSMEMSTRUCTV",
         5204,
         405,
         {"DICTIONARYNAME", "STRUCTNAME", "MEMBERNAME", "MAXUSE", "DESCRIPT"}},
        {5228,
         "EDIADFSMEMFIELDV",
         5204,
         406,
         {"DICTIONARYNAME", "STRUCTNAME", "MEMBERNAME", "MAXUSE", "DATATYPE", "FIELDLEN", "DESCRIPT"}},
    };
    // The field of the member kind or the member's own kind that stores the column.
    const auto source = [](int memberKind, int ownKind, const std::string& column) {
        // The member kind is searched first, which settles columns that both kinds have:
        // DICTIONARYNAME of view 5221 comes from 5201, while DESCRIPT is not found there and comes
        // from 403. The flags are left out of the comparison, so a view field may differ from its
        // source in them. A column that neither kind has gives "none", which matches no field
        // text.
        for (int kind : {memberKind, ownKind})
            for (std::size_t f = 0; f < FindObjDesc(kind)->fields.size(); ++f)
                if (ColumnOf(kind, int(f)) == column)
                    return Field(kind, int(f), false);
        return std::string("none");
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.kind);
        const TableDesc* table = FindTableDesc(view.kind);
        EXPECT_STREQ(table->tableName, view.table);
        Texts columns;
        for (const ColumnDesc& column : table->columns)
            columns.push_back(column.name);
        EXPECT_EQ(columns, view.columns);
        const ObjDesc* desc = FindObjDesc(view.kind);
        // The loop below uses the column number as a field number, so unequal counts have to end
        // the test before it.
        ASSERT_EQ(desc->fields.size(), view.columns.size());
        // Field f of the view must read like the field that stores the column. For view 5226,
        // DATATYPE gives "DATATYPE 33 1 DATATYPE/2 LM,P(types)" from kind 406, and MAXUSE has to
        // bring along the keyword and the import exit of kind 5203.
        for (std::size_t f = 0; f < view.columns.size(); ++f)
            EXPECT_EQ(Field(view.kind, int(f), false),
                      source(view.memberKind, view.ownKind, view.columns[f]));
        // The view kinds have neither an export order nor relations of their own.
        EXPECT_TRUE(desc->exportOrder.empty());
        EXPECT_TRUE(desc->relations.empty());
    }
}

} // namespace
