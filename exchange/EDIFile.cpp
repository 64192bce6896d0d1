/*
 * Reads and appends text lines on a file taken over from a descriptor. Every way of opening ends
 * in Adopt, which resets the state for the new file. Lines to write gather in m_pending and
 * FlushLines puts them at the file's end; reading, seeking and closing flush them first. ReadLine
 * takes its bytes from a chunk that FillBuffer loads, with m_filePos equal to m_bufferStart plus
 * m_bufferPos. Code that moves m_filePos by itself must call ClearBuffer afterwards.
 */
#include "exchange/EDIFile.h"

#include "platform/base/Exceptions.h"
#include "platform/ui/FileDialog.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNCREATE(CEDIFile, CFile)

namespace {
constexpr const char* kModule = "Edifile";
constexpr UINT kInvalidPath = 10914;

std::string FilePart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file part up to its first dot.
std::string NamePart(const std::string& path) {
    // The name stops at the first dot but the extension starts after the last: "a.b.txt" gives "a"
    // and "txt".
    const std::string file = FilePart(path);
    return file.substr(0, file.find('.'));
}

std::string ExtensionPart(const std::string& path) {
    const std::string file = FilePart(path);
    const std::size_t dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

bool IsPlainFileName(const std::string& name) {
    // Refuses whatever could lead out of the folder the name is joined to.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Opens or throws the file exception of the failure. Files that may be written are never opened through a
// symbolic link. A file created here is the user's alone: export files carry the passwords the host needs.
int OpenDescriptor(const std::string& path, int flags) {
    // The mode 0600 counts only when O_CREAT makes the file; an existing one keeps its
    // permissions.
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (descriptor < 0)
        CFile::ThrowOsError(errno, path);
    return descriptor;
}
} // namespace

CEDIFile::CEDIFile() : m_buffer(kChunkSize) {}

CEDIFile::~CEDIFile() {
    if (IsOpen())
        FlushWhenPending();
}

void CEDIFile::Adopt(int descriptor, const std::string& path, std::string name, std::string extension) {
    // Lines still waiting belong to the file open before.
    if (IsOpen())
        FlushWhenPending();
    // Must come before GetLength below, which adds the waiting bytes to the size on disk.
    m_pending.clear();
    Abort();
    Attach(descriptor);
    SetFilePath(path);
    m_strPath = path;
    m_strName = std::move(name);
    m_strExtension = std::move(extension);
    m_filePos = 0;
    ClearBuffer();
    m_fileLength = GetLength();
    // The base method is named because the class's own Seek would also flush and move the reading
    // state.
    CFile::Seek(0, begin);
}

void CEDIFile::ClearBuffer() {
    // Starts an empty chunk at m_filePos, so the position has to be set before this is called.
    m_bufferStart = m_filePos;
    m_bufferPos = 0;
    m_validLength = 0;
}

BOOL CEDIFile::SelectAndOpen(const std::string& filter, const std::string& defaultExt,
                             const std::string& folder, const std::string& title) {
    for (;;) {
        // The chooser must accept a name that does not exist yet (the file is created); an existing file
        // is appended to, never replaced, so no overwrite question is asked.
        CFileDialog dialog(FALSE, defaultExt.c_str(), folder.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                           filter.c_str());
        dialog.SetTitle(title);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        // A path that cannot be opened brings the chooser up again; only cancelling it ends the
        // loop with FALSE.
        if (OpenPath(dialog.GetPathName(), TRUE))
            return TRUE;
    }
}

BOOL CEDIFile::OpenInFolder(const std::string& folder, const std::string& fileName, BOOL create) {
    if (!IsPlainFileName(fileName)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kInvalidPath, fileName);
        return FALSE;
    }
    std::string path = folder;
    if (!path.empty() && path.back() != '/')
        path += '/';
    return OpenPath(path + fileName, create);
}

BOOL CEDIFile::OpenPath(const std::string& path, BOOL create) {
    return RunWithRetry(kModule, __LINE__, [&] {
        int descriptor = -1;
        try {
            // An existing file is tried first, and only ENOENT leads to creation, so a refused
            // permission or a symbolic link still fails.
            descriptor = OpenDescriptor(path, O_RDWR | O_NOFOLLOW);
        } catch (const CFileException& missing) {
            if (!create || missing.m_lOsError != ENOENT)
                throw;
            descriptor = OpenDescriptor(path, O_RDWR | O_NOFOLLOW | O_CREAT);
        }
        // A file opened to be written may get passwords: an older one others could read becomes the
        // owner's alone before anything is written to it.
        if (create && ::fchmod(descriptor, 0600) != 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            ::close(descriptor);
            CFile::ThrowOsError(error, path);
        }
        Adopt(descriptor, path, NamePart(path), ExtensionPart(path));
        return TRUE;
    });
}

BOOL CEDIFile::OpenTemp() {
    return RunWithRetry(kModule, __LINE__, [&] {
        std::string pattern = (std::filesystem::temp_directory_path() / kTempPrefix).string() + "XXXXXX";
        // mkstemp creates the file exclusively: nobody else's file or link is taken over.
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0)
            CFile::ThrowOsError(errno, pattern);
        ::fcntl(descriptor, F_SETFD, FD_CLOEXEC);
        // By now mkstemp has replaced the X's in the pattern, so it holds the real path.
        Adopt(descriptor, pattern, NamePart(pattern), "TMP");
        return TRUE;
    });
}

