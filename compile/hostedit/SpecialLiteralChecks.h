// The checks of the special literals in a literal value: each literal in turn, its variable clause, its
// &ERR group or its expression.
#pragma once

#include "compile/hostedit/HostEdits.h"

#include <array>
#include <cstdint>

namespace csgen {

// What the walk met, one byte each.
enum SpecialFlag {
    kSeenE,
    kSeenSave, // &SAVE or &LSAVE
    kUseCount,
    kSeenSet, // &SET or &LSET
    kNamedVariableCount,
    kSeenErr,
    kSeenIfData,
    kSeenIfNoData,
    kSeenIf,
    kSeenAssert,
    kSeenIfNoVar,
    kSeenDeferred,
    kSeenZeroSig,
    kSeenBlankSig,
    kSeenLoopBreak,
    kSeenLoopCheck,
    kSeenSameAs,
    kSpecialFlagCount
};
using SpecialFlags = std::array<std::uint8_t, kSpecialFlagCount>;

// Parses the text from its first "(" to the matching ")" and the blanks after it. True when it parses;
// otherwise, unless a message is set, the text from the token where parsing stopped becomes the value.
bool CheckExpression(HostMessage& message, const char* text, int length);

// Walks the literal's special literals (a copy; `literal` is not changed) and fills the flags. Returns the
// message id of the first refusal, or nullptr.
const char* CheckSpecialLiterals(HostMessage& message, const char* literal, int length, bool send,
                                 SpecialFlags& flags);

} // namespace csgen
