/*
 * Walks the parsed DTD depth first from the root element and writes the export records on the way,
 * filling the dictionary in the same pass. GenerateSegment handles one element and gives its
 * content model to contentSpecLoop, which comes back to GenerateSegment for each child. The
 * ancestor list stops elements nested in themselves, and the dictionary tells a first visit from a
 * later one. The walking functions return void, so status_ carries a failure upwards. The
 * declarations come from the validator, so the DTD must be parsed before GenerateEIF is called.
 */
#include "schemaloom/DTDStandardBuilder.h"

#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/EdixException.h"
#include "schemaloom/SignalHandlers.h"
#include "schemaloom/Trace.h"
#include "schemaloom/XMLDictionary.h"
#include "schemaloom/XMLDictionaryContent.h"

#include "platform/base/StrUtil.h"
#include "platform/base/StringTable.h"
#include "platform/xml/DtdParser.h"
#include "platform/xml/XercesText.h"

#include <algorithm>
#include <new>
#include <vector>
#include <xercesc/validators/DTD/DTDGrammar.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>
#include <xercesc/validators/common/ContentSpecNode.hpp>

using xercesc::ContentSpecNode;
using xercesc::DTDElementDecl;

namespace {
constexpr int32_t kMaximumTextLength = 32767;
// Each nesting level of elements is a few frames of the walk; far below this the stack would run out.
constexpr int kMaximumNesting = 2000;
const cString kUnusedElement("UNUSED");

// The converter's string-table message for a segment usage past the highest position.
constexpr UINT kPositionPastHighest = 1001;

// Ends the walk at the first segment usage the client could not import.
struct PositionPastHighest {
    cString elementName;
    int32_t position;
};

cString Utf8(const XMLCh* text) {
    return cString(ToUtf8(text));
}
} // namespace

CDTDStandardBuilder::CDTDStandardBuilder(const ConversionSettings& settings) : settings_(settings) {}

CDTDStandardBuilder::~CDTDStandardBuilder() = default;

// The format must hold exactly one %s. Setting status_ matters more than the -1, since
// contentSpecLoop drops the result of GenerateSegment and the walk looks at status_ instead.
int CDTDStandardBuilder::Fail(const char* format, const cString& id) {
    ShowMessage(format, id.str().c_str());
    status_ = kFailed;
    return -1;
}

// The first call with a validator present indexes every declaration by full name; later calls only
// look up. GenerateSegment keeps the returned pointer across its recursion, which relies on
// declarations_ not changing after that one filling.
const CDTDStandardBuilder::KnownDeclaration* CDTDStandardBuilder::FindDeclaration(const cString& name) {
    if (!declarationsIndexed_ && validator_) {
        declarationsIndexed_ = true;
        if (auto* grammar = static_cast<const xercesc::DTDGrammar*>(validator_->getGrammar())) {
            auto declarations = grammar->getElemEnumerator();
            while (declarations.hasMoreElements()) {
                const DTDElementDecl& declaration = declarations.nextElement();
                std::string fullName = ToUtf8(declaration.getFullName());
                declarations_.emplace(fullName, KnownDeclaration{&declaration, cString(fullName)});
            }
        }
    }
    auto found = declarations_.find(name.str());
    return found == declarations_.end() ? nullptr : &found->second;
}

