// Reading the DTD: a DTD cannot be parsed on its own, so a small wrapper document that names it as its
// external subset is parsed with a validating parser, whose DTD validator then holds the grammar.
#include "schemaloom/BoundedSAXParser.h"
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/DTDSaxHandler.h"
#include "schemaloom/DTDStandardBuilder.h"
#include "schemaloom/EdixException.h"
#include "schemaloom/LocalEntityResolver.h"
#include "schemaloom/Trace.h"
#include "schemaloom/XercesText.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

namespace {
// Bounds on what a DTD's entities may expand to: the number of expansions of general entities (counted
// by the parser's security manager), the text of all entity values together, and the expanded text of one
// general entity (in a DTD only attribute defaults name them, and those are short).
constexpr XMLSize_t kEntityExpansionLimit = 100000;
constexpr XMLSize_t kEntityTextLimit = XMLSize_t{64} * 1024 * 1024;
constexpr XMLSize_t kGeneralEntityLimit = XMLSize_t{64} * 1024;
constexpr const char* kWrapperSystemId = "XMLBuffer";

// The wrapper document. The DTD path goes in as a system literal; a path holding a double quote is
// quoted with apostrophes instead, so no path can end the literal early.
std::string WrapperDocument(const ConversionSettings& settings) {
    const std::string& root = settings.rootElementName.str();
    const std::string& path = settings.dtdPath.str();
    char quote = path.find('"') == std::string::npos ? '"' : '\'';
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " SYSTEM " + quote + path + quote + ">\n<" + root +
           "/>";
}
} // namespace

int CDTDStandardBuilder::InitXMLParser() {
    try {
        xercesc::XMLPlatformUtils::Initialize();
    } catch (const xercesc::XMLException& exception) {
        ShowMessage("Error during XML parser initialization.");
        ShowMessage("Message text: %s", ToUtf8(exception.getMessage()).c_str());
        return 1;
    }
    return ParseDTD();
}

int CDTDStandardBuilder::ParseDTD() {
    try {
        resolver_ = std::make_unique<LocalEntityResolver>();
        securityManager_ = std::make_unique<xercesc::SecurityManager>();
        securityManager_->setEntityExpansionLimit(kEntityExpansionLimit);
        auto validator = std::make_unique<xercesc::DTDValidator>();
        parser_ = std::make_unique<BoundedSAXParser>(validator.get(), kEntityTextLimit, kGeneralEntityLimit);
        validator_ = validator.release(); // the parser owns it now
        // A validator the parser adopts gets no error reporter of its own; without one its validation
        // errors would be counted but never reach the handler that traces them.
        validator_->setErrorReporter(parser_.get());
        parser_->setValidationScheme(xercesc::SAXParser::Val_Always);
        parser_->setXMLEntityResolver(resolver_.get());
        parser_->setSecurityManager(securityManager_.get());
    } catch (const xercesc::OutOfMemoryException&) {
        RaiseAllocationFailure("Failed to create the XML parser");
    }

    CDTDSaxHandler handler;
    parser_->setErrorHandler(&handler);
    std::string wrapper = WrapperDocument(settings_);
    LogMessage("Parsing XML buffer:");
    LogMessage("%s", wrapper.c_str());
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(wrapper.data()), wrapper.size(),
                                      kWrapperSystemId, false);
    bool parserException = false;
    std::string failure;
    try {
        parser_->parse(source);
    } catch (const xercesc::XMLException& exception) {
        parserException = true;
        failure = ToUtf8(exception.getMessage());
    } catch (const xercesc::SAXException& exception) {
        parserException = true;
        failure = ToUtf8(exception.getMessage());
    } catch (const EntitySizeLimitExceeded& exception) {
        parserException = true;
        failure = exception.what();
    } catch (const xercesc::OutOfMemoryException&) {
        parser_->setErrorHandler(nullptr);
        RaiseAllocationFailure("The XML parser ran out of memory");
    }
    parser_->setErrorHandler(nullptr);
    if (parserException) {
        ShowMessage("A parser exception occurred while parsing the DTD");
        ShowMessage("Message text: %s", failure.c_str());
        return 12;
    }
    return handler.severity();
}
