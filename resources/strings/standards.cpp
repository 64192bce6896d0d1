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
    // XML DTDs: the import dialog, and loading a DTD into a document definition
    StringEntry{10512, "0,3,2,0,%s"},
    StringEntry{15405,
                "0,3,2,0,An error occurred while attempting to load the mapping general tab page.  Internal "
                "error %d.  This error may be caused by a shortage of system resources.  Try closing some "
                "applications and try again."},
    StringEntry{15408, "0,3,2,0,The root element %s does not exist in the DTD."},
    StringEntry{15424,
                "0,3,2,0,An error occurred while attempting to close the mapping data element dialog."},
    StringEntry{15991, "0,2,2,0,The DTD name \"%s\" was not found.  The external reference will be ignored.  "
                       "        "},
};
} // namespace

std::span<const StringEntry> strings::Standards() {
    return kStandardsStrings;
}
