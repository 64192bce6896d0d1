/*
 * Puts a C stdio stream on top of the base class's file descriptor. Open lets the base open the
 * file and then wraps the descriptor; from there reads, writes and seeks go through the stream's
 * buffer, so the length calls, which the base answers, flush it first. Close reports a failed
 * final write by throwing, while Abort and the destructor stay silent.
 */
#include "platform/base/StdioFile.h"

#include "platform/base/Exceptions.h"

#include <cerrno>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(const std::string& fileName, UINT openFlags) {
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CStdioFile::~CStdioFile() {
    Abort();
}

BOOL CStdioFile::Open(const std::string& fileName, UINT openFlags, CFileException* error) {
    Abort();
    // The descriptor is opened by the base with the exact open flags; the stream then takes it over.
    if (!CFile::Open(fileName, openFlags, error))
        return FALSE;
    // The low two flag bits pick the access mode. With fdopen, "w" does not truncate, so whether
    // old contents survive is settled by the base's open.
    const char* mode = (openFlags & 0x3) == modeRead ? "r" : (openFlags & 0x3) == modeWrite ? "w" : "r+";
    m_pStream = ::fdopen(Descriptor(), mode);
    if (!m_pStream) {
        // errno is saved first because the clean-up may overwrite it. The base's Abort is named
        // explicitly, as there is no stream yet that could close the descriptor.
        int err = errno;
        CFile::Abort();
        if (error)
            *error = CFileException(CFileException::OsErrorToCause(err), err, fileName);
        return FALSE;
    }
    m_textMode = !(openFlags & typeBinary);
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    size_t n = std::fread(buffer, 1, count, m_pStream);
    if (n < count && std::ferror(m_pStream))
        ThrowStreamError();
    return UINT(n);
}

void CStdioFile::Write(const void* buffer, UINT count) {
    if (std::fwrite(buffer, 1, count, m_pStream) != count)
        ThrowStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
    static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (from > end)
        throw CFileException(CFileException::badSeek, EINVAL, GetFilePath());
    if (::fseeko(m_pStream, off_t(offset), kWhence[from]) != 0)
        ThrowStreamError();
    return GetPosition();
}

ULONGLONG CStdioFile::GetPosition() const {
    off_t pos = ::ftello(m_pStream);
    if (pos < 0)
        ThrowStreamError();
    return ULONGLONG(pos);
}

ULONGLONG CStdioFile::GetLength() const {
    // Buffered writes count towards the length.
    if (std::fflush(m_pStream) != 0)
        ThrowStreamError();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG newLength) {
    // Bytes left in the buffer would otherwise be written after the length change and could
    // lengthen the file again.
    if (std::fflush(m_pStream) != 0)
        ThrowStreamError();
    CFile::SetLength(newLength);
}

void CStdioFile::Flush() {
    if (m_pStream && std::fflush(m_pStream) != 0)
        ThrowStreamError();
}

void CStdioFile::Close() {
    if (!m_pStream)
        return;
    std::FILE* stream = m_pStream;
    // Cleared before fclose so that, if this throws, the destructor does not close the same stream
    // twice.
    m_pStream = nullptr;
    Detach();
    if (std::fclose(stream) != 0)
        ThrowOsError(errno, GetFilePath());
}

void CStdioFile::Abort() {
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    Detach();
}

BOOL CStdioFile::ReadString(std::string& line) {
    line.clear();
    int c;
    while ((c = getc_unlocked(m_pStream)) != EOF) {
        if (c == '\n')
            break;
        line.push_back(char(c));
    }
    if (c == EOF && std::ferror(m_pStream))
        ThrowStreamError();
    // A last line without a newline is still returned, and only the next call gives FALSE. An
    // empty line is not the end, because `c` is then '\n'.
    if (c == EOF && line.empty())
        return FALSE;
    if (m_textMode && !line.empty() && line.back() == '\r')
        line.pop_back();
    return TRUE;
}

void CStdioFile::WriteString(std::string_view text) {
    if (!m_textMode) {
        Write(text.data(), UINT(text.size()));
        return;
    }
    size_t start = 0;
    // For "a\nb\r\n" the bare newline at 1 writes "a" and CR LF and moves `start` to 2; the one at
    // 4 follows a CR and is skipped, so "b\r\n" goes out unchanged as the tail.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || (i > 0 && text[i - 1] == '\r'))
            continue;
        Write(text.data() + start, UINT(i - start));
        Write("\r\n", 2);
        start = i + 1;
    }
    Write(text.data() + start, UINT(text.size() - start));
}

void CStdioFile::ThrowStreamError() const {
    if (!m_pStream)
        throw CFileException(CFileException::invalidFile, EBADF, GetFilePath());
    ThrowOsError(errno, GetFilePath());
}
