// The rules the usages' General and VL Options pages decide by: which key markers a usage shows and which
// key controls stay read-only, the acknowledgment type with its group-level mark, and the level a level
// text names.
#include "partner/AckTransactionText.h"
#include "partner/UsageKeyLayout.h"
#include "partner/UsageValidationByte.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Shown(const UsageKeyLayout& layout) {
    std::string text;
    for (bool shown : layout.markerShown)
        text += shown ? 'Y' : 'N';
    return text;
}

// R: read-only whatever the lock; L: read-only exactly while locked.
std::string Locks(const UsageKeyLayout& layout) {
    std::string text;
    for (bool readOnly : layout.readOnly)
        text += readOnly ? 'R' : 'L';
    return text;
}

// Roles in order: map, EDI-side nickname (send 1294 / receive 1561), application side (send 2192 /
// receive 1574); one answer serves both pages.
TEST(UsageKeyLayout, MarkersAndReadOnlyKeysFollowLockMapNicknamesAndPartnerType) {
    const struct {
        const char* name;
        bool locked, mapChosen, open;
        int type;
        const char* markers;
        const char* locks;
    } cases[] = {
        {"locked", true, false, true, kEdiPartnerType, "NNN", "RRR"},
        {"locked with map", true, true, false, kApplicationPartnerType, "NNN", "RRR"},
        {"no map, nicknames open", false, false, true, kEdiPartnerType, "YYY", "LLL"},
        {"no map, open beats A", false, false, true, kApplicationPartnerType, "YYY", "LLL"},
        {"A partner", false, false, false, kApplicationPartnerType, "YYN", "LLR"},
        {"B partner", false, false, false, kBothSidesPartnerType, "YYY", "LLL"},
        {"E partner", false, false, false, kEdiPartnerType, "YNY", "LRL"},
        {"unknown type counts as E", false, false, false, 7, "YNY", "LRL"},
        {"map chosen", false, true, false, kEdiPartnerType, "NYY", "RLL"},
        {"map chosen, nicknames open", false, true, true, kBothSidesPartnerType, "NYY", "RLL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UsageKeyLayout layout = UsageKeyLayoutFor(c.locked, c.mapChosen, c.open, c.type);
        EXPECT_EQ(Shown(layout), c.markers);
        // Locked controls are read-only anyway; the R/L split matters while unlocked.
        if (!c.locked)
            EXPECT_EQ(Locks(layout), c.locks);
    }
}

TEST(AckTransaction, TheGroupLevelMarkIsSplitOffAndOnlyJoinedToAType) {
    const struct {
        const char* stored;
        const char* type;
        bool group;
    } reads[] = {{"997G", "997", true},
                 {"997", "997", false},
                 {"G", "", true},
                 {"", "", false},
                 {"CONTRLG", "CONTRL", true}};
    for (const auto& r : reads) {
        SCOPED_TRACE(r.stored);
        const AckTransaction ack = SplitAckTransaction(r.stored);
        EXPECT_EQ(ack.type, r.type);
        EXPECT_EQ(ack.groupLevelOnly, r.group);
    }
    const struct {
        AckTransaction ack;
        const char* stored;
    } writes[] = {{{"997", true}, "997G"}, {{"997", false}, "997"}, {{"", true}, ""}, {{"", false}, ""}};
    for (const auto& w : writes)
        EXPECT_EQ(JoinAckTransaction(w.ack), w.stored) << w.ack.type << w.ack.groupLevelOnly;
}

TEST(ValidationLevelText, LeadingDigitsNameTheLevelAndNoTextIsZero) {
    const struct {
        const char* text;
        LONG level;
    } cases[] = {{"", 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"2x", 2}, {"x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ValidationLevelOfText(c.text), c.level) << c.text;
}

} // namespace
