// Unbuffered binary file over a POSIX descriptor. Failures throw CFileException with the cause mapped from
// errno and the file's name, so the message service can say which file failed and why.
#pragma once

#include "platform/base/Object.h"

#include <string>

class CFileException;

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    // Open flags: one access mode, optional sharing, creation and text/binary flags. Linux has no mandatory
    // share modes, so the share flags are accepted and have no effect.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens at once; throws CFileException on failure.
    CFile(const std::string& fileName, UINT openFlags);
    ~CFile() override;

    // Opens the file; on failure fills *error (when given) and returns FALSE.
    virtual BOOL Open(const std::string& fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // Moves the position; returns the new position from the start.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual void Flush();
    // Closes the file; a failing close throws.
    virtual void Close();
    // Closes the file ignoring every error (for clean-up after a failure).
    virtual void Abort();

    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    BOOL IsOpen() const { return m_fd >= 0; }
    const std::string& GetFilePath() const { return m_strFileName; }
    // The name without its folder.
    std::string GetFileName() const;
    void SetFilePath(const std::string& path) { m_strFileName = path; }

    // Throws the CFileException for an errno value and a file name.
    [[noreturn]] static void ThrowOsError(int err, const std::string& fileName);
    static void Remove(const std::string& fileName);
    static void Rename(const std::string& oldName, const std::string& newName);

protected:
    // Takes over a descriptor opened elsewhere (the stdio file opens through its stream).
    void Attach(int fd) { m_fd = fd; }
    int Descriptor() const { return m_fd; }
    void Detach() { m_fd = -1; }

private:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    std::string m_strFileName;
};
