/*
 * Drives dialogs built from templates the way a user would and checks the results: values
 * exchanged with the controls, refused input, keys, placement and size. A script is registered
 * with ScriptedDialogs under a template's id before DoModal, which hands it the open window while
 * the call is still running. What the script clicks or presses decides what DoModal returns.
 * Scripts check the controls, and the code after DoModal checks the dialog's members. The tests of
 * dialog units use Create instead and need no script.
 */
#include "platform/ui/Dialog.h"

#include "platform/base/Seams.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

#include <array>

namespace {
using namespace testdlg;

constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;

// The base constructor receives only the template's id, before Install runs in the constructor
// body, so the template has to be in place by DoModal or Create and no earlier.
class FieldsDialog : public CDialog {
public:
    FieldsDialog() : CDialog(kFields) { Install(); }

    std::string name = "Admin";
    int days = 30;
    int deleteOld = 1;
    // A position in the radio group that starts at kMultiline, counted from 0: 1 is kSingleLine
    // and 2 is kTreeView.
    int mode = 1;
    std::string platform = "KTPS";
    // -1 stands for no selection, which the list box reports as LB_ERR.
    int system = -1;

protected:
    // Fills both lists before calling the base class, whose OnInitDialog runs DoDataExchange
    // towards the controls. In the other order "KTPS" would be looked up in a combo box that is
    // still empty.
    BOOL OnInitDialog() override {
        auto* platforms = dynamic_cast<CComboBox*>(GetDlgItem(kPlatform));
        for (const char* p : {"Windows", "OVX", "KTPS", "HPX-KR/770"})
            platforms->AddString(p);
        auto* systems = dynamic_cast<CListBox*>(GetDlgItem(kSystems));
        for (const char* s : {"TEST", "PROD", "ACCEPT"})
            systems->AddString(s);
        return CDialog::OnInitDialog();
    }

    // One routine serves both directions. Each DDV check directly follows the DDX call of the same
    // control, because it tests the value just moved and a refusal has to point at that control.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kName, name);
        DDV_MaxChars(dx, name, 10);
        DDX_Text(dx, kDays, days);
        DDV_MinMaxInt(dx, days, 0, 999);
        DDX_Check(dx, kDeleteOld, deleteOld);
        DDX_Radio(dx, kMultiline, mode);
        DDX_CBString(dx, kPlatform, platform);
        DDX_LBIndex(dx, kSystems, system);
    }
};

// The result of the cast is dereferenced unchecked, so the id must belong to a button of this
// dialog.
CButton& Button(CWnd& dialog, int id) {
    return *dynamic_cast<CButton*>(dialog.GetDlgItem(id));
}

