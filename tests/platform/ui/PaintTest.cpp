/*
 * Checks drawing by reading single pixels back, with GetPixel from memory bitmaps and with
 * ui::RenderedPixel from windows. The memory tests draw on a WhiteSheet, so a pixel that is still
 * white was not touched. The window tests use Canvas and SwatchOwner, which repaint themselves
 * from OnPaint, and call Settle to let pending paints run before they look at pixels or paint
 * counts. Bitmaps and icons come from one small embedded picture, which has to be installed before
 * it can be loaded by id.
 */
#include "platform/ui/DC.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/RenderedPixels.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

namespace {
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 3 x 2 picture: red, with a blue pixel at (2, 1).
constexpr unsigned char kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1,
    0x4d, 0x00, 0x00, 0x00, 0x09, 0x70, 0x48, 0x59, 0x73, 0x00, 0x00, 0x0e, 0xc4, 0x00, 0x00, 0x0e,
    0xc4, 0x01, 0x95, 0x2b, 0x0e, 0x1b, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x08, 0x99,
    0x63, 0xfc, 0xcf, 0x00, 0x05, 0x4c, 0x10, 0x8a, 0x91, 0xe1, 0x3f, 0x00, 0x14, 0x2b, 0x02, 0x03,
    0xfc, 0xc3, 0xb7, 0x5e, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// The id after this one is used as an id that has no picture, so it must stay unregistered.
constexpr UINT kTinyId = 9001;
const BitmapResource kTinyBitmap{kTinyId, kTinyPng};
const IconResource kTinyIcon{kTinyId, kTinyPng};

// A memory context over a blank bitmap painted white.
struct WhiteSheet {
    // The bitmap is selected before the fill because a memory context has nothing to draw on until
    // it holds one.
    WhiteSheet(int width, int height) {
        bitmap.CreateCompatibleBitmap(nullptr, width, height);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        CBrush white(kWhite);
        const CRect all{0, 0, width, height};
        dc.FillRect(&all, &white);
    }
    // Declared before dc so that it is destroyed after it: members go in reverse order, and the
    // bitmap must outlive the context it is selected into.
    CBitmap bitmap;
    CDC dc;
};

// A window that paints itself in one colour and counts its paint cycles.
class Canvas : public CWnd {
public:
    COLORREF color = RGB(200, 200, 200);
    int paints = 0;

protected:
    // CPaintDC is what marks the window as painted; without it the system would keep sending paint
    // messages. The colour is read at each paint, so a changed colour shows after the next
    // Invalidate.
    void OnPaint() override {
        ++paints;
        CPaintDC dc(this);
        CBrush brush(color);
        CRect all;
        GetClientRect(&all);
        dc.FillRect(&all, &brush);
    }
};

// A window that colours a child from its own paint handler, as dialogs do with their colour swatches.
class SwatchOwner : public Canvas {
public:
    CWnd swatch;
    COLORREF swatchColor = kBlue;

protected:
    // The order matters. The base class finishes the owner's own paint first, then UpdateWindow
    // makes the swatch paint itself at once, and only then is the rectangle drawn over it. If the
    // swatch's paint were left pending, it would run later and could cover the drawing.
    void OnPaint() override {
        Canvas::OnPaint();
        swatch.Invalidate();
        swatch.UpdateWindow();
        CClientDC dc(&swatch);
        CBrush brush(swatchColor);
        dc.SelectObject(&brush);
        dc.Rectangle(0, 0, 20, 10);
    }
};

// Handling one event can queue another, such as a paint, so several passes are made. The fixed
// count also keeps a window that repaints without end from hanging the test.
void Settle() {
    for (int i = 0; i < 5; ++i)
        ui::ProcessPendingEvents();
}
} // namespace

