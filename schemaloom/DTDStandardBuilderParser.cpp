// Reading the DTD: a DTD cannot be parsed on its own, so a small wrapper document that names it as its
// external subset is parsed with a validating parser, whose DTD validator then holds the grammar. The
// parser is the hardened one of platform/xml: it reads the DTD from the file itself (the name in the
// wrapper is only what the trace shows), opens no connection and bounds what the DTD's entities expand to.
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/DTDSaxHandler.h"
#include "schemaloom/DTDStandardBuilder.h"
#include "schemaloom/EdixException.h"
#include "schemaloom/SignalHandlers.h"
#include "schemaloom/Trace.h"

#include "platform/xml/DtdParser.h"
#include "platform/xml/XercesText.h"
#include "platform/xml/XmlParseErrors.h"
#include "platform/xml/XmlPlatform.h"

#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

namespace {
constexpr const char* kWrapperSystemId = "XMLBuffer";

// The DTD path as the wrapper's system literal, in whichever quotes it does not hold; a path holding both
// gets its double quotes escaped. The parser reads the file by its path, so the literal never decides
// which file is read.
std::string SystemLiteral(const std::string& path) {
    if (path.find('"') == std::string::npos)
        return '"' + path + '"';
    if (path.find('\'') == std::string::npos)
        return '\'' + path + '\'';
    std::string literal = "\"";
    for (char c : path)
        literal += c == '"' ? std::string("%22") : std::string(1, c);
    return literal + '"';
}

std::string WrapperDocument(const ConversionSettings& settings) {
    const std::string& root = settings.rootElementName.str();
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " SYSTEM " + SystemLiteral(settings.dtdPath.str()) +
           ">\n<" + root + "/>";
}

// Takes the handler out of the parser however the parse ends: the handler lives on the caller's stack.
class HandlerInstalled {
public:
    HandlerInstalled(xercesc::SAXParser& parser, xercesc::ErrorHandler* handler) : parser_(parser) {
        parser_.setErrorHandler(handler);
    }
    ~HandlerInstalled() { parser_.setErrorHandler(nullptr); }
    HandlerInstalled(const HandlerInstalled&) = delete;
    HandlerInstalled& operator=(const HandlerInstalled&) = delete;

private:
    xercesc::SAXParser& parser_;
};
} // namespace

int CDTDStandardBuilder::InitXMLParser() {
    try {
        InitializeXmlPlatform();
    } catch (const xercesc::XMLException& exception) {
        ShowMessage("Error during XML parser initialization.");
        ShowMessage("Message text: %s", ToUtf8(exception.getMessage()).c_str());
        return 1;
    }
    return ParseDTD();
}

int CDTDStandardBuilder::ParseDTD() {
    try {
        DtdParserConfig config;
        config.dtdPath = settings_.dtdPath.str();
        // An interrupt or termination request ends the parse at once, not after it.
        config.stopRequested = SignalPending;
        parser_ = std::make_unique<DtdParser>(std::move(config));
        validator_ = &parser_->validator();
    } catch (const xercesc::OutOfMemoryException&) {
        ThrowIfSignalReceived();
        RaiseAllocationFailure("Failed to create the XML parser");
    }

    CDTDSaxHandler handler;
    HandlerInstalled installed(parser_->parser(), &handler);
    std::string wrapper = WrapperDocument(settings_);
    LogMessage("Parsing XML buffer:");
    LogMessage("%s", wrapper.c_str());
    std::string failure;
    try {
        parser_->Parse(wrapper, kWrapperSystemId);
        return handler.severity();
    } catch (const xercesc::XMLException& exception) {
        failure = ToUtf8(exception.getMessage());
    } catch (const xercesc::SAXException& exception) {
        failure = ToUtf8(exception.getMessage());
    } catch (const XmlParseRefused& exception) {
        failure = exception.what();
    } catch (const XmlParseStopped&) {
        ThrowIfSignalReceived();
        failure = "The parse was stopped";
    } catch (const xercesc::OutOfMemoryException&) {
        RaiseAllocationFailure("The XML parser ran out of memory");
    }
    ShowMessage("A parser exception occurred while parsing the DTD");
    ShowMessage("Message text: %s", failure.c_str());
    return 12;
}