BOOL CEDIFile::SelectAndOpenRead(const std::string& filter, const std::string& title) {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, filter.c_str());
    dialog.SetTitle(title);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    const std::string path = dialog.GetPathName();
    return RunWithRetry(kModule, __LINE__, [&] {
        Adopt(OpenDescriptor(path, O_RDONLY), path, dialog.GetFileName(), dialog.GetFileExt());
        return TRUE;
    });
}

BOOL CEDIFile::WriteLine(const std::string& text) {
    if (text.empty())
        return TRUE;
    const std::size_t before = m_pending.size();
    const BOOL appended = RunWithRetry(kModule, __LINE__, [&] {
        // Drops what a failed attempt may have appended, so a retry does not leave part of the
        // line twice.
        m_pending.resize(before);
        m_pending.append(text);
        if (text.back() != '\n')
            m_pending.push_back('\n');
        return TRUE;
    });
    if (!appended)
        return FALSE;
    // While lines are held, TRUE means only that the line is waiting; a write error shows up in
    // whichever later call flushes it.
    return (m_bHoldLines && m_pending.size() < kWriteBufferSize) || FlushLines();
}

BOOL CEDIFile::HoldLines(BOOL hold) {
    m_bHoldLines = hold;
    return hold || FlushWhenPending();
}

// Writes all waiting lines at the end of the file. If the file had 100 bytes and a write broke off
// at 130, the retry cuts it back to 100 and writes the whole block again. The lines are dropped
// even when the user gives up, so after FALSE they cannot be flushed a second time.
BOOL CEDIFile::FlushLines() {
    ULONGLONG start = kNoPosition;
    const BOOL written = RunWithRetry(kModule, __LINE__, [&] {
        // A write that failed halfway is taken back before it is tried again.
        if (start == kNoPosition) {
            start = CFile::Seek(0, end);
        } else {
            CFile::SetLength(start);
            CFile::Seek(LONGLONG(start), begin);
        }
        CFile::Write(m_pending.data(), UINT(m_pending.size()));
        return TRUE;
    });
    m_pending.clear();
    // Reading goes on from where the lines were appended.
    if (start != kNoPosition)
        m_filePos = start;
    ClearBuffer();
    return written;
}

// Moves the unread bytes to the front of the buffer and reads more behind them. With a chunk from
// offset 0, 100 valid bytes and 90 consumed, 10 are kept, the chunk now starts at 90 and reading
// goes on at 100. FALSE means nothing was added: the file's end was reached or the buffer is full
// of unread bytes.
bool CEDIFile::FillBuffer() {
    const std::size_t kept = m_validLength - m_bufferPos;
    std::memmove(m_buffer.data(), m_buffer.data() + m_bufferPos, kept);
    m_bufferStart += m_bufferPos;
    m_bufferPos = 0;
    m_validLength = kept;
    const ULONGLONG next = m_bufferStart + kept;
    if (next >= m_fileLength || kept >= m_buffer.size())
        return false;
    const std::size_t wanted = std::size_t(std::min<ULONGLONG>(m_buffer.size() - kept, m_fileLength - next));
    CFile::Seek(LONGLONG(next), begin);
    const UINT read = CFile::Read(m_buffer.data() + kept, UINT(wanted));
    m_validLength += read;
    return read > 0;
}

