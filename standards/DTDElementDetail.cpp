/*
 * Builds the element tree of a stored DTD. Load hands the header row to Parse, which runs Xerces
 * over a small stub document and, while the parser still holds the grammar, lets BuildTree walk
 * the declarations from the root element down. BuildElement, BuildContentModel and BuildGroup call
 * each other recursively, and AddChild or AppendUse links each result to its parent. The maps and
 * m_copies own the elements, while uses and m_latestUse only point at them, so teardown order
 * matters. Depth and memory failures leave the recursion as the private exceptions TooDeep and
 * GaveUp.
 */
#include "standards/DTDElementDetail.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "platform/base/StringTable.h"
#include "platform/xml/DtdParser.h"
#include "platform/xml/XercesText.h"
#include "platform/xml/XmlParseErrors.h"
#include "platform/xml/XmlPlatform.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "standards/DTDElement.h"
#include "standards/DTDElementChild.h"
#include "standards/DTDEntityResolver.h"
#include "standards/DTDErrorHandler.h"
#include "standards/XmlDtdKinds.h"

#include <cstdio>
#include <xercesc/framework/XMLAttDefList.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>
#include <xercesc/validators/DTD/DTDValidator.hpp>
#include <xercesc/validators/common/ContentSpecNode.hpp>

IMPLEMENT_DYNCREATE(CDTDElementDetail, CDocumentDetail)

using xercesc::ContentSpecNode;
using xercesc::DTDElementDecl;

namespace {
constexpr const char* kModule = "DTDElementDetail.cpp";
constexpr UINT kCaption = 9591;
constexpr UINT kParseProblem = 10512;
constexpr UINT kRootNotDeclared = 15408;
// Serves both as the root tag of the stub document and as the name of the tree's root.
constexpr const char* kRootName = "dummybogusnode";
constexpr const char* kStubId = "XMLData";
constexpr const char* kDocumentType = "X";
// Far below this many nested elements and groups the walk would run out of stack.
constexpr int kMaximumDepth = 2000;
// The root's images: normal, expanded, error.
constexpr int kRootImages[] = {5, 6, 9};

// The document the DTD is read through: its DOCTYPE names the DTD, which the parser asks the stored texts
// for by the DTD's name whatever the literal says; a quote in the name must not end the literal.
std::string StubDocument(std::string dtdName) {
    std::erase(dtdName, '"');
    return std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE ") + kRootName + " SYSTEM \"" + dtdName +
           "\">\n<" + kRootName + "/>\n";
}

// Pads the counter to at least five digits: Numbered("A", ".CH", 7) gives "A.CH00007". The largest
// int has ten digits, so the buffer is large enough.
std::string Numbered(const std::string& name, const char* infix, int counter) {
    char number[16];
    std::snprintf(number, sizeof number, "%.5d", counter);
    return name + infix + number;
}

// The use class for a content-specification node type (the occurrence of what it links).
CElementChild* MakeUse(int kind) {
    switch (kind) {
    case ContentSpecNode::ZeroOrOne:
        return new CDTDOptionalElementChild;
    case ContentSpecNode::ZeroOrMore:
        return new CDTDZeroOrMoreElementChild;
    case ContentSpecNode::OneOrMore:
        return new CDTDOneOrMoreElementChild;
    // Leaf, Choice, Sequence and Any nodes carry no occurrence mark, so what they link occurs
    // exactly once.
    default:
        return new CDTDOneElementChild;
    }
}

CElementChild* MakeAttributeUse(xercesc::XMLAttDef::DefAttTypes type) {
    switch (type) {
    case xercesc::XMLAttDef::Required:
    case xercesc::XMLAttDef::Required_And_Fixed:
        return new CDTDRequiredAttributeChild;
    case xercesc::XMLAttDef::Implied:
        return new CDTDImpliedAttributeChild;
    case xercesc::XMLAttDef::Fixed:
        return new CDTDFixedAttributeChild;
    default:
        return new CDTDDefaultAttributeChild;
    }
}

template <class Element>
Element* Keep(std::map<std::string, std::unique_ptr<CDTDElement>>& map, const std::string& key,
              std::unique_ptr<Element> element, std::vector<std::unique_ptr<CDTDElement>>& spare) {
    // The plain pointer is taken before the move, because the map becomes the owner and callers
    // only link to the element.
    Element* kept = element.get();
    if (!map.emplace(key, std::move(element)).second)
        spare.push_back(std::unique_ptr<CDTDElement>(kept)); // a name met twice: still owned, still used
    return kept;
}
} // namespace

