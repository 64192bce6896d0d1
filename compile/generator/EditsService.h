// The EDITS service of the dispatcher: character-level edits of one value for the host value checks. A
// request carries four blocks (parameter, output, input and one the served edits do not use); the service
// answers by function and edit type.
#pragma once

#include <cstddef>
#include <cstdint>

namespace csgen {

struct ServiceEnvironment;

#pragma pack(push, 1)

struct EditParameterBlock {
    std::int16_t length = sizeof(EditParameterBlock);
    char reserved[10] = {};
    std::int16_t editType = 0;
    char reservedAfterType[2] = {};
    std::int32_t errorFlag = 0; // 1 when the edit found an error
    char reservedTail[16] = {};
};

struct EditOutputBlock {
    static constexpr int kDataWidth = 200;
    std::int16_t length = sizeof(EditOutputBlock);
    char reserved[10] = {};
    std::int16_t dataLength = 0;
    char data[kDataWidth] = {};
};

struct EditInputBlock {
    static constexpr int kDataWidth = 80;
    std::int16_t length = sizeof(EditInputBlock);
    char reserved[10] = {};
    std::int16_t dataLength = 0;
    char data[kDataWidth] = {};
};

// Passed with every request; no served edit reads it.
struct EditSpareBlock {
    std::int16_t length = sizeof(EditSpareBlock);
    char reserved[234] = {};
};

#pragma pack(pop)

static_assert(sizeof(EditParameterBlock) == 36 && offsetof(EditParameterBlock, editType) == 12 &&
              offsetof(EditParameterBlock, errorFlag) == 16);
static_assert(sizeof(EditOutputBlock) == 214 && offsetof(EditOutputBlock, data) == 14);
static_assert(sizeof(EditInputBlock) == 94 && offsetof(EditInputBlock, data) == 14);
static_assert(sizeof(EditSpareBlock) == 236);

// Function codes and edit types of the served edits.
inline constexpr std::int16_t kEditJustify = 30;
inline constexpr std::int16_t kEditScan = 50;
inline constexpr std::int16_t kEditCase = 70;
inline constexpr std::int16_t kJustifyLeft = 20;
inline constexpr std::int16_t kScanPresence = 2;
inline constexpr std::int16_t kScanCharacterSet = 7;
inline constexpr std::int16_t kScanEmbeddedBlank = 14;
inline constexpr std::int16_t kCaseUpper = 4;

struct EditsRequest {
    EditParameterBlock* parameter;
    EditOutputBlock* output;
    EditInputBlock* input;
    EditSpareBlock* spare;
};

// Answers one EDITS request: the output is cleared, then the edit of the function and the parameter's edit
// type runs. Any other pair sets return code -2 (the dispatcher reports it).
void AnswerEdits(ServiceEnvironment& environment, std::int16_t function, const EditsRequest& request);

} // namespace csgen
