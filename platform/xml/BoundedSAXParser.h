// BoundedSAXParser: the validating SAX parser with bounds on what a DTD's entities expand to and a stop
// check in its declaration handlers. The parser's security manager counts only expansions in document
// content; inside a DTD, parameter entities in entity values and general entities in attribute defaults
// would otherwise grow without end. Expansions that no handler hears of are bounded by the ParseGuard
// the parser allocates from.
#pragma once

#include "platform/xml/XmlParseLimits.h"

#include <string>
#include <unordered_map>
#include <vector>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class DTDValidator;
XERCES_CPP_NAMESPACE_END

class ParseGuard;

class BoundedSAXParser : public xercesc::SAXParser {
public:
    // The parser allocates from the guard, which must outlive it.
    BoundedSAXParser(ParseGuard& guard, const XmlParseLimits& limits);

    // The DTD validator the parser owns; it holds the grammar once a DTD was parsed.
    xercesc::DTDValidator& dtdValidator() { return *validator_; }

    // Both throw XmlParseRefused: entityDecl once the entity values declared so far exceed their limit
    // together, startAttList when a general entity that an attribute default could name would expand
    // beyond the general-entity limit (the parser's work on a default grows faster than its length).
    void entityDecl(const xercesc::DTDEntityDecl& entityDecl, const bool isPEDecl,
                    const bool isIgnored) override;
    void startAttList(const xercesc::DTDElementDecl& elemDecl) override;
    void elementDecl(const xercesc::DTDElementDecl& decl, const bool isIgnored) override;
    // Throws XmlParseRefused when an enumerated or notation attribute lists more values than its limit.
    void attDef(const xercesc::DTDElementDecl& elemDecl, const xercesc::DTDAttDef& attDef,
                const bool ignore) override;

private:
    BoundedSAXParser(ParseGuard& guard, const XmlParseLimits& limits, xercesc::DTDValidator* validator);

    // The replacement text of a general entity: its own characters and the entities it names.
    struct GeneralEntity {
        XMLSize_t characters = 0;
        std::vector<std::string> references;
    };
    XMLSize_t ExpandedSize(const std::string& name, std::unordered_map<std::string, XMLSize_t>& sizes,
                           std::vector<std::string>& path) const;
    [[noreturn]] static void Refuse(const char* what, XMLSize_t limit);

    ParseGuard& guard_;
    xercesc::DTDValidator* validator_;
    xercesc::HandlerBase noDtdEvents_; // makes the parser report declarations to this class
    XMLSize_t entityTextLimit_;
    XMLSize_t generalEntityLimit_;
    uint64_t enumerationLimit_;
    XMLSize_t entityText_ = 0;
    std::unordered_map<std::string, GeneralEntity> generalEntities_;
    bool generalEntitiesChanged_ = false;
};
