/*
 * Sets up the bounded parser once and runs documents through it. The constructor picks one of two
 * entity resolvers, depending on whether stored text was given, and Parse must hand the DTD's path
 * to that same one before parsing starts.
 */
#include "platform/xml/DtdParser.h"

#include "platform/xml/XercesText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

// Members initialise in header order: config_ takes the argument first, and the guard and parser
// then read from config_.
DtdParser::DtdParser(DtdParserConfig config)
    : config_(std::move(config)), guard_(config_.limits, config_.stopRequested), resolver_(&guard_),
      parser_(std::make_unique<BoundedSAXParser>(guard_, config_.limits)) {
    parser_->setValidationScheme(xercesc::SAXParser::Val_Always);
    if (config_.storedText) {
        storedResolver_ = std::make_unique<StoredTextResolver>(config_.storedText, &guard_);
        parser_->setXMLEntityResolver(storedResolver_.get());
    } else {
        parser_->setXMLEntityResolver(&resolver_);
    }
    securityManager_.setEntityExpansionLimit(static_cast<XMLSize_t>(config_.limits.contentEntityExpansions));
    parser_->setSecurityManager(&securityManager_);
}

DtdParser::~DtdParser() = default;

void DtdParser::Parse(const std::string& text, const std::string& documentId) {
    std::u16string id = FromUtf8(documentId);
    if (storedResolver_)
        storedResolver_->SetDtd(id, config_.dtdPath);
    else
        resolver_.SetDtd(id, config_.dtdPath);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), id.c_str());
    // The guard's bounds and stop checks hold for the parse alone: the parser may be destroyed after a
    // stop request, and nothing may be thrown then.
    struct Watched {
        ParseGuard& guard;
        explicit Watched(ParseGuard& g) : guard(g) { guard.SetWatching(true); }
        ~Watched() { guard.SetWatching(false); }
    } watched(guard_);
    try {
        parser_->parse(source);
    } catch (const xercesc::OutOfMemoryException&) {
        // EndedParse is called before the original exception goes on, and the guard is still
        // watching then, because watched outlives this handler.
        guard_.EndedParse();
        throw;
    }
}
