/*
 * Works out the receiver that a partner's control numbers are filed under, and whether there is a
 * usable key at all. Both functions share the same small tests on the address, so a fallback to
 * the network account counts as a key too.
 */
#include "partner/ControlNumberReceiver.h"

namespace {
constexpr const char* kKeyedNetwork = "KWN";
constexpr const char* kMutuallyDefined = "ZZ";
constexpr std::size_t kAccountWidth = 7;

// Only the first three characters count, so "KWN2" matches as well.
bool OnKeyedNetwork(const PartnerAddress& partner) {
    return partner.network.compare(0, 3, kKeyedNetwork) == 0;
}

bool HasInterchangeAddress(const PartnerAddress& partner) {
    return !partner.qualifier.empty() && !partner.interchangeId.empty();
}

bool HasNetworkAccount(const PartnerAddress& partner) {
    return !partner.account.empty() && !partner.user.empty();
}
} // namespace

InterchangeReceiver ControlNumberReceiver(const PartnerAddress& partner) {
    if (OnKeyedNetwork(partner) && HasNetworkAccount(partner) &&
        (partner.qualifier.empty() || partner.interchangeId.empty())) {
        std::string id = partner.account.substr(0, kAccountWidth);
        // The fixed width keeps the user ID at position 7: account "ABC" with user "U1" gives
        // "ABC", four blanks and "U1", and a longer account is cut.
        id.resize(kAccountWidth, ' ');
        return {kMutuallyDefined, id + partner.user};
    }
    return {partner.qualifier, partner.interchangeId};
}

bool HasControlNumberKey(const PartnerAddress& partner) {
    return partner.type != 0 || HasInterchangeAddress(partner) ||
           (OnKeyedNetwork(partner) && HasNetworkAccount(partner));
}
