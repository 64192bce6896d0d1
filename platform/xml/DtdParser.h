// DtdParser: the one hardened setup of the XML parser for reading DTDs. The parser validates, reads the
// DTD and every entity from local files only (LocalEntityResolver) or, in stored-text mode, from the
// caller's texts only (StoredTextResolver), bounds what the DTD's entities expand
// to (BoundedSAXParser, ParseGuard) and polls the caller's stop request from inside the parse.
#pragma once

#include "platform/xml/BoundedSAXParser.h"
#include "platform/xml/LocalEntityResolver.h"
#include "platform/xml/ParseGuard.h"
#include "platform/xml/StoredTextResolver.h"
#include "platform/xml/XmlParseLimits.h"

#include <functional>
#include <memory>
#include <string>
#include <xercesc/util/SecurityManager.hpp>

struct DtdParserConfig {
    // The DTD that the parsed document's DOCTYPE names, read from this file whatever the path holds
    // (blanks, quotes, "%", any letters) and whatever the DOCTYPE calls it. In stored-text mode, the name
    // the DTD's text is asked for by.
    std::string dtdPath;
    XmlParseLimits limits;
    // Polled from inside the parse; true ends it with XmlParseStopped.
    std::function<bool()> stopRequested;
    // Stored-text mode when set: the DTD and every entity come from here, never from a file.
    StoredEntityText storedText;
};

class DtdParser {
public:
    // InitializeXmlPlatform must have been called. Throws the parser's OutOfMemoryException.
    explicit DtdParser(DtdParserConfig config);
    ~DtdParser();
    DtdParser(const DtdParser&) = delete;
    DtdParser& operator=(const DtdParser&) = delete;

    // For installing handlers.
    xercesc::SAXParser& parser() { return *parser_; }
    // Holds the grammar once the DTD was parsed; valid as long as this object.
    xercesc::DTDValidator& validator() { return parser_->dtdValidator(); }

    // Parses the document in text, a wrapper that names no entity but its DTD; documentId is its system id
    // (the parser reports it for errors in the document). Throws XmlParseRefused, XmlParseStopped and the
    // parser's XMLException, SAXException and OutOfMemoryException.
    void Parse(const std::string& text, const std::string& documentId);

private:
    DtdParserConfig config_;
    ParseGuard guard_;
    LocalEntityResolver resolver_;
    std::unique_ptr<StoredTextResolver> storedResolver_;
    xercesc::SecurityManager securityManager_;
    std::unique_ptr<BoundedSAXParser> parser_; // last: it allocates from the guard
};