int CDTDStandardBuilder::GenerateEIF(XMLDictionary& dictionary, StagedOutputs& outputs) {
    cString folder = OutputFolder(settings_.dtdPath);
    // Kept as a pointer for the whole walk, so the caller's dictionary has to outlive this call.
    dictionary_ = &dictionary;
    cString standardId = StandardIdFor(settings_);
    cString transactionId = TransactionIdFor(settings_);

    // The order counts, as the values are read by index: ConvertDTD takes StandardId from here to
    // name the .DIC file, which gives it the same base name as the .EIF file.
    DictionaryHeader header;
    header.values = {settings_.rootElementName,
                     settings_.dtdFileName,
                     standardId,
                     transactionId,
                     settings_.senderId,
                     settings_.senderQualifier,
                     settings_.receiverId,
                     settings_.receiverQualifier};
    dictionary.setHeader(header);

    cString path = folder.concat(standardId).concat(".EIF");
    ShowMessage("Creating EI file %s", path.str().c_str());
    if (writer_.Open(path, outputs) != 0) {
        ShowMessage("Error initializing EI file %s : %s", path.str().c_str(), writer_.errorText().c_str());
        status_ = kFailed;
        return -1;
    }
    // A failed write leaves the stream failed, so the next record reports it.
    writer_.WriteStandard(standardId, cString("Standard representation for XML data -").concat(standardId));
    writer_.WriteTransaction(transactionId, cString("Transaction for XML document ").concat(transactionId));
    // Defined once, ahead of all segments, because DefineElement refers to it from every segment
    // that has attributes but no text.
    if (writer_.WriteElement(kUnusedElement, "UNUSED Element", 1, 1) != 0)
        return Fail("Error adding element definition for %s to EI file", kUnusedElement);

    // The exception leaves all levels of the recursion at once, without popping ancestors or open
    // loops, so this builder is not fit for a second walk afterwards.
    try {
        GenerateSegment(settings_.rootElementName, Occurrence::Top, true);
    } catch (const PositionPastHighest& past) {
        // An element reached along many paths is written again at each: a few levels of elements that
        // each hold the next twice, or many elements nested in many, pass any transaction.
        ShowMessage("%s", str::Format(LoadString(kPositionPastHighest).c_str(),
                                      past.elementName.str().c_str(), past.position)
                              .c_str());
        status_ = kFailed;
    }

    // An error may show only when the last output is written on closing, so failed() is asked
    // after Close. The outcome then rests on status_, not on what GenerateSegment returned.
    if (writer_.opened()) {
        writer_.Close();
        if (writer_.failed()) {
            ShowMessage("Error writing EI file %s : %s", path.str().c_str(), writer_.errorText().c_str());
            status_ = kFailed;
        }
    }
    return status_ == kFailed ? -1 : 0;
}

// All segment usages go through here, so the limit is tested in one place and before anything is
// written. Position kHighestPosition itself is still used; the next one throws. The element name
// serves only the message.
int CDTDStandardBuilder::WriteSegmentUsage(const cString& elementName, const cString& segmentId,
                                           bool required, bool repeating) {
    if (writer_.nextPosition() > kHighestPosition)
        throw PositionPastHighest{elementName, writer_.nextPosition()};
    return writer_.WriteSegmentUsage(segmentId, required, repeating);
}

