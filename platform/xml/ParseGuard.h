// ParseGuard: watches one parse from inside. It is the parser's memory manager, because creating a reader
// is the one thing the parser does for every entity it expands, also for parameter entities expanded
// where no handler hears of them; it counts those and charges the text they may bring in. It polls the
// caller's stop request as the parser allocates and bounds the memory the parser holds, so that work no
// handler hears of (compiling a content model) can be ended too. Its blocks come from a ParseArena, so
// that what the parser leaves behind when a parse is ended from inside is freed with the guard.
#pragma once

#include "platform/xml/ParseArena.h"
#include "platform/xml/XmlParseLimits.h"

#include <cstdint>
#include <functional>
#include <xercesc/framework/MemoryManager.hpp>

class ParseGuard : public xercesc::MemoryManager {
public:
    ParseGuard(const XmlParseLimits& limits, std::function<bool()> stopRequested);
    ParseGuard(const ParseGuard&) = delete;
    ParseGuard& operator=(const ParseGuard&) = delete;

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    // While a parse is watched: throws XmlParseRefused when a reader would pass a bound and XmlParseStopped
    // on a stop request, before the reader exists; any other allocation ends the parse on a stop request or
    // past the memory bound the way the parser is built to be ended there, with its OutOfMemoryException
    // (EndedParse then tells why). Outside a parse (the parser being made or destroyed) only a real lack
    // of memory throws.
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) override;

    // Marks the span of one parse.
    void SetWatching(bool watching) { watching_ = watching; }

    // Throws XmlParseStopped when the caller asked the parse to stop.
    void Checkpoint() const;
    // An internal entity value of that many characters was declared.
    void EntityDeclared(uint64_t valueCharacters);
    // An entity file delivered that many bytes; throws XmlParseRefused past the bound.
    void EntityTextRead(uint64_t bytes);

    // After the parser's OutOfMemoryException: throws XmlParseStopped or XmlParseRefused when this guard
    // ended the parse; returns when memory really ran out.
    void EndedParse() const;

private:
    enum class Ending { None, Stopped, MemoryBound };
    // The checks of an allocation of that size during a parse.
    void Watch(XMLSize_t size);
    void ReaderCreated();
    void Charge(uint64_t characters);

    XmlParseLimits limits_;
    std::function<bool()> stopRequested_;
    uint64_t expansions_ = 0;
    uint64_t charged_ = 0;
    uint64_t longestValue_ = 0;
    uint64_t held_ = 0;
    uint64_t allocations_ = 0;
    Ending ending_ = Ending::None;
    bool watching_ = false;
    ParseArena arena_;
};
