// The command highlighted in an open menu, as frames learn it for F1: keys move the highlight, the frame
// whose menu the bar shows (an MDI child in its main frame's bar) answers it, F1 asks that frame for help
// while the menu is open, and closing the menu forgets the command.
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui/MdiTestResources.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mditest;

namespace {
// A child frame that records, for every help request, the command its menu had highlighted. It handles
// the commands of the Edit menu, so they are enabled and the keys can reach them.
class HelpRecordingChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(HelpRecordingChild)

public:
    HelpRecordingChild() {
        for (UINT id : {kCmdView, kCmdDocument, kCmdChild})
            MapCommand(id, [] {});
        MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM context) {
            helpRequests.push_back(context == 0 ? GetTrackedCommandId() : UINT(context));
            return LRESULT(TRUE);
        });
    }
    static std::vector<UINT> helpRequests;
};
std::vector<UINT> HelpRecordingChild::helpRequests;
IMPLEMENT_DYNCREATE(HelpRecordingChild, CMDIChildWnd)

class PlainDoc : public CDocument {
    DECLARE_DYNCREATE(PlainDoc)
};
IMPLEMENT_DYNCREATE(PlainDoc, CDocument)

class PlainView : public CView {
    DECLARE_DYNCREATE(PlainView)
};
IMPLEMENT_DYNCREATE(PlainView, CView)
} // namespace

class MenuTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallResources();
        HelpRecordingChild::helpRequests.clear();
        m_main = new CMDIFrameWnd;
        ASSERT_TRUE(m_main->LoadFrame(kMainResource));
        m_app.m_pMainWnd = m_main;
        m_main->ActivateFrame();
        auto* docTemplate =
            new CMultiDocTemplate(kChildResource, RUNTIME_CLASS(PlainDoc), RUNTIME_CLASS(HelpRecordingChild),
                                  RUNTIME_CLASS(PlainView));
        m_app.AddDocTemplate(docTemplate);
        m_first = OpenChild(*docTemplate);
        m_second = OpenChild(*docTemplate);
        ASSERT_NE(m_first, nullptr);
        ASSERT_NE(m_second, nullptr);
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        ui::PressKeyInOpenMenu(VK_ESCAPE);
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }
    static CFrameWnd* OpenChild(CDocTemplate& docTemplate) {
        CDocument* document = docTemplate.CreateNewDocument();
        CFrameWnd* frame = docTemplate.CreateNewFrame(document, nullptr);
        if (frame)
            docTemplate.InitialUpdateFrame(frame, document, TRUE);
        return frame;
    }

    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CFrameWnd* m_first = nullptr;
    CFrameWnd* m_second = nullptr;
};

TEST_F(MenuTrackingTest, KeysMoveTheTrackedCommandOfTheActiveChildAndClosingTheMenuForgetsIt) {
    ASSERT_EQ(m_main->GetActiveFrame(), m_second);
    EXPECT_EQ(m_second->GetTrackedCommandId(), 0u);

    // The child's Edit menu: the highlight follows the keys, for the active child only.
    ASSERT_TRUE(ui::OpenMenuAsUser(*m_second, 1));
    ui::PressKeyInOpenMenu(VK_DOWN);
    EXPECT_EQ(m_second->GetTrackedCommandId(), kCmdView);
    ui::PressKeyInOpenMenu(VK_DOWN);
    ui::PressKeyInOpenMenu(VK_DOWN);
    EXPECT_EQ(m_second->GetTrackedCommandId(), kCmdChild);
    ui::PressKeyInOpenMenu(VK_UP);
    EXPECT_EQ(m_second->GetTrackedCommandId(), kCmdDocument);
    EXPECT_EQ(m_first->GetTrackedCommandId(), 0u);

    // F1 asks the active frame while the menu stays open; the highlighted command is still known.
    ui::PressKeyInOpenMenu(VK_F1);
    EXPECT_EQ(HelpRecordingChild::helpRequests, std::vector<UINT>{kCmdDocument});

    ui::PressKeyInOpenMenu(VK_ESCAPE);
    EXPECT_EQ(m_second->GetTrackedCommandId(), 0u);
    EXPECT_EQ(m_main->GetTrackedCommandId(), 0u);
}
