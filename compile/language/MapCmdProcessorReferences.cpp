// References: stored command text names elements and variables only through reference ids ("\" id "\\")
// into the map's EDIMAPREF rows. Resolving one gives a variable with its storage slot or an element with
// its symbol; relative element paths are taken from the element under which the command stands.
#include "compile/language/MapCmdProcessor.h"

#include "compile/language/MapCSModel.h"
#include "compile/language/MapCSModelServices.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdTokenizer.h"
#include "platform/base/StrUtil.h"

#include <charconv>

namespace {
// The literal is a dot followed by two backslashes. BuildPath removes the closing pair and
// resolves the dot to the current location.
const std::string kThisPath = ".\\\\";
} // namespace

// The outputs are written only on success. Missing reference data, a malformed text and an unknown
// id all end in the same message.
int CMapCmdProcessor::ResolveReferenceId(const std::string& text, std::string& type, int& parentId,
                                         std::string& path) {
    const CMapCSRefRow* row = nullptr;
    // The shortest valid text has four characters: one backslash, one digit and two closing
    // backslashes. In "\12\\" the digits lie between index 1 and index 3, which is size minus 2.
    if (m_references && text.size() >= 4 && text.front() == '\\' && text.ends_with("\\\\")) {
        const char* first = text.data() + 1;
        const char* last = text.data() + text.size() - 2;
        int32_t id = 0;
        // from_chars stops at the first character that is no digit, so end must equal last or
        // "\12x\\" would pass as 12. It does not accept a plus sign, which leaves only the minus
        // to be ruled out.
        const auto [end, error] = std::from_chars(first, last, id);
        // Digits only: from_chars would also take a sign, and an id too large for its width is no id.
        if (error == std::errc() && end == last && *first != '-') {
            row = m_references->FindById(id);
        }
    }
    if (!row) {
        return Fail(kMsgMappingDatabaseError,
                    str::Format("Reference Id \"%s\" is invalid or not found", text.c_str()));
    }
    type = row->type;
    parentId = row->parentId;
    path = row->path;
    return 1;
}

int CMapCmdProcessor::ResolveReferenceOperand(const std::string& text, const std::string& location,
                                              CMapCmdOperand& operand) {
    std::string type;
    int parentId = 0;
    std::string path;
    if (!ResolveReferenceId(text, type, parentId, path)) {
        return 0;
    }
    operand = CMapCmdOperand();
    // The text is set before THIS is replaced, so messages show the stored word and
    // ProcessOccurrence can recognise it.
    operand.SetText(path);
    if (str::EqualsNoCase(path, "THIS")) {
        path = kThisPath;
    }
    // These three types are variables, for which location plays no part. Any other type is taken
    // as an element, and the row's parent id then serves as its document id.
    if (type == "L" || type == "G" || type == "S") {
        return ResolveVariable(type, path, operand);
    }
    return ResolveElement(parentId, path, location, operand);
}

int CMapCmdProcessor::ResolveVariable(const std::string& kind, const std::string& name,
                                      CMapCmdOperand& operand) {
    CMapCSVariable* variable = m_variables->Find(kind, name);
    if (!variable) {
        return Fail(kMsgMapCommandError, str::Format("Variable type \"%s\", name \"%s\" was not found",
                                                     kind.c_str(), name.c_str()));
    }
    // Variables of kind "S" can be assigned but not read, so ParseExpression refuses them as
    // operands.
    if (variable->kind == "S") {
        operand.SetKind(kOperandSpecialVariable);
        operand.AddFlags(kFlagUpdatable);
    } else {
        operand.SetKind(kOperandVariable);
        operand.AddFlags(kFlagReadable | kFlagUpdatable);
    }
    operand.SetType(DataTypeCode(variable->dataType));
    // A slot of -1 means the variable has no storage record yet. The first reference creates one
    // and keeps its slot in the variable, so later references share it and unused variables take
    // no storage.
    if (variable->slot == -1) {
        variable->slot = m_storage->AddVariableRecord(
            variable->name, operand.GetType(), StorageClassOf(kind, variable->scope), variable->length);
    }
    operand.SetValue(variable->slot);
    return 1;
}

int CMapCmdProcessor::ResolveElement(int documentId, const std::string& path, const std::string& location,
                                     CMapCmdOperand& operand) {
    std::string fullPath;
    if (!BuildPath(location, path, fullPath)) {
        return 0;
    }
    // The symbol table is asked first, and the walk from the root runs only for an element not met
    // before. Both need the absolute path, which is why the location is applied beforehand.
    CMapCSSymbol* symbol = m_symbols->Find(documentId, fullPath);
    if (!symbol) {
        symbol = FindElementByPath(documentId, fullPath);
    }
    if (!symbol) {
        return 0;
    }
    // An element is either updatable or readable, never both. These flags decide whether an
    // expression may use it as a value.
    if (symbol->targetSide) {
        operand.SetKind(kOperandTargetElement);
        operand.AddFlags(kFlagUpdatable);
    } else {
        operand.SetKind(kOperandSourceElement);
        operand.AddFlags(kFlagReadable);
    }
    operand.AddFlags(NodeKindClass(symbol->nodeKind) == kNodeClassCompound ? kFlagCompound : kFlagSimple);
    if (symbol->repeating) {
        operand.AddFlags(kFlagRepeating);
    }
    operand.SetType(DataTypeCode(symbol->dataType));
    operand.SetValue(symbol->elementIndex);
    return 1;
}

