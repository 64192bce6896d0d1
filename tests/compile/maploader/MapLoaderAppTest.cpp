// The map loader on the running program's system: no user command loads a map on its own (the send and
// receive compile does), so a map saved through the program's object manager is loaded on the program's own
// system and its records are read back.
#include "compile/maploader/OldMap.h"
#include "core/EDILogicalDB.h"
#include "shell/EDIApp.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace dfapp;
using SU = maprec::SegmentUsageRecord;
using EU = maprec::ElementUsageRecord;

class MapLoaderAppTest : public SampleSystemAppTest {
protected:
    // The standards have to be in the database before the program starts, because both saving and
    // loading the map rely on them.
    void AddRows(DataFormatFixture&, CDatabase& db) override { maploader::WriteStandards(db, ""); }
};

TEST_F(MapLoaderAppTest, AMapSavedInTheProgramLoadsOnItsSystem) {
    RunningApp<CEDIApp> app;
    // The body is set here and runs during RunProgram below. A failed ASSERT only leaves this
    // lambda, so the exit code and the box texts are still checked afterwards.
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(maploader::SaveMap(
            *system, {.name = "APPMAP",
                      .segments = {{.table = 1, .position = 40, .occurrence = 1},
                                   {.table = 1, .position = 40, .occurrence = 2, .qualifyingOccurrence = 2}},
                      .elements = {{.table = 1,
                                    .position = 40,
                                    .occurrence = 2,
                                    .elementPosition = 2,
                                    .path = "ORDTRL",
                                    .translationTable = "XLATE"}}}));
        COldMap loader;
        ASSERT_TRUE(loader.LoadMap(system, "APPMAP")) << loader.GetLoadError();
        // Sequence 4 is the base usage of the segment at position 40. Its second occurrence is
        // added behind the five base usages, hence the link to 6.
        const maploader::MapAnswer base = maploader::Ask(loader, 7, 4);
        ASSERT_EQ(base.returnCode, 0);
        const SU first = maploader::RecordAt<SU>(base.records);
        // The segment id fills eight characters without a terminator. "YN" then says selected, but
        // with no element mapped in this occurrence.
        EXPECT_EQ(std::string(first.SEGID, 8) + first.SELECTED + first.GENFLAG, "REF     YN");
        EXPECT_EQ(first.NXTSGOCC, 6);
        const maploader::MapAnswer extension = maploader::Ask(loader, 5, 6);
        ASSERT_EQ(extension.count, 1);
        const SU second = maploader::RecordAt<SU>(extension.records);
        // Type "N" qualifies by occurrence number, here 2, written left-aligned. GENFLAG is "Y"
        // because the element mapping belongs to this occurrence.
        EXPECT_EQ(std::string(1, second.SGQUATYP) + std::string(second.SEGQUAL, 2) + second.GENFLAG, "N2 Y");
        const maploader::MapAnswer elements = maploader::Ask(loader, 6, 6, 0, "REF");
        ASSERT_EQ(elements.count, 2);
        // Records are indexed from 0, so index 1 is the element at position 2.
        const EU mapped = maploader::RecordAt<EU>(elements.records, 1);
        EXPECT_EQ(std::string(1, mapped.SELECTED) + mapped.RULES, "YY");
        // The rule is requested after the elements of usage 6, whose request builds it.
        const maploader::MapAnswer rule = maploader::Ask(loader, 29, 6, 2);
        ASSERT_EQ(rule.returnCode, 0);
        EXPECT_EQ(std::string(maploader::RecordAt<maprec::RuleRecord>(rule.records).TRNSLN, 8), "XLATE   ");
    };
    EXPECT_EQ(RunProgram(), 0);
    // Any message box the program showed would be listed here, even if the load itself succeeded.
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
