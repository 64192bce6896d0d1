/*
 * Builds the label and the name of one use of a table, loop or segment, worded by the type of the
 * element the use points at. Without an element it returns FALSE and leaves both texts as they
 * were.
 */
#include "standards/StdChildOfTrx.h"

#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CStdChildOfTrx, CElementChild)

namespace {
constexpr const char* kModule = "stdchildoftrx";
} // namespace

BOOL CStdChildOfTrx::GetElementDisplayText(std::string& label, std::string& name) const {
    const CElement* element = GetElement();
    if (!element)
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        const std::string position = std::to_string(GetPosition());
        const std::string& id = element->GetName();
        // Position 20, requirement O and id N1 give "20 O N1"; a loop then reads "L 20 N1_LOOP"
        // and "20 O N1 Loop".
        const std::string used = position + " " + GetRequirement() + " " + id;
        switch (element->GetType()) {
        case etTable:
            // A table shows its requirement in neither text.
            label = "T " + position;
            name = "Table " + id;
            break;
        case etLoop:
            label = "L " + position + " " + id + "_LOOP";
            name = used + " Loop";
            break;
        // Any type other than table or loop is worded as a segment.
        default:
            label = "S " + position + " " + id;
            name = used;
            break;
        }
        return TRUE;
    });
}