TEST(Paint, MemoryContextDrawsWithTheSelectedTools) {
    WhiteSheet sheet(12, 8);
    CBrush blue(kBlue);
    sheet.dc.SelectObject(&blue);
    ASSERT_TRUE(sheet.dc.Rectangle(0, 0, 10, 6));
    // The default pen outlines in black; right and bottom edges lie outside the rectangle.
    const struct {
        int x, y;
        COLORREF expected;
    } outlined[] = {{0, 0, kBlack}, {9, 5, kBlack}, {5, 3, kBlue}, {10, 5, kWhite}, {9, 6, kWhite}};
    for (const auto& p : outlined)
        EXPECT_EQ(sheet.dc.GetPixel(p.x, p.y), p.expected) << p.x << "," << p.y;

    // Without a pen there is no outline and the filled area is one pixel smaller on the right and
    // bottom: Rectangle(0, 0, 10, 6) fills up to (8, 4) and leaves (9, 5) white. The sheet is 12
    // wide, so x = 12 is outside it and GetPixel gives CLR_INVALID.
    WhiteSheet hollow(12, 8);
    hollow.dc.SelectStockObject(NULL_PEN);
    hollow.dc.SelectObject(&blue);
    hollow.dc.Rectangle(0, 0, 10, 6);
    EXPECT_EQ(hollow.dc.GetPixel(0, 0), kBlue);
    EXPECT_EQ(hollow.dc.GetPixel(8, 4), kBlue);
    EXPECT_EQ(hollow.dc.GetPixel(9, 5), kWhite);
    EXPECT_EQ(hollow.dc.GetPixel(12, 0), CLR_INVALID);

    // A context without a bitmap has nothing to draw on or copy from.
    CDC empty;
    empty.CreateCompatibleDC(nullptr);
    EXPECT_FALSE(empty.Rectangle(0, 0, 4, 4));
    EXPECT_FALSE(sheet.dc.BitBlt(0, 0, 4, 4, &empty, 0, 0, SRCCOPY));
}

TEST(Paint, PicturesLoadAndStretch) {
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(kTinyId + 1));
    BITMAP size;
    EXPECT_EQ(missing.GetBitmap(&size), 0);
    EXPECT_EQ(LoadIcon(kTinyId + 1), nullptr);

    const BitmapResource* const bitmaps[] = {&kTinyBitmap};
    const IconResource* const icons[] = {&kTinyIcon};
    // Has to come before the loads of kTinyId below, which look the picture up by id.
    BitmapResources::Install(bitmaps);
    IconResources::Install(icons);

    CBitmap tiny;
    ASSERT_TRUE(tiny.LoadBitmap(kTinyId));
    ASSERT_NE(tiny.GetBitmap(&size), 0);
    EXPECT_EQ(size.bmWidth, 3);
    EXPECT_EQ(size.bmHeight, 2);
    CDC source;
    source.CreateCompatibleDC(nullptr);
    source.SelectObject(&tiny);

    // Twice the size: every source pixel becomes a 2 x 2 block.
    WhiteSheet doubled(8, 6);
    // The target covers x 1 to 6 and y 1 to 4. The blue source pixel (2, 1) lands at x = 1 + 2 * 2
    // = 5 and y = 1 + 1 * 2 = 3, so its block runs from (5, 3) to (6, 4). (4, 4) comes from the
    // red pixel beside it, and (7, 5) is just outside the target.
    ASSERT_TRUE(doubled.dc.StretchBlt(1, 1, 6, 4, &source, 0, 0, 3, 2, SRCCOPY));
    EXPECT_EQ(doubled.dc.GetPixel(1, 1), kRed);
    EXPECT_EQ(doubled.dc.GetPixel(6, 4), kBlue);
    EXPECT_EQ(doubled.dc.GetPixel(5, 3), kBlue);
    EXPECT_EQ(doubled.dc.GetPixel(4, 4), kRed);
    EXPECT_EQ(doubled.dc.GetPixel(7, 5), kWhite);

    // An icon is drawn at the system icon size.
    const int cx = GetSystemMetrics(SM_CXICON);
    const int cy = GetSystemMetrics(SM_CYICON);
    ASSERT_GT(cx, 0);
    // Two pixels larger than the icon each way, so that (cx, cy) exists and can show that nothing
    // was drawn past the icon's edge.
    WhiteSheet iconSheet(cx + 2, cy + 2);
    ASSERT_TRUE(iconSheet.dc.DrawIcon(0, 0, LoadIcon(kTinyId)));
    EXPECT_EQ(iconSheet.dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(iconSheet.dc.GetPixel(cx - 1, cy - 1), kBlue);
    EXPECT_EQ(iconSheet.dc.GetPixel(cx, cy), kWhite);
}

