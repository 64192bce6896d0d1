/*
 * Tests the file and colour dialogs without a user. A script registered under a dialog's id runs
 * inside DoModal, sets the choice and calls EndDialog, whose argument DoModal then returns. Each
 * script serves one run, so it is registered again before the next DoModal.
 */
#include "platform/ui/ColorDialog.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

namespace {
// The bar-separated pairs of label and patterns become entries joined by ";;". The patterns end up
// in parentheses after the label, with semicolons turned into spaces: "Reports|*.rpt;*.txt||"
// gives "Reports (*.rpt *.txt)". The pattern "*.*" becomes "*".
TEST(FileDialog, FilterBecomesThePlatformsForm) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"Export/Import Files (*.eif)|*.eif|XML DTD File (*.dtd)|*.dtd|All Files (*.*)|*.*||",
         "Export/Import Files (*.eif);;XML DTD File (*.dtd);;All Files (*)"},
        {"Reports|*.rpt;*.txt||", "Reports (*.rpt *.txt)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileDialog::PlatformFilter(c.filter), c.expected) << c.filter;
}

TEST(FileDialog, ScriptedChoiceGivesPathNameAndExtension) {
    CFileDialog dialog(TRUE, "eif", nullptr, OFN_FILEMUSTEXIST, "Export/Import Files (*.eif)|*.eif||");
    dialog.SetTitle("Select Import File");
    ScriptedDialogs scripts;
    scripts.On(kFileDialogScriptId, [&](CWnd&) {
        dialog.SetPathName("/home/admin/exports/ORDERS.850.eif");
        dialog.EndDialog(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/home/admin/exports/ORDERS.850.eif");
    EXPECT_EQ(dialog.GetFileName(), "ORDERS.850.eif");
    EXPECT_EQ(dialog.GetFileExt(), "eif");
    // The title drops only what follows the last dot, so "850" stays part of it.
    EXPECT_EQ(dialog.GetFileTitle(), "ORDERS.850");
}

// Copybook import, import file and export all open where the user last chose a file, unless the program
// gives a folder of its own; a cancelled dialog leaves the name as it was given.
TEST(FileDialog, OpensWhereTheLastFileWasChosenUnlessGivenAFolder) {
    ScriptedDialogs scripts;
    CFileDialog first(TRUE, "cpy", nullptr, OFN_FILEMUSTEXIST, "Copybooks (*.cpy)|*.cpy||");
    scripts.On(kFileDialogScriptId, [&](CWnd&) {
        first.SetPathName("/data/copybooks/ORDERS.cpy");
        first.EndDialog(IDOK);
    });
    ASSERT_EQ(first.DoModal(), IDOK);
    CFileDialog second(FALSE, "eif", "EXPORT.eif");
    scripts.On(kFileDialogScriptId, [&](CWnd&) {
        // The bare name "EXPORT.eif" is joined to the folder of the file accepted just before,
        // "/data/copybooks".
        EXPECT_EQ(second.GetPathName(), "/data/copybooks/EXPORT.eif");
        second.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // The folder was added only for the run; after the cancel the name is again the one passed to
    // the constructor.
    EXPECT_EQ(second.GetPathName(), "EXPORT.eif");
    CFileDialog third(TRUE, nullptr, "/srv/in/ORDERS.eif");
    scripts.On(kFileDialogScriptId, [&](CWnd&) {
        EXPECT_EQ(third.GetPathName(), "/srv/in/ORDERS.eif");
        // Accepting this file makes "/srv/in" the remembered folder, which the fourth dialog then
        // opens in.
        third.EndDialog(IDOK);
    });
    ASSERT_EQ(third.DoModal(), IDOK);
    CFileDialog fourth(TRUE);
    scripts.On(kFileDialogScriptId, [&](CWnd&) {
        // With no name given, the path is the folder alone, ending in a slash.
        EXPECT_EQ(fourth.GetPathName(), "/srv/in/");
        fourth.EndDialog(IDCANCEL);
    });
    fourth.DoModal();
    // A dialog that ran without a script would have left its id in this list.
    EXPECT_TRUE(scripts.unscripted.empty());
}

TEST(ColorDialog, StartsWithTheInitialColourAndKeepsItOnCancel) {
    CColorDialog dialog(RGB(128, 128, 128), CC_RGBINIT);
    ScriptedDialogs scripts;
    scripts.On(kColorDialogScriptId, [&](CWnd&) {
        // CC_RGBINIT makes the constructor's colour the starting one, already set when the script
        // runs.
        EXPECT_EQ(dialog.GetColor(), RGB(128, 128, 128));
        dialog.SetCurrentColor(RGB(0, 0, 255));
        dialog.EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(0, 0, 255));
    // No script left: the dialog ends as cancelled and is listed.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(scripts.unscripted, std::vector<UINT>{kColorDialogScriptId});
}
} // namespace
