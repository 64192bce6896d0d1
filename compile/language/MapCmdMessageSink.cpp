/*
 * Passes command-language messages to one process-wide sink and formats message texts. The sink
 * pointer is never null, so reporting needs no check.
 */
#include "compile/language/MapCmdMessageSink.h"

#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "services/MessageText.h"

namespace {

// By default the command language reports through the application's message service.
class CMessageServiceSink : public IMapCmdMessageSink {
public:
    void ReportMessage(const char* file, int line, UINT id, const std::string& argument) override {
        GetMessageLog().ReportMessage(file, line, id, argument);
    }
};

CMessageServiceSink g_defaultSink;
IMapCmdMessageSink* g_sink = &g_defaultSink;

} // namespace

// The sink is borrowed, not owned: it must outlive its installation, and the caller restores the
// default with nullptr before destroying it.
void SetMapCmdMessageSink(IMapCmdMessageSink* sink) {
    g_sink = sink ? sink : &g_defaultSink;
}

void ReportMapCmdMessage(const char* file, int line, UINT id, const std::string& argument) {
    g_sink->ReportMessage(file, line, id, argument);
}

std::string FormatMapCmdMessage(UINT id, const std::string& argument) {
    const std::string* text = StringTable::Find(id);
    if (!text) {
        return {};
    }
    // The argument is passed as a C string because the format is of printf style.
    return str::Format(ParseMessageText(*text).format.c_str(), argument.c_str());
}
