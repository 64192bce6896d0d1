// F1 in a list window: a context the caller gives wins; a framework command highlighted in an open menu
// has its own topic; anything else is the view's to answer.
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/FrameCommandHelp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Stands for a command of the list window itself, which has no framework topic, so its help
// request has to reach the view.
constexpr UINT kNewCommand = 32781;

// A view that answers help requests by noting them.
class HelpAnsweringView : public CView {
    DECLARE_DYNCREATE(HelpAnsweringView)

public:
    HelpAnsweringView() {
        // The template creates the view from its runtime class and the test holds no pointer to
        // it, so the count is static. Returning TRUE marks the request as answered, which the
        // sender sees as the result of SendMessage.
        MapMessage(WM_COMMANDHELP, [](WPARAM, LPARAM) {
            ++answered;
            return LRESULT(TRUE);
        });
    }
    static int answered;
};
int HelpAnsweringView::answered = 0;
IMPLEMENT_DYNCREATE(HelpAnsweringView, CView)

struct RecordedHelp : IHelpSink {
    // The sink is registered for exactly as long as the object lives, so one object per case
    // starts with no contexts and leaves no dangling pointer behind.
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT, DWORD_PTR data) override { contexts.push_back(DWORD(data)); }
    std::vector<DWORD> contexts;
};
} // namespace

class ListFrameHelpTest : public ::testing::Test {
protected:
    // The order matters: menus and toolbars are installed before the frame loads its resources,
    // and the main window is set before the template creates the child frame, which in MFC finds
    // its parent through it. The static answer count is reset because it outlives a test.
    void SetUp() override {
        InstallClientMenus();
        InstallClientToolBars();
        HelpAnsweringView::answered = 0;
        m_main = new CMDIFrameWnd;
        ASSERT_TRUE(m_main->LoadFrame(2));
        m_app.m_pMainWnd = m_main;
        m_main->ActivateFrame();
        auto* listTemplate = new CMultiDocTemplate(
            4, RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame), RUNTIME_CLASS(HelpAnsweringView));
        m_app.AddDocTemplate(listTemplate);
        CDocument* document = listTemplate->CreateNewDocument();
        m_frame = static_cast<CEDIListFrame*>(listTemplate->CreateNewFrame(document, nullptr));
        ASSERT_NE(m_frame, nullptr);
        listTemplate->InitialUpdateFrame(m_frame, document, TRUE);
        ui::ProcessPendingEvents();
    }
    void TearDown() override {
        // The frame was made with new and is not deleted here: in MFC a frame window deletes
        // itself once destroyed. Pending events are then run so that no work is left for the next
        // test.
        m_main->DestroyWindow();
        ui::ProcessPendingEvents();
    }

    CWinApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CEDIListFrame* m_frame = nullptr;
};

TEST_F(ListFrameHelpTest, TheContextComesFromTheCallerTheTrackedFrameworkCommandOrTheView) {
    struct Case {
        const char* what;
        UINT tracked;
        LPARAM context;
        std::vector<DWORD> shown;
        int viewAnswers;
    };
    // The first case sets both a tracked command and a context, which proves the order: 4711 is
    // shown, not the topic of the command. With context 0 the same command gives kCommandHelpBase
    // plus its id. The last two show nothing and are counted by the view instead.
    const Case cases[] = {
        {"given context", ID_FILE_CLOSE, 4711, {4711}, 0},
        {"framework command in a menu",
         ID_FILE_CLOSE,
         0,
         {kCommandHelpBase + ID_FILE_CLOSE},
         0},
        {"list command in a menu", kNewCommand, 0, {}, 1},
        {"no menu open", 0, 0, {}, 1},
    };
    for (const Case& c : cases) {
        RecordedHelp help;
        HelpAnsweringView::answered = 0;
        // The main frame shows the list window's menu; what it tracks is the active child's.
        m_main->SetTrackedCommandId(c.tracked);
        // The request has to come back as handled in each case, whether a topic was shown or the
        // view answered.
        EXPECT_TRUE(m_frame->SendMessage(WM_COMMANDHELP, 0, c.context)) << c.what;
        EXPECT_EQ(help.contexts, c.shown) << c.what;
        EXPECT_EQ(HelpAnsweringView::answered, c.viewAnswers) << c.what;
    }
    m_main->SetTrackedCommandId(0);
}
