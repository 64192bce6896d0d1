#include "schemaloom/OutputFile.h"

#include "schemaloom/Trace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenOutputFile(const std::string& path, int permissions) {
    // An earlier file of the name is replaced by a new one rather than emptied: a file emptied and written
    // again is flushed to disk when it is closed, which costs a conversion more than all its writing.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        ::unlink(path.c_str());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, permissions);
    // The line each output shows on a failure does not tell a refused link from other failures.
    if (fd < 0 && errno == ELOOP) {
        ShowMessage("%s is a symbolic link; files are not written through links.  Choose another file.",
                    path.c_str());
        errno = ELOOP;
    }
    return fd;
}

OutputFile::OutputFile() : std::ostream(nullptr) {}

OutputFile::~OutputFile() {
    close();
}

bool OutputFile::open(const std::string& path) {
    close();
    int fd = OpenOutputFile(path);
    if (fd < 0) {
        setstate(std::ios::failbit);
        return false;
    }
    // The buffer owns the descriptor from here on and closes it. Export files run to megabytes; a large
    // buffer keeps the writes few.
    constexpr size_t kBufferSize = size_t{256} * 1024;
    buffer_ =
        std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out | std::ios::binary, kBufferSize);
    rdbuf(buffer_.get());
    clear();
    return true;
}

void OutputFile::close() {
    if (is_open() && !buffer_->close())
        setstate(std::ios::failbit);
}
