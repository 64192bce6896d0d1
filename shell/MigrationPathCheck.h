// The checks a path page of the release-migration wizard runs before the path is carried further. Both
// take a full path only (nothing is taken relative to the current folder) and on success leave in
// controlFile the path of the folder's control file "VLClient.mig"; on failure controlFile is empty and the
// user has been told why.
#pragma once

#include "platform/base/Types.h"

#include <string>

// Export: the folder is an existing migration folder of this release, or a missing one that the user lets
// create (10911), which then gets a new control file holding only the release.
BOOL CheckExportPath(std::string& path, std::string& controlFile);
// Import: the folder holds a control file of this or an earlier release with a complete configuration
// export (configuration data) or a system that was exported at least in part (system data).
BOOL CheckImportPath(std::string& path, BOOL configurationData, std::string& controlFile);
