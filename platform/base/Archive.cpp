/*
 * Moves bytes between a CFile and the typed operators of CArchive through one buffer. Writes
 * collect in the buffer until it is full or flushed; reads refill it whenever it runs empty.
 * m_next serves both directions, so an archive either stores or loads for its whole life. Close or
 * Abort detaches the file, after which transfers throw.
 */
#include "platform/base/Archive.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <algorithm>
#include <cstring>

namespace {
// Longest run of string bytes read at once: a corrupt length cannot make the reader allocate more than
// the data that is really there plus one chunk.
constexpr size_t kStringChunk = size_t(64) * 1024;
} // namespace

// At least 16 bytes, so that the largest number written by an operator, 8 bytes, fits the buffer.
CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file), m_nMode(mode), m_buffer(size_t(std::max(bufferSize, 16))) {}

CArchive::~CArchive() {
    if (!m_pFile || (m_nMode & bNoFlushOnDelete))
        return;
    try {
        Flush();
    } catch (const CException&) {
        // A destructor cannot report; callers that must know call Close.
    }
}

void CArchive::Flush() {
    if (!m_pFile)
        return;
    if (IsStoring()) {
        // The count is reset only after the write succeeded. If Write throws, the bytes stay
        // buffered and a later Flush tries them again.
        if (m_next)
            m_pFile->Write(m_buffer.data(), UINT(m_next));
        m_next = 0;
        return;
    }
    // The file is ahead of the reader by the unread bytes: with 4096 buffered and 100 used, it
    // moves back 3996.
    if (m_filled > m_next)
        m_pFile->Seek(-LONGLONG(m_filled - m_next), CFile::current);
    m_next = m_filled = 0;
}

void CArchive::Close() {
    // If Flush throws, the file stays attached.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort() {
    m_pFile = nullptr;
}

std::string CArchive::FileName() const {
    return m_pFile ? m_pFile->GetFilePath() : std::string();
}

void CArchive::RequireFile() const {
    if (!m_pFile)
        throw CArchiveException(CArchiveException::generic);
}

void CArchive::Write(const void* buffer, UINT count) {
    if (IsLoading())
        throw CArchiveException(CArchiveException::readOnly, FileName());
    RequireFile();
    const BYTE* bytes = static_cast<const BYTE*>(buffer);
    // What is already buffered goes out first, or a large block written directly would land ahead
    // of older bytes.
    if (m_next + count > m_buffer.size()) {
        Flush();
        // A block larger than the buffer goes straight to the file.
        if (count >= m_buffer.size()) {
            m_pFile->Write(bytes, count);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_next, bytes, count);
    m_next += count;
}

void CArchive::FillBuffer() {
    m_next = 0;
    m_filled = m_pFile->Read(m_buffer.data(), UINT(m_buffer.size()));
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (IsStoring())
        throw CArchiveException(CArchiveException::writeOnly, FileName());
    RequireFile();
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        // An empty refill means the end of the file. The loop then stops and the caller gets the
        // shorter count.
        if (m_next == m_filled) {
            FillBuffer();
            if (m_filled == 0)
                break;
        }
        size_t n = std::min<size_t>(count - done, m_filled - m_next);
        std::memcpy(out + done, m_buffer.data() + m_next, n);
        m_next += n;
        done += UINT(n);
    }
    return done;
}

void CArchive::ReadExactly(void* buffer, UINT count) {
    if (Read(buffer, count) != count)
        throw CArchiveException(CArchiveException::endOfFile, FileName());
}

void CArchive::WriteArchiveString(const std::string& text) {
    size_t length = text.size();
    if (length > 0xFFFFFFFFu)
        throw CArchiveException(CArchiveException::generic, FileName());
    // A length of 254 takes one byte, and 255 is written as FF FF 00. 65533 is the last length in
    // the 16-bit form, because 0xFFFE and 0xFFFF are marks there. 70000 is written as FF FF FF 70
    // 11 01 00.
    if (length < 0xFF) {
        *this << BYTE(length);
    } else if (length < 0xFFFE) {
        *this << BYTE(0xFF) << WORD(length);
    } else {
        *this << BYTE(0xFF) << WORD(0xFFFF) << DWORD(length);
    }
    Write(text.data(), UINT(length));
}

std::string CArchive::ReadArchiveString() {
    BYTE shortLength;
    *this >> shortLength;
    DWORD length = shortLength;
    if (shortLength == 0xFF) {
        WORD wordLength;
        *this >> wordLength;
        length = wordLength;
        // 0xFFFE announces a wide-character string, which this program never writes.
        if (wordLength == 0xFFFE)
            throw CArchiveException(CArchiveException::badSchema, FileName());
        if (wordLength == 0xFFFF)
            *this >> length;
    }
    std::string text;
    while (text.size() < length) {
        size_t chunk = std::min<size_t>(length - text.size(), kStringChunk);
        size_t at = text.size();
        text.resize(at + chunk);
        ReadExactly(text.data() + at, UINT(chunk));
    }
    return text;
}
