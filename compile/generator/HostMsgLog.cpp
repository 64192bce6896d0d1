/*
 * Turns a host error block into a message for the message service sink, looking up the host id in
 * the host message table. It also maps error types to the environment's return and reason codes.
 */
#include "compile/generator/HostMsgLog.h"

#include "compile/generator/HostMessageTable.h"
#include "compile/generator/MessageServiceSink.h"

#include <algorithm>
#include <array>

namespace csgen {

IMPLEMENT_DYNAMIC(CHostMsgLog, CObject)

namespace {

constexpr std::string_view kSource = "Hstmsglg";
constexpr int kReportLine = 460;
constexpr int kUnknownIdLine = 478;
constexpr int kCutValueWidth = 18;

// The text of a fixed-width field: its bytes up to the first zero byte, never past the field.
std::string FieldText(const char* field, std::size_t width) {
    return std::string(field, std::find(field, field + width, '\0'));
}

} // namespace

int CHostMsgLog::ediceml(ERRORICB& block) {
    // The view spans the whole field, so a table id matches only if it agrees in every byte,
    // padding included.
    const std::string_view hostId(block.messageId, sizeof block.messageId);
    auto row = std::find_if(kHostMessageTable.begin(), kHostMessageTable.end(),
                            [hostId](const HostMessageRow& r) { return r.hostId == hostId; });
    if (row == kHostMessageTable.end()) {
        const std::array<MessageArgument, 1> arguments{FieldText(block.messageId, sizeof block.messageId)};
        GetMessageServiceSink().ReportMessage(kSource, kUnknownIdLine, kMessageNoHostText, arguments);
        return 1;
    }
    // A negative count cuts nothing and one that is too large stops at the last value.
    const int cutCount = std::clamp<int>(block.valueCount, 0, ERRORICB::kValueCount);
    for (int k = 0; k < cutCount; ++k) {
        char* value = block.values[k];
        // Ends the value in the caller's block at its first blank, or at byte 18 if the first 18
        // bytes have none: "INV 12" becomes "INV".
        value[std::find(value, value + kCutValueWidth, ' ') - value] = '\0';
    }
    // Every area is passed bounded by its width: an area the block left unterminated cannot run on.
    std::array<MessageArgument, ERRORICB::kValueCount> arguments;
    // Values past the count are passed too, without the cut at a blank.
    for (int k = 0; k < ERRORICB::kValueCount; ++k) {
        arguments[k] = FieldText(block.values[k], ERRORICB::kValueWidth);
    }
    GetMessageServiceSink().ReportMessage(kSource, kReportLine, row->messageId, arguments);
    return 1;
}

int CHostMsgLog::edirser(ServiceEnvironment& environment, int errorType) {
    environment.returnCode = kRcRecordError;
    switch (errorType) {
    case kErrorNotFound:
        environment.reasonCode = kReasonNotFound;
        break;
    case kErrorRecord:
        environment.reasonCode = kReasonRecordError;
        break;
    case kErrorSevere:
        environment.returnCode = kRcSevereError;
        environment.reasonCode = kReasonSevere;
        break;
    // An unknown type keeps the record-error return code and leaves the reason code as it was.
    default:
        break;
    }
    return 1;
}

// A row outside the table, negative ones included, gives 0.
UINT GetHostMessageId(int row) {
    return row >= 0 && row < static_cast<int>(kHostMessageTable.size()) ? kHostMessageTable[row].messageId
                                                                        : 0;
}

} // namespace csgen
