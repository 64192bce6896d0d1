// CDTDSaxHandler: grades what the XML parser reports while it reads a DTD. Warnings and fatal errors are
// shown and fail the conversion; validation errors (the empty root of the wrapper document draws them)
// are only traced.
#pragma once

#include <cstdint>
#include <xercesc/sax/HandlerBase.hpp>

class CDTDSaxHandler : public xercesc::HandlerBase {
public:
    void warning(const xercesc::SAXParseException& exception) override;
    void error(const xercesc::SAXParseException& exception) override;
    void fatalError(const xercesc::SAXParseException& exception) override;

    // The worst report seen: 0 none, 4 warning, 12 fatal error.
    int32_t severity() const { return severity_; }

private:
    int32_t severity_ = 0;
};
