// Owner drawing: a control that draws its own items gets, for each item, a DRAWITEMSTRUCT whose context
// draws on the control in its paint cycle. COwnerDrawDC adds the text, line and picture calls that item
// drawing uses to the shapes every context draws.
#pragma once

#include "platform/ui/DC.h"
#include "platform/ui/WindowMessages.h"

#include <string>

class QImage;
class QPainter;

inline constexpr UINT WM_ERASEBKGND = 0x0014;

inline constexpr UINT ODT_TAB = 101;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

class COwnerDrawDC : public CPaintDC {
public:
    // Draws on the window in its current paint cycle, with the window's font.
    explicit COwnerDrawDC(CWnd* wnd);
    // The layer's side: draws one item of a window that Qt is painting with `target`; only the item's
    // rectangle (client coordinates) reaches the window.
    COwnerDrawDC(CWnd* wnd, QPainter& target, const CRect& item);
    ~COwnerDrawDC() override;

    using CDC::SelectObject;
    CPen* SelectObject(CPen* pen);
    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);

    CPoint MoveTo(int x, int y);
    // A line with the selected pen from the current position up to (not including) the point.
    BOOL LineTo(int x, int y);
    // Text in the rectangle (one line with DT_SINGLELINE; DT_VCENTER centres it vertically, DT_CENTER and
    // DT_RIGHT place it across, DT_END_ELLIPSIS ends a line that does not fit with "..."); the height of
    // the text drawn.
    int DrawText(const std::string& text, CRect* rect, UINT format);
    CSize GetTextExtent(const std::string& text) const;

    // The layer's side: draws a picture with its transparency (image lists draw through this).
    void DrawImage(int x, int y, const QImage& image);

private:
    CPen* m_pen = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    CPoint m_position;
    QPainter* m_target = nullptr;
    CRect m_item;
};

// One item to draw, as the control hands it to its owner-draw handler.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    CWnd* hwndItem = nullptr;
    COwnerDrawDC* hDC = nullptr;
    CRect rcItem;
    DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
