/*
 * Exercises CEDIDialog through a small real dialog: where PlaceWindow puts it, how its position is
 * serialized, what ReleaseState saves and unregisters, and which help requests keys and right
 * clicks raise. TestDialog installs the template and sets base members directly, so a test can
 * start from a given stored position or a registered state. RecordedHelp and RecordedRegistry
 * install themselves as the current sink while they live and collect the calls the tests compare.
 * A dialog needs Create before it is measured, placed or sent keys; loading and releasing state
 * need no window.
 */
#include "editor/EDIDialog.h"

#include "editor/ContextHelp.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemFile.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectStateRegistry.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
constexpr UINT kDialogId = 9101;
constexpr int kNameEdit = 1100;

// The static text has id -1 and the edit kNameEdit, which is how the help tests fetch one control
// without a help topic and one with it.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, -1, "&Name:", SS_LEFT, 7, 9, 40, 8},
    {ControlKind::Edit, kNameEdit, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 50, 7, 100, 12},
    {ControlKind::Button, IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 160, 7, 50, 14},
    {ControlKind::Button, IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 160, 24, 50, 14},
};
constexpr DialogTemplate kTestDialog = {
    kDialogId, "Name",   WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 220, 60, "MS Sans Serif",
    8,         kControls};
const DialogTemplate* const kTemplates[] = {&kTestDialog};

class TestDialog : public CEDIDialog {
public:
    // The base only receives the template id here; the template itself is installed before any
    // test calls Create with that id.
    explicit TestDialog(CWnd* parent = nullptr) : CEDIDialog(kDialogId, parent) {
        DialogTemplates::Install(kTemplates);
    }
    // Puts a position where loading would leave it, without an archive. PlaceWindow treats 0, 0 as
    // nothing stored.
    void SetStoredPosition(int left, int top) {
        m_nStoredLeft = left;
        m_nStoredTop = top;
    }
    // Sets the flag that ReleaseState looks at, without going through RegisterObject.
    void SetRegistered() { m_bRegistered = TRUE; }
};

// The destructor resets the sink to null rather than to an earlier one, so two of these must not
// overlap. The data is narrowed to DWORD so that a request compares directly with a pair.
struct RecordedHelp : IHelpSink {
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT command, DWORD_PTR data) override { requests.emplace_back(command, DWORD(data)); }
    std::vector<std::pair<UINT, DWORD>> requests;
};

// Save and unregister calls are kept in separate lists, because ReleaseState may do the second
// without the first. Only the object's address is recorded.
struct RecordedRegistry : IObjectStateRegistry {
    RecordedRegistry() { SetObjectStateRegistry(this); }
    ~RecordedRegistry() override { SetObjectStateRegistry(nullptr); }
    BOOL RegisterObject(CObject*, int, const std::string&) override { return TRUE; }
    void UnregisterObject(CObject* object) override { unregistered.push_back(object); }
    void SaveObjectState(CObject* object) override { saved.push_back(object); }
    void RestoreObjectState(CObject*) override {}
    std::vector<CObject*> unregistered;
    std::vector<CObject*> saved;
};

struct Owned : CObject {};

CPoint TopLeftOf(CWnd& window) {
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.TopLeft();
}

