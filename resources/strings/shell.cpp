#include "resources/strings/StringTables.h"

#include <array>

namespace {
constexpr std::array kShellStrings = {
    // Message service
    StringEntry{10502, "Insufficient memory.  Try closing another applications to free some memory."},
    StringEntry{12150, "5,3,2,0,The file could not be located.  Cause code: %d.  System error code: %d."},
    StringEntry{12151, "5,3,2,0,Too many files are open.  Try closing some files or applications and select "
                       "'Retry'."},
    StringEntry{12152, "5,3,2,0,Access to a file has been denied.  System error code: %d."},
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
    StringEntry{12131, "0,1,2,0,Failed to initialize application state."},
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
    StringEntry{10501, "0,4,0,0,Some changes take effect only after the application is restarted."},
};
} // namespace

std::span<const StringEntry> strings::Shell() {
    return kShellStrings;
}
