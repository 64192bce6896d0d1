/*
 * Holds the numbered message texts for the object manager, the reports and the queries in one
 * constant table and hands it out as a read-only view. Each entry pairs a number with a text, and
 * each text here opens with four comma-separated numbers before its wording. The table has
 * internal linkage, so Objmgr() is the only way to reach it by name from elsewhere. Finding an
 * entry by number, splitting off the leading numbers and filling in the placeholders are left to
 * whoever takes the view. No set-up call is needed, since the table is a compile-time constant and
 * nothing changes it.
 */
#include "resources/strings/StringTables.h"

namespace {
// Entries are grouped by subject, not sorted: 11538 follows 11552 and 13502 follows 13541. A
// lookup must scan, or sort a copy first, because a binary search on this order could miss
// entries. Several questions come in pairs with the same wording and different leading numbers,
// such as 11531 with 5,3,0,0 and 11532 with 3,3,0,0, so a change of wording belongs in both.
// Placeholders are printf-style and filled by position: 11574 takes the lock holder, then object
// name, type and system, while 13101 takes an integer. Adjacent literals join with nothing between
// them, so the spaces at the breaks matter.
constexpr StringEntry kObjmgrStrings[] = {
    // The object manager and its batch operations
    {11511, "1,2,0,0,The selected object is not available in the system.  Do you want to continue with "
            "another selected object?  Object name: %s.  Object type: %s.  System: %s."},
    {11512, "0,3,0,0,The selected object is not available in the system.  Object name: %s.  Object type: "
            "%s.  System: %s."},
    {11513, "0,4,0,0,File import completed successfully."},
    {11523, "5,3,0,0,Unable to create the editor frame.  Try again after closing other windows."},
    {11524, "3,2,0,0,Do you want to save this changed object?  Object name: %s.  Object type: %s.  System: "
            "%s."},
    {11525, "1,2,0,0,Do you want to save this changed object?  Object name: %s.  Object type: %s.  System: "
            "%s."},
    {11526, "3,2,0,0,Do you want to save this new object?  Object name: %s.  Object type: %s.  System: %s."},
    {11527, "1,2,0,0,Do you want to save this new object?  Object name: %s.  Object type: %s.  System: %s."},
    {11528, "1,3,0,0,Warning: unable to unlock the object.  Do you want to continue?  Object name: %s.  "
            "Object type: %s.  System: %s."},
    {11531, "5,3,0,0,An error occurred while trying to print the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11532, "3,3,0,0,An error occurred while trying to print the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11536, "5,3,0,0,An error occurred while trying to delete the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11537, "3,3,0,0,An error occurred while trying to delete the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11541, "5,3,0,0,An error occurred while trying to rename the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11542, "3,3,0,0,An error occurred while trying to rename the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11544, "5,3,0,0,An error occurred while trying to copy the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11545, "3,3,0,0,An error occurred while trying to copy the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11546, "5,3,0,0,An error occurred while trying to unlock the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11547, "3,3,0,0,An error occurred while trying to unlock the following object.  Do you want to retry?  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11551, "5,3,0,0,An error occurred while trying to compile a control string for the following object.  "
            "Do you want to retry?  Object name: %s.  Object type: %s.  System: %s."},
    {11552, "3,3,0,0,An error occurred while trying to compile a control string for the following object.  "
            "Do you want to retry?  Object name: %s.  Object type: %s.  System: %s."},
    {11538, "1,2,0,0,Are you sure you want to delete the selected %s object(s) from the \"%s\" system?"},
    {11553, "1,3,0,0,Unable to compile a control string for the following object.  The source was not found "
            "in the system.   Do you want to continue with another selected object?  Object name: %s.  "
            "Object type: %s.  System: %s."},
    {11554, "0,3,0,0,Unable to compile a control string for the following object.  The source was not found "
            "in the system.  Object name: %s.  Object type: %s.  System: %s."},
    {11556, "0,3,0,0,Only composite data elements (type CD), have EDI standard notes. "},
    {11574, "0,3,2,0,The current document is locked by \"%s\".  The requested action can not be performed.  "
            "Object name: %s.  Object type: %s.  System: %s."},
    {11575, "5,3,0,0,An EDI standard was not created.  Do you want to try again to create an EDI standard "
            "from the following object?  Object name: %s.  Object type: %s.  System: %s."},
    {11576, "3,3,0,0,An EDI standard was not created.  Do you want to try again to create an EDI standard "
            "from the following object?  Object name: %s.  Object type: %s.  System: %s."},
    {11599, "0,3,0,0,This function is not available in this version of the client."},
    // The report manager, stored reports and their dialogs
    {13001, "4,2,2,0,Failed to load the report engine.  Do you want to continue without printing and "
            "reporting functionality?"},
    {13002, "0,3,2,0,The report engine encountered the following difficulty: %s."},
    {13051, "0,1,0,0,This report is Read-only."},
    {13052, "0,1,2,0,Failed to display Report list window."},
    {13101, "0,3,0,0,Report name should be 1 to %d characters."},
    {13102, "0,3,0,0,Please specify a valid report file name."},
    {13103, "0,3,0,0,Please specify a valid report layout name."},
    {13104, "0,3,0,0,Please specify a valid query name."},
    {13151, "4,2,0,0,Are you sure you want to delete this Report?"},
    {13152, "0,1,0,0,This report is Read-only."},
    // The query editor, the query list and the prompt dialog
    {13501,
     "0,3,0,0,The value \"%s\"  for parameter prompt  \"%s\" is either invalid or is not in the proper "
     "format."},
    {13521, "0,3,0,0,Duplicate query name specified.  Please specify a unique query name."},
    {13522, "0,3,0,0,Query must have at least one selected column."},
    {13523, "0,3,0,0,Query name should be 1 to %d characters."},
    {13524, "0,3,0,0,Please specify either a value or a prompt string."},
    {13525, "0,3,0,0,Query should have at least one sort column."},
    {13541, "0,1,2,0,Failed to display the query list window."},
    // The query engine
    {13502, "4,2,0,0,Are you sure you want to delete this query?"},
    {13503, "0,1,0,0,This query is read-only."},
    {13504, "0,1,0,0,The query \"%s\" of type \"%s\" does not exist."},
    {13505,
     "0,3,0,0,The value %s of the condition on \"%s\" in the query \"%s\" is not a valid value for that "
     "column."},
    {13506, "0,3,0,0,The query \"%s\" holds SQL text that is not a single statement and cannot be run."},
    {13507,
     "0,3,0,0,The operator \"%s\" of the condition on \"%s\" in the query \"%s\" is not a query operator."},
};
} // namespace

// The built-in array converts to a span that carries its element count, so a new entry is picked
// up with no size to update here or in the callers. The span neither owns nor copies the entries.
// It stays valid for the whole run because the array has static storage duration, so a caller may
// keep it. Constant initialisation also means that another file's static initialisers can call
// this before main() starts and still find the table filled. The const element type keeps callers
// from altering an entry through the view.
std::span<const StringEntry> strings::Objmgr() {
    return kObjmgrStrings;
}
