#include "schemaloom/OutputFile.h"

#include "schemaloom/StagedOutputs.h"
#include "schemaloom/Trace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A pipe, socket or device at an output name is never written: a pipe would block the conversion until
// someone reads it, a device would take what was meant for a file.
int RefuseNonRegular() {
    errno = EEXIST;
    return -1;
}

int RefuseLink(const std::string& path) {
    ShowMessage("%s is a symbolic link; files are not written through links.  Choose another file.",
                path.c_str());
    errno = ELOOP;
    return -1;
}
} // namespace

bool CheckOutputName(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    if (S_ISLNK(status.st_mode))
        RefuseLink(path);
    else if (S_ISDIR(status.st_mode))
        errno = EISDIR;
    else
        RefuseNonRegular();
    return false;
}

int OpenOutputFile(const std::string& path, int permissions) {
    // An earlier file of the name is replaced by a new one rather than emptied: a file emptied and written
    // again is flushed to disk when it is closed, which costs a conversion more than all its writing.
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (S_ISREG(status.st_mode))
            ::unlink(path.c_str());
        else if (!S_ISDIR(status.st_mode) && !S_ISLNK(status.st_mode)) // the open refuses those itself
            return RefuseNonRegular();
    }
    // Without O_NONBLOCK a pipe planted at the name after the check would block the open until someone
    // reads it; with it the open returns at once and the check of what was opened refuses the pipe.
    int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, permissions);
    // The line each output shows on a failure does not tell a refused link from other failures.
    if (fd < 0 && errno == ELOOP)
        return RefuseLink(path);
    if (fd >= 0 && (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return RefuseNonRegular();
    }
    return fd;
}

OutputFile::OutputFile() : std::ostream(nullptr) {}

OutputFile::~OutputFile() {
    close();
}

bool OutputFile::open(const std::string& path) {
    close();
    return Attach(OpenOutputFile(path));
}

bool OutputFile::open(const std::string& path, StagedOutputs& outputs) {
    close();
    return Attach(outputs.Create(path));
}

bool OutputFile::Attach(int fd) {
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
