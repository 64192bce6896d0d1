#include "resources/schemaloom/SchemaLoomStrings.h"

#include <array>

namespace {
constexpr std::array kStrings = {
    StringEntry{101, "&About SchemaLoom..."},
    // A segment usage past the highest position a standard's transaction holds (the client refuses it).
    StringEntry{1001, "Error : Element \"%s\" would take position %d in the transaction, past the highest "
                      "position 32000 a standard holds"},
    // The application's title, which titles its message boxes.
    StringEntry{57344, "SchemaLoom"},
};
} // namespace

std::span<const StringEntry> SchemaLoomStrings() {
    return kStrings;
}

void InstallSchemaLoomStrings() {
    static const bool installed = [] {
        StringTable::Install(SchemaLoomStrings());
        return true;
    }();
    (void)installed;
}
