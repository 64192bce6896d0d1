// How the generator's service layer reaches the message service: a report names the source module, the
// line, the string-table id of the message and its printf arguments in order. Reports go to the program's
// message service (CMessageLog) unless a test installs a sink that records them.
#pragma once

#include "platform/base/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace csgen {

using MessageArgument = std::variant<std::string, int>;

class IMessageServiceSink {
public:
    virtual ~IMessageServiceSink() = default;
    virtual void ReportMessage(std::string_view source, int line, UINT messageId,
                               std::span<const MessageArgument> arguments) = 0;
};

// Installs the sink (null restores the message service).
void SetMessageServiceSink(IMessageServiceSink* sink);
IMessageServiceSink& GetMessageServiceSink();

} // namespace csgen
