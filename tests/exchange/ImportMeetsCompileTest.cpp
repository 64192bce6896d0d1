// An import that brings a data format's control string and a compile that stores that control string, at
// the same time in two processes on one system of the PostgreSQL test server, round after round: both end
// cleanly, and the string stored is whole, one writer's rows after the other's.
#include "compile/StoredControlStringSet.h"
#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
constexpr int kMap = 500;
constexpr int kDataFormatControlString = 706;
constexpr int kRounds = 25;
constexpr int kControlRows = 40;
// Set in the helper process: the data source of the system it compiles on, and the file that holds it (the
// helper's own test set-up gives it data sources of its own).
constexpr const char* kCompileSystemVariable = "VL_TURN_TEST_SYSTEM";
constexpr const char* kDataSourcesVariable = "VL_TURN_TEST_ODBCINI";

// The data format F1's control string as a compile stores it: every row replaced, in one transaction.
bool StoreCompiledString(CEDILogicalDB& system, const std::string& stamp) {
    CStoredControlStringSet set;
    if (!set.Open(system, kDataFormatControlString, "F1", "DF  ") || !set.MarkAllRowsDeleted())
        return false;
    for (int row = 1; row <= kControlRows; ++row) {
        csgen::ControlStringRow added;
        added.mapId = "F1";
        added.genDate = "20250101";
        added.genTime = stamp;
        added.csBytes = 45;
        added.csLinum = std::int16_t(row);
        added.csCont = row < kControlRows ? "1" : "0";
        added.csType = "DF  ";
        added.strings = {std::byte{0x0C}};
        if (!set.AddRow(added))
            return false;
    }
    CStoredControlStringSet* sets[] = {&set};
    return CStoredControlStringSet::SaveAll(system, sets) != FALSE;
}

class ImportMeetsCompile : public TwoSystemsTest {};

TEST_F(ImportMeetsCompile, BothEndCleanlyRoundAfterRound) {
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one transaction write at a time";
    m_source->AddDataFormat();
    m_source->AddTransformationMap("TM1", 3, 2);
    for (int row = 1; row <= kControlRows; ++row)
        m_source->Insert("EDICSTX", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
                         "'F1', '20240131', '1015', 45, " + std::to_string(row) + ", '" +
                             (row < kControlRows ? "1" : "0") + "', 'DF', decode('0B', 'hex')");
    CEIFile written;
    written.SetHeaderClock(TestHeaderTime);
    const std::string path = testenv::MakeTempDir("turns") + "/map.eif";
    ASSERT_TRUE(written.OpenPath(path, TRUE));
    ASSERT_TRUE(written.PrepareFile(nullptr, kLayoutTagged));
    ASSERT_TRUE(ExportRoot(m_source->Logical(), kMap, "TM1", {400, 401, 402, 5531, 702, 706}, written))
        << m_messages->AllTexts();
    written.Close();
    ASSERT_NE(FileBytes(path).find("CSTYPE(DF)"), std::string::npos) << "the file brings F1's string";

    // The compiles run in a second process, this program again with the helper test below.
    const std::string log = testenv::MakeTempDir("turns") + "/compiles.log";
    const std::string command = std::string(kCompileSystemVariable) + "=" + m_target->Db().DataSource() +
                                " " + kDataSourcesVariable + "=" + std::getenv("ODBCINI") + " /proc/" +
                                std::to_string(getpid()) +
                                "/exe --gtest_also_run_disabled_tests "
                                "--gtest_filter=ImportMeetsCompileHelper.DISABLED_CompileRounds >" +
                                log + " 2>&1";
    int compiles = -1;
    std::thread compiling([&] { compiles = std::system(command.c_str()); });
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
        CEIFile file;
        ASSERT_TRUE(file.OpenImport(path));
        for (const CEIFileKeyItem& item : file.GetObjectList())
            if (item.objectType == kMap) {
                m_messages->Answer(IDOK);
                CEIImport importer;
                if (!importer.ImportObject(&file, &m_target->Logical(), item.position)) {
                    ++failed;
                    ADD_FAILURE() << "round " << round << ": " << importer.GetRecordText()
                                  << m_messages->AllTexts();
                }
            }
    }
    compiling.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(compiles, 0) << FileBytes(log);
    // Whole: one writer's rows, numbered without a gap.
    const TableRows rows = m_target->Rows("EDICSTX");
    ASSERT_EQ(rows.size(), std::size_t(kControlRows));
    const std::size_t genTime = 2;
    for (const std::vector<std::string>& row : rows)
        EXPECT_EQ(row[genTime], rows.front()[genTime]) << ::testing::PrintToString(rows);
}

// The second process of the test above: compiles of F1 into the system the variable names.
TEST(ImportMeetsCompileHelper, DISABLED_CompileRounds) {
    const char* dataSource = std::getenv(kCompileSystemVariable);
    const char* dataSources = std::getenv(kDataSourcesVariable);
    ASSERT_TRUE(dataSource != nullptr && dataSources != nullptr);
    const testenv::ScopedEnv sameDataSources("ODBCINI", dataSources);
    RecordedMessages messages;
    CEDILogicalDB system;
    ASSERT_TRUE(system.SetDefinition("COMPILER", dataSource, ""));
    for (int round = 0; round < kRounds * 2; ++round)
        ASSERT_TRUE(StoreCompiledString(system, std::to_string(1000 + round))) << messages.AllTexts();
}

} // namespace
