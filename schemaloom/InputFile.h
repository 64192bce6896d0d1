// InputFile: a standard or dictionary file the converter reads (one it has just written, or an earlier
// one): only a regular file is opened, so that a pipe planted at the name cannot block the conversion
// until someone writes to it.
#pragma once

#include <fstream>
#include <string>

// Opens the file for reading, in binary; false (errno set, EINVAL for anything but a regular file) when it
// cannot be opened.
bool OpenInputFile(std::ifstream& file, const std::string& path);
