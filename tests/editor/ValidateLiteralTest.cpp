// The host literal record and its check: the record's bytes, what the edit unit is given, and the host
// message reported when the edit unit refuses the literal.

#include "compile/literal/ValidateLiteral.h"
#include "compile/generator/MessageServiceSink.h"
#include "compile/literal/LiteralEditUnit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Checks how a literal record is laid out in bytes and how its validator deals with the edit unit.
// MakeLiteralRecord builds the record, CValidateLiteral passes it to the installed edit unit, and
// a refusal comes back out through the message sink. FakeEditUnit stands in for the edit unit: it
// stores its input in g_input and answers from g_answerId and g_answerValue. The edit unit and the
// sink are process-wide settings, so each test that replaces them also has to put them back.
std::string Bytes(const LiteralRecord& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Cuts before it fills, so the result is exactly width characters for short and long text alike:
// "AN" at width 4 gives "AN" and two blanks.
std::string Padded(std::string_view text, std::size_t width) {
    std::string field(text.substr(0, width));
    field.resize(width, ' ');
    return field;
}

TEST(LiteralRecordTest, FieldsAreBlankFilledAndCutToTheirWidths) {
    const std::string_view accumulators[] = {"G1", "MA", "T0", "A"};
    const std::string longName(40, 'N');
    const std::string longLiteral(90, 'L');
    struct RecordCase {
        LiteralRecord record;
        std::string bytes;
    };
    // The widths are 16, 30, 2, 16, 80 and 1, which add up to the 145 bytes checked below.
    // Accumulators take two bytes each, so the lone "A" becomes "A " and four of them fill 8 of
    // the 16 bytes.
    const RecordCase cases[] = {
        {MakeLiteralRecord("", "CUSTNO", "AN", {}, "ACME", 'S'),
         Padded("", 16) + Padded("CUSTNO", 30) + "AN" + Padded("", 16) + Padded("ACME", 80) + "S"},
        {MakeLiteralRecord("ORDERS", "BEG03", "ID", accumulators, "&DATE", 'R'),
         Padded("ORDERS", 16) + Padded("BEG03", 30) + "ID" + "G1MAT0A " + Padded("", 8) +
             Padded("&DATE", 80) + "R"},
        {MakeLiteralRecord("MAPNAMETOOLONGFOR16", longName, "N", {}, longLiteral, 'S'),
         "MAPNAMETOOLONGFO" + std::string(30, 'N') + "N " + Padded("", 16) + std::string(80, 'L') + "S"},
    };
    for (const RecordCase& c : cases) {
        // Bytes reads the raw object, so padding added between members would show up here as a
        // larger size.
        EXPECT_EQ(Bytes(c.record).size(), 145u);
        EXPECT_EQ(Bytes(c.record), c.bytes);
    }
}

struct Report {
    UINT id;
    std::vector<csgen::MessageArgument> arguments;
};

// Installs itself for its own lifetime. The destructor sets the sink to null and does not bring
// back an earlier one, so two of these must not overlap.
class RecordingSink : public csgen::IMessageServiceSink {
public:
    RecordingSink() { csgen::SetMessageServiceSink(this); }
    ~RecordingSink() override { csgen::SetMessageServiceSink(nullptr); }
    void ReportMessage(std::string_view, int, UINT id,
                       std::span<const csgen::MessageArgument> arguments) override {
        // The span does not own its elements, so they are copied to stay readable after the call
        // returns.
        reports.push_back({id, {arguments.begin(), arguments.end()}});
    }
    std::vector<Report> reports;
};

// The edit unit of these tests: remembers its input and answers with the host message set by the test.
LiteralCheckInput g_input;
std::string g_answerId;
std::string g_answerValue;

void FakeEditUnit(csgen::ServiceEnvironment& environment, const LiteralCheckInput& input,
                  LiteralCheckResult& result) {
    EXPECT_NE(environment.hostMessageLog, nullptr);
    g_input = input;
    // An empty id means the literal is accepted, and result is left as the caller passed it.
    if (g_answerId.empty())
        return;
    // The length copied is that of the field, not of the string, so a test's id has to supply that
    // many bytes. The value below is copied without a terminator and must fit into result.values.
    std::memcpy(result.messageId, g_answerId.data(), sizeof result.messageId);
    result.valueCount = g_answerValue.empty() ? 0 : 1;
    std::memcpy(result.values, g_answerValue.data(), g_answerValue.size());
}

class ValidateLiteralTest : public testing::Test {
protected:
    void SetUp() override {
        m_installed = GetLiteralEditUnit();
        SetLiteralEditUnit(FakeEditUnit);
    }
    // The answers are globals and outlive the fixture; an id left behind would make the next
    // test's literal be refused.
    void TearDown() override {
        SetLiteralEditUnit(m_installed);
        g_answerId.clear();
        g_answerValue.clear();
    }
    LiteralEditUnit m_installed = nullptr;
    RecordingSink sink;
    CValidateLiteral validator;
};

TEST_F(ValidateLiteralTest, TheEditUnitGetsTheRecordWithTheOptionCharacters) {
    const std::string_view accumulators[] = {"G1", "MA"};
    const LiteralRecord record =
        MakeLiteralRecord("ORDERS", "A_NAME_LONGER_THAN_16", "AN", accumulators, "&E", 'S');
    EXPECT_TRUE(validator.Validate(record));
    EXPECT_EQ(std::string(g_input.owner, 16), Padded("ORDERS", 16));
    // The record keeps 30 characters of the name, but the edit unit's field takes 16, so "AN_16"
    // is lost.
    EXPECT_EQ(std::string(g_input.name, 16), "A_NAME_LONGER_TH");
    EXPECT_EQ(std::string(g_input.dataType, 2), "AN");
    EXPECT_EQ(std::string(&g_input.attributes[0][0], 16), Padded("G1MA", 16));
    EXPECT_EQ(std::string(g_input.literal, 80), Padded("&E", 80));
    EXPECT_EQ(g_input.kind, 'S');
    // No loop is given, and the field then holds zero bytes, not the blanks used in the record's
    // fields.
    EXPECT_EQ(std::string(g_input.loopId, 6), std::string(6, '\0'));
    EXPECT_EQ(g_input.noValueAllowed, 'Y');
    EXPECT_EQ(g_input.yesNoIndicator, 'N');
    EXPECT_TRUE(sink.reports.empty());
}

TEST_F(ValidateLiteralTest, ARefusalReportsTheHostMessage) {
    struct RefusalCase {
        const char* hostId;
        const char* value;
        UINT messageId;
        const char* argument;
    };
    // The first two host ids have message numbers of their own. The last has none, so it ends in
    // 16717 with the host id itself as the argument. A null argument means the arguments are not
    // checked.
    const RefusalCase cases[] = {
        {"TP0032", "", 16102, nullptr},
        {"TP0420", "&BOGUS", 16125, "&BOGUS"},
        {"XX9999", "", 16717, "XX9999"},
    };
    const LiteralRecord record = MakeLiteralRecord("", "FIELD", "AN", {}, "&BOGUS", 'S');
    for (const RefusalCase& c : cases) {
        // The sink lives through all cases, so it is emptied for the count below to cover one case
        // only.
        sink.reports.clear();
        g_answerId = c.hostId;
        g_answerValue = c.value;
        EXPECT_FALSE(validator.Validate(record)) << c.hostId;
        ASSERT_EQ(sink.reports.size(), 1u) << c.hostId;
        EXPECT_EQ(sink.reports[0].id, c.messageId);
        if (c.argument) {
            EXPECT_EQ(std::get<std::string>(sink.reports[0].arguments.at(0)), c.argument);
        }
    }
}

// Does not use the fixture, whose SetUp would install the fake. The unit is put back by hand at
// the end, and the checks are EXPECT so that a failed one still lets that line run.
TEST(ValidateLiteralWithoutEditUnitTest, EveryLiteralPasses) {
    const LiteralEditUnit installed = GetLiteralEditUnit();
    SetLiteralEditUnit(nullptr);
    RecordingSink sink;
    CValidateLiteral validator;
    EXPECT_TRUE(validator.Validate(MakeLiteralRecord("", "FIELD", "AN", {}, "&NOTHING", 'R')));
    EXPECT_TRUE(sink.reports.empty());
    SetLiteralEditUnit(installed);
}

} // namespace
