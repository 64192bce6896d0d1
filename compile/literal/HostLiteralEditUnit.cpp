/*
 * Passes the check record through EditLiteralValue, with a result block and flags made anew for
 * each call, and copies the outcome into the caller's result.
 */
#include "compile/literal/HostLiteralEditUnit.h"

#include "compile/hostedit/EditLiteralValue.h"

#include <cstring>

void RunHostLiteralEdits(csgen::ServiceEnvironment& environment, const LiteralCheckInput& input,
                         LiteralCheckResult& result) {
    LiteralCheckInput record = input;
    csgen::HostEditResult block = csgen::MakeHostEditResult();
    csgen::FieldFlags flags{};
    csgen::EditLiteralValue(block, environment, record, flags);
    std::memcpy(result.messageId, block.messageId, sizeof result.messageId);
    result.valueCount = block.valueCount;
    // The values are copied as raw bytes, so both areas must have the same size.
    static_assert(sizeof result.values == sizeof block.values);
    std::memcpy(result.values, block.values, sizeof result.values);
}
