// Every dialog of the client opens with all its controls inside it at the default font: built from its
// template, each control's rectangle lies within the dialog's client area.
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "resources/dialogs/ClientDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Describe(const DialogTemplate& dialog, const DialogControl& control) {
    return std::to_string(dialog.id) + " \"" + (dialog.caption ? dialog.caption : "") + "\", control " +
           std::to_string(control.id) + " \"" + (control.text ? control.text : "") + "\"";
}

TEST(DialogTemplatesFit, EveryControlLiesInsideItsDialog) {
    InstallClientDialogs();
    int dialogs = 0;
    for (UINT id = 1; id <= 0xFFFF; ++id) {
        const DialogTemplate* dialog = DialogTemplates::Find(id);
        if (dialog == nullptr)
            continue;
        ++dialogs;
        CDialog built(id);
        ASSERT_TRUE(built.Create(id)) << id;
        CRect client;
        built.GetClientRect(&client);
        for (const DialogControl& control : dialog->controls) {
            // In dialog units first: the template itself places it inside.
            EXPECT_TRUE(control.x >= 0 && control.y >= 0 && control.x + control.cx <= dialog->cx &&
                        (control.kind == ControlKind::ComboBox || control.y + control.cy <= dialog->cy))
                << Describe(*dialog, control);
            if (control.id <= 0)
                continue;
            CWnd* shown = built.GetDlgItem(control.id);
            ASSERT_NE(shown, nullptr) << Describe(*dialog, control);
            CRect rect;
            shown->GetWindowRect(&rect);
            built.ScreenToClient(&rect);
            EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.right <= client.right &&
                        rect.bottom <= client.bottom)
                << Describe(*dialog, control) << " at " << rect.left << "," << rect.top << " - " << rect.right
                << "," << rect.bottom << " in " << client.right << "x" << client.bottom;
        }
        built.DestroyWindow();
    }
    EXPECT_GT(dialogs, 0);
}

} // namespace
