/*
 * Implements a graph of elements, their uses and tree items. A query on a tree item passes to its
 * use and from there to the element, and a missing link yields a fallback such as an empty text, 0
 * or -1. Only the step from an element to its uses owns anything; the other pointers are raw, so
 * an element must outlive the uses that point at it, and a use its tree items.
 */
#include "core/Element.h"

#include "core/DataType.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CElement, CObject)
IMPLEMENT_DYNCREATE(CElementChild, CObject)
IMPLEMENT_DYNCREATE(CElementNode, CObject)

namespace {
constexpr const char* kModule = "Element";

// A length text as a 32-bit integer column takes it.
BOOL ConvertLength(const std::string& text, int& length) {
    LONG value = 0;
    if (!ConvertTypedValue(tcSmallInt, &value, tcText, &text))
        return FALSE;
    // Written only after a successful conversion, so a failed one leaves the caller's length as it
    // was.
    length = int(value);
    return TRUE;
}
} // namespace

// ---- CElement ----

CElement::CElement() = default;
// Defined here because destroying the owned uses needs the full CElementChild type, which the
// header defines only after CElement.
CElement::~CElement() = default;

BOOL CElement::SetName(const std::string& name) {
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strName = name;
        return TRUE;
    });
}

BOOL CElement::SetDescription(const std::string& description) {
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strDescription = description;
        return TRUE;
    });
}

BOOL CElement::SetAttributes(const std::string& dataType, const std::string& minLength,
                             const std::string& maxLength, const std::string* firstExtra,
                             const std::string* secondExtra, int userValue) {
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_strDataType = dataType;
            return TRUE;
        }))
        return FALSE;
    // The minimum is stored before the maximum is converted: if the maximum fails, the new data
    // type and minimum stay beside the old maximum.
    if (!ConvertLength(minLength, m_nMinLength) || !ConvertLength(maxLength, m_nMaxLength))
        return FALSE;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_strFirstExtra = firstExtra ? *firstExtra : std::string();
            m_strSecondExtra = secondExtra ? *secondExtra : std::string();
            return TRUE;
        }))
        return FALSE;
    m_nUserValue = userValue;
    return TRUE;
}

BOOL CElement::GetDisplayText(std::string& label, std::string& name) const {
    return RunWithRetry(kModule, __LINE__, [&] {
        label = m_strName;
        name = m_strName;
        return TRUE;
    });
}

char CElement::GetDataTypeClass() const {
    return ::GetDataTypeClass(m_strDataType);
}

BOOL CElement::AddChild(CElementChild* child) {
    // Room is made first (growing as appends do): once there is room, taking the use cannot fail.
    if (m_children.size() == m_children.capacity() && !RunWithRetry(kModule, __LINE__, [&] {
            // Capacity 0 asks for 4, then 4 asks for 8. Without the floor of 4, doubling zero
            // would reserve nothing and the append below would have to allocate.
            m_children.reserve(std::max<std::size_t>(4, m_children.capacity() * 2));
            return TRUE;
        }))
        return FALSE;
    m_children.emplace_back(child);
    return TRUE;
}

// The vector still holds the use in a unique_ptr, so it must be taken out with ReleaseChild before
// this element is destroyed, or it is deleted while the other element still holds it.
BOOL CElement::AddSharedChild(CElementChild* child) {
    return RunWithRetry(kModule, __LINE__, [&] {
        m_children.emplace_back(child);
        return TRUE;
    });
}

CElementChild* CElement::ReleaseChild(int index) {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    // Released before the erase, which would otherwise delete the use. Later uses move down one
    // place: after index 0 of three is taken, the old index 1 is the new 0.
    CElementChild* child = m_children[std::size_t(index)].release();
    m_children.erase(m_children.begin() + index);
    return child;
}

CElementChild* CElement::GetChild(int index) const {
    return index >= 0 && index < GetChildCount() ? m_children[std::size_t(index)].get() : nullptr;
}

