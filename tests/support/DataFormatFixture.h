// Writes data-format definitions straight into a system's tables, past every check of the client, so that
// tests can also store what the client refuses (loops that contain each other, say). Two sizes are ready
// made: the sample dictionary of the tests, a small order format with loops in loops and structures in
// structures, and the benchmark format of many records with many fields each. Texts go into the statements
// as quoted literals: the writer is for fixtures only.
#pragma once

#include "tests/support/FixtureRows.h"

#include <string>
#include <vector>

class CDatabase;

class DataFormatFixture {
public:
    // The sample dictionary: format ORDERS (record-ID info RAWIDS, raw data: identifier at 1, 2 bytes)
    //   LOOP ORDER (max 1)
    //     REC ORDHDR (id "01": RECTYPE, ORDNO, ORDDATE, STRUCT PARTY (CUSTNAME, STRUCT ADDRESS (STREET,
    //     CITY))) LOOP LINES (max 999)
    //       REC ORDLINE (id "02", max 1: RECTYPE, ITEMNO, QTY, PRICE)
    //       REC LINENOTE (id "03", max 99: RECTYPE, NOTE)
    //   REC ORDTRL (id "09": RECTYPE, QTY)
    // and the C&D record-ID info CDIDS, which nothing uses. Member sequence numbers run 1, 2, 3 ...
    static constexpr const char* kSampleDictionary = "SAMPLE";
    static constexpr const char* kSampleFormat = "ORDERS";
    static constexpr const char* kRawIds = "RAWIDS";
    static constexpr const char* kCandDIds = "CDIDS";
    // The size of a format of records with fields.
    struct FormatSize {
        int records;
        int fieldsPerRecord;
    };
    // The benchmark format: this many records, each with this many fields of its own.
    static constexpr FormatSize kBenchmarkSize{500, 10};

    // The table of a member kind (5201 to 5204) and its owner's name column; std::invalid_argument for
    // another kind.
    struct MemberTable {
        int kind;
        const char* table;
        const char* ownerColumn;
    };
    static const MemberTable& MemberTableOf(int memberKind);

    // The qualifier goes in front of every table name ("QUAL.TABLE"); empty for none.
    DataFormatFixture(CDatabase& db, std::string qualifier);

    void Dictionary(const std::string& name);
    // Raw data: the identifier at position 1, 2 bytes of "CH"; otherwise C&D records.
    void RecordIdInfo(const std::string& name, bool rawData);
    void Format(const std::string& dictionary, const std::string& name, const std::string& recordIdInfo);
    void Loop(const std::string& dictionary, const std::string& name, const std::string& recordIdInfo);
    void Record(const std::string& dictionary, const std::string& name, const std::string& recordIdInfo,
                const std::string& recordId);
    void Structure(const std::string& dictionary, const std::string& name);
    void Field(const std::string& dictionary, const std::string& name, const std::string& dataType = "CH",
               int length = 10);
    // A member row under the format, loop, record or structure `owner` (member kinds 5201 to 5204).
    void Member(int memberKind, const std::string& dictionary, const std::string& owner, int sequence,
                const std::string& memberName, const std::string& memberType, int maxUse = 1);

    void WriteSample();
    // A raw-data format whose members are records R0001 ..., each of them with field members R0001F01 ... of
    // its own; the records' identifiers are their numbers.
    void WriteRecordsFormat(const std::string& dictionary, const std::string& format, const FormatSize& size);

private:
    std::string Table(const char* name) const;
    // The rows into the qualified table.
    void InsertRows(const char* table, const char* columns, const std::vector<std::string>& rows);

    CDatabase& m_db;
    std::string m_qualifier;
};
