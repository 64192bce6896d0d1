#include "resources/strings/StringTables.h"

#include <array>

namespace {
constexpr std::array kMapeditStrings = {
    // Loading a map: rows whose parent node is gone, marked for deletion (logged only)
    StringEntry{16940, "0,4,1,0,Map \"%s\": %d node rows and %d command rows without their parent node were "
                       "marked for deletion."},
};
} // namespace

std::span<const StringEntry> strings::Mapedit() {
    return kMapeditStrings;
}
