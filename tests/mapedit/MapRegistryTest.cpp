// The registry rows of the map kinds against the tables of the map header, syntax, segment, element and
// global variable: per field its column, caption, column type and length and export keyword; the export
// orders; the kinds' names and record ids; and the relations the map objects follow, by column name, so a
// field or relation that points at the wrong column shows.
#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Resolves in two steps: the field number picks an entry of the object description, and that
// entry's column number picks the column of the table description. A field number is therefore not
// a column number. The kind must be found by both lookups and the field must be in range, because
// the results are used without a check.
std::string ColumnOf(int kind, int field) {
    const ObjDesc* desc = FindObjDesc(kind);
    return FindTableDesc(kind)->columns[std::size_t(desc->fields[std::size_t(field)].column)].name;
}

// "COLUMN|caption|type/length|KEYWORD" of every field in field order.
Texts Fields(int kind) {
    Texts fields;
    const ObjDesc* desc = FindObjDesc(kind);
    // Walks the fields rather than the table's columns, so a column that no field refers to does
    // not appear. Name, caption, type and length come from the table description, while the
    // keyword comes from the field entry. The two can differ: the column MAPID is listed with the
    // keyword TPTID.
    for (const FieldMapEntry& entry : desc->fields) {
        const ColumnDesc& column = FindTableDesc(kind)->columns[std::size_t(entry.column)];
        fields.push_back(std::string(column.name) + "|" + column.label + "|" + std::to_string(column.type) +
                         "/" + std::to_string(column.length) + "|" + entry.field.keyword.keyword);
    }
    return fields;
}

// The stored order is a list of field numbers. Turning each into its column name makes the
// expectation readable and also fails when fields are renumbered but the order list is not
// adjusted.
Texts ExportOrder(int kind) {
    Texts order;
    for (int field : FindObjDesc(kind)->exportOrder)
        order.push_back(ColumnOf(kind, field));
    return order;
}

// "child: PARENT>CHILD,=CONSTANT>CHILD,?>CHILD" of one relation.
std::string Relation(int kind, int index) {
    // The index is the relation's position in the list of its kind, so inserting a relation ahead
    // of others shifts the numbers the tests below use.
    const RelationDesc& relation = FindObjDesc(kind)->relations[std::size_t(index)];
    std::string text = std::to_string(relation.childType) + ":";
    for (const KeyLink& link : relation.keyMap) {
        // The text ends in a colon only before the first link, which gets a space; later links
        // follow a column name and get a comma. Two links thus read "702: MAPID>MAPID,=MP>CSTYPE".
        text += text.back() == ':' ? " " : ",";
        // A constant wins over the parent field, whatever that field holds. The negative test has
        // to come before ColumnOf, which would turn a negative number into a huge index.
        if (link.constant)
            text += std::string("=") + link.constant;
        else if (link.parentField < 0)
            text += "?";
        else
            text += ColumnOf(kind, link.parentField);
        // The child field is numbered within the child kind, not the parent's, so it is looked up
        // with childType. That kind must be registered too.
        text += ">" + ColumnOf(relation.childType, link.childField);
    }
    return text;
}

// Joins short name, display name id and export record id from the object description with the
// table name from the table description, as in "MAPHEAD 9529 3V1 EDIMAPHEAD".
std::string Names(int kind) {
    const ObjDesc* desc = FindObjDesc(kind);
    return std::string(desc->shortName) + " " + std::to_string(desc->displayNameId) + " " +
           desc->exportRecordId + " " + FindTableDesc(kind)->tableName;
}