TEST(Paint, PaintHandlerDrawsTheWindowAndClientDrawingStaysUntilInvalidated) {
    Canvas canvas;
    ASSERT_TRUE(canvas.CreateEx(0, "canvas", WS_POPUP | WS_VISIBLE, CRect{0, 0, 40, 30}, nullptr));
    EXPECT_EQ(ui::RenderedPixel(canvas, 20, 20), canvas.color);

    {
        // The inner block releases the client context before any events are handled.
        CClientDC dc(&canvas);
        CBrush green(kGreen);
        const CRect corner{0, 0, 5, 5};
        dc.FillRect(&corner, &green);
    }
    // Nothing has invalidated the window, so the events handled here must not bring back the old
    // colour in the corner.
    Settle();
    EXPECT_EQ(ui::RenderedPixel(canvas, 2, 2), kGreen);
    EXPECT_EQ(ui::RenderedPixel(canvas, 20, 20), canvas.color);

    canvas.Invalidate();
    Settle();
    EXPECT_EQ(ui::RenderedPixel(canvas, 2, 2), canvas.color);
}

TEST(Paint, DrawingOnAChildFromThePaintHandlerSettles) {
    SwatchOwner owner;
    // Created without WS_VISIBLE, because the paint handler draws on the swatch: the swatch must
    // exist before ShowWindow causes the first paint.
    ASSERT_TRUE(owner.CreateEx(0, "owner", WS_POPUP, CRect{0, 0, 60, 40}, nullptr));
    ASSERT_TRUE(owner.swatch.CreateEx(0, "", WS_CHILD | WS_VISIBLE, CRect{10, 10, 30, 20}, &owner, 7));
    owner.ShowWindow(SW_SHOW);
    Settle();
    // The first paints may vary in number, so the test compares two counts taken after settling
    // instead of expecting a fixed one.
    const int paintsWhenSettled = owner.paints;
    Settle();
    // Unchanged drawing asks for no further repaint, so the owner is not painted over and over.
    EXPECT_EQ(owner.paints, paintsWhenSettled);
    // The swatch is 20 x 10, so (10, 5) is inside the rectangle and (0, 5) lies on its black
    // outline.
    EXPECT_EQ(ui::RenderedPixel(owner.swatch, 10, 5), kBlue);
    EXPECT_EQ(ui::RenderedPixel(owner.swatch, 0, 5), kBlack);

    owner.swatchColor = kRed;
    owner.Invalidate();
    Settle();
    EXPECT_EQ(ui::RenderedPixel(owner.swatch, 10, 5), kRed);
    // The same spot seen from the owner: the swatch sits at (10, 10), so its pixel (10, 5) is the
    // owner's (20, 15).
    EXPECT_EQ(ui::RenderedPixel(owner, 20, 15), kRed);
}

TEST(Paint, CreationRefusedByTheWindowLeavesNone) {
    class Refuser : public CWnd {
    public:
        // Returning -1 from WM_CREATE makes the system destroy the new window and the creation
        // call fail; every other message goes to the base class.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            return message == WM_CREATE ? -1 : CWnd::WindowProc(message, wParam, lParam);
        }
    } refuser;
    EXPECT_FALSE(refuser.CreateEx(0, "", WS_POPUP | WS_VISIBLE, CRect{0, 0, 10, 10}, nullptr));
    EXPECT_FALSE(refuser.IsWindow());

    // A WS_CHILD window cannot be created without a parent.
    CWnd orphan;
    EXPECT_FALSE(orphan.CreateEx(0, "", WS_CHILD, CRect{0, 0, 10, 10}, nullptr));
}
