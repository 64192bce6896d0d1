#include "platform/xml/ParseGuard.h"

#include "platform/xml/XmlParseErrors.h"

#include <string>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
// The parser allocates its objects with their manager in front; a block of exactly this size is a reader.
const XMLSize_t kReaderBlock =
    xercesc::XMLPlatformUtils::alignPointerForNewBlockAllocation(sizeof(xercesc::MemoryManager*)) +
    sizeof(xercesc::XMLReader);
} // namespace

ParseGuard::ParseGuard(const XmlParseLimits& limits, std::function<bool()> stopRequested)
    : limits_(limits), stopRequested_(std::move(stopRequested)) {}

xercesc::MemoryManager* ParseGuard::getExceptionMemoryManager() {
    // Exceptions may outlive the parser and with it this guard.
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* ParseGuard::allocate(XMLSize_t size) {
    if (watching_)
        Watch(size);
    void* block = arena_.Allocate(size);
    if (!block)
        throw xercesc::OutOfMemoryException();
    held_ += arena_.Size(block);
    return block;
}

void ParseGuard::Watch(XMLSize_t size) {
    // The stop request is polled at every 64th allocation besides every reader: often enough to end any
    // work within a moment, rarely enough to cost nothing.
    if (size == kReaderBlock) {
        ReaderCreated();
    } else if (++allocations_ % 64 == 0 && stopRequested_ && stopRequested_()) {
        ending_ = Ending::Stopped;
        throw xercesc::OutOfMemoryException();
    }
    if (held_ + size > limits_.parserMemory) {
        ending_ = Ending::MemoryBound;
        throw xercesc::OutOfMemoryException();
    }
}

void ParseGuard::deallocate(void* pointer) {
    if (!pointer)
        return;
    held_ -= arena_.Size(pointer);
    arena_.Release(pointer);
}

void ParseGuard::Checkpoint() const {
    if (stopRequested_ && stopRequested_())
        throw XmlParseStopped();
}

void ParseGuard::EndedParse() const {
    if (ending_ == Ending::Stopped)
        throw XmlParseStopped();
    if (ending_ == Ending::MemoryBound)
        throw XmlParseRefused("The parse needs more than " + std::to_string(limits_.parserMemory) +
                              " bytes of memory");
}

void ParseGuard::ReaderCreated() {
    ++expansions_;
    if (expansions_ > limits_.entityExpansions)
        throw XmlParseRefused("The DTD expands its entities more than " +
                              std::to_string(limits_.entityExpansions) + " times");
    Charge(longestValue_);
    Checkpoint();
}

void ParseGuard::Charge(uint64_t characters) {
    charged_ += characters;
    if (charged_ > limits_.expandedCharacters)
        throw XmlParseRefused("The entities the DTD expands bring in more than " +
                              std::to_string(limits_.expandedCharacters) + " characters");
}

void ParseGuard::EntityDeclared(uint64_t valueCharacters) {
    if (valueCharacters > longestValue_)
        longestValue_ = valueCharacters;
}

void ParseGuard::EntityTextRead(uint64_t bytes) {
    Charge(bytes);
}