// Writes the usages of one element and, on its first visit, its definitions as well. Returns 0
// when done or when a nested instance is skipped, and another value on failure.
int CDTDStandardBuilder::GenerateSegment(const cString& name, Occurrence occurrence, bool isRoot) {
    ThrowIfSignalReceived();
    // Tested before the dictionary, where the element is already known by then. With a holding b
    // and b holding a, the walk goes a, b and stops at the second a; a second a that is merely a
    // sibling is walked again.
    if (ancestors_.Contains(name)) {
        ShowMessage("Warning : Element \"%s\" declared as a descendant of itself in the DTD file",
                    name.str().c_str());
        ShowMessage("The nested instance of element \"%s\" is ignored", name.str().c_str());
        return 0;
    }
    const KnownDeclaration* known = FindDeclaration(name);
    if (!known) {
        ShowMessage("Internal error: The element %s does not exist in the parser internal tables",
                    name.str().c_str());
        return -1;
    }
    const DTDElementDecl* declaration = known->declaration;
    OccurrenceFlags flags = FlagsOf(occurrence);
    auto modelType = declaration->getModelType();
    if (isRoot && modelType == DTDElementDecl::Any) {
        ShowMessage("Warning : Root element \"%s\" has content model \"Any\"", name.str().c_str());
        ShowMessage("Element \"%s\" might not be declared in the DTD file", name.str().c_str());
    }

    const cString& fullName = known->fullName;
    XMLDictionaryElement element; // only filled for an element reached the first time
    bool isNew = false;
    cString segmentId;
    cStringList reuseList;
    cStringList* reuse = nullptr;
    // Definitions are written on the first visit only, usages on every visit. An element used in
    // two places thus has one segment id and two sets of positions.
    if (!dictionary_->hasElement(fullName)) {
        element.setName(fullName);
        element.setSegmentId(dictionary_->MakeShortId(fullName));
        element.setModelType(modelType);
        // Stored at once, so that the element counts as defined while its own content is walked.
        dictionary_->setElement(element);
        isNew = true;
        if (DefineElement(element, *declaration, name) != 0)
            return -1;
        segmentId = element.getSegmentId();
    } else {
        // This reference is used only inside this block, and the group names are copied out,
        // because the walk below can store more elements in the dictionary.
        const XMLDictionaryElement& reached = dictionary_->findElement(fullName);
        segmentId = reached.getSegmentId();
        // An element reached again gives its groups the ids they got the first time, in the same order.
        if (reached.contentSpecs().hasLoop()) {
            // An XML name cannot start with "$", so the entries picked here are loop groups and
            // not child elements.
            for (const ContentSpecEntry& entry : reached.contentSpecs().entries())
                if (entry.name.startsWith("$"))
                    reuseList.append(entry.name);
            reuse = &reuseList;
        }
    }

    // Only element content opens a loop. For an element A holding the text elements B and C, the
    // usages are A, B, C and A$, all in A's loop; any other model gives a single usage that
    // carries the flags itself.
    if (modelType == DTDElementDecl::Children) {
        // Depth counts only the enclosing elements with element content. With 2000 of them open,
        // one more such element is refused, while a text or empty element at that depth is still
        // written.
        if (ancestors_.Depth() >= kMaximumNesting) {
            ShowMessage("Error : Element \"%s\" is nested more than %d levels deep", name.str().c_str(),
                        kMaximumNesting);
            status_ = kFailed;
            return -1;
        }
        // The element's own segment opens the loop once; how often the element occurs goes to the loop.
        writer_.PushLoop(flags.repeating);
        if (WriteSegmentUsage(name, segmentId, true, false) != 0)
            return Fail("Error adding segment usage for %s to EI file", segmentId);
        // The element itself is entered first, because the walk names it as the parent of its
        // top-level members.
        DicContSpec contentSpecs;
        contentSpecs.append(name, cString(""));
        // Pushed before the content is walked, since both the recursion test and LoopGroup's
        // choice of owner read the list. The Pop stands before the failure test so that the list
        // stays balanced on that path too.
        ancestors_.Push(name);
        contentSpecLoop(declaration->getContentSpec(), Occurrence::Top, name, contentSpecs, reuse);
        ancestors_.Pop();
        // The message has been shown where the failure arose, so nothing is added here.
        if (status_ == kFailed)
            return 1;
        // Only content with loop groups is stored, which is what a later visit tests with hasLoop.
        // On such a visit the list built here is dropped.
        if (isNew && contentSpecs.hasLoop())
            element.setContentSpecList(std::move(contentSpecs));
        cString endSegmentId = segmentId.concat("$");
        if (WriteSegmentUsage(name, endSegmentId, true, false) != 0)
            return Fail("Error adding segment usage for %s to EI file", endSegmentId);
        // Closed after the end segment, so that segment still belongs to the loop it ends.
        writer_.PopLoop();
    } else if (WriteSegmentUsage(name, segmentId, flags.required, flags.repeating) != 0) {
        return Fail("Error adding segment usage for %s to EI file", segmentId);
    }

    // Replaces the entry stored before the walk: the attributes and content list were set on this
    // local copy only.
    if (isNew)
        dictionary_->setElement(std::move(element));
    return 0;
}

