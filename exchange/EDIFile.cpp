#include "exchange/EDIFile.h"

#include "platform/base/Exceptions.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "Edifile";
} // namespace

BOOL CEDIFile::OpenForAppend(const std::string& path) {
    return RunWithRetry(kModule, __LINE__, [&] {
        CFileException error;
        if (!m_file.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate, &error))
            throw error;
        m_file.SeekToEnd();
        return TRUE;
    });
}

BOOL CEDIFile::WriteLine(const std::string& text) {
    if (text.empty())
        return TRUE;
    std::string line = text;
    if (line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line += "\r\n";
    return RunWithRetry(kModule, __LINE__, [&] {
        m_file.Write(line.data(), UINT(line.size()));
        return TRUE;
    });
}
