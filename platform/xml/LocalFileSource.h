// LocalFileSource: an input source over one local file, named by its path exactly as the file system
// knows it (no URI decoding, no character set conversion of the name). Only regular files are read: a
// device or pipe could block the parse for ever. Each read passes the parse guard, which charges the
// text and lets a stop request end the parse.
#pragma once

#include <string>
#include <xercesc/sax/InputSource.hpp>

class ParseGuard;

class LocalFileSource : public xercesc::InputSource {
public:
    // systemId: how the parser reports the file (and resolves relative entities against it).
    LocalFileSource(std::string path, const std::u16string& systemId, ParseGuard* guard);

    // Null when the file cannot be opened or is not a regular file; the parser then reports the entity as
    // not found.
    xercesc::BinInputStream* makeStream() const override;

private:
    std::string path_;
    ParseGuard* guard_;
};