// Writes the segment and the elements in it, once per DTD element. Position 1 is for text and
// attributes start at 2, so for segment id S the text is S01 and the first attribute S02.
int CDTDStandardBuilder::DefineElement(XMLDictionaryElement& element, const DTDElementDecl& declaration,
                                       const cString& name) {
    cString segmentId = element.getSegmentId();
    auto modelType = declaration.getModelType();
    if (writer_.WriteSegment(segmentId, name) != 0)
        return Fail("Error adding segment definition for %s to EI file", segmentId);
    // Matches the end usage that GenerateSegment writes for element content; other models have no
    // end segment and need no definition for one.
    if (modelType == DTDElementDecl::Children &&
        writer_.WriteSegment(segmentId.concat("$"), name.concat(" End Segment")) != 0)
        return Fail("Error adding segment definition for %s to EI file", segmentId);

    bool hasAttributes = declaration.hasAttDefs();
    if (modelType == DTDElementDecl::Any || modelType == DTDElementDecl::Mixed_Simple) {
        cString elementId = segmentId.concat("01");
        cString description = name.concat(modelType == DTDElementDecl::Any ? " Any" : " PCData/Mixed");
        if (writer_.WriteElement(elementId, description, 1, kMaximumTextLength) != 0)
            return Fail("Error adding element definition for %s to EI file", elementId);
        if (writer_.WriteElementUsage(segmentId, elementId, 1, false) != 0)
            return Fail("Error adding element usage for %s to EI file", elementId);
    } else if (hasAttributes && writer_.WriteElementUsage(segmentId, kUnusedElement, 1, false) != 0) {
        // Fills position 1 when there is no text, so attributes begin at position 2 in every
        // segment. An element with neither text nor attributes gets no element usage.
        return Fail("Error adding element usage for %s to EI file", kUnusedElement);
    }

    if (hasAttributes)
        GenerateDictElements(element, declaration, segmentId, name);
    else
        element.setNumAttributes(0);
    return 0;
}

// Follows one node of a content model. The occurrence says how the node was reached: an operator
// node such as "?" or "*" writes nothing itself and only passes its occurrence to its child, where
// a leaf or group turns it into flags.
void CDTDStandardBuilder::contentSpecLoop(const ContentSpecNode* node, Occurrence occurrence,
                                          const cString& parentName, DicContSpec& contentSpecs,
                                          cStringList* reuseList) {
    if (!node)
        return;
    switch (node->getType()) {
    case ContentSpecNode::Leaf: {
        const xercesc::QName* leaf = node->getElement();
        // Text has no segment of its own; DefineElement covers it with the element at position 1.
        if (!leaf || leaf->getURI() == xercesc::XMLElementDecl::fgPCDataElemId)
            return;
        OccurrenceFlags flags = FlagsOf(occurrence);
        cString childName = Utf8(leaf->getRawName());
        // Recorded before the child is walked, so the entries stand in document order, and a child
        // that GenerateSegment skips as nested in itself is still listed under its parent.
        contentSpecs.addChild(parentName, childName, flags.required, flags.repeating);
        contentSpecs.append(childName, parentName);
        GenerateSegment(childName, occurrence);
        return;
    }
    case ContentSpecNode::ZeroOrOne:
        contentSpecLoop(node->getFirst(), Occurrence::ZeroOrOne, parentName, contentSpecs, reuseList);
        return;
    case ContentSpecNode::ZeroOrMore:
        contentSpecLoop(node->getFirst(), Occurrence::ZeroOrMore, parentName, contentSpecs, reuseList);
        return;
    case ContentSpecNode::OneOrMore:
        // "+" inside a choice: the choice may skip it, so it is optional as well as repeating.
        contentSpecLoop(node->getFirst(),
                        occurrence == Occurrence::ChoiceMember ? Occurrence::ZeroOrMore
                                                               : Occurrence::OneOrMore,
                        parentName, contentSpecs, reuseList);
        return;
    case ContentSpecNode::Choice:
        WalkGroup(node, LoopGroupKind::Choice, occurrence, parentName, contentSpecs, reuseList);
        return;
    case ContentSpecNode::Sequence:
        WalkGroup(node, LoopGroupKind::Sequence, occurrence, parentName, contentSpecs, reuseList);
        return;
    default:
        return;
    }
}

