// CImageList: a row of same-sized pictures that controls draw by index (tab images). A picture is added
// from a bitmap (as many pictures as fit its width) with a mask bitmap whose white pixels are transparent,
// or from an icon. One picture at a time can be the drag image: it goes along with the program's next
// drag (COleDataSource::DoDragDrop) as the window system's drag picture, and the drag's participants show,
// move and hide it with the static drag operations.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/ImageResource.h"

#include <memory>
#include <vector>

class CBitmap;
class CWnd;
class COwnerDrawDC;
class QImage;

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR32 = 0x0020;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr UINT ILD_NORMAL = 0x0000;
inline constexpr UINT ILD_TRANSPARENT = 0x0001;

struct IMAGEINFO {
    CRect rcImage;
};

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Pictures of width x height; `flags` with ILC_MASK uses the masks given to Add. The counts are
    // hints. FALSE for an empty size.
    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    // The index of the first picture added, or -1 (no list, no picture in the bitmap, or a mask of
    // another size).
    int Add(CBitmap* bitmap, CBitmap* mask);
    // The index of the icon's picture, or -1.
    int Add(HICON icon);
    int GetImageCount() const;
    BOOL GetImageInfo(int image, IMAGEINFO* info) const;

    // For the layer's controls: the picture of an index, its transparent pixels kept (nullptr out of range),
    // and a picture added as it is (its index, or -1 when it is not of the list's size). A control lays the
    // picture on its row's own background: the window colour, or the highlight of a selected row, which a
    // picture laid on the window colour would break with a box of that colour.
    const QImage* GetPicture(int image) const { return Image(image); }
    int AddPicture(const QImage& picture);
    // The colour Draw lays the pictures on (CLR_NONE: none, they stay transparent); the earlier one.
    COLORREF SetBkColor(COLORREF color);

    // Draws the picture with its top left at the point, on the background colour unless the style is
    // ILD_TRANSPARENT; FALSE for an index out of range.
    BOOL Draw(COwnerDrawDC* dc, int image, CPoint at, UINT style) const;
    // Draws the picture engraved, as disabled things show: its shape in the highlight colour one pixel
    // right and down, then in the shadow colour.
    BOOL DrawDisabled(COwnerDrawDC* dc, int image, CPoint at) const;

    // Makes the picture the drag image, held at the hot spot; FALSE for an index out of range.
    BOOL BeginDrag(int image, CPoint hotSpot);
    static void EndDrag();
    // Shows the drag image at a point of the window's client area (of the screen for nullptr), hides it,
    // and moves it to a point of the screen; FALSE when no drag image began.
    static BOOL DragEnter(CWnd* lock, CPoint point);
    static BOOL DragLeave(CWnd* lock);
    static BOOL DragMove(CPoint point);
    // Shows or hides the drag image where it is, without moving it; FALSE when no drag image began.
    static BOOL DragShowNolock(BOOL show);
    // Whether the drag image is shown now.
    static BOOL IsDragImageShown();

private:
    const QImage* Image(int image) const;

    // The picture laid on the background colour, when the list has one.
    QImage OnBackground(const QImage& picture) const;

    int m_width = 0;
    int m_height = 0;
    UINT m_flags = 0;
    COLORREF m_bkColor = CLR_NONE;
    std::vector<std::unique_ptr<QImage>> m_images;
};
