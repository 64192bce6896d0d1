// CEDIFile: the program's line file. It appends whole lines at the end, reads line by line through a
// buffer filled in 8200-byte chunks (a line of any length comes back whole), keeps the file's path, name
// and extension for messages, and reports every file error through the message service with the chance
// to retry.
#pragma once

#include "platform/base/File.h"
#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDIFile : public CFile {
    DECLARE_DYNCREATE(CEDIFile)

public:
    static constexpr std::size_t kChunkSize = 8200;
    static constexpr const char* kTempPrefix = "edi";

    CEDIFile();
    ~CEDIFile() override;

    // A file chooser (starting in the folder) whose choice is opened with OpenPath, creation allowed,
    // until one opens; FALSE on Cancel.
    BOOL SelectAndOpen(const std::string& filter, const std::string& defaultExt, const std::string& folder,
                       const std::string& title);
    // OpenPath of a plain file name inside the folder; a name that would leave the folder is refused.
    BOOL OpenInFolder(const std::string& folder, const std::string& fileName, BOOL create);
    // Opens read-write (created when missing and allowed), never through a symbolic link.
    BOOL OpenPath(const std::string& path, BOOL create);
    // A new, exclusively created file named "edi..." in the system's temporary folder.
    BOOL OpenTemp();
    // A chooser of existing files; the choice is opened read-only. FALSE on Cancel (no message).
    BOOL SelectAndOpenRead(const std::string& filter, const std::string& title);

    // Appends the text at the end of the file, with a line feed when it does not end in one; an empty text
    // writes nothing. A file error is reported and repeated on Retry; FALSE when the answer was not Retry.
    virtual BOOL WriteLine(const std::string& text);
    // The next line, line feed included: its length, -1 at the end of the file (a last line that is only
    // CR LF counts as the end), 0 after a reported failure. Only the length the file had when it was
    // opened is read.
    int ReadLine(std::string& line);
    // The next ReadLine starts at the offset.
    BOOL SeekTo(ULONGLONG offset);
    // Seeks and keeps the read position; a file error is reported and the position becomes kNoPosition.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    void Close() override;

    static constexpr ULONGLONG kNoPosition = ~ULONGLONG(0);
    // Offset of the next line ReadLine returns.
    ULONGLONG GetReadPosition() const { return m_filePos; }
    std::string GetPath() const { return m_strPath; }
    // The name shown in messages: without folder and extension for a path opened directly, with its
    // extension when chosen in the read chooser.
    std::string GetFileName() const { return m_strName; }
    // The text after the last dot of the file name, "TMP" for a temporary file.
    std::string GetExtension() const { return m_strExtension; }

private:
    // Takes over an opened descriptor: path, name and extension, an empty buffer, the length, the start.
    void Adopt(int descriptor, const std::string& path, std::string name, std::string extension);
    void ClearBuffer();
    // Moves the unread bytes to the front and reads more of the file after them; FALSE when nothing
    // more is left of the length at opening.
    bool FillBuffer();
    int ReadLineOnce(std::string& line);

    std::string m_strPath;
    std::string m_strName;
    std::string m_strExtension;
    std::vector<char> m_buffer;
    ULONGLONG m_bufferStart = 0;   // file offset of the buffer's first byte
    std::size_t m_bufferPos = 0;   // next unread byte of the buffer
    std::size_t m_validLength = 0; // bytes of the buffer read from the file
    ULONGLONG m_fileLength = 0;
    ULONGLONG m_filePos = 0;
};
