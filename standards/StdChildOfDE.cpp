/*
 * Chooses the tree image and builds the texts for one use of an element inside a composite or a
 * segment. A data field gets its image from the base class, anything else one of five fixed
 * numbers. Both methods only read the use and the element it points at.
 */
#include "standards/StdChildOfDE.h"

#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CStdChildOfDE, CElementChild)
IMPLEMENT_DYNCREATE(CStdChildOfSeg, CStdChildOfDE)

namespace {
constexpr const char* kModule = "stdchild";
// The standards' image list: composite, repeating, expanded, expanded repeating, error.
constexpr int kComposite = 5;
constexpr int kExpandedComposite = 6;
constexpr int kRepeatingComposite = 7;
constexpr int kExpandedRepeatingComposite = 8;
constexpr int kBroken = 9;
} // namespace

int CStdChildOfDE::GetImage(BOOL expanded, BOOL error) const {
    const CElement* element = GetElement();
    if (element && element->GetType() == etField)
        return CElementChild::GetImage(expanded, error);
    // A missing element passes the test above and ends here, as does an undefined one. The error
    // image wins over repetition and expansion.
    if (GetUsageChar() != 0 || error || !element || !element->IsDefined())
        return kBroken;
    // A maximum use of 3 gives 7 collapsed and 8 expanded; a maximum use of 1 that does not repeat
    // gives 5 and 6.
    const bool repeating = GetDeclaredMaxUse() > 1 || IsRepeating();
    if (expanded)
        return repeating ? kExpandedRepeatingComposite : kExpandedComposite;
    return repeating ? kRepeatingComposite : kComposite;
}

BOOL CStdChildOfDE::GetElementDisplayText(std::string& label, std::string& name) const {
    const CElement* element = GetElement();
    if (!element)
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        const std::string position = std::to_string(GetPosition());
        // A field 98 at position 2 with requirement M reads "E 2 98" as label and "2 M 98" as
        // name.
        label = (element->GetType() == etField ? "E " : "C ") + position + " " + element->GetName();
        name = position + " " + GetRequirement() + " " + element->GetName();
        return TRUE;
    });
}
