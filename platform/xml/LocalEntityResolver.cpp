/*
 * Turns the parser's entity requests into file sources. resolveEntity answers the DTD registered
 * through SetDtd directly; for other ids ClassifySystemId strips scheme and host and decodes the
 * rest, and a relative path is joined to the folder of the naming file. Source records each path
 * under the id it hands out, and FolderOf looks it up there when that file names further entities,
 * so nested references resolve step by step. SetDtd must be called before the parser asks for the
 * DTD.
 */
#include "platform/xml/LocalEntityResolver.h"

#include "platform/xml/LocalFileSource.h"
#include "platform/xml/XercesText.h"

#include <cctype>
#include <string_view>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLURL.hpp>

namespace {
constexpr std::string_view kFileScheme = "file";
constexpr std::string_view kLocalHost = "localhost";

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The parser's own URL handling skips blanks and line ends around a system id, so they must not hide a
// scheme here either.
std::string_view Trimmed(std::string_view text) {
    // Covers each byte up to 0x20; the unsigned cast keeps bytes of 0x80 and above, as in UTF-8
    // names, from counting as negative and being cut off.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The scheme of a URI: a letter, then letters, digits, "+", "-" or ".", ended by ":"; empty when none.
std::string_view Scheme(std::string_view text) {
    size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return {};
    // In "a/b:c" the slash fails this check, so the text has no scheme and is taken as a relative
    // path.
    for (size_t i = 1; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return {};
    }
    return text.substr(0, colon);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// %XX escapes decoded; a "%" without two hex digits stays as it is.
std::string Decoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. Decoding is a single pass: "%2525" becomes "%25",
        // not "%".
        int high = text[i] == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

SystemIdTarget LocalPath(std::string_view reference) {
    SystemIdTarget target;
    target.path = Decoded(reference);
    // Checked after decoding, since "%00" turns into a NUL, where the file system would end the
    // name early.
    target.local = !target.path.empty() && target.path.find('\0') == std::string::npos;
    return target;
}

[[noreturn]] void Refuse(const XMLCh* systemId) {
    throw xercesc::MalformedURLException(__FILE__, __LINE__, xercesc::XMLExcepts::URL_UnsupportedProto1,
                                         systemId);
}
} // namespace

SystemIdTarget ClassifySystemId(const std::string& systemId) {
    std::string_view reference = Trimmed(systemId);
    std::string_view scheme = Scheme(reference);
    if (!scheme.empty()) {
        if (!EqualsNoCase(scheme, kFileScheme))
            return {};
        reference.remove_prefix(scheme.size() + 1);
    }
    // "//host/path": a network path. Only the local host (or none, as in file:///path) stays local.
    if (reference.substr(0, 2) == "//") {
        reference.remove_prefix(2);
        size_t slash = reference.find('/');
        // "//localhost/a%20b" gives the host "localhost" and leaves "/a%20b". Without a slash no
        // path follows, and the test below returns before the prefix is removed.
        std::string_view host = reference.substr(0, slash);
        if (slash == std::string_view::npos || !(host.empty() || EqualsNoCase(host, kLocalHost)))
            return {};
        reference.remove_prefix(slash);
    }
    return LocalPath(reference);
}

LocalEntityResolver::LocalEntityResolver(ParseGuard* guard) : guard_(guard) {}

void LocalEntityResolver::SetDtd(const std::u16string& documentId, const std::string& dtdPath) {
    documentId_ = documentId;
    dtdPath_ = dtdPath;
}

xercesc::InputSource* LocalEntityResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
    const XMLCh* systemId = resource->getSystemId();
    const XMLCh* base = resource->getBaseURI();
    if (!systemId)
        Refuse(u"");
    if (!dtdPath_.empty() && base && documentId_ == base)
        return Source(dtdPath_, FromUtf8(dtdPath_));

    SystemIdTarget target = ClassifySystemId(ToUtf8(systemId));
    if (!target.local)
        Refuse(systemId);
    // front() needs a non-empty path, which target.local guarantees.
    std::string path = target.path.front() == '/' ? target.path : FolderOf(base) + target.path;
    return Source(path, FromUtf8(path));
}

xercesc::InputSource* LocalEntityResolver::Source(const std::string& path, const std::u16string& systemId) {
    paths_[systemId] = path;
    return new LocalFileSource(path, systemId, guard_);
}

std::string LocalEntityResolver::FolderOf(const XMLCh* baseSystemId) const {
    if (!baseSystemId)
        return std::string();
    auto known = paths_.find(baseSystemId);
    // The recorded path comes first because it holds the file name's exact bytes, while the id
    // went through FromUtf8, which replaces invalid ones.
    std::string base = known != paths_.end() ? known->second : ToUtf8(baseSystemId);
    size_t slash = base.rfind('/');
    // "/d/x/main.dtd" gives "/d/x/"; the slash stays so that a name can be appended directly.
    return slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
}
