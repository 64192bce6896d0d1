// A buffered file for text lines. In text mode (the default) a line written with "\n" ends in CR LF on disk,
// as the program's text formats require, and reading takes CR LF or LF as the end of a line.
#pragma once

#include "platform/base/File.h"

#include <cstdio>

class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)

public:
    CStdioFile() = default;
    // Opens at once; throws CFileException on failure.
    CStdioFile(const std::string& fileName, UINT openFlags);
    ~CStdioFile() override;

    BOOL Open(const std::string& fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // Reads the next line without its line end into `line`; FALSE at the end of the file.
    BOOL ReadString(std::string& line);
    // Writes the text; in text mode each "\n" not already preceded by CR is written as CR LF.
    void WriteString(std::string_view text);

private:
    [[noreturn]] void ThrowStreamError() const;

    std::FILE* m_pStream = nullptr;
    bool m_textMode = true;
};
