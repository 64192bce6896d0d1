// The mnemonics of dialogs and of the pages (child dialogs) that views show: Alt with the underlined letter
// of a control's label chooses that control, as the class library's dialog manager does. A button, check
// box or radio button takes the focus and is clicked; a static text or group box moves the focus to the
// next control after it that takes the focus. The controls of the dialog around the focus come before the
// window's other mnemonics (a frame's menu bar), which keep the letters that no control of the dialog has;
// a page's mnemonics look on into the dialogs around it (the property sheet of a property page).
#pragma once

// Installs the handling once the window system runs; later calls do nothing.
void InstallDialogMnemonics();
