// A file held in memory: the archive's target when an object's state goes to or comes from a byte column.
#pragma once

#include "platform/base/File.h"

#include <vector>

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)

public:
    // growBytes: the step by which the memory grows at least when a write runs past its end.
    explicit CMemFile(UINT growBytes = 1024);
    // A file that starts with these bytes, positioned at the start.
    explicit CMemFile(std::vector<BYTE> bytes, UINT growBytes = 1024);

    BOOL Open(const std::string& fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void SetLength(ULONGLONG newLength) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // The file's contents.
    const std::vector<BYTE>& GetBytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
    size_t m_position = 0;
    UINT m_growBytes;
};
