// Objects as large as users keep them, exported and imported into an empty system, then imported over
// themselves twice: each ends whole, the rows as the source holds them, and the import sends
// its rows in batches rather than a statement (and a savepoint) per row, so that a server at its default
// lock settings holds the whole object in one transaction.
#include "core/EDIDatabase.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "platform/base/StrUtil.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {
constexpr int kDataFormatDictionary = 400;
constexpr int kCodeList = 304;
constexpr int kMap = 500;
constexpr int kRecords = 5000;
constexpr int kFieldsPerRecord = 10;
constexpr int kControlRows = 20000;
// What an export of any size may send: each related kind read a bounded number of times.
constexpr std::size_t kExportStatements = 500;

struct LargeObject {
    const char* name;
    int rootType;
    const char* key;
    std::vector<int> included;
    // The tables whose rows the object brings, keyed by the object's name first.
    std::vector<const char*> tables;
    // The records of the exported file that must come back as they went (by their code's start): the
    // map's own header says whether it needs a compile, which an import sets.
    std::string comparedRecords;
    // Imports of the one file: into the empty system, then over what the earlier one stored.
    int imports;
};

// The records of the file that start with the text, without the file's time.
std::vector<std::string> Records(const std::string& path, const std::string& start) {
    std::vector<std::string> records;
    std::istringstream lines(FileWithoutTime(path));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(start, 0) == 0)
            records.push_back(line);
    return records;
}

void PrintTo(const LargeObject& object, std::ostream* os) {
    *os << object.name;
}

// The numbers 1 to `count` as the rows of the recursive table N(I), for an INSERT ... SELECT of both drivers.
std::string Numbers(int count) {
    return "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < " +
           std::to_string(count) + ") ";
}

class LargeObjectImport : public ImportRunSystemsTest, public ::testing::WithParamInterface<LargeObject> {
protected:
    void FillSource() override {
        m_source->AddDataFormat();
        AddLargeDictionaryItems();
        m_source->AddTransformationMap("TM1", 3, 0);
        AddControlString("TM1", kControlRows);
    }

    void Fill(const std::string& table, const std::string& columns, int count, const std::string& select) {
        m_source->Execute(Numbers(count) + "INSERT INTO " + m_source->Db().Qualified(table) + " (" + columns +
                          ") " + select);
    }

    // The dictionary DF2 of records RB1 to RB5000, each with its own ten fields FB<record>_<1..10>.
    void AddLargeDictionaryItems() {
        m_source->Insert("EDIADFDICT", "DICTIONARYNAME, DESCRIPT", "'DF2', 'Large'");
        Fill("EDIADFRECORD", "DICTIONARYNAME, RECORDNAME, RECIDINFONAME, DESCRIPT, RECORDID", kRecords,
             "SELECT 'DF2', 'RB' || I, 'RID1', 'Record ' || I, 'B' || I FROM N");
        for (int field = 1; field <= kFieldsPerRecord; ++field) {
            const std::string name = "'FB' || I || '_" + std::to_string(field) + "'";
            Fill("EDIADFRECMEM", "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
                 kRecords,
                 "SELECT 'DF2', 'RB' || I, " + std::to_string(field) + ", " + name + ", 'FIELD', 1 FROM N");
            Fill("EDIADFFIELD", "DICTIONARYNAME, FIELDNAME, DATATYPE, FIELDLEN, SENDMAP, RECEIVEMAP",
                 kRecords, "SELECT 'DF2', " + name + ", 'AN', " + std::to_string(field) + ", 0, 0 FROM N");
        }
    }

    void AddControlString(const std::string& map, int rows) {
        const std::string byte =
            TestDriver() == ScratchDatabase::Driver::PostgreSQL ? "decode('0B', 'hex')" : "X'0B'";
        Fill("EDIMAPCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS", rows,
             "SELECT '" + map + "', '20240131', '1015', 45, I, CASE WHEN I < " + std::to_string(rows) +
                 " THEN '1' ELSE '0' END, 'MP', " + byte + " FROM N");
    }

    std::string Write(CEDILogicalDB& system, const LargeObject& object, const std::string& name) {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        const std::string path = testenv::MakeTempDir("large") + "/" + name;
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        EXPECT_TRUE(ExportRoot(system, object.rootType, object.key, object.included, file))
            << m_messages->AllTexts();
        file.Close();
        return path;
    }

