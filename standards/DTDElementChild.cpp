/*
 * Implements the element and attribute uses of a DTD tree through one shared constructor. A macro
 * stamps out the derived use classes, each handing its own Shape to CDTDElementChild, whose
 * constructor applies the member type, repeating flag, occurrence mode and images. SetElement
 * later switches the images when the linked element turns out to be simple.
 */
#include "standards/DTDElementChild.h"

namespace {
// The images of a use: normal, expanded, repeating, expanded repeating, error.
constexpr int kElementImages[] = {5, 6, 7, 8, 9};
constexpr int kLeafImages[] = {0, 2, 1, 3, 4};
} // namespace

#define VL_DTD_ELEMENT_CHILD_IMPL(name, memberType, repeating, occurrenceMode, leaf)                         \
    IMPLEMENT_DYNCREATE(name, CDTDElementChild)                                                              \
    name::name() : CDTDElementChild(Shape{memberType, repeating, occurrenceMode, leaf}) {}

IMPLEMENT_DYNCREATE(CDTDElementChild, CElementChild)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDOneElementChild, 0, FALSE, 1, false)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDOptionalElementChild, 0, FALSE, 1, false)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDZeroOrMoreElementChild, 1, TRUE, 0, false)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDOneOrMoreElementChild, 1, TRUE, 0, false)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDDefaultAttributeChild, 0, FALSE, 1, true)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDFixedAttributeChild, 0, FALSE, 1, true)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDImpliedAttributeChild, 0, FALSE, 1, true)
VL_DTD_ELEMENT_CHILD_IMPL(CDTDRequiredAttributeChild, 0, FALSE, 1, true)

#undef VL_DTD_ELEMENT_CHILD_IMPL

CDTDElementChild::CDTDElementChild() : CDTDElementChild(Shape{0, FALSE, 1, false}) {}

CDTDElementChild::CDTDElementChild(const Shape& shape) {
    SetMemberType(shape.memberType);
    SetRepeating(shape.repeating);
    SetFlags(shape.occurrenceMode);
    SetMaxUse(1);
    SetImages(shape.leafImages);
}

void CDTDElementChild::SetElement(CElement* element) {
    if (element && element->GetType() == etDtdSimple)
        SetImages(true);
    CElementChild::SetElement(element);
}

void CDTDElementChild::SetImages(bool leaf) {
    // The image number indexes the table directly, so both tables need one entry for every value
    // from eiNormal to eiError, in the order given above them.
    const int* images = leaf ? kLeafImages : kElementImages;
    for (int which = eiNormal; which <= eiError; ++which)
        SetImage(which, images[which]);
}
