// The data-format control string on the running program's system: no user command compiles a format on
// its own (the data transformation compile does, for each format of its map), so the program's own system
// compiles the fixture format into EDICSTX and the decoder reads it back.
#include "core/EDILogicalDB.h"
#include "shell/EDIApp.h"
#include "tests/compile/ADFControlStringFixture.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tools/csdump/ControlStringDump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace dfapp;

class ADFControlStringAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        dfcs::WriteOrdFormat(fixture, db, "EDIADFHEADER");
    }
};

TEST_F(ADFControlStringAppTest, TheProgramsSystemCompilesTheFormatIntoItsStoredRows) {
    std::ifstream in(std::string(VL_TEST_DATA) + dfcs::kGoldenFile, std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(golden.empty());
    RunningApp<CEDIApp> app;
    app.whileRunning = [&golden](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        ASSERT_EQ(dfcs::CompileFormat(*system, DataFormatFixture::kSampleDictionary, dfcs::kFormat,
                                      system->GetPlatform()),
                  0);
        std::vector<StoredControlStringRow> rows;
        std::string text;
        std::string error;
        ASSERT_TRUE(ReadControlStringRows(*system, "EDICSTX", dfcs::kFormat, "DF", rows, error)) << error;
        EXPECT_TRUE(DumpControlString("DF  ", rows, system->GetPlatform(), text, error)) << error;
        EXPECT_EQ(text, golden) << system->GetPlatform();
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(StoredRows("SELECT MAPID, CSLINUM, CSCONT, CSBYTES, CSTYPE FROM EDICSTX"),
              (TextRows{{"ORD", "1", "0", "1656", "DF"}}));
}

} // namespace
