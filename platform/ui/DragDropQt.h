// The layer's side of drag and drop: the table of this process's drag items, how a drag's data names them
// in its MIME data, the drag this process is running, and the steps a drop target goes through for Qt's
// drag events.
#pragma once

#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDropTarget.h"

#include <QtCore/qnamespace.h>

#include <cstdint>
#include <map>
#include <vector>

class COleDropSource;
class QMimeData;
class QPixmap;
class QPoint;
class QWidget;

using DragFormats = std::map<UINT, std::vector<BYTE>>;

// What a drop target may read of a drag: the formats of a drag item of this process.
struct DragPayload {
    DragFormats formats;
};

namespace DragItems {
std::uint64_t Add(DragFormats data);
void Remove(std::uint64_t id);
// The MIME data of a drag item: per format, the format's MIME type with the process id and the item id.
QMimeData* MakeMimeData(std::uint64_t id, const DragFormats& data, std::int64_t processId);
std::int64_t ThisProcess();
} // namespace DragItems

// Drop effects and Qt's drop actions, which are the same flags under other values.
DROPEFFECT EffectsOf(Qt::DropActions actions);
Qt::DropActions ActionsOf(DROPEFFECT effects);
// The one action Qt shows for an effect: move before copy before link.
Qt::DropAction ActionOf(DROPEFFECT effect);

struct DataObjectAccess {
    // The data object of a drag's MIME data: only formats that name a live item of this process.
    static void Attach(COleDataObject& object, const QMimeData* mime);
};

// The drag this process runs (between the start and the end of DoDragDrop).
struct ActiveDrag {
    COleDropSource* source = nullptr;
    DROPEFFECT allowed = DROPEFFECT_NONE;
};
ActiveDrag* CurrentDrag();
void SetCurrentDrag(ActiveDrag* drag);
// The picture of CImageList::BeginDrag with its hot spot; false when no drag image began.
bool DragPicture(QPixmap& picture, QPoint& hotSpot);
// Plays the installed drag script over the drag's data; false when no script is installed.
bool RunDragScript(const QMimeData& mime, DROPEFFECT allowed, DROPEFFECT& effect);

// Tells the source of this process's drag, if one runs, of the effect the drag has now.
void GiveFeedbackToSource(DROPEFFECT effect);

struct DropTargetAccess {
    // The target registered on the window (or on the scroll area whose viewport it is), or nullptr.
    static COleDropTarget* Find(const CWnd& wnd);
    // The steps of a drag over a target's window; each answers the effect, limited to the allowed ones,
    // and tells the source.
    static DROPEFFECT Enter(COleDropTarget& target, COleDataObject& data, DWORD keyState, CPoint point,
                            DROPEFFECT allowed);
    static DROPEFFECT Over(COleDropTarget& target, COleDataObject& data, DWORD keyState, CPoint point,
                           DROPEFFECT allowed);
    static void Leave(COleDropTarget& target);
    static DROPEFFECT Drop(COleDropTarget& target, COleDataObject& data, CPoint point, DROPEFFECT allowed);
    // The target's window went (or it was revoked): it is registered nowhere.
    static void Forget(COleDropTarget& target);
};
