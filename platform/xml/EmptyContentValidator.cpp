/*
 * Decides whether an element without children satisfies its DTD content model, by walking the
 * model with explicit stacks instead of recursion. Elements that have children, other kinds of
 * model and node types the walk doesn't know go to the base DTDValidator.
 */
#include "platform/xml/EmptyContentValidator.h"

#include <vector>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/common/ContentSpecNode.hpp>

using xercesc::ContentSpecNode;

bool EmptyContentValidator::checkContent(xercesc::XMLElementDecl* const elemDecl,
                                         xercesc::QName** const children, XMLSize_t childCount,
                                         XMLSize_t* indexFailingChild) {
    // A DTD validator is only ever handed declarations of a DTD grammar.
    auto* declaration = static_cast<xercesc::DTDElementDecl*>(elemDecl);
    if (childCount == 0 && declaration->getModelType() == xercesc::DTDElementDecl::Children) {
        if (std::optional<bool> accepted = AcceptsEmpty(declaration->getContentSpec())) {
            *indexFailingChild = 0;
            // The failing index is 0 because there is no child to point at. An empty optional
            // skips this and leaves the decision to the base class.
            return *accepted;
        }
    }
    return DTDValidator::checkContent(elemDecl, children, childCount, indexFailingChild);
}

std::optional<bool> EmptyContentValidator::AcceptsEmpty(const ContentSpecNode* model) {
    // Evaluated bottom up with a stack of its own: a group of n members is a chain of n nodes.
    struct Step {
        const ContentSpecNode* node;
        bool membersDone;
    };
    std::vector<Step> steps{{model, false}};
    std::vector<bool> answers;
    while (!steps.empty()) {
        const Step step = steps.back();
        steps.pop_back();
        if (!step.node) { // no model at all
            answers.push_back(true);
            continue;
        }
        switch (step.node->getType()) {
        case ContentSpecNode::Leaf:
            // A leaf naming an element needs that child, so it rejects empty content; only the
            // text marker accepts it.
            answers.push_back(step.node->getElement() &&
                              step.node->getElement()->getURI() == xercesc::XMLElementDecl::fgPCDataElemId);
            break;
        case ContentSpecNode::ZeroOrOne:
        case ContentSpecNode::ZeroOrMore:
            answers.push_back(true);
            break;
        case ContentSpecNode::OneOrMore:
            // One or more accepts empty content exactly when its member does, so the member's
            // answer stands for this node.
            steps.push_back({step.node->getFirst(), false});
            break;
        case ContentSpecNode::Choice:
        case ContentSpecNode::Sequence:
            if (!step.membersDone) {
                // The group goes back below its members, so it is popped again only after their
                // answers are on the stack.
                steps.push_back({step.node, true});
                steps.push_back({step.node->getFirst(), false});
                if (step.node->getSecond())
                    steps.push_back({step.node->getSecond(), false});
                break;
            }
            if (step.node->getSecond()) {
                // Replaces the two member answers with one. For (a?, (b | c*)), the choice gives
                // false or true, so true, and the sequence then gives true and true. A group with
                // a single member keeps that member's answer.
                const bool one = answers.back();
                answers.pop_back();
                const bool other = answers.back();
                answers.back() =
                    step.node->getType() == ContentSpecNode::Choice ? one || other : one && other;
            }
            break;
        default:
            return std::nullopt;
        }
    }
    // Every finished node leaves exactly one answer, so the model's own is the only one left.
    return answers.back();
}