// Decides whether a group needs a loop of its own. In (a, (b, c)) the inner sequence arrives as
// SequenceMember and is merged, giving a, b, c. In (a, (b | c)) the inner choice arrives as
// SequenceMember too, which is not its own kind, so it becomes a loop group. So does any group
// under "?", "*" or "+".
void CDTDStandardBuilder::WalkGroup(const ContentSpecNode* node, LoopGroupKind kind, Occurrence occurrence,
                                    const cString& parentName, DicContSpec& contentSpecs,
                                    cStringList* reuseList) {
    Occurrence member = kind == LoopGroupKind::Choice ? Occurrence::ChoiceMember : Occurrence::SequenceMember;
    // The top group of an element lives in the element's own loop, a member group continues its group;
    // any other group is a loop group of its own.
    if (occurrence != member && occurrence != Occurrence::Top) {
        LoopGroup(node, kind, occurrence, parentName, contentSpecs, reuseList);
        return;
    }
    WalkMembers(node, member, parentName, contentSpecs, reuseList);
}

void CDTDStandardBuilder::WalkMembers(const ContentSpecNode* node, Occurrence member,
                                      const cString& parentName, DicContSpec& contentSpecs,
                                      cStringList* reuseList) {
    // A group of more than two members is a chain of two-member nodes of the same kind along their second
    // child. It is walked in a loop: a group of 50,000 members would otherwise nest 50,000 calls deep.
    const ContentSpecNode* link = node;
    // For (a, b, c), held as a with the node (b, c), the first round walks a and moves on to the
    // second node; the next round walks b, finds that c is not a sequence and walks it as the last
    // member.
    while (true) {
        contentSpecLoop(link->getFirst(), member, parentName, contentSpecs, reuseList);
        // Stops between members, as a failure deeper down is visible only through status_.
        if (status_ == kFailed)
            return;
        const ContentSpecNode* rest = link->getSecond();
        // A missing second child ends the loop as well: contentSpecLoop returns at once on null.
        if (!rest || rest->getType() != node->getType()) {
            contentSpecLoop(rest, member, parentName, contentSpecs, reuseList);
            return;
        }
        link = rest;
    }
}

// Gives a group its own start and end segment around its members. In an element E with content (a,
// (b | c)*) the usages run E, a, the group id, b, c, the group id with "$", E$.
void CDTDStandardBuilder::LoopGroup(const ContentSpecNode* node, LoopGroupKind kind, Occurrence occurrence,
                                    const cString& parentName, DicContSpec& contentSpecs,
                                    cStringList* reuseList) {
    OccurrenceFlags flags = FlagsOf(occurrence);
    Occurrence member = kind == LoopGroupKind::Choice ? Occurrence::ChoiceMember : Occurrence::SequenceMember;
    cString groupId;
    // Without a reuse list this is the element's first visit, or a later one that found no groups
    // stored. The two counters run on across all elements, so a number is not given twice within a
    // kind, and each kind starts at 1.
    if (!reuseList) {
        int32_t& counter = kind == LoopGroupKind::Choice ? choiceCounter_ : sequenceCounter_;
        groupId = MakeLoopGroupId(kind, ++counter);
        if (writer_.WriteSegment(groupId, cString("Starting segment for loop  ").concat(groupId)) != 0) {
            Fail("Error adding segment definition for %s to EI file", groupId);
            return;
        }
        if (writer_.WriteSegment(groupId.concat("$"), cString("End segment for loop  ").concat(groupId)) !=
            0) {
            Fail("Error adding segment definition for %s to EI file", groupId.concat("$"));
            return;
        }
    } else {
        // The definitions were written on the first visit, so only the id is needed. Taking ids
        // from the front works because each group is entered in the content list before its
        // members, the same order in which this walk meets the groups.
        groupId = reuseList->first();
        if (groupId.isNull())
            groupId = UnknownLoopGroupId(kind);
        reuseList->removeFirst();
    }

    // A loop group is part of the content of the element being walked.
    const cString owner = ancestors_.Innermost();
    // The loop carries only the repeating flag; whether the group is required goes into the
    // content list below. The owner is taken from the ancestors because parentName may itself be a
    // group id, and the message about positions has to name an element.
    writer_.PushLoop(flags.repeating);
    if (WriteSegmentUsage(owner, groupId, true, false) != 0) {
        Fail("Error adding segment usage for %s to EI file", groupId);
        return;
    }
    contentSpecs.addChild(parentName, groupId, flags.required, flags.repeating);
    contentSpecs.append(groupId, parentName);
    // The group id becomes the parent name, so the members are listed under the group and not
    // under the element.
    WalkMembers(node, member, groupId, contentSpecs, reuseList);
    if (WriteSegmentUsage(owner, groupId.concat("$"), true, false) != 0) {
        Fail("Error adding segment usage for %s to EI file", groupId.concat("$"));
        return;
    }
    writer_.PopLoop();
}

