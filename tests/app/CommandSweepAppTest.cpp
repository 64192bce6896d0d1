// Every command a user can reach in the running program, on a system with stored objects of each kind: the
// main frame's own commands, then, for each functional area of the navigator, every tab of its list window
// with a row selected and the editor of that row, each command of their menus and tool bars that is enabled
// run once with every question answered No or Cancel; inside each editor, every page's push buttons and the
// entries of the context menus its windows offer. The same sweep runs with the system on SQLite and on
// PostgreSQL. The answers the client gave while its services were still missing ("not available", the
// missing pages of an editor) must not come back, and no command may take the program down. The windows,
// commands and answers met are printed, so a new failure shows where.
#include "editor/EDIEditTabView.h"
#include "editor/PageRegistry.h"
#include "editor/TabPage.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "platform/grid/GXBrowserWnd.h"
#include "platform/odbc/Database.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DesktopUrl.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "shell/NavigatorAreaCommands.h"
#include "tests/app/ObjectsOfEveryKind.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshPostgresSystem.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Program = RunningApp<CEDIApp>;

constexpr const char* kSystem = "SYS1";
// Rows of each list whose editors are opened: enough to meet the kinds one list holds.
constexpr int kRowsOpened = 4;

// The stand-in answers of services the program did not have yet.
constexpr UINT kStandInMessages[] = {11599, 12037, 15004};

// Commands that leave the window being swept rather than act on its object: the program's exit, the
// window's own close, the bars' show and hide, and the Window menu.
bool LeavesTheWindow(UINT id) {
    return id == ID_APP_EXIT || id == ID_FILE_CLOSE || id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR ||
           (id >= ID_WINDOW_ARRANGE && id <= ID_WINDOW_TILE_VERT) || IsWindowListCommand(id) ||
           std::any_of(kNavigatorAreaCommands.begin(), kNavigatorAreaCommands.end(),
                       [id](const NavigatorAreaCommand& area) { return area.id == id; });
}

// A command the sweep knows to answer a stand-in still, with the reason it is left so.
struct ExpectedStandIn {
    // The window kind: "main", "list <object type>", "editor <page kind>" or "page <page kind>/<dialog id>".
    const char* window;
    UINT command;
    const char* reason;
};
constexpr std::array<ExpectedStandIn, 0> kExpectedStandIns{};

// Editor kinds of the page registry that no list window of the program opens on this system, each with
// the reason.
struct UnreachedEditor {
    int kind;
    const char* reason;
};
constexpr UnreachedEditor kUnreachedEditors[] = {
    {105, "no functional area lists the KTPS performance profile: no navigator list window, no tab, no query "
          "list type (those are the areas' tabs) and no browser node offers it"},
};

const char* ExpectedReason(const std::string& window, UINT command) {
    for (const ExpectedStandIn& expected : kExpectedStandIns)
        if (expected.command == command && window == expected.window)
            return expected.reason;
    return nullptr;
}

// The literal parts of a message's text (after its four numbers), split at its printf conversions: a box
// shows the message when it holds every part in order.
std::vector<std::string> LiteralParts(UINT id) {
    std::string text = LoadString(id);
    for (int comma = 0; comma < 4 && !text.empty(); ++comma)
        text.erase(0, std::min(text.size(), text.find(',') + 1));
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            parts.back() += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '%') {
            parts.back() += '%';
            ++i;
        } else {
            // Flags, width, precision and length up to the conversion's letter.
            while (i + 1 < text.size() && std::string("diouxXscfeEgGp").find(text[i]) == std::string::npos)
                ++i;
            parts.emplace_back();
        }
    }
    return parts;
}

bool ShowsMessage(const std::string& box, UINT id) {
    std::size_t at = 0;
    for (const std::string& part : LiteralParts(id)) {
        if (part.empty())
            continue;
        at = box.find(part, at);
        if (at == std::string::npos)
            return false;
        at += part.size();
    }
    return true;
}

