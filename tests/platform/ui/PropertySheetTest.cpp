/*
 * Drives modal property sheets and a wizard through scripts and checks when pages may be left,
 * stored and applied. DoModal blocks, so each test registers its script first; the script runs
 * while the sheet is up, edits fields, presses buttons and ends the sheet with the last press.
 * ValuePage holds the state that is checked afterwards: the value taken from its field and the
 * number of times it was applied.
 */
#include "platform/ui/PropertySheet.h"

#include "platform/base/Seams.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/TabCtrl.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

namespace {
using namespace testdlg;

class ValuePage : public CPropertyPage {
public:
    explicit ValuePage(UINT id) : CPropertyPage(id) { Install(); }
    // With next at 0 the wizard moves on to the following page; -1 keeps it where it is.
    LRESULT OnWizardNext() override { return next; }
    BOOL OnApply() override {
        ++applied;
        return TRUE;
    }

    int value = 5;
    LRESULT next = 0;
    int applied = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        // The transfer comes before the range check, so that the check sees the number just read
        // from the field and can point at that field when it fails.
        DDX_Text(dx, kPageValue, value);
        DDV_MinMaxInt(dx, value, 1, 9);
    }
};

TEST(PropertySheet, TabsLeaveAPageOnlyWithValidDataAndOKAppliesEveryPage) {
    ValuePage one(kPageOne);
    ValuePage two(kPageTwo);
    CPropertySheet sheet("System Options");
    sheet.AddPage(&one);
    sheet.AddPage(&two);
    ScriptedDialogs scripts;
    ScriptedMessageBoxes boxes;
    scripts.On(0, [&](CWnd&) {
        EXPECT_EQ(sheet.GetActivePage(), &one);
        EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), "Options");
        // 12 is above the limit of 9, so the switch is refused, one message box is shown and page
        // 0 stays active. With 7 the same call succeeds.
        one.SetDlgItemText(kPageValue, "12");
        EXPECT_FALSE(sheet.SetActivePage(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(boxes.shown.size(), 1u);
        one.SetDlgItemText(kPageValue, "7");
        EXPECT_TRUE(sheet.SetActivePage(1));
        two.SetDlgItemText(kPageValue, "3");
        EXPECT_FALSE(guitest::Screenshot(sheet, "property_sheet_tabs").empty());
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The 7 was stored on the way to the second page and the 3 when OK was pressed. Each page is
    // applied once, although the first was validated more than once.
    EXPECT_EQ(one.value, 7);
    EXPECT_EQ(two.value, 3);
    EXPECT_EQ(one.applied, 1);
    EXPECT_EQ(two.applied, 1);
}

TEST(PropertySheet, WizardPagesDecideWhereNextGoes) {
    ValuePage one(kPageOne);
    ValuePage two(kPageTwo);
    CPropertySheet wizard("Release Migration");
    wizard.AddPage(&one);
    wizard.AddPage(&two);
    wizard.SetWizardMode();
    ScriptedDialogs scripts;
    scripts.On(0, [&](CWnd&) {
        one.next = -1; // stay
        // PressButton tells whether the button could be pressed, not whether the page changed: it
        // gives TRUE here although the page refuses to move.
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(wizard.GetActiveIndex(), 0);
        one.next = 0;
        EXPECT_FALSE(wizard.PressButton(PSBTN_FINISH)); // not offered yet
        wizard.PressButton(PSBTN_NEXT);
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        wizard.PressButton(PSBTN_NEXT); // no page after the last
        EXPECT_EQ(wizard.GetActiveIndex(), 1);
        // Finish was refused earlier because it was not among the offered buttons; offering it
        // here lets the press end the wizard with ID_WIZFINISH.
        wizard.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
    });
    EXPECT_EQ(wizard.DoModal(), int(ID_WIZFINISH));
}

TEST(PropertySheet, CancelEndsWithoutApplying) {
    ValuePage one(kPageOne);
    CPropertySheet sheet("Options");
    sheet.AddPage(&one);
    ScriptedDialogs scripts;
    scripts.On(0, [&](CWnd&) {
        // 8 is within the range, so the unchanged 5 below shows that Cancel discards the field and
        // not that validation rejected it.
        one.SetDlgItemText(kPageValue, "8");
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(one.value, 5);
    EXPECT_EQ(one.applied, 0);
}
} // namespace