// Writes one element definition and one usage per attribute and collects the same attributes for
// the dictionary, with equal positions in both.
int CDTDStandardBuilder::GenerateDictElements(XMLDictionaryElement& element,
                                              const DTDElementDecl& declaration, const cString& segmentId,
                                              const cString& elementName) {
    // Attribute ids grow in declaration order, so ordering by id gives the order of the DTD.
    xercesc::XMLAttDefList& list = declaration.getAttDefList();
    std::vector<const xercesc::XMLAttDef*> attributes;
    attributes.reserve(list.getAttDefCount());
    for (XMLSize_t i = 0; i < list.getAttDefCount(); ++i)
        attributes.push_back(&list.getAttDef(i));
    auto byId = [](const xercesc::XMLAttDef* a, const xercesc::XMLAttDef* b) {
        return a->getId() < b->getId();
    };
    // Sorts only when needed; the parser's list is not relied on to be in id order.
    if (!std::is_sorted(attributes.begin(), attributes.end(), byId))
        std::stable_sort(attributes.begin(), attributes.end(), byId);

    DictionaryAttributeList chain;
    chain.reserve(attributes.size());
    // Position 1 already belongs to the text or the UNUSED element written by DefineElement.
    int32_t position = 2;
    for (const xercesc::XMLAttDef* attribute : attributes) {
        cString attributeName = Utf8(attribute->getFullName());
        // The position in at least two digits ("02" ... "99", then in full).
        std::string elementIdText = segmentId.str();
        if (position < 10)
            elementIdText += '0';
        elementIdText += std::to_string(position);
        cString elementId(elementIdText);
        cString description = elementName.concat("$").concat(attributeName);
        if (writer_.WriteElement(elementId, description, 1, kMaximumTextLength) != 0)
            return Fail("Error adding element definition for %s to EI file", elementId);
        // Only #REQUIRED counts as required; attributes that are #IMPLIED, #FIXED or have a
        // default value are written as optional.
        bool required = attribute->getDefaultType() == xercesc::XMLAttDef::Required;
        if (writer_.WriteElementUsage(segmentId, elementId, position, required) != 0)
            return Fail("Error adding element usage for %s to EI file", elementId);
        try {
            chain.push_back(DictionaryAttribute{position, attributeName, required});
        } catch (const std::bad_alloc&) {
            edixException::Raise(EdixMessage::MemoryAllocation,
                                 "Unable to allocate memory for Attributes in GenerateDictElements");
        }
        ++position;
    }
    // The count is read before the move, which leaves the chain without its entries.
    element.setNumAttributes(static_cast<int32_t>(chain.size()));
    element.setAttributeList(std::move(chain));
    return 0;
}