TEST(Dialog, DataExchangeMovesValuesIntoTheControlsAndBackOnOK) {
    FieldsDialog dialog;
    ScriptedDialogs scripts;
    scripts.On(kFields, [](CWnd& open) {
        EXPECT_EQ(open.GetDlgItemText(kName), "Admin");
        EXPECT_EQ(open.GetDlgItemText(kDays), "30");
        EXPECT_EQ(Button(open, kDeleteOld).GetCheck(), BST_CHECKED);
        EXPECT_EQ(Button(open, kSingleLine).GetCheck(), BST_CHECKED);
        EXPECT_EQ(Button(open, kMultiline).GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(open.GetDlgItemText(kPlatform), "KTPS");
        EXPECT_EQ(dynamic_cast<CListBox*>(open.GetDlgItem(kSystems))->GetCurSel(), LB_ERR);

        // DDV_MaxChars also limits what the user types into the edit, not a text the program sets.
        ui::TypeText(*open.GetDlgItem(kName), "istrator");
        // "Admin" and "istrator" make 13 characters, and typing stops at the tenth.
        EXPECT_EQ(open.GetDlgItemText(kName), "Administra");
        open.SetDlgItemText(kName, "Administrator");
        EXPECT_EQ(open.GetDlgItemText(kName), "Administrator");
        // The limit counts characters: ten of them take twelve bytes.
        open.SetDlgItemText(kName, "\xC3\x9C"
                                   "berpr\xC3\xBC"
                                   "fer");
        // The blanks around the number are accepted, and 45 arrives in the member.
        open.SetDlgItemText(kDays, " 45 ");
        Button(open, kDeleteOld).SendMessage(BM_CLICK);
        Button(open, kTreeView).SendMessage(BM_CLICK);
        // The search starts at the top of the list and ignores case, so "ovx" selects "OVX" and
        // the member gets the list's spelling.
        dynamic_cast<CComboBox*>(open.GetDlgItem(kPlatform))->SelectString(-1, "ovx");
        dynamic_cast<CListBox*>(open.GetDlgItem(kSystems))->SetCurSel(1);
        EXPECT_FALSE(guitest::Screenshot(open, "dialog_ddx").empty());
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        // If OK was refused, the dialog is still open and DoModal would not return. Cancel ends
        // it, so the test fails on the IDOK check instead of hanging.
        if (!dynamic_cast<CDialog&>(open).IsDialogEnded())
            open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "\xC3\x9C"
                           "berpr\xC3\xBC"
                           "fer");
    EXPECT_EQ(dialog.days, 45);
    EXPECT_EQ(dialog.deleteOld, 0);
    EXPECT_EQ(dialog.mode, 2);
    EXPECT_EQ(dialog.platform, "OVX");
    EXPECT_EQ(dialog.system, 1); // sorted: ACCEPT, PROD, TEST
}

TEST(Dialog, ARefusedValueKeepsTheDialogOpenUntilItIsCorrected) {
    struct Case {
        int control;
        const char* bad;
        const char* message;
    };
    // "1000" and "-1" are read as numbers and fail the range check, while "12x" and the empty text
    // already fail the conversion, hence the two messages.
    const Case cases[] = {
        {kDays, "1000", "Enter a whole number from 0 to 999."},
        {kDays, "-1", "Enter a whole number from 0 to 999."},
        {kDays, "12x", "Enter a whole number."},
        {kDays, "", "Enter a whole number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        FieldsDialog dialog;
        ScriptedDialogs scripts;
        ScriptedMessageBoxes boxes;
        scripts.On(kFields, [&](CWnd& open) {
            const std::string good = open.GetDlgItemText(c.control);
            open.SetDlgItemText(c.control, c.bad);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            EXPECT_FALSE(dialog.IsDialogEnded());
            EXPECT_TRUE(open.IsWindowVisible());
            // ASSERT_EQ leaves only the script, not the test, and keeps the next line from
            // indexing an empty list.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            // With the original text back, the second OK passes, so the count of message boxes
            // checked after DoModal is still 1.
            open.SetDlgItemText(c.control, good);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

TEST(Dialog, CancelLeavesTheMembersAlone) {
    FieldsDialog dialog;
    ScriptedDialogs scripts;
    scripts.On(kFields, [](CWnd& open) {
        // 5000 is above the limit of 999, yet Cancel closes the dialog and the member keeps its
        // 30.
        open.SetDlgItemText(kDays, "5000");
        open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.days, 30);
}

TEST(Dialog, EnterPressesTheDefaultButtonAndEscapeCancels) {
    for (const auto& [key, answer] : {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        FieldsDialog dialog;
        ScriptedDialogs scripts;
        // The init-capture copies the key, since before C++20 a lambda may not capture a
        // structured binding by name.
        scripts.On(kFields, [key = key](CWnd& open) { ui::PressKey(open, key); });
        EXPECT_EQ(dialog.DoModal(), answer);
    }
}

TEST(Dialog, ADialogWithoutScriptEndsCancelledAndIsListed) {
    FieldsDialog dialog;
    ScriptedDialogs scripts;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(scripts.unscripted, std::vector<UINT>{kFields});
    // No template has this id, so the dialog cannot be created and DoModal returns -1 rather than
    // a button's id.
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
}

TEST(Dialog, AModalDialogWithoutPlaceOpensCentredOnTheMainWindow) {
    CWinApp app("Dialog Test");
    CWnd mainWindow;
    ASSERT_TRUE(mainWindow.CreateEx(0, "Main", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect{120, 90, 820, 590},
                                    nullptr));
    app.m_pMainWnd = &mainWindow;
    CRect owner, shown;
    mainWindow.GetWindowRect(&owner);
    FieldsDialog dialog; // its template gives no place and no parent is passed
    ScriptedDialogs scripts;
    scripts.On(kFields, [&shown](CWnd& open) {
        open.GetWindowRect(&shown);
        open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The window is a local declared after the app and is destroyed before it, so the app must not
    // keep the pointer.
    app.m_pMainWnd = nullptr;
    // Within the frame's width, which the window system adds once the dialog shows.
    EXPECT_NEAR(shown.CenterPoint().x, owner.CenterPoint().x, 4);
    EXPECT_NEAR(shown.CenterPoint().y, owner.CenterPoint().y, 4);
}

// Places itself before it shows, as dialogs that restore their rectangle do.
class PlacedDialog : public FieldsDialog {
protected:
    BOOL OnInitDialog() override {
        FieldsDialog::OnInitDialog();
        // The last two arguments are a width and a height: 100 + 420 and 80 + 330 give the right
        // edge 520 and the bottom edge 410 expected once the dialog shows.
        MoveWindow(100, 80, 420, 330);
        return TRUE;
    }
};

TEST(Dialog, ARectangleGivenBeforeTheDialogShowsIsItsOuterRectangleOnceShown) {
    PlacedDialog dialog;
    ScriptedDialogs scripts;
    CRect shown;
    scripts.On(kFields, [&shown](CWnd& open) {
        // Lets the window system add its frame before the rectangle is read.
        ui::ProcessPendingEvents();
        open.GetWindowRect(&shown);
        open.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    dialog.DoModal();
    EXPECT_EQ((std::array<LONG, 4>{shown.left, shown.top, shown.right, shown.bottom}),
              (std::array<LONG, 4>{100, 80, 520, 410}));
}

TEST(Dialog, DialogUnitsScaleWithTheDialogFont) {
    FieldsDialog dialog;
    ASSERT_TRUE(dialog.Create(kFields));
    CRect edit, button;
    dialog.GetDlgItem(kName)->GetWindowRect(&edit);  // 100 units wide
    dialog.GetDlgItem(IDOK)->GetWindowRect(&button); // 50 units wide
    EXPECT_NEAR(edit.Width(), 2 * button.Width(), 1);
    EXPECT_GT(button.Width(), 50); // units are wider than pixels for an 8-point font
    CRect client;
    dialog.GetClientRect(&client);
    // The client area is 232 units wide, and the button gives the pixels for 50 units: a 75-pixel
    // button predicts 75 * 232 / 50 = 348. Multiplying first keeps the integer division from
    // losing the fraction. One pixel of rounding in the button grows to 4.64 here, hence the
    // tolerance of 5.
    EXPECT_NEAR(client.Width(), button.Width() * 232 / 50, 5);
}

TEST(Dialog, EachDialogFontKeepsItsOwnDialogUnits) {
    Install();
    // The list is 216 units wide in both templates; only the font differs.
    const auto listWidth = [](UINT id) {
        CDialog dialog(id);
        EXPECT_TRUE(dialog.Create(id, nullptr));
        CRect list;
        dialog.GetDlgItem(kLines)->GetWindowRect(&list);
        dialog.DestroyWindow();
        return list.Width();
    };
    const LONG small = listWidth(kStatus);
    const LONG large = listWidth(kLargeStatus);
    EXPECT_GT(large, small);
    // Measuring the small font again after the large one, and then the large one again, would show
    // units carried over from the previous dialog's font.
    EXPECT_EQ(listWidth(kStatus), small);
    EXPECT_EQ(listWidth(kLargeStatus), large);
}
} // namespace
