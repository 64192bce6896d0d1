// Writes EDI standards straight into a system's tables, past every check of the client: a dictionary with
// its transactions (detail rows in loops within loops), segments with their element rows, simple and
// composite elements, notes of all three kinds, and the code lists its elements name with their values; and
// code lists or translation tables on their own. Two sizes are ready made: a small standard for tests and one
// of the sizes of the common EDI standards for benchmarks.
#pragma once

#include <string>
#include <vector>

class CDatabase;

class StandardsFixture {
public:
    struct Size {
        int transactions;
        int segments;
        int elementsPerSegment; // element rows of each segment
        int elements;           // simple elements; the first `codeLists` of them name a code list each
        int composites;         // composite elements, three element rows each
        int codeLists;
        int valuesPerCodeList;
    };
    // Transactions T001 ..., segments S001 ..., elements E0001 ..., composites C001 ..., code lists
    // L<dictionary>001 ... (a name of at most 8 characters for dictionaries of up to 4).
    static constexpr Size kSmall{2, 3, 2, 4, 1, 2, 3};
    static constexpr Size kBenchmark{60, 150, 20, 1000, 50, 20, 1000};
    // Each transaction's detail rows: a segment, a loop of two, a loop inside that loop, the last segment.
    static constexpr int kTransactionRows = 6;

    // The qualifier goes in front of every table name ("QUAL.TABLE"); empty for none.
    StandardsFixture(CDatabase& db, std::string qualifier);

    void WriteDictionary(const std::string& name, const Size& size);
    // A table of definitions of the type ("V" code list, "T" forward, "R" reverse) with the lengths, and its
    // entries ENTRY/FIELD named "<prefix>1" ... in EDIPSTV (code lists) or EDIPSTT.
    void WriteTable(const std::string& name, const char* type, int firstLength, int secondLength,
                    int entries);
    // The code list name the dictionary's n-th (from 1) list has.
    static std::string CodeListName(const std::string& dictionary, int n);

private:
    std::string Table(const char* name) const;
    void Insert(const char* table, const char* columns, const std::vector<std::string>& rows);

    CDatabase& m_db;
    std::string m_qualifier;
};