// Answers every box as a user who wants nothing done: No where there is a No, else Cancel, else the first
// button; keeps the texts of the command being run.
class DecliningMessageBoxes : public IMessageBoxSink {
public:
    DecliningMessageBoxes() : m_previous(GetMessageBoxSink()) { SetMessageBoxSink(this); }
    ~DecliningMessageBoxes() override { SetMessageBoxSink(m_previous); }
    DecliningMessageBoxes(const DecliningMessageBoxes&) = delete;
    DecliningMessageBoxes& operator=(const DecliningMessageBoxes&) = delete;

    int ShowMessageBox(const std::string& text, const std::string&, UINT style, UINT) override {
        shown.push_back(text);
        switch (style & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDNO;
        case MB_OKCANCEL:
        case MB_RETRYCANCEL:
            return IDCANCEL;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        default:
            return IDOK;
        }
    }

    std::vector<std::string> shown;

private:
    IMessageBoxSink* m_previous;
};

// Answers every dialog of the program as a user who wants nothing done: its Cancel pressed, so the dialog
// goes through its own cancel handling (which a dialog merely ended by the seam would skip). Two are
// answered as the user who opened a window answers them: the map editor's loading progress runs to its
// end (cancelled, it would close each map editor before its commands were met), and the filter values a
// list's query asks for are left empty and confirmed, which drops their conditions and lists every row
// (the event log's list asks them).
class CancellingDialogs {
public:
    static constexpr UINT kMapLoadDialog = 361;
    static constexpr UINT kFilterValuesDialog = 268;

    CancellingDialogs() {
        constexpr UINT kHighestTemplateId = 0xFFFF;
        for (UINT id = 1; id <= kHighestTemplateId; ++id)
            if (DialogTemplates::Find(id) != nullptr)
                Queue(id);
    }

private:
    void Queue(UINT id) {
        m_scripts.On(id, [this, id](CWnd& dialog) {
            Queue(id);
            if (id == kMapLoadDialog)
                guitest::RunUntilDialogEnds(dialog);
            else if (id == kFilterValuesDialog)
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            else
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    }

    ScriptedDialogs m_scripts;
};

// Reads a command's enabled state through the window's own update handlers.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL on) override {
        enabled = on;
        m_bEnableChanged = true;
    }
    void SetCheck(int) override {}
    BOOL enabled = TRUE;
};

struct Command {
    UINT id;
    std::string name;
};

void CollectMenu(const CMenu& menu, std::vector<Command>& commands) {
    for (const CMenu::Item& item : menu.GetItems()) {
        if (item.popup)
            CollectMenu(*item.popup, commands);
        else if ((item.flags & MF_SEPARATOR) == 0 && item.id != 0)
            commands.push_back({item.id, item.text});
    }
}

// The commands of the frame's menu and tool bar, each once, in menu order; the tool bar's own follow.
std::vector<Command> CommandsOf(CFrameWnd& frame) {
    std::vector<Command> commands;
    if (CMenu* menu = frame.GetMenu())
        CollectMenu(*menu, commands);
    if (auto* bar = dynamic_cast<CToolBar*>(frame.GetControlBar(AFX_IDW_TOOLBAR)))
        for (int i = 0; i < bar->GetCount(); ++i)
            if ((bar->GetButtonStyle(i) & TBBS_SEPARATOR) == 0)
                commands.push_back({bar->GetItemID(i), bar->GetButtonToolTip(i)});
    std::vector<Command> once;
    std::set<UINT> seen;
    for (const Command& command : commands)
        if (seen.insert(command.id).second && !LeavesTheWindow(command.id))
            once.push_back(command);
    return once;
}

bool IsEnabled(CFrameWnd& frame, UINT id) {
    EnabledProbe probe;
    probe.m_nID = id;
    probe.DoUpdate(&frame, TRUE);
    return probe.enabled != FALSE;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : " | ") + text;
    return joined.empty() ? "-" : joined;
}

// Where the swept system lives: the embedded default, or when run as a `pg` test its tables under a schema of
// the PostgreSQL test server and the configuration's under another.
const bool kPostgres = DriverUnderTest() == ScratchDatabase::Driver::PostgreSQL;

