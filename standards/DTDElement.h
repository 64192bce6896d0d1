// The elements of a DTD's tree. Each element built from the DTD owns its uses; a copy (the second and
// later use of one element under the same parent, shown as "2 a", "3 a") shares the uses of the element it
// copies and lets go of them when it is destroyed, so only the owner deletes them. The kinds differ only
// by their type code and label.
#pragma once

#include "core/Element.h"

class CDTDElement : public CElement {
    DECLARE_DYNCREATE(CDTDElement)

public:
    CDTDElement();
    // A copy of the source's texts and settings with the next copy number; it starts without uses.
    explicit CDTDElement(const CDTDElement& source);
    CDTDElement& operator=(const CDTDElement&) = delete;
    ~CDTDElement() override;

    // "%d " with the copy number, then the name; the name alone.
    BOOL GetDisplayText(std::string& label, std::string& name) const override;
    int GetCopyNumber() const { return m_nCopyNumber; }
    BOOL OwnsChildren() const { return m_bOwnsChildren; }
    // Takes use i out of the child array; the caller owns it (nullptr when i is not below the count).
    CElementChild* TakeChild(int index) { return ReleaseChild(index); }
    // Appends a use of another element without owning it (a copy's share).
    BOOL ShareChild(CElementChild* child) { return AddSharedChild(child); }

protected:
    CDTDElement(int type, int labelId);

private:
    int m_nCopyNumber = 1;
    BOOL m_bOwnsChildren = TRUE;
};

// One element declaration (and the tree's root).
class CDTDComplexElement : public CDTDElement {
    DECLARE_DYNCREATE(CDTDComplexElement)

public:
    CDTDComplexElement() = default;
    explicit CDTDComplexElement(const CDTDComplexElement& source) : CDTDElement(source) {}
};

// Character data (#PCDATA) or ANY content of an element.
class CDTDSimpleElement : public CDTDElement {
    DECLARE_DYNCREATE(CDTDSimpleElement)

public:
    CDTDSimpleElement();
};

class CDTDGroupElement : public CDTDElement {
    DECLARE_DYNCREATE(CDTDGroupElement)

public:
    CDTDGroupElement() = default;

protected:
    using CDTDElement::CDTDElement;
};

class CDTDSequenceElement : public CDTDGroupElement {
    DECLARE_DYNCREATE(CDTDSequenceElement)

public:
    CDTDSequenceElement();
};

class CDTDChoiceElement : public CDTDGroupElement {
    DECLARE_DYNCREATE(CDTDChoiceElement)

public:
    CDTDChoiceElement();
};

class CDTDAttributeList : public CDTDElement {
    DECLARE_DYNCREATE(CDTDAttributeList)

public:
    CDTDAttributeList();
};

class CDTDAttribute : public CDTDElement {
    DECLARE_DYNCREATE(CDTDAttribute)

public:
    CDTDAttribute();
};
