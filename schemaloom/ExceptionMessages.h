// The two messages an edixException can carry.
#pragma once

enum class EdixMessage { MemoryAllocation, SignalReceived };

inline constexpr const char* kEdixMessageTexts[] = {
    "Memory allocation exception",
    "Signal received",
};