TEST(MapRegistry, TheMapHeaderIsThatOfItsTable) {
    EXPECT_EQ(Names(500), "MAPHEAD 9529 3V1 EDIMAPHEAD");
    EXPECT_EQ(Fields(500),
              (Texts{"MAPID|Map Name|33/16|TPTID", "STDID|Dictionary Name|33/30|STDID",
                     "TRNID|Transaction|33/8|STDTRID", "DICTIONARYNAME|Dictionary Name|33/30|DICTIONARYNAME",
                     "ADFID|Data Format Name|33/16|FORMAT", "MAPTYPE|Map Type|4/1|DIR",
                     "MAPBASE|Source/Target Based|4/1|BASE", "COMPREQD|Compile Required|35/1|GENREQD",
                     "DESCRIPT|Description|33/50|DESC", "CMPCHK|Full Comp Check|35/1|CMPCHK"}));
    // Differs from the field order: DICTIONARYNAME moves from fourth to eighth place and MAPBASE
    // from seventh to last.
    EXPECT_EQ(ExportOrder(500), (Texts{"MAPID", "STDID", "TRNID", "ADFID", "MAPTYPE", "COMPREQD", "DESCRIPT",
                                       "DICTIONARYNAME", "CMPCHK", "MAPBASE"}));
    // Keyed by relation position, and only the listed positions are checked. 19 and 20 lead to the
    // same child kind and differ only in the constant for TYPE, 0 or 1. Pairs such as 22 and 23
    // have equal text, since the text shows just the child kind and the key links.
    const std::vector<std::pair<int, std::string>> relations = {
        {0, "702: MAPID>MAPID,=MP>CSTYPE"}, {19, "5504: MAPID>MAPID,=0>TYPE"},
        {20, "5504: MAPID>MAPID,=1>TYPE"},  {22, "5502: MAPID>MAPID"},
        {23, "5502: MAPID>MAPID"},          {24, "5503: MAPID>MAPID"},
        {32, "5508: MAPID>MAPID"},          {36, "203: MAPID>TPTID"},
        {37, "203: MAPID>TPTID"},           {38, "202: MAPID>TPTID"},
        {39, "202: MAPID>TPTID"},           {40, "222: MAPID>MAPID"},
        {41, "222: MAPID>MAPID"},           {44, "800: =G>SYSKEY"},
    };
    for (const auto& [index, text] : relations)
        EXPECT_EQ(Relation(500, index), text) << index;
    // The cascades and usage updates read every column of the usages and rules, the lock among them.
    for (int index : {37, 39, 41})
        EXPECT_TRUE(FindObjDesc(500)->relations[std::size_t(index)].selectFields.empty()) << index;
}

TEST(MapRegistry, TheSyntaxKindsShareTheirTableAndDifferInTheirRelations) {
    const Texts fields = {"MAPID|Map Name|33/16|TPTID",
                          "UNIQUEID|Unique ID|10/2|UNIQUEID",
                          "TYPE|Source/Target|33/1|BASE",
                          "SEQNO|Sequence Number|10/2|SEQNO",
                          "SYNTAX|Syntax Type Flag|33/1|SYNTAX",
                          "DICTIONARYNAME|Dictionary Name|33/30|DICTIONARYNAME",
                          "DOCNAME|Document Definition Name|33/30|DOCNAME"};
    for (int kind : {5504, 5531, 5532, 5533}) {
        // The four kinds are expected to give identical texts, so a failure message would not tell
        // which kind it came from without this trace.
        SCOPED_TRACE(kind);
        EXPECT_EQ(Names(kind), "MAPSYNTX 9582 3VA EDIMAPSYNTAX");
        EXPECT_EQ(Fields(kind), fields);
        EXPECT_EQ(ExportOrder(kind),
                  (Texts{"MAPID", "UNIQUEID", "TYPE", "SEQNO", "SYNTAX", "DICTIONARYNAME", "DOCNAME"}));
    }
    // The same two parent columns, DICTIONARYNAME and DOCNAME, lead to three child kinds, and each
    // child names its key columns differently. The relations at 3, 7 and 11 come back as relation
    // 0 of kinds 5531, 5532 and 5533, one each.
    EXPECT_EQ(Relation(5504, 3), "402: DICTIONARYNAME>DICTIONARYNAME,DOCNAME>ADFNAME");
    EXPECT_EQ(Relation(5504, 7), "301: DICTIONARYNAME>STDID,DOCNAME>TRNID");
    EXPECT_EQ(Relation(5504, 11), "460: DICTIONARYNAME>DICT,DOCNAME>NAME");
    // Control-string rows carry the type their writer stores: "DF" for a data format, "STD" for a standard
    // keyed by the value the syntax object supplies.
    EXPECT_EQ(Relation(5531, 0), "402: DICTIONARYNAME>DICTIONARYNAME,DOCNAME>ADFNAME");
    EXPECT_EQ(Relation(5531, 1), "706: DOCNAME>MAPID,=DF>CSTYPE");
    EXPECT_EQ(Relation(5532, 0), "301: DICTIONARYNAME>STDID,DOCNAME>TRNID");
    // The question mark stands for a link with neither a constant nor a parent field. The registry
    // cannot fill this key from a column of the row, unlike relation 1 of kind 5531, which takes
    // it from DOCNAME.
    EXPECT_EQ(Relation(5532, 1), "707: ?>MAPID,=STD>CSTYPE");
    EXPECT_EQ(Relation(5533, 0), "460: DICTIONARYNAME>DICT,DOCNAME>NAME");
}