CDTDElementDetail::CDTDElementDetail() = default;

CDTDElementDetail::~CDTDElementDetail() {
    // Must happen here: the base class holds the root and is destroyed after this class's members,
    // when the elements its uses point at would already be gone. In a destructor the call resolves
    // to this class's Reset.
    Reset();
}

BOOL CDTDElementDetail::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                   const std::string& definitionName, int documentValue) {
    if (!CDocumentDetail::InitLabels(progress, dictionaryName, definitionName, documentValue))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strCaption = LoadString(kCaption);
        SetDisplayName(m_strCaption);
        SetTypeName(kDocumentType);
        return TRUE;
    });
}

void CDTDElementDetail::Reset() {
    CDocumentDetail::Reset();
    ResetModel();
}

void CDTDElementDetail::ResetModel() {
    // The root's uses and the copies point at the elements: those go first.
    SetRootElement(nullptr);
    m_copies.clear();
    m_latestUse.clear();
    m_groups.clear();
    m_leaves.clear();
    m_attributeLists.clear();
    m_attributes.clear();
    m_elements.clear();
    // Restarting the counters gives a rebuilt tree the same group and attribute numbers as the
    // first attempt.
    m_counters.clear();
}

BOOL CDTDElementDetail::AllowsRecursion(CElementChild*) {
    // An element whose content names itself links back to the same shared object, so the model can
    // hold cycles.
    return TRUE;
}

BOOL CDTDElementDetail::Load(CEDIObRow* header) {
    if (!header) {
        // With no header there is nothing to parse, yet the load succeeds and leaves a bare root
        // for the caller to show.
        BuildRoot();
        GetRootElement()->SetUndefined();
        return TRUE;
    }
    // Has to be read before Parse, since BuildTree looks up this name to find where the walk
    // starts.
    m_strRootName = CtlFieldText(header, dtdkind::kDtdRootElementField);
    SendLoadNames();
    SendLoadPhase(GetName(), FALSE);
    SendLoadItem(GetDefinitionName());
    const BOOL loaded = Parse(header);
    // A failed load may leave a partly built tree behind, so everything is reset before returning.
    if (!loaded)
        Reset();
    return loaded;
}

BOOL CDTDElementDetail::Parse(CEDIObRow* header) {
    // Returns FALSE so that a failing path can report and leave in one statement.
    auto report = [](const std::string& text) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kParseProblem, text);
        return FALSE;
    };
    // Xerces must be initialised before its other classes are used, so this runs ahead of the
    // handler and the parser and has its own catch.
    try {
        InitializeXmlPlatform();
    } catch (const xercesc::XMLException& failure) {
        return report(ToUtf8(failure.getMessage()));
    }
    const std::string dtdName = CtlFieldText(header, dtdkind::kDtdNameField);
    // The resolver and handler are declared outside the try block so that they outlive the parser,
    // which reaches both through references.
    CDTDEntityResolver resolver(header);
    CDTDErrorHandler handler(FromUtf8(kStubId));
    DtdParserConfig config;
    config.dtdPath = dtdName;
    config.storedText = [&resolver](const std::string& name) { return resolver.TextOf(name); };
    config.stopRequested = [this] { return IsCancelled() != FALSE; };
    try {
        DtdParser parser(config);
        parser.parser().setErrorHandler(&handler);
        parser.Parse(StubDocument(dtdName), kStubId);
        // Warnings and ordinary errors are reported but the tree is still built from what was
        // read; only a fatal error ends the load.
        if (handler.GetSeverity() != CDTDErrorHandler::kNone)
            report(handler.GetText());
        if (handler.GetSeverity() == CDTDErrorHandler::kFatal)
            return FALSE;
        // The grammar belongs to the parser and dies with it, so the tree is built inside this
        // block and the pointer is dropped straight after.
        m_pGrammar = static_cast<xercesc::DTDGrammar*>(parser.validator().getGrammar());
        const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
            // Clearing the model inside the retried step makes each attempt start from nothing
            // instead of adding to a half-built tree.
            ResetModel();
            return BuildTree();
        });
        m_pGrammar = nullptr;
        return built;
    } catch (const XmlParseStopped&) {
        // A stopped parse returns FALSE without reporting a message.
        m_pGrammar = nullptr;
        return FALSE;
    } catch (const XmlParseRefused& refused) {
        return report(refused.what());
    } catch (const xercesc::OutOfMemoryException&) {
        return report("Out of memory");
    } catch (const xercesc::XMLException& failure) {
        return report(ToUtf8(failure.getMessage()));
    } catch (const xercesc::SAXException& failure) {
        return report(ToUtf8(failure.getMessage()));
    }
}

