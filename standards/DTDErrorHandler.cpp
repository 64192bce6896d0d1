/*
 * Receives the parser's callbacks and funnels all three through Note, which keeps one severity and
 * one message.
 */
#include "standards/DTDErrorHandler.h"

#include "platform/xml/XercesText.h"

#include <algorithm>
#include <xercesc/sax/SAXParseException.hpp>

void CDTDErrorHandler::warning(const xercesc::SAXParseException& problem) {
    Note(kWarning, "Warning", problem);
}

void CDTDErrorHandler::error(const xercesc::SAXParseException& problem) {
    Note(kError, "Error", problem);
}

void CDTDErrorHandler::fatalError(const xercesc::SAXParseException& problem) {
    Note(kFatal, "Fatal error", problem);
}

void CDTDErrorHandler::Note(int severity, const char* kind, const xercesc::SAXParseException& problem) {
    const XMLCh* location = problem.getSystemId();
    // A fatal error counts even when it lies in the wrapper document.
    if (location && m_wrapperId == location && severity != kFatal)
        return;
    // Severity and text can differ in origin: after an error, a warning leaves the severity at 8
    // but replaces the text.
    m_nSeverity = std::max(m_nSeverity, severity);
    m_strText = std::string(kind) + " during parsing of XML at line " + std::to_string(problem.getLineNumber()) +
                ", column " + std::to_string(problem.getColumnNumber()) + ": " + ToUtf8(problem.getMessage());
}
