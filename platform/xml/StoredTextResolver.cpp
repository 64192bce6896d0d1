/*
 * Answers entity requests from memory: resolveEntity settles on a name, takes its text from
 * served_ or, the first time, from the caller's function, and wraps it in a source whose system id
 * is that name. The parser gives this id back as the base of entities the text names, so dtdName
 * must differ from documentId.
 */
#include "platform/xml/StoredTextResolver.h"

#include "platform/xml/ParseGuard.h"
#include "platform/xml/XercesText.h"
#include "platform/xml/XmlParseErrors.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>

StoredTextResolver::StoredTextResolver(StoredEntityText texts, ParseGuard* guard)
    : texts_(std::move(texts)), guard_(guard) {}

void StoredTextResolver::SetDtd(const std::u16string& documentId, const std::string& dtdName) {
    documentId_ = documentId;
    dtdName_ = dtdName;
}

xercesc::InputSource* StoredTextResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
    const XMLCh* systemId = resource->getSystemId();
    const XMLCh* base = resource->getBaseURI();
    // The wrapper document declares no entity of its own: what it names is its DTD.
    const bool documentDtd = base && documentId_ == base;
    const std::string name = documentDtd ? dtdName_ : ToUtf8(systemId ? systemId : u"");
    auto known = served_.find(name);
    if (known == served_.end()) {
        std::optional<std::string> text = texts_(name);
        if (!text)
            throw XmlParseRefused("The text of \"" + name + "\" cannot be read");
        known = served_.emplace(name, std::move(*text)).first;
    }
    const std::string& text = known->second;
    // Charged on each request, cached or not, because the parser reads the text again each time.
    if (guard_) {
        guard_->Checkpoint();
        guard_->EntityTextRead(text.size());
    }
    std::u16string id = FromUtf8(name);
    // The source points into served_ instead of copying; the map's elements stay in place as it
    // grows.
    return new xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                          id.c_str());
}
