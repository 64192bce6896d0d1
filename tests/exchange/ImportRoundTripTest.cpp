// Round trip through each layout: the realistic fixture written by the core export walk, imported into an
// empty system, written again from there.
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// Runs once per layout, which the test parameter supplies to PrepareFile. Export writes a fixed
// sequence of root objects from whichever system it is given, so the source's file and the
// target's file can be compared as whole texts; the tables of both systems are then compared as
// well.
class ImportRoundTrip : public TwoSystemsTest, public ::testing::WithParamInterface<int> {
protected:
    std::string Export(ImportSystem& system, const std::string& name) {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        const std::string path = testenv::MakeTempDir("roundtrip") + "/" + name;
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, GetParam()));
        // The braces list the related kinds to write along with the root, here the code lists
        // (304) of dictionary D1. Both exports share this order of roots, since a different one
        // would make the files differ.
        EXPECT_TRUE(ExportRoot(system.Logical(), 300, "D1", {304}, file)) << m_messages->AllTexts();
        EXPECT_TRUE(ExportRoot(system.Logical(), 400, "DF1", {401, 304}, file)) << m_messages->AllTexts();
        for (const char* partner : {"P1", "P2", "P3"})
            EXPECT_TRUE(ExportRoot(system.Logical(), 200, partner, {}, file)) << m_messages->AllTexts();
        EXPECT_TRUE(ExportRoot(system.Logical(), 108, "UE1", {}, file)) << m_messages->AllTexts();
        file.Close();
        return path;
    }
};

TEST_P(ImportRoundTrip, FileAndTablesComeBackUnchanged) {
    m_source->AddStandard();
    m_source->AddDataFormat();
    m_source->AddPartners();
    const std::string written = Export(*m_source, "written.eif");
    CEIFile file;
    ASSERT_TRUE(file.OpenImport(written)) << m_messages->AllTexts();
    for (const CEIFileKeyItem& root : file.GetRootList()) {
        // A new importer for each root, so no importer state carries over; a root that fails is
        // reported and the rest still run.
        CEIImport importer;
        EXPECT_TRUE(importer.ImportObject(&file, &m_target->Logical(), root.position))
            << root.keyName << "\n"
            << importer.GetRecordText() << m_messages->AllTexts();
    }
    file.Close();
    const std::string again = Export(*m_target, "again.eif");
    EXPECT_EQ(FileWithoutTime(again), FileWithoutTime(written));
    const SystemSnapshot source = m_source->Snapshot();
    const SystemSnapshot target = m_target->Snapshot();
    // Goes by the source's tables: at() throws if the target's snapshot lacks one, while a table
    // found only in the target would go unnoticed.
    for (const auto& [table, rows] : source)
        EXPECT_EQ(target.at(table), rows) << table;
}

INSTANTIATE_TEST_SUITE_P(Layouts, ImportRoundTrip,
                         ::testing::Values(kLayoutTagged, kLayoutFixed, kLayoutCsv));

} // namespace
