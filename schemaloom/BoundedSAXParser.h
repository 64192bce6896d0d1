// BoundedSAXParser: the validating SAX parser with bounds on what the DTD's entities expand to. The
// parser's security manager counts only expansions in document content; inside a DTD, parameter entities
// in entity values and general entities in attribute defaults would otherwise grow without end.
#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>

class EntitySizeLimitExceeded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BoundedSAXParser : public xercesc::SAXParser {
public:
    BoundedSAXParser(xercesc::XMLValidator* validatorToAdopt, XMLSize_t entityTextLimit,
                     XMLSize_t generalEntityLimit);

    // Both throw EntitySizeLimitExceeded: entityDecl once the entity values declared so far exceed their
    // limit together, startAttList when a general entity that an attribute default could name would
    // expand beyond the general-entity limit (the parser's work on a default grows faster than its length).
    void entityDecl(const xercesc::DTDEntityDecl& entityDecl, const bool isPEDecl,
                    const bool isIgnored) override;
    void startAttList(const xercesc::DTDElementDecl& elemDecl) override;

private:
    // The replacement text of a general entity: its own characters and the entities it names.
    struct GeneralEntity {
        XMLSize_t characters = 0;
        std::vector<std::string> references;
    };
    XMLSize_t ExpandedSize(const std::string& name, std::unordered_map<std::string, XMLSize_t>& sizes,
                           std::vector<std::string>& path) const;
    [[noreturn]] static void Refuse(const char* what, XMLSize_t limit);

    xercesc::HandlerBase noDtdEvents_; // makes the parser report declarations to this class
    XMLSize_t entityTextLimit_;
    XMLSize_t generalEntityLimit_;
    XMLSize_t entityText_ = 0;
    std::unordered_map<std::string, GeneralEntity> generalEntities_;
    bool generalEntitiesChanged_ = false;
};
