// The application, document/view and MDI frame classes, run as a small MDI application: a main frame with
// menu, navigator tool bar and status bar, and two child frames over two documents of one template.
#include "platform/base/ProfileStore.h"
#include "platform/base/Seams.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuTestDriver.h"
#include "platform/ui/SelectWindowDialog.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/platform/ui/HelpRecorder.h"
#include "tests/platform/ui/MdiTestResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace mditest;

namespace {
// One log shared by the handlers of every level. It outlives the single test, so SetUp clears it,
// and a test clears it again before each command it wants to judge alone.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Every level handles the commands from kCmdView up to its own, so a command's first handler names the
// level it first reaches.
template <class Target> void MapLevel(Target& target, UINT lastCommand, const std::string& name) {
    // This needs the ids to rise in the order of the route. kCmdChild, for instance, is then
    // mapped by the child frame, the main frame and the application, but not by the view or the
    // document, so "child frame" in the log shows that the frames were asked from the inside out.
    for (UINT id = kCmdView; id <= lastCommand; ++id)
        target.MapLevelCommand(id, [&target, name] { Log().push_back(name + target.Suffix()); });
}
} // namespace

// A document that logs its saves instead of writing a file. Its two flags let a test switch the
// save command off, or have the save question asked at the closing of each frame.
class MdiTestDoc : public CDocument {
    // The document template creates its documents, frames and views from their runtime classes, so
    // each of the three needs this macro, its counterpart after the class, and a default
    // constructor.
    DECLARE_DYNCREATE(MdiTestDoc)

public:
    MdiTestDoc() {
        MapLevel(*this, kCmdDocument, "document");
        MapCommand(kCmdSave, [this] { Log().push_back("save " + GetTitle()); });
        // The flag is read anew at each update, so a change to it shows on a button or menu item
        // only after the next update pass.
        MapUpdateCommandUI(kCmdSave, [this](CCmdUI* ui) { ui->Enable(!locked); });
    }
    // Clearing the flag and returning TRUE let the close that asked for the save go on; the log
    // entry is what tells a test that the answer "yes" led to a save.
    BOOL OnSaveDocument(const char*) override {
        Log().push_back("stored " + GetTitle());
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    // An editor's document asks its save question whenever one of its frames is to close.
    BOOL CanCloseFrame(CFrameWnd* frame) override {
        // SaveModified asks for a modified document however many frames it has, while the base
        // class lets one of several frames go without a question.
        return asksOnFrameClose ? SaveModified() : CDocument::CanCloseFrame(frame);
    }
    // Lets MapLevel and the tests add handlers from outside the class. Mapping an id a second time
    // puts the new handler in place of the constructor's, which the test of the refilled menus
    // uses.
    void MapLevelCommand(UINT id, std::function<void()> handler) { MapCommand(id, std::move(handler)); }
    // The leading space belongs to the suffix: "document" and the title "Second" join to "document
    // Second", while the levels that return an empty suffix log their bare name.
    std::string Suffix() const { return " " + GetTitle(); }

    bool locked = false;
    bool asksOnFrameClose = false;
};
IMPLEMENT_DYNCREATE(MdiTestDoc, CDocument)

class MdiTestView : public CView {
    DECLARE_DYNCREATE(MdiTestView)

public:
    // The first and last id are the same here, so the view handles kCmdView alone and lets the
    // others pass on to the document.
    MdiTestView() { MapLevel(*this, kCmdView, "view"); }
    void MapLevelCommand(UINT id, std::function<void()> handler) { MapCommand(id, std::move(handler)); }
    std::string Suffix() const { return ""; }
};
IMPLEMENT_DYNCREATE(MdiTestView, CView)

class MdiTestChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(MdiTestChild)

public:
    MdiTestChild() {
        MapLevel(*this, kCmdChild, "child frame");
        // Counts the messages so that a test can see that a move reached the frame. The count also
        // takes in moves made while the frame is set up, so a test sets it to zero first.
        MapMessage(WM_WINDOWPOSCHANGED, [this](WPARAM, LPARAM) {
            ++positionChanges;
            return LRESULT(0);
        });
    }
    void MapLevelCommand(UINT id, std::function<void()> handler) { MapCommand(id, std::move(handler)); }
    std::string Suffix() const { return ""; }

    CToolBar toolBar;
    int positionChanges = 0;

protected:
    int OnCreate(LPCREATESTRUCT create) override {
        // The base class goes first because the bar needs the created frame as its parent. The
        // chain stops at the first failure, and -1 makes the creation of the window fail as a
        // whole.
        if (CMDIChildWnd::OnCreate(create) == -1 || !toolBar.CreateEx(this) ||
            !toolBar.LoadToolBar(kChildResource))
            return -1;
        // The new flags are added to the present style, since setting them alone would drop the
        // bits that the bar was created with.
        toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        return 0;
    }
};
IMPLEMENT_DYNCREATE(MdiTestChild, CMDIChildWnd)

class MdiTestMain : public CMDIFrameWnd {
public:
    MdiTestMain() {
        MapLevel(*this, kCmdMain, "main frame");
        // Inserts a link before the item being updated, once per menu, as the Help menu's links are.
        MapUpdateCommandUI(ID_HELP, [](CCmdUI* ui) {
            // m_pMenu is null when the item being updated is a tool bar button. At the second
            // showing the lookup finds kCmdLink already there, so the menu does not grow each time
            // it opens.
            if (ui->m_pMenu && ui->m_pMenu->GetMenuState(kCmdLink, MF_BYCOMMAND) == MENU_ITEM_NOT_FOUND)
                ui->m_pMenu->InsertMenu(ID_HELP, MF_BYCOMMAND | MF_STRING, kCmdLink, "&Web Site");
        });
        // Without a command handler the update pass would gray the inserted link, as it does with
        // commands that nobody handles.
        MapCommand(kCmdLink, [] { Log().push_back("link"); });
    }
    void MapLevelCommand(UINT id, std::function<void()> handler) { MapCommand(id, std::move(handler)); }
    std::string Suffix() const { return ""; }

