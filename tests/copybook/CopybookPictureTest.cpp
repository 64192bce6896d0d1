// Data type and length of a field from its PICTURE and USAGE, with the PICTURE warnings.
#include "tests/copybook/CopybookFixture.h"

#include <gtest/gtest.h>

using namespace copybooktest;

namespace {
// The clauses are pasted between the field name and the closing period. An empty warnings list
// means that no message at all may appear.
struct PictureCase {
    const char* clauses; // of field F in record R
    const char* dataType;
    int length;
    std::vector<int> warnings;
};

// GoogleTest finds this overload by argument lookup and prints the clauses when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.clauses;
}

// V and S take no room, even with SEPARATE, while an edited picture counts its point: ZZ9.99 is 6
// long. Packed fields hold two digits a byte plus a sign half: 4 digits need 3 bytes. Binary
// fields go by total digits: 4 take 2 bytes, 5 + 1 take 4, and 9 already take 8. Most refused
// pictures fall back to length 1, and an overlong repeat count is held at 2147483647.
const PictureCase kPictureCases[] = {
    {"PIC X(10)", "CH", 10, {}},
    {"PIC xx", "CH", 2, {}},
    {"PIC A(4)", "A", 4, {}},
    {"PIC A9", "AN", 2, {}},
    {"PIC 9(5)", "N", 5, {}},
    {"PIC 9(3)V99", "N2", 5, {}},
    {"PIC S999", "ZD", 3, {}},
    {"PIC S9V99 SIGN TRAILING", "Z2", 3, {}},
    {"PIC S9(3)V9 SIGN LEADING", "L1", 4, {}},
    {"PIC S9(3) SIGN LEADING", "L0", 3, {}},
    {"PIC S9(5)V99 SIGN LEADING SEPARATE", "N2", 7, {}},
    {"PIC S9(5) SIGN LEADING SEPARATE", "N", 5, {}},
    {"PIC S9(3) SIGN TRAILING SEPARATE", "CH", 3, {}},
    {"PIC ZZ9.99", "R2", 6, {}},
    {"PIC +9(3).9", "R1", 6, {}},
    {"PIC S9(7)V99 COMP-3", "P2", 5, {}},
    {"PIC 9(4) PACKED-DECIMAL", "PD", 3, {}},
    {"PIC 9(4) COMP", "BN", 2, {}},
    {"PIC S9(4) BINARY", "IT", 2, {}},
    {"PIC S9(8) COMP-4", "IT", 4, {}},
    {"PIC 9(9) COMP", "BN", 8, {}},
    {"PIC S9(16)V99 COMPUTATIONAL", "I2", 8, {}},
    {"PIC 9(5)V9 COMP", "B1", 4, {}},
    {"COMP-1", "CH", 4, {}},
    {"COMP-2", "CH", 8, {}},
    {"INDEX", "BN", 4, {}},
    {"PIC 9(19) COMP", "BN", 1, {16519}},
    {"PIC X(3) COMP", "CH", 1, {16518}},
    {"PIC S9(3)V COMP", "I0", 2, {}},
    {"PIC A COMP-3", "CH", 1, {16520}},
    {"PIC 9(3)V9(10)", "CH", 1, {16517}},
    {"PIC 9.9(10)", "CH", 1, {16521}},
    {"PIC $9.99", "R2", 4, {16521}},
    {"PIC 9S9", "ZD", 2, {16515}},
    {"PIC SS9", "ZD", 1, {16515}},
    {"PIC 9V9V9", "N1", 3, {16516}},
    {"PIC X()", "CH", 1, {16513}},
    {"PIC )X", "CH", 1, {16513}},
    {"PIC X(0)", "CH", 1, {16513}},
    {"PIC X(99999999999)", "CH", 2147483647, {}},
};

// The parameterized tests are registered under the prefix Cases/, so the plain test further down
// can use the same suite name without a clash.
class PictureAnalysis : public testing::TestWithParam<PictureCase> {};
} // namespace

TEST_P(PictureAnalysis, GivesTypeLengthAndWarnings) {
    const PictureCase& c = GetParam();
    ParsedCopybook parsed({"01 R.", std::string("    05 F ") + c.clauses + "."});
    ASSERT_EQ(parsed.status(), 0);
    const CCopybookItem* f = parsed.Item("F");
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->dataType, c.dataType);
    EXPECT_EQ(f->length, c.length);
    std::vector<int> warnings;
    for (const MessageInfo& m : parsed.Messages()) {
        // A picture problem is a warning only, so the status stays 0 and the field is still in the
        // list, with its picture kept as the message token.
        EXPECT_FALSE(m.isError);
        EXPECT_EQ(m.line, 2);
        EXPECT_EQ(m.token, f->picture);
        warnings.push_back(m.messageId);
    }
    EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureAnalysis, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so the index is used and not the clauses.
                             return "case" + std::to_string(info.index);
                         });

TEST(PictureAnalysis, UsageOfTheParentGroupApplies) {
    // F takes COMP-3 from its group G: 5 digits and a sign are 6 half bytes, so 3 bytes. H lies
    // under S, which states no usage itself, so H stays a plain number although G is further up.
    ParsedCopybook parsed({"01 R.", "05 G COMP-3.", "10 F PIC S9(5).", "10 S.", "15 H PIC 9(4)."});
    ASSERT_EQ(parsed.status(), 0);
    EXPECT_STREQ(parsed.Item("F")->dataType, "PD");
    EXPECT_EQ(parsed.Item("F")->length, 3);
    // Only the immediate parent counts.
    EXPECT_STREQ(parsed.Item("H")->dataType, "N");
}
