// The converter's two message channels: LogMessage writes a line to the trace file of the running
// conversion, ShowMessage also adds it to the status window of the conversion's dialog.
#pragma once

#include <string>

struct ConversionSettings;

// Creates or empties the trace file and writes its start line; 0, or -1 when it cannot be opened.
int OpenTraceFile(const std::string& path);
void CloseTraceFile();

void LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The conversion whose dialog receives shown messages; it stays registered until the next one.
void SetMessageTarget(const ConversionSettings* settings);

// For the signal handler: takes the trace file away from the writers and closes it, writing the line
// first. Uses only async-signal-safe calls.
void CloseTraceFileFromSignal(const char* line, size_t length);
