// CEDIFile: the program's line file. It appends whole lines at the end (a long run of them through a write
// buffer), reads line by line through a buffer filled in 8200-byte chunks (a line of any length comes back
// whole), keeps the file's path, name and extension for messages, and reports every file error through the
// message service with the chance to retry.
#pragma once

#include "platform/base/File.h"
#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDIFile : public CFile {
    DECLARE_DYNCREATE(CEDIFile)

public:
    static constexpr std::size_t kChunkSize = 8200;
    // Held lines go to the file once this many bytes are waiting.
    static constexpr std::size_t kWriteBufferSize = 64 * 1024;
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
    // writes nothing. While lines are held they wait in the write buffer until it is full, the file is read,
    // moved in or closed, or the hold ends. A file error is reported when the lines are written and repeated
    // on Retry; FALSE when the answer was not Retry (the waiting lines are given up).
    virtual BOOL WriteLine(const std::string& text);
    // A long run of appends holds its lines, so that they reach the file in large writes; ending the hold
    // writes those waiting (FALSE when that failed).
    BOOL HoldLines(BOOL hold);
    // Writes the waiting lines at the end of the file.
    BOOL FlushLines();
    // The next line, line feed included: its length, -1 at the end of the file (a last line that is only
    // CR LF counts as the end), 0 after a reported failure. Only the length the file had when it was
    // opened is read.
    int ReadLine(std::string& line);
    // The next ReadLine starts at the offset.
    BOOL SeekTo(ULONGLONG offset);
    // Seeks and keeps the read position; a file error is reported and the position becomes kNoPosition.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    // The length with the lines still waiting in the write buffer.
    ULONGLONG GetLength() const override;
    // Writes the waiting lines first.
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
    // FlushLines when lines are waiting.
    BOOL FlushWhenPending() { return m_pending.empty() || FlushLines(); }

    std::string m_strPath;
    std::string m_strName;
    std::string m_strExtension;
    std::vector<char> m_buffer;
    ULONGLONG m_bufferStart = 0;   // file offset of the buffer's first byte
    std::size_t m_bufferPos = 0;   // next unread byte of the buffer
    std::size_t m_validLength = 0; // bytes of the buffer read from the file
    ULONGLONG m_fileLength = 0;
    ULONGLONG m_filePos = 0;
    // Appended bytes not yet written, and whether appends are held.
    std::string m_pending;
    BOOL m_bHoldLines = FALSE;
};
