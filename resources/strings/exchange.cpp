/*
 * Holds the fixed messages for release migration, for the layout of import and export records, and
 * for the files that carry them, each under its own number. The flow is one way: the literals form
 * a constant array, and the accessor at the end hands out a read-only view of it. Nothing here
 * changes at run time, so no order of calls is needed. The texts are printf-style formats, which
 * makes the number, order and types of their conversions an agreement with whatever code fills
 * them in.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// The element type and the count are both deduced from the initialisers, so each entry spells out
// StringEntry and a new one needs no size changed. Neighbouring literals join with nothing between
// them, so a split text must keep its own space: "Unable to " plus "perform migration." gives one
// sentence. Conversions go by position: 14308 takes a string, an int and a string, while 14305
// takes two strings and then an int. Reordering the words of a message must not reorder its
// arguments. Entry 10691 has no four leading numbers, unlike its neighbours, so code that splits
// them off has to cope with plain text.
constexpr std::array kExchangeStrings = {
    // Release migration
    StringEntry{10652, "0,1,0,0,The migration control file \"%s\" does not exist in path \"%s\".  Unable to "
                       "perform migration."},
    StringEntry{10653, "0,1,0,0,The \"%s\" database was not successfully exported to migration path \"%s\".  "
                       "Unable to perform migration."},
    StringEntry{10654, "0,1,0,0,The data source \"%s\" was not found or does not contain data that can be "
                       "migrated.  Migration terminated."},
    StringEntry{10655, "0,1,0,0,The data source \"%s\" has not been migrated.  Migration terminated."},
    StringEntry{10656, "0,3,0,0,The %s is has not been migrated to path \"%s\".  Unable to import some data "
                       "into system \"%s\"."},
    StringEntry{10657, "3,2,0,0,The \"%s\" data was previously exported.  Do you want to replace it?\n"},
    StringEntry{10658,
                "3,2,0,0,The last release migration import of data source \"%s\" into system \"%s\" did not "
                "end; %d table files had been imported.  Do you want to finish that import?  Answer No "
                "to empty the system's migrated tables and import again from the start.\n"},
    StringEntry{10659, "0,1,0,0,The import into system \"%s\" would fail on what the system holds (see the "
                       "Execution Status Window).  Nothing was imported."},
    StringEntry{10691,
                "The database \"%s\" was partially exported previously.  Do you want to finish exporting "
                "the database or start over (replace)?"},
    // Record layouts
    StringEntry{14304, "0,3,2,0,The maximum length has not been specified for data member \"%s\" in object "
                       "type \"%s\".  Contact support."},
    StringEntry{14305, "0,3,2,0,The value of data member \"%s\" is longer than its fixed width.  The object "
                       "type is \"%s\" and the width is %d.  The record was not written."},
    StringEntry{14306, "0,3,2,0,An internal processing error occurred.  Internal error %d.  Format type is "
                       "%d.  Contact support."},
    StringEntry{14307,
                "0,3,2,0,Unexpected carriage return following tag \"%s\".  The object type is \"%s\"."},
    StringEntry{14308, "0,3,2,0,An unexpected character was encountered where a delimeter was expected "
                       "during import.  This followed data member \"%s\", which is in field position %d on "
                       "the import record.  The object type is \"%s\"."},
    StringEntry{14309, "0,3,2,0,Unable to locate a left parenthesis on the import record."},
    StringEntry{14310, "0,3,2,0,A left parenthesis was expected immediately after tag \"%s\" but not found.  "
                       "The object type is \"%s\"."},
    StringEntry{14311, "0,3,2,0,A delimiter is missing in the import record following data member \"%s\".  "
                       "This is infield position %d on the import record.  The object type is \"%s\"."},
    StringEntry{14312, "0,3,2,0,A Right parenthesis was expected after the data for tag \"%s\" but was not "
                       "found.  Object type is \"%s\"."},
    StringEntry{
        14313,
        "0,3,2,0,A carriage return/line feed was not found in import record.  The object type is \"%s\"."},
    StringEntry{14314,
                "0,3,2,0,A trailing delimiter is missing in the import record following data member \"%s\".  "
                "This is infield position %d on the import record.  The object type is \"%s\"."},
    StringEntry{14315, "0,3,2,0,A Right parenthesis was missing after the data.  Object type is \"%s\"."},
    StringEntry{14316, "0,3,2,0,The data of data member \"%s\" is not a valid hexadecimal value.  The object "
                       "type is \"%s\"."},
    StringEntry{14317,
                "0,3,2,0,The value of data member \"%s\" on the import record is longer than its column.  "
                "The object type is \"%s\" and the width is %d.  The record was not imported."},
    // Import
    StringEntry{14331,
                "1,2,2,0,Following object already exists. Do you want to replace it?  Object name: %s.  "
                "Object type: %s.  System: %s.  Warning: If you choose to replace, any associated "
                "objects being imported will replace existing objects."},
    // Export/import files and their records
    StringEntry{
        14351,
        "0,1,2,0,The selected file has an invalid import file format and can not be opened.  File Name: %s."},
    StringEntry{
        14352,
        "0,1,2,0,An error occurred while reading an import record.  The current process will be terminated."},
    StringEntry{14353, "0,1,2,0,An undefined record was found in the import file."},
    StringEntry{14354,
                "0,1,2,0,The object's records in the import file are not whole or disagree with each other: "
                "%s.  Nothing of the object was imported."},
    StringEntry{14355, "0,1,2,0,The version of the import file you are attempting to open does not match a "
                       "supported release or modification level of this version.  File Name: %s."},
    StringEntry{14356,
                "0,1,2,0,No supported import objects were found in the selected import file. File Name: %s."},
    StringEntry{14357, "0,1,2,0,The existing export file is the wrong format.  File Name: %s."},
    StringEntry{14358, "0,1,2,0,An undefined tabletype was encountered in a 1B1 table record.  Valid table "
                       "types are 'V', 'T', or 'R'.  The record specifies \"%s\"."},
    StringEntry{14359, "0,1,2,0,An invalid migration file was encountered.  File is named \"%s\"."},
};
} // namespace

// The array is private to this source file through the unnamed namespace, so other source files
// reach it by this function. Its real type includes the number of entries and changes whenever one
// is added. The span keeps that number as a run-time value instead, so the declared return type
// stays the same however long the table grows.
std::span<const StringEntry> strings::Exchange() {
    // The array converts to the span without copying an entry. It has static storage and is
    // initialised at compile time, so the view can be taken even while other globals are still
    // being constructed, and it stays valid until the program ends. Making the array a local,
    // non-static variable would leave callers with a dangling view.
    return kExchangeStrings;
}