void CDTDElementDetail::BuildRoot() {
    auto root = std::make_unique<CDTDComplexElement>();
    root->SetName(kRootName);
    root->SetTypeAndLabel(etRoot, elRootElement);
    SetRootElement(std::move(root));
    SetSetting(1, kRootImages[0]);
    SetSetting(2, kRootImages[1]);
    SetSetting(3, kRootImages[2]);
}

const DTDElementDecl* CDTDElementDetail::Declaration(const std::string& name) const {
    if (!m_pGrammar)
        return nullptr;
    // A DTD grammar finds elements by qualified name alone, so the URI id, base name and scope are
    // passed as 0 and null.
    const std::u16string qualified = FromUtf8(name);
    return static_cast<const DTDElementDecl*>(m_pGrammar->getElemDecl(0, nullptr, qualified.c_str(), 0));
}

BOOL CDTDElementDetail::BuildTree() {
    BuildRoot();
    const DTDElementDecl* declaration = Declaration(m_strRootName);
    if (!declaration) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kRootNotDeclared, m_strRootName);
        return FALSE;
    }
    // A throw skips the matching decrements and leaves the depth raised, so each attempt has to
    // start again from zero.
    m_nDepth = 0;
    try {
        CDTDComplexElement* element = BuildElement(*declaration);
        // The cast relies on BuildRoot having made the root a CDTDComplexElement. The DTD's root
        // element becomes a single use below it.
        AddChild(ContentSpecNode::Leaf, static_cast<CDTDElement&>(*GetRootElement()), element);
    } catch (const TooDeep&) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kParseProblem,
                                      "The DTD nests its elements and groups more than " +
                                          std::to_string(kMaximumDepth) + " levels deep");
        return FALSE;
    } catch (const GaveUp&) {
        return FALSE;
    }
    return TRUE;
}

// Returns the one shared element of a declaration, building it on first use. A declaration already
// met costs no depth, as the lookup comes before the counter.
CDTDComplexElement* CDTDElementDetail::BuildElement(const DTDElementDecl& declaration) {
    const std::string name = ToUtf8(declaration.getFullName());
    if (auto known = m_elements.find(name); known != m_elements.end())
        return static_cast<CDTDComplexElement*>(known->second.get());
    if (++m_nDepth > kMaximumDepth)
        throw TooDeep{};
    auto created = std::make_unique<CDTDComplexElement>();
    created->SetName(name);
    created->SetDescription(ToUtf8(declaration.getFormattedContentModel()));
    // The element enters the map before its content is built, and this is what ends recursion. For
    // <!ELEMENT a (b, a?)>, building a stores it, and when the walk reaches the inner a the lookup
    // above returns the stored one; storing it last would recurse until TooDeep.
    CDTDComplexElement* element = Keep(m_elements, name, std::move(created), m_copies);
    // The attribute list is linked before any content, so it is the element's first child.
    if (declaration.hasAttDefs())
        BuildAttributeList(declaration, *element);
    if (const ContentSpecNode* spec = declaration.getContentSpec()) {
        CDTDElement* built = BuildContentModel(spec, name);
        // Only a plain top-level sequence loses its group. With (a,b) both uses move directly
        // under the element; (a|b) keeps its choice group, and (a,b)* keeps its sequence group
        // because the outer node is ZeroOrMore and the repetition belongs to the group as a whole.
        if (built && spec->getType() == ContentSpecNode::Sequence)
            Dissolve(*built, *element);
        else if (built)
            AddChild(spec->getType(), *element, built);
    } else if (declaration.getModelType() == DTDElementDecl::Any) {
        auto any = std::make_unique<CDTDSimpleElement>();
        any->SetName(name + ".ANY");
        any->SetDescription("ANY");
        AddChild(ContentSpecNode::Any, *element, Keep(m_leaves, name + ".ANY", std::move(any), m_copies));
    }
    --m_nDepth;
    return element;
}