// Sweeps the commands of windows, one window at a time, and keeps what it met.
class Sweep {
public:
    // The Execution Status Window is taken once, as an operation takes it, and closed again: later
    // operations write their messages there, which the sweep reads as a user would.
    explicit Sweep(Program& app)
        : m_app(app), m_status(dynamic_cast<CExecStatusDlg*>(GetMessageLog().BeginStatusOutput())) {
        GetMessageLog().EndStatusOutput();
        CloseStatusWindow();
    }

    // The lines the Execution Status Window shows, then the window closed with its Close button.
    std::vector<std::string> CloseStatusWindow() {
        std::vector<std::string> lines;
        if (m_status == nullptr || !m_status->IsShown())
            return lines;
        if (auto* list = dynamic_cast<CListBox*>(m_status->GetDlgItem(CExecStatusDlg::kLineList)))
            for (int i = 0; i < list->GetCount(); ++i)
                lines.push_back(list->GetText(i));
        m_status->SendMessage(WM_COMMAND, CExecStatusDlg::kCloseButton);
        ui::ProcessPendingEvents();
        return lines;
    }

    // What the user met since the last command: the boxes, then the status window's lines.
    std::vector<std::string> TakeAnswers() {
        std::vector<std::string> answers = std::move(m_boxes.shown);
        m_boxes.shown.clear();
        for (std::string& line : CloseStatusWindow())
            answers.push_back("status: " + line);
        return answers;
    }

    // Runs every enabled command of the frame (but those in `skip`) and closes the windows they opened,
    // leaving `keep` open; `opened`, when given, first visits the window a command opened.
    void Commands(CFrameWnd& frame, const std::string& window, const std::set<UINT>& skip,
                  const std::vector<CMDIChildWnd*>& keep,
                  const std::function<void(CMDIChildWnd&)>& opened = nullptr) {
        for (const Command& command : CommandsOf(frame)) {
            if (skip.count(command.id) != 0 || !IsEnabled(frame, command.id))
                continue;
            m_boxes.shown.clear();
            frame.SendMessage(WM_COMMAND, command.id);
            ui::ProcessPendingEvents();
            std::vector<std::string> answers = TakeAnswers();
            CMDIChildWnd* active = m_app.GetMainFrame()->MDIGetActive();
            if (opened && active != nullptr && std::find(keep.begin(), keep.end(), active) == keep.end())
                opened(*active);
            CloseWindowsBut(keep);
            Record(window, command, answers);
        }
    }

    // The commands inside the pages of an editor: each page shown in turn, its push buttons pressed and
    // the entries of every context menu its windows offer chosen, one at a time; the editor is brought back
    // to the front after each. Stops when a command closed the editor.
    void Pages(CMDIChildWnd& editorFrame, CEDIEditTabView& editor, const std::vector<CMDIChildWnd*>& keep) {
        const std::string kind = std::to_string(editor.GetPageKind());
        for (int index = 0; Activate(editorFrame) && index < editor.GetPageCount(); ++index) {
            editor.SelectPage(index);
            ui::ProcessPendingEvents();
            CTabPage* page = editor.GetPage(index);
            if (page == nullptr)
                continue;
            const std::string window = "page " + kind + "/" + std::to_string(page->GetTemplateId());
            guitest::Screenshot(*m_app.GetMainFrame(),
                                "sweep_page_" + kind + "_" + std::to_string(page->GetTemplateId()));
            for (const PageButton& button : ButtonsOf(*page)) {
                SelectFirstRows(*page);
                CWnd* control = page->GetDlgItem(button.id);
                if (control == nullptr || !control->IsWindowVisible() || !control->IsWindowEnabled())
                    continue;
                CRect rect;
                control->GetClientRect(&rect);
                TakeAnswers();
                ui::ClickMouse(*control, rect.CenterPoint());
                ui::ProcessPendingEvents();
                const std::vector<std::string> answers = TakeAnswers();
                CloseWindowsBut(keep);
                Record(window, {UINT(button.id), "button " + button.text}, answers);
                if (!Activate(editorFrame) || editor.GetPage(index) != page)
                    return;
                editor.SelectPage(index);
                ui::ProcessPendingEvents();
            }
            for (WindowAt target : WindowsOf(*page)) {
                for (const Command& entry : FirstContextMenu(target)) {
                    TakeAnswers();
                    ContextMenuAt(*target.window, target.at, entry.id);
                    ui::ProcessPendingEvents();
                    const std::vector<std::string> answers = TakeAnswers();
                    CloseWindowsBut(keep);
                    Record(window,
                           {entry.id, "menu of control " + std::to_string(target.window->GetDlgCtrlID()) +
                                          ": " + entry.name},
                           answers);
                    if (!Activate(editorFrame) || editor.GetPage(index) != page)
                        return;
                    editor.SelectPage(index);
                    ui::ProcessPendingEvents();
                }
            }
        }
    }

