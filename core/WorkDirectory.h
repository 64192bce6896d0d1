// Path checks and fresh work directories for the release-migration files. Paths are checked and created
// without changing the process's current directory.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <string_view>

// Checks path component by component from the root, creating missing directories when allowed (asking
// first unless createWithoutAsking). existed becomes FALSE when a directory was created. On success path
// holds its absolute form. FALSE after reporting.
BOOL ValidatePathName(std::string& path, BOOL allowCreate, BOOL createWithoutAsking, BOOL& existed);
// Creates a new directory below base named name, or, when that is taken, name padded with "0" to 8
// characters and varied from its last character on. On success base holds the new directory's path and
// name its final name. FALSE after reporting.
BOOL MakeWorkDirectory(std::string& base, std::string& name);
// The search step of MakeWorkDirectory: varies name from position on over alphabet until base/name is
// unused; result then holds that path (TRUE), else result is empty (FALSE).
BOOL FindUnusedDirectoryName(const std::string& base, std::size_t position, std::string& result,
                             std::string& name, std::string_view alphabet);
