// The EDITS service through the dispatcher: the five served edits over their blocks, and any other
// function and edit type refused with -2 and reported.
#include "compile/generator/EditsService.h"
#include "compile/generator/ServiceDispatcher.h"
#include "tests/compile/generator/GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace csgen::test {
namespace {

struct EditAnswer {
    std::int32_t returnCode;
    std::int32_t errorFlag;
    std::string output; // dataLength bytes of the output
};

// Runs one edit through the dispatcher with fresh blocks. The output is filled with 'Z'
// beforehand, so a byte that the service counts in dataLength but doesn't write shows up in the
// comparison. The value is copied without a bounds check and must fit the input block.
EditAnswer Edit(std::int16_t function, std::int16_t editType, const std::string& value) {
    Environment environment;
    EditParameterBlock parameter;
    EditOutputBlock output;
    std::memset(output.data, 'Z', sizeof output.data);
    EditInputBlock input;
    EditSpareBlock spare;
    parameter.editType = editType;
    input.dataLength = std::int16_t(value.size());
    std::memcpy(input.data, value.data(), value.size());
    const ServiceEntry entry = MakeServiceEntry("EDITS", 7);
    fxxzc(entry, environment.env, MakeFunctionBlock(function),
          EditsRequest{&parameter, &output, &input, &spare});
    // A negative dataLength is raised to zero first, since the cast to size_t would turn it into a
    // huge string length.
    return {environment.env.returnCode, parameter.errorFlag,
            std::string(output.data, std::size_t(std::max<int>(output.dataLength, 0)))};
}

// The four bytes of the number as they lie in memory, to compare with an output that holds a
// binary position, not digits.
std::string Position(std::int32_t position) {
    return std::string(reinterpret_cast<const char*>(&position), sizeof position);
}

// Positions count from 1: in "  X " the X gives 3. For 50/14 trailing blanks pass, but "A B" stops
// at its blank, 2. Inputs with an embedded null are built with an explicit length, because a plain
// literal would end at the null.
TEST(EditsServiceTest, TheServedEditsAnswerInTheirBlocks) {
    const struct {
        std::int16_t function;
        std::int16_t editType;
        std::string input;
        EditAnswer expected;
    } cases[] = {
        {30, 20, "  AB C", {0, 0, "AB C  "}}, {30, 20, std::string("\0 X", 3), {0, 0, "X  "}},
        {30, 20, "    ", {0, 0, "    "}},     {70, 4, "ab1z&", {0, 0, "AB1Z&"}},
        {50, 2, "    ", {0, 0, ""}},          {50, 2, "  X ", {0, 1, Position(3)}},
        {50, 7, "A-B.Z'(/)", {0, 0, ""}},     {50, 7, std::string("A \0B", 4), {0, 0, ""}},
        {50, 7, "AB~C", {0, 1, Position(3)}}, {50, 7, "AB\"C", {0, 1, Position(3)}},
        {50, 14, "AB  ", {0, 0, ""}},         {50, 14, "A B", {0, 1, Position(2)}},
        {50, 14, "  A", {0, 1, Position(1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.function) + "/" + std::to_string(c.editType) + " '" + c.input + "'");
        const EditAnswer answer = Edit(c.function, c.editType, c.input);
        EXPECT_EQ(answer.returnCode, c.expected.returnCode);
        EXPECT_EQ(answer.errorFlag, c.expected.errorFlag);
        EXPECT_EQ(answer.output, c.expected.output);
    }
}

TEST(EditsServiceTest, AnotherFunctionOrEditTypeIsNotRecognised) {
    const std::pair<std::int16_t, std::int16_t> others[] = {{30, 10}, {50, 9}, {70, 12}, {40, 1}, {10, 10}};
    for (const auto& [function, editType] : others) {
        // Made anew before each call, so the single report belongs to this pair.
        RecordingSink sink;
        EXPECT_EQ(Edit(function, editType, "AB").returnCode, kRcNotRecognised) << function << "/" << editType;
        ASSERT_EQ(sink.reports.size(), 1u);
        EXPECT_EQ(sink.reports[0].messageId, 16746u);
        EXPECT_EQ(std::get<std::string>(sink.reports[0].arguments.at(0)), "EDITS   ");
        // The report names the function even where the edit type is what differs: 30/10 reports
        // 30.
        EXPECT_EQ(std::get<int>(sink.reports[0].arguments.at(1)), function);
    }
}

} // namespace
} // namespace csgen::test