// Yields the element a node stands for, without linking it. Null means there is nothing to link,
// and callers skip the node.
CDTDElement* CDTDElementDetail::BuildContentModel(const ContentSpecNode* node, const std::string& owner) {
    if (!node)
        return nullptr;
    switch (node->getType()) {
    case ContentSpecNode::Leaf: {
        const xercesc::QName* leaf = node->getElement();
        if (!leaf || leaf->getURI() == xercesc::XMLElementDecl::fgInvalidElemId)
            return nullptr;
        // Xerces marks a #PCDATA leaf by a reserved id in the URI field rather than by a name. The
        // owner's name prefixes the leaf, so each element's text has its own key.
        if (leaf->getURI() == xercesc::XMLElementDecl::fgPCDataElemId) {
            auto text = std::make_unique<CDTDSimpleElement>();
            text->SetName(owner + ".PCDATA");
            text->SetDescription("PCDATA");
            return Keep(m_leaves, owner + ".PCDATA", std::move(text), m_copies);
        }
        const DTDElementDecl* declaration = Declaration(ToUtf8(leaf->getRawName()));
        return declaration ? BuildElement(*declaration) : nullptr;
    }
    case ContentSpecNode::ZeroOrOne:
    case ContentSpecNode::ZeroOrMore:
    case ContentSpecNode::OneOrMore:
        // The occurrence node is unwrapped here and its meaning is not lost: the caller still has
        // the node and passes its type to AddChild, which picks the use class.
        return BuildContentModel(node->getFirst(), owner);
    case ContentSpecNode::Choice:
    case ContentSpecNode::Sequence:
        return BuildGroup(node, owner);
    default:
        return nullptr;
    }
}

CDTDElement* CDTDElementDetail::BuildGroup(const ContentSpecNode* node, const std::string& owner) {
    // Elements and groups share one depth counter, since both consume stack in the same recursion.
    if (++m_nDepth > kMaximumDepth)
        throw TooDeep{};
    const ContentSpecNode::NodeTypes type = node->getType();
    const bool choice = type == ContentSpecNode::Choice;
    // Choices and sequences of an owner draw on one counter. For A with content (x,(y|z)), the
    // sequence is A.SQ00001 and the inner choice A.CH00002.
    const std::string name = Numbered(owner, choice ? ".CH" : ".SQ", NextCount(owner));
    std::unique_ptr<CDTDElement> created;
    if (choice)
        created = std::make_unique<CDTDChoiceElement>();
    else
        created = std::make_unique<CDTDSequenceElement>();
    created->SetName(name);
    CDTDElement* group = Keep(m_groups, name, std::move(created), m_copies);
    // The parser chains a|b|c and a,b,c to the right; each link of the chain is a group of the same type
    // that joins this one (and takes its number, as a group of its own would), walked here without
    // recursion so that long groups cannot exhaust the stack.
    for (const ContentSpecNode* link = node;;) {
        const ContentSpecNode* first = link->getFirst();
        const ContentSpecNode* second = link->getSecond();
        if (CDTDElement* built = BuildContentModel(first, owner))
            AddChild(first->getType(), *group, built);
        if (!second)
            break;
        // Take Sequence(a, Sequence(b, c)) with the owner's counter at 1. The group takes 1 and
        // links a; the second node has the same type, so number 2 is used up and the loop moves on
        // to link b and then c. The next group gets 3. If the first part is itself a group of this
        // type, the second is built as a nested group instead.
        if (second->getType() == type && first && first->getType() != type) {
            NextCount(owner);
            link = second;
            continue;
        }
        if (CDTDElement* built = BuildContentModel(second, owner))
            AddChild(second->getType(), *group, built);
        break;
    }
    --m_nDepth;
    return group;
}

void CDTDElementDetail::BuildAttributeList(const DTDElementDecl& declaration, CDTDElement& element) {
    const std::string listName = element.GetName() + ".ATTLIST";
    auto created = std::make_unique<CDTDAttributeList>();
    created->SetName(listName);
    CDTDAttributeList* list = Keep(m_attributeLists, listName, std::move(created), m_copies);
    // An element gets a single list, so this use goes straight to AppendUse without the repeat
    // check in AddChild.
    auto listUse = std::make_unique<CDTDOneElementChild>();
    listUse->SetElement(list);
    AppendUse(element, std::move(listUse));
    // The parser numbers attributes in declaration order; its list holds them in no particular order.
    xercesc::XMLAttDefList& definitions = declaration.getAttDefList();
    std::map<unsigned int, const xercesc::XMLAttDef*> byId;
    for (XMLSize_t i = 0; i < definitions.getAttDefCount(); ++i) {
        const xercesc::XMLAttDef& definition = definitions.getAttDef(i);
        byId.emplace(definition.getId(), &definition);
    }
    for (const auto& [id, definition] : byId) {
        const std::string name = ToUtf8(definition->getFullName());
        auto attribute = std::make_unique<CDTDAttribute>();
        attribute->SetName(name);
        // The number goes only into the map key. An attribute called id on two elements is stored
        // as id.ATTR00001 and id.ATTR00002, while both keep the plain name id. The counter is
        // shared with the groups of an element of the same name, so numbers may skip.
        CDTDAttribute* kept =
            Keep(m_attributes, Numbered(name, ".ATTR", NextCount(name)), std::move(attribute), m_copies);
        std::unique_ptr<CElementChild> use(MakeAttributeUse(definition->getDefaultType()));
        use->SetElement(kept);
        AppendUse(*list, std::move(use));
    }
}