TEST(EDIDialogPlacement, KeepsTheDialogReachableOnTheScreen) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The dialog's size as its code measures it: its frame counted once the window system has framed one.
    const auto sizeOf = [] {
        TestDialog probe;
        // EXPECT rather than ASSERT, because the lambda returns a value and a fatal assertion can
        // only be used where the function returns void.
        EXPECT_TRUE(probe.Create(kDialogId));
        CRect rect;
        probe.GetWindowRect(&rect);
        return rect;
    };
    struct Case {
        const char* what;
        int storedLeft, storedTop;
        int left, top;
    };
    // Shown once, the first dialog tells the frame the others are measured with.
    {
        TestDialog first;
        ASSERT_TRUE(first.Create(kDialogId));
        first.PlaceWindow();
    }
    // Measured only after the first dialog was shown, so that the size includes the same frame the
    // cases below will have.
    const int w = sizeOf().Width();
    const int h = sizeOf().Height();
    // On a screen 1920 wide, a stored left of 1915 comes back to 1728. With a stored left of -w +
    // 5 only 5 pixels would show, so the right edge moves to 192 and the left to 192 - w. The top
    // follows another rule at its upper end: it is clamped to 0, since the caption must stay on
    // the screen to be dragged.
    const Case cases[] = {
        {"no stored state, no parent: centred", 0, 0, (screenWidth - w) / 2, (screenHeight - h) / 2},
        {"far right: back to 90 %", screenWidth - 5, 40, int(screenWidth * 0.9), 40},
        {"almost off the left edge: right edge at 10 %", -w + 5, 40, int(screenWidth * 0.1) - w, 40},
        {"negative top", 50, -30, 50, 0},
        {"below the screen: back to 90 %", 50, screenHeight, 50, int(screenHeight * 0.9)},
        {"inside: unchanged", 60, 70, 60, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialog dialog;
        ASSERT_TRUE(dialog.Create(kDialogId));
        dialog.SetStoredPosition(c.storedLeft, c.storedTop);
        dialog.PlaceWindow();
        EXPECT_TRUE(dialog.IsWindowVisible());
        EXPECT_EQ(TopLeftOf(dialog).x, c.left);
        EXPECT_EQ(TopLeftOf(dialog).y, c.top);
        // PlaceWindow writes the corrected position back, so the stored left is the one actually
        // used, even when the dialog was centred.
        EXPECT_EQ(dialog.GetStoredLeft(), c.left);
    }
}

// Nothing is stored, so the parent's corner decides and its size plays no part. With a caption 20
// pixels high the dialog lands at 120, 100.
TEST(EDIDialogPlacement, WithAParentGoesOneCaptionHeightBelowAndRightOfItsCorner) {
    TestDialog parent;
    ASSERT_TRUE(parent.Create(kDialogId));
    parent.MoveWindow(100, 80, 300, 200);
    TestDialog dialog(&parent);
    ASSERT_TRUE(dialog.Create(kDialogId, &parent));
    dialog.PlaceWindow();
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(TopLeftOf(dialog).x, 100 + caption);
    EXPECT_EQ(TopLeftOf(dialog).y, 80 + caption);
}

TEST(EDIDialogState, StoresItsPositionAndReadsItBack) {
    TestDialog stored;
    ASSERT_TRUE(stored.Create(kDialogId));
    stored.MoveWindow(123, 45, 300, 200);
    const std::vector<BYTE> bytes = StoreObject(stored);
    // A little-endian 0x4040 tag, then left and top as 32-bit values. They come from the window's
    // present rectangle, as no stored position was set; the 300 by 200 size is not written.
    const std::vector<BYTE> expected = {0x40, 0x40, 0, 0, 123, 0, 0, 0, 45, 0, 0, 0};
    EXPECT_EQ(bytes, expected);

    // Loading only fills the stored position, so no window is created here.
    TestDialog restored;
    LoadObject(restored, bytes);
    EXPECT_EQ(restored.GetStoredLeft(), 123);
    EXPECT_EQ(restored.GetStoredTop(), 45);
}

TEST(EDIDialogState, BrokenStateResetsThePositionAndPassesTheErrorOn) {
    TestDialog dialog;
    dialog.SetStoredPosition(300, 200);
    // The tag is whole but the left value ends after two of its four bytes. The read throws, and
    // neither the old 300, 200 nor a half-read position may remain.
    CMemFile input(std::vector<BYTE>{0x40, 0x40, 0, 0, 7, 0});
    CArchive ar(&input, CArchive::load);
    EXPECT_THROW(dialog.Serialize(ar), CArchiveException);
    EXPECT_EQ(dialog.GetStoredLeft(), 0);
    EXPECT_EQ(dialog.GetStoredTop(), 0);
}

// The registry is declared first so that it is destroyed last and is still installed while the
// dialogs go.
TEST(EDIDialogState, ReleaseStoresAndUnregistersOnlyARegisteredDialog) {
    RecordedRegistry registry;
    TestDialog registered;
    registered.SetRegistered();
    registered.SetOwnedObject(std::make_unique<Owned>());
    registered.ReleaseState(TRUE);
    EXPECT_EQ(registered.GetOwnedObject(), nullptr);
    EXPECT_EQ(registry.saved, std::vector<CObject*>{&registered});
    EXPECT_EQ(registry.unregistered, std::vector<CObject*>{&registered});
    // A second release finds the dialog no longer registered. It adds neither a save nor an
    // unregister call, which the final count of two also depends on.
    registered.ReleaseState(TRUE);
    EXPECT_EQ(registry.saved.size(), 1u);

    TestDialog unsaved;
    unsaved.SetRegistered();
    // FALSE skips the save but still unregisters.
    unsaved.ReleaseState(FALSE);
    EXPECT_EQ(registry.saved.size(), 1u);
    EXPECT_EQ(registry.unregistered.size(), 2u);
}

