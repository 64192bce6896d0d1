// The drag image of the image lists: one picture with its hot spot that the program's drag takes as its
// drag picture (which follows the pointer by itself), and whether the drag's participants show it now.
#include "platform/ui/DragDropQt.h"
#include "platform/ui/ImageList.h"

#include <QImage>
#include <QPixmap>

namespace {
struct DragImageState {
    QImage picture;
    QPoint hotSpot;
    bool shown = false;
};

DragImageState& State() {
    static DragImageState state;
    return state;
}
} // namespace

BOOL CImageList::BeginDrag(int image, CPoint hotSpot) {
    const QImage* picture = Image(image);
    if (!picture)
        return FALSE;
    State() = {*picture, QPoint(hotSpot.x, hotSpot.y), false};
    return TRUE;
}

void CImageList::EndDrag() {
    State() = {};
}

BOOL CImageList::DragEnter(CWnd*, CPoint) {
    if (State().picture.isNull())
        return FALSE;
    State().shown = true;
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*) {
    if (State().picture.isNull())
        return FALSE;
    State().shown = false;
    return TRUE;
}

BOOL CImageList::DragMove(CPoint) {
    // The window system's drag picture follows the pointer by itself.
    return State().picture.isNull() ? FALSE : TRUE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
    if (State().picture.isNull())
        return FALSE;
    State().shown = show != FALSE;
    return TRUE;
}

BOOL CImageList::IsDragImageShown() {
    return State().shown;
}

bool DragPicture(QPixmap& picture, QPoint& hotSpot) {
    if (State().picture.isNull())
        return false;
    picture = QPixmap::fromImage(State().picture);
    hotSpot = State().hotSpot;
    return true;
}
