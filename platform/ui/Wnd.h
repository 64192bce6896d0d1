// CWnd: one window or control of the layer. It carries the control id, text, enable and show state, window
// properties and styles, and routes messages sent or posted to it through WindowProc to virtual handlers
// and to the handlers a class maps for commands, notifications and messages.
#pragma once

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/ui/WindowMessages.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

class QWidget;
struct WndQt;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    ~CWnd() override;

    // The window behind this object (nullptr before creation and after destruction).
    QWidget* GetWidget() const;
    BOOL IsWindow() const { return GetWidget() != nullptr; }
    // The object that handles the window's messages (the one that subclassed it last).
    static CWnd* FromWidget(const QWidget* widget);
    // Binds this object to an existing window; `owned` windows are destroyed with the object.
    void AttachWidget(QWidget* widget, bool owned);
    // Creates a plain window of this object: a top-level pop-up (owned by `parent` when given) for
    // WS_POPUP, else a child of `parent`; visible with WS_VISIBLE. WM_CREATE follows; -1 from it destroys
    // the window again. FALSE when no window was made.
    BOOL CreateEx(DWORD exStyle, const std::string& windowName, DWORD style, const CRect& rect, CWnd* parent,
                  UINT id = 0);
    // The same for a window of a registered window class, which gives it its background and cursor
    // (WS_EX_TOOLWINDOW and WS_EX_TOPMOST make a pop-up a tool window that stays on top). FALSE when the
    // class is not registered.
    BOOL CreateEx(DWORD exStyle, const std::string& className, const std::string& windowName, DWORD style,
                  const CRect& rect, CWnd* parent, UINT id = 0);
    // Lets this object take over the messages of a dialog item (the item's previous handler comes back
    // when this object goes or unsubclasses). FALSE when the parent has no such item.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    void UnsubclassWindow();
    // Called once this object has taken over a window with SubclassDlgItem.
    virtual void PreSubclassWindow() {}
    virtual BOOL DestroyWindow();

    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    // The child window with that control id, or nullptr.
    CWnd* GetDlgItem(int id) const;
    // The nearest window above this one that has a handler (nullptr for a top-level window).
    CWnd* GetParent() const;
    // The next window after this one among its siblings, in creation (tab) order; nullptr after the last.
    CWnd* GetNextWindow() const;
    static CWnd* GetFocus();
    CWnd* SetFocus();
    // Raises the top-level window and makes it the active one.
    void SetActiveWindow();
    // The caption of the window the user works in now: an open modal dialog, else the active top-level
    // window; empty when there is none.
    static std::string GetActiveWindowText();

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    // The font the window shows its text in, and a new one for it.
    CFont GetFont() const;
    void SetFont(const CFont& font);
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;

    // Screen coordinates for windows, client coordinates for the client area.
    void GetWindowRect(CRect* rect) const;
    void GetClientRect(CRect* rect) const;
    void ScreenToClient(CPoint* point) const;
    void ClientToScreen(CPoint* point) const;
    void ScreenToClient(CRect* rect) const;
    void ClientToScreen(CRect* rect) const;
    // Moves the window: screen coordinates for top-level windows, parent client coordinates for children.
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // The child at a point in client coordinates; this window when no child lies there.
    CWnd* ChildWindowFromPoint(CPoint point) const;
    // The window of the program under a point of the screen, or nullptr.
    static CWnd* WindowFromPoint(CPoint point);

    // Mouse capture: while a window holds it, every mouse event of the program comes to that window as its
    // mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN, ...) in its client coordinates, and no other window
    // sees it. An event whose message made the window release the capture goes on to the window it was
    // meant for, as it would have without the capture. Key presses are shown to the capture window first
    // (WM_KEYDOWN, WM_SYSKEYDOWN with Alt) and then go on. Returns the window that held it before.
    CWnd* SetCapture();
    static CWnd* GetCapture();
    void UpdateWindow();
    void Invalidate(BOOL erase = TRUE);

    // The window's own scroll bars (SB_HORZ, SB_VERT; ScrollInfo.h). A bar shows once the window shows it and
    // then takes its room from the client area. The user's use of a bar reaches the window as WM_HSCROLL or
    // WM_VSCROLL; the bar's position changes only when the window sets it. FALSE without a window.
    BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
    int GetScrollPos(int bar) const;
    // The earlier position.
    int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
    // The highest position the bar reaches: its maximum less its page plus one.
    int GetScrollLimit(int bar) const;
    void ShowScrollBar(UINT bar, BOOL show = TRUE);
    // Moves the window's child windows by the distance and repaints the client area.
    void ScrollWindow(int dx, int dy);

    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add);
    BOOL ModifyStyleEx(DWORD remove, DWORD add);
    BOOL SetWindowContextHelpId(DWORD id);
    DWORD GetWindowContextHelpId() const;

    // Window state lives with the window, so a control keeps it when another handler subclasses it.
    // Named window properties; GetProp answers 0 for a property never set.
    BOOL SetProp(const std::string& name, LPARAM value);
    LPARAM GetProp(const std::string& name) const;
    LPARAM RemoveProp(const std::string& name);

    // SendMessage runs the handler now; PostMessage runs it from the message loop, and not at all when the
    // window is gone by then. FALSE when there is no window to post to.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends WM_COMMAND with this control's id and the code to the parent.
    void NotifyParent(UINT code);
    // Sends WM_NOTIFY with this control's id and the header's code to the parent; returns its result.
    LRESULT NotifyParent(NMHDR& header);
    // Sends the message to every child window (and, when `deep`, to their children in turn).
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

    // WM_TIMER with the id every `elapse` milliseconds until KillTimer; 0 when there is no window.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse);
    BOOL KillTimer(UINT_PTR id);

    // Asks for help through the help seam (HELP_* command and its data).
    void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

    // The message procedure: mapped handlers first, then the virtual handlers, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    using NotifyHandler = std::function<void(NMHDR*, LRESULT*)>;

    // The message map: handlers a class installs in its constructor.
    void MapMessage(UINT message, MessageHandler handler);
    void MapNotify(UINT id, UINT code, NotifyHandler handler);

    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A control sees its own notifications before its parent does; TRUE keeps them from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnHelpInfo(HELPINFO* info);
    virtual void OnContextMenu(CWnd* window, CPoint point);
    virtual void OnTimer(UINT_PTR id) {}
    // The window needs painting (WM_PAINT): the default lets the window draw itself; a handler that
    // draws on its own takes a CPaintDC instead.
    virtual void OnPaint();
    virtual void OnClose();
    virtual void OnDestroy() {}
    // Keyboard focus arrived (TRUE) or left; controls turn it into their notification codes.
    virtual void OnFocusChange(BOOL gained) {}
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Applies the style bits that the window system shows (caption buttons, enable, visibility).
    virtual void ApplyStyles();
    // The window is going away: the object forgets it.
    void ReleaseWidget();
    // Called once the window is gone; frames that own themselves delete themselves here.
    virtual void PostNcDestroy() {}

private:
    friend struct WndQt;
    bool DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    std::unique_ptr<WndQt> m_qt;
    std::map<std::string, LPARAM> m_props;
    std::map<UINT, MessageHandler> m_messageMap;
    std::map<std::pair<UINT, UINT>, NotifyHandler> m_notifyMap;
    CWnd* m_subclassedFrom = nullptr;
    std::shared_ptr<CWnd*> m_life;
};

// Ends the mouse capture; FALSE when no window held it.
BOOL ReleaseCapture();
// The mouse pointer's place on the screen.
BOOL GetCursorPos(CPoint* point);
