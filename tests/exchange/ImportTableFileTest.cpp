// The import of a release-migration table file: a whole table written by the export side is read back
// into another system with the data set's replace rules and never a question; only the tagged layout is
// taken, and a table that fails part-way is left as it was.
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"
#include "services/MessageLog.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kPartner = 200;
constexpr int kCodeList = 304;
constexpr int kCodeListEntry = 5400;
constexpr UINT kInvalidMigrationFile = 14359;

using Keys = std::vector<std::string>;

class TableFileImport : public ImportRunSystemsTest {
protected:
    void FillSource() override {
        m_source->AddStandard();
        m_source->AddPartners();
    }

    // Every row of the type on the source system, written as the export side writes a table file.
    std::string WriteTable(int objectType, int layout = kLayoutTagged) {
        const std::string path = testenv::MakeTempDir("tablefile") + "/TABLE.mig";
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, layout));
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(&m_source->Logical(), objectType, nullptr));
        EXPECT_TRUE(manager.ExportToFile(CEDIObManager::exportWholeTable, &file)) << m_messages->AllTexts();
        file.Close();
        return path;
    }

    BOOL Import(int objectType, const std::string& path, BOOL check, BOOL replace, BOOL update) {
        return m_importer.ImportTableFile(objectType, path, &m_target->Logical(), check, replace, update);
    }

    std::string Why() const {
        std::string why = m_messages->AllTexts();
        for (const std::string& line : m_statusWindow->lines)
            why += line + "\n";
        return why;
    }

    CEIImport m_importer;
};

TEST_F(TableFileImport, RefusesAFileInAnotherLayoutBeforeWritingAnything) {
    for (const int layout : {kLayoutFixed, kLayoutCsv}) {
        const std::string path = WriteTable(kPartner, layout);
        const SystemSnapshot before = m_target->Snapshot();
        EXPECT_FALSE(Import(kPartner, path, TRUE, TRUE, FALSE));
        EXPECT_EQ(m_messages->Ids().back(), kInvalidMigrationFile) << Why();
        EXPECT_NE(m_messages->AllTexts().find("File is named \"" + path + "\""), std::string::npos) << Why();
        EXPECT_EQ(m_target->Snapshot(), before) << layout;
    }
}

// The target holds partner P1 described "Old"; the file brings P1, P2 and P3 described "Partner".
struct ExistingRowCase {
    const char* name;
    BOOL check;
    BOOL replace;
    BOOL update;
    bool imported;
    const char* description; // of P1 afterwards
};

class ExistingRows : public TableFileImport, public ::testing::WithParamInterface<ExistingRowCase> {};

TEST_P(ExistingRows, FollowTheDataSetsRulesWithoutAQuestion) {
    const ExistingRowCase& c = GetParam();
    m_target->Insert("EDIPSTP", "TPNICKN, DESCRIPT", "'P1', 'Old'");
    const std::string path = WriteTable(kPartner);
    const SystemSnapshot before = m_target->Snapshot();
    EXPECT_EQ(Import(kPartner, path, c.check, c.replace, c.update) != FALSE, c.imported) << Why();
    EXPECT_TRUE(m_messages->BoxTexts().empty() || !c.imported) << Why();
    if (c.imported) {
        EXPECT_EQ(m_target->Keys(kPartner), (Keys{"P1", "P2", "P3"}));
        EXPECT_EQ(m_target->Value(kPartner, "P1", "DESCRIPT"), c.description);
    } else {
        EXPECT_EQ(m_target->Snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ExistingRows,
    ::testing::Values(ExistingRowCase{"KeptWhenNotReplaced", TRUE, FALSE, FALSE, true, "Old"},
                      ExistingRowCase{"Replaced", TRUE, TRUE, FALSE, true, "Partner"},
                      ExistingRowCase{"UpdatedInPlace", TRUE, FALSE, TRUE, true, "Partner"},
                      // Without the check every row is inserted: the existing key fails the whole table.
                      ExistingRowCase{"InsertedUncheckedCollides", FALSE, TRUE, FALSE, false, ""}),
    [](const ::testing::TestParamInfo<ExistingRowCase>& info) { return std::string(info.param.name); });

// The status window stays open after its output ends; an import run later without an output of its own
// reads the whole table.
TEST_F(TableFileImport, RunsThroughAfterAnEarlierOutputHasEnded) {
    const std::string path = WriteTable(kPartner);
    m_log->EndStatusOutput();
    ASSERT_TRUE(Import(kPartner, path, TRUE, TRUE, FALSE)) << Why();
    EXPECT_EQ(m_target->Keys(kPartner), (Keys{"P1", "P2", "P3"}));
}

TEST_F(TableFileImport, CodeListEntriesAreKnownWithoutTheirCodeListRecords) {
    ASSERT_TRUE(Import(kCodeList, WriteTable(kCodeList), TRUE, TRUE, FALSE)) << Why();
    const std::string entries = WriteTable(kCodeListEntry);
    EXPECT_EQ(FileBytes(entries).find("\n1B1"), std::string::npos) << "the file should hold entries only";
    ASSERT_TRUE(Import(kCodeListEntry, entries, FALSE, TRUE, FALSE)) << Why();
    EXPECT_EQ(m_target->Keys(kCodeListEntry), m_source->Keys(kCodeListEntry));
    EXPECT_FALSE(m_target->Keys(kCodeListEntry).empty());
}

TEST_F(TableFileImport, AFailingRecordLeavesTheTableAsItWasAndIsShown) {
    std::string bytes = FileBytes(WriteTable(kPartner));
    // The last partner loses the parenthesis that closes its last value.
    const std::size_t start = bytes.rfind("TPNICKN(P3)");
    const std::size_t lineStart = bytes.rfind('\n', start) + 1;
    const std::size_t end = bytes.find("\r\n", start);
    bytes.erase(end - 1, 1);
    const std::string damaged = bytes.substr(lineStart, end - 1 - lineStart);
    const SystemSnapshot before = m_target->Snapshot();
    EXPECT_FALSE(Import(kPartner, WriteTestFile(bytes, "TPPROF.mig"), TRUE, TRUE, FALSE));
    EXPECT_EQ(m_target->Snapshot(), before);
    const std::vector<std::string>& lines = m_statusWindow->lines;
    const auto failed = std::find(lines.begin(), lines.end(), "Failed record is:");
    ASSERT_NE(failed, lines.end()) << Why();
    ASSERT_GE(lines.end() - failed, 3) << Why();
    EXPECT_EQ(*(failed - 1), "");
    EXPECT_EQ(*(failed + 1), "");
    EXPECT_EQ(*(failed + 2), damaged);
}

} // namespace
