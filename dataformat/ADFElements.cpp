/*
 * Stores the record-ID texts of format, loop and record elements and builds the display texts of
 * loops, records, structures and fields. The setters go through Assign and the display texts
 * through PrefixedText; both run their string copies inside RunWithRetry and return its result.
 * The format root has no display override here, so CElement's own text applies to it.
 */
#include "dataformat/ADFElements.h"

#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CADFHdrElement, CElement)
IMPLEMENT_DYNCREATE(CADFLoopElement, CElement)
IMPLEMENT_DYNCREATE(CADFRecElement, CElement)
IMPLEMENT_DYNCREATE(CADFStructElement, CElement)
IMPLEMENT_DYNCREATE(CADFFieldElement, CElement)
IMPLEMENT_DYNCREATE(CADFChildOfHdr, CElementChild)

namespace {
constexpr const char* kModule = "ADFElements.cpp";

// The label is the kind's prefix and the name, the name stands alone; both are built afresh while the
// user answers a memory error with Retry.
BOOL PrefixedText(const char* prefix, const std::string& elementName, std::string& label, std::string& name) {
    // The lambda may run more than once, so it assigns both strings whole and appends to neither.
    return RunWithRetry(kModule, __LINE__, [&] {
        label = prefix + elementName;
        name = elementName;
        return TRUE;
    });
}

BOOL Assign(std::string& target, const std::string& value) {
    return RunWithRetry(kModule, __LINE__, [&] {
        target = value;
        return TRUE;
    });
}
} // namespace

BOOL CADFHdrElement::SetRecordIdInfoName(const std::string& name) {
    return Assign(m_strRecordIdInfoName, name);
}

BOOL CADFLoopElement::SetRecordIdInfoName(const std::string& name) {
    return Assign(m_strRecordIdInfoName, name);
}

// For a loop named ORDERS the label becomes "L ORDERS" and the name "ORDERS"; the blank is part of
// the prefix.
BOOL CADFLoopElement::GetDisplayText(std::string& label, std::string& name) const {
    return PrefixedText("L ", GetName(), label, name);
}

// The record ID is assigned only after the info name was stored.
BOOL CADFRecElement::SetRecordIdInfo(const std::string& infoName, const std::string& recordId) {
    return Assign(m_strRecordIdInfoName, infoName) && Assign(m_strRecordId, recordId);
}

BOOL CADFRecElement::GetDisplayText(std::string& label, std::string& name) const {
    return PrefixedText("R ", GetName(), label, name);
}

BOOL CADFStructElement::GetDisplayText(std::string& label, std::string& name) const {
    return PrefixedText("S ", GetName(), label, name);
}

BOOL CADFFieldElement::GetDisplayText(std::string& label, std::string& name) const {
    return PrefixedText("F ", GetName(), label, name);
}