// ---- CElementChild ----

CElementChild::CElementChild() = default;

void CElementChild::GetElementName(std::string& name) const {
    name = m_pElement ? m_pElement->GetName() : std::string();
}

void CElementChild::GetElementDescription(std::string& description) const {
    description = m_pElement ? m_pElement->GetDescription() : std::string();
}

int CElementChild::GetElementType() const {
    return m_pElement ? m_pElement->GetType() : 0;
}

void CElementChild::SetMaxUseText(const std::string& text) {
    // strtol sets errno only on failure, so a stale ERANGE would turn a good number into INT_MAX.
    errno = 0;
    const long value = std::strtol(text.c_str(), nullptr, 10);
    // "12abc" gives 12; "abc" gives 0, which SetMaxUse raises to 1.
    SetMaxUse(errno == ERANGE || value > INT_MAX ? INT_MAX
              : value < INT_MIN                  ? INT_MIN
                                                 : static_cast<int>(value));
}

void CElementChild::SetImage(int which, int index) {
    switch (which) {
    case eiNormal:
        m_nImage = index;
        break;
    case eiExpanded:
        m_nImageExpanded = index;
        break;
    case eiRepeating:
        m_nImageRepeating = index;
        break;
    case eiExpandedRepeating:
        m_nImageExpandedRepeating = index;
        break;
    default:
        m_nImageError = index;
        break;
    }
}

int CElementChild::GetImage(BOOL expanded, BOOL error) const {
    // Image fields start at -1, which counts as set here; only an explicit 0 falls through to the
    // next choice.
    const auto setOr = [](int image, int fallback) { return image != 0 ? image : fallback; };
    if (m_nUsageChar != 0 || error || (m_pElement && !m_pElement->IsDefined()))
        return setOr(m_nImageError, m_nImage);
    const bool repeating = m_nMaxUse > 1 || m_bRepeating;
    // The fallback skips the plain expanded image: with normal 3, expanded 4, repeating 5 and
    // expanded repeating 0, the result is 5.
    if (expanded && repeating)
        return setOr(m_nImageExpandedRepeating, setOr(m_nImageRepeating, m_nImage));
    if (expanded)
        return setOr(m_nImageExpanded, m_nImage);
    if (repeating)
        return setOr(m_nImageRepeating, m_nImage);
    return m_nImage;
}

BOOL CElementChild::GetElementDisplayText(std::string& label, std::string& name) const {
    // Without an element, both texts keep what the caller had in them.
    return m_pElement && m_pElement->GetDisplayText(label, name);
}

int CElementChild::GetElementLabelId() const {
    return m_pElement ? m_pElement->GetLabelId() : 0;
}

// ---- CElementNode ----

int CElementNode::GetImage() const {
    return GetImage(m_bNoted);
}

int CElementNode::GetImage(BOOL error) const {
    return m_pChild ? m_pChild->GetImage(m_bExpanded, error) : -1;
}

int CElementNode::GetElementType() const {
    return m_pChild ? m_pChild->GetElementType() : 0;
}

void CElementNode::GetElementName(std::string& name) const {
    if (m_pChild)
        m_pChild->GetElementName(name);
    else
        name.clear();
}

int CElementNode::GetChildUsageChar() const {
    const CElement* element = m_pChild ? m_pChild->GetElement() : nullptr;
    // A missing use or element is treated like an undefined one.
    if (!element || !element->IsDefined())
        return 1;
    return m_pChild->GetUsageChar();
}

void CElementNode::GetChildUsageText(std::string& text) const {
    const CElement* element = m_pChild ? m_pChild->GetElement() : nullptr;
    if (!element || !element->IsDefined())
        text = "Not found";
    else
        text = std::string(1, char(m_pChild->GetUsageChar()));
}

void CElementNode::SetNote(const std::string& note) {
    // Set whatever the text, so even an empty note makes the item count as noted.
    m_bNoted = TRUE;
    m_strNote = note;
}
