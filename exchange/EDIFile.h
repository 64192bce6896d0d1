// CEDIFile: the line file behind export and import files. Lines end in CR LF, as the files of other
// installations expect.
#pragma once

#include "platform/base/File.h"
#include "platform/base/Types.h"

#include <string>

class CEDIFile {
public:
    CEDIFile() = default;
    virtual ~CEDIFile() = default;
    CEDIFile(const CEDIFile&) = delete;
    CEDIFile& operator=(const CEDIFile&) = delete;

    // Opens the file for appending, creating it when missing; FALSE after reporting a failure.
    BOOL OpenForAppend(const std::string& path);
    // Appends the text as one line; an empty text writes nothing. A file error is reported and repeated on
    // Retry; FALSE when the answer was not Retry.
    virtual BOOL WriteLine(const std::string& text);
    std::string GetPath() const { return m_file.GetFilePath(); }

private:
    CFile m_file;
};
