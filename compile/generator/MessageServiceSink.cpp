/*
 * Holds one process-wide pointer to the sink in force, which starts at, and falls back to, a
 * built-in sink that converts each report for the message log. The pointer does not own its sink,
 * so an installed one must live until it is replaced.
 */
#include "compile/generator/MessageServiceSink.h"

#include "services/MessageLog.h"

#include <string>
#include <vector>

namespace csgen {

namespace {

// Hands each report to the program's message service.
class MessageLogSink : public IMessageServiceSink {
public:
    void ReportMessage(std::string_view source, int line, UINT messageId,
                       std::span<const MessageArgument> arguments) override {
        std::vector<MessageArg> list;
        list.reserve(arguments.size());
        for (const MessageArgument& argument : arguments) {
            std::visit([&list](const auto& value) { list.emplace_back(value); }, argument);
        }
        // A string_view need not end in a null character, so the name is copied before c_str() is
        // passed on.
        const std::string file(source);
        GetMessageLog().ReportMessageArgs(file.c_str(), line, messageId, list);
    }
};

MessageLogSink g_messageLogSink;
IMessageServiceSink* g_sink = &g_messageLogSink;

} // namespace

void SetMessageServiceSink(IMessageServiceSink* sink) {
    g_sink = sink ? sink : &g_messageLogSink;
}

IMessageServiceSink& GetMessageServiceSink() {
    return *g_sink;
}

} // namespace csgen
