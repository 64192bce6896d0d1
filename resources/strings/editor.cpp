/*
 * Holds the messages of the object editors: copy and rename dialogs, field validation, the
 * program's own controls, tab pages, grids, document-definition trees and the list control. They
 * form one constant array of id and text pairs, and strings::Editor() returns a read-only span
 * over it. Code that reports a problem picks an id, and the entry supplies the wording along with
 * any leading display numbers. The placeholders in an entry are therefore a contract with that
 * code: changing their number, type or order here means changing the arguments there.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// Several ids share the same wording, for example 16056, 16061 and 16076, or 15101, 15103 and
// 15108; removing one as a duplicate leaves its id without a text in this table. Watch the
// argument order between similar messages: 16051 takes the field and then the value, but 16091 the
// value and then the field, and since both are strings a swap goes unnoticed. 17002 likewise takes
// position before column id, both integers. 16041 expects long values for its range, unlike the
// int in 16001. Entry 10001 has no leading numbers and starts directly with its text.
constexpr std::array kEditorStrings = {
    StringEntry{10511,
                "0,3,2,0,An internal error has occurred.  Please note conditions under which the error "
                "occurred and contact support.  Internal error Id is '%d'."},
    // Copy and Rename Object dialogs
    StringEntry{11901, "0,3,0,0,You must specify a new name when renaming an object.  Please select an "
                       "alternate name and try again.  Object name: %s.  Object type: %s.  System: %s."},
    StringEntry{11902, "0,3,0,0,You must specify a new name when copying an object.  Please select an "
                       "alternate name and try again.  Object name: %s.  Object type: %s.  System: %s."},
    // Validation rules
    StringEntry{16001, "0,3,0,0,The \"%s\" field can not exceed %d characters."},
    StringEntry{16011, "0,3,0,0,The \"%s\" field is required and must be at least %d character(s) long."},
    StringEntry{16021, "0,3,0,0,The \"%s\" field can contain only numeric values."},
    StringEntry{16041, "0,3,0,0,The \"%s\" field must be in the range %ld to %ld."},
    StringEntry{16042, "0,3,0,0,Invalid numeric range specified for the \"%s\" field."},
    StringEntry{16051, "0,3,0,0,The value specified for field \"%s\" does not exist.  The value is \"%s\"."},
    StringEntry{16052, "0,3,0,0,The \"%s\" field value does not exist."},
    StringEntry{16056, "0,3,0,0,An invalid character was specified in the \"%s\" field."},
    StringEntry{16061, "0,3,0,0,An invalid character was specified in the \"%s\" field."},
    StringEntry{16066, "0,3,0,0,The first character in the \"%s\" field is invalid. "},
    StringEntry{16071, "0,3,0,0,You must select a \"%s\" button."},
    StringEntry{16072, "0,3,0,0,An invalid value was specified in the \"%s\" field."},
    StringEntry{16076, "0,3,0,0,An invalid character was specified in the \"%s\" field."},
    StringEntry{16081, "0,3,0,0,The \"%s\" field must contain a value."},
    StringEntry{16082, "0,3,0,0,An invalid value was specified in the \"%s\" field."},
    StringEntry{16086, "0,3,0,0,The \"%s\" field must contain a value."},
    StringEntry{16087,
                "0,3,0,0,The value contained in the \"%s\" field is reserved and can not be specified in "
                "this field."},
    StringEntry{16091, "0,3,0,0,The value \"%s\" is not valid for the \"%s\" field."},
    // Program's own controls
    StringEntry{15100,
                "0,3,2,0,Internal data control error.  Control does not have a valid handle.  Control Id is "
                "\"%d\".  Please write down the conditions that led to this problem, then contact support."},
    StringEntry{15101,
                "0,3,2,0,Internal data control error.  Please close some applications and retry.  If the "
                "problem persists, please contact support.  Control Id is \"%d\"."},
    StringEntry{15103,
                "0,3,2,0,Internal data control error.  Please close some applications and retry.  If the "
                "problem persists, please contact support.  Control Id is \"%d\"."},
    StringEntry{15102,
                "0,3,2,0,Unable to load combo box.  Please close some applications and retry.  If the problem "
                "persists, please contact support.  Control Id is \"%d\"."},
    StringEntry{15108,
                "0,3,2,0,Internal data control error.  Please close some applications and retry.  If the "
                "problem persists, please contact support.  Control Id is \"%d\"."},
    StringEntry{15109,
                "0,3,2,0,Internal data control error.  Control does not have a valid handle.  Control Id is "
                "\"%d\".  Please write down the conditions that led to this problem, then contact support."},
    StringEntry{15110,
                "0,3,2,0,Internal data control error.  Control Id is \"%d\".  Please close some applications "
                "and retry.  If the problem persists, please contact support."},
    // Tab views and editor pages
    StringEntry{15001,
                "0,3,2,0,Unable to obtain windows resource.  Release some system resources and try again."},
    StringEntry{15002,
                "0,3,2,0,Unable to create a tab page.  Release some system resources and try again."},
    StringEntry{15003,
                "0,3,2,0,Unable to get system resources.  Release some system resources and try again."},
    StringEntry{15004,
                "0,4,0,0,This release does not have every page of the \"%s\" editor yet: %d of its %d pages "
                "are shown."},
    StringEntry{15020,
                "0,4,0,0,The object you are trying to edit is currently locked by \"%s\".   You will not be "
                "able to make any changes to the object at this time."},
    StringEntry{15912,
                "0,3,2,0,An error occurred while attempting to load data types into the properties dialog.  "
                "Close other applications and try again."},
    StringEntry{15913,
                "0,3,2,0,An error occurred while attempting to load a data type value into the properties "
                "dialog.  Close other applications and try again."},
    // Edit grids
    StringEntry{10001, "This action requires a row to be selected"},
    StringEntry{15150, "1,2,0,0,Are you sure you want to delete the selected rows?"},
    // Document-definition trees
    StringEntry{16971,
                "0,3,0,0,Unable to add images to a document definition control.  The affected document "
                "definition is \"%s\" in dictionary \"%s\".  Close some applications and try again.  If the "
                "problem persists, contact support."},
    StringEntry{16972,
                "0,3,0,0,Unable to create a document definition control.  The affected document definition is "
                "\"%s\" in dictionary \"%s\".  Close some applications and try again.  If the problem "
                "persists, contact support."},
    StringEntry{16973,
                "0,3,0,0,Unable to load icon %d for a document definition control.  The affected document "
                "definition is \"%s\" in dictionary \"%s\".  Close some applications and try again.  If the "
                "problem persists, contact support."},
    StringEntry{16974,
                "0,3,0,0,Unable to add icon %d to a document definition control.  The affected document "
                "definition is \"%s\" in dictionary \"%s\".  Close some applications and try again.  If the "
                "problem persists, contact support."},
    StringEntry{16975,
                "0,3,0,0,Unable to expand the tree in a document definition control.  Document definition is "
                "\"%s\" in dictionary \"%s\".  Close some applications and try again.  Contact support if "
                "the problem persists."},
    StringEntry{16976,
                "0,3,0,0,Unable to add a node to a document definition control.  Document definition is "
                "\"%s\" in dictionary \"%s\".  Close some applications and try again.  Contact support if "
                "the problem persists."},
    StringEntry{16977,
                "0,3,0,0,Recursion has been found within document definition \"%s\" in dictionary \"%s\".  "
                "The element name is \"%s\".  The condition is not allowed and must be corrected."},
    StringEntry{16978,
                "0,3,0,0,Unable to size a document definition control.  The affected document definition is "
                "\"%s\" in dictionary \"%s\".  Close some applications and try again.  Contact support if "
                "the problem persists."},
    // Multi-column list and tree control
    StringEntry{16991,
                "0,3,0,0,Unable to complete the requested action due to insufficient memory.  Close some "
                "applications and try again.  Contact support if the problem persists."},
    StringEntry{17001,
                "0,3,0,0,An error occurred while attempting to add a row to the list control.  Please try "
                "again."},
    StringEntry{17002,
                "0,3,0,0,An error occurred while attempting to show the column \"%s\" at position %d.  "
                "Column Id is %d."},
    StringEntry{17003,
                "0,3,0,0,An error occurred while attempting to hide the column \"%s\" at position %d.  "
                "Column Id is %d.  Please try again."},
    StringEntry{17004,
                "0,3,0,0,An error occurred while attempting to sort the list control.  Please try again."},
    StringEntry{17005,
                "0,3,0,0,Unable to create the list control.  The column \"%s\" could not be inserted at "
                "position %d.  Column Id is %d.  Please try again."},
    StringEntry{17006,
                "0,3,0,0,Unable to create the popup menu for the header control.  It will not be available."},
    StringEntry{17007,
                "0,3,0,0,An operating system error occurred while trying to remove all rows from the list "
                "control.  Please try again."},
    StringEntry{17008,
                "0,3,0,0,An operating system error occurred while trying to delete a row from the list "
                "control.  Please try again."},
};
} // namespace

// The array's size is deduced from its initialisers, which works only while each of them is
// spelled as a StringEntry, and the span takes over that size. The reference to the table stays
// good until the program ends. As in the other tables the ids are not in ascending order: 15103
// precedes 15102, and 10001 comes after 15913. The ids from 16971 to 17008 lie above 16500, where
// the copybook parser's messages begin, so a new id up there has to be compared with that list as
// well; the compiler does not report a clash.
std::span<const StringEntry> strings::Editor() {
    return kEditorStrings;
}