    CToolBar navigator;
    CStatusBar statusBar;
    // Must be set before LoadFrame, because OnCreate reads it while the window is being created.
    bool failBars = false;

protected:
    int OnCreate(LPCREATESTRUCT create) override {
        static constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                               ID_INDICATOR_SCRL};
        // The base class has already succeeded when failBars is tested, so the failure comes from
        // a frame that is partly set up.
        if (CMDIFrameWnd::OnCreate(create) == -1 || failBars)
            return -1;
        // The bar gets an id of its own instead of the default one that the child's tool bar
        // takes. GetControlBar finds it by this id, and the command that toggles the standard tool
        // bar does not mean this one.
        if (!navigator.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                AFX_IDW_CONTROLBAR_LAST) ||
            !navigator.LoadToolBar(kMainResource))
            return -1;
        navigator.SetBarStyle(navigator.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
        // For a separator the last argument is a width and not an image index: the button at index
        // 4 becomes a gap of 130 pixels with the id 32780. It has to follow LoadToolBar, which
        // makes the buttons.
        navigator.SetButtonInfo(4, 32780, TBBS_SEPARATOR, 130);
        // The separator at the head of the indicators makes pane 0 the one for messages, so the
        // key states begin at pane 1. The condition covers both calls: 0 is returned only when the
        // bar exists and has its panes.
        return statusBar.Create(this) && statusBar.SetIndicators(kIndicators, 4) ? 0 : -1;
    }
};

class MdiTestApp : public CWinApp {
public:
    MdiTestApp() {
        // The application is the last level of the route and maps the whole range, so a command
        // reaches it only when no window or document before it has taken it.
        MapLevel(*this, kCmdApp, "application");
        MapCommand(ID_HELP, [this] { OnHelp(); });
    }
    void MapLevelCommand(UINT id, std::function<void()> handler) { MapCommand(id, std::move(handler)); }
    std::string Suffix() const { return ""; }
};

namespace {
class MdiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resources have to be there before LoadFrame, which takes the main frame's menu,
        // title and bars from them.
        InstallResources();
        Log().clear();
        // Created with new and not deleted by the fixture: a frame deletes itself once its window
        // is destroyed.
        main = new MdiTestMain;
        ASSERT_TRUE(main->LoadFrame(kMainResource));
        // Set by hand because no InitInstance runs here. TearDown and the exit tests read it to
        // learn whether the main frame still lives.
        app.m_pMainWnd = main;
        // A fixed size keeps the layout and the pictures the same from run to run.
        main->MoveWindow(0, 0, 900, 560);
        main->ActivateFrame();
        docTemplate = new CMultiDocTemplate(kChildResource, RUNTIME_CLASS(MdiTestDoc),
                                            RUNTIME_CLASS(MdiTestChild), RUNTIME_CLASS(MdiTestView));
        // The application owns the template from here on and reaches the open documents through it
        // when the program is to exit.
        app.AddDocTemplate(docTemplate);
        first = Open("First");
        // Opened last, so the second window is the active one when a test begins; many of the
        // expectations below rest on that.
        second = Open("Second");
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, which is
        // why TearDown tests the main window for null.
        ASSERT_TRUE(first && second);
    }
    void TearDown() override {
        // After a test that ended the program this is already null, and the frame must not be
        // destroyed twice.
        if (app.m_pMainWnd)
            app.m_pMainWnd->DestroyWindow();
        // Lets work left over from the destruction run while the application object still exists.
        ui::ProcessPendingEvents();
    }

    // Goes by hand through the steps of opening a document: create it, name it, add it to the
    // template, then create its frame and view. InitialUpdateFrame shows the frame and makes it
    // the active one. The result is null when the frame could not be created, so callers check it
    // before they use it.
    MdiTestDoc* Open(const std::string& name) {
        auto* document = static_cast<MdiTestDoc*>(docTemplate->CreateNewDocument());
        document->OnOpenDocument(name.c_str());
        document->SetTitle(name);
        docTemplate->AddDocument(document);
        CFrameWnd* frame = docTemplate->CreateNewFrame(document, nullptr);
        if (!frame)
            return nullptr;
        docTemplate->InitialUpdateFrame(frame, document, TRUE);
        return document;
    }
    // Goes from the document to its first view and from there to the frame around it. The document
    // must still be open and have a view; with several frames this gives the first view's.
    static MdiTestChild& FrameOf(MdiTestDoc* document) {
        return *static_cast<MdiTestChild*>(document->GetViews().front()->GetParentFrame());
    }
    // Builds the message that a menu choice sends: the id in the low word, zero as the
    // notification code and no control. SendMessage returns after the handlers have run, so the
    // log can be read at once.
    void Command(CWnd& target, UINT id) { target.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); }

    MdiTestApp app;
    // None of these pointers owns its object. The frame goes with its window and a document goes
    // when its last frame closes, so a test that closes one must not use its pointer afterwards.
    MdiTestMain* main = nullptr;
    CMultiDocTemplate* docTemplate = nullptr;
    MdiTestDoc* first = nullptr;
    MdiTestDoc* second = nullptr;
};