    void CloseWindowsBut(const std::vector<CMDIChildWnd*>& keep) {
        for (int tries = 0; tries < 8; ++tries) {
            CMDIChildWnd* active = m_app.GetMainFrame()->MDIGetActive();
            if (active == nullptr || std::find(keep.begin(), keep.end(), active) != keep.end())
                return;
            active->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
        }
    }

    void Record(const std::string& window, const Command& command, const std::vector<std::string>& boxes) {
        m_met << window << "\t" << command.id << " " << command.name << "\t" << Joined(boxes) << "\n";
        for (UINT message : kStandInMessages)
            for (const std::string& box : boxes)
                if (ShowsMessage(box, message)) {
                    if (const char* reason = ExpectedReason(window, command.id))
                        m_met << "\t(expected: " << reason << ")\n";
                    else
                        ADD_FAILURE() << window << ", command " << command.id << " " << command.name
                                      << " answered " << message << ": " << box;
                }
    }

    DecliningMessageBoxes& Boxes() { return m_boxes; }
    std::string Met() const { return m_met.str(); }

private:
    struct PageButton {
        int id;
        std::string text;
    };
    // A window of a page and a point of it (its client coordinates) where the user can click it.
    struct WindowAt {
        CWnd* window;
        CPoint at;
    };

    // The push buttons of the page's dialog template, last first: a page lists the button that adds a row
    // before those acting on the selected one, and pressed first it would leave them a new empty row.
    static std::vector<PageButton> ButtonsOf(CTabPage& page) {
        std::vector<PageButton> buttons;
        if (const DialogTemplate* resource = DialogTemplates::Find(page.GetTemplateId()))
            for (const DialogControl& control : resource->controls) {
                const DWORD type = control.style & BS_TYPEMASK;
                if (control.kind == ControlKind::Button && control.id > 0 &&
                    (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON))
                    buttons.push_back({control.id, control.text ? control.text : ""});
            }
        std::reverse(buttons.begin(), buttons.end());
        return buttons;
    }

    // Every window the user sees on the page, the deepest one under each point of a grid laid over it:
    // the template's controls and what the page made at run time (trees, grids, the panes of a map).
    static std::vector<WindowAt> WindowsOf(CWnd& page) {
        constexpr int kStep = 12;
        std::vector<WindowAt> windows;
        std::set<CWnd*> seen;
        CRect area;
        page.GetClientRect(&area);
        for (int y = kStep / 2; y < area.Height(); y += kStep)
            for (int x = kStep / 2; x < area.Width(); x += kStep) {
                CWnd* window = &page;
                CPoint at{x, y};
                for (CWnd* child = window->ChildWindowFromPoint(at); child != window;
                     child = window->ChildWindowFromPoint(at)) {
                    window->ClientToScreen(&at);
                    child->ScreenToClient(&at);
                    window = child;
                }
                if (window != &page && window->IsWindowEnabled() && seen.insert(window).second)
                    windows.push_back({window, at});
            }
        return windows;
    }

