// What the host value checks share: the result block they answer in, the flags of the checked fields, the
// edit context over the dispatcher's EDITS service and the small checks built on it.
#pragma once

#include "compile/generator/EditsService.h"
#include "compile/generator/ServiceEnvironment.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace csgen {

#pragma pack(push, 1)

// The result of a value check: the host message id (blank: none) and its substitution values.
struct HostEditResult {
    static constexpr int kValueAreaWidth = 180;
    static constexpr int kValueWidth = 18; // a check sets at most one value, at the area's start
    char reserved[20];
    char messageId[6];
    char reservedAfterId[2];
    std::int16_t valueCount;
    char values[kValueAreaWidth];
};

#pragma pack(pop)

static_assert(offsetof(HostEditResult, messageId) == 20 && offsetof(HostEditResult, valueCount) == 28 &&
              offsetof(HostEditResult, values) == 30);

// A blank message id, no values, a blank value area.
HostEditResult MakeHostEditResult();

// One flag byte per checked field; kFieldInError marks a field the message is about.
inline constexpr std::uint8_t kFieldInError = 0x80;
inline constexpr int kFlagApplicationField = 0;
inline constexpr int kFlagLiteral = 9;
inline constexpr int kFlagYesNo = 10;
using FieldFlags = std::array<std::uint8_t, 11>;
constexpr int AccumulatorNameFlag(int k) {
    return 1 + 2 * k;
}
constexpr int AccumulatorActionFlag(int k) {
    return 2 + 2 * k;
}

// The result block with the mark that a message has been set: the first message found wins.
struct HostMessage {
    HostEditResult& result;
    bool set = false;
};

// Stores the id unless a message is set already.
void SetMessage(HostMessage& message, std::string_view id);
// Makes the text (at most 18 characters) the one value, unless a message is set already.
void SetMessageValue(HostMessage& message, std::string_view text);

struct EditContext {
    explicit EditContext(ServiceEnvironment& environment);
    ServiceEnvironment& environment;
    ServiceEntry entry;
    EditParameterBlock parameter;
    EditOutputBlock output;
    EditInputBlock input;
    EditSpareBlock spare;
};

// Puts the value (at most 80 bytes, blank padded) into the input block and asks EDITS for the edit. The
// answer is in the context's output block and error flag.
void CallEdits(EditContext& context, const char* value, std::int16_t function, std::int16_t editType,
               int length);

// Upper-cases the value in place; a value that is not blank must pass the character scan of the edit type
// (else `messageId`) and, from 2 bytes on, is left-justified in place and must hold no embedded blank
// ("TP0055"). A refusal sets the flag.
void CheckName(EditContext& context, char* value, int length, std::uint8_t& flag, HostMessage& message,
               std::int16_t editType, std::string_view messageId);

// A blank indicator sets the flag ("TP0032"); a flag already set reports `messageId`.
void CheckYesNo(char indicator, std::uint8_t& flag, HostMessage& message, std::string_view messageId);

bool IsBlankText(std::string_view text);

} // namespace csgen
