// The application routing key of a receive usage: the identifier (sender or receiver ID), then agency,
// version and release, each part after a 0x01 separator. Trailing empty parts drop with their separators;
// inner empty parts keep theirs, so every part stays at its position.
#pragma once

#include <string>
#include <string_view>

struct RoutingKeyParts {
    std::string sender;
    std::string receiver;
    std::string agency;
    std::string version;
    std::string release;
};

// The longest key the column holds.
inline constexpr std::size_t kRoutingKeyLength = 35;
inline constexpr char kRoutingKeySeparator = '\x01';

// The key built around the identifier.
std::string ComposeRoutingKey(std::string_view identifier, const RoutingKeyParts& parts);
// The identifier of the parts (the sender ID before the receiver ID) and its flag: "S", "R" or empty.
std::string_view RoutingIdentifier(const RoutingKeyParts& parts);
std::string_view RoutingFlag(const RoutingKeyParts& parts);
// The stored key split back; the identifier goes to the receiver ID when the flag is "R", else to the
// sender ID. Text after a fourth separator is dropped.
RoutingKeyParts SplitRoutingKey(std::string_view key, std::string_view flag);
