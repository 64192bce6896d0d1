// CDTDErrorHandler: what the XML parser reported while it read a stored DTD: the worst severity so far
// (it never falls) and the text of the most recent problem, with its line and column. The DTD is read
// through a small document whose root element the DTD does not declare; what the validator says about
// that document concerns the wrapper, not the DTD, and is passed over.
#pragma once

#include <string>
#include <xercesc/sax/HandlerBase.hpp>

class CDTDErrorHandler : public xercesc::HandlerBase {
public:
    // wrapperId: the system id of the document the DTD is read through.
    explicit CDTDErrorHandler(std::u16string wrapperId) : m_wrapperId(std::move(wrapperId)) {}

    enum Severity : int { kNone = 0, kWarning = 4, kError = 8, kFatal = 12 };

    void warning(const xercesc::SAXParseException& problem) override;
    void error(const xercesc::SAXParseException& problem) override;
    void fatalError(const xercesc::SAXParseException& problem) override;

    int GetSeverity() const { return m_nSeverity; }
    const std::string& GetText() const { return m_strText; }

private:
    void Note(int severity, const char* kind, const xercesc::SAXParseException& problem);

    std::u16string m_wrapperId;
    int m_nSeverity = kNone;
    std::string m_strText;
};