    BOOL Import(const std::string& path, const LargeObject& object) {
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        for (const CEIFileKeyItem& item : file.GetObjectList())
            if (item.objectType == object.rootType && item.keyName == object.key) {
                m_importer = std::make_unique<CEIImport>();
                return m_importer->ImportObject(&file, &m_target->Logical(), item.position);
            }
        ADD_FAILURE() << "no " << object.key << " in the file";
        return FALSE;
    }

    std::string Why() const {
        return (m_importer ? m_importer->GetRecordText() : std::string()) + m_messages->AllTexts();
    }

    // The table's rows of the object.
    static TableRows RowsOf(ImportSystem& system, const std::string& table, const std::string& key) {
        TableRows rows = system.Rows(table);
        std::erase_if(rows,
                      [&](const std::vector<std::string>& row) { return str::TrimRight(row[0]) != key; });
        return rows;
    }

    std::unique_ptr<CEIImport> m_importer;
};

TEST_P(LargeObjectImport, ImportsWholeInBatchesAndExportsTheSameRecords) {
    const LargeObject& object = GetParam();
    // The server as installed: its lock table holds what default settings give it.
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
        ASSERT_EQ(QueryRows(m_target->Db().Direct(), "SHOW max_locks_per_transaction"), (TableRows{{"64"}}));
    }
    // The export reads each related table a few times, never once per record.
    std::size_t statements = 0;
    CEDIDatabase* source = m_source->Logical().GetDatabaseFor(object.rootType);
    ASSERT_NE(source, nullptr);
    source->SetStatementObserver([&](const std::string&) { ++statements; });
    const std::string written = Write(m_source->Logical(), object, "source.eif");
    source->SetStatementObserver({});
    EXPECT_LT(statements, kExportStatements);
    std::size_t savepoints = 0;
    CEDIDatabase* link = m_target->Logical().GetDatabaseFor(object.rootType);
    ASSERT_NE(link, nullptr);
    std::size_t inserts = 0;
    link->SetStatementObserver([&](const std::string& sql) {
        ++statements;
        savepoints += str::StartsWith(sql, "SAVEPOINT") ? 1 : 0;
        inserts += str::StartsWith(sql, "INSERT") ? 1 : 0;
    });
    std::size_t rows = 0;
    for (const char* table : object.tables)
        rows += RowsOf(*m_source, table, object.key).size();
    for (int round = 0; round < object.imports; ++round) {
        statements = savepoints = inserts = 0;
        m_messages->Answer(IDOK);
        ASSERT_TRUE(Import(written, object)) << "round " << round << "\n" << Why();
        for (const char* table : object.tables)
            EXPECT_TRUE(RowsOf(*m_target, table, object.key) == RowsOf(*m_source, table, object.key))
                << table << " round " << round;
        // Batches of hundreds of rows, each under one savepoint. Into an empty system nothing is read per
        // record either; a replacement still reads and deletes each stored record it replaces.
        EXPECT_LT(inserts, rows / 100) << "round " << round;
        EXPECT_LT(savepoints, rows / 100) << "round " << round;
        if (round == 0) {
            EXPECT_LT(statements, rows / 20);
        }
    }
    link->SetStatementObserver({});
    const std::vector<std::string> sent = Records(written, object.comparedRecords);
    EXPECT_GT(sent.size(), rows / 2);
    EXPECT_TRUE(Records(Write(m_target->Logical(), object, "target.eif"), object.comparedRecords) == sent);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, LargeObjectImport,
    ::testing::Values(LargeObject{"DataFormatDictionary",
                                  kDataFormatDictionary,
                                  "DF2",
                                  {kCodeList},
                                  {"EDIADFRECORD", "EDIADFRECMEM", "EDIADFFIELD"},
                                  "",
                                  3},
                      LargeObject{
                          "MapControlString", kMap, "TM1", {702, 703, 706, 707}, {"EDIMAPCSTDET"}, "3C2", 3}),
    [](const ::testing::TestParamInfo<LargeObject>& info) { return std::string(info.param.name); });

} // namespace
