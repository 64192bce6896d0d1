/*
 * Drives a dialog built from the shared kFields template and checks what reaches its handlers:
 * sent and posted messages, timers, properties, control notifications and subclassing. The fixture
 * creates a fresh Recorder for each test; its mapped handlers and overrides write to public
 * fields, which the tests read afterwards. Posted messages and timers reach those fields only
 * while ui::ProcessPendingEvents runs, so a test must pump before it looks.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/TestTemplates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {
using namespace testdlg;

constexpr UINT WM_PING = WM_USER + 5;

// A dialog that records what reaches its handlers.
class Recorder : public CDialog {
public:
    Recorder() : CDialog(kFields) {
        Install();
        // Returns twice its WPARAM so that a test can see SendMessage hand back the handler's own
        // result: 21 gives 42.
        MapMessage(WM_PING, [this](WPARAM w, LPARAM) {
            pings.push_back(int(w));
            return LRESULT(w * 2);
        });
        MapCommand(
            kName, [this] { ++nameChanges; }, EN_CHANGE);
        MapCommand(kDeleteOld, [this] { ++clicks; });
    }
    void OnTimer(UINT_PTR id) override { timers.push_back(id); }
    // Notes the sender first, then leaves the command to the base class, so that recording does
    // not change what becomes of it.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        lastCommandSender = reinterpret_cast<CWnd*>(lParam);
        return CDialog::OnCommand(wParam, lParam);
    }

    std::vector<int> pings;
    std::vector<UINT_PTR> timers;
    int nameChanges = 0;
    int clicks = 0;
    CWnd* lastCommandSender = nullptr;
};

// Takes over a button as the program's own control classes do.
class Takeover : public CButton {
public:
    // FALSE leaves the notification unhandled, so it still goes on to the parent: the subclassing
    // test expects one click here and one in the dialog.
    BOOL OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) override {
        ++seen;
        return FALSE;
    }
    int seen = 0;
};

class WndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dialog.Create(kFields)); }
    Recorder dialog;
};

TEST_F(WndTest, SendRunsTheHandlerNowPostRunsItFromTheLoop) {
    EXPECT_EQ(dialog.SendMessage(WM_PING, 21), 42);
    EXPECT_TRUE(dialog.PostMessage(WM_PING, 7));
    EXPECT_EQ(dialog.pings, std::vector<int>{21});
    ui::ProcessPendingEvents();
    EXPECT_EQ(dialog.pings, (std::vector<int>{21, 7}));
}

TEST_F(WndTest, AMessagePostedToAWindowThatGoesIsDropped) {
    auto doomed = std::make_unique<Recorder>();
    ASSERT_TRUE(doomed->Create(kFields));
    EXPECT_TRUE(doomed->PostMessage(WM_PING, 1));
    // The window goes while its message is still queued; the pump that follows must drop the
    // message and not touch the destroyed object.
    doomed.reset();
    ui::ProcessPendingEvents();
    CWnd never;
    EXPECT_FALSE(never.PostMessage(WM_PING, 1));
}

TEST_F(WndTest, TimersDeliverTheirIdUntilKilled) {
    EXPECT_EQ(dialog.SetTimer(7, 5), 7u);
    // The timer runs in real time, so the loop ends at the first tick or after two seconds; a
    // timer that does not fire fails the test and does not hang it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (dialog.timers.empty() && std::chrono::steady_clock::now() < deadline)
        ui::ProcessPendingEvents();
    ASSERT_FALSE(dialog.timers.empty());
    EXPECT_EQ(dialog.timers.front(), 7u);
    EXPECT_TRUE(dialog.KillTimer(7));
    EXPECT_FALSE(dialog.KillTimer(7));
}

TEST_F(WndTest, WindowPropertiesNeedAWindow) {
    CWnd* edit = dialog.GetDlgItem(kName);
    // A property that was not set reads as 0, the same as after RemoveProp, which itself returns
    // the value it took away.
    EXPECT_EQ(edit->GetProp("READONLY"), 0);
    EXPECT_TRUE(edit->SetProp("READONLY", 1));
    EXPECT_EQ(edit->GetProp("READONLY"), 1);
    EXPECT_EQ(edit->RemoveProp("READONLY"), 1);
    EXPECT_EQ(edit->GetProp("READONLY"), 0);
    CWnd unattached;
    EXPECT_FALSE(unattached.SetProp("ENABLE", 1));
}

TEST_F(WndTest, ControlsNotifyTheirParent) {
    dialog.SetDlgItemText(kName, "changed");
    EXPECT_EQ(dialog.nameChanges, 1);
    dialog.GetDlgItem(kDeleteOld)->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.clicks, 1);
    // A disabled button cannot be pressed.
    dialog.GetDlgItem(kDeleteOld)->EnableWindow(FALSE);
    dialog.GetDlgItem(kDeleteOld)->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.clicks, 1);
}

TEST_F(WndTest, ASubclassingObjectTakesOverTheControlUntilItGoes) {
    CWnd* original = dialog.GetDlgItem(kDeleteOld);
    {
        // The inner block bounds the takeover's life: once it is destroyed, the control must
        // belong to the original object again.
        Takeover takeover;
        ASSERT_TRUE(takeover.SubclassDlgItem(kDeleteOld, &dialog));
        EXPECT_EQ(dialog.GetDlgItem(kDeleteOld), &takeover);
        EXPECT_EQ(takeover.GetDlgCtrlID(), kDeleteOld);
        // Even a message sent through the original object reaches the takeover, and the dialog
        // sees the takeover as the sender.
        original->SendMessage(BM_CLICK);
        EXPECT_EQ(takeover.seen, 1);
        EXPECT_EQ(dialog.lastCommandSender, &takeover);
        EXPECT_EQ(dialog.clicks, 1);
        EXPECT_FALSE(takeover.SubclassDlgItem(4711, &dialog));
    }
    EXPECT_EQ(dialog.GetDlgItem(kDeleteOld), original);
    original->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.lastCommandSender, original);
}

TEST_F(WndTest, StylesAndTextBelongToTheWindow) {
    EXPECT_EQ(dialog.GetNextWindow(), nullptr); // a top-level window has no siblings
    CWnd* name = dialog.GetDlgItem(kName);
    EXPECT_TRUE(name->GetStyle() & WS_CHILD);
    EXPECT_EQ(name->GetNextWindow()->GetDlgCtrlID(), -1); // the "&Days:" label follows in tab order
    EXPECT_EQ(name->GetNextWindow()->GetWindowText(), "&Days:");
    EXPECT_EQ(dialog.GetWindowText(), "Preferences");
}
} // namespace
