/*
 * Builds the element kinds through one protected constructor that takes a type code and a label.
 * Copying carries over settings but no uses, which ShareChild adds afterwards. The ownership flag
 * set at construction decides in the destructor whether the uses are let go first.
 */
#include "standards/DTDElement.h"

#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CDTDElement, CElement)
IMPLEMENT_DYNCREATE(CDTDComplexElement, CDTDElement)
IMPLEMENT_DYNCREATE(CDTDSimpleElement, CDTDElement)
IMPLEMENT_DYNCREATE(CDTDGroupElement, CDTDElement)
IMPLEMENT_DYNCREATE(CDTDSequenceElement, CDTDGroupElement)
IMPLEMENT_DYNCREATE(CDTDChoiceElement, CDTDGroupElement)
IMPLEMENT_DYNCREATE(CDTDAttributeList, CDTDElement)
IMPLEMENT_DYNCREATE(CDTDAttribute, CDTDElement)

namespace {
constexpr const char* kModule = "DTDElement.cpp";
constexpr const char* kDataType = "CH";
} // namespace

CDTDElement::CDTDElement() : CDTDElement(etDtdCompound, elCompoundElement) {}

CDTDElement::CDTDElement(int type, int labelId) {
    SetTypeAndLabel(type, labelId);
    SetAttributes(kDataType, "0", "0", nullptr, nullptr, 0);
}

// Numbering follows the source: copying an element numbered 1 gives 2 and copying that copy gives
// 3, while copying the first again gives another 2.
CDTDElement::CDTDElement(const CDTDElement& source)
    : CElement(), m_nCopyNumber(source.m_nCopyNumber + 1), m_bOwnsChildren(FALSE) {
    SetTypeAndLabel(source.GetType(), source.GetLabelId());
    if (!source.IsDefined())
        SetUndefined();
    if (source.IsLoaded())
        SetLoaded();
    SetName(source.GetName());
    SetDescription(source.GetDescription());
    // Named strings are needed because SetAttributes takes the addresses of these two texts.
    const std::string first = source.GetFirstExtraText();
    const std::string second = source.GetSecondExtraText();
    SetAttributes(source.GetDataType(), std::to_string(source.GetMinLength()),
                  std::to_string(source.GetMaxLength()), &first, &second, source.GetUserValue());
}

// This runs before the CElement destructor, so a copy's child array is already empty there.
CDTDElement::~CDTDElement() {
    // A copy's uses belong to the element it copies.
    if (!m_bOwnsChildren)
        while (GetChildCount() > 0)
            ReleaseChild(GetChildCount() - 1);
}

BOOL CDTDElement::GetDisplayText(std::string& label, std::string& name) const {
    // Both outputs are assigned afresh on each run, so a repeated attempt cannot add to earlier
    // text.
    return RunWithRetry(kModule, __LINE__, [&] {
        label = std::to_string(m_nCopyNumber) + " " + GetName();
        name = GetName();
        return TRUE;
    });
}

CDTDSimpleElement::CDTDSimpleElement() : CDTDElement(etDtdSimple, elSimpleElement) {}
CDTDSequenceElement::CDTDSequenceElement() : CDTDGroupElement(etDtdSequence, elSequenceElement) {}
CDTDChoiceElement::CDTDChoiceElement() : CDTDGroupElement(etDtdChoice, elChoiceElement) {}
CDTDAttributeList::CDTDAttributeList() : CDTDElement(etDtdAttributeList, elAttributeList) {}
CDTDAttribute::CDTDAttribute() : CDTDElement(etDtdAttribute, elAttribute) {}
