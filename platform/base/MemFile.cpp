/*
 * Gives the CFile interface to a byte vector, with m_position taking the place of the descriptor's
 * position. Read and Write both advance it and Seek moves it, possibly past the end. No descriptor
 * is ever opened, so the calls that need one are overridden.
 */
#include "platform/base/MemFile.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes ? growBytes : 1024) {}

// A step of 0 is replaced by 1024, because Write divides by it.
CMemFile::CMemFile(std::vector<BYTE> bytes, UINT growBytes)
    : m_bytes(std::move(bytes)), m_growBytes(growBytes ? growBytes : 1024) {}

BOOL CMemFile::Open(const std::string&, UINT, CFileException*) {
    throw CNotSupportedException();
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // After a seek past the end nothing is available, and the subtraction must not wrap around.
    size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
    size_t n = std::min<size_t>(count, available);
    if (n)
        std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    size_t end = m_position + count;
    if (end > m_bytes.size()) {
        // Grow by whole steps, and never by less than doubling, so long runs of small writes stay linear.
        if (end > m_bytes.capacity()) {
            // Rounds up to whole steps: end 1500 with a step of 1024 gives 2 steps, or 2048 bytes.
            size_t steps = (end + m_growBytes - 1) / m_growBytes;
            m_bytes.reserve(std::max(steps * m_growBytes, m_bytes.capacity() * 2));
        }
        // Also fills any gap left by a seek past the old end with zeros.
        m_bytes.resize(end);
    }
    if (count)
        std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
    LONGLONG base = from == begin ? 0 : from == current ? LONGLONG(m_position) : LONGLONG(m_bytes.size());
    if (from > end || base + offset < 0)
        throw CFileException(CFileException::badSeek, -1, GetFilePath());
    m_position = size_t(base + offset);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength) {
    m_bytes.resize(size_t(newLength));
    // Shortening pulls the position back to the new end.
    m_position = std::min<size_t>(m_position, m_bytes.size());
}
