// The display form of stored command text: every reference (a backslash, the decimal UNIQUEID of an
// EDIMAPREF row, two backslashes) replaced by the variable's name or the element's path as the page shows it.
#include "mapedit/MapDetailDoc.h"

#include "mapedit/MapMessages.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTexts.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/Wnd.h"
#include "services/RetryLoop.h"

#include <charconv>

namespace {
constexpr const char* kModule = "MapDisplayForm";
// The same two characters close a reference in command text and close a stored path, so `\12\\` is
// a reference and `\QTY\\` a path.
constexpr const char* kPairOfBackslashes = "\\\\";

// The first backslash at or after from that starts a reference. String literals are stored as typed, so a
// backslash inside quotes is part of the literal; a literal runs to the next quote of its kind, as the
// tokenizer reads it, and one left open runs to the end.
std::size_t FindReferenceStart(const std::string& text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            return i;
        if (c == '\'' || c == '"') {
            const std::size_t close = text.find(c, i + 1);
            // After a quote that stays open there is no further reference, so the caller copies
            // the rest of the text unchanged.
            if (close == std::string::npos)
                return std::string::npos;
            // The loop's own increment then steps past the closing quote; staying on it would open
            // a new literal there.
            i = close;
        }
    }
    return std::string::npos;
}

// References of these types are looked up by name; those of other types are read as paths.
bool IsVariableType(const std::string& type) {
    return type == "L" || type == "G" || type == "S";
}

// From the node up to the first document node or the root.
CMapNode* UpToDocumentOrRoot(CMapNode* node) {
    // The test starts with the node itself, so a caller that wants something higher passes the
    // parent. The result is null when the chain ends without a document node or root.
    while (node && !node->IsDocumentNode() && !node->IsRoot())
        node = node->GetParent();
    return node;
}
} // namespace

BOOL CMapDetailDoc::ConvertToDisplayForm(CMapNode* node) {
    std::string stored;
    if (!node || !node->GetJoinedCommand(stored))
        return FALSE;
    // The stored text is read in place and the display form only grows, so a command with many
    // references converts in time proportional to its length.
    std::string display;
    display.reserve(stored.size());
    std::size_t at = 0;
    while (at < stored.size()) {
        const std::size_t start = FindReferenceStart(stored, at);
        if (start == std::string::npos) {
            display.append(stored, at);
            break;
        }
        display.append(stored, at, start - at);
        // A failure repeats the current reference from where it began.
        const std::size_t shownBefore = display.size();
        std::string error;
        std::size_t next = start;
        for (;;) {
            // A failed attempt may already have appended part of its answer, so the text, the read
            // position and the error all go back before each try.
            display.resize(shownBefore);
            next = start;
            error.clear();
            try {
                if (!ConvertReference(node, display, stored, next, error))
                    return FALSE;
                break;
            } catch (...) {
                if (ReportCurrentException(kModule, __LINE__) != IDRETRY) {
                    node->SetError(maptext::kErrorBuildingCommand);
                    return FALSE;
                }
            }
        }
        // ParseReferenceId has moved past the terminator or to the end of the text, so each round
        // makes progress and the loop ends.
        at = next;
        // The node keeps the first error; later ones do not replace it.
        if (!error.empty() && !node->HasError())
            node->SetError(error);
    }
    node->SetText(display);
    return TRUE;
}

BOOL CMapDetailDoc::ConvertReference(CMapNode* node, std::string& display, const std::string& stored,
                                     std::size_t& at, std::string& error) {
    int id = 0;
    std::string rawReference;
    if (!ParseReferenceId(id, display, stored, at, rawReference, error))
        return FALSE;
    // The parser has already appended the unreadable reference to the display text, so resolving
    // it as well would show it twice.
    if (!error.empty())
        return TRUE;
    return ResolveReference(node, id, rawReference, display, error);
}

// For `\12\\` at position 0 the pair is found at 3, the digits are "12", rawReference is all five
// characters and the position moves to 5. A malformed reference returns TRUE with the error set.
BOOL CMapDetailDoc::ParseReferenceId(int& id, std::string& display, const std::string& stored,
                                     std::size_t& at, std::string& rawReference, std::string& error) {
    id = 0;
    const std::size_t pair = stored.find(kPairOfBackslashes, at + 1);
    if (pair == std::string::npos) {
        error = maptext::kReferenceIdTerminatorMissing;
        // Without a terminator nothing tells where the reference ends, so the whole rest is shown
        // as stored and conversion stops there.
        display.append(stored, at);
        at = stored.size();
        return TRUE;
    }
    rawReference = stored.substr(at, pair + 2 - at);
    const std::string digits = stored.substr(at + 1, pair - at - 1);
    at = pair + 2;
    const char* first = digits.data();
    const char* last = first + digits.size();
    // from_chars alone would accept a minus sign and would read "12a" as 12, hence the separate
    // check of every character. An empty number passes and leaves the id 0.
    const bool allDigits = digits.find_first_not_of("0123456789") == std::string::npos;
    // A number too large for an id names no reference.
    if (!allDigits || (!digits.empty() && std::from_chars(first, last, id).ec != std::errc())) {
        error = maptext::kInvalidReferenceId;
        display += rawReference;
    }
    return TRUE;
}

