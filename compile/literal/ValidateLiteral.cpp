/*
 * Turns a host literal record into the blank-filled input of the installed edit unit, runs the
 * unit and reads the verdict from the message id it leaves. A blank id accepts the literal; any
 * other is repacked with its values into an ERRORICB and reported through the sink.
 */
#include "compile/literal/ValidateLiteral.h"

#include "compile/generator/HostMsgLog.h"
#include "compile/generator/ServiceEnvironment.h"
#include "compile/literal/LiteralEditUnit.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

IMPLEMENT_DYNCREATE(CValidateLiteral, CObject)

namespace {

// Binary zeros count as blank too, so a message id area that was cleared instead of blank-filled
// also means acceptance.
bool IsBlankArea(const char* area, std::size_t width) {
    return std::all_of(area, area + width, [](char c) { return c == ' ' || c == '\0'; });
}

} // namespace

BOOL CValidateLiteral::Validate(const LiteralRecord& record) {
    csgen::CHostMsgLog sink;
    csgen::ServiceEnvironment environment{};
    csgen::ServiceTable table{};
    // Without a service environment the answer is FALSE, so a literal that could not be checked is
    // not accepted.
    if (!csgen::InitCbs(environment, table, nullptr, nullptr, nullptr, nullptr, &sink)) {
        GetMessageLog().ReportMessage(__FILE__, __LINE__, kInternalError, kSetupFailed);
        return FALSE;
    }

    LiteralCheckInput input;
    std::memset(&input, ' ', sizeof input);
    // The copies are sized by the receiving fields, so the fields of the record must be at least
    // that wide.
    std::memcpy(input.owner, record.owner, sizeof input.owner);
    std::memcpy(input.name, record.name, sizeof input.name); // the edit unit takes 16 characters of it
    std::memcpy(input.dataType, record.dataType, sizeof input.dataType);
    std::memcpy(input.attributes, record.attributes, sizeof input.attributes);
    std::memcpy(input.literal, record.literal, sizeof input.literal);
    input.kind = record.kind;
    // No loop is known here: binary zero, which is not blank, so the loop checks never refuse.
    std::memset(input.loopId, 0, sizeof input.loopId);
    input.noValueAllowed = 'Y';
    input.yesNoIndicator = 'N';

    LiteralCheckResult result;
    std::memset(&result, ' ', sizeof result);
    // The blank fill would leave the count at 0x2020, which is 8224, so it needs its own zero.
    result.valueCount = 0;
    // With no unit installed the result stays blank and the next test accepts the literal.
    if (LiteralEditUnit editUnit = GetLiteralEditUnit())
        editUnit(environment, input, result);
    if (IsBlankArea(result.messageId, sizeof result.messageId))
        return TRUE;

    csgen::ERRORICB block{};
    block.length = sizeof block;
    std::memcpy(block.messageId, result.messageId, sizeof block.messageId);
    block.valueCount = result.valueCount;
    // The value area runs on past the five value slots into the block's tail.
    static_assert(sizeof(csgen::ERRORICB) - offsetof(csgen::ERRORICB, values) >= sizeof result.values);
    std::memcpy(reinterpret_cast<char*>(&block) + offsetof(csgen::ERRORICB, values), result.values,
                sizeof result.values);
    if (!sink.ediceml(block))
        GetMessageLog().ReportMessage(__FILE__, __LINE__, kInternalError, kReportFailed);
    // The refusal stands even when its message could not be reported.
    return FALSE;
}
