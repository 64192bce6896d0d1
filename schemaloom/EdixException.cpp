/*
 * Copies a fixed message and the extra text into buffers inside the exception, so that it depends
 * on no caller's string, then traces both and throws.
 */
#include "schemaloom/EdixException.h"

#include "schemaloom/Trace.h"

#include <cstring>

namespace {
void CopyBounded(char (&target)[256], const char* text) {
    // strncpy writes at most 255 bytes and adds no terminator when it fills them; the zeroed last
    // byte ends a longer text.
    std::memset(target, 0, sizeof target);
    std::strncpy(target, text ? text : "", sizeof target - 1);
}
} // namespace

edixException::edixException(EdixMessage message, const char* supplementaryText) {
    CopyBounded(message_, kEdixMessageTexts[static_cast<int>(message)]);
    CopyBounded(supplementaryText_, supplementaryText);
}

void edixException::Raise(EdixMessage message, const char* supplementaryText) {
    edixException exception(message, supplementaryText);
    LogMessage("Throwing exception:");
    LogMessage("Message:  %s", exception.message());
    LogMessage("Sup text: %s", exception.supplementaryText());
    throw exception;
}

void RaiseAllocationFailure(const char* traceLine, const char* supplementaryText) {
    LogMessage("%s", traceLine);
    edixException::Raise(EdixMessage::MemoryAllocation, supplementaryText);
}
