/*
 * Holds the messages about data formats: copybook import, name clashes and circular references,
 * compiling, creating a standard and record-ID checks. The texts sit in one constant array that
 * strings::Dataformat() exposes as a read-only span, with no set-up call needed first. In this
 * table every text starts with four comma-closed numbers that steer how it is shown, and the
 * wording begins after the fourth comma. Ids do not follow one range, as 11701, 12081 and 14382
 * stand among the 163xx ones, so an id alone does not tell which table holds it.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// Arguments must match the placeholders in type and order. Rows and limits are often passed as
// text: 16308 takes its maximum through %s, and 16344 its position, while 16323 takes two
// integers, the length of the values first and the permitted length second. 16302 needs five
// strings: two rows, the kind, the name and the kind of container. Some limits are written into
// the wording itself, namely 8 characters in 16322, position 32000 in 16344 and loop level 16 in
// 16345, so changing such a limit in the code that checks it means editing the text here too.
constexpr std::array kDataformatStrings = {
    // Data-format objects made from an imported COBOL copybook
    StringEntry{16320,
                "0,4,0,0,WARNING: Some C&D records could not be adjusted properly for record identifier and "
                "structure name. You may have to adjust them manually."},
    StringEntry{16321,
                "0,3,0,0,Internal error %d has occurred while loading COBOL copybook. Please note conditions "
                "under which the error occurred and contact support."},
    StringEntry{16322,
                "0,4,0,0,The field \"%s\" was given no code list: the code list name \"%s\" is longer than "
                "8 characters."},
    StringEntry{16323,
                "0,4,0,0,The field \"%s\" was given no code list: its values take %d characters, more than "
                "the %d of a code-list entry."},
    StringEntry{16324, "0,4,0,0,The value of \"%s\" was left out of code list \"%s\": a figurative value "
                       "(SPACE, ZERO) cannot be a code-list entry."},
    // Names, members and circular references
    StringEntry{16300, "0,3,0,0,The name \"%s\" is already in use in the \"%s\", \"%s\"."},
    StringEntry{16301, "0,3,0,0,The name \"%s\" is already in use in the \"%s\"."},
    StringEntry{16302, "0,3,0,0,Rows %s and %s use the %s, \"%s\".  Reuse within a %s is not allowed."},
    StringEntry{16303, "0,3,0,0,The addition of the %s, \"%s\" in row %s causes a circular reference."},
    StringEntry{16304, "0,3,0,0,The %s, \"%s\" is part of a circular reference."},
    StringEntry{16305, "0,3,0,0,The first member of a Loop must be a Record."},
    StringEntry{16306, "0,3,0,0,The first member of a Loop must be a Record with MaxUse of 1."},
    StringEntry{16307,
                "0,3,0,0,Some or all of the selected rows could not be edited.  Data within a row must be "
                "saved before it can be edited."},
    StringEntry{16308,
                "0,3,0,0,The data format, \"%s\", has more than %s loops, records, structures and fields "
                "to compile."},
    // Loading a data format for compiling
    StringEntry{12081,
                "0,3,0,0,Data format \"%s\" was not found.  Please correct the problem before continuing."},
    StringEntry{14382,
                "0,3,2,0,The data format no longer exists.  It was \"%s\".  Please specify an alternate "
                "data format."},
    StringEntry{12082, "0,3,0,0,A memory error occurred.  Close some applications and try again."},
    StringEntry{12083,
                "0,3,0,0,Loop \"%s\" was not found.  Full path is \"%s\".  Please correct the data format "
                "before continuing."},
    StringEntry{12084, "0,3,0,0,Record \"%s\" was not found.  Full path is \"%s\".  Please correct the data "
                       "format before continuing."},
    StringEntry{12085,
                "0,3,0,0,Structure \"%s\" was not found.  Full path is \"%s\".  Please correct the data "
                "format before continuing."},
    StringEntry{12086, "0,3,0,0,Field \"%s\" was not found.  Full path is \"%s\".  Please correct the data "
                       "format before continuing."},
    // Loading a data format's document definition
    StringEntry{11701,
                "0,3,0,0,Invalid member type was encountered in the \"%s\"  database table.  Invalid value "
                "is \"%s\"."},
    // Raw data warnings
    StringEntry{16340,
                "0,3,0,0,WARNING: The \"%s\" Special Record/Field, \"%s\" is not part of this data format."},
    StringEntry{16341,
                "0,3,0,0,WARNING: The following duplicate RecordID's are used in this data format:  %s."},
    // Create standard from a data format
    StringEntry{16342, "4,2,0,0,The EDI standard, \"%s\", already exists.  Do you want to replace it?"},
    StringEntry{16343,
                "0,3,0,0,The data format, \"%s\", requires an 'Application File Name' to create a fixed "
                "standard.  Specify an 'Application File Name' and then try again."},
    StringEntry{16344,
                "0,3,0,0,The data format, \"%s\", cannot become a fixed standard: \"%s\" would stand at "
                "position %s, past the last position, 32000."},
    StringEntry{16345,
                "0,3,0,0,The data format, \"%s\", cannot become a fixed standard: \"%s\" would stand at "
                "loop level %s, past the deepest loop level, 16."},
    // Record-ID infos of members
    StringEntry{16360,
                "0,3,0,0,The %s \"%s\" at row %s does not use the same RecordIDInfo as this Data Format."},
    StringEntry{16380, "0,3,0,0,The %s \"%s\" at row %s does not use the same RecordIDInfo as this Loop."},
};
} // namespace

// Converting the array to a span copies no entries; callers share this one table and cannot write
// to it. Its order is by topic, with 16324 ahead of 16300 and 14382 between 12081 and 12082, so a
// lookup must not stop early on meeting a larger id.
std::span<const StringEntry> strings::Dataformat() {
    return kDataformatStrings;
}
