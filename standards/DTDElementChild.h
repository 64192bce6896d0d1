// The uses of a DTD tree's elements: how often an element occurs in its parent (one, optional, zero or
// more, one or more) and, for attributes, the kind of default the definition gives. The classes differ
// only by the member type, repeating flag and occurrence mode they start with and by their tree images;
// a use of a simple element shows the images of a leaf.
#pragma once

#include "core/Element.h"

class CDTDElementChild : public CElementChild {
    DECLARE_DYNCREATE(CDTDElementChild)

public:
    CDTDElementChild();
    void SetElement(CElement* element) override;

protected:
    // How one class of use starts.
    struct Shape {
        int memberType;
        BOOL repeating;
        int occurrenceMode;
        bool leafImages;
    };
    explicit CDTDElementChild(const Shape& shape);

private:
    void SetImages(bool leaf);
};

#define VL_DTD_ELEMENT_CHILD(name)                                                                           \
    class name : public CDTDElementChild {                                                                   \
        DECLARE_DYNCREATE(name)                                                                              \
                                                                                                             \
    public:                                                                                                  \
        name();                                                                                              \
    };

VL_DTD_ELEMENT_CHILD(CDTDOneElementChild)
VL_DTD_ELEMENT_CHILD(CDTDOptionalElementChild)
VL_DTD_ELEMENT_CHILD(CDTDZeroOrMoreElementChild)
VL_DTD_ELEMENT_CHILD(CDTDOneOrMoreElementChild)
VL_DTD_ELEMENT_CHILD(CDTDDefaultAttributeChild)
VL_DTD_ELEMENT_CHILD(CDTDFixedAttributeChild)
VL_DTD_ELEMENT_CHILD(CDTDImpliedAttributeChild)
VL_DTD_ELEMENT_CHILD(CDTDRequiredAttributeChild)

#undef VL_DTD_ELEMENT_CHILD
