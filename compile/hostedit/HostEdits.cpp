/*
 * Prepares the blank result block that value checks answer in, records the first message there,
 * and runs field checks through the EDITS service. CallEdits fills the context's input and
 * parameter blocks and passes them on, and its callers then read the output block or the error
 * flag. The blocks are shared by successive calls, so an answer must be taken before the next edit
 * is asked for. CheckName chains such calls, while CheckYesNo works from the flag and the
 * indicator alone.
 */
#include "compile/hostedit/HostEdits.h"

#include "compile/generator/ServiceDispatcher.h"

#include <algorithm>
#include <cstring>

namespace csgen {

namespace {
constexpr std::int16_t kEditsArgumentCount = 7;
} // namespace

HostEditResult MakeHostEditResult() {
    HostEditResult result;
    std::memset(&result, ' ', sizeof result);
    // The blank fill covers this number too, so it has to be zeroed afterwards.
    result.valueCount = 0;
    return result;
}

void SetMessage(HostMessage& message, std::string_view id) {
    if (message.set)
        return;
    std::memset(message.result.messageId, ' ', sizeof message.result.messageId);
    std::memcpy(message.result.messageId, id.data(), std::min(id.size(), sizeof message.result.messageId));
    message.set = true;
}

// Leaves `set` untouched, so it must run before SetMessage; after it, the value would be ignored.
void SetMessageValue(HostMessage& message, std::string_view text) {
    if (message.set)
        return;
    HostEditResult& result = message.result;
    std::memset(result.values, ' ', sizeof result.values);
    const std::size_t width = std::min<std::size_t>(text.size(), HostEditResult::kValueWidth);
    std::memcpy(result.values, text.data(), width);
    result.valueCount = 1;
}

EditContext::EditContext(ServiceEnvironment& environment)
    : environment(environment), entry(MakeServiceEntry("EDITS", kEditsArgumentCount)) {}

void CallEdits(EditContext& context, const char* value, std::int16_t function, std::int16_t editType,
               int length) {
    const int width = std::clamp(length, 0, EditInputBlock::kDataWidth);
    std::memset(context.input.data, ' ', sizeof context.input.data);
    std::memcpy(context.input.data, value, std::size_t(width));
    context.input.dataLength = std::int16_t(width);
    context.parameter.editType = editType;
    // Cleared before each call so that a refusal of an earlier edit is not taken for one of this
    // edit.
    context.parameter.errorFlag = 0;
    fxxzc(context.entry, context.environment, MakeFunctionBlock(function),
          EditsRequest{&context.parameter, &context.output, &context.input, &context.spare});
}

bool IsBlankText(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

void CheckName(EditContext& context, char* value, int length, std::uint8_t& flag, HostMessage& message,
               std::int16_t editType, std::string_view messageId) {
    const int width = std::clamp(length, 0, EditInputBlock::kDataWidth);
    CallEdits(context, value, kEditCase, kCaseUpper, width);
    std::memcpy(value, context.output.data, std::size_t(width));
    // A blank name, or one of width 0, ends here with neither flag nor message.
    if (IsBlankText(std::string_view(value, std::size_t(width))))
        return;
    CallEdits(context, value, kEditScan, editType, width);
    // A refusal does not end the check: the value is still justified and scanned for blanks, but
    // the first message id stays.
    if (context.parameter.errorFlag) {
        flag = kFieldInError;
        SetMessage(message, messageId);
    }
    // A single byte has no room for an embedded blank.
    if (width < 2)
        return;
    CallEdits(context, value, kEditJustify, kJustifyLeft, width);
    std::memcpy(value, context.output.data, std::size_t(width));
    CallEdits(context, value, kEditScan, kScanEmbeddedBlank, width);
    if (context.parameter.errorFlag) {
        flag = kFieldInError;
        SetMessage(message, "TP0055");
    }
}

// With the flag clear, any indicator other than a blank passes.
void CheckYesNo(char indicator, std::uint8_t& flag, HostMessage& message, std::string_view messageId) {
    if (flag) {
        SetMessage(message, messageId);
    } else if (indicator == ' ') {
        flag = kFieldInError;
        SetMessage(message, "TP0032");
    }
}

} // namespace csgen
