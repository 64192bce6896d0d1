// CDTDElementDetail: the document definition of an XML DTD stored in the database, the tree a map side
// shows when its document is a DTD. Load parses the DTD's stored text with the shared hardened parser
// (no file, no network, bounded expansion) and turns the declarations reachable from the DTD's root
// element into elements: one shared element per declaration, a group per choice or nested sequence, a
// leaf for #PCDATA and ANY, an attribute list per element with attributes. A second use of an element
// under one parent is a numbered copy that shares the uses of the first.
#pragma once

#include "editor/DocumentDetail.h"

#include <xercesc/util/XercesDefs.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

XERCES_CPP_NAMESPACE_BEGIN
class ContentSpecNode;
class DTDElementDecl;
class DTDGrammar;
XERCES_CPP_NAMESPACE_END

class CDTDElement;
class CDTDComplexElement;

class CDTDElementDetail : public CDocumentDetail {
    DECLARE_DYNCREATE(CDTDElementDetail)

public:
    CDTDElementDetail();
    ~CDTDElementDetail() override;

    BOOL InitLabels(CWnd* progress, const std::string& dictionaryName, const std::string& definitionName,
                    int documentValue) override;
    // header: the XML DTD's header row; without one the tree is a root marked as not defined.
    BOOL Load(CEDIObRow* header) override;
    void Reset() override;
    BOOL AllowsRecursion(CElementChild* use) override;

private:
    BOOL Parse(CEDIObRow* header);
    BOOL BuildTree();
    // Deletes the tree and everything it was built of; the names and settings stay.
    void ResetModel();
    void BuildRoot();
    CDTDComplexElement* BuildElement(const xercesc::DTDElementDecl& declaration);
    CDTDElement* BuildContentModel(const xercesc::ContentSpecNode* node, const std::string& owner);
    CDTDElement* BuildGroup(const xercesc::ContentSpecNode* node, const std::string& owner);
    void BuildAttributeList(const xercesc::DTDElementDecl& declaration, CDTDElement& element);
    // Links a use of the child (of the kind's class) to the parent, a numbered copy when the parent
    // already uses an element of that name.
    void AddChild(int kind, CDTDElement& parent, CDTDElement* child);
    void AppendUse(CDTDElement& parent, std::unique_ptr<CElementChild> use);
    // A numbered copy of the latest use of an element of the child's name under the parent, if any.
    CDTDElement* RepeatCopy(CDTDElement& parent, const CDTDElement& child);
    // Moves the group's uses into the parent (numbered copies where names repeat) and deletes the group.
    void Dissolve(CDTDElement& group, CDTDElement& parent);
    int NextCount(const std::string& name);
    const xercesc::DTDElementDecl* Declaration(const std::string& name) const;

    // A depth of elements and groups the walk would not survive; the load fails there.
    struct TooDeep {};
    // A step whose memory failure was reported and not retried.
    struct GaveUp {};

    std::string m_strCaption;
    std::string m_strRootName;
    std::map<std::string, std::unique_ptr<CDTDElement>> m_elements;
    std::map<std::string, std::unique_ptr<CDTDElement>> m_groups;
    std::map<std::string, std::unique_ptr<CDTDElement>> m_leaves;
    std::map<std::string, std::unique_ptr<CDTDElement>> m_attributeLists;
    std::map<std::string, std::unique_ptr<CDTDElement>> m_attributes;
    std::map<std::string, int> m_counters;
    std::vector<std::unique_ptr<CDTDElement>> m_copies;
    // The names each parent's uses link to, with the latest use's element, so a repeat is found at once.
    std::unordered_map<const CDTDElement*, std::unordered_map<std::string, CDTDElement*>> m_latestUse;
    xercesc::DTDGrammar* m_pGrammar = nullptr; // of the running parse
    int m_nDepth = 0;
};
