#include "schemaloom/StagedOutputs.h"

#include "schemaloom/OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A name beside the file's own that no one else's file holds: the open below makes it or fails.
std::string TemporaryName(const std::string& path, unsigned number) {
    return path + ".tmp" + std::to_string(::getpid()) + "." + std::to_string(number);
}

// 0 when the path holds a regular file, else the error that refuses what it holds.
int RefusalOf(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno;
    return S_ISREG(status.st_mode) ? 0 : S_ISDIR(status.st_mode) ? EISDIR : EEXIST;
}
} // namespace

StagedOutputs::~StagedOutputs() {
    for (const Staged& file : files_)
        if (file.state == State::Staged || file.state == State::Exchanged)
            ::unlink(file.temporary.c_str());
}

int StagedOutputs::Create(const std::string& path) {
    if (!CheckOutputName(path))
        return -1;
    static unsigned counter = 0;
    for (int attempt = 0;; ++attempt) {
        std::string temporary = TemporaryName(path, counter++);
        // Created new and never through a link: whatever lies at a name already taken is left alone.
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            files_.push_back(Staged{path, std::move(temporary)});
            return fd;
        }
        if (errno != EEXIST || attempt == 100)
            return -1;
    }
}

bool StagedOutputs::Place(Staged& file) {
    const char* from = file.temporary.c_str();
    const char* to = file.path.c_str();
    // Exchanged with the earlier file, which then waits under the temporary name, so that a later file that
    // cannot be placed can put it back; a name that holds no file yet is simply taken. An exchange would
    // also swap a folder or a link into place: only a regular file is ever replaced.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
        file.state = State::Exchanged;
        const int refusal = RefusalOf(file.temporary);
        if (refusal == 0)
            return true;
        PutBack(file);
        errno = refusal;
        return false;
    }
    if (errno == ENOENT) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) != 0)
            return false;
        file.state = State::TookFreeName;
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot exchange two names: replaced at once, with no way back.
    if (!CheckOutputName(file.path) || ::rename(from, to) != 0)
        return false;
    file.state = State::Replaced;
    return true;
}

void StagedOutputs::PutBack(Staged& file) {
    if (file.state == State::Exchanged &&
        ::renameat2(AT_FDCWD, file.temporary.c_str(), AT_FDCWD, file.path.c_str(), RENAME_EXCHANGE) == 0)
        file.state = State::Staged;
    else if (file.state == State::TookFreeName && ::rename(file.path.c_str(), file.temporary.c_str()) == 0)
        file.state = State::Staged;
}

bool StagedOutputs::Commit() {
    failedPath_.clear();
    for (Staged& file : files_) {
        if (file.state != State::Staged || Place(file))
            continue;
        const int error = errno;
        failedPath_ = file.path;
        for (Staged& placed : files_)
            PutBack(placed);
        errno = error;
        return false;
    }
    // The earlier files are not needed any more.
    for (const Staged& file : files_)
        if (file.state == State::Exchanged)
            ::unlink(file.temporary.c_str());
    files_.clear();
    return true;
}
