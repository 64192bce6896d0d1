/*
 * Gathers the texts used across the application's shell in one constant table: file and database
 * errors, migration and update messages, start-up failures, dialog texts, window titles and
 * command prompts. Shell() returns a read-only view of it, and selecting an entry by its number
 * and formatting it happen outside. Unlike the object manager and partner tables, this one mixes
 * several text shapes, so the kind of entry decides how its text must be read. Some begin with
 * four comma-separated numbers, some are bare text, and many command prompts hold two parts
 * divided by a line feed.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// Read a text by its kind: 12158 has four leading numbers, 10502 has none, and 32773 splits at the
// line feed into "Open Setup List Window" and "Setup". Dropping the line feed would lose the tool
// tip. Placeholder order varies between similar messages: 11257 takes table, data source, index,
// while 11265 takes index, table, data source. Types vary too: 10010 needs an unsigned long, 12051
// a long and 12150 two ints; a mismatch is undefined behaviour in printf-style formatting. Some
// wording is repeated under two numbers, such as 12105 and 12006, and must be edited in both
// places.
constexpr std::array kShellStrings = {
    // Message service
    StringEntry{10502, "Insufficient memory.  Try closing another applications to free some memory."},
    StringEntry{12150, "5,3,2,0,The file could not be located.  Cause code: %d.  System error code: %d."},
    StringEntry{12151, "5,3,2,0,Too many files are open.  Try closing some files or applications and select "
                       "'Retry'."},
    StringEntry{12152, "5,3,2,0,Access to a file has been denied.  System error code: %d."},
    // Release-migration wizard
    StringEntry{10721, "0,3,0,0,An error occurred while trying to load the list control.  Not all systems may be "
                       "displayed."},
    StringEntry{10741, "0,1,0,0,There is an existing migration control file in the path you specified.  However, "
                       "it is either from another version of VL Client or it is invalid.  Please specify an "
                       "alternate path."},
    StringEntry{10742, "0,1,0,0,The specified path is not a VL Client migration path.  Please specify an existing "
                       "VL Client migration path or a new path."},
    StringEntry{10751, "0,3,0,0,An error occurred while trying to load the list control.  Not all selections may "
                       "be displayed."},
    StringEntry{10752, "0,3,0,0,An error occurred while trying to load the path control."},
    StringEntry{10821, "0,3,0,0,The migration control file must have a name of \"VLClient.mig\"."},
    StringEntry{10822, "0,1,0,0,The migration control file \"%s\" was not found in path \"%s\".  Please specify a "
                       "path containing a migration control file."},
    StringEntry{10823, "0,1,0,0,Configuration data does not exist or is incomplete in migration path \"%s\".  "
                       "Please specify another migration path. "},
    StringEntry{10824, "0,3,0,0,There is no data source in this migration path that has migrated system data.  You "
                       "will have to select an alternate migration path."},
    StringEntry{10825, "0,1,0,0,The migration control file is from a newer release of VL Client.  You can only "
                       "select migration control files created by a previous or current release of VL Client."},
    StringEntry{10831, "0,3,0,0,An error occurred while trying to load the path control."},
    StringEntry{10841, "0,3,0,0,An error occurred while trying to load the list control.  Not all systems may be "
                       "displayed."},
    StringEntry{10851, "0,3,0,0,An error occurred while trying to load the list control.  Not all migration data "
                       "source systems may be displayed."},
    StringEntry{10852, "0,3,0,0,There is no data source in this migration path that has migrated system data.  You "
                       "will have to select an alternate migration path."},
    StringEntry{10871, "You have chosen to migrate %s into system \"%s\" from data source \"%s\"."},
    StringEntry{10872, "0,3,0,0,An error occurred while trying to load one of the controls on the wizard page."},
    StringEntry{12153, "5,3,2,0,A directory is full."},
    StringEntry{12154, "5,3,2,0,An error occurred trying to set the file pointer.  System error code: %d."},
    StringEntry{12155, "5,3,2,0,A hardware error occurred trying to access a file.  System error code: %d."},
    StringEntry{12156, "5,3,2,0,A sharing violation occurred.  SHARE.EXE is not loaded or a shared region is "
                       "locked.  System error code: %d."},
    StringEntry{12157,
                "5,3,2,0,A lock violation occurred.  An attempt has been made to lock a region that is "
                "already locked.  System error code: %d."},
    StringEntry{12158, "5,3,2,0,The disk is full."},
    StringEntry{12159, "0,1,2,0,An unexpected file error occurred.  Cause code: %d.  System error code: %d."},
    StringEntry{12160, "5,3,2,0,All or part of the path is invalid."},
    StringEntry{12161, "5,3,2,0,There was an attempt to use an invalid file handle."},
    StringEntry{12162, "5,3,2,0,The current working directory cannot be removed."},
    StringEntry{12163, "5,3,2,0,The end of file was reached."},
    StringEntry{12164, "0,1,2,0,%s is a symbolic link; files are not written through links.  Choose another "
                       "file."},
    StringEntry{12170, "5,3,2,0,A database error occurred.  ODBC return code is: %d.  Description: %s.  "
                       "Internal Codes: %s."},
    StringEntry{12171, "0,3,0,0,A database error occurred while trying to update the message log."},
    StringEntry{12180,
                "4,2,0,0,Failed to initialize Message Display and Logging services. Though these services "
                "are not absolutely necessary, it is recommended that you continue only if you must.  "
                "Do you want to quit now? "},
    StringEntry{12181, "Can not load Message #%d.   Module: %s.  Line: %d."},
    StringEntry{12183,
                "0,3,0,0,A resource allocation error occurred.  Try closing another applications to free "
                "some memory."},
    StringEntry{12184, "0,4,0,0,The option selected is not supported."},
    StringEntry{12185, "0,3,2,0,An unsupported exception occurred."},
    // Application state, configuration agent and fix-pack update
    StringEntry{12001, "0,1,2,0,An error occurred while trying to update application configuration data."},
    StringEntry{12103, "0,4,0,0,Cannot determine the User ID. Using 'Anonymous'."},
    StringEntry{12104,
                "0,4,0,0,Failed to find any installed systems. Please make sure that one or more systems "
                "have been installed."},
    StringEntry{12105, "0,1,2,0,The \"%s\" database is intended for a newer release of the VL Client "
                       "application.  The VL Client application is at release %s.  The database is intended "
                       "for release %s or greater."},
    StringEntry{12106,
                "0,1,2,0,The \"%s\" database is intended for a prior release of the VL Client "
                "application.  The VL Client application is at release %s.  The database is at release "
                "%s.  You must upgrade your database to the current release of VL Client."},
    StringEntry{12107, "0,1,2,0,An internal error occurred.  Application configuration was not initialized "
                       "prior to use.  Please note the actions that lead to this condition and notify "
                       "support."},
    StringEntry{12108, "0,1,2,0,Unable to migrate \"%s\" database to fixpack 1 level.  The queries used to "
                       "access the transactions store may not function preperly.  The software will attempt "
                       "to correct the error next time the application is started.  Contact support if the "
                       "problem persists."},
    StringEntry{12109, "0,1,2,0,The data source \"%s\" with the qualifier \"%s\" holds no VL Client "
                       "configuration database: its table %s cannot be read (%s).  Start VL Client with the "
                       "data source and qualifier of the configuration database, not those of a system.  "
                       "Nothing was changed."},
    StringEntry{12131, "0,1,2,0,Failed to initialize application state."},
    // Fix-pack update of a system's PC database
    StringEntry{11251, "0,1,2,0,The database path information in the ODBC registry for data source name "
                       "\"%s\" is empty."},
    StringEntry{11252, "0,1,2,0,Unable to locate database path information in the ODBC registry for data "
                       "source name \"%s\".  Additional system information is \"%s\"."},
    StringEntry{11253, "0,1,2,0,Unable to locate ODBC registry entry for data source name \"%s\".  "
                       "Additional system information is \"%s\"."},
    StringEntry{11254, "0,1,2,0,An error occurred trying to open data source name \"%s\".  Path to the "
                       "database is \"%s\".  Database error code is \"%d\".  Database error message is "
                       "\"%s\"."},
    StringEntry{11257, "0,1,2,0,An error occurred trying to create an index for table \"%s\" in data source "
                       "\"%s\".  Index name is \"%s\".  Database error code is \"%d\".  Database error "
                       "message is \"%s\"."},
    StringEntry{11258, "0,1,2,0,An error occurred trying to add field \"%s\" to table \"%s\" in data source "
                       "\"%s\".  Database error code is \"%d\".  Database error message is \"%s\"."},
    StringEntry{11259, "0,1,2,0,An error occurred trying to open table \"%s\" in data source \"%s\".  "
                       "Database error code is \"%d\".  Database error message is \"%s\"."},
    StringEntry{11262, "0,1,2,0,An error occurred trying to determine if field \"%s\" exists in database "
                       "table \"%s\" in data source \"%s\".  Database error code is \"%d\".  Database "
                       "error message is \"%s\"."},
    StringEntry{11264, "0,1,2,0,An error occurred trying to determine if index \"%s\" exists in database "
                       "table \"%s\" in data source \"%s\".  Database error code is \"%d\".  Database "
                       "error message is \"%s\"."},
    StringEntry{11265, "0,1,2,0,An error occurred trying to delete index \"%s\" from table \"%s\" in data "
                       "source \"%s\".  Database error code is \"%d\".  Database error message is \"%s\"."},
    StringEntry{11267, "0,1,2,0,An error occurred trying to open data source name \"\"%s\"\".  Path to the "
                       "database is \"\"%s\"\".  Database extended error code is \"\"%d\"\".  This is a "
                       "problem with Microsoft DAO.  Contact support if you need assistance."},
    StringEntry{11268, "0,1,2,0,An error occurred trying to open data source name \"\"%s\"\".  Path to the "
                       "database is \"\"%s\"\".  Database extended error code is \"\"%d\"\".  You may need "
                       "to re-install Microsoft DAO.  Contact support if you need assistance.\n"},
    StringEntry{11269, "0,1,2,0,An error occurred trying to determine if query \"%s\" exists in data source "
                       "\"%s\".  Database error code is \"%d\".  Database error message is \"%s\"."},
    StringEntry{11270, "0,1,2,0,An error occurred trying to delete query \"%s\" from data source \"%s\".  "
                       "Database error code is \"%d\".  Database error message is \"%s\"."},
    StringEntry{11271, "0,1,2,0,An error occurred trying to create query \"%s\" in data source \"%s\".  "
                       "Database error code is \"%d\".  Database error message is \"%s\"."},
    // Login, system, preferences and About dialogs
    StringEntry{10010, "%lu KB Free"},
    StringEntry{10011, "%lu KB Free"},
    StringEntry{10012, "Unavailable"},
    StringEntry{10400, "This system already exists"},
    StringEntry{10401, "System Name should be between 1 and 30 characters long"},
    StringEntry{10402, "The selected system no longer exists."},
    StringEntry{10403,
                "The Database Qualifier may hold only letters, digits and underscores, starting with a "
                "letter or an underscore."},
    StringEntry{10404, "Runtime Data Source Name should not be empty"},
    // List documents
    StringEntry{10405,
                "You might not be able to run Veltrane Client if you delete ALL of the systems. Are you "
                "sure you want to delete this system? "},
    StringEntry{13601, "0,3,0,0,Query must have at least one selected column."},
    StringEntry{13602, "0,1,2,0,Data is missing from the TListDoc table in the configuration database.  This "
                       "data must be reloaded before the application can continue."},
    StringEntry{10501, "0,4,0,0,Some changes take effect only after the application is restarted."},
    // Application object: title, frame and template strings, registry key, status-bar panes
    StringEntry{2, "Veltrane Client 4.1"},
    StringEntry{4, "Grid Browser Window"},
    StringEntry{6, "Editor Window"},
    StringEntry{7, "Tree Browser Window"},
    StringEntry{10003, "QRV"},
    StringEntry{57344, "Veltrane Client"},
    StringEntry{57345, "Ready"},
    StringEntry{59137, "CAP"},
    StringEntry{59138, "NUM"},
    StringEntry{59139, "SCRL"},
    // Application object: start-up, systems and window openers
    StringEntry{12002, "0,1,2,0,Failed to initialize Windows Sockets.  Please make sure your TCP/IP stack is "
                       "properly setup."},
    StringEntry{12003, "0,1,2,0,Failed to create the main frame window."},
    StringEntry{12004, "0,1,2,0,Failed to initialize the application."},
    StringEntry{12006, "0,1,2,0,The \"%s\" database is intended for a newer release of the VL Client "
                       "application.  The VL Client application is at release %s.  The database is intended "
                       "for release %s or greater."},
    StringEntry{12008,
                "0,1,2,0,The \"%s\" database is intended for a prior release of the VL Client "
                "application.  The VL Client application is at release %s.  The database is at release "
                "%s.  You must upgrade your database to the current release of VL Client."},
    StringEntry{12009, "0,3,2,0,An error occurred while updating the transaction store database table "
                       "definitions in the \"%s\" system.  Working with the transaction store may be "
                       "problematic.  An attempt will be made to correct the problem the next time the "
                       "system is opened."},
    StringEntry{12010, "0,3,0,0,Unable to obtain a clipboard format Id.  Drag/drop will not be supported.  "
                       "To correct the problem, try closing some applications or rebooting your system."},
    StringEntry{12011, "0,3,2,0,An error occurred while updating the Mapp Report View database table "
                       "definitions in the \"%s\" system.  Working with the mapping reports may be "
                       "problematic.  An attempt will be made to correct the problem the next time the "
                       "system is opened."},
    StringEntry{12021, "0,3,0,0,Failed to open \"%s\" system.  Error accessing configuration database."},
    StringEntry{12023, "0,3,0,0,Failed to open \"%s\" system.  Failed to open the Logical Database."},
    StringEntry{12024, "0,3,0,0,Failed to open \"%s\" system.  Logical database is not registered."},
    StringEntry{12031, "0,3,0,0,Failed to open \"%s\" list window on \"%s\" system.  Logical database could "
                       "not be opened."},
    StringEntry{12032, "0,3,0,0,Failed to open \"%s\" list window on \"%s\" system.  Failed to create the "
                       "document."},
    StringEntry{12033, "0,3,0,0,Failed to open \"%s\" list window on \"%s\" system.  Failed to open the "
                       "document."},
    StringEntry{12034, "0,3,0,0,Failed to open \"%s\" list window on \"%s\" system.  Failed to create the "
                       "window."},
    StringEntry{12035, "0,3,0,0,Failed to open \"%s\" list window on \"%s\" system.  Failed to create the "
                       "MDI frame."},
    StringEntry{12037, "0,4,0,0,%s is not available in this version of VL Client."},
    StringEntry{12051, "0,1,2,0,Unable to start the browser.  Error code is %ld. "},
    // Main frame: command prompts (status text, then the tool tip after the line feed)
    StringEntry{32773, "Open Setup List Window\nSetup"},
    StringEntry{32775, "Open Trading Partner List Window\nTrading Partner"},
    StringEntry{32777, "Open EDI Standards List Window\nEDI Standards"},
    StringEntry{32789, "Open Data Formats List Window\nData Formats"},
    StringEntry{32771, "Open XML List Window\nXML"},
    StringEntry{32774, "Open Mapping List Window\nMapping"},
    StringEntry{32779, "Open Transaction Store List Window\nTransaction Store"},
    StringEntry{32780, "Select the system to work with\nSystem"},
    StringEntry{32795, "Open a list or tree window on a functional area of a system\nOpen Browser"},
    StringEntry{32803, "Open an export/import file or an XML DTD file\nOpen Import File"},
    StringEntry{32796, "Open the list of stored queries\nQuery List"},
    StringEntry{32797, "Open the list of reports\nReport List"},
    StringEntry{32776, "Show or hide the navigator bar\nNavigator Bar"},
    StringEntry{32772, "Change the preferences\nPreferences"},
    StringEntry{32801, "Open the message log\nMessage Log"},
    StringEntry{32835, "Open the event log of the selected system\nEvent Log"},
    StringEntry{32823, "Open the list of systems\nSystems"},
    StringEntry{32825, "Customize the screen field labels\nCustomize"},
    StringEntry{32837, "Migrate System to/from another VL Client Release\nRelease Migration"},
    StringEntry{57664, "Display program information, version number and copyright\nAbout"},
    StringEntry{57665, "Quit the application\nExit"},
    StringEntry{57670, "Display help for current task or command\nHelp"},
    // List, tree and editor frames: command prompts (status text, then the tool tip after the line feed)
    StringEntry{32781, "Create a new object of the selected kind\nNew"},
    StringEntry{32782, "Open the selected objects\nOpen"},
    StringEntry{32783, "Rename the selected object\nRename"},
    StringEntry{32784, "Copy the selected object under a new name\nCopy"},
    StringEntry{32785, "Delete the selected objects\nDelete"},
    StringEntry{32786, "Print the selected objects\nPrint"},
    StringEntry{32787, "Show the selected objects as they will be printed\nPrint Preview"},
    StringEntry{32788, "Export the selected objects to a file\nExport To File"},
    StringEntry{32791, "Choose the query and the columns of the current list\nProperties"},
    StringEntry{32792, "Print the current list\nPrint List"},
    StringEntry{32804, "Lock Selected Document(s)\nLock Selected Document(s)"},
    StringEntry{32805, "Unlock the selected objects\nUnlock"},
    StringEntry{32807, "Import the selected objects into a system\nImport"},
    StringEntry{32808, "List the objects that use the selected object\nUsages"},
    StringEntry{32809, "Compile (generate) the selected objects\nCompile (Generate)"},
    StringEntry{32810, "Stop loading the list\nStop Loading"},
    StringEntry{32811, "Save the object\nSave"},
    StringEntry{32813, "Move to the first of the selected objects\nMove First"},
    StringEntry{32814, "Move to the next of the selected objects\nMove Next"},
    StringEntry{32815, "Move to the previous of the selected objects\nMove Previous"},
    StringEntry{32816, "Move to the last of the selected objects\nMove Last"},
    StringEntry{32821, "Show the rows of the selected query\nBrowse"},
    StringEntry{32822, "Export the selected objects into another system\nExport To Other System"},
    StringEntry{32824, "Load the current list again\nRefresh"},
    StringEntry{32836,
                "Create an EDI standard from the selected data format\nCreate Standard from Data Format"},
    StringEntry{32838, "Show the notes of the selected EDI standard\nEDI Standard Notes"},
    StringEntry{32839,
                "Create an EDI standard from the selected data format\nCreate Standard from Data Format"},
    // Commands the class library serves in the client's menus: their prompts
    StringEntry{32778, "Search the help for a topic\nSearch for Help On"},
    StringEntry{57602, "Close the active window\nClose"},
    StringEntry{57634, "Copy the selection to the clipboard\nCopy"},
    StringEntry{57635, "Move the selection to the clipboard\nCut"},
    StringEntry{57637, "Insert the text of the clipboard\nPaste"},
    StringEntry{57649, "Line up the minimised windows at the bottom\nArrange Icons"},
    StringEntry{57650, "Arrange the windows so that they overlap\nCascade"},
    StringEntry{57651, "Arrange the windows side by side\nTile"},
    StringEntry{57666, "List the help topics\nContents"},
    StringEntry{57668, "Show how to use the help\nHow to Use Help"},
    StringEntry{59392, "Show or hide the tool bar\nToolbar"},
    StringEntry{59393, "Show or hide the status bar\nStatus Bar"},
    // Main frame: the status-bar prompts of the Help menu's web links and XML links
    StringEntry{32701, "Veltrane Home Page"},
    StringEntry{32702, "Veltrane Downloads"},
    StringEntry{32703, "Veltrane Technical Support"},
    StringEntry{32704, "Veltrane FAQS"},
    StringEntry{32705, "Veltrane Facts"},
    StringEntry{32706, " "},
    StringEntry{32707, " "},
    StringEntry{32708, " "},
    StringEntry{32709, " "},
    StringEntry{32710, " "},
    StringEntry{32711, " "},
    StringEntry{32712, " "},
    StringEntry{32713, " "},
    StringEntry{32714, " "},
    StringEntry{32715, " "},
    StringEntry{32716, "CommerceNet"},
    StringEntry{32717, "RosettaNet"},
    StringEntry{32718, "W3C"},
    StringEntry{32719, "Biztalk"},
    StringEntry{32720, "cXML"},
    StringEntry{32721, "Oasis"},
    StringEntry{32722, "CBL"},
    StringEntry{32723, "qXML"},
    StringEntry{32724, "Reserv1"},
    StringEntry{32725, "Reserv2"},
    StringEntry{32726, "Reserv3"},
    StringEntry{32727, "Reserv4"},
    StringEntry{32728, "Reserv5"},
    StringEntry{32729, "Reserv6"},
    StringEntry{32730, "Reserv7"},
    StringEntry{32731, "Reserv8"},
    StringEntry{32732, "Reserv9"},
    StringEntry{32733, "Reserv10"},
    StringEntry{32734, "Reserv11"},
    StringEntry{32735, "Reserv12"},
    StringEntry{32736, "Reserv13"},
    StringEntry{32737, "Reserv14"},
    StringEntry{32738, "Reserv15"},
    StringEntry{32739, "Reserv16"},
    StringEntry{32740, "Reserv17"},
    StringEntry{32741, "Reserv18"},
    StringEntry{32742, "Reserv19"},
    StringEntry{32743, "Reserv20"},
    // Tree control
    StringEntry{13701, "0,3,2,0,Unexpected error occurred attempting to initilize tree control."},
    StringEntry{13702, "0,3,2,0,Unexpected error occurred attempting to initilize tree control."},
    StringEntry{13703, "0,3,2,0,Unexpected error occurred attempting to load a bitmap into a tree control."},
    StringEntry{13704, "0,3,2,0,Unexpected error occurred attempting to create tree."},
    StringEntry{13705, "0,3,2,0,Unexpected error occurred attempting to load a tree node."},
    StringEntry{13706, "0,4,1,0,Trace step %d."},
};
} // namespace

// The view exposes the entries in table order, which follows the subject headings: 10721 comes
// after 12152, and the small numbers 2, 4, 6 and 7 come after 10501. Callers therefore have to
// compare numbers, never use a number as an index or assume sorted input. A number with no entry,
// such as 3, is simply absent, so a search needs its own answer for not found. Entries 32706 to
// 32715 are present but hold a single space, which is a different case from a missing number. The
// storage is static, so the span and the texts it leads to outlive every caller.
std::span<const StringEntry> strings::Shell() {
    return kShellStrings;
}