    // The menu the window offers first, right-clicked down its middle from the top, as over the first
    // items of a tree or list (a window may offer a menu only over an item); `target.at` becomes the
    // point that offered it.
    static std::vector<Command> FirstContextMenu(WindowAt& target) {
        constexpr int kRowStep = 12;
        constexpr int kRowsTried = 6;
        CRect area;
        target.window->GetClientRect(&area);
        std::vector<CPoint> points{target.at};
        for (int row = 0; row < kRowsTried && kRowStep / 2 + row * kRowStep < area.Height(); ++row)
            points.push_back({area.Width() / 2, kRowStep / 2 + row * kRowStep});
        for (const CPoint& at : points) {
            std::vector<Command> entries = ContextMenuAt(*target.window, at);
            if (!entries.empty()) {
                target.at = at;
                return entries;
            }
        }
        return {};
    }

    // The first row of each grid on the page selected, as a user selects the row a button acts on.
    static void SelectFirstRows(CWnd& page) {
        for (const WindowAt& target : WindowsOf(page))
            if (auto* grid = dynamic_cast<CGXBrowserWnd*>(target.window); grid && grid->GetRowCount() > 0) {
                grid->SetCurrentCell(1, 1);
                grid->SelectRows(1, 1, TRUE);
            }
        ui::ProcessPendingEvents();
    }

    // Right-clicks the window at the point; the enabled entries of the menu it offered (none when it
    // offered none), after `choice` was taken from it (0: none).
    static std::vector<Command> ContextMenuAt(CWnd& window, CPoint at, UINT choice = 0) {
        std::vector<Command> entries;
        SetMenuScript([&entries, choice](const CMenu& menu, CPoint) {
            CollectEnabled(menu, entries);
            return choice;
        });
        ui::RightClickMouse(window, at);
        ui::ProcessPendingEvents();
        SetMenuScript(nullptr);
        return entries;
    }

    static void CollectEnabled(const CMenu& menu, std::vector<Command>& entries) {
        for (const CMenu::Item& item : menu.GetItems()) {
            if (item.popup)
                CollectEnabled(*item.popup, entries);
            else if ((item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0 && item.id != 0)
                entries.push_back({item.id, item.text});
        }
    }

    // Brings the editor to the front again, going through the open windows as the Window menu's Next
    // does; FALSE when it is closed.
    bool Activate(CMDIChildWnd& frame) {
        constexpr int kMostWindows = 16;
        CMDIFrameWnd& main = *m_app.GetMainFrame();
        CMDIChildWnd* const first = main.MDIGetActive();
        CMDIChildWnd* active = first;
        for (int turn = 0; active != nullptr && turn < kMostWindows; ++turn) {
            if (active == &frame)
                return true;
            main.MDINext();
            ui::ProcessPendingEvents();
            active = main.MDIGetActive();
            if (active == first)
                break;
        }
        return false;
    }

    Program& m_app;
    CExecStatusDlg* m_status;
    DecliningMessageBoxes m_boxes;
    CancellingDialogs m_dialogs;
    std::ostringstream m_met;
};

std::set<UINT> MainFrameCommands(CEDIApp& app) {
    std::set<UINT> ids;
    for (const Command& command : CommandsOf(*app.GetMainFrame()))
        ids.insert(command.id);
    for (const NavigatorAreaCommand& area : kNavigatorAreaCommands)
        ids.insert(area.id);
    return ids;
}

CMDIChildWnd* ActiveChild(CEDIApp& app) {
    return app.GetMainFrame()->MDIGetActive();
}

// Each tab of a list window with its first row selected, then the editors of its first rows; each editor
// kind is swept once.
void SweepListWindow(Program& app, Sweep& sweep, CMDIChildWnd& listFrame, CEDIListTabView& list,
                     const std::set<UINT>& mainCommands, std::set<int>& editorKinds,
                     bool runCommands = true) {
    for (int page = 0; page < list.GetPageCount(); ++page) {
        list.SelectPage(page);
        ui::ProcessPendingEvents();
        CListGrid& grid = list.GetListPage(page)->GetGrid();
        const int type = list.GetDocument()->GetSection()->GetQuery()->GetObjectType();
        const std::string window = "list " + std::to_string(type);
        if (grid.GetRowCount() == 0) {
            std::cout << listFrame.GetWindowText() << " tab " << page << " (" << window << "): no rows\n";
            continue;
        }
        grid.SelectRows(1, 1, TRUE);
        if (runCommands)
            sweep.Commands(listFrame, window, mainCommands, {&listFrame});

        // The editors of the first rows, opened as the user opens them, where the list offers Open; each
        // kind swept once (the rows of one list may open editors of several kinds).
        if (!list.GetDocument()->CanDoAction(CEDIObManager::actionOpen, TRUE))
            continue;
        for (int row = 1; row <= std::min(grid.GetRowCount(), kRowsOpened); ++row) {
            list.SelectPage(page);
            grid.SelectRows(1, grid.GetRowCount(), FALSE);
            grid.SelectRows(row, row, TRUE);
            sweep.TakeAnswers();
            list.RunAction(CEDIObManager::actionOpen);
            ui::ProcessPendingEvents();
            CMDIChildWnd* editorFrame = ActiveChild(app);
            auto* editor = editorFrame != nullptr && editorFrame != &listFrame
                               ? dynamic_cast<CEDIEditTabView*>(editorFrame->GetActiveView())
                               : nullptr;
            if (editor == nullptr) {
                sweep.Record(window,
                             {CEDIObManager::actionOpen, "Open row " + std::to_string(row) + " (no editor)"},
                             sweep.TakeAnswers());
                sweep.CloseWindowsBut({&listFrame});
                continue;
            }
            const int kind = editor->GetDocument()->GetPageKind();
            const std::string editorWindow = "editor " + std::to_string(kind);
            sweep.Record(editorWindow, {CEDIObManager::actionOpen, "Open"}, sweep.TakeAnswers());
            if (editorKinds.insert(kind).second && runCommands) {
                guitest::Screenshot(*app.GetMainFrame(), "sweep_editor_" + std::to_string(kind));
                sweep.Commands(*editorFrame, editorWindow, mainCommands, {&listFrame, editorFrame});
                sweep.Pages(*editorFrame, *editor, {&listFrame, editorFrame});
            }
            sweep.CloseWindowsBut({&listFrame});
        }
    }
}

class CommandSweepAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            MakeSystem();
        } catch (const CException& exception) {
            FAIL() << "the swept system could not be made: " << exception.GetErrorMessage();
        } catch (const std::exception& exception) {
            FAIL() << "the swept system could not be made: " << exception.what();
        }
        SetUrlHandler([](const std::string&) { return true; });
    }
    void TearDown() override { SetUrlHandler(nullptr); }

    // Runs the program on the swept system's configuration.
    int RunSweptProgram() { return RunProgram(m_words); }