class EDIDialogHelp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog.Create(kDialogId));
        dialog.ShowWindow(SW_SHOW);
    }
    // Removes the script RightClick installed, whose lambda refers to that call's locals.
    void TearDown() override { SetMenuScript(nullptr); }

    CWnd& Edit() { return *dialog.GetDlgItem(kNameEdit); }
    // Right-clicks the middle of a control; returns the texts of the menu offered (none: empty).
    std::vector<std::string> RightClick(CWnd& control, UINT choose) {
        std::vector<std::string> offered;
        // The script answers in place of the user: it notes the item texts and returns the chosen
        // command. If no menu opens it is not called and the list stays empty.
        SetMenuScript([&](const CMenu& menu, CPoint) {
            for (const CMenu::Item& item : menu.GetItems())
                offered.push_back(item.text);
            return choose;
        });
        CRect rect;
        control.GetWindowRect(&rect);
        // WM_CONTEXTMENU carries screen coordinates, which is what GetWindowRect gives.
        const CPoint at = rect.CenterPoint();
        control.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(&control),
                            MAKELPARAM(WORD(at.x), WORD(at.y)));
        // Lets anything the menu choice posted reach the help sink before the caller looks at the
        // requests.
        ui::ProcessPendingEvents();
        return offered;
    }

    // Declared before the dialog, so the sink is installed before the dialog exists and removed
    // after it is gone.
    RecordedHelp help;
    TestDialog dialog;
};

// The template asks for neither style, so both must have been added during initialisation.
TEST_F(EDIDialogHelp, InitialisationTurnsOnContextHelpWithTheTemplateAsHelpId) {
    EXPECT_TRUE(dialog.GetExStyle() & WS_EX_CONTEXTHELP);
    EXPECT_TRUE(dialog.GetStyle() & WS_SYSMENU);
    EXPECT_EQ(dialog.GetWindowContextHelpId(), kDialogId);
}

TEST_F(EDIDialogHelp, PlainF1OpensTheDialogTopic) {
    ui::PressKey(Edit(), VK_F1);
    ASSERT_EQ(help.requests.size(), 1u);
    // Dialog topics are numbered from 0x20000 and control topics from 0x50000: dialog 9101 gives
    // 140173, control 1100 gives 328780.
    EXPECT_EQ(help.requests[0], std::make_pair(HELP_CONTEXT, DWORD(0x20000 + kDialogId)));
}

TEST_F(EDIDialogHelp, ShiftF1OnAControlShowsItsPopupUnderIt) {
    ui::PressKey(Edit(), VK_F1, true);
    ASSERT_EQ(help.requests.size(), 2u);
    // The position has to be sent first, because it applies to the popup requested after it.
    EXPECT_EQ(help.requests[0].first, HELP_SETPOPUP_POS);
    CRect rect;
    Edit().GetWindowRect(&rect);
    EXPECT_EQ(help.requests[0].second, MAKELONG(WORD(rect.CenterPoint().x), WORD(rect.bottom)));
    EXPECT_EQ(help.requests[1], std::make_pair(HELP_CONTEXTPOPUP, DWORD(0x50000 + kNameEdit)));
}

TEST_F(EDIDialogHelp, CtrlF1AsksForNothing) {
    ui::PressKey(Edit(), VK_F1, false, true);
    EXPECT_TRUE(help.requests.empty());
}

TEST_F(EDIDialogHelp, WhatsThisIsOfferedOnControlsButNotOnStaticTexts) {
    EXPECT_TRUE(RightClick(*dialog.GetDlgItem(-1), kWhatsThisCommand).empty());
    EXPECT_TRUE(help.requests.empty());

    EXPECT_EQ(RightClick(Edit(), kWhatsThisCommand), std::vector<std::string>{"&What's This?"});
    ASSERT_FALSE(help.requests.empty());
    // Only the last request is compared, as a position request may precede the popup.
    EXPECT_EQ(help.requests.back(), std::make_pair(HELP_CONTEXTPOPUP, DWORD(0x50000 + kNameEdit)));
}
} // namespace