BOOL CMapDetailDoc::ResolveReference(CMapNode* node, int id, const std::string& rawReference,
                                     std::string& display, std::string& error) {
    BOOL found = FALSE;
    std::string type;
    int parentId = -1;
    std::string syntax;
    std::string dictionaryName;
    std::string docName;
    std::string path;
    if (!LookupReference(id, found, type, parentId, syntax, dictionaryName, docName, path))
        return FALSE;
    // There is no path to show in either case, so the reference itself stays visible; only the
    // error tells a missing row from one with an empty path.
    if (!found || path.empty()) {
        error = found ? maptext::kInvalidReferenceId : maptext::kNamedReferenceMissing;
        display += rawReference;
        return TRUE;
    }
    std::string answer;
    if (IsVariableType(type)) {
        if (!ResolveVariableReference(type, str::Upper(path), answer, error))
            return FALSE;
        // The lookup gets the name in upper case, but after an error the user sees it as it was
        // stored.
        display += error.empty() ? answer : path;
        return TRUE;
    }
    const std::string upper = str::Upper(path);
    // These two forms are shown as stored without asking the page. They have to be caught here:
    // "THIS" has no closing pair, and the dot form has only three characters, which
    // ParseStoredPath rejects.
    if (upper == ".\\\\" || upper == "THIS") {
        display += path;
        return TRUE;
    }
    // The first pair must also be the end of the path: `\A\B\\` passes, `\A\\B\\` does not.
    const std::size_t pair = path.find(kPairOfBackslashes, 1);
    if (pair == std::string::npos || pair + 2 != path.size()) {
        error = maptext::kInvalidPathSpecified;
        display += path;
        return TRUE;
    }
    if (!ResolvePathReference(node, parentId, path, syntax, dictionaryName, docName, answer, error))
        return FALSE;
    display += error.empty() ? answer : path;
    return TRUE;
}

// SendMessage returns only after the page has handled the message, so the request can live on the
// caller's stack and carries the answer back. A zero result, or no page, counts as failure; a name
// that does not resolve comes back in the request's error instead.
BOOL CMapDetailDoc::SendReferenceRequest(CMapRefRequest& request) {
    return m_pOwnerPage &&
           m_pOwnerPage->SendMessage(WM_MAP_RESOLVEREFERENCE, 0, reinterpret_cast<LPARAM>(&request)) != 0;
}

BOOL CMapDetailDoc::ResolveVariableReference(const std::string& type, const std::string& name,
                                             std::string& display, std::string& error) {
    CMapRefRequest request;
    request.type = type;
    request.name = name;
    if (!SendReferenceRequest(request))
        return FALSE;
    if (request.error.empty())
        display = request.result;
    else
        error = request.error;
    return TRUE;
}

BOOL CMapDetailDoc::ResolvePathReference(CMapNode* node, int parentId, const std::string& path,
                                         const std::string& syntax, const std::string& dictionaryName,
                                         const std::string& docName, std::string& display,
                                         std::string& error) {
    std::string elementPath;
    std::string anchorPath;
    std::string prefix;
    if (!ParseStoredPath(node, path, syntax, dictionaryName, docName, elementPath, anchorPath, prefix, error))
        return FALSE;
    if (!error.empty())
        return TRUE;
    // Nothing is left to look up when the relative steps used up the whole path.
    if (elementPath.empty()) {
        display = prefix;
        return TRUE;
    }
    CMapRefRequest request;
    request.type = "P";
    request.documentId = parentId;
    request.anchorPath = anchorPath;
    request.name = elementPath;
    if (!SendReferenceRequest(request))
        return FALSE;
    if (!request.error.empty()) {
        error = request.error;
        return TRUE;
    }
    // The prefix gives up its closing backslash, so `..\` is joined to the page's answer as `..`
    // and the separator has to come with the answer.
    if (!prefix.empty() && prefix.back() == '\\')
        prefix.pop_back();
    display = prefix + request.result;
    return TRUE;
}

