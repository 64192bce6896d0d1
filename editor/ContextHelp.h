// The context help scheme that dialogs and wizards share: F1 for the dialog's topic, Shift+F1, the
// caption's "?" button and the "What's This?" menu for a control's popup topic.
#pragma once

#include "platform/base/Types.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/WindowMessages.h"

#include <functional>

class CMenu;
class CWnd;

inline constexpr DWORD kDialogHelpBase = 0x20000;
inline constexpr DWORD kControlHelpBase = 0x50000;
inline constexpr UINT kWhatsThisCommand = 5;

struct HelpScheme {
    CWnd& owner;                             // asks for the help
    DWORD contextId;                         // of the dialog, or of the wizard's active page
    BOOL contextHelp;                        // HasContextHelp
    std::function<BOOL(int)> hasControlHelp; // HasControlHelp of the dialog or the active page
    std::function<CWnd*(int)> findControl;   // the control of an id, for the popup's position
    DWORD plainTopic;                        // the topic of plain F1
};

// A control's popup topic: its own context id when it has one that differs from its owner's, else its id.
DWORD ControlHelpTopic(DWORD controlContextId, DWORD ownerContextId, int controlId);
// WM_HELP: F1 with Shift, plain F1, or a click after the "?" button. Always handled (TRUE).
BOOL HandleHelpRequest(const HelpScheme& scheme, const HELPINFO& info);
// WM_CONTEXTMENU: offers "&What's This?" for a control with help; TRUE when the menu was shown. The menu
// is made the first time and kept; it is destroyed when showing it fails.
BOOL OfferWhatsThis(const HelpScheme& scheme, CMenu& menu, CWnd* window, CPoint point,
                    CWnd** whatsThisControl);
// Command 5: the popup topic of the control under the last right-click.
void ShowWhatsThis(CWnd& owner, CWnd* control);
