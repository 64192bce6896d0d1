// EmptyContentValidator: the DTD validator of the hardened parser. The documents parsed against a DTD
// here are stubs whose root is empty; the parser would check an empty root by compiling the root's whole
// content model into an automaton, which recurses once per member of a group (a group of 50,000 members
// runs out of stack) and grows without end for an ambiguous model. Whether a model accepts no content at
// all is read from the model itself, without recursion; other content is checked by the parser.
#pragma once

#include <optional>
#include <xercesc/validators/DTD/DTDValidator.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class ContentSpecNode;
XERCES_CPP_NAMESPACE_END

class EmptyContentValidator : public xercesc::DTDValidator {
public:
    bool checkContent(xercesc::XMLElementDecl* const elemDecl, xercesc::QName** const children,
                      XMLSize_t childCount, XMLSize_t* indexFailingChild) override;

    // Whether the content model accepts an element without content; none for a node kind that does not
    // occur in a DTD.
    static std::optional<bool> AcceptsEmpty(const xercesc::ContentSpecNode* model);
};
