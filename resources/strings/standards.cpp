/*
 * Supplies the fixed table of numbered message texts for work on standards: code lists,
 * dictionaries, segments, transactions, envelopes and XML DTDs. The table is a compile-time
 * constant private to this file, and strings::Standards hands it out as a read-only span, so
 * nothing is built or copied when it is asked for. Each entry pairs a number with one string that
 * holds four comma-separated numbers and then the wording. Several wordings contain printf-style
 * placeholders, which ties them to the code that formats them.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// Only the first four commas separate fields; the wording may hold commas of its own, as the
// reserved names in 15218 do. Placeholders must keep their type and order to fit the arguments
// passed: 15202 takes three strings, 15220 an integer, a string and an integer, and 15207 needs
// long values because of %ld. Entries are grouped by subject, not sorted by number (15221 stands
// before 15220), so a search must not assume ascending order. The array's size is deduced, so a
// new entry needs no count changed.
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
    // Segments, data elements and their notes
    StringEntry{15202, "0,3,2,0,%s \"%s\" does not exist in EDI standard dictionary \"%s\".  Please specify a "
                       "different value."},
    StringEntry{15206, "0,3,2,0,The code list \"%s\" does not exist. Please specify a different value."},
    StringEntry{15211, "0,3,2,0,Segment Detail - Position %d contains multiple entries."},
    StringEntry{15212, "0,3,2,0,Composite Element Detail - Position %d contains multiple entries."},
    StringEntry{15213, "0,3,2,0,Data Element \"%s\" can not be used because it is a Composite Element."},
    StringEntry{15215, "0,3,2,0,The maximum length must be equal to or greater than the minimum length."},
    StringEntry{15217, "0,3,2,0,You cannot create an EDI transaction, segment, or element until you have created "
                       "an EDI standard dictionary.  Please create a standard dictionary, then come back and try "
                       "this operation."},
    // Transaction details: the Details page's save checks and the compiler's segment tree
    StringEntry{15207, "0,3,2,0,Transaction Detail - Table %ld, Position %ld : The Loop Level is invalid."},
    StringEntry{15208, "0,3,2,0,Transaction \"%s\" of EDI standard dictionary \"%s\" has more than %ld detail "
                       "rows and cannot be compiled."},
    StringEntry{15209, "0,3,2,0,Transaction Detail - Table %ld, Position %ld : The Loop Level can only be equal "
                       "to, less than or one more than the loop level in the line above."},
    StringEntry{15210, "0,3,2,0,Transaction Detail - Table %ld, Position %ld contains multiple entries."},
    StringEntry{15221, "0,3,2,0,The paragraph numbers of the notes at position %d could not be read.  The note "
                       "was not stored."},
    StringEntry{15220, "5,3,2,0,Another user has just stored paragraph %d of the type %s notes at position %d.  "
                       "Select 'Retry' to store this note with the next free paragraph number."},
    // Envelope standards: their Delimiters page and their compile
    StringEntry{15219, "0,3,2,0,A database problem is preventing the opening of the envelope standard editor.  "
                       "Try deleting this envelope standard and re-importing it."},
    StringEntry{15280, "0,3,2,0,There are no segments in this EDI standard envelope.  It can not be compiled."},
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

// The span points into static storage, so it stays valid for the whole run, and its length follows
// the array.
std::span<const StringEntry> strings::Standards() {
    return kStandardsStrings;
}
