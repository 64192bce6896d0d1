/*
 * Checks the tables that commands rely on: conversions between data types, type letters and names,
 * storage classes of variables, and the tokens made from stored literal values. No map is needed,
 * so the processor gets a null model. It is also set to quiet, and refusals are read through
 * GetMessage.
 */
#include "compile/language/MapCSModelServices.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdProcessor.h"

#include <gtest/gtest.h>

namespace {

// Every pair of the five types (and an unknown code): the conversion code, or -1 when refused.
TEST(MapCmdTypes, ConversionsBetweenEveryPairOfTypes) {
    const int types[] = {kTypeBoolean, kTypeInteger, kTypeReal, kTypeCharacter, kTypeBinary, 0};
    // Rows are the source type and columns the target type, while GetConversion takes the target
    // first. Real to Character is expected[2][3], code 3, and the way back is expected[3][2], code
    // 1. Equal types give 0, even for the unknown code.
    const int expected[6][6] = {
        // to:  B   N   R   C   X   unknown     (rows: from)
        {0, -1, -1, -1, -1, -1}, // Boolean
        {-1, 0, 6, 5, -1, -1},   // Integer
        {-1, 4, 0, 3, -1, -1},   // Real
        {-1, 2, 1, 0, -1, -1},   // Character
        {-1, -1, -1, -1, 0, -1}, // Binary
        {-1, -1, -1, -1, -1, 0}, // unknown
    };
    CMapCmdProcessor processor(nullptr, 1);
    for (int from = 0; from < 6; ++from) {
        for (int to = 0; to < 6; ++to) {
            // Starting from -1 in each round keeps a code from the previous pair out of the
            // comparison.
            int code = -1;
            const int ok = processor.GetConversion(types[to], types[from], code);
            EXPECT_EQ(ok ? code : -1, expected[from][to]) << types[from] << " -> " << types[to];
        }
    }
    int code = 0;
    EXPECT_FALSE(processor.GetConversion(kTypeBinary, kTypeInteger, code));
    EXPECT_EQ(processor.GetMessage(), "Invalid conversion specified from Integer to Binary");
    EXPECT_FALSE(processor.GetConversion(kTypeReal, 7, code));
    EXPECT_EQ(processor.GetMessage(), "Invalid conversion specified from Unknown to Real");
}

// Letters are case-sensitive: C is Character (5), but c gives code 0, whose name is Unknown.
TEST(MapCmdTypes, LettersAndNames) {
    const struct {
        const char* letter;
        int code;
        const char* name;
    } cases[] = {{"B", 1, "Boolean"}, {"N", 2, "Integer"}, {"R", 3, "Real"},  {"C", 5, "Character"},
                 {"X", 12, "Binary"}, {"c", 0, "Unknown"}, {"", 0, "Unknown"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DataTypeCode(c.letter), c.code) << c.letter;
        EXPECT_EQ(CMapCmdProcessor::GetTypeName(c.code), c.name) << c.letter;
    }
}

TEST(MapCmdTypes, ModelServices) {
    EXPECT_EQ(NodeKindClass(6), 0x3000000);
    EXPECT_EQ(NodeKindClass(15), 0x3000000);
    EXPECT_EQ(NodeKindClass(17), 0x2000000);
    EXPECT_EQ(NodeKindClass(1), kNodeClassCompound);

    // Kind and scope count together: L with scope L gives 1, but L with scope G gives 0.
    const struct {
        const char* kind;
        const char* scope;
        int storageClass;
    } classes[] = {{"G", "G", 4}, {"G", "I", 3}, {"G", "L", 2}, {"L", "L", 1},
                   {"L", "G", 0}, {"S", "G", 0}, {"R", "D", 0}};
    for (const auto& c : classes) {
        EXPECT_EQ(StorageClassOf(c.kind, c.scope), c.storageClass) << c.kind << c.scope;
    }

    // The token text is written as it would stand in a command: Character and Binary values gain
    // quotes, numbers stay as they are, and the Boolean values 0 and Y become FALSE and TRUE.
    const struct {
        const char* value;
        const char* dataType;
        int kind;
        const char* text;
    } literals[] = {{"1.5", "R", kTokNumber, "1.5"}, {"7", "N", kTokNumber, "7"},
                    {"0", "B", kTokFalse, "FALSE"},  {"Y", "B", kTokTrue, "TRUE"},
                    {"ab", "C", kTokString, "'ab'"}, {"0A", "X", kTokString, "'0A'"}};
    for (const auto& c : literals) {
        CMapCmdToken token;
        MakeLiteralToken(c.value, c.dataType, token);
        EXPECT_EQ(token.GetKind(), c.kind) << c.value;
        EXPECT_EQ(token.GetText(), c.text) << c.value;
        EXPECT_EQ(token.GetCategory(), kCatLiteral) << c.value;
    }
}

} // namespace
