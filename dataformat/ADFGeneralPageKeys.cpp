#include "dataformat/ADFGeneralPageKeys.h"

#include "dataformat/ADFHeaderTabPageOverview.h"
#include "dataformat/ADFMemberTabPage.h"

namespace {
// The General page answers this with what its control (wParam) shows now, written into the text (lParam).
constexpr UINT kGetKeyText = WM_USER + 11;
constexpr int kGeneralPage = 0;
} // namespace

BOOL AskGeneralPageKey(const CEDIEditTabPage& page, int control, std::string& text) {
    // An editor without its General page starts with one of the pages that ask.
    CTabPage* general = page.GetPage(kGeneralPage);
    if (general == nullptr || dynamic_cast<CADFMemberTabPage*>(general) != nullptr ||
        dynamic_cast<CADFHeaderTabPageOverview*>(general) != nullptr)
        return FALSE;
    general->SendMessage(kGetKeyText, WPARAM(control), LPARAM(&text));
    return TRUE;
}
