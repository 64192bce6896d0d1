/*
 * Keeps one splash window at a time, tracked by c_pSplashWnd from ShowSplashScreen until the timer
 * or an input message destroys it. The object lives on the heap and deletes itself after its
 * window, and its destructor clears the pointer, so later messages pass through untouched. Showing
 * is off at first, so EnableSplashScreen has to come before ShowSplashScreen.
 */
#include "shell/SplashWnd.h"

#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

IMPLEMENT_DYNAMIC(CSplashWnd, CWnd)

BOOL CSplashWnd::c_bShowSplashWnd = FALSE;
CSplashWnd* CSplashWnd::c_pSplashWnd = nullptr;

CSplashWnd::~CSplashWnd() {
    if (c_pSplashWnd == this)
        c_pSplashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL enable) {
    c_bShowSplashWnd = enable;
}

void CSplashWnd::ShowSplashScreen(CWnd* parent) {
    if (!c_bShowSplashWnd || c_pSplashWnd)
        return;
    c_pSplashWnd = new CSplashWnd;
    // When the bitmap does not load there is no window to take the object with it, so it is
    // deleted here, and the destructor clears c_pSplashWnd. Otherwise the picture is painted at
    // once, without waiting for the message loop.
    if (!c_pSplashWnd->Create(parent))
        delete c_pSplashWnd;
    else
        c_pSplashWnd->UpdateWindow();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* msg) {
    if (!c_pSplashWnd || !msg)
        return FALSE;
    switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        c_pSplashWnd->HideSplashScreen();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CSplashWnd::Create(CWnd* parent) {
    // The bitmap comes first because the window takes its size. A popup without border or caption
    // has a client area of exactly that size; WM_CREATE then moves it from 0,0 to the centre.
    if (!m_bitmap.LoadBitmap(kBitmapId))
        return FALSE;
    BITMAP size;
    m_bitmap.GetBitmap(&size);
    return CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect{0, 0, size.bmWidth, size.bmHeight}, parent);
}

void CSplashWnd::HideSplashScreen() {
    // The window takes this object with it (PostNcDestroy); nothing of it may be used afterwards.
    DestroyWindow();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->UpdateWindow();
}

LRESULT CSplashWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returning 0 for WM_CREATE lets the creation go on; -1 would destroy the window.
    if (message != WM_CREATE)
        return CWnd::WindowProc(message, wParam, lParam);
    CenterWindow();
    SetTimer(kTimerId, kShowMilliseconds);
    return 0;
}

void CSplashWnd::OnPaint() {
    CPaintDC dc(this);
    CDC image;
    if (!image.CreateCompatibleDC(&dc))
        return;
    BITMAP size;
    m_bitmap.GetBitmap(&size);
    CBitmap* previous = image.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &image, 0, 0, SRCCOPY);
    // The bitmap has to be out of the memory DC before that DC goes, and free to be selected again
    // at the next paint.
    image.SelectObject(previous);
}

void CSplashWnd::OnTimer(UINT_PTR) {
    // The timer is not stopped separately, since it ends with its window.
    HideSplashScreen();
}

void CSplashWnd::PostNcDestroy() {
    delete this;
}
