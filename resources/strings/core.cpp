/*
 * Holds the message texts for path checks, database connections, recordsets, transactions and
 * stored objects, and gives the rest of the program a read-only view of them. Each entry pairs an
 * id with a text, and strings::Core() exposes the whole array as a span, so a reader needs no
 * count or end marker. Where a text opens with four numbers, each closed by a comma, these are
 * display settings such as button set, icon and route, not words for the user. The %s and %d marks
 * behind them are filled in by whoever shows the message, in the order they stand.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// The file error ids follow a pattern: 1112x is for opening, 1113x requery, 1114x adding, 1115x
// editing and 1118x moving to a row. The last digits 4 to 7 mean file pointer, hardware, sharing
// and lock in all five groups, so a sharing violation is 11126 on open and 11136 on requery. Digit
// 1 has no common meaning: 11121 is too many open files, 11141 a full disk. There are gaps, such
// as 11131, so a computed id may have no entry. Digits 0 and 9 take table, cause and system error;
// 4 to 7 take no cause.
constexpr std::array kCoreStrings = {
    // Stopwatch report
    StringEntry{3, "0,4,0,0,%s"},
    // Quoted lists
    StringEntry{10901, "0,3,2,0,The last token in a parsed string terminated unexpectedly."},
    StringEntry{10902, "0,3,2,0,An unexpected character followed a token in a parsed string."},
    // Path checks and work directories
    StringEntry{10911, "1,2,0,0,The path does not exist.  Do you want to create it?"},
    StringEntry{10912, "0,1,2,0,The drive does not exist or is invalid.  Drive: %s."},
    StringEntry{10913, "0,1,2,0,Unable to create the directory."},
    StringEntry{10914, "0,1,2,0,An invalid path has been specified.  Path Name: %s."},
    StringEntry{10921, "0,1,2,0,Unable to change to an expected path.  Path is\"%s\"."},
    StringEntry{10922, "0,1,2,0,Unable to create path \"%s\"."},
    StringEntry{10923, "0,1,2,0,Unable to change current path to \"%s\".\n"},
    // Recordset reading, SQL statements and parameter binding
    StringEntry{11041, "5,3,2,0,A database error occurred while attempting to open table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11042, "5,3,2,0,A database error occurred while attempting to open table \"%s\"."},
    StringEntry{11046, "5,3,2,0,A database error occurred while attempting to requery table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes:  %s."},
    StringEntry{11047, "5,3,2,0,A database error occurred while attempting to requery table \"%s\"."},
    StringEntry{11081, "5,3,2,0,A database error occurred while attempting to get a row from table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11082, "5,3,2,0,A database error occurred while attempting to move to the first row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11083, "5,3,2,0,A database error occurred while attempting to move to the last row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11084, "5,3,2,0,A database error occurred while attempting to move to the next row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11085, "5,3,2,0,A database error occurred while attempting to move to the previous row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11092, "5,3,2,0,A database error occurred while attempting to bind data parameters to table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11093, "5,3,2,0,A database error occurred while attempting to prepare an SQL statement for table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11120, "0,1,2,0,An unspecified file error occurred while trying to open table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11121, "5,3,2,0,While trying to open table \"%s\", an error occurred indicating too many files are open.  Try closing some files or applications and select 'Retry'."},
    StringEntry{11122, "5,3,2,0,While trying to open table \"%s\", an error occurred indicating access to a file has been denied.  System error code: %d."},
    StringEntry{11124, "5,3,2,0,While trying to open table \"%s\", an error occurred indicating the setting of a file pointer failed.  System error code: %d."},
    StringEntry{11125, "5,3,2,0,A hardware error occurred trying to open table \"%s\".  System error code: %d."},
    StringEntry{11126, "5,3,2,0,A sharing violation occurred while trying to open table \"%s\".  SHARE.EXE is not loaded or a shared region is locked.  System error code: %d."},
    StringEntry{11127, "5,3,2,0,A lock violation occurred while trying to open table \"%s\".  System error code: %d."},
    StringEntry{11129, "0,1,2,0,An unexpected file error occurred while trying to open table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11130, "0,1,2,0,An unspecified file error occurred while trying to requery table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11134, "5,3,2,0,While trying to requery table \"%s\", an error occurred indicating the setting of a file pointer failed.  System error code: %d."},
    StringEntry{11135, "5,3,2,0,A hardware error occurred trying to requery table \"%s\".  System error code: %d."},
    StringEntry{11136, "5,3,2,0,A sharing violation occurred while trying to requery table \"%s\".  SHARE.EXE is not loaded or a shared region is locked.  System error code: %d."},
    StringEntry{11137, "5,3,2,0,A lock violation occurred while trying to requery table \"%s\".  System error code: %d."},
    StringEntry{11139, "0,1,2,0,An unexpected file error occurred while trying to requery table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11180, "0,1,2,0,An unspecified file error occurred while trying to move to a row in table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11184, "5,3,2,0,While trying to move to a row in table \"%s\", an error occurred indicating the setting of a file pointer failed.  System error code: %d."},
    StringEntry{11185, "5,3,2,0,A hardware error occurred trying to move to a row in table \"%s\".  System error code: %d."},
    StringEntry{11186, "5,3,2,0,A sharing violation occurred while trying to move to a row in table \"%s\".  SHARE.EXE is not loaded or a shared region is locked.  System error code: %d."},
    StringEntry{11187, "5,3,2,0,A lock violation occurred while trying to move to a row in table \"%s\".  System error code: %d."},
    StringEntry{11189, "0,1,2,0,An unexpected file error occurred while trying to move to a row in table \"%s\".  Cause code: %d.  System error code: %d."},
    // Systems: connecting, connection loss and transactions
    StringEntry{11201, "0,3,2,0,Database transaction processing failed to start successfully.  The data source name is \"%s\"."},
    StringEntry{11202, "0,3,0,0,Database commit processing failed.  Condition of the data involved is unknown."},
    StringEntry{11203, "0,3,1,0,Database commit processing failed.  Condition of the data involved is unknown.  Database status: %s."},
    StringEntry{11204, "0,3,0,0,Database rollback processing failed.  Condition of the data involved is unknown."},
    StringEntry{11205, "0,3,1,0,Database rollback processing failed.  Condition of the data involved is unknown.  Database status: %s."},
    StringEntry{11206, "0,3,0,0,Can not begin a database update while one or more List Windows are loading in the background.  Please cancel the background loading and try again."},
    StringEntry{11207, "5,1,2,0,Attempted login to the system failed.\n"},
    StringEntry{11208, "1,3,2,0,A connection to the \"\"%s\"\" system has been lost.  Press OK to attempt to reconnect.\n"},
    // Database links: version record, connection probe and statement handles
    StringEntry{11231, "0,1,2,0,Unable to determine the version of the database.  If the table EDIPSVL was not found, you may need to upgrade your database to the current VL Client release."},
    StringEntry{11232, "0,1,2,0,Unable to locate the database version record while trying to update it in the \"%s\" database."},
    StringEntry{11233, "5,3,2,1,A database error occurred while attempting to determine if the database connection was valid.  ODBC return code is: %d.  Description: %s.  Internal Codes: %s.\n"},
    StringEntry{11234, "5,3,2,1,An unknown database error occurred while attempting to determine if a database connection is valid.  Database name is \"\"%s\"\".  Database qualifier is \"\"%s\"\".\n"},
    StringEntry{11235, "5,1,2,0,Database error occurred while attempting to allocate a database handle.  ODBC return code is: %d.  Description: %s.  Internal Codes: %s.\n"},
    StringEntry{11236, "5,3,2,1,An unknown database error occurred while attempting to allocate an SQL statement handle.  Database name is \"\"%s\"\".  Database qualifier is \"\"%s\"\".\n"},
    // Recordsets: writing rows and binding parameters
    StringEntry{11032, "0,3,2,0,Internal error 1032 occurred.  This error occurred while attempting to update data for column \"%s\" in table \"%s\".  Please note conditions under which the error occurred and contact support."},
    StringEntry{11050, "5,3,2,0,A database error occurred while attempting to add a row to table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11051, "0,1,2,0,Unable to add a row to table \"%s\".  Access is read only."},
    StringEntry{11052, "5,3,2,0,A database error occurred while attempting to add a row in table \"%s\".  ODBC return code is: %d.  Description:  %s.  Internal Codes:  %s."},
    StringEntry{11056, "5,3,2,0,A database error occurred while attempting to edit a row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11057, "0,1,2,0,Unable to edit a row in table \"%s\".  Access is read only."},
    StringEntry{11060, "5,3,2,0,A database error occurred while attempting to update a row in table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11066, "5,3,2,0,A database error occurred while attempting to delete a row from table \"%s\".  ODBC return code is: %d.  Description: %s.  Internal Codes: %s."},
    StringEntry{11067, "0,1,2,0,Unable to delete a row from table \"%s\".  Access is read only."},
    StringEntry{11140, "0,1,2,0,An unspecified file error occurred while trying to add a row to table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11141, "5,3,2,0,Disk is full - can not add a row to table \"%s\"."},
    StringEntry{11144, "5,3,2,0,While trying to add a row to table \"%s\", an error occurred indicating the setting of a file pointer failed.  System error code: %d."},
    StringEntry{11145, "5,3,2,0,A hardware error occurred trying to add a row to table \"%s\".  System error code: %d."},
    StringEntry{11146, "5,3,2,0,A sharing violation occurred while trying to add a row to table \"%s\".  SHARE.EXE is not loaded or a shared region is locked.  System error code: %d."},
    StringEntry{11147, "5,3,2,0,A lock violation occurred while trying to add a row to table \"%s\".  System error code: %d."},
    StringEntry{11149, "0,1,2,0,An unexpected file error occurred while trying to add a row to table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11150, "0,1,2,0,An unspecified file error occurred while trying to edit a row in table \"%s\".  Cause code: %d.  System error code: %d."},
    StringEntry{11154, "5,3,2,0,While trying to edit a row in table \"%s\", an error occurred indicating the setting of a file pointer failed.  System error code: %d."},
    StringEntry{11155, "5,3,2,0,A hardware error occurred trying to edit a row in table \"%s\".  System error code: %d."},
    StringEntry{11156, "5,3,2,0,A sharing violation occurred while trying to edit a row in table \"%s\".  SHARE.EXE is not loaded or a shared region is locked.  System error code: %d."},
    StringEntry{11157, "5,3,2,0,A lock violation occurred while trying to edit a row in table \"%s\".  System error code: %d."},
    StringEntry{11159, "0,1,2,0,An unexpected file error occurred while trying to edit a row in table \"%s\".  Cause code: %d.  System error code: %d."},
    // Stored objects: existing records, locks and replace questions
    StringEntry{11652, "0,3,0,0,The object you are attempting to create already exists in the system.  Please select an alternate name and try again.  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11656, "0,3,0,0,The data you are adding already exists in the system.  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11657, "The data you are adding already exists in the system.  Do you want to replace the existing data or specify an alternate name?  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11658, "1,2,0,0,The data you are adding already exists in the system and is locked.  Do you want to specify an alternate name?  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11661, "0,3,2,0,The current document is locked by \"%s\".  The requested action can not be performed.  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11662, "0,3,0,0,Unable to unlock the current object.  Please resolve the problem and try again.  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11681, "1,2,2,0,Following object already exists. Do you want to replace it?  Object name: %s.  Object type: %s.  System: %s.  Warning: If you choose to replace, any associated objects being imported will replace existing objects."},
};
} // namespace

// The span holds only a pointer and a count taken from the array, so new entries show up without
// another edit. It stays valid for the whole run because the array has static storage, and being
// constexpr it is filled before dynamic initialisation, so even another file's static initialiser
// can read it. Entries are grouped by topic, not sorted: 11032 comes after 11236, so finding an id
// takes a scan from the front, not a binary search. Nothing here rejects a repeated id, so check a
// new one against the existing entries.
std::span<const StringEntry> strings::Core() {
    return kCoreStrings;
}