TEST(MapRegistry, SegmentAndElementMappingsAreThoseOfTheirTables) {
    EXPECT_EQ(Names(5502), "MAPSEG 9531 3V2 EDIMAPSEG");
    // Type numbers are compared as well as lengths: QUALOCCURNO is 11/2 among neighbours of 10/2,
    // so copying a neighbour's entry would show here.
    EXPECT_EQ(Fields(5502), (Texts{"MAPID|Map Name|33/16|TPTID",
                                   "TABLENO|Table|10/2|TABLE",
                                   "POSNO|Position|10/2|POS",
                                   "OCCURNO|Occurrence|10/2|OCCUR",
                                   "PARTABLENO|Parent's Table|10/2|PARTABLE",
                                   "PARPOSNO|Parent's Position|10/2|PARPOS",
                                   "PAROCCURNO|Parent's Occurrence|10/2|PAROCCUR",
                                   "DEEPSEQNO|Depth Sequence|10/2|DEPTHSEQ",
                                   "QUALOCCURNO|Qualifying Occurrence|11/2|QUALOCCUR",
                                   "QUALELEPOS|Qualifying Element Position|10/2|QUALELEPOS",
                                   "QUALELEREPEATNO|Qualifying Repeating Element Number|10/2|QUALELEREPEATNO",
                                   "QUALSUBELEPOS|Qualifying Subelement Position|10/2|QUALSUBELEPOS",
                                   "PATH|Path|33/255|PATH",
                                   "SEGLOOPQUAL|Qualifying Value|33/45|QUALTEXT",
                                   "HLNODENO|Node Number|11/4|HLNODE",
                                   "HLPARENTNODENO|Base Node Number|11/4|HLPARNODE",
                                   "HL03CODE|Hierarchical Level Code (HL03)|33/2|HL03",
                                   "HLPARENTHL03|Parent's HL03 Code|33/2|PARHL03",
                                   "HLFIELDHL03|Field Containing HL03 Code|33/30|FLDHL03",
                                   "HLFIELDPARENTHL03|Field Containing Parent's HL03 Code|33/30|PARFLDHL03",
                                   "COMPILE|Compile Required|35/1|GENFLAG",
                                   "ALWAYSFLAG|Do Code Snippet|33/1|DOSNIPET",
                                   "BSNIPET|Before Code Snippet|33/80|BSNIPET",
                                   "ASNIPET|After Code Snippet|33/80|ASNIPET",
                                   "COMMENTS|Comments|14/2048|CMTTEXT"}));
    Texts segmentOrder;
    // Segment mappings export in plain field order. Comparing whole vectors also fixes the count
    // at 25, so a new field needs this bound, the list above and the export order changed
    // together.
    for (int field = 0; field < 25; ++field)
        segmentOrder.push_back(ColumnOf(5502, field));
    EXPECT_EQ(ExportOrder(5502), segmentOrder);

    EXPECT_EQ(Names(5503), "MAPELE 9532 3V3 EDIMAPELE");
    // These 22 entries are fields 0 to 21. The positions matter because the export order and the
    // DATEEDIT check below refer to fields by number.
    Texts elements = {"MAPID|Map Name|33/16|TPTID",
                      "TABLENO|Table|10/2|TABLE",
                      "POSNO|Position|10/2|POS",
                      "OCCURNO|Occurrence|10/2|OCCUR",
                      "ELEPOSNO|Element Position Number|10/2|ELEPOS",
                      "ELEREPEATNO|Element Occurrence Number|10/2|ELEREPEATNO",
                      "SUBELEPOSNO|Sub-Element Position Number|10/2|SUBELEPOS",
                      "ELEOCCURNO|Mapping Occurrence Number|10/2|ELEOCCUR",
                      "PATH|Path|33/255|PATH",
                      "FIELD|Field Name|33/30|ADFFIELDNAME",
                      "QUALELEPOSNO|Qualifying Element's Position Number|10/2|ELEQUALPOS",
                      "QUALELEOCCUR|Qualifying Element's Occurrence Number|10/2|ELEQUALOCCUR",
                      "QUALSUBELEPOSNO|Qualifying Sub-Element's Position number|10/2|SUBELEQUALPOS",
                      "QUALPATH|Qualifying Path|33/255|QUALPATH",
                      "UNIQUEID|Unique ID|10/4|UNIQUEID",
                      "ELEMENTQUAL|Mapping Element Qualifier|33/45|QUALTEXT",
                      "TRANTABLE|Translation Table|33/8|TRNTAB",
                      "USEREXIT|Field Exit|33/8|USEREXIT",
                      "CODELIST|Code List|33/8|VALTAB",
                      "DATEEDIT|Date Edit|10/2|DATEEDIT",
                      "SUBCATPOS|Position|10/2|SUBPOS",
                      "SUBCATLENGTH|Length|10/2|SUBLEN"};
    // Adds fields 22 to 29 as alternating pairs: ACCUM1 is 22, ACTION1 is 23, and ACTION4 is 29.
    // SNIPET and COMMENTS then become 30 and 31.
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        elements.push_back("ACCUM" + n + "|Accumulator " + n + "|33/2|ACCUM" + n);
        elements.push_back("ACTION" + n + "|Accumulator Action " + n + "|33/2|ACTION" + n);
    }
    elements.push_back("SNIPET|Code Snipet|33/80|LITVAL");
    elements.push_back("COMMENTS|Comments|14/2048|CMTTEXT");
    EXPECT_EQ(Fields(5503), elements);
    Texts elementOrder;
    // Each of the 32 fields occurs once, but not in field order: 12 (QUALSUBELEPOSNO) precedes 11
    // (QUALELEOCCUR), and 5, 13 and 14 (ELEREPEATNO, QUALPATH, UNIQUEID) come last.
    for (int field : {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 11, 15, 16, 17, 18,
                      19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 5,  13, 14})
        elementOrder.push_back(ColumnOf(5503, field));
    EXPECT_EQ(ExportOrder(5503), elementOrder);
    // DATEEDIT has no rule of the registry: the element object installs the date-edit rule itself.
    EXPECT_TRUE(FindObjDesc(5503)->fields[19].field.rules.empty());
}

