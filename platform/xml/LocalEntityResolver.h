// LocalEntityResolver: hands the XML parser every external entity as a local file (LocalFileSource) and
// refuses everything else, as a second wall behind the parser's missing network access. A system id is a
// URI reference: one with a scheme other than "file", or naming a host, is refused, whatever blanks or
// case it is written with; a path is decoded from its %XX escapes and taken relative to the folder of the
// file that names it. The DTD that the parsed document names is read from the file the caller gives,
// whatever its name holds and whatever the document calls it.
#pragma once

#include <string>
#include <unordered_map>
#include <xercesc/util/XMLEntityResolver.hpp>

class ParseGuard;

class LocalEntityResolver : public xercesc::XMLEntityResolver {
public:
    explicit LocalEntityResolver(ParseGuard* guard = nullptr);

    // The document with system id documentId is a wrapper that names no entity but its DTD; that DTD is the
    // file at dtdPath.
    void SetDtd(const std::u16string& documentId, const std::string& dtdPath);

    // Throws the parser's MalformedURLException for an entity that is not a local file.
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

private:
    xercesc::InputSource* Source(const std::string& path, const std::u16string& systemId);
    // The folder of the file a system id was given to (empty: the current folder).
    std::string FolderOf(const XMLCh* baseSystemId) const;

    ParseGuard* guard_;
    std::u16string documentId_;
    std::string dtdPath_;
    // The path of every file handed out, by the system id it was given, to resolve the entities it names.
    std::unordered_map<std::u16string, std::string> paths_;
};

// Where a system id leads: a local file path (relative paths still to be taken against the naming file's
// folder), or nowhere (a remote URL, a host, or a path that cannot name a file).
struct SystemIdTarget {
    bool local = false;
    std::string path; // decoded, as the file system takes it
};
SystemIdTarget ClassifySystemId(const std::string& systemId);