int CEDIFile::ReadLineOnce(std::string& line) {
    if (m_filePos >= m_fileLength)
        return -1;
    // A lone CR LF as the last two bytes counts as the end of the file, not as an empty line.
    if (m_fileLength - m_filePos == 2) {
        // The chunk may end between the two bytes; FillBuffer keeps the first and loads the second
        // behind it.
        if (m_validLength - m_bufferPos < 2)
            FillBuffer();
        if (m_validLength - m_bufferPos >= 2 && m_buffer[m_bufferPos] == '\r' &&
            m_buffer[m_bufferPos + 1] == '\n')
            return -1;
    }
    line.clear();
    for (;;) {
        // A line longer than the chunk is put together from several fills; a last line without a
        // line feed ends here.
        if (m_bufferPos == m_validLength && !FillBuffer())
            break;
        const char* begin = m_buffer.data() + m_bufferPos;
        const std::size_t available = m_validLength - m_bufferPos;
        const void* lineFeed = std::memchr(begin, '\n', available);
        const std::size_t taken =
            lineFeed ? std::size_t(static_cast<const char*>(lineFeed) - begin) + 1 : available;
        line.append(begin, taken);
        m_bufferPos += taken;
        m_filePos += taken;
        if (lineFeed)
            break;
    }
    // The length includes the line feed, so an empty line gives 1 and never the 0 that ReadLine
    // returns on failure.
    return line.empty() ? -1 : int(line.size());
}

// Returns the line's length, -1 at the end of the file, or 0 when flushing or reading failed and
// the user did not retry.
int CEDIFile::ReadLine(std::string& line) {
    if (!FlushWhenPending())
        return 0;
    for (;;) {
        const ULONGLONG filePos = m_filePos;
        try {
            return ReadLineOnce(line);
        } catch (...) {
            if (ReportCurrentException(kModule, __LINE__) != IDRETRY)
                return 0;
            // Read the line again from where it started.
            m_filePos = filePos;
            ClearBuffer();
        }
    }
}

BOOL CEDIFile::SeekTo(ULONGLONG offset) {
    if (!FlushWhenPending())
        return FALSE;
    // A position inside the buffered chunk needs no new read.
    if (offset >= m_bufferStart && offset <= m_bufferStart + m_validLength) {
        // With a chunk starting at 4096, offset 4100 becomes buffer position 4. The offset just
        // past the chunk is accepted too: the next read finds the buffer used up and refills it.
        m_bufferPos = std::size_t(offset - m_bufferStart);
        m_filePos = offset;
        return TRUE;
    }
    return RunWithRetry(kModule, __LINE__, [&] {
        m_filePos = CFile::Seek(LONGLONG(offset), begin);
        ClearBuffer();
        return TRUE;
    });
}

// Flushes before moving, so that an offset from the end counts the waiting lines too. Unlike
// SeekTo, it always discards the chunk, and it reports a failed seek without trying again.
ULONGLONG CEDIFile::Seek(LONGLONG offset, UINT from) {
    m_filePos = kNoPosition;
    if (FlushWhenPending()) {
        try {
            m_filePos = CFile::Seek(offset, from);
        } catch (const CException& error) {
            GetMessageLog().ReportException(kModule, __LINE__, error);
            m_filePos = kNoPosition;
        }
    }
    ClearBuffer();
    return m_filePos;
}

ULONGLONG CEDIFile::GetLength() const {
    // Counts lines still in memory, so the result is the same before and after a successful flush.
    return CFile::GetLength() + m_pending.size();
}

void CEDIFile::Close() {
    if (IsOpen())
        FlushWhenPending();
    // The reading state is reset before the base class closes, so it is already empty should that
    // call throw.
    m_pending.clear();
    m_filePos = 0;
    m_fileLength = 0;
    ClearBuffer();
    CFile::Close();
}
