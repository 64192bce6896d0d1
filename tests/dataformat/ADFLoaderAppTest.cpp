// The data-format loaders on the running program's system: the sample format loaded into both record forms
// and read back by the generator's record requests through the dispatcher, as a compile reads it.
#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/ServiceDispatcher.h"
#include "core/EDIObject.h"
#include "dataformat/DTADF.h"
#include "dataformat/OldADF.h"
#include "shell/EDIApp.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace dfapp;
using namespace csgen;

// The record a request answers (from offset 16 of the area, as many bytes as asked), or the environment's
// codes when it answers none.
std::string Ask(CDataFormatRecords& records, std::int16_t function, const std::string& list, const char* seq,
                bool longForm, std::size_t bytes) {
    ServiceEnvironment environment{};
    ServiceTable table{};
    InitCbs(environment, table, &records, nullptr, nullptr, nullptr, nullptr);
    struct {
        RSCB control;
        std::array<char, 600> area;
    } blocks{};
    blocks.control.recordGroup = kGroupDataFormat;
    std::memset(blocks.control.key, ' ', sizeof blocks.control.key);
    std::memcpy(blocks.control.key, "ORDERS", 6);
    std::memcpy(blocks.control.key + 16, list.data(), list.size());
    // A request without a sequence leaves those key bytes blank.
    const std::string_view sequence = std::string_view(seq).substr(0, 3);
    std::memcpy(blocks.control.key + (longForm ? 46 : 32), sequence.data(), sequence.size());
    auto& data = *reinterpret_cast<RSDB*>(blocks.area.data());
    data.length = std::int16_t(longForm ? (function == 2 ? 524 : 132) : (function == 2 ? 368 : 72));
    fxxzc(MakeServiceEntry("DATABASE", 5), environment, FunctionBlock{4, function},
          DatabaseRequest{&blocks.control, &data});
    if (environment.returnCode != 0)
        return "rc " + std::to_string(environment.returnCode) + " reason " +
               std::to_string(environment.reasonCode);
    return std::string(blocks.area.data() + 16, bytes);
}

class ADFLoaderAppTest : public SampleSystemAppTest {};

TEST_F(ADFLoaderAppTest, TheSampleFormatLoadsIntoBothFormsAndAnswersTheGenerator) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem(kSystem);
        ASSERT_NE(system, nullptr);
        EDIObjectContext context{nullptr, system};
        const std::string dictionary = DataFormatFixture::kSampleDictionary;

        COldADF shortLoader;
        ASSERT_TRUE(shortLoader.LoadADF(&context, dictionary, "ORDERS", 0));
        CDataFormatRecords shortRecords(shortLoader);
        EXPECT_EQ(shortRecords.GetAdfName(), "ORDERS");
        EXPECT_EQ(Ask(shortRecords, 2, "", "", false, 16), "ORDERS          ");
        // The loops ORDER and LINES stand for their first records; a field repeated across records is
        // numbered.
        const struct {
            const char* list;
            const char* seq;
            const char* nameAndTag; // bytes 36 to 53
        } shortEntries[] = {
            {"ORDERS", "001", "ORDHDR          ST"},
            {"ORDHDR", "005", "ORDLINE         ST"},
            {"ORDLINE", "000", "02              SH"},
            {"ORDLINE", "001", "RECTYPE1        CH"},
        };
        for (const auto& entry : shortEntries)
            EXPECT_EQ(Ask(shortRecords, 6, entry.list, entry.seq, false, 56).substr(36, 18), entry.nameAndTag)
                << entry.list << entry.seq;
        EXPECT_EQ(Ask(shortRecords, 6, "LINES", "000", false, 56), "rc 8 reason 0");

        CDTADF longLoader;
        ASSERT_TRUE(longLoader.LoadADF(&context, dictionary, "ORDERS", 1));
        CDataFormatRecords longRecords(longLoader);
        EXPECT_EQ(Ask(longRecords, 2, "", "", true, 16), "ORDERS          ");
        EXPECT_EQ(Ask(longRecords, 6, "LINES", "001", true, 114).substr(50, 30),
                  "ORDLINE                       ");
        EXPECT_EQ(Ask(longRecords, 6, "LINES", "003", true, 114), "rc 8 reason 4");
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(app.BoxTexts(), std::vector<std::string>{});
}

} // namespace