private:
    void MakeSystem() {
        if (kPostgres) {
            std::string whyNot;
            m_server = FreshPostgresSystem::Create(kSystem, whyNot);
            if (!m_server) {
                if (MissingServerFails())
                    FAIL() << whyNot;
                GTEST_SKIP() << whyNot;
            }
            CDatabase db;
            db.OpenEx(std::string("DSN=") + kSystem);
            WriteObjectsOfEveryKind(db, m_server->Qualifier(), m_server->ConfigQualifier(), kPostgres);
            m_words = m_server->ProgramWords();
        } else {
            WriteObjectsOfEveryKind(*FreshSqliteSystem(kSystem), "", "", kPostgres);
        }
    }

    std::unique_ptr<FreshPostgresSystem> m_server;
    std::vector<std::string> m_words;
};

class AreaCommandSweepAppTest : public CommandSweepAppTest,
                                public ::testing::WithParamInterface<NavigatorAreaCommand> {};
} // namespace

TEST_F(CommandSweepAppTest, MainFrameCommands) {
    Program app;
    app.whileRunning = [](Program& app) {
        // Connected before dialogs are answered Cancel: its connect dialog is not a command's.
        ASSERT_NE(app.OpenSystem(kSystem), nullptr) << ::testing::PrintToString(app.BoxTexts());
        Sweep sweep(app);
        const std::set<UINT> mainCommands = MainFrameCommands(app);
        std::set<int> editorKinds;
        // The configuration's list windows (systems, labels, logs) open from here, not from the navigator.
        sweep.Commands(*app.GetMainFrame(), "main", {}, {}, [&](CMDIChildWnd& opened) {
            if (auto* list = dynamic_cast<CEDIListTabView*>(opened.GetActiveView()))
                SweepListWindow(app, sweep, opened, *list, mainCommands, editorKinds);
        });
        std::cout << sweep.Met();
        std::cout << "main: editor kinds opened";
        for (int kind : editorKinds)
            std::cout << " " << kind;
        std::cout << "\n";
    };
    EXPECT_EQ(RunSweptProgram(), 0);
}

