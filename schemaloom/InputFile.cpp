/*
 * Checks the path with stat, which follows symbolic links, so a link to a regular file is opened
 * too.
 */
#include "schemaloom/InputFile.h"

#include <cerrno>
#include <sys/stat.h>

bool OpenInputFile(std::ifstream& file, const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return false;
    }
    file.open(path, std::ios::in | std::ios::binary);
    return file.is_open();
}
