// Where the command language sends the messages it reports: ids 16754, 16755 and 16756, each a printf
// text with one string argument. They go to the application's message service unless a test installs a
// recorder.
#pragma once

#include "platform/base/Types.h"

#include <string>

// Message ids of the command language.
enum MapCmdMessageId : UINT {
    kMsgMappingDatabaseError = 16754,
    kMsgMapCommandError = 16755,
    kMsgDetectedInCommand = 16756,
};

class IMapCmdMessageSink {
public:
    virtual ~IMapCmdMessageSink() = default;
    // Reports the string-table message `id` with its string argument; file and line name the reporting
    // place.
    virtual void ReportMessage(const char* file, int line, UINT id, const std::string& argument) = 0;
};

// Installs the sink (nullptr restores the default, the application's message service).
void SetMapCmdMessageSink(IMapCmdMessageSink* sink);

void ReportMapCmdMessage(const char* file, int line, UINT id, const std::string& argument);

// The text of a message id after its four leading numbers, formatted with the argument; empty when the
// id has no text.
std::string FormatMapCmdMessage(UINT id, const std::string& argument);
