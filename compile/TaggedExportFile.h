// Control strings travel in tagged export files only. Reading a fixed or comma-separated file cannot tell a
// map's control string from an envelope standard's (only a tagged record names its string type in
// parentheses), so either would be read back as the other or as nothing.
#pragma once

#include "platform/base/Types.h"

class CEIFile;

// TRUE for an open tagged export file; otherwise reports 16881 for the module and line and returns FALSE.
BOOL IsTaggedExportFile(CEIFile* file, const char* module, int line);
