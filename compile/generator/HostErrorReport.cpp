/*
 * Builds an ERRORICB from a message id and its values and hands it to the ERRORS entry of the
 * environment's service table. The other functions here all end in ReportHostErrorValues, which
 * puts the caller's codes back after a successful report.
 */
#include "compile/generator/HostErrorReport.h"

#include <algorithm>
#include <cstring>

namespace csgen {

std::int32_t ReportHostError(ServiceEnvironment& environment, std::string_view messageId,
                             std::string_view value) {
    const std::string values[] = {std::string(value)};
    return ReportHostErrorValues(environment, messageId, values);
}

std::int32_t ReportHostErrorValues(ServiceEnvironment& environment, std::string_view messageId,
                                   std::span<const std::string> values, std::string_view eyeCatcher) {
    ERRORICB block;
    // Blanks first, because the copies below write only as many bytes as each text has; shorter
    // texts end up blank-padded and longer ones are cut.
    std::memset(&block, ' ', sizeof block);
    block.length = sizeof block;
    block.reserved = 0;
    std::memcpy(block.eyeCatcher, eyeCatcher.data(), std::min(eyeCatcher.size(), sizeof block.eyeCatcher));
    std::memcpy(block.messageId, messageId.data(), std::min(messageId.size(), sizeof block.messageId));
    // Values past the block's capacity are dropped, and valueCount tells the number kept.
    const std::size_t count = std::min<std::size_t>(values.size(), ERRORICB::kValueCount);
    block.valueCount = std::int16_t(count);
    for (std::size_t i = 0; i < count; ++i)
        std::memcpy(block.values[i], values[i].data(),
                    std::min<std::size_t>(values[i].size(), ERRORICB::kValueWidth));
    ServiceEntry& entry = environment.table->entries[kEntryErrors];
    entry.argumentCount = 4;
    // The failure being reported keeps its codes; only a failed report changes them.
    const std::int32_t returnCode = environment.returnCode;
    const std::int32_t reasonCode = environment.reasonCode;
    environment.table->dispatcher(entry, environment, MakeFunctionBlock(kReportHostMessage),
                                  ErrorRequest{&block});
    const std::int32_t reported = environment.returnCode;
    // After a failed report its own codes stay in the environment, and the caller also gets the
    // return code as the result.
    if (reported == kRcOk) {
        environment.returnCode = returnCode;
        environment.reasonCode = reasonCode;
    }
    return reported;
}

std::int32_t ReportDeleteFailed(ServiceEnvironment& environment, std::string_view name) {
    return ReportHostError(environment, "CS0011", name);
}

std::int32_t ReportStoreFailed(ServiceEnvironment& environment, std::string_view name) {
    return ReportHostError(environment, "CS0010", name);
}

} // namespace csgen
