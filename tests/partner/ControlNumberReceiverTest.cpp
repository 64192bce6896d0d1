// The receiver a partner's control numbers are kept under, and when they can be listed at all.
#include "partner/ControlNumberReceiver.h"

#include <gtest/gtest.h>

namespace {

// The key is the account cut or padded to seven characters, followed by the user, under qualifier
// "ZZ": "A" and "U" give "A", six spaces and "U", while "ACCOUNT89" and "USER" give "ACCOUNTUSER".
// The network must begin with "KWN", so "KWN1" counts and "XKWN" does not. A qualifier without an
// id is not an address and gives way to the account; without a user the receiver is empty.
TEST(ControlNumberReceiver, AKeyedNetworkWithoutInterchangeAddressUsesTheAccount) {
    const struct {
        PartnerAddress partner;
        const char* qualifier;
        const char* id;
    } cases[] = {
        {{0, "", "", "KWN1", "A", "U"}, "ZZ", "A      U"},
        {{0, "", "", "KWN", "ACCOUNT89", "USER"}, "ZZ", "ACCOUNTUSER"},
        {{0, "01", "", "KWN", "A", "U"}, "ZZ", "A      U"},
        {{0, "01", "123", "KWN", "A", "U"}, "01", "123"},
        {{0, "", "", "XKWN", "A", "U"}, "", ""},
        {{0, "", "", "KWN", "A", ""}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner.qualifier + "/" + c.partner.interchangeId + "/" + c.partner.network + "/" +
                     c.partner.account + "/" + c.partner.user);
        const InterchangeReceiver receiver = ControlNumberReceiver(c.partner);
        EXPECT_EQ(receiver.qualifier, c.qualifier);
        EXPECT_EQ(receiver.id, c.id);
    }
}

// The control-number button's truth table over the partner type, the interchange address, the network and
// the network account.
TEST(ControlNumberReceiver, OnlyAnEdiPartnerWithoutAnyAddressHasNoKey) {
    // Type 0 needs both halves of the interchange address, or network "KWN" with both account and
    // user. Types 1 and 2 have a key with every field empty.
    const struct {
        PartnerAddress partner;
        bool keyed;
    } cases[] = {
        {{0, "", "", "", "", ""}, false},        {{0, "01", "", "", "", ""}, false},
        {{0, "", "123", "", "", ""}, false},     {{0, "01", "123", "", "", ""}, true},
        {{0, "", "", "KWN", "A", "U"}, true},    {{0, "", "", "KWN", "A", ""}, false},
        {{0, "", "", "KWN", "", "U"}, false},    {{0, "", "", "NET", "A", "U"}, false},
        {{0, "01", "123", "NET", "", ""}, true}, {{1, "", "", "", "", ""}, true},
        {{2, "", "", "", "", ""}, true},
    };
    // The trace names the row, since a bare true or false would not tell which combination failed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.partner.type) + " " + c.partner.qualifier + "/" +
                     c.partner.interchangeId + "/" + c.partner.network + "/" + c.partner.account + "/" +
                     c.partner.user);
        EXPECT_EQ(HasControlNumberKey(c.partner), c.keyed);
    }
}

} // namespace