TEST_F(MdiTest, MainFrameShowsMenuNavigatorStatusBarAndTwoChildFrames) {
    // Tiling puts the two child frames side by side, so the picture at the end shows both.
    main->MDITile();
    ui::ProcessPendingEvents();
    EXPECT_EQ(main->GetWindowText(), "MDI Test 4.1");
    EXPECT_EQ(FrameOf(first).GetWindowText(), "First");
    EXPECT_EQ(FrameOf(second).GetWindowText(), "Second");
    EXPECT_EQ(main->MDIGetActive(), &FrameOf(second));
    EXPECT_EQ(main->GetActiveDocument(), second);
    // The active child's shared menu replaces the main frame's own.
    EXPECT_EQ(FrameOf(second).GetMenu(), docTemplate->GetSharedMenu());
    EXPECT_EQ(FrameOf(first).GetMenu(), FrameOf(second).GetMenu());

    CToolBar& navigator = main->navigator;
    ASSERT_EQ(navigator.GetCount(), 6);
    EXPECT_EQ(navigator.GetButtonToolTip(0), "Main Frame");
    EXPECT_EQ(navigator.GetButtonToolTip(1), "Application");
    CRect button;
    navigator.GetItemRect(0, &button);
    EXPECT_GE(button.Height(), 32);
    CRect wide;
    navigator.GetItemRect(4, &wide);
    // These values come from the SetButtonInfo call in the main frame's OnCreate, and show that
    // the separator kept its id and width through the layout.
    EXPECT_EQ(navigator.GetItemID(4), 32780u);
    EXPECT_EQ(navigator.GetButtonStyle(4) & TBBS_SEPARATOR, TBBS_SEPARATOR);
    EXPECT_EQ(wide.Width(), 130);
    EXPECT_EQ(main->GetControlBar(AFX_IDW_CONTROLBAR_LAST), &navigator);

    EXPECT_EQ(main->statusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(main->statusBar.GetPaneText(1), "CAP");
    // The message text is looked up by the command's id, as happens while the user points at a
    // menu item or button, and goes to pane 0.
    main->SetMessageText(kCmdApp);
    EXPECT_EQ(main->statusBar.GetPaneText(0), "Run the application's command");
    // Puts the idle text back, so that the picture shows the bar at rest.
    main->SetMessageText(AFX_IDS_IDLEMESSAGE);
    EXPECT_FALSE(guitest::Screenshot(*main, "mdi_main_frame").empty());
}

TEST_F(MdiTest, CommandsGoToViewDocumentChildFrameMainFrameThenApplication) {
    struct Case {
        UINT id;
        std::vector<std::string> handledBy;
    };
    const Case cases[] = {
        {kCmdView, {"view"}},       {kCmdDocument, {"document Second"}}, {kCmdChild, {"child frame"}},
        {kCmdMain, {"main frame"}}, {kCmdApp, {"application"}},          {kCmdNobody, {}},
    };
    for (const Case& c : cases) {
        Log().clear();
        // Although sent to the main frame, kCmdView ends in the view: the main frame offers a
        // command to its active child before it looks at its own handlers.
        Command(*main, c.id);
        EXPECT_EQ(Log(), c.handledBy) << "command " << c.id << " from the main frame";
        // A child frame's own bar sends to the child; beyond it the route is the same.
        Log().clear();
        Command(FrameOf(second), c.id);
        EXPECT_EQ(Log(), c.handledBy) << "command " << c.id << " from the child frame";
    }
    // The empty log shows that no handler ran; the return value also has to tell the caller that
    // no level took the command.
    EXPECT_FALSE(main->OnCmdMsg(kCmdNobody, CN_COMMAND, nullptr, nullptr));

    // The route follows the active child.
    main->MDIActivate(&FrameOf(first));
    Log().clear();
    // The id is the same as in the table above, and only the title in the log entry tells the
    // first document from the second.
    Command(*main, kCmdDocument);
    EXPECT_EQ(Log(), std::vector<std::string>{"document First"});
}

TEST_F(MdiTest, UpdateHandlersDisableMenuItemsAndToolBarButtons) {
    CToolBar& bar = FrameOf(second).toolBar;
    CMenu* fileMenu = docTemplate->GetSharedMenu()->GetSubMenu(0);
    CMenu* editMenu = docTemplate->GetSharedMenu()->GetSubMenu(1);
    CMenu* viewMenu = docTemplate->GetSharedMenu()->GetSubMenu(2);
    // Sends what a window gets just before a popup opens, which makes the main frame run the
    // update handlers over that menu's items. No menu needs to open; the message carries the menu
    // and its position in the bar.
    auto showMenus = [&] {
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(fileMenu), 0);
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(editMenu), 1);
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(viewMenu), 2);
    };
    // Buttons are addressed by position and not by command, hence the detour over CommandToIndex.
    auto buttonDisabled = [&](UINT id) {
        return (bar.GetButtonStyle(bar.CommandToIndex(id)) & TBBS_DISABLED) != 0;
    };
    auto itemGrayed = [&](UINT id) {
        return (docTemplate->GetSharedMenu()->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };

    second->locked = true;
    // The idle pass updates the tool bars, whereas menus are updated only when they are about to
    // open. Both steps are needed before buttons and menu items can be compared.
    app.OnIdle(0);
    showMenus();
    EXPECT_TRUE(buttonDisabled(kCmdSave));
    EXPECT_TRUE(itemGrayed(kCmdSave));
    // Commands nobody handles are disabled; handled ones stay enabled.
    EXPECT_TRUE(buttonDisabled(kCmdNobody));
    EXPECT_TRUE(itemGrayed(kCmdNobody));
    EXPECT_FALSE(buttonDisabled(kCmdView));
    EXPECT_FALSE(itemGrayed(kCmdApp));
    // The main frame's own bar goes through the same update as the child's.
    EXPECT_TRUE(main->navigator.GetButtonStyle(main->navigator.CommandToIndex(kCmdNobody)) & TBBS_DISABLED);
    // The child's own tool bar is checked in its View menu.
    EXPECT_TRUE(docTemplate->GetSharedMenu()->GetMenuState(ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
    main->MDITile();
    EXPECT_FALSE(guitest::Screenshot(*main, "mdi_update_ui").empty());

    // A disabled command does not run, even from its accelerator.
    Log().clear();
    // The last two arguments are Shift and Ctrl, so this is Ctrl+S. With the document unlocked the
    // same key logs "save Second", as the accelerator test shows.
    ui::PressKey(*second->GetViews().front(), 'S', false, true);
    EXPECT_EQ(Log(), std::vector<std::string>{});

    second->locked = false;
    // Clearing the flag changes nothing visible by itself; the button and the item come back only
    // with this new pass.
    app.OnIdle(0);
    showMenus();
    EXPECT_FALSE(buttonDisabled(kCmdSave));
    EXPECT_FALSE(itemGrayed(kCmdSave));
}

TEST_F(MdiTest, AcceleratorsOfTheActiveChildComeBeforeThoseOfTheMainFrame) {
    CView& view = *second->GetViews().front();
    struct Case {
        int key;
        std::vector<std::string> handledBy;
    };
    const Case cases[] = {
        {'K', {"document Second"}}, // the child's table
        {'M', {"main frame"}},      // the main frame's table
        {'S', {"save Second"}},
        {'Q', {}}, // bound nowhere: the view gets the key
    };
    for (const Case& c : cases) {
        Log().clear();
        // The key is given to the view, but the accelerator tables see it first and turn it into a
        // command, which then takes the usual route. Ctrl+K stands for kCmdDocument and so ends in
        // the active document.
        ui::PressKey(view, c.key, false, true);
        EXPECT_EQ(Log(), c.handledBy) << "Ctrl+" << char(c.key);
    }
}

TEST_F(MdiTest, F1AsksTheActiveFrameThenOpensItsResourceTopic) {
    // Takes the place of the help viewer for as long as it lives, so it has to exist before the
    // key is pressed.
    HelpRecorder help;
    ui::PressKey(*second->GetViews().front(), VK_F1);
    ASSERT_EQ(help.requests.size(), 1u);
    EXPECT_EQ(help.requests[0].first, HELP_CONTEXT);
    // The topic number is the base for resources plus the frame's resource id. It is the child's
    // id that counts here, because the child is the active frame.
    EXPECT_EQ(help.requests[0].second, HID_BASE_RESOURCE + kChildResource);
}

TEST_F(MdiTest, ClosingAModifiedDocumentAsksAndCancelKeepsItOpen) {
    ScriptedMessageBoxes boxes;
    second->SetModifiedFlag(TRUE);
    // The answer is queued before the close, because the question is asked and answered inside
    // SendMessage.
    boxes.Answer(IDCANCEL);
    FrameOf(second).SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Save changes to Second?");
    EXPECT_EQ(docTemplate->GetDocuments().size(), 2u);

    boxes.Answer(IDYES);
    FrameOf(second).SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    // Holds the one save made after the answer "yes"; the cancelled attempt left no entry. From
    // here on `second` is gone and only `first` may be used.
    EXPECT_EQ(Log(), std::vector<std::string>{"stored Second"});
    EXPECT_EQ(docTemplate->GetDocuments(), std::vector<CDocument*>{first});
    EXPECT_EQ(main->MDIGetActive(), &FrameOf(first));
}

TEST_F(MdiTest, ExitCancelledAtTheSavePromptKeepsTheProgramRunning) {
    ScriptedMessageBoxes boxes;
    first->SetModifiedFlag(TRUE);
    boxes.Answer(IDCANCEL);
    Command(*main, ID_APP_EXIT);
    ui::ProcessPendingEvents();
    // Cancelling at one document stops the whole exit, so the other document stays open as well.
    EXPECT_EQ(app.m_pMainWnd, main);
    EXPECT_EQ(docTemplate->GetDocuments().size(), 2u);

    // "No" drops the changes and lets the exit go on. The main window pointer is then null, which
    // also tells TearDown that nothing is left to destroy.
    boxes.Answer(IDNO);
    Command(*main, ID_APP_EXIT);
    ui::ProcessPendingEvents();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_TRUE(docTemplate->GetDocuments().empty());
}

TEST_F(MdiTest, ExitAsksEachModifiedDocumentOnceActiveOneIncluded) {
    ScriptedMessageBoxes boxes;
    for (MdiTestDoc* document : {first, second}) {
        // Gives each document two occasions to ask: the check before the program exits and the
        // closing of its frame. The second must not repeat a question already answered.
        document->asksOnFrameClose = true;
        document->SetModifiedFlag(TRUE);
    }
    boxes.Answer(IDNO);
    boxes.Answer(IDNO);
    Command(*main, ID_APP_EXIT);
    ui::ProcessPendingEvents();
    std::vector<std::string> questions;
    for (const auto& box : boxes.shown)
        questions.push_back(box.text);
    // Two answers were queued for two questions; one asked again would appear here as a further
    // entry. The order is that of opening, although the second window is the active one.
    EXPECT_EQ(questions, (std::vector<std::string>{"Save changes to First?", "Save changes to Second?"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(MdiTest, NewWindowsCascadeInsideTheClientArea) {
    MdiTestDoc* third = Open("Third");
    ASSERT_NE(third, nullptr);
    ui::ProcessPendingEvents();
    const CRect area = ui::MdiClientRect(*main);
    ASSERT_GT(area.Width(), 0);
    std::vector<CRect> placed;
    for (MdiTestDoc* document : {first, second, third}) {
        // The rectangle is relative to the client area, so its edges can be compared with 0 and
        // with the area's width and height.
        const CRect rect = ui::MdiChildRect(FrameOf(document));
        EXPECT_GE(rect.left, 0) << document->GetTitle();
        EXPECT_GE(rect.top, 0) << document->GetTitle();
        EXPECT_LE(rect.right, area.Width()) << document->GetTitle();
        EXPECT_LE(rect.bottom, area.Height()) << document->GetTitle();
        placed.push_back(rect);
    }
    // Each one further down and to the right, all of one size.
    EXPECT_LT(placed[0].top, placed[1].top);
    EXPECT_LT(placed[1].top, placed[2].top);
    // The two steps are compared with each other, so the check holds for whatever offset the
    // cascade uses.
    EXPECT_EQ(placed[1].left - placed[0].left, placed[2].left - placed[1].left);
    EXPECT_EQ(placed[0].Width(), placed[2].Width());
    EXPECT_EQ(placed[0].Height(), placed[2].Height());
    EXPECT_FALSE(guitest::Screenshot(*main, "mdi_cascade").empty());

    // A window moved partly out of the area can be scrolled to.
    FrameOf(third).MoveWindow(area.Width() - 50, 20, 300, 200);
    ui::ProcessPendingEvents();
    // The third window is 300 wide and begins 50 before the right edge, so 250 of it lie outside
    // the area.
    EXPECT_TRUE(ui::MdiClientScrolls(*main));
}

TEST_F(MdiTest, ArrangeIconsLinesUpTheMinimisedWindowsAtTheBottom) {
    MdiTestDoc* third = Open("Third");
    ASSERT_NE(third, nullptr);
    for (MdiTestDoc* document : {first, third})
        FrameOf(document).ActivateFrame(SW_SHOWMINIMIZED);
    // Taken after the other two are minimised and before the command, so a difference later on
    // could only come from the arranging.
    const CRect before = ui::MdiChildRect(FrameOf(second));
    Command(*main, ID_WINDOW_ARRANGE);
    ui::ProcessPendingEvents();
    const CRect area = ui::MdiClientRect(*main);
    const CRect firstIcon = ui::MdiChildRect(FrameOf(first));
    const CRect thirdIcon = ui::MdiChildRect(FrameOf(third));
    EXPECT_EQ(firstIcon.bottom, area.Height());
    EXPECT_EQ(thirdIcon.bottom, area.Height());
    EXPECT_EQ(firstIcon.left, 0);
    // The icons stand next to each other without a gap, in the order in which the windows were
    // opened.
    EXPECT_EQ(thirdIcon.left, firstIcon.right);
    // The window that is not minimised stays where it was.
    const CRect after = ui::MdiChildRect(FrameOf(second));
    // Tying the four edges into tuples checks position and size in one comparison.
    EXPECT_EQ(std::tie(after.left, after.top, after.right, after.bottom),
              std::tie(before.left, before.top, before.right, before.bottom));
    EXPECT_FALSE(guitest::Screenshot(*main, "mdi_arrange_icons").empty());
}

TEST_F(MdiTest, WindowMenuListsTheWindowsAndActivatesTheChosenOne) {
    CMenu* windowMenu = docTemplate->GetSharedMenu()->GetSubMenu(3);
    // Has the menu rebuilt as if it were about to open, then reads it item by item. A separator
    // has no text and appears as an empty string.
    auto listed = [&] {
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(windowMenu), 3);
        std::vector<std::string> items;
        for (int i = 0; i < windowMenu->GetMenuItemCount(); ++i) {
            std::string text;
            windowMenu->GetMenuString(UINT(i), text, MF_BYPOSITION);
            if (windowMenu->GetMenuState(UINT(i), MF_BYPOSITION) & MF_CHECKED)
                text += " (checked)";
            items.push_back(text);
        }
        return items;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "", "&1 First",
                                                  "&2 Second (checked)"}));
    // The ids of the listed windows count up from this one in the order of the list, so the first
    // id stands for the first window.
    Command(*main, AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(main->MDIGetActive(), &FrameOf(first));
    // Shown again, the menu lists the windows once.
    EXPECT_EQ(listed(), (std::vector<std::string>{"&Cascade", "&Tile", "&Arrange Icons", "",
                                                  "&1 First (checked)", "&2 Second"}));

    // Past nine windows the rest are chosen from a list.
    std::vector<MdiTestDoc*> more;
    // Adds nine windows to the two already open, eleven in all, two more than the menu lists by
    // itself.
    for (int i = 3; i <= 11; ++i)
        more.push_back(Open("Window " + std::to_string(i)));
    const std::vector<std::string> items = listed();
    // Three commands, a separator, nine windows and the entry for the rest make 14 items. The
    // ninth window is at index 3 + 1 + 8 = 12.
    ASSERT_EQ(items.size(), 3u + 1u + 9u + 1u);
    EXPECT_EQ(items[12], "&9 Window 9");
    EXPECT_EQ(items.back(), "&More Windows...");
    std::vector<std::string> offered;
    ScriptedDialogs scripts;
    // Registered before the command is sent, because the dialog opens and ends within that call.
    // The titles are copied out, as the dialog is gone when they are checked.
    scripts.On(kSelectWindowScriptId, [&offered](CWnd& dialog) {
        auto& select = static_cast<CSelectWindowDialog&>(dialog);
        offered = select.GetTitles();
        // Selections count from 0, so 10 is the eleventh window, the last one opened.
        select.SetSelection(10);
        select.EndDialog(IDOK);
    });
    // The id right after those of the nine listed windows belongs to the entry for the rest.
    Command(*main, AFX_IDM_FIRST_MDICHILD + kMdiWindowListLength);
    EXPECT_EQ(offered.size(), 11u);
    EXPECT_EQ(main->MDIGetActive(), &FrameOf(more.back()));
}

TEST_F(MdiTest, KeysCloseTheActiveWindowAndStepThroughTheWindows) {
    ASSERT_NE(Open("Third"), nullptr);
    struct Case {
        int key;
        bool shift;
        std::string activeAfter;
        std::size_t windowsAfter;
    };
    // The cases build on one another and must stay in this order. The third window is active at
    // first; the keys lead to First, to Second and back to First, which the last case closes,
    // leaving two. An empty title means that the active window is not checked.
    const Case cases[] = {
        {VK_F6, false, "First", 3},  // after the last, the first
        {VK_F6, false, "Second", 3}, //
        {VK_F6, true, "First", 3},   // Ctrl+Shift+F6 goes back
        {VK_F4, false, "", 2},       // Ctrl+F4 closes the active one
    };
    for (const Case& c : cases) {
        // Fetched anew in each round, since the round before has changed the active window.
        CMDIChildWnd* active = main->MDIGetActive();
        ASSERT_NE(active, nullptr);
        ui::PressKey(*active->GetActiveView(), c.key, c.shift, true);
        ui::ProcessPendingEvents();
        EXPECT_EQ(docTemplate->GetDocuments().size(), c.windowsAfter) << "Ctrl+" << c.shift << "+" << c.key;
        if (!c.activeAfter.empty())
            EXPECT_EQ(main->GetActiveDocument()->GetTitle(), c.activeAfter) << "Ctrl+" << c.key;
    }
}

TEST_F(MdiTest, BarTogglesHideTheBarOfTheFrameThatHasIt) {
    Command(*main, ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(main->statusBar.IsWindowVisible());
    // Sent to the main frame, yet taken by the active child, which comes earlier in the route and
    // has a standard tool bar. The other child's bar stays as it is.
    Command(*main, ID_VIEW_TOOLBAR); // the active child's tool bar
    EXPECT_FALSE(FrameOf(second).toolBar.IsWindowVisible());
    EXPECT_TRUE(FrameOf(first).toolBar.IsWindowVisible());
    Command(*main, ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(main->statusBar.IsWindowVisible());
}

TEST_F(MdiTest, AnUpdateThatInsertsItemsStillUpdatesTheItemsAfterIt) {
    CMenu* help = main->GetMenu()->GetSubMenu(2);
    // The first showing inserts the link and the second must find it there. The menu has two items
    // of its own, so three is right after both.
    for (int shown = 0; shown < 2; ++shown)
        main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 2);
    ASSERT_EQ(help->GetMenuItemCount(), 3);
    EXPECT_EQ(help->GetMenuItemID(0), kCmdLink);
    EXPECT_EQ(help->GetMenuState(kCmdLink, MF_BYCOMMAND) & MF_GRAYED, 0u);
    // No level handles this command, so it has to be gray. It stands after the inserted item, and
    // its state shows that the pass reached the end of the menu although the positions had moved
    // by one.
    EXPECT_EQ(help->GetMenuState(ID_APP_ABOUT, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
}

TEST_F(MdiTest, ASecondFrameOnADocumentClosesWithoutAsking) {
    ScriptedMessageBoxes boxes;
    second->SetModifiedFlag(TRUE);
    CFrameWnd* extra = docTemplate->CreateNewFrame(second, nullptr);
    ASSERT_NE(extra, nullptr);
    docTemplate->InitialUpdateFrame(extra, second, TRUE);
    EXPECT_EQ(second->CountFrames(), 2);
    extra->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    // The document is modified, but its other frame still shows it, so nothing would be lost and
    // nothing is asked.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(second->CountFrames(), 1);
    EXPECT_EQ(docTemplate->GetDocuments().size(), 2u);
}

TEST_F(MdiTest, AChildFrameKeepsItsNormalRectangleWhileMaximised) {
    MdiTestChild& frame = FrameOf(second);
    // Drops what was counted while the window opened, so that the check below speaks of this move
    // alone.
    frame.positionChanges = 0;
    frame.MoveWindow(10, 20, 300, 200);
    ui::ProcessPendingEvents();
    EXPECT_GT(frame.positionChanges, 0);
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(frame.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
    // MoveWindow takes a width and a height, a rectangle its right and bottom edges: 10 + 300 =
    // 310 and 20 + 200 = 220.
    const CRect normal{10, 20, 310, 220};
    EXPECT_EQ(placement.rcNormalPosition.left, normal.left);
    EXPECT_EQ(placement.rcNormalPosition.bottom, normal.bottom);

    frame.ActivateFrame(SW_SHOWMAXIMIZED);
    ui::ProcessPendingEvents();
    EXPECT_TRUE(frame.IsZoomed());
    ASSERT_TRUE(frame.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
    // The rectangle is still the one set before maximising, not the enlarged one that the window
    // now fills.
    EXPECT_EQ(placement.rcNormalPosition.right, normal.right);
    EXPECT_EQ(placement.rcNormalPosition.top, normal.top);
}

// While the active window is maximised, a new one opens maximised too, filling the client area with its
// frame's buttons in the menu bar: placed like a normal window it showed as a part of the area.
TEST_F(MdiTest, AWindowOpenedWhileAnotherIsMaximisedOpensMaximised) {
    FrameOf(second).ActivateFrame(SW_SHOWMAXIMIZED);
    ui::ProcessPendingEvents();
    MdiTestDoc* third = Open("Third");
    ASSERT_NE(third, nullptr);
    ui::ProcessPendingEvents();
    EXPECT_EQ(main->MDIGetActive(), &FrameOf(third));
    EXPECT_TRUE(FrameOf(third).IsZoomed());
    const CRect area = ui::MdiClientRect(*main);
    const CRect placed = ui::MdiChildRect(FrameOf(third));
    // The comparisons allow for more than the exact area, because a maximised window may reach
    // over the edges with its border.
    EXPECT_LE(placed.left, 0);
    EXPECT_LE(placed.top, 0);
    EXPECT_GE(placed.right, area.Width());
    EXPECT_GE(placed.bottom, area.Height());
    EXPECT_FALSE(guitest::Screenshot(*main, "mdi_open_while_maximised").empty());

    // Restored, it takes a normal window's place in the cascade.
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(FrameOf(third).GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWMAXIMIZED));
    const CRect& normal = placement.rcNormalPosition;
    // The window has not yet been shown at its normal size, but must already have one that is
    // smaller than the area to return to.
    EXPECT_GT(normal.Width(), 0);
    EXPECT_LT(normal.Width(), area.Width());
    EXPECT_LT(normal.Height(), area.Height());
}

// Closing a window activates the one that was active before it, not the oldest.
TEST_F(MdiTest, ClosingTheActiveWindowActivatesThePreviouslyActiveOne) {
    MdiTestDoc* third = Open("Third");
    MdiTestDoc* fourth = Open("Fourth");
    ASSERT_TRUE(third && fourth);
    struct Case {
        MdiTestDoc* activate; // made active before `close` opens or is activated
        MdiTestDoc* close;
        const char* activeAfter;
    };
    // Each case closes a window, so the order matters and no later case names one that is gone. In
    // the first case four windows are open: going back to the oldest would give First, going back
    // to the previous one gives Third.
    const Case cases[] = {
        {third, fourth, "Third"}, // opened from the third window
        {second, third, "Second"},
        {first, second, "First"},
    };
    for (const Case& c : cases) {
        FrameOf(c.activate).MDIActivate();
        // Activating the one and then the other sets the history that the close has to follow.
        FrameOf(c.close).MDIActivate();
        ui::ProcessPendingEvents();
        FrameOf(c.close).SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        ASSERT_NE(main->GetActiveDocument(), nullptr);
        EXPECT_EQ(main->GetActiveDocument()->GetTitle(), c.activeAfter);
    }
}

// A command pumps messages as a long one does while the user goes to another program and back and brings a
// window with another menu forward and then the first again: the bar is filled again meanwhile, whether the
// command came from the menu, the tool bar or a key, and when it ends the bar is the active window's.
TEST_F(MdiTest, ACommandOutlivesTheMenusFilledAgainWhileItRuns) {
    // Built on the main frame's resource, so its windows bring a menu bar with other titles than
    // those of the first template.
    auto* otherMenuTemplate = new CMultiDocTemplate(kMainResource, RUNTIME_CLASS(MdiTestDoc),
                                                    RUNTIME_CLASS(MdiTestChild), RUNTIME_CLASS(MdiTestView));
    app.AddDocTemplate(otherMenuTemplate);
    // Open works with the fixture's own template, so its steps are repeated here for the second
    // one.
    auto* other = static_cast<MdiTestDoc*>(otherMenuTemplate->CreateNewDocument());
    other->SetTitle("Other");
    otherMenuTemplate->AddDocument(other);
    CFrameWnd* otherFrame = otherMenuTemplate->CreateNewFrame(other, nullptr);
    ASSERT_NE(otherFrame, nullptr);
    otherMenuTemplate->InitialUpdateFrame(otherFrame, other, TRUE);
    // Replaces the handler that logs the document's name. It runs in the middle of the command,
    // whichever way that was given, and switches the active window twice before it returns.
    second->MapLevelCommand(kCmdDocument, [this, otherFrame] {
        ui::SwitchToAnotherProgramAndBack();
        // The check that follows needs the other window's titles, so the activation must have
        // taken place by the time this call returns.
        ui::AtNextTurn([&] { main->MDIActivate(otherFrame); });
        EXPECT_EQ(ui::MenuBarTitles(*main), (std::vector<std::string>{"&File", "&View", "&Help"}));
        ui::AtNextTurn([&] { main->MDIActivate(&FrameOf(second)); });
        // Logged last, so the entry shows that the handler got to its end after the menus had been
        // refilled under it.
        Log().push_back("ran");
    });
    const std::vector<std::string> childTitles = {"&File", "&Edit", "&View", "&Window"};
    struct Case {
        const char* path;
        std::function<void()> give;
    };
    MdiTestChild& frame = FrameOf(second);
    const Case cases[] = {
        {"menu",
         [&] {
             // A failed assertion leaves only this lambda and not the test. The log check in the
             // loop then fails as well, because the command did not run.
             ASSERT_TRUE(ui::OpenMenuAsUser(frame, 1));
             // The argument true chooses the item; further down, without it, the item is only
             // pointed at. The text includes the tab and the name of the key.
             ASSERT_TRUE(ui::PointAtMenuItem("&Document Command\tCtrl+K", true));
         }},
        {"tool bar",
         [&] {
             CRect button;
             frame.toolBar.GetItemRect(frame.toolBar.CommandToIndex(kCmdDocument), &button);
             ui::ClickMouse(frame.toolBar, button.CenterPoint());
         }},
        {"key", [&] { ui::PressKey(*frame.GetActiveView(), 'K', false, true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Before the first round the other template's window is active, since it was opened last;
        // the command would not reach the second document from there.
        main->MDIActivate(&frame);
        ui::ProcessPendingEvents();
        Log().clear();
        c.give();
        ui::ProcessPendingEvents();
        EXPECT_EQ(Log(), std::vector<std::string>{"ran"});
        EXPECT_EQ(main->MDIGetActive(), &frame);
        EXPECT_EQ(ui::MenuBarTitles(*main), childTitles);
        // The menus filled again work as the first did.
        ASSERT_TRUE(ui::OpenMenuAsUser(frame, 1));
        EXPECT_TRUE(ui::PointAtMenuItem("&Document Command\tCtrl+K"));
        // The first Escape closes the popup and the second leaves the menu bar, so the next round
        // begins with no menu open.
        ui::PressKeyInOpenMenu(VK_ESCAPE);
        ui::PressKeyInOpenMenu(VK_ESCAPE);
    }
}

TEST_F(MdiTest, AFrameWhoseCreationFailsDeletesItself) {
    auto* broken = new MdiTestMain;
    broken->failBars = true;
    // Nothing is deleted here because the frame has already done so itself; the pointer must not
    // be used after this call.
    EXPECT_FALSE(broken->LoadFrame(kMainResource));
}

TEST(Menu, InsertingByCommandReachesIntoPopupsAndTakesThePopupOver) {
    InstallResources();
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(kMainResource));
    CMenu links;
    links.CreatePopupMenu();
    links.AppendMenu(MF_STRING, 32706, "Home");
    links.AppendMenu(MF_STRING, 32707, "FAQ");
    // The item for the About command lies in the Help popup and not in the bar, so the search by
    // command has to go down a level. With MF_POPUP the third argument carries the menu to insert
    // instead of an id.
    EXPECT_TRUE(
        bar.InsertMenu(ID_APP_ABOUT, MF_BYCOMMAND | MF_POPUP, reinterpret_cast<UINT_PTR>(&links), "Web"));
    // The popup now belongs to the bar, and `links` holds no menu that it could destroy a second
    // time.
    EXPECT_FALSE(links.IsMenu());
    CMenu* help = bar.GetSubMenu(2);
    ASSERT_EQ(help->GetMenuItemCount(), 3);
    EXPECT_EQ(help->GetMenuItemID(1), MENU_ITEM_NOT_FOUND); // a popup has no command
    EXPECT_EQ(help->GetSubMenu(1)->GetMenuItemID(1), 32707u);
    // MF_STRING is 0, so this says that the item was found and is neither gray nor checked.
    EXPECT_EQ(bar.GetMenuState(32707, MF_BYCOMMAND), MF_STRING);
    EXPECT_EQ(bar.GetMenuState(39999, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND);
    EXPECT_FALSE(bar.InsertMenu(39999, MF_BYCOMMAND, 1, "nowhere"));
    // The return value is the state before the call: the first call grays the item and reports it
    // enabled, the second enables it and reports it gray.
    EXPECT_EQ(bar.EnableMenuItem(32707, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(bar.EnableMenuItem(32707, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
}
} // namespace

// The application object on its own: command line, failed start, profile switch.
namespace {
class StartApp : public CWinApp {
public:
    // Writes a key to the private profile, switches to the one under the registry key and reads
    // the same key again. The two paths and the value read are kept in members, as the test can
    // look at them only after the start has failed.
    BOOL InitInstance() override {
        ParseCommandLine(commandLine);
        WriteProfileString("Section", "Key", "private");
        privatePath = GetProfile().GetFilePath();
        SetRegistryKey("QRV");
        registryPath = GetProfile().GetFilePath();
        keyAfterSwitch = GetProfileString("Section", "Key", "none");
        // FALSE reports a failed start: the message loop is skipped, but ExitInstance still runs.
        return FALSE;
    }
    int ExitInstance() override {
        exited = true;
        // Returns 0 although the test expects 1 from AfxWinMain, so the exit code of a failed
        // start does not depend on this value.
        return 0;
    }
    CCommandLineInfo commandLine;
    std::string privatePath, registryPath, keyAfterSwitch;
    bool exited = false;
};

TEST(WinApp, AFailedStartStillExitsAndEndsNonZero) {
    InstallResources();
    StartApp app;
    // Folder and program name are set before the start because they form the path of the private
    // profile. After the switch the file is named after the application's title instead.
    app.m_pszProfileFolder = "QRV";
    app.m_pszExeName = "VLClient";
    // Arrays and not literals, since argv takes pointers to writable characters. The count of 3
    // leaves out the closing null.
    char program[] = "vlclient", dsn[] = "Config41", embedding[] = "/Embedding";
    char* argv[] = {program, dsn, embedding, nullptr};
    EXPECT_EQ(AfxWinMain(3, argv), 1);
    EXPECT_TRUE(app.exited);
    // The argument without a slash becomes the file name, while /Embedding is taken as a switch
    // and turns the splash screen off.
    EXPECT_EQ(app.commandLine.m_strFileName, "Config41");
    EXPECT_FALSE(app.commandLine.m_bShowSplash);
    EXPECT_EQ(app.GetAppName(), "MDI Test");
    EXPECT_EQ(app.privatePath, ProfileStore::ConfigHome() + "/QRV/VLClient.ini");
    EXPECT_EQ(app.registryPath, ProfileStore::ConfigHome() + "/QRV/MDI Test.ini");
    // The key went to the first file, so the default value shows that reading now uses the second.
    EXPECT_EQ(app.keyAfterSwitch, "none");
}
} // namespace
