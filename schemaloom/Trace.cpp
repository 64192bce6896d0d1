/*
 * Formats messages and writes them to one trace descriptor shared by the whole process, where -1
 * means no trace is open and lines are dropped. ShowMessage passes its text through LogMessage
 * first and then to the dialog of the registered settings, so the trace has the line even when no
 * dialog can show it.
 */
#include "schemaloom/Trace.h"

#include "schemaloom/ConversionSettings.h"
#include "schemaloom/OutputFile.h"

#include "platform/base/StrUtil.h"

#include <atomic>
#include <cerrno>
#include <ctime>
#include <unistd.h>

namespace {
// A plain descriptor, written line by line without a user-space buffer, so that the signal handler can
// finish the trace file safely at any moment.
std::atomic<int> g_traceFile{-1};
// Not owned: the settings must outlive their registration, since ShowMessage reads the dialog
// through this pointer.
const ConversionSettings* g_messageTarget = nullptr;

// A write may take only part of the data or be interrupted, so it is repeated for the rest. Any
// other failure drops what is left without a report.
void WriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t written = ::write(fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<size_t>(written);
    }
}

// Every line end of the trace is CR LF, also those inside a logged text (the wrapper document).
void WriteTraceLine(const std::string& text) {
    int fd = g_traceFile.load();
    if (fd < 0)
        return;
    std::string line;
    line.reserve(text.size() + 2);
    for (char c : text) {
        // "a\nb" is written as "a\r\nb\r\n".
        if (c == '\n')
            line += '\r';
        line += c;
    }
    line += "\r\n";
    WriteAll(fd, line.data(), line.size());
}
} // namespace

int OpenTraceFile(const std::string& path) {
    CloseTraceFile();
    int fd = OpenOutputFile(path, 0644);
    if (fd < 0)
        return -1;
    g_traceFile.store(fd);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0.
    LogMessage("---- Starting Trace at %2.2d/%2.2d/%2.2d %2.2d:%2.2d ----", local.tm_year + 1900,
               local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return 0;
}

void CloseTraceFile() {
    // The exchange hands the descriptor to one caller only, so this function and the signal
    // handler cannot both close it.
    int fd = g_traceFile.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void CloseTraceFileFromSignal(const char* line, size_t length) {
    int fd = g_traceFile.exchange(-1);
    if (fd < 0)
        return;
    WriteAll(fd, line, length);
    ::close(fd);
}

void LogMessage(const char* format, ...) {
    // Checked before formatting, which saves the work when no trace is open.
    if (g_traceFile.load() < 0)
        return;
    va_list args;
    va_start(args, format);
    std::string text = str::FormatV(format, args);
    va_end(args);
    WriteTraceLine(text);
}

void ShowMessage(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = str::FormatV(format, args);
    va_end(args);
    // Passed as an argument, so that a percent sign in the text is not read as a format.
    LogMessage("Logging message: %s", text.c_str());
    if (!g_messageTarget) {
        LogMessage("UI ptr not set yet");
        return;
    }
    if (g_messageTarget->dialog)
        g_messageTarget->dialog->AddStatusLine(text);
}

void SetMessageTarget(const ConversionSettings* settings) {
    g_messageTarget = settings;
}
