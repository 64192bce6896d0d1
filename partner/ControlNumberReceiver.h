// Which control numbers belong to a trading partner. An EDI partner's numbers are kept by the interchange
// receiver it is addressed as: its qualifier and ID, or, on a "KWN" network without them, the qualifier
// "ZZ" and an ID made of its account (seven characters, blank-padded) and user ID. An application partner's
// are kept by nickname.
#pragma once

#include <string>

struct PartnerAddress {
    int type = 0; // 0 EDI, 1 application, 2 both
    std::string qualifier;
    std::string interchangeId;
    std::string network;
    std::string account;
    std::string user;
};

struct InterchangeReceiver {
    std::string qualifier;
    std::string id;
};

// The receiver an EDI partner's control numbers are kept under.
InterchangeReceiver ControlNumberReceiver(const PartnerAddress& partner);

// Whether the partner's control numbers can be listed: any partner that is not EDI only, and an EDI partner
// with its qualifier and ID, or on a "KWN" network with its account and user ID.
bool HasControlNumberKey(const PartnerAddress& partner);
