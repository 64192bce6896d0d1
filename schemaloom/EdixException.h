// The converter's one exception type: thrown on every allocation failure and on a signal, caught by the
// conversion driver, which reports its message.
#pragma once

#include "schemaloom/ExceptionMessages.h"

class edixException {
public:
    edixException(EdixMessage message, const char* supplementaryText);

    const char* message() const { return message_; }
    const char* supplementaryText() const { return supplementaryText_; }

    // Traces the exception and throws it.
    [[noreturn]] static void Raise(EdixMessage message, const char* supplementaryText = "");

private:
    char message_[256];
    char supplementaryText_[256];
};

// Traces what could not be allocated, then raises "Memory allocation exception".
[[noreturn]] void RaiseAllocationFailure(const char* traceLine, const char* supplementaryText = "");
