/*
 * Sends requests through fxxzc and checks which handler gets them, what return and reason code the
 * environment holds afterwards, and which failures are reported. A request is a service entry, a
 * function block and an argument type that fits the service; DATABASE requests are routed further,
 * by record group and function, to the handlers the environment was built with. The memory tests
 * also watch the list of large areas, which is reached without an environment, so a test must
 * leave it empty for the next one.
 */
#include "compile/generator/ServiceDispatcher.h"

#include "compile/generator/CtrlString.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/RecordHandlers.h"
#include "compile/generator/ServiceWrappers.h"
#include "platform/base/Seams.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <ctime>

namespace csgen::test {
namespace {

using ::testing::_;
using ::testing::NiceMock;

class MockDataFormat : public CDataFormatRecordHandler {
public:
    // The dispatcher compares this name with the key of a data-format request.
    explicit MockDataFormat(std::string name) : m_name(std::move(name)) {}
    MOCK_METHOD(BOOL, rtdrsfd, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtdrsse, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    std::string GetAdfName() const override { return m_name; }

private:
    std::string m_name;
};

class MockMap : public CMapRecordHandler {
public:
    MOCK_METHOD(BOOL, rtprstp, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtprasu, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtpradu, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtprssu, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtprsdd, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rtprrul, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    CDataFormatRecordHandler* GetAdf() override { return adf; }
    CDataFormatRecordHandler* adf = nullptr;
};

class MockStandard : public CStandardRecordHandler {
public:
    MOCK_METHOD(BOOL, rscrstd, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rscrtrd, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rscrsgd, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rscrded, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rscrasu, (ServiceEnvironment&, RSCB&, RSDB&), (override));
    MOCK_METHOD(BOOL, rscradu, (ServiceEnvironment&, RSCB&, RSDB&), (override));
};

RSCB ControlBlock(std::int16_t group, std::string_view key = "") {
    // Key bytes beyond the given text stay blank, so a short name arrives padded. The text must
    // fit control.key.
    RSCB control;
    std::memset(&control, ' ', sizeof control);
    control.recordGroup = group;
    std::memcpy(control.key, key.data(), key.size());
    return control;
}

TEST(ServiceTable, InitCbsNamesTheEntriesAndStoresTheDispatcher) {
    Environment e;
    EXPECT_EQ(e.env.table, &e.table);
    EXPECT_EQ(e.table.dispatcher, &fxxzc);
    // Service names are padded with blanks to 8 characters, and the cases below write them the
    // same way.
    EXPECT_EQ(std::string(e.table.entries[0].name, 8), "ENVSERV ");
    EXPECT_EQ(std::string(e.table.entries[4].name, 8), "PROFLESV");
    EXPECT_EQ(std::string(e.table.entries[21].name, 8), "SAPSERV ");
    EXPECT_EQ(e.table.entries[17].argumentCount, 12);
    EXPECT_EQ(e.table.entries[7].length, 0);
    const ServiceEntry own = MakeServiceEntry("DATABASE", 5);
    EXPECT_EQ(own.length, 32);
    EXPECT_EQ(own.argumentCount, 5);
}

// One request per row: what the dispatcher answers and which message it reports.
struct ServiceCase {
    const char* label;
    const char* service;
    std::int16_t function;
    std::int16_t group; // DATABASE requests only
    bool handlersPresent;
    std::int32_t returnCode;
    std::int32_t reasonCode;
    UINT message; // 0: none
    int line;
};

// Besides success there are three outcomes: -2 with message 16746 for a name, function or group
// that is not routed, -3 with 16747 for a routed request whose handler is absent, and 8 with
// reason 4 and no message for a data-format header (function 2) that no loader can answer. A
// member request (function 6) in the same situation gives -3.
const ServiceCase kServiceCases[] = {
    {"listed but unserved name", "PROFLESV", 1, 0, true, -2, 0, 16746, 1385},
    {"unlisted name", "NOSUCHSV", 1, 0, true, -2, 0, 16746, 1385},
    {"unknown ENVSERV function", "ENVSERV ", 9, 0, true, -2, 0, 16746, 1385},
    {"ERRORS without a log", "ERRORS  ", 2, 0, false, -3, 0, 16747, 1398},
    {"ERRORS with another function", "ERRORS  ", 3, 0, true, -2, 0, 16746, 1385},
    {"standard loader answers", "DATABASE", 1, 16, true, 0, 0, 0, 0},
    {"standard function 17 answers", "DATABASE", 17, 16, true, 0, 0, 0, 0},
    {"standard function not routed", "DATABASE", 6, 16, true, -2, 0, 16746, 1385},
    {"standard loader absent", "DATABASE", 1, 16, false, -3, 0, 16747, 1398},
    {"map loader answers", "DATABASE", 29, 48, true, 0, 0, 0, 0},
    {"map loader absent", "DATABASE", 3, 48, false, -3, 0, 16747, 1398},
    {"data-format header without any loader", "DATABASE", 2, 32, false, 8, 4, 0, 0},
    {"data-format member without any loader", "DATABASE", 6, 32, false, -3, 0, 16747, 1398},
    {"data-format function not routed", "DATABASE", 3, 32, true, -2, 0, 16746, 1385},
    {"control-string writer absent", "DATABASE", 20, 64, false, -3, 0, 16747, 1398},
    {"unknown record group", "DATABASE", 1, 99, true, -2, 0, 16746, 1385},
};

class ServiceCases : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(ServiceCases, AnswerAndReport) {
    const ServiceCase& c = GetParam();
    NiceMock<MockStandard> standard;
    NiceMock<MockMap> map;
    NiceMock<MockDataFormat> adf("ADF1");
    CHostMsgLog log;
    const bool present = c.handlersPresent;
    Environment e(present ? &adf : nullptr, present ? &map : nullptr, present ? &standard : nullptr, nullptr,
                  present ? &log : nullptr);
    RecordingSink sink;
    // Leftover codes, so that a case expecting 0 proves they were reset. The mocks return 0 by
    // default and set no codes themselves.
    e.env.returnCode = 77;
    e.env.reasonCode = 77;
    const ServiceEntry entry = MakeServiceEntry(c.service, 5);
    RSCB control = ControlBlock(c.group, "ADF1");
    RSDB data{};
    ERRORICB block{};
    std::memcpy(block.messageId, "CS0010", 6);
    std::int32_t size = 16;
    void* area = nullptr;
    // Names other than DATABASE and ERRORS get memory arguments, so those rows fail by their name
    // or function and not for want of arguments.
    const ServiceArguments arguments =
        std::string_view(c.service) == "DATABASE"   ? ServiceArguments{DatabaseRequest{&control, &data}}
        : std::string_view(c.service) == "ERRORS  " ? ServiceArguments{ErrorRequest{&block}}
                                                    : ServiceArguments{MemoryRequest{&area, &size}};
    fxxzc(entry, e.env, MakeFunctionBlock(c.function), arguments);
    EXPECT_EQ(e.env.returnCode, c.returnCode);
    EXPECT_EQ(e.env.reasonCode, c.reasonCode);
    // When no message is expected, reports from sources other than Fxxzc do not count against the
    // case. Otherwise the failure must be the sole report in the sink.
    const auto serviceFailures = std::count_if(sink.reports.begin(), sink.reports.end(),
                                               [](const Report& r) { return r.source == "Fxxzc"; });
    if (c.message == 0) {
        EXPECT_EQ(serviceFailures, 0);
        return;
    }
    ASSERT_EQ(sink.reports.size(), 1u);
    const Report& report = sink.reports[0];
    EXPECT_EQ(report.messageId, c.message);
    EXPECT_EQ(report.line, c.line);
    ASSERT_EQ(report.arguments.size(), 2u);
    EXPECT_EQ(std::get<std::string>(report.arguments[0]), c.service);
    EXPECT_EQ(std::get<int>(report.arguments[1]), c.function);
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, ServiceCases, ::testing::ValuesIn(kServiceCases), [](const auto& info) {
    // Blanks and hyphens are not allowed in test names, so they become underscores: ERRORS without
    // a log turns into ERRORS_without_a_log. Labels must stay distinct after this.
    std::string name = info.param.label;
    std::replace_if(
        name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
    return name;
});

TEST(ServiceFailureReport, ReachesTheUserThroughTheMessageService) {
    // With no RecordingSink in place the report goes on to a message box, where its text is
    // caught.
    ScriptedMessageBoxes boxes;
    Environment e;
    void* area = nullptr;
    std::int32_t size = 1;
    fxxzc(MakeServiceEntry("PROFLESV", 5), e.env, MakeFunctionBlock(1), MemoryRequest{&area, &size});
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(
        boxes.shown[0].text.find("The service name \"PROFLESV\" and function code '1' are not recognized"),
        std::string::npos)
        << boxes.shown[0].text;
}

TEST(DataFormatRouting, TheKeyNameChoosesBetweenTheEnvironmentAndTheMapLoader) {
    // The environment's loader answers when the key equals its name, trailing blanks aside.
    // Neither the longer ADF10 nor the shorter ADF matches. Requests that do not match go to the
    // map's loader whatever its name: the one called OTHER also receives ADF10 and ADF.
    struct Row {
        const char* key;
        bool environmentLoaderAnswers;
    } rows[] = {
        {"ADF1", true}, {"ADF1            ", true}, {"ADF10", false}, {"ADF", false}, {"OTHER", false}};
    for (const Row& row : rows) {
        // New mocks for each row, because their call counts are checked when they are destroyed.
        NiceMock<MockDataFormat> own("ADF1");
        NiceMock<MockDataFormat> mapsOwn("OTHER");
        NiceMock<MockMap> map;
        map.adf = &mapsOwn;
        Environment e(&own, &map);
        EXPECT_CALL(own, rtdrsse(_, _, _)).Times(row.environmentLoaderAnswers ? 1 : 0);
        EXPECT_CALL(mapsOwn, rtdrsse(_, _, _)).Times(row.environmentLoaderAnswers ? 0 : 1);
        RSCB control = ControlBlock(kGroupDataFormat, row.key);
        RSDB data{};
        fxxzc(e.table.entries[kEntryDatabase], e.env, MakeFunctionBlock(6), DatabaseRequest{&control, &data});
        EXPECT_EQ(e.env.returnCode, 0) << row.key;
    }
}

TEST(MemoryService, HeapUpTo64512BytesAndTheLargeAreaListAbove) {
    Environment e;
    // 64512 is the largest size here that stays off the list, and 64513 enters it. A request for 0
    // bytes still gives a non-null area.
    struct Row {
        std::int32_t size;
        int liveWhileHeld;
    } rows[] = {{0, 0}, {1, 0}, {64512, 0}, {64513, 1}, {200000, 1}};
    for (const Row& row : rows) {
        void* area = nullptr;
        std::int32_t size = row.size;
        fxxzc(e.table.entries[0], e.env, MakeFunctionBlock(kFxxGetm), MemoryRequest{&area, &size});
        ASSERT_EQ(e.env.returnCode, 0);
        ASSERT_NE(area, nullptr);
        const auto* bytes = static_cast<const unsigned char*>(area);
        EXPECT_TRUE(std::all_of(bytes, bytes + row.size, [](unsigned char b) { return b == 0; }));
        EXPECT_EQ(GetLargeAreaList().live, row.liveWhileHeld) << row.size;
        fxxzc(e.table.entries[0], e.env, MakeFunctionBlock(kFxxFrem), MemoryRequest{&area, &size});
        EXPECT_EQ(GetLargeAreaList().live, 0);
        EXPECT_TRUE(GetLargeAreaList().slots.empty());
    }
}

TEST(MemoryService, LargeAreasFreedInEitherOrderLeaveTheListEmpty) {
    // With true, two areas take two slots, freeing first leaves live at 1, and third moves into
    // the emptied slot, so there are 2 slots and not 3. The other pass empties the slot of second
    // instead. The slots go once nothing is live.
    for (bool obtainedOrder : {true, false}) {
        Environment e;
        std::int32_t size = 100000;
        void* first = FxxGetm(e.env, size);
        void* second = FxxGetm(e.env, size);
        EXPECT_EQ(GetLargeAreaList().live, 2);
        FxxFrem(obtainedOrder ? first : second, size);
        EXPECT_EQ(GetLargeAreaList().live, 1);
        void* third = FxxGetm(e.env, size); // reuses the emptied slot
        EXPECT_EQ(GetLargeAreaList().slots.size(), 2u);
        FxxFrem(third, size);
        FxxFrem(obtainedOrder ? second : first, size);
        EXPECT_EQ(GetLargeAreaList().live, 0);
        EXPECT_TRUE(GetLargeAreaList().slots.empty());
    }
}

TEST(MemoryService, ExhaustionAnswersNullWithReturnCode4) {
    Environment e;
    // One size for the heap and one for the large area list.
    for (std::int32_t size : {100, 100000}) {
        FailMemoryFrom failing(1);
        // Stale values, so the reason of 0 and the null pointer are known to be written.
        e.env.reasonCode = 9;
        void* area = reinterpret_cast<void*>(1);
        fxxzc(e.table.entries[0], e.env, MakeFunctionBlock(kFxxGetm), MemoryRequest{&area, &size});
        EXPECT_EQ(area, nullptr);
        EXPECT_EQ(e.env.returnCode, 4);
        EXPECT_EQ(e.env.reasonCode, 0);
    }
    // The forced failure ended with the loop body, so the negative size is refused on its own
    // account.
    EXPECT_EQ(FxxGetm(e.env, -1), nullptr);
    EXPECT_EQ(GetLargeAreaList().live, 0);
}

TEST(HostTime, DateAndTimeDigitsOfTheLocalClock) {
    Environment e;
    // The clock is read before and after, since a second may pass during the call, and the answer
    // must match one of the two. That works as long as no more than one second boundary is crossed
    // in between.
    const std::time_t before = std::time(nullptr);
    char date[8];
    char time[6];
    ASSERT_EQ(GetHostDateTime(e.env, &date, &time), 0);
    const std::time_t after = std::time(nullptr);
    char expectedBefore[16];
    char expectedAfter[16];
    std::tm local{};
    std::strftime(expectedBefore, sizeof expectedBefore, "%Y%m%d%H%M%S", localtime_r(&before, &local));
    std::strftime(expectedAfter, sizeof expectedAfter, "%Y%m%d%H%M%S", localtime_r(&after, &local));
    const std::string got = std::string(date, 8) + std::string(time, 6);
    EXPECT_TRUE(got == expectedBefore || got == expectedAfter) << got;
    EXPECT_EQ(e.table.entries[0].argumentCount, 4);
    ASSERT_EQ(GetHostDateTime(e.env, nullptr, &time), 0); // either buffer may be left out
}

TEST(AllocWorkAreas, AFailureLeavesTheEarlierAreasAndNullsTheRest) {
    Environment e;
    // The 0 ends the sizes. The slots start non-null, so the nulls found later were written by the
    // call.
    const std::array<std::int32_t, 4> sizes{64, 128, 256, 0};
    std::array<void*, 3> slots{reinterpret_cast<void*>(1), reinterpret_cast<void*>(1),
                               reinterpret_cast<void*>(1)};
    {
        // The first area is obtained and the second request fails. The forced failure ends with
        // this block, before the release.
        FailMemoryFrom failing(2);
        EXPECT_EQ(AllocWorkAreas(e.env, 0, 0, slots, sizes), 4);
    }
    EXPECT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[2], nullptr);
    EXPECT_EQ(e.env.returnCode, 4);
    EXPECT_EQ(e.env.reasonCode, 0);
    // The caller still has to release what was obtained; slots that are already null are accepted.
    EXPECT_EQ(AllocWorkAreas(e.env, 1, 0, slots, sizes), 0);
}

TEST(AllocWorkAreas, IndirectSlotsAndAZeroEndedSizeList) {
    Environment e;
    void* first = nullptr;
    void* second = nullptr;
    void* untouched = reinterpret_cast<void*>(1);
    // With 1 as the third argument the slots hold addresses of pointers, and the areas are stored
    // through them. The sizes end after two, so untouched keeps its value. 70000 is above 64512
    // and goes to the large area list, 16 does not, so live becomes 1.
    std::array<void*, 3> slots{&first, &second, &untouched};
    const std::array<std::int32_t, 3> sizes{70000, 16, 0};
    EXPECT_EQ(AllocWorkAreas(e.env, 0, 1, slots, sizes), 0);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(untouched, reinterpret_cast<void*>(1));
    EXPECT_EQ(GetLargeAreaList().live, 1);
    EXPECT_EQ(AllocWorkAreas(e.env, 1, 1, slots, sizes), 0);
    EXPECT_EQ(GetLargeAreaList().live, 0);
}

TEST(AllocWorkAreas, MoreSizesThanSlotsFailAfterFillingTheSlots) {
    Environment e;
    std::array<void*, 2> slots{};
    // Three sizes for two slots: both slots are filled although the call answers 4, so the areas
    // must still be released, and the same list of sizes is accepted for that.
    const std::array<std::int32_t, 4> sizes{16, 16, 16, 0};
    EXPECT_EQ(AllocWorkAreas(e.env, 0, 0, slots, sizes), 4);
    EXPECT_EQ(e.env.returnCode, 4);
    EXPECT_NE(slots[0], nullptr);
    EXPECT_NE(slots[1], nullptr);
    EXPECT_EQ(AllocWorkAreas(e.env, 1, 0, slots, sizes), 0);
}

} // namespace
} // namespace csgen::test
