// The ways the bounded parser ends a parse on its own. Both are thrown from inside the parse and leave
// the parser's own cleanup to run on the way out.
#pragma once

#include <stdexcept>

// The document or its DTD passed one of the parse's bounds; what() tells which.
class XmlParseRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The caller asked the parse to stop (an interrupt or a termination request).
class XmlParseStopped : public std::runtime_error {
public:
    XmlParseStopped() : std::runtime_error("The parse was stopped") {}
};
