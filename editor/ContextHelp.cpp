/*
 * Turns help requests into WinHelp calls. HandleHelpRequest tells F1 from a mouse click by the key
 * state and picks the dialog's topic or a control's popup. The menu route takes two steps:
 * OfferWhatsThis hands back the control that was clicked, and ShowWhatsThis later shows its popup,
 * working out the topic from the windows because it has no scheme.
 */
#include "editor/ContextHelp.h"

#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

namespace {
// Popups appear below the control, centred under it.
void ShowPopup(CWnd& owner, CWnd* control, DWORD topic) {
    if (control) {
        CRect rect;
        control->GetWindowRect(&rect);
        // Must come before the popup call, which uses this position; x goes in the low word and y
        // in the high word.
        owner.WinHelp(MAKELONG(WORD(rect.CenterPoint().x), WORD(rect.bottom)), HELP_SETPOPUP_POS);
    }
    owner.WinHelp(topic, HELP_CONTEXTPOPUP);
}

bool Down(int key) {
    // The high bit of the key state means pressed, which makes the value negative.
    return GetKeyState(key) < 0;
}
} // namespace

DWORD ControlHelpTopic(DWORD controlContextId, DWORD ownerContextId, int controlId) {
    // With owner context 7 and control id 100, a control context of 9 gives 0x50009, while 7 or 0
    // falls back to the id and gives 0x50064.
    const bool ownTopic = controlContextId != 0 && controlContextId != ownerContextId;
    return kControlHelpBase + (ownTopic ? controlContextId : DWORD(controlId));
}

BOOL HandleHelpRequest(const HelpScheme& scheme, const HELPINFO& info) {
    const DWORD topic = ControlHelpTopic(info.dwContextId, scheme.contextId, info.iCtrlId);
    if (!Down(VK_F1)) {
        // The "?" button was used and a control clicked: the popup at its default position.
        if (scheme.contextHelp && scheme.hasControlHelp(info.iCtrlId))
            scheme.owner.WinHelp(topic, HELP_CONTEXTPOPUP);
        return TRUE;
    }
    const bool shift = Down(VK_SHIFT);
    if (shift && scheme.contextHelp) {
        if (scheme.hasControlHelp(info.iCtrlId))
            ShowPopup(scheme.owner, scheme.findControl(info.iCtrlId), topic);
    } else if (!shift && !Down(VK_CONTROL) && !Down(VK_MENU)) {
        scheme.owner.WinHelp(scheme.plainTopic, HELP_CONTEXT);
    }
    return TRUE;
}

BOOL OfferWhatsThis(const HelpScheme& scheme, CMenu& menu, CWnd* window, CPoint point,
                    CWnd** whatsThisControl) {
    if (!window)
        return FALSE;
    CPoint client = point;
    window->ScreenToClient(&client);
    CWnd* child = window->ChildWindowFromPoint(client);
    if (!child || child->GetDlgCtrlID() == 0 || !scheme.hasControlHelp(child->GetDlgCtrlID()))
        return FALSE;
    if (!menu.IsMenu() &&
        !(menu.CreatePopupMenu() && menu.AppendMenu(MF_STRING, kWhatsThisCommand, "&What's This?"))) {
        // Removes a menu that was created but not filled, or the next IsMenu test would take it
        // for a finished one.
        menu.DestroyMenu();
        return FALSE;
    }
    if (!menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, &scheme.owner)) {
        menu.DestroyMenu();
        return FALSE;
    }
    *whatsThisControl = child;
    return TRUE;
}

void ShowWhatsThis(CWnd& owner, CWnd* control) {
    if (!control)
        return;
    CWnd* parent = control->GetParent();
    const DWORD topic =
        ControlHelpTopic(control->GetWindowContextHelpId(), parent ? parent->GetWindowContextHelpId() : 0,
                         control->GetDlgCtrlID());
    ShowPopup(owner, control, topic);
}
