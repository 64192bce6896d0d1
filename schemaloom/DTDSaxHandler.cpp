/*
 * Turns each parser report into two messages and keeps the worst grade in severity_. The parser
 * calls these handlers while it reads, and the grade is there to be read afterwards through
 * severity().
 */
#include "schemaloom/DTDSaxHandler.h"

#include "schemaloom/Trace.h"

#include "platform/xml/XercesText.h"

#include <algorithm>
#include <xercesc/sax/SAXParseException.hpp>

namespace {
// Owns its texts, so the c_str() pointers passed to the message calls stay valid through both
// messages.
struct Report {
    std::string file;
    int line;
    int column;
    std::string message;
};

Report Describe(const xercesc::SAXParseException& exception) {
    return Report{ToUtf8(exception.getSystemId()), static_cast<int>(exception.getLineNumber()),
                  static_cast<int>(exception.getColumnNumber()), ToUtf8(exception.getMessage())};
}
} // namespace

void CDTDSaxHandler::warning(const xercesc::SAXParseException& exception) {
    Report report = Describe(exception);
    ShowMessage("Warning parsing the DTD - File: %s, line %d, column %d", report.file.c_str(), report.line,
                report.column);
    ShowMessage("Message text: %s", report.message.c_str());
    // Grades only rise: a warning after a fatal error leaves 12 in place.
    severity_ = std::max(severity_, 4);
}

// Leaves severity_ alone, so a document with validation errors only still grades 0.
void CDTDSaxHandler::error(const xercesc::SAXParseException& exception) {
    Report report = Describe(exception);
    LogMessage("Ignoring validation error in File: %s, line %d, column %d", report.file.c_str(), report.line,
               report.column);
    LogMessage("Msg: %s", report.message.c_str());
}

void CDTDSaxHandler::fatalError(const xercesc::SAXParseException& exception) {
    Report report = Describe(exception);
    ShowMessage("Fatal error parsing the DTD - File: %s, line %d, column %d", report.file.c_str(),
                report.line, report.column);
    ShowMessage("Message text: %s", report.message.c_str());
    severity_ = std::max(severity_, 12);
}
