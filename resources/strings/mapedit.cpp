/*
 * Supplies the numbered messages of the map editor: its detail trees, element mappings,
 * qualification dialogs, control fields, command editor and map creation wizard. Wizard texts
 * needed under two numbers are named constants placed first, and the table below refers to them
 * beside the messages written in place. A single accessor then exposes the whole table as a
 * read-only view, with no state to set up or release. Entries are grouped by the part of the
 * editor they belong to and not by number, so position in the table says nothing about the size of
 * an id.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// The wizard's messages for a dictionary without documents and for a syntax without dictionaries, the same
// for the source and the target side.
constexpr const char* kNoDataFormats =
    "0,3,0,0,There are no data formats defined to the selected data format dictionary.  You must define a "
    "data "
    "format to the data format dictionary or select another data format dictionary.";
// Entries 17051 and 17056 both take this text, so one edit changes both; if one side ever needs
// its own wording, give that entry its own literal. It covers a dictionary that is there but has
// no transactions, which is why the way out is to fill it or pick another dictionary. When no EDI
// standard dictionary is there at all, kNoStandardDictionaries applies, and its way out is another
// syntax type. The text has no conversions, so it needs no arguments.
constexpr const char* kNoTransactions =
    "0,3,0,0,There are no transactions defined to the selected EDI standard dictionary.  You must define a "
    "transaction to the EDI standard dictionary or select another EDI standard dictionary.";
// The XML counterpart of kNoTransactions, used by entries 17081 and 17091. It presumes that an XML
// dictionary has been selected and only its content is lacking; kNoXMLDictionaries is for having
// none to select. Adding a conversion such as %s here would put it into both entries at once, and
// a printf-style call that passes no matching argument has undefined behaviour, so each place that
// shows 17081 or 17091 would have to change together with the text.
constexpr const char* kNoDTDs =
    "0,3,0,0,There are no DTD's defined to the selected XML dictionary.  You must "
    "define a DTD to the XML dictionary or select another XML dictionary.";
// Used by entries 17061 and 17071. It resembles the literal of entry 17021 but is not
// interchangeable with it: this one tells the user to select another syntax type, while 17021 says
// that the selected map type needs a data format dictionary and tells the user to select another
// map type. Folding the two into one constant would send the user back to the wrong choice. The
// pointer is constexpr, not merely a pointer to const, so that it can be read while the constexpr
// table is built.
constexpr const char* kNoDataFormatDictionaries = "0,3,0,0,Currently, there are no data format dictionaries "
                                                  "defined.  You must select another syntax type or "
                                                  "create a data format dictionary.";
// Used by entries 17062 and 17072, with the same split as for data formats: entry 17022 is the
// wording for a map type that cannot do without an EDI standard dictionary, this one for a syntax
// type that has none. The pieces of the literal are joined as they stand, so the space after
// "dictionaries" and after "type or" has to stay inside the quotes; the indentation of the next
// line adds nothing to the text.
constexpr const char* kNoStandardDictionaries = "0,3,0,0,Currently, there are no EDI standard dictionaries "
                                                "defined.  You must select another syntax type or "
                                                "create an EDI standard dictionary.";
// Used by entries 17063 and 17073. Unlike the other two dictionary kinds, XML has no message in
// this table that speaks of the map type: 17021 names only data format dictionaries and 17022 only
// EDI standard dictionaries. Like all the shared texts, it has to be declared above the table,
// since an initialiser can name only what has already been declared.
constexpr const char* kNoXMLDictionaries = "0,3,0,0,Currently, there are no XML dictionaries defined.  You "
                                           "must select another syntax type or create an "
                                           "XML dictionary.";
// Several messages come in pairs, one saying a mapping will be deleted and one saying it will be
// ignored: 15445 and 15460, 15446 and 15461, 15448 and 15459, 15452 and 15463, 15453 and 15462.
// Both halves of a pair take the same arguments in the same order, so change their conversions
// together. Similar facts can differ in type elsewhere: the table number is an int in 15443 but a
// string in 15445. Ranges such as 15583 print an int and then a long, and these need not be
// equally wide, so the argument types must match exactly.
constexpr std::array kMapeditStrings = {
    // The mapping data element editor
    StringEntry{15421,
                "0,3,2,0,An error occurred while attempting to create the mapping data element dialog.  "
                "Internal error %d.  This error may be caused by a shortage of system resources.  Try "
                "closing some applications and try again."},
    StringEntry{
        15423,
        "0,3,2,0,An error occurred while attempting to load data into the mapping data element dialog."},
    // The Details page of send and receive maps: its standard tree, mappings that no longer match the
    // standard or the data format, and deleting and renumbering mappings.
    StringEntry{15440,
                "0,3,0,0,Standard Transaction Detail - Standard %s, Transaction %s, Table %d, Segment %s: "
                "There is an inconsistancy determining if this segment is part of a loop.  "},
    StringEntry{15441,
                "0,3,2,0,Internal error occurred attempting to expand a tree node.  Node type is '%d'.  "
                "Release some resources and try again."},
    StringEntry{15442,
                "0,3,2,0,Internal error occurred attempting to process a double click event.  Node type "
                "is '%d'.  Release some resources and try again."},
    StringEntry{15443,
                "0,3,2,0,The data format path of \"%s\" is invalid. The loop or segment at table '%d', "
                "position '%d', segment \"%s\" will be unqualified until corrected."},
    StringEntry{15444, "0,3,2,0,The data format path of \"%s\" and field of \"%s\" is invalid. The path and "
                       "field for an element mapping at position \"%s\" and subposition \"%s\" will be blank "
                       "until corrected."},
    StringEntry{15445,
                "0,3,2,0,A mapping for table \"%s\" and position \"%s\" will be deleted, since this table "
                "and position does not exist in the \"%s\" transaction of the \"%s\" EDI standard "
                "dictionary."},
    StringEntry{15446, "0,3,2,0,A mapping for table \"%s\" and position \"%s\" will be deleted, since the "
                       "segment that started the loop does not exist in the \"%s\" transaction of the \"%s\" "
                       "EDI standard dictionary."},
    StringEntry{15447,
                "0,3,2,0,The element position of \"%s\" and/or subposition of \"%s\" doesn't exist in "
                "this segment. The loop or segment at table '%d', position '%d',  segment \"%s\" will be "
                "unqualified until corrected."},
    StringEntry{15448,
                "0,3,2,0,The data format path of \"%s\" and field of \"%s\" specified in row %d of the "
                "application control field grid is invalid. This row has been deleted."},
    StringEntry{15449,
                "0,4,0,0,You attempted to create a second path qualified occurrence of a loop, repeating "
                "segment, or repeating element.  This is not allowed on receive maps. No action taken."},
    StringEntry{15450,
                "0,4,0,0,You attempted to create a second path qualified occurrence of a loop, repeating "
                "segment, or repeating element using a path that had been used to qualify another "
                "occurrence of this loop, repeating segment, or repeating element.  This is not allowed. "
                "No action taken."},
    StringEntry{15451,
                "0,3,2,0,Internal error occurred attempting to delete a tree node.  Node type is '%d'.  "
                "Release some resources and try again."},
    StringEntry{15452,
                "0,3,2,0,An element mapping for table \"%s\", position \"%s\", element position \"%s\" "
                "and subelement position \"%s\" will be deleted since this element or subelement does "
                "not exist in the segment."},
    StringEntry{15453, "0,3,2,0,A mapping in element position %s, subelement position %s in segment %s which "
                       "was qualified by the element in position %s and subelement position %s  will be "
                       "deleted since the qualifying element or subelement does not exist in segment."},
    StringEntry{15454,
                "4,2,0,0,Are you sure you want to delete all of the mappings for this EDI standard "
                "transaction?  This action deletes mappings for all loops, segments and elements in this "
                "transaction."},
    StringEntry{15455,
                "4,2,0,0,Are you sure you want to delete all of the mappings for this loop?  This action "
                "deletes mappings for all loops, segments and elements within this loop."},
    StringEntry{15456, "4,2,0,0,Are you sure you want to delete all of the mappings for this segment?  This "
                       "action deletes mappings for all elements in this segment."},
    StringEntry{15457,
                "0,3,2,0,An unexpected error occurred attempting to renumber the mapping segments.  The "
                "order of the map during printing will be unpredictable."},
    StringEntry{15458, "0,3,2,0,The data format field \"%s\" no longer exists in data format dictionary "
                       "\"%s\".  Please correct this mapping."},
    StringEntry{15459,
                "0,3,2,0,The data format path of \"%s\" and field of \"%s\" specified in row %d of the "
                "application control field grid is invalid.  This row will be ignored."},
    StringEntry{15460,
                "0,3,2,0,A mapping for table \"%s\" and position \"%s\" will be ignored, since this table "
                "and position does not exist in the \"%s\" transaction of the \"%s\" EDI standard "
                "dictionary."},
    StringEntry{15461, "0,3,2,0,A mapping for table \"%s\" and position \"%s\" will be ignored, since the "
                       "segment that started the loop does not exist in the \"%s\" transaction of the \"%s\" "
                       "EDI standard dictionary."},
    StringEntry{15462, "0,3,2,0,A mapping in element position \"%s\", subelement position \"%s\" in segment "
                       "\"%s\" which was qualified by the element in position \"%s\" and subelement position "
                       "\"%s\" will be ignored, since the qualifying element or subelement does not exist in "
                       "segment."},
    StringEntry{15463,
                "0,3,2,0,An element mapping for table \"%s\", position \"%s\", element position \"%s\" "
                "and subelement position \"%s\" will be ignored, since this element or subelement does "
                "not exist in the segment."},
    StringEntry{15464, "0,3,2,0,Invalid EDI standard row assigned.  Object Id is '%d'.  Contact support."},
    StringEntry{15465, "0,3,2,0,Invalid PeerNodeInfo Request.  Type is '%d'.  Contact support."},
    StringEntry{15466, "0,3,2,0,Invalid qualification type.  Type is '%d'.  Contact support."},
    StringEntry{15467, "0,3,2,0,Internal tree processing error occurred.  Internal error code '%d'.  Contact "
                       "support."},
    StringEntry{15468, "4,2,0,0,Are you sure you want to delete all of the mappings for this repeating "
                       "element?"},
    StringEntry{15469, "0,4,0,0,There are no elements eligible to be selected for qualification.  Repeating "
                       "data elements are not eligible."},
    // Loading a map: rows the next save removes, and stored trees this program would never write
    StringEntry{16940,
                "0,4,2,0,Map \"%s\": the next save removes %d node rows and %d command rows that have no "
                "place in its tree (rows without their parent node, and nodes not allowed below their "
                "parent), the first of them %s."},
    StringEntry{16941,
                "0,4,2,0,Map \"%s\" is damaged: its node of id 0 and its root node row of type \"R\" are "
                "not the same row.  Its nodes and commands are shown read-only and none of them is "
                "changed or deleted."},
    StringEntry{16942,
                "0,4,2,0,Map \"%s\" is damaged: it has no root node (id 0, type \"R\"), though it has node "
                "rows, the first of them node %d.  Its nodes and commands are shown read-only and none of "
                "them is changed or deleted."},
    StringEntry{16943, "0,4,2,0,Map \"%s\" is damaged: node %d is its own ancestor (its parent rows form a "
                       "circle).  Its nodes and commands are shown read-only and none of them is changed or "
                       "deleted."},
    StringEntry{16944,
                "0,4,2,0,The %s document definition \"%s\" of dictionary \"%s\" nests its elements deeper "
                "than %d levels.  The map is shown read-only."},
    StringEntry{16945,
                "0,4,2,0,Map \"%s\" is damaged: node %d has the type \"%s\", which is no type of map node.  "
                "Its nodes and commands are shown read-only and none of them is changed or deleted."},
    StringEntry{16946,
                "0,4,2,0,The %s document definition \"%s\" of dictionary \"%s\" no longer exists.  The "
                "map's details are shown without it."},
    // General pages of maps: document definitions that no longer exist
    StringEntry{15401,
                "0,3,2,0,The dictionary containing the target document definition for this map no longer "
                "exists.  It was \"%s\".  Please specify an alternate dictionary.  You will also need to "
                "specify an alternate target document definition.  The previous target document definition "
                "was \"%s\"."},
    StringEntry{15402,
                "0,3,2,0,The target document definition for this map no longer exists.  It was \"%s\".  "
                "Please specify an alternate target document definition name."},
    StringEntry{15403,
                "0,3,2,0,The dictionary containing the source document definition for this map no longer "
                "exists.  It was \"%s\".  Please specify an alternate dictionary.  You will also need to "
                "specify an alternate source document definition.  The previous source document definition "
                "was \"%s\"."},
    StringEntry{15404,
                "0,3,2,0,The source document definition for this map no longer exists.  It was \"%s\".  "
                "Please specify an alternate source document definition name."},
    StringEntry{15406,
                "0,1,2,0,There is no source document definition defined.  The map is invalid.  If this "
                "map was imported, the import file may be invalid.  You will not be able to edit this "
                "map."},
    StringEntry{15407,
                "0,1,2,0,There is no target document definition defined.  The map is invalid.  If this "
                "map was imported, the import file may be invalid.  You will not be able to edit this "
                "map."},
    // Element mappings
    StringEntry{15501, "0,3,2,0,Accumulator field \"%s\" and its corresponding action code field \"%s\" must "
                       "both be filled in or both be blank."},
    StringEntry{15502, "0,3,2,0,'Map' actions are not allowed in this data element mapping."},
    StringEntry{15503, "0,3,2,0,Only one 'map' action is allowed."},
    StringEntry{15504, "0,3,2,0,'Add' actions are not allowed in this data element mapping."},
    StringEntry{15505, "0,3,2,0,Only one of the fields \"%s\", \"%s\", \"%s\", or \"%s\" can be specified."},
    StringEntry{15506,
                "0,3,2,0,The \"%s\" and \"%s\" fields are not allowed when a data format field is not "
                "mapped in this data element mapping, when a date edit has been specified, or the data "
                "format field and EDI standards element both have a data type of 'DT' (date)."},
    StringEntry{15507, "0,3,2,0,The \"%s\" and \"%s\" fields must both be zero or both be non-zero."},
    StringEntry{15508, "0,3,2,0,The values specified for the \"%s\" and \"%s\" fields minus 1 can not exceed "
                       "the maximum length of the data element."},
    StringEntry{15509,
                "0,3,2,0,Either the data format field, a literal, or an accumulator must be specified."},
    // The special handling dialog of an element mapping
    StringEntry{15521,
                "0,3,2,0,An error occurred while attempting to create the mapping data element special "
                "handling dialog.  Internal error %d.  This error may be caused by a shortage of system "
                "resources.  Try closing some applications and try again."},
    StringEntry{15523, "0,3,2,0,An error occurred while attempting to load data into the mapping data "
                       "element special handling dialog."},
    StringEntry{15525, "0,3,2,0,The %s for this data element mapping no longer exists.  It was \"%s\".  "
                       "Please specify an alternate selection."},
    StringEntry{15526, "0,3,2,0,The length stored for %s is not a number.  It is left out of the list."},
    // Date edit code of an element mapping (worded here: the column's caption is the one argument)
    StringEntry{15561, "0,3,2,0,The \"%s\" field does not hold a date edit code of this map's direction."},
    // HL mappings of a segment
    StringEntry{15581,
                "0,3,2,0,The data in the \"%s\" field can be zero (0) only on receive maps or on generic "
                "HL mappings (\"%s\" = '0')."},
    StringEntry{15582,
                "0,3,2,0,The data in the \"%s\" field must be in the range %d - %ld or can be zero (0) "
                "in some situations."},
    StringEntry{15583, "0,3,2,0,The data in the \"%s\" field must be in the range %d - %ld."},
    StringEntry{15584, "0,3,2,0,The \"%s\" field can not be blank."},
    StringEntry{15585, "0,3,2,0,The \"%s\" field can only be blank on base HL nodes."},
    StringEntry{15586, "0,3,2,0,The \"%s\" field must be blank when the \"%s\" field is blank."},
    StringEntry{15587, "0,3,2,0,The \"%s\" field must be blank on receive maps."},
    StringEntry{15588, "0,3,2,0,The \"%s\" field must be blank when the \"%s\" field is blank."},
    StringEntry{15589, "0,3,2,0,A value can be specified in the \"%s\" field only on base HL nodes."},
    // Qualification by occurrence of a loop, a segment or an element
    StringEntry{15601, "0,3,2,0,Occurrence number %ld is already mapped."},
    StringEntry{15602, "0,3,2,0,The data in the \"%s\" field must be in the range %d - %ld."},
    StringEntry{15603, "0,3,2,0,An error occurred while attempting to load data into the mapping qualify by "
                       "occurrence dialog."},
    StringEntry{15604, "0,3,2,0,All occurrences are already mapped.  You can not map any additional "
                       "occurrences."},
    // Qualification of a loop or segment by an element value
    StringEntry{15621,
                "0,3,2,0,An error occurred while attempting to create the mapping qualify by an element "
                "dialog.  Internal error %d.  This error may be caused by a shortage of system "
                "resources.  Try closing some applications and try again."},
    StringEntry{15623,
                "0,3,2,0,An error occurred while attempting to load data into the mapping qualify by an "
                "element dialog."},
    StringEntry{15631, "0,3,2,0,An element must be selected."},
    StringEntry{15632, "0,3,2,0,A value must be specified in the \"%s\" field."},
    StringEntry{15633, "0,3,2,0,The data in the \"%s\" field can not have a length less than %d  or greater "
                       "than %d."},
    StringEntry{15634, "0,3,2,0,The data in the \"%s\" field must have a length of %d."},
    StringEntry{15635, "0,3,2,0,You can not use the data element value \"%s\".  It is used in another "
                       "qualification."},
    StringEntry{15636,
                "0,3,2,0,The data in the \"Occurrence of the Repeating Element\" field must be a number "
                "between 1 and %d."},
    // Hierarchical loop qualification
    StringEntry{15701, "0,3,2,0,An error occurred while attempting to create the mapping hierarchical loop "
                       "dialog.  Internal error %d.  This error may be caused by a shortage of system "
                       "resources.  Try closing some applications and try again."},
    StringEntry{15703,
                "0,3,2,0,An error occurred while attempting to load data into the mapping hierarchical "
                "loop dialog."},
    StringEntry{15704, "0,3,2,0,The EDI standard \"%s\" does not contain element Id \"%s\".  This element is "
                       "required for hierarchical loop processing."},
    StringEntry{15705,
                "0,3,2,0,The element Id \"%s\" should use a code list.  It currently does not.  The code "
                "list is required for hierarchical loop processing."},
    StringEntry{15706, "0,3,2,0,The HL03 code list \"%s\" does not contain any codes.  The code list is "
                       "required for hierarchical loop processing."},
    StringEntry{15707, "0,3,2,0,The HL03 code list \"%s\" no longer contains code \"%s\".  It had been "
                       "specified in the \"%s\" field.  Please specify a new code."},
    StringEntry{15708,
                "0,3,2,0,The field \"%s\" contains field name \"%s\".  This is no longer valid.  Please "
                "select a new field name."},
    StringEntry{15711, "0,3,2,0,Base node '%ld' and node '%ld' are already specified in another mapping.  "
                       "Please specify a different base node and/or node."},
    StringEntry{15712,
                "0,3,2,0,Base node '%ld', HL03 code \"%s\", and parent HL03 code \"%s\" are already "
                "specified in another mapping.  Please change at least one of these fields to make them "
                "unique."},
    // Copy Map
    StringEntry{15650,
                "0,3,0,0,You must specify a new name when copying an object.  Please select an alternate "
                "name and try again.  Object name: %s.  Object type: %s.  System: %s."},
    // Variable Properties
    StringEntry{15911,
                "0,3,2,0,An error occurred while attempting to load variable names into the properties "
                "dialog.  Close other applications and try again."},
    StringEntry{15914, "0,1,0,0,The variable name \"%s\" already exists. Please enter an alternate name."},
    StringEntry{15915, "0,3,2,0,System error occurred. Unable to display the selected variable.  Close some "
                       "applications and try again."},
    StringEntry{15916,
                "0,3,2,0,Internal error occurred.  Expected to find selected variable in document list.  "
                "Contact support to report this error."},
    // Global variables: an initial value longer than the maximum length allows
    StringEntry{15917, "0,1,0,0,The length of the %s field can not exceed %d.  Please change either the %s "
                       "value or the length of the %s field."},
    // Variable panes: the window or its list cannot be made.
    StringEntry{
        18001, "0,3,2,0,An error occurred attempting to create the list control in a variables window pane.  "
               "The system error code is \"%u\".  The error message returned by the system is:\n\n %s\n"
               "Resolve the error if possible and try again.  Alternatively, close other applications and "
               "try again."},
    StringEntry{18002,
                "0,3,2,0,An error occurred attempting to create a variables window pane.  The system error "
                "code is \"%u\".  The error message returned by the system is:\n\n %s\nResolve the error if "
                "possible and try again.  Alternatively, close other applications and try again."},
    // Map headers
    StringEntry{15803, "0,1,2,0,There are no mapping commands present.  It can not be compiled."},
    StringEntry{15804,
                "0,3,0,0,The \"%s\" field is missing.  This field is required for send and receive map "
                "types."},
    StringEntry{15805,
                "0,1,2,0,Unable to display rules for map \"%s\" because the map does not have a base "
                "document defined.  Edit the map to indicate the base map, then save the updated map.  "
                "Rules for the map will be able to be displayed after the save completes.\n"},
    // Creating a map: the list of existing map names and the Create a Map wizard
    StringEntry{15541,
                "0,3,2,0,An unexpected error occurred while attempting to initialize the dialog that will "
                "list existing map names.  Please try again."},
    StringEntry{15802,
                "0,3,0,0,An unexpected error occurred while trying to open the Create Map wizard.  The "
                "return code was '%d'.  Please try again."},
    StringEntry{
        17021,
        "0,3,0,0,The selected map type requires at least one data format dictionary be defined.  "
        "Currently, there are no data format dictionaries defined.  You must select another map type or "
        "create a data format dictionary."},
    StringEntry{
        17022,
        "0,3,0,0,The selected map type requires at least one EDI standard dictionary be defined.  "
        "Currently, there are no EDI standard dictionaries defined.  You must select another map type or "
        "define a EDI standard dictionary."},
    StringEntry{17031,
                "0,3,2,0,An unexpected error occurred while attempting to initialize the wizard page.  "
                "Please try again."},
    StringEntry{17041, kNoDataFormats},
    StringEntry{17046, kNoDataFormats},
    StringEntry{17051, kNoTransactions},
    StringEntry{17056, kNoTransactions},
    StringEntry{17061, kNoDataFormatDictionaries},
    StringEntry{17062, kNoStandardDictionaries},
    StringEntry{17063, kNoXMLDictionaries},
    StringEntry{17071, kNoDataFormatDictionaries},
    StringEntry{17072, kNoStandardDictionaries},
    StringEntry{17073, kNoXMLDictionaries},
    StringEntry{17081, kNoDTDs},
    StringEntry{17091, kNoDTDs},
    // The Details page of data transformation maps and its panes. The view numbers of 16923 are printed as
    // decimals: a %n conversion would print nothing (and is a write, never a read, in a format).
    StringEntry{15901, "0,3,2,0,Unable to create the view on the Map editor Details tab page.  Close other "
                       "applications and try again.  Contact Support if the problem persists."},
    StringEntry{16921, "0,3,2,0,An internal error occurred.  The Map editor Details tab page view type %d is "
                       "not valid.  Contact Support."},
    StringEntry{16922, "0,3,2,0,Unable to create a child window on the Map editor Details tab page.  Contact "
                       "support if the problem persists."},
    StringEntry{16923, "0,3,2,0,Unable to create a view in column %d of row %d in the Map editor Details tab "
                       "page within view type %d.  Contact Support if the problem persists."},
    // The command tree of data transformation maps.
    StringEntry{
        15661,
        "0,3,2,0,Unable to add images to the map control.  The affected map is \"\"%s\"\".  Close some "
        "applications and try again.  If the problem persists, contact support."},
    StringEntry{15662, "0,3,2,0,Unable to create a map control.  The affected map is \"\"%s\"\".  Close some "
                       "applications and try again.  If the problem persists, contact support."},
    StringEntry{15663,
                "0,3,2,0,Unable to add icon %d to the images of the map control.  The affected map is "
                "\"\"%s\"\".  Close some applications and try again.  If the problem persists, contact "
                "support."},
    StringEntry{15664,
                "0,3,2,0,Unable to load icon %d for the map control.  The affected map is \"\"%s\"\".  "
                "Close some applications and try again.  If the problem persists, contact support."},
    StringEntry{15665,
                "0,3,2,0,Unable to expand the tree in the map control.  The affected map is \"\"%s\"\".  "
                "Close some applications and try again.  Contact support if the problem persists."},
    StringEntry{15666,
                "0,3,2,0,Unable to add a node to the map control.  The affected map is \"\"%s\"\".  Close "
                "some applications and try again.  Contact support if the problem persists."},
    StringEntry{15667, "0,3,2,0,Internal error trying to locate element \"%s\" within path \"%s\".  If this "
                       "problem persists, export your map with all associated data and contact support."},
    StringEntry{15668, "4,2,0,0,The map command already exists within this node.  Do you want to create it "
                       "anyway?"},
    StringEntry{15669, "4,2,0,0,Are you sure you want to delete this %s?"},
    StringEntry{15670, "0,3,2,0,Unable to create the popup menu for the mapping window."},
    StringEntry{15671, "0,1,0,0,Unable to determine which qualification path the command is to be added to.  "
                       "Please select a node where the command is to be added and try again."},
    StringEntry{15672,
                "5,3,2,0,Unable to update the display of the command on the tree.  Close other applications "
                "and try again."},
    StringEntry{15673, "0,3,2,0,An error occurred trying to extract the command.  If the condition persists, "
                       "delete the command and then recreate it.  The message returned by the tokenizer is "
                       "\"%s\"."},
    StringEntry{15674,
                "0,3,2,0,A Qualify() command was expected but is not present.  You will have to delete the "
                "command and re-create it."},
    // Qualify by Occurrence Number: a number outside the element's use.
    StringEntry{15611, "0,1,0,0,The occurrence number must be in the range %d - %ld."},
    // Application control fields and their &LIT and &VAR dialogs
    StringEntry{15721, "0,3,2,0,You have already reached the maximum allowable number of application control "
                       "fields (%d).  The new application control field you have specified will be ignored."},
    StringEntry{15722, "0,3,2,0,The field does not exist.  The application control record associated with it "
                       "will be deleted."},
    StringEntry{15723,
                "0,3,2,0,An error occurred while attempting to load data into the application control field "
                "dialog."},
    StringEntry{15724, "0,3,2,0,The length '%d' is longer the maximum length allowed for field \"%s\".  The "
                       "maximum length allowed is '%d'."},
    StringEntry{15725, "0,3,2,0,The total length of all application control fields can not exceed %d."},
    StringEntry{15726, "1,2,0,0,Too many application control fields were previously specified.  The maximum "
                       "allowable number of application control fields that may be specified is '%d'.  The "
                       "extra application control fields will be deleted.  Do you want to continue?"},
    StringEntry{15727, "0,3,2,0,One or more rows must be selected to use the delete action."},
    StringEntry{15728,
                "0,3,2,0,One row with an application control field special literal must be selected to "
                "use the edit action."},
    StringEntry{15729, "0,3,2,0,The length field must be greater than zero."},
    StringEntry{15831, "0,3,2,0,The length field can not exceed %d."},
    StringEntry{15833, "0,3,2,0,An error occurred while attempting to load data into the application control "
                       "fields &LIT support dialog."},
    StringEntry{15851, "0,3,2,0,The length field can not exceed %d."},
    StringEntry{15852, "0,3,2,0,A variable name can not start with a number, the letters 'VL', a letter 'P', "
                       "an ampersand ('&'), or a left parenthesis ('(')."},
    StringEntry{15853, "0,3,2,0,An error occurred while attempting to load data into the application control "
                       "fields &VAR support dialog."},
    StringEntry{15854, "0,3,2,0,A variable name must be entered."},
    // Element qualification dialogs
    StringEntry{15741, "0,3,2,0,An error occurred while attempting to create the add element qualification "
                       "dialog.  Internal error %d.  This error may be caused by a shortage of system "
                       "resources.  Try closing some applications and try again."},
    StringEntry{15743, "0,3,2,0,An error occurred while attempting to load data into the add element "
                       "qualification dialog."},
    StringEntry{15761, "0,3,2,0,An error occurred while attempting to create the edit element qualification "
                       "dialog.  Internal error %d.  This error may be caused by a shortage of system "
                       "resources.  Try closing some applications and try again."},
    StringEntry{15763, "0,3,2,0,An error occurred while attempting to load data into the edit element "
                       "qualification dialog."},
    StringEntry{15781, "0,3,2,0,An error occurred while attempting to create the element qualification "
                       "previous data dialog.  Internal error %d.  This error may be caused by a shortage of "
                       "system resources.  Try closing some applications and try again."},
    // The mapping command editor.
    StringEntry{15931, "0,1,0,0,An error occurred trying to extract the command.  If the condition persists, "
                       "delete the command and then recreate it.  The message returned by the tokenizer is "
                       "\"%s\"."},
    StringEntry{15932, "0,1,0,0,Internal and external commands do not match.  Export the map with the source "
                       "and target document definitions, then contact support.  Delete the command and then "
                       "recreate it."},
    StringEntry{15933,
                "0,1,0,0,A command was expected and not found as the first token.  Export the map with "
                "the source and target document definitions, then contact support.  Delete the "
                "command and then recreate it."},
    StringEntry{15934, "0,1,0,0,Unable to support two identical paths referring to different elements or "
                       "variables.  Delete the command and then recreate it."},
    StringEntry{15935, "0,1,0,0,Invalid command. Error is: %s"},
    StringEntry{15936, "0,1,0,0,Variable \"%s\" is not unique.  Unable to determine which variable is "
                       "intended.  Try again by dragging the variable to the command."},
    StringEntry{15938, "0,1,0,0,Variable \"%s\" was not found.  Re-enter it or try again by dragging the "
                       "variable to the command."},
    StringEntry{
        15940, "0,1,0,0,The path \"%s\" occurs in more than one document definition.  A path must be unique "
               "in a command.  You will not be able to add the second path to a command that contains the "
               "first path.  If you wish to use the second path instead of the first path, add a new command "
               "and use the second path, then delete the first command."},
    // Stored without the four numbers: shown as it stands, without the message number, and not logged.
    StringEntry{15941, "The \"%s\" command can not be entered at this position.  You must use an alternate "
                       "command."},
    StringEntry{16951,
                "0,3,2,0,Invalid document definition type specified for dictionary \"%s\" with message "
                "name \"%s\".  Document definition type is \"%s\".  This document definition can not "
                "be displayed on the Map editor details tab until the document definition type is "
                "corrected."},
};
} // namespace

// The ids seen through this view are not in ascending order: 15469 is followed by 16940, and 16946
// by 15401. A binary search over the span would therefore miss entries unless the caller sorts a
// copy or builds an index first. Each id occurs once here, and that has to hold for new entries
// too, or a lookup by id becomes ambiguous. Equal wording is no reason to merge ids: 15583 and
// 15602 read the same, as do 15586 and 15588, and 15831 and 15851, yet each remains a number of
// its own.
std::span<const StringEntry> strings::Mapedit() {
    // The span points into the constant array and takes its length from it, so a new entry shows
    // up here with no other change in this function. The elements are const, so a caller that
    // wants a message with its values filled in has to format it into a buffer of its own. Since
    // the array lives as long as the program, the view may be kept and read from several threads
    // without a lock: nothing writes to the table after it is built.
    return kMapeditStrings;
}
