#include "resources/strings/StringTables.h"

#include <array>

namespace {
constexpr std::array kStandardsStrings = {
    // Key-field markers of the editor pages
    StringEntry{15040, "0,1,2,0,The field markers of this page could not be loaded."},
    // System code lists and translation tables
    StringEntry{15204, "0,4,0,0,This code list is a system code list. Setting it to be Read-only."},
    StringEntry{15205,
                "0,4,0,0,This Translation Table is a System Translation Table. Setting it to be Read-only."},
    // Standard dictionaries
    StringEntry{15218, "0,3,0,0,You cannot create an EDI standard dictionary with a name of E,  I,  T,  U,  X.  "
                       "These names are reserved."},
};
} // namespace

std::span<const StringEntry> strings::Standards() {
    return kStandardsStrings;
}