TEST(MapRegistry, AGlobalVariableIsThatOfItsTable) {
    EXPECT_EQ(Names(131), "MAPGBLVR 9598 BK2 EDIMAPGBLVAR");
    // DISPNAME and VARNAME share one caption, type and length, so only the column name and keyword
    // reveal a swap of the two.
    EXPECT_EQ(Fields(131),
              (Texts{"DISPNAME|Global Variable Name|33/30|DISPNAME",
                     "VARNAME|Global Variable Name|33/30|VARNAME", "DESCRIPT|Description|33/50|DESC",
                     "DATATYPE|Data Type|33/1|DATATYPE", "SCOPE|Scope|33/1|SCOPE",
                     "MAXLEN|Maximum Length|10/0|DEMAX", "INITVAL|Initial Value|33/32|INITVAL"}));
    // VARNAME is exported first although it is the second field.
    EXPECT_EQ(ExportOrder(131),
              (Texts{"VARNAME", "DISPNAME", "DESCRIPT", "DATATYPE", "SCOPE", "MAXLEN", "INITVAL"}));
    // This relation leads back to the variable's own kind through the same column.
    EXPECT_EQ(Relation(131, 0), "131: VARNAME>VARNAME");
    // Links are compared in their stored order, so the constant for TYPE must come before the name
    // that goes into PATH.
    EXPECT_EQ(Relation(131, 1), "5506: =G>TYPE,VARNAME>PATH");
}

} // namespace
