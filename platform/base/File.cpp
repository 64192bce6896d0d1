/*
 * Keeps one file open over a POSIX descriptor, where m_fd is -1 while no file is open and
 * m_strFileName supplies the name for errors. Open sets both, and reading, writing and seeking
 * then work at the descriptor's own position. Failing calls leave their reason in errno, which
 * ThrowLastError and ThrowOsError turn into a CFileException. Open itself reports failure by
 * returning FALSE instead of throwing.
 */
#include "platform/base/File.h"

#include "platform/base/Exceptions.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {
// Looks only at the access bits, modeCreate and modeNoTruncate. modeCreate | modeWrite (0x1001)
// becomes O_CLOEXEC | O_WRONLY | O_CREAT | O_TRUNC, and adding modeNoTruncate drops O_TRUNC so
// that existing contents stay.
int OpenFlagsToPosix(UINT flags) {
    int posix = O_CLOEXEC;
    switch (flags & 0x3) {
    case CFile::modeWrite:
        posix |= O_WRONLY;
        break;
    case CFile::modeReadWrite:
        posix |= O_RDWR;
        break;
    default:
        posix |= O_RDONLY;
        break;
    }
    if (flags & CFile::modeCreate)
        posix |= (flags & CFile::modeNoTruncate) ? O_CREAT : (O_CREAT | O_TRUNC);
    return posix;
}
} // namespace

// When this throws, the destructor does not run, but a failed Open has left no descriptor to
// close.
CFile::CFile(const std::string& fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(const std::string& fileName, UINT openFlags, CFileException* error) {
    // Opening again drops the file held so far and ignores errors from closing it. If the new open
    // then fails, the object stays closed but already carries the new name.
    if (m_fd >= 0)
        Abort();
    m_strFileName = fileName;
    int fd = ::open(fileName.c_str(), OpenFlagsToPosix(openFlags), 0666);
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::OsErrorToCause(errno), errno, fileName);
        return FALSE;
    }
    m_fd = fd;
    return TRUE;
}

// One read call may deliver less than asked, so the loop goes on until count is reached or the
// file ends. With count 100, reads of 60 and 40 return 100, while 60 and then 0 return 60.
UINT CFile::Read(void* buffer, UINT count) {
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        // A signal arrived before any byte was transferred, so the same call is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        if (n == 0)
            break;
        done += UINT(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count) {
    UINT done = 0;
    while (done < count) {
        ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        done += UINT(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // The check must come before the table is indexed. UINT has no negative values, so the upper
    // bound is enough.
    if (from > end)
        throw CFileException(CFileException::badSeek, EINVAL, m_strFileName);
    off_t pos = ::lseek(m_fd, off_t(offset), kWhence[from]);
    if (pos < 0)
        ThrowLastError();
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetPosition() const {
    off_t pos = ::lseek(m_fd, 0, SEEK_CUR);
    if (pos < 0)
        ThrowLastError();
    return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const {
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        ThrowLastError();
    return ULONGLONG(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
    if (::ftruncate(m_fd, off_t(newLength)) != 0)
        ThrowLastError();
}

void CFile::Flush() {
    // A closed file has nothing to flush. EINVAL means that the descriptor's kind does not support
    // syncing, as with a pipe, and is not treated as a failure.
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        ThrowLastError();
}

void CFile::Close() {
    if (m_fd < 0)
        return;
    // The member is cleared before closing, so that after a failing close the destructor does not
    // close the same number again, which could by then belong to another file.
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        ThrowOsError(errno, m_strFileName);
}

void CFile::Abort() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::string CFile::GetFileName() const {
    size_t slash = m_strFileName.find_last_of('/');
    return slash == std::string::npos ? m_strFileName : m_strFileName.substr(slash + 1);
}

void CFile::ThrowOsError(int err, const std::string& fileName) {
    throw CFileException(CFileException::OsErrorToCause(err), err, fileName);
}

// Call this directly after the failing system call, since another call in between could change
// errno.
void CFile::ThrowLastError() const {
    // A read or write on a file that is not open is the class library's invalid-file case, not an OS error.
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFileName);
    ThrowOsError(errno, m_strFileName);
}

void CFile::Remove(const std::string& fileName) {
    if (std::remove(fileName.c_str()) != 0)
        ThrowOsError(errno, fileName);
}

void CFile::Rename(const std::string& oldName, const std::string& newName) {
    if (std::rename(oldName.c_str(), newName.c_str()) != 0)
        ThrowOsError(errno, oldName);
}
