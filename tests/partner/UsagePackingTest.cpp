// The packed forms a partner and its usages store: the control-number masks (one grammar engine, two
// grammars), the application routing key and the validation byte as the host writes it.
#include "partner/ControlNumberMask.h"
#include "partner/UsageRoutingKey.h"
#include "partner/UsageValidationByte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the pure functions that pack and unpack stored usage values; no database or window is
// involved. Tables of inputs and expected results go through the mask check under one of two
// grammars, through composing and splitting of the routing key, and through the reading of the
// validation byte. Composing and splitting are tested apart, against literal keys, so an error
// made alike in both would still show.
struct MaskCase {
    const char* mask;
    bool group;
    bool valid;
};

// The same text can differ by grammar: V4 is refused for a group and accepted for a transaction.
// Letters must follow the grammar's order, so I3G2 passes and GI does not. Digits alone and an
// empty mask pass in both, but digits before a letter, as in 1C, do not.
constexpr MaskCase kMasks[] = {
    {"", true, true},        {"123", true, true},    {"C", true, true},        {"I", true, true},
    {"I5", true, true},      {"I5C", true, true},    {"I5V", true, true},      {"V", true, true},
    {"1C", true, false},     {"CV", true, false},    {"I5X", true, false},     {"IC", true, false},
    {"In", true, false},     {"VI", true, false},    {"I5CV", true, false},    {"V3", true, false},
    {"G", false, true},      {"G5", false, true},    {"G5C", false, true},     {"G5V", false, true},
    {"G5V3", false, true},   {"C", false, true},     {"V", false, true},       {"V4", false, true},
    {"I", false, true},      {"I3", false, true},    {"I3C", false, true},     {"I3V", false, true},
    {"I3V4", false, true},   {"I3G2", false, true},  {"I3G2C", false, true},   {"I3G2V", false, true},
    {"I3G2V4", false, true}, {"I5G", false, true},   {"", false, true},        {"42", false, true},
    {"GC", false, false},    {"I5X", false, false},  {"V3C", false, false},    {"C1", false, false},
    {"Gn", false, false},    {"InGm", false, false}, {"I3G2Vo", false, false}, {"GI", false, false},
    {"1G", false, false},
};

TEST(ControlNumberMask, ReadsEachMaskAsItsGrammarAllows) {
    for (const MaskCase& c : kMasks) {
        const MaskGrammar& grammar = c.group ? GroupMaskGrammar() : TransactionMaskGrammar();
        EXPECT_EQ(IsValidControlNumberMask(c.mask, grammar), c.valid)
            << (c.group ? "group " : "transaction ") << '"' << c.mask << '"';
    }
}

struct KeyCase {
    // In the order sender, receiver, agency, version, release.
    RoutingKeyParts parts;
    std::string key;
    const char* flag;
};

TEST(RoutingKey, KeepsEveryPartAtItsPosition) {
    const KeyCase cases[] = {
        {{"ABC", "", "X", "", "4010"},
         "ABC\x01X\x01\x01"
         "4010",
         "S"},
        {{"", "ABC", "", "", ""}, "ABC", "R"},
        {{"", "", "X", "", ""}, "\x01X", ""},
        {{"S1", "R1", "", "V", ""}, "S1\x01\x01V", "S"},
        {{"", "", "", "", ""}, "", ""},
    };
    for (const KeyCase& c : cases) {
        // The identifier is the sender if there is one, otherwise the receiver: S1 with R1 gives
        // S1 and the flag S. Empty parts at the end leave no separators, so a lone receiver ABC
        // gives just ABC.
        EXPECT_EQ(ComposeRoutingKey(RoutingIdentifier(c.parts), c.parts), c.key) << c.key;
        EXPECT_EQ(RoutingFlag(c.parts), c.flag) << c.key;
    }
    // Spells the first key out as its 11 bytes, which shows that the separators are single 0x01
    // bytes.
    const std::string sender = ComposeRoutingKey("ABC", {"ABC", "", "X", "", "4010"});
    EXPECT_EQ(std::vector<unsigned char>(sender.begin(), sender.end()),
              (std::vector<unsigned char>{0x41, 0x42, 0x43, 0x01, 0x58, 0x01, 0x01, 0x34, 0x30, 0x31, 0x30}));
}

TEST(RoutingKey, SplitsTheStoredKeyBackByItsFlag) {
    const RoutingKeyParts receiver = SplitRoutingKey("ABC", "R");
    EXPECT_EQ(receiver.receiver, "ABC");
    EXPECT_EQ(receiver.sender, "");
    EXPECT_EQ(RoutingIdentifier(receiver), "ABC");

    // The key has 19 characters, well within the column, so DROPPED is left out for being a fifth
    // part and not for its length.
    const RoutingKeyParts all = SplitRoutingKey("ABC\x01X\x01\x01"
                                                "4010\x01"
                                                "DROPPED",
                                                "S");
    EXPECT_EQ(all.sender, "ABC");
    EXPECT_EQ(all.receiver, "");
    EXPECT_EQ(all.agency, "X");
    EXPECT_EQ(all.version, "");
    EXPECT_EQ(all.release, "4010");

    // Only the column's 35 characters are read.
    const RoutingKeyParts cut = SplitRoutingKey(std::string(35, 'A') + "B", "");
    // The 36th character, B, is lost. An empty flag reads the identifier as the sender.
    EXPECT_EQ(cut.sender, std::string(35, 'A'));
}

TEST(ValidationByte, AHostDigitReadsAsItsLowBits) {
    // 0xF2 and 0xF0 keep just their low four bits. The other bytes come back unchanged, 0xC1 and
    // 0xE3 included, although their high bits are set too.
    const std::pair<BYTE, BYTE> cases[] = {
        {0xF2, 0x02}, {0xF0, 0x00}, {0x88, 0x88}, {0xC1, 0xC1}, {0xE3, 0xE3}};
    for (const auto& [stored, read] : cases)
        EXPECT_EQ(NormalizeValidationByte(stored), read) << int(stored);
}

} // namespace
