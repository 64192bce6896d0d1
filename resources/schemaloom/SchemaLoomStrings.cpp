#include "resources/schemaloom/SchemaLoomResources.h"

#include <array>

namespace {
constexpr std::array kStrings = {
    StringEntry{101, "&About SchemaLoom..."},
};
} // namespace

std::span<const StringEntry> SchemaLoomStrings() {
    return kStrings;
}
