/*
 * Writes a small message standard with single-row INSERTs: the headers, then each segment's place
 * in the transaction and its elements, then the element definitions. The segment rows name E1 to
 * E4 and C1, which are defined only after the loop, so a renamed element must change in both
 * places. Values go into the SQL text unescaped, so the dictionary name must not contain a single
 * quote.
 */
#include "bench/support/BenchTransaction.h"

#include "platform/odbc/Database.h"

#include <cstdio>

namespace {

void Insert(CDatabase& db, const std::string& table, const std::string& columns, const std::string& values) {
    db.ExecuteSQL("INSERT INTO " + table + " (" + columns + ") VALUES (" + values + ")");
}

} // namespace

std::string BenchSegmentId(int k) {
    char id[8];
    // Segment 7 becomes "S0007". The buffer has room for six digits after the S; a longer number
    // would be cut short.
    std::snprintf(id, sizeof id, "S%04d", k);
    return id;
}

void WriteBenchTransaction(CDatabase& db, const std::string& qualifier, const std::string& dictionary,
                           int segments) {
    const std::string q = qualifier.empty() ? "" : qualifier + ".";
    const std::string d = "'" + dictionary + "'";
    Insert(db, q + "EDISTDSTH", "STDID, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
           d + ", '00', '40', '', 'Bench', ''");
    Insert(db, q + "EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", d + ", 'T', 'BE', 'Bench', ''");
    for (int k = 1; k <= segments; ++k) {
        // Segments 1 to 10 fall in group 0 and 11 to 20 in group 1. Segment 11 opens loop "L1" and
        // carries its repeat of 10; segments 12 to 20 name the same loop with repeat 0.
        const int group = (k - 1) / kBenchLoopSize;
        const bool opens = (k - 1) % kBenchLoopSize == 0;
        Insert(db, q + "EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
               "UNLIMLOOPREP, LOOPLVL",
               d + ", 'T', 1, " + std::to_string(k) + ", '" + BenchSegmentId(k) + "', 'O', 1, 0, 'L" +
                   std::to_string(group) + "', " + (opens ? "10" : "0") + ", 0, 1");
        for (int p = 1; p <= 4; ++p)
            Insert(db, q + "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
                   d + ", '" + BenchSegmentId(k) + "', " + std::to_string(p) + ", 'E" + std::to_string(p) +
                       "', 'M', 1");
        Insert(db, q + "EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
               d + ", '" + BenchSegmentId(k) + "', 5, 'C1', 'O', 1");
    }
    // The segments share these definitions, so they are written once, outside the segment loop.
    for (int p = 1; p <= 4; ++p)
        Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
               d + ", 'E" + std::to_string(p) + "', 'AN', 1, 35, 'NAME', 'Element', ''");
    Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
           d + ", 'C1', 'CD', 0, 0, '', 'Composite', ''");
    for (int p = 1; p <= 3; ++p) {
        // Each component takes two rows: its position inside C1 here, and its own definition
        // below.
        Insert(db, q + "EDISTDDED", "STDID, COMPID, POSNO, DEID, REQUIRED, MAXUSE",
               d + ", 'C1', " + std::to_string(p) + ", 'C0" + std::to_string(p) + "', 'O', 1");
        Insert(db, q + "EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
               d + ", 'C0" + std::to_string(p) + "', 'N2', 1, 10, 'AMOUNT', 'Component', ''");
    }
}
