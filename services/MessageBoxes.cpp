/*
 * Shows message boxes from a text or a string id, the second resolved and handed to the first, and
 * lowers the shared help flag while a box without a help context is up.
 */
#include "services/MessageBoxes.h"

#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"

namespace {
BOOL g_helpAllowed = TRUE;
} // namespace

BOOL IsHelpAllowed() {
    return g_helpAllowed;
}
void SetHelpAllowed(BOOL allowed) {
    g_helpAllowed = allowed;
}

int MessageBoxFromText(const std::string& text, UINT style, UINT help) {
    std::string shown = text;
    if (help != 0)
        shown += kHelpHint;
    else
        g_helpAllowed = FALSE;
    int answer = AfxMessageBox(shown, style, help);
    g_helpAllowed = TRUE;
    return answer;
}

int MessageBoxFromResource(UINT id, UINT style, UINT help) {
    const std::string* text = StringTable::Find(id);
    if (!text)
        return 0;
    // The whole style is compared, so MB_OKCANCEL with an icon bit added gets no id in front.
    if (style == MB_OKCANCEL || style == MB_YESNOCANCEL)
        return MessageBoxFromText(std::to_string(id) + " - " + *text, style, help);
    return MessageBoxFromText(*text, style, help);
}
