/*
 * Opens a file and feeds it to the parser in pieces. makeStream hands the open descriptor to a
 * stream, which closes it when destroyed. Each readBytes call passes the guard's checkpoint before
 * reading and reports the bytes afterwards, so a read can end in an exception from either call.
 * The guard is optional and not owned, and must outlive the streams.
 */
#include "platform/xml/LocalFileSource.h"

#include "platform/xml/ParseGuard.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xercesc/util/BinInputStream.hpp>

namespace {
class LocalFileStream : public xercesc::BinInputStream {
public:
    LocalFileStream(int fd, ParseGuard* guard) : fd_(fd), guard_(guard) {}
    ~LocalFileStream() override { ::close(fd_); }
    LocalFileStream(const LocalFileStream&) = delete;
    LocalFileStream& operator=(const LocalFileStream&) = delete;

    XMLFilePos curPos() const override { return position_; }

    XMLSize_t readBytes(XMLByte* const buffer, const XMLSize_t maxToRead) override {
        if (guard_)
            guard_->Checkpoint();
        ssize_t count;
        // A signal can interrupt the call before any byte arrives; that is not the end of the
        // file, so the read is repeated.
        do {
            count = ::read(fd_, buffer, maxToRead);
        } while (count < 0 && errno == EINTR);
        // A read error ends the entity like its end; the parser then reports what is missing.
        if (count <= 0)
            return 0;
        position_ += static_cast<XMLFilePos>(count);
        if (guard_)
            guard_->EntityTextRead(static_cast<uint64_t>(count));
        return static_cast<XMLSize_t>(count);
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    int fd_;
    ParseGuard* guard_;
    XMLFilePos position_ = 0;
};
} // namespace

LocalFileSource::LocalFileSource(std::string path, const std::u16string& systemId, ParseGuard* guard)
    : InputSource(systemId.c_str()), path_(std::move(path)), guard_(guard) {}

xercesc::BinInputStream* LocalFileSource::makeStream() const {
    // Not blocking on open either: opening a pipe would wait for a writer.
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    // Asked of the open descriptor, not of the path, so the file checked is the one read later.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return new LocalFileStream(fd, guard_);
}
