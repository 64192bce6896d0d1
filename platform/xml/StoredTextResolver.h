// StoredTextResolver: hands the XML parser every external entity from texts the caller keeps (a DTD stored
// in the database and the DTDs it names), never from a file or the network. The DTD that the parsed
// document names is asked for by the caller's name for it, whatever the document calls it; any other
// entity by its system id as written. The resolver always answers with a text: a text the caller cannot
// read ends the parse, so the parser never falls back to opening the id itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <xercesc/util/XMLEntityResolver.hpp>

class ParseGuard;

// The text of an entity by its name; nullopt when it cannot be read.
using StoredEntityText = std::function<std::optional<std::string>(const std::string& name)>;

class StoredTextResolver : public xercesc::XMLEntityResolver {
public:
    StoredTextResolver(StoredEntityText texts, ParseGuard* guard);

    // The document with system id documentId names its DTD; that DTD is the text called dtdName.
    void SetDtd(const std::u16string& documentId, const std::string& dtdName);

    // Throws XmlParseRefused when the text cannot be read.
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

private:
    StoredEntityText texts_;
    ParseGuard* guard_;
    std::u16string documentId_;
    std::string dtdName_;
    // Every text handed out, by name: the parser reads from them until the parse ends.
    std::unordered_map<std::string, std::string> served_;
};
