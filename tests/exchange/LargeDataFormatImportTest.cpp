// One data format of 5,000 records imported alone from an export file, as a user picks it in the file's
// tree: into an empty system, then over itself twice, on a server at its default lock settings. Each import
// is one transaction that ends with the rows the source holds, and its time grows with its rows alone: the
// stored keys of each kind are read once per import, never once per record the format expands.
#include "core/EDIDatabase.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/FormatAloneImport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kDataFormat = 402;
constexpr int kRecords = 5000;
// A field a record: the replacements write every stored item over in place, a few statements each.
constexpr int kFieldsPerRecord = 1;
constexpr const char* kTables[] = {"EDIADFDICT",   "EDIADFRECIDINFO", "EDIADFHEADER", "EDIADFHDRMEM",
                                   "EDIADFRECORD", "EDIADFRECMEM",    "EDIADFFIELD"};

class LargeDataFormatImport : public FormatAloneImportTest {
protected:
    // The dictionary DF4 of records RB1 to RB5000, each with its own field, and the format FQ whose header
    // members name every record.
    void FillSource() override {
        m_source->Insert("EDIADFDICT", "DICTIONARYNAME, DESCRIPT", "'DF4', 'Large'");
        m_source->Insert("EDIADFRECIDINFO", "RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE",
                         "'RID4', 'Ids', 0, 1, 3, 'AN'");
        m_source->Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
                         "'DF4', 'FQ', 'RID4', 'Format'");
        Fill("EDIADFHDRMEM", "DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
             "SELECT 'DF4', 'FQ', I, 'RB' || I, 'REC', 'DETAIL', 1, 0 FROM N");
        Fill("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID",
             "SELECT 'DF4', 'RB' || I, 'RID4', 'Record ' || I, 'B' || I FROM N");
        for (int field = 1; field <= kFieldsPerRecord; ++field) {
            const std::string name = "'FB' || I || '_" + std::to_string(field) + "'";
            Fill("EDIADFRECMEM", "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
                 "SELECT 'DF4', 'RB' || I, " + std::to_string(field) + ", " + name + ", 'FIELD', 1 FROM N");
            Fill("EDIADFFIELD", "DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, RECEIVEMAP",
                 "SELECT 'DF4', " + name + ", 'AN', " + std::to_string(field) + ", 0, 0 FROM N");
        }
    }

    // One row per record, from the numbers 1 to kRecords of the recursive table N(I).
    void Fill(const std::string& table, const std::string& columns, const std::string& select) {
        m_source->Execute("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
                          std::to_string(kRecords) + ") INSERT INTO " + m_source->Db().Qualified(table) +
                          " (" + columns + ") " + select);
    }
};

TEST_F(LargeDataFormatImport, ImportsNewAndReplacedWithTheSourcesRows) {
    // The server as installed: its lock table holds what default settings give it.
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
        ASSERT_EQ(QueryRows(m_target->Db().Direct(), "SHOW max_locks_per_transaction"), (TableRows{{"64"}}));
    }
    const std::string path = WriteDictionary("DF4");
    CEDIDatabase* link = m_target->Logical().GetDatabaseFor(kDataFormat);
    ASSERT_NE(link, nullptr);
    std::size_t keyReads = 0;
    std::size_t savepoints = 0;
    link->SetStatementObserver([&](const std::string& sql) {
        keyReads += ReadsDictionaryKeys(sql) ? 1 : 0;
        savepoints += sql.rfind("SAVEPOINT", 0) == 0 ? 1 : 0;
    });
    std::size_t rows = 0;
    for (const char* table : kTables)
        rows += m_source->Rows(table).size();
    for (int round = 0; round < 3; ++round) {
        keyReads = savepoints = 0;
        m_messages->Answer(IDOK);
        ASSERT_TRUE(ImportFormat(path, "FQ")) << "round " << round << "\n" << Why();
        for (const char* table : kTables)
            EXPECT_TRUE(m_target->Rows(table) == m_source->Rows(table)) << table << " round " << round;
        EXPECT_GT(keyReads, 0u) << "round " << round;
        EXPECT_LE(keyReads, kMostDictionaryKeyReads) << "round " << round;
        // Rows go in batches of hundreds, each under one savepoint: a savepoint per row would hold a server
        // lock each until the commit.
        EXPECT_LT(savepoints, rows / 100) << "round " << round;
    }
    link->SetStatementObserver({});
}

} // namespace
