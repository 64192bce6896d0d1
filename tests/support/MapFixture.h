// Writes data transformation maps straight into a system's tables, past every check of the client, so tests
// can also store what the client never writes (rows whose parent is gone, say): headers, the documents of a
// map, references, nodes, commands, local and global variables, and the XML DTDs maps are based on. Ready
// made are the sample map over the sample data format of DataFormatFixture, a map over a DTD whose element
// contains itself, and a map of N bound nodes over a records format of N elements. Texts go into the
// statements as quoted literals: the writer is for fixtures only.
#pragma once

#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"

#include <string>
#include <vector>

class CDatabase;

class MapFixture {
public:
    struct Reference {
        int id;
        std::string type; // "L", "G", "S" or "P"
        int parentId;     // the document's id for "P", -1 for variables
        std::string path;
        std::string syntax = "";
        std::string dictionary = "";
        std::string document = "";
    };
    struct Node {
        int id;
        int parentId;
        int seqNo;
        std::string type;
        std::string subType;
        int posNo = -1;
        int refId = -1;
        std::string repeats = "N";
        std::string comments = "";
    };
    struct Command {
        int id;
        int parentId;
        int seqNo;
        std::string text;
        int version = 1000;
    };

    // The sample map: source based on the sample format ORDERS (document id 0), with
    //   root 0; LOOP ORDER 1 (reference 1, "\L ORDER\\" as the definition shows the loop); REC ORDHDR 2 (2)
    //   holding the command 3
    //   "\20\\ = 'C:\OUT\ORD.TXT'" (global OUTFILE) and the If chain 4 "If \21\\ > 0" (local COUNT) / EndIf
    //   5; the undefined element OLDFIELD 6 (POSNO 9, reference 3); a comment group 7 "Notes"; REC ORDTRL 8
    //   (4) qualified by 9 "Qualify (\21\\ = 1)" and 10 "Qualify (\21\\ = 2)"; the node 11 whose parent 99
    //   is gone and the command row 77 whose node 77 is gone.
    static constexpr const char* kSampleMap = "ORDMAP";
    static constexpr int kSampleDocumentId = 0;

    // The sample DTD map: source based on the DTD PARTS of the XML dictionary XMLSAMPLE (document id 0),
    //   <!ELEMENT part (name, part*)>
    //   <!ELEMENT name (#PCDATA)>
    // whose root element `part` contains itself; the map holds root 0 and the node 1 of the outer `part`
    // (reference 1) with the command node 2 "\1\\ = 'C:\PARTS\P.XML'" below it, so a load merges the
    // rest of the definition in and meets the recursion.
    static constexpr const char* kDtdMap = "PARTMAP";
    static constexpr const char* kXmlDictionary = "XMLSAMPLE";
    static constexpr const char* kSampleDtd = "PARTS";

    // The qualifier goes in front of every table name ("QUAL.TABLE"); empty for none.
    MapFixture(CDatabase& db, std::string qualifier);

    // A data transformation map; target based when `targetBased`.
    void Header(const std::string& map, bool targetBased, const std::string& dictionary = "",
                const std::string& format = "");
    // One document of the map (EDIMAPSYNTAX): "S" source or "T" target.
    void Document(const std::string& map, int id, const std::string& direction, int seqNo,
                  const std::string& syntax, const std::string& dictionary, const std::string& document);
    void References(const std::string& map, const std::vector<Reference>& rows);
    void Nodes(const std::string& map, const std::vector<Node>& rows);
    void Commands(const std::string& map, const std::vector<Command>& rows);
    void LocalVariable(const std::string& map, const std::string& name, const std::string& dataType = "N");
    void GlobalVariable(const std::string& name, const std::string& dataType = "C");
    // An XML dictionary, empty until DTDs are stored in it.
    void XmlDictionary(const std::string& dictionary);
    // A DTD with its root element, stored one text row a line: each line is to be shorter than a row.
    void Dtd(const std::string& dictionary, const std::string& name, const std::string& rootElement,
             const std::vector<std::string>& lines);

    // The sample map over the sample format (which the data-format fixture writes).
    void WriteSample();
    // The sample DTD map with its dictionary and DTD.
    void WriteDtdSample();
    // A map of the records format's every element as a bound node (records under the root, fields under
    // their record), each with a command node below it of two command rows that assign a literal naming a
    // folder to the element: 2 x elements nodes (plus the root) and 2 x elements command rows.
    void WriteRecordsMap(const std::string& map, const std::string& dictionary, const std::string& format,
                         const DataFormatFixture::FormatSize& size);

private:
    std::string Table(const char* name) const;
    void Insert(const char* table, const char* columns, const std::vector<std::string>& rows);

    CDatabase& m_db;
    std::string m_qualifier;
};
