// LocalEntityResolver: lets the XML parser load the DTD and the entities it names from local files only
// (resolved by the parser relative to the entity that names them); a URL of any other scheme is refused,
// so converting a DTD never reaches out to the network.
#pragma once

#include <string>
#include <xercesc/util/XMLEntityResolver.hpp>

class LocalEntityResolver : public xercesc::XMLEntityResolver {
public:
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;
};

// True when the system id is a URL with a scheme other than "file".
bool IsRemoteSystemId(const std::string& systemId);