// Each tab of the area's list window with its first row selected, then that row's editor.
TEST_P(AreaCommandSweepAppTest, ListAndEditorCommands) {
    const NavigatorAreaCommand area = GetParam();
    Program app;
    app.whileRunning = [area](Program& app) {
        ASSERT_NE(app.OpenSystem(kSystem), nullptr) << ::testing::PrintToString(app.BoxTexts());
        Sweep sweep(app);
        const std::set<UINT> mainCommands = MainFrameCommands(app);
        std::set<int> editorKinds;
        app.GetMainFrame()->SendMessage(WM_COMMAND, area.id);
        ui::ProcessPendingEvents();
        CMDIChildWnd* listFrame = ActiveChild(app);
        auto* list =
            listFrame != nullptr ? dynamic_cast<CEDIListTabView*>(listFrame->GetActiveView()) : nullptr;
        ASSERT_NE(list, nullptr) << area.area << ": " << Joined(sweep.Boxes().shown);
        guitest::Screenshot(*app.GetMainFrame(), "sweep_list_" + std::to_string(area.id));
        SweepListWindow(app, sweep, *listFrame, *list, mainCommands, editorKinds);
        std::cout << sweep.Met();
        std::cout << area.area << ": editor kinds opened";
        for (int kind : editorKinds)
            std::cout << " " << kind;
        std::cout << "\n";
    };
    EXPECT_EQ(RunSweptProgram(), 0);
}

INSTANTIATE_TEST_SUITE_P(Navigator, AreaCommandSweepAppTest, ::testing::ValuesIn(kNavigatorAreaCommands),
                         [](const ::testing::TestParamInfo<NavigatorAreaCommand>& info) {
                             std::string name;
                             for (char c : std::string(info.param.area))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// Every editor kind the page registry names opens from some list window, but those known not to.
TEST_F(CommandSweepAppTest, EveryEditorKindOfThePageRegistryOpensFromAList) {
    Program app;
    std::set<int> editorKinds;
    app.whileRunning = [&editorKinds](Program& app) {
        ASSERT_NE(app.OpenSystem(kSystem), nullptr) << ::testing::PrintToString(app.BoxTexts());
        Sweep sweep(app);
        const std::set<UINT> mainCommands = MainFrameCommands(app);
        for (UINT id : mainCommands) {
            if (LeavesTheWindow(id) &&
                !std::any_of(kNavigatorAreaCommands.begin(), kNavigatorAreaCommands.end(),
                             [id](const NavigatorAreaCommand& area) { return area.id == id; }))
                continue;
            if (!IsEnabled(*app.GetMainFrame(), id))
                continue;
            app.GetMainFrame()->SendMessage(WM_COMMAND, id);
            ui::ProcessPendingEvents();
            sweep.TakeAnswers();
            CMDIChildWnd* opened = ActiveChild(app);
            if (auto* list =
                    opened != nullptr ? dynamic_cast<CEDIListTabView*>(opened->GetActiveView()) : nullptr)
                SweepListWindow(app, sweep, *opened, *list, mainCommands, editorKinds, false);
            sweep.CloseWindowsBut({});
        }
    };
    EXPECT_EQ(RunSweptProgram(), 0);
    for (const PageRegistryRow& row : PageRegistry()) {
        const bool known =
            std::any_of(std::begin(kUnreachedEditors), std::end(kUnreachedEditors),
                        [&row](const UnreachedEditor& unreached) { return unreached.kind == row.kind; });
        EXPECT_NE(editorKinds.count(row.kind) != 0, known) << "editor kind " << row.kind;
    }
}
