/*
 * Joins the routing parts into one text and splits it again by position, with the flag deciding
 * whose ID comes first.
 */
#include "partner/UsageRoutingKey.h"

#include <array>

std::string_view RoutingIdentifier(const RoutingKeyParts& parts) {
    return !parts.sender.empty() ? std::string_view(parts.sender) : std::string_view(parts.receiver);
}

std::string_view RoutingFlag(const RoutingKeyParts& parts) {
    if (!parts.sender.empty())
        return "S";
    return parts.receiver.empty() ? "" : "R";
}

std::string ComposeRoutingKey(std::string_view identifier, const RoutingKeyParts& parts) {
    const std::array<const std::string*, 3> tail = {&parts.agency, &parts.version, &parts.release};
    // Agency "X" and release "4" without a version give three separators, two of them adjacent;
    // with "X" alone, one separator remains.
    std::size_t used = tail.size();
    while (used > 0 && tail[used - 1]->empty())
        --used;
    std::string key(identifier);
    for (std::size_t i = 0; i < used; ++i) {
        key += kRoutingKeySeparator;
        key += *tail[i];
    }
    return key;
}

RoutingKeyParts SplitRoutingKey(std::string_view key, std::string_view flag) {
    // Cut before splitting, so characters beyond the 35th never reach a part.
    key = key.substr(0, std::min(key.size(), kRoutingKeyLength));
    std::array<std::string, 4> pieces;
    std::size_t piece = 0;
    for (char c : key) {
        if (c == kRoutingKeySeparator) {
            // The fourth separator would lead to a fifth piece, outside the array, so reading
            // stops there.
            if (++piece == pieces.size())
                break;
        } else if (c == '\0') {
            break;
        } else {
            pieces[piece] += c;
        }
    }
    RoutingKeyParts parts;
    (flag == "R" ? parts.receiver : parts.sender) = pieces[0];
    parts.agency = pieces[1];
    parts.version = pieces[2];
    parts.release = pieces[3];
    return parts;
}
