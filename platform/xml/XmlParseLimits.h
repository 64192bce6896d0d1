// Bounds on what a DTD may make the parser do. A DTD within them parses in about a second at most; one
// beyond them is refused as soon as a bound is passed.
#pragma once

#include <cstdint>

struct XmlParseLimits {
    // Entities expanded (parameter and general entities, each reference once, and each entity file read).
    uint64_t entityExpansions = 100000;
    // Characters the expansions bring in: entity files as read, and for each internal expansion the
    // longest internal entity value declared so far (the parser does not tell which entity it expands).
    uint64_t expandedCharacters = uint64_t{256} * 1024 * 1024;
    // Characters of all entity values the DTD declares.
    uint64_t entityValueCharacters = uint64_t{64} * 1024 * 1024;
    // Characters one general entity would expand to (in a DTD only attribute defaults name them, and the
    // parser's work on a default grows faster than its length).
    uint64_t generalEntityCharacters = 64 * 1024;
    // General entity references expanded in document content (counted by the parser itself).
    uint64_t contentEntityExpansions = 100000;
    // Values an enumerated or notation attribute lists (the parser's check of such a list grows with the
    // square of its length: 100,000 values take ten seconds).
    uint64_t enumerationValues = 10000;
    // Bytes the parser holds at a time.
    uint64_t parserMemory = uint64_t{1} << 30;
};