// Each name counts separately: the first call returns 1, the next 2.
int CDTDElementDetail::NextCount(const std::string& name) {
    return m_counters.try_emplace(name, 1).first->second++;
}

// The use must already have its element set, because its name is read below to record the latest
// use.
void CDTDElementDetail::AppendUse(CDTDElement& parent, std::unique_ptr<CElementChild> use) {
    // A use the parent did not take is freed with the build it belonged to.
    if (!parent.AddChild(use.get()))
        throw GaveUp{};
    // Ownership passes only after the parent has accepted the use; until then the smart pointer
    // frees it if the exception leaves.
    const CElementChild& appended = *use.release();
    m_latestUse[&parent][appended.GetElement()->GetName()] = static_cast<CDTDElement*>(appended.GetElement());
}

// Returns null when the parent has no use of that name yet, and the caller then links the child
// itself. For (b,c,b), the first b and c find nothing, while the second b finds the first and gets
// a copy of it.
CDTDElement* CDTDElementDetail::RepeatCopy(CDTDElement& parent, const CDTDElement& child) {
    auto uses = m_latestUse.find(&parent);
    if (uses == m_latestUse.end())
        return nullptr;
    auto latest = uses->second.find(child.GetName());
    if (latest == uses->second.end())
        return nullptr;
    const CDTDElement& source = *latest->second;
    std::unique_ptr<CDTDElement> copy;
    // A complex element is copied as its own class; groups and leaves are copied as the common
    // base.
    if (source.IsKindOf(RUNTIME_CLASS(CDTDComplexElement)))
        copy = std::make_unique<CDTDComplexElement>(static_cast<const CDTDComplexElement&>(source));
    else
        copy = std::make_unique<CDTDElement>(source);
    for (int i = 0; i < source.GetChildCount(); ++i)
        if (!copy->ShareChild(source.GetChild(i)))
            throw GaveUp{};
    m_copies.push_back(std::move(copy));
    return m_copies.back().get();
}

// The child must not be null, since it is dereferenced at once; callers test for that first.
void CDTDElementDetail::AddChild(int kind, CDTDElement& parent, CDTDElement* child) {
    if (CDTDElement* copy = RepeatCopy(parent, *child))
        child = copy;
    // A simple leaf is linked as occurring once, whatever node it came from, so text under a * is
    // still a single use.
    if (child->GetType() == etDtdSimple)
        kind = ContentSpecNode::Leaf;
    std::unique_ptr<CElementChild> use(MakeUse(kind));
    use->SetElement(child);
    AppendUse(parent, std::move(use));
}

void CDTDElementDetail::Dissolve(CDTDElement& group, CDTDElement& parent) {
    // Taken from the back (each take is then immediate) and moved in their order.
    std::vector<std::unique_ptr<CElementChild>> uses;
    uses.reserve(std::size_t(group.GetChildCount()));
    while (group.GetChildCount() > 0)
        uses.emplace_back(group.TakeChild(group.GetChildCount() - 1));
    for (auto taken = uses.rbegin(); taken != uses.rend(); ++taken) {
        CElementChild& use = **taken;
        // A repeat inside the group is already a copy there, but it is copied afresh against the
        // parent. For (b,c,b) the second b gets a new element, and the group's copy stays in
        // m_copies until the model is reset.
        if (CDTDElement* copy = RepeatCopy(parent, static_cast<const CDTDElement&>(*use.GetElement())))
            use.SetElement(copy);
        AppendUse(parent, std::move(*taken));
    }
    // The entry is keyed by the group's address, which a later element could reuse, so it must go
    // along with the group. The caller must not touch the group after this call.
    m_latestUse.erase(&group);
    m_groups.erase(group.GetName());
}
