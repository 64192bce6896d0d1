#include "platform/xml/ParseGuard.h"

#include "platform/xml/XmlParseErrors.h"

#include <cstdlib>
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

ParseGuard::~ParseGuard() {
    while (blocks_.next != &blocks_) {
        Block* block = blocks_.next;
        blocks_.next = block->next;
        std::free(block);
    }
}

xercesc::MemoryManager* ParseGuard::getExceptionMemoryManager() {
    // Exceptions may outlive the parser and with it this guard.
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* ParseGuard::allocate(XMLSize_t size) {
    if (size == kReaderBlock) {
        ReaderCreated();
    } else if (stopRequested_ && stopRequested_()) {
        ending_ = Ending::Stopped;
        throw xercesc::OutOfMemoryException();
    }
    if (held_ + size > limits_.parserMemory) {
        ending_ = Ending::MemoryBound;
        throw xercesc::OutOfMemoryException();
    }
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block)
        throw xercesc::OutOfMemoryException();
    held_ += size;
    block->size = size;
    block->previous = &blocks_;
    block->next = blocks_.next;
    blocks_.next->previous = block;
    blocks_.next = block;
    return block + 1;
}

void ParseGuard::deallocate(void* pointer) {
    if (!pointer)
        return;
    Block* block = static_cast<Block*>(pointer) - 1;
    held_ -= block->size;
    block->previous->next = block->next;
    block->next->previous = block->previous;
    std::free(block);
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
