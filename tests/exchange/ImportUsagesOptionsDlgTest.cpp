// Dialog 205 as the usage import opens it: "do not replace" until another option is pressed, each option
// showing its own explanation, and the map-rule wording from the start when map rules are imported.
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/ImportUsageOptionTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// One run of the dialog: press is the control id of a button to click, chosen is what the getters
// must report after OK, and a null screenshot takes no picture.
struct OptionsCase {
    const char* title;
    bool mapRules;
    int press; // 0: OK as the dialog opens
    UsageImportOption chosen;
    const char* screenshot;
};

class ImportUsagesOptions : public testing::TestWithParam<OptionsCase> {
protected:
    void SetUp() override { InstallClientDialogs(); }
};

TEST_P(ImportUsagesOptions, ShowsTheWordingAndTellsTheChoice) {
    const OptionsCase& c = GetParam();
    CImportUsagesOptionsDlg dialog;
    dialog.SetTitle(c.title);
    // The wording is set before DoModal, so the script already meets it as the dialog opens.
    if (c.mapRules)
        dialog.SetMapRuleWording();
    ScriptedDialogs scripts;
    // This runs while DoModal has the dialog open, and it must end by clicking OK, which gives
    // DoModal its result.
    scripts.On(CImportUsagesOptionsDlg::kTemplateId, [&c](CWnd& open) {
        EXPECT_EQ(open.GetWindowText(), c.title);
        for (const ImportUsageOptionChoice& choice : kImportUsageOptionChoices) {
            const ImportUsageOptionText& text = c.mapRules ? choice.mapRules : choice.usages;
            EXPECT_EQ(open.GetDlgItemText(choice.button), text.label);
            // The cast is to a reference, so a control that is no CButton throws instead of
            // passing as unchecked.
            EXPECT_EQ(dynamic_cast<CButton&>(*open.GetDlgItem(choice.button)).GetCheck() == BST_CHECKED,
                      choice.option == kDoNotReplace);
        }
        // The opening explanation is expected from entry 0, so the table's order matters here.
        const ImportUsageOptionChoice& first = kImportUsageOptionChoices[0];
        EXPECT_EQ(open.GetDlgItemText(CImportUsagesOptionsDlg::kExplanation),
                  (c.mapRules ? first.mapRules : first.usages).explanation);
        if (c.press != 0) {
            open.GetDlgItem(c.press)->SendMessage(BM_CLICK);
            for (const ImportUsageOptionChoice& choice : kImportUsageOptionChoices) {
                // For press 1667, only the entry with button 1667 is compared; its explanation
                // must now be shown.
                if (choice.button == c.press) {
                    EXPECT_EQ(open.GetDlgItemText(CImportUsagesOptionsDlg::kExplanation),
                              (c.mapRules ? choice.mapRules : choice.usages).explanation);
                }
            }
        }
        if (c.screenshot != nullptr) {
            EXPECT_FALSE(guitest::Screenshot(open, c.screenshot).empty());
        }
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Read after closing, exactly one getter is true: kForceActive gives false, true, false.
    EXPECT_EQ(dialog.GetDoNotReplace(), c.chosen == kDoNotReplace);
    EXPECT_EQ(dialog.GetForceActive(), c.chosen == kForceActive);
    EXPECT_EQ(dialog.GetReplaceActive(), c.chosen == kReplaceActive);
}

// Both wordings run once untouched and once with a press, and together the cases end in each of
// the three options.
INSTANTIATE_TEST_SUITE_P(
    Dialog205, ImportUsagesOptions,
    testing::Values(OptionsCase{"Import Send Usage Options", false, 0, kDoNotReplace, "import-205"},
                    OptionsCase{"Import Receive Usage Options", false, 1667, kForceActive, nullptr},
                    OptionsCase{"Import Map Rules Options", true, 0, kDoNotReplace, "import-205-map-rules"},
                    OptionsCase{"Import Map Rules Options", true, 1666, kReplaceActive, nullptr}));

} // namespace
