// CFrameWnd: a frame window: a menu bar, control bars (tool bars, status bar) around a view, accelerator
// keys, and the routing of commands: the active view (then its document), the frame itself, the frame
// around it and finally the application. Frames made with `new` delete themselves when their window goes.
#pragma once

#include "platform/ui/CreateContext.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class CControlBar;
class CDocument;
class CMenu;
class CView;
class QMainWindow;
struct AcceleratorTemplate;

inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;

// Where a window is shown and where it goes when restored, in its parent's client coordinates (screen
// coordinates for a top-level window).
struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    CPoint ptMinPosition;
    CPoint ptMaxPosition;
    CRect rcNormalPosition;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Hides the frame now and destroys its window once the handler that closes it has returned.
    BOOL DestroyWindow() override;

    // Creates the window and, from the resource id, its title (the string up to "\n"), menu and accelerator
    // table, then WM_CREATE (OnCreate, which creates the view of the context). FALSE when creation failed.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    // Creates the view of the context as the frame's client; nullptr on failure.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    // Gives the views their initial update, makes the first one active and shows the frame.
    void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
    virtual void ActivateFrame(int cmdShow = -1);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* view);
    // The document of the active view (of the active child frame for an MDI frame).
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this one, or an MDI frame's active child.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // The frame this one lies in (an MDI child's main frame), or nullptr.
    CFrameWnd* GetParentFrame() const;

    BOOL IsZoomed() const;
    BOOL IsIconic() const;
    // The show state and the rectangle of the last normal (neither maximised nor minimised) state.
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;

    CMenu* GetMenu() const;
    // Shows the menu bar again after its items changed.
    void DrawMenuBar();
    BOOL LoadAccelTable(UINT resourceId);
    // The command of the accelerator table entry matching a key (VK_* code and FSHIFT/FCONTROL/FALT), or 0;
    // an MDI frame asks its active child's table first.
    virtual UINT TranslateAccelerator(WORD virtualKey, BYTE modifiers) const;

    CControlBar* GetControlBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    void RecalcLayout();
    // Shows a text (or a string's prompt) in the first pane of the status bar.
    void SetMessageText(const std::string& text);
    void SetMessageText(UINT id);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // Routing inside the frame: the active view (which passes on to its document), then the frame's own
    // handlers. An MDI frame starts with its active child.
    virtual BOOL RouteInner(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    // The frame's own handlers, with the tool-bar and status-bar toggles of the bars it has.
    BOOL RouteOwn(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    // Routing beyond the frame: the frame around it (its own handlers, then further out), else the
    // application.
    BOOL RouteOuter(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);
    // Updates the items of a menu about to show (WM_INITMENUPOPUP does this too).
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    // The window system's own keys of the frame, which come before its accelerators (an MDI frame's keys
    // that close and step through its child windows); FALSE when the key is none of them.
    virtual BOOL TranslateSystemKey(WORD virtualKey, BYTE modifiers);
    // The command highlighted in an open menu of the frame, 0 when no menu is open or no command is
    // highlighted. A child frame whose menu its outer frame shows answers for that menu while it is active.
    UINT GetTrackedCommandId() const;
    // The menu bar's side: the command the mouse or keys highlight (0 when none or when the menu closes).
    void SetTrackedCommandId(UINT id) { m_nIDTracking = id; }

    // The layer's side: bars register with their frame, and dock into its main-window area.
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    QMainWindow* DockHost() const { return IsWindow() ? m_dockHost : nullptr; }

    BOOL m_bAutoDelete = TRUE;
    UINT m_nIDHelp = 0;

protected:
    virtual int OnCreate(LPCREATESTRUCT create);
    virtual BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context);
    // Makes the frame's window and the area its bars and view go in.
    virtual void CreateFrameWidget(CWnd* parent);
    // Loads the menu and accelerator table of the resource id (an MDI child takes its template's).
    virtual void LoadFrameResources(UINT resourceId, CCreateContext* context);
    // Frames are laid out by their own window; the dialog styles of CWnd do not apply.
    void ApplyStyles() override;
    // The menu the frame shows: its own, or (MDI) the active child's.
    virtual CMenu* GetDisplayedMenu() const { return GetMenu(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A menu or accelerator command runs only while its update leaves it enabled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    void PostNcDestroy() override;
    // Shows the menu bar of a menu (nullptr: none).
    void ShowMenuBar(CMenu* menu);

    void SetDockHost(QMainWindow* host) { m_dockHost = host; }
    // The frame's own menu and accelerators (an MDI child uses its template's shared ones instead).
    std::unique_ptr<CMenu> m_ownMenu;
    CMenu* m_pMenu = nullptr;
    const AcceleratorTemplate* m_hAccelTable = nullptr;
    std::string m_strTitle;

private:
    QMainWindow* m_dockHost = nullptr;
    bool m_destroying = false;
    UINT m_nIDTracking = 0;
    CRect m_normalRect;
    CView* m_pViewActive = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_views;
    std::vector<CControlBar*> m_bars;
};

// The frame a window lies in, or nullptr.
CFrameWnd* ParentFrameOf(const CWnd& wnd);
