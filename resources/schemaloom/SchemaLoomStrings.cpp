#include "resources/schemaloom/SchemaLoomResources.h"

#include <array>

namespace {
constexpr std::array kStrings = {
    StringEntry{101, "&About SchemaLoom..."},
    // The application's title, which titles its message boxes.
    StringEntry{57344, "SchemaLoom"},
};
} // namespace

std::span<const StringEntry> SchemaLoomStrings() {
    return kStrings;
}
