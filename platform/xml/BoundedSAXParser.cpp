/*
 * Bounds what a DTD may declare while Xerces parses it, by overriding the parser's declaration
 * callbacks. Each override makes its checks first and then forwards to SAXParser, so a refused
 * declaration never reaches the base class. entityDecl adds up value lengths and records internal
 * general entities as a character count plus the names they refer to. startAttList later works out
 * from those records how far each entity would expand, without expanding any text. Passing a limit
 * ends the parse with XmlParseRefused.
 */
#include "platform/xml/BoundedSAXParser.h"

#include "platform/xml/EmptyContentValidator.h"
#include "platform/xml/ParseGuard.h"
#include "platform/xml/XercesText.h"
#include "platform/xml/XmlParseErrors.h"

#include <algorithm>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>

namespace {
// Splits a general entity's stored value into its own characters and the entity references it keeps
// (character references were replaced when the entity was declared).
void Analyse(const std::string& value, XMLSize_t& characters, std::vector<std::string>& references) {
    // For example, "ab&x;c" adds 3 to characters and "x" to references. Both outputs are added to,
    // not reset.
    size_t at = 0;
    while (at < value.size()) {
        // An ampersand without a closing semicolon, an empty "&;" and a "&#" sequence count as
        // plain text, one character at a time.
        size_t end = value[at] == '&' ? value.find(';', at) : std::string::npos;
        if (end != std::string::npos && end > at + 1 && value[at + 1] != '#') {
            references.push_back(value.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            ++characters;
            ++at;
        }
    }
}

// The values of an enumeration as the parser keeps it: separated by blanks.
uint64_t ValueCount(const XMLCh* enumeration) {
    uint64_t values = 0;
    bool inValue = false;
    for (const XMLCh* at = enumeration; at && *at; ++at) {
        const bool blank = *at == u' ';
        // Counts the blank-to-text transitions, so repeated blanks add nothing: "a b  c" gives 3,
        // and a null or empty list gives 0.
        values += !blank && !inValue;
        inValue = !blank;
    }
    return values;
}
} // namespace

// Delegates so that one pointer to the new validator reaches both the base class, which owns it,
// and validator_.
BoundedSAXParser::BoundedSAXParser(ParseGuard& guard, const XmlParseLimits& limits)
    : BoundedSAXParser(guard, limits, new EmptyContentValidator()) {}

BoundedSAXParser::BoundedSAXParser(ParseGuard& guard, const XmlParseLimits& limits,
                                   xercesc::DTDValidator* validator)
    : SAXParser(validator, &guard), guard_(guard), validator_(validator),
      entityTextLimit_(static_cast<XMLSize_t>(limits.entityValueCharacters)),
      generalEntityLimit_(static_cast<XMLSize_t>(limits.generalEntityCharacters)),
      enumerationLimit_(limits.enumerationValues) {
    // A validator the parser adopts gets no error reporter of its own; without one its validation errors
    // would be counted but never reach the error handler.
    validator_->setErrorReporter(this);
    // Declarations reach the parser's own handler only while a DTD handler is installed.
    setDTDHandler(&noDtdEvents_);
}

// The text in what must read on into "exceed", so it is a plural subject or ends in "would".
void BoundedSAXParser::Refuse(const char* what, XMLSize_t limit) {
    throw XmlParseRefused(std::string(what) + " exceed " + std::to_string(limit) + " characters");
}

void BoundedSAXParser::entityDecl(const xercesc::DTDEntityDecl& entityDecl, const bool isPEDecl,
                                  const bool isIgnored) {
    guard_.Checkpoint();
    // Ignored, external and parameter entity declarations count here too; a total exactly at the
    // limit still passes.
    entityText_ += entityDecl.getValueLen();
    if (entityText_ > entityTextLimit_)
        Refuse("The entity values of the DTD", entityTextLimit_);
    if (!isIgnored && !entityDecl.isExternal())
        guard_.EntityDeclared(entityDecl.getValueLen());
    if (!isPEDecl && !isIgnored && !entityDecl.isExternal()) {
        // Analyse adds to the record, so each name may be recorded only once; the isIgnored test
        // above keeps repeated declarations out.
        GeneralEntity& entity = generalEntities_[ToUtf8(entityDecl.getName())];
        Analyse(ToUtf8(entityDecl.getValue()), entity.characters, entity.references);
        generalEntitiesChanged_ = true;
    }
    SAXParser::entityDecl(entityDecl, isPEDecl, isIgnored);
}

// Depth-first sum with memory: sizes keeps finished results, path the entities still being
// measured. If a has 10 characters, b is "&a;&a;" and c is "&b;&b;", the results are 10, 20 and
// 40, and a is measured once.
XMLSize_t BoundedSAXParser::ExpandedSize(const std::string& name,
                                         std::unordered_map<std::string, XMLSize_t>& sizes,
                                         std::vector<std::string>& path) const {
    if (auto known = sizes.find(name); known != sizes.end())
        return known->second;
    auto entity = generalEntities_.find(name);
    // Undeclared and self-referring entities are the parser's errors; they add nothing here.
    if (entity == generalEntities_.end() || std::find(path.begin(), path.end(), name) != path.end())
        return 0;
    path.push_back(name);
    XMLSize_t size = entity->second.characters;
    for (const std::string& reference : entity->second.references) {
        size += ExpandedSize(reference, sizes, path);
        // Tested after every addition, so doubling stops early: with a limit of 100, an entity
        // naming an 80-character one twice is refused at 160.
        if (size > generalEntityLimit_)
            Refuse("The expanded text of a general entity would", generalEntityLimit_);
    }
    // Without this, a later sibling reference to the same entity would look like a cycle and count
    // as 0.
    path.pop_back();
    sizes.emplace(name, size);
    return size;
}

void BoundedSAXParser::startAttList(const xercesc::DTDElementDecl& elemDecl) {
    guard_.Checkpoint();
    // Measures again only if entities were declared since the last attribute list. The sizes start
    // afresh because a name that counted as 0 before may be declared by now.
    if (generalEntitiesChanged_) {
        generalEntitiesChanged_ = false;
        std::unordered_map<std::string, XMLSize_t> sizes;
        std::vector<std::string> path;
        for (const auto& [name, entity] : generalEntities_)
            ExpandedSize(name, sizes, path);
    }
    SAXParser::startAttList(elemDecl);
}

void BoundedSAXParser::elementDecl(const xercesc::DTDElementDecl& decl, const bool isIgnored) {
    guard_.Checkpoint();
    SAXParser::elementDecl(decl, isIgnored);
}

void BoundedSAXParser::attDef(const xercesc::DTDElementDecl& elemDecl, const xercesc::DTDAttDef& attDef,
                              const bool ignore) {
    const auto type = attDef.getType();
    // Only these two types carry a list of permitted values; a list exactly at the limit passes.
    if ((type == xercesc::XMLAttDef::Enumeration || type == xercesc::XMLAttDef::Notation) &&
        ValueCount(attDef.getEnumeration()) > enumerationLimit_)
        throw XmlParseRefused("The attribute " + ToUtf8(attDef.getFullName()) + " of element " +
                              ToUtf8(elemDecl.getFullName()) + " lists more than " +
                              std::to_string(enumerationLimit_) + " values");
    SAXParser::attDef(elemDecl, attDef, ignore);
}