// Takes the path apart from the left: an optional `>` or `<`, an optional document part, relative
// steps, then the element path. A command below LINE, itself below ORDER, with `>..\QTY\\` gets
// the prefix `>..\`, the anchor path `\ORDER\\` and the element path `\QTY\\`. An invalid path
// returns TRUE with the error set, and the outputs may then be half filled, so callers test the
// error first.
BOOL CMapDetailDoc::ParseStoredPath(CMapNode* node, const std::string& path, const std::string& syntax,
                                    const std::string& dictionaryName, const std::string& docName,
                                    std::string& elementPath, std::string& anchorPath, std::string& prefix,
                                    std::string& error) {
    elementPath.clear();
    anchorPath.clear();
    prefix.clear();
    auto invalid = [&] {
        error = maptext::kInvalidPathSpecified;
        return TRUE;
    };
    std::string text = path;
    // The shortest path that can name an element has four characters, as in `\A\\`.
    if (text.size() < 4)
        return invalid();
    if (text[0] == '>' || text[0] == '<') {
        prefix += text[0];
        text.erase(0, 1);
    }
    if (!text.empty() && text[0] == ':') {
        // The shown document part is built from the reference's own fields, for example ":SYN DICT
        // DOC"; the text stored between the colon and the first backslash is dropped.
        prefix += ":" + syntax;
        if (!dictionaryName.empty())
            prefix += " " + dictionaryName;
        prefix += " " + docName;
        const std::size_t slash = text.find('\\');
        // The document part is ":" and at least three characters.
        if (slash == std::string::npos || slash < 4)
            return invalid();
        // The backslash itself stays, because the check that follows needs it as the start of the
        // element path.
        text.erase(0, slash);
    }
    if (!str::StartsWith(text, ".\\") && !str::StartsWith(text, "..\\") && !str::StartsWith(text, "\\"))
        return invalid();
    CMapNode* anchor = nullptr;
    while (!text.empty() && text[0] == '.') {
        if (str::StartsWith(text, ".\\")) {
            // The anchor may be a command; BuildNodePath skips such nodes, so the path is that of
            // the element around it.
            anchor = node;
            prefix += ".\\";
            text.erase(0, 2);
        } else if (str::StartsWith(text, "..\\")) {
            // The first step up starts from the element that holds the node, not from the node.
            // For a command below LINE below ORDER, one step anchors at ORDER, a second at the
            // root, and a third is invalid.
            if (!anchor)
                anchor = UpToDocumentOrRoot(node->GetParent());
            // Nothing lies above the document's root.
            if (!anchor || anchor->IsRoot())
                return invalid();
            anchor = UpToDocumentOrRoot(anchor->GetParent());
            if (!anchor)
                return invalid();
            prefix += "..\\";
            text.erase(0, 3);
        } else {
            return invalid();
        }
    }
    // An anchor path stays empty both for a path without relative steps and for one that climbs to
    // the root.
    if (anchor && !anchor->IsRoot() && !BuildNodePath(anchor, anchorPath))
        return invalid();
    // A relative step takes its backslash with it, so `..\QTY\\` leaves `QTY\\` and the leading
    // one is put back.
    if (!text.empty())
        elementPath = text[0] == '\\' ? text : "\\" + text;
    return TRUE;
}

// Builds the path from its end: starting with the closing pair, each document node on the way up
// is put in front, giving `\LINE\\` and then `\ORDER\LINE\\`. Qualifications and other nodes
// between them add nothing, and the root is left out.
BOOL CMapDetailDoc::BuildNodePath(CMapNode* node, std::string& path) {
    path = kPairOfBackslashes;
    for (CMapNode* at = node; at && !at->IsRoot(); at = at->GetParent()) {
        if (!at->IsDocumentNode())
            continue;
        std::string part;
        if (at->IsBound()) {
            part = at->GetItemDisplayText();
        } else {
            BOOL found = FALSE;
            // An element without an item takes its name from its reference, where `\LINE\\`
            // becomes `LINE`. With no usable reference the path would lack a level, so the whole
            // path fails.
            if (at->GetRefId() < 0 || !GetReferencePath(at->GetRefId(), part, found) || !found)
                return FALSE;
            part = str::ReplaceAll(part, "\\", "");
        }
        path = "\\" + part + path;
    }
    return TRUE;
}

// "QTY" becomes `\QTY\\`. The merge compares this text with stored reference paths and also stores
// it for new nodes, so a change of format would keep stored nodes from binding to their items.
BOOL CMapDetailDoc::MakeElementPath(const std::string& displayText, std::string& path) {
    path = "\\" + displayText + kPairOfBackslashes;
    return TRUE;
}