// Walks down from the document's root, adding the symbols of the segments not met before.
CMapCSSymbol* CMapCmdProcessor::FindElementByPath(int documentId, const std::string& fullPath) {
    // The root symbol is stored under the empty path and must already exist, since the walk only
    // adds children.
    CMapCSSymbol* current = m_symbols->Find(documentId, "");
    if (!current) {
        Fail(kMsgMappingDatabaseError,
             str::Format("Root element was not found for document Id \"%d\"", documentId));
        return nullptr;
    }
    // The leading backslash is dropped so that the first segment is not empty. An empty path has
    // none, and substr(1) would throw on it; it skips the loop and yields the root.
    std::string_view rest = std::string_view(fullPath).substr(fullPath.empty() ? 0 : 1);
    while (!rest.empty() && current) {
        const std::size_t cut = rest.find('\\');
        const std::string segment(rest.substr(0, cut));
        // For "\A\B" the lookups are "\A" and then "\A\B". Only a segment that is not found is
        // added, so existing symbols are not duplicated. If AddChild returns null, the loop ends
        // and the caller gets null.
        CMapCSSymbol* next = m_symbols->Find(documentId, current->path + "\\" + segment);
        current = next ? next : m_symbols->AddChild(segment, *current);
        // The last segment needs its own case: npos + 1 wraps to 0, so the rest would never get
        // shorter and the loop would not end.
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return current;
}

// A path that begins with a backslash is absolute and ignores the location. Otherwise each leading
// ".." drops one segment and each "." stays in place: from "\A\B\C", "..\..\D" goes through "\A\B"
// and "\A" to "\A\D".
int CMapCmdProcessor::BuildPath(const std::string& location, const std::string& referencePath,
                                std::string& fullPath) {
    std::string path = referencePath;
    if (path.ends_with("\\\\")) {
        path.resize(path.size() - 2);
    }
    auto fail = [&] {
        return Fail(kMsgMapCommandError,
                    str::Format("Cannot create a path from \"%s\", current location is \"%s\"", path.c_str(),
                                location.c_str()));
    };
    if (path.starts_with("\\")) {
        fullPath = path;
        return 1;
    }
    if (!path.starts_with(".")) {
        return fail();
    }
    std::string walked = location;
    std::string_view rest = path;
    while (rest.starts_with(".")) {
        // The double dot must be tested first, because it also starts with a single one.
        if (rest.starts_with("..")) {
            // From "\A" one step up leaves the empty root path. A further step finds no backslash
            // and fails instead of leaving the document.
            const std::size_t cut = walked.rfind('\\');
            if (cut == std::string::npos) {
                return fail();
            }
            walked.resize(cut);
            rest.remove_prefix(2);
        } else {
            rest.remove_prefix(1);
        }
        // Dots must be followed by a separator or the end, so ".x" and "..." are refused rather
        // than read as names.
        if (rest.starts_with("\\")) {
            rest.remove_prefix(1);
        } else if (!rest.empty()) {
            return fail();
        }
    }
    fullPath = rest.empty() ? walked : walked + "\\" + std::string(rest);
    return 1;
}

// The text is read again token by token, with the leading text of each token kept so that spacing
// survives. If a token cannot be read, the partly built form is dropped and the whole stored text
// is returned with a prefix.
std::string CMapCmdProcessor::ToDisplayForm(const std::string& text) {
    CMapCmdTokenizer tokenizer(text, 0, 1);
    std::string display;
    CMapCmdToken token;
    for (;;) {
        if (!tokenizer.NextToken(token)) {
            return "(Internal format) " + text;
        }
        if (token.GetKind() == kTokEndOfLine) {
            return display;
        }
        display += token.GetLeadingText();
        display += TokenToDisplay(token);
    }
}

std::string CMapCmdProcessor::TokenToDisplay(const CMapCmdToken& token) {
    if (token.GetKind() == kTokReference && m_model) {
        std::string type;
        int parentId = 0;
        std::string path;
        // Without a model, or when the id does not resolve, the token's raw text is returned, so a
        // caller always has something to put into its message.
        if (ResolveReferenceId(token.GetText(), type, parentId, path)) {
            return path;
        }
    }
    return token.GetText();
}
